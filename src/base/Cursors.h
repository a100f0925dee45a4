#pragma once

#include <cstdint>

inline constexpr int32_t kCursorHand = 0;
inline constexpr int32_t kCursorIBeam = 1;
inline constexpr int32_t kCursorDevice = 3;
inline constexpr int32_t kCursorHoldHand = 4;
inline constexpr int32_t kCursorFourWayMover = 5;
inline constexpr int32_t kCursorHorizontalMover = 6;

// Sets the application's cursor; an unknown number gives the system's hand cursor.
void SetCursorTo(int32_t number);
