#pragma once

#include <string>
#include <string_view>

// text made safe for HTML and XML, both as content and inside a quoted attribute: & < > " and '
// become entities, and the control characters that neither language allows are dropped.
std::string EscapeMarkup(std::string_view text);
