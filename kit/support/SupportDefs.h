#pragma once

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

using int8 = std::int8_t;
using uint8 = std::uint8_t;
using int16 = std::int16_t;
using uint16 = std::uint16_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

using status_t = int32;
using type_code = uint32;
using thread_id = int32;
using team_id = int32; // A process ID.
using bigtime_t = int64; // Microseconds.

constexpr bigtime_t B_INFINITE_TIMEOUT = INT64_MAX;

// Every failure is negative, so a function that answers a size can answer one of these instead.
enum : status_t {
    B_OK = 0,
    B_ERROR = -1,
    B_BAD_VALUE = -2,
    B_BAD_TYPE = -3,
    B_BAD_INDEX = -4,
    B_BAD_DATA = -5,
    B_NAME_NOT_FOUND = -6,
    B_NO_INIT = -7,
    B_NO_MEMORY = -8,
    B_TIMED_OUT = -9,
    B_BAD_PORT_ID = -10,
    B_BAD_TEAM_ID = -11,
    B_CANCELED = -12,
    B_NOT_SUPPORTED = -13,
    B_IO_ERROR = -14,
    B_PERMISSION_DENIED = -15,
    B_ENTRY_NOT_FOUND = -16,
    B_FILE_EXISTS = -17,
    B_NOT_A_DIRECTORY = -18,
    B_IS_A_DIRECTORY = -19,
    B_DIRECTORY_NOT_EMPTY = -20,
    B_NAME_TOO_LONG = -21,
    B_DEVICE_FULL = -22,
    B_READ_ONLY_DEVICE = -23,
    B_FILE_TOO_LARGE = -24,
    B_FOREIGN_LINK = -25, // a link that another user made in a folder that others may write
    B_FOLDER_NOT_PRIVATE = -26, // a folder of one's own that another user owns or may enter
};

namespace kit {

status_t status_from_errno(int error);

// A short English text for an alert or a trace line.
const char* status_text(status_t);

}
