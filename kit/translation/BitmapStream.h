#pragma once

#include "kit/storage/MallocIO.h"

#include <memory>

class BBitmap;

// A bitmap as a stream of the format B_TRANSLATOR_BITMAP, to translate from or into.
class BBitmapStream : public BMallocIO {
public:
    // The stream owns `bitmap` until it is detached.
    explicit BBitmapStream(BBitmap* bitmap = nullptr);
    ~BBitmapStream() override;

    // Hands over the bitmap given to the constructor, or else the one written into the stream.
    status_t DetachBitmap(BBitmap** bitmap);

private:
    std::unique_ptr<BBitmap> fBitmap;
};
