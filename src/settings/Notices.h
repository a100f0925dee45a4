#pragma once

#include <cstdint>
#include <string>

// What a notice is about; it chooses the heading. Other values have no heading.
inline constexpr int32_t kNoticePlain = 0;
inline constexpr int32_t kNoticeParameter = 1;
inline constexpr int32_t kNoticeExchange = 5;
inline constexpr int32_t kNoticeUpdate = 10;

// A short notice, unless the user has switched notices off. Harvetone shows an alert; HarveZtone
// asks the desktop's notification service and falls back to an alert only when `show` is set.
void ToInfoPopper(const std::string& text, int32_t kind, bool show);

// A notice that cannot be switched off: an alert when `show` is set, otherwise nothing.
void ToInfoServer(const std::string& text, int32_t kind, bool show);
