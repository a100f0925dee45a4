#pragma once

#include "kit/translation/TranslatorFormats.h"

class BPositionIO;

class BTranslatorRoster {
public:
    // Shared by the whole process; never delete it.
    static BTranslatorRoster* Default();

    // Replaces the contents of `destination` with the image in `source`, written in `format`.
    // B_BAD_DATA when the source is no sound image, B_BAD_VALUE when the format cannot be written.
    status_t Translate(BPositionIO* source, BPositionIO* destination, uint32 format) const;
};
