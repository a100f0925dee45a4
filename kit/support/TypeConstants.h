/*
 * Names each kind of value by a number written as four characters. GCC puts the first one in the
 * highest byte, so 'BOOL' is 0x424f4f4c and stays readable in a dump.
 */
#pragma once

#include "kit/support/SupportDefs.h"

// The types of message fields and file attributes.
enum : type_code {
    B_ANY_TYPE = 'ANYT',
    B_BOOL_TYPE = 'BOOL',
    B_INT8_TYPE = 'BYTE',
    B_INT16_TYPE = 'SHRT',
    B_INT32_TYPE = 'LONG',
    B_INT64_TYPE = 'LLNG',
    B_UINT8_TYPE = 'UBYT',
    B_UINT32_TYPE = 'ULNG',
    B_FLOAT_TYPE = 'FLOT',
    B_DOUBLE_TYPE = 'DBLE',
    B_STRING_TYPE = 'CSTR',
    B_POINTER_TYPE = 'PNTR',
    B_POINT_TYPE = 'BPNT',
    B_RECT_TYPE = 'RECT',
    B_REF_TYPE = 'RREF',
    B_MESSAGE_TYPE = 'MSGG',
    B_RGB_COLOR_TYPE = 'RGBC',
    B_TIME_TYPE = 'TIME',
    B_RAW_TYPE = 'RAWT',
    B_MIME_TYPE = 'MIME',
    B_MIME_STRING_TYPE = 'MIMS',
};
