/*
 * Names the image formats by the four-character codes that callers pass.
 */
#pragma once

#include "kit/support/SupportDefs.h"

enum : uint32 {
    B_TRANSLATOR_BITMAP = 'bits', // what a BBitmapStream holds
    B_PNG_FORMAT = 'PNG ',
    B_JPEG_FORMAT = 'JPEG',
    B_GIF_FORMAT = 'GIF ',
    B_TGA_FORMAT = 'TGA ',
};
