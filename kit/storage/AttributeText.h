#pragma once

// Attribute values as a person reads and writes them, for the kitattr tool.

#include "kit/support/TypeConstants.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kit {

struct AttributeTextType {
    std::string_view name;
    type_code code;
    // The value's bytes from its text; none for a text that is no such value. The raw type's text names a file.
    std::optional<std::string> (*parse)(const std::string& text);
    // The value's text with a final line break; none for bytes that are no such value.
    std::optional<std::string> (*show)(const std::string& bytes);
};

// string (the first, and the default), mime, int32, int64, float, double, bool, rect and raw (the last).
std::span<const AttributeTextType> AttributeTextTypes();

// A type that has no text of its own counts as raw.
const AttributeTextType& AttributeTextTypeWithCode(type_code code);

}
