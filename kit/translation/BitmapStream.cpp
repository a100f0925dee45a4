/*
 * Encodes a given bitmap into the stream's bytes at construction and hands a bitmap back on
 * detaching.
 */
#include "kit/translation/BitmapStream.h"

#include "kit/codecs/BitsCodec.h"
#include "kit/interface/Bitmap.h"

using kit::BitmapOfImage;
using kit::DecodeBits;
using kit::EncodeBits;
using kit::ImageOfBitmap;

BBitmapStream::BBitmapStream(BBitmap* bitmap)
    : BMallocIO(bitmap ? EncodeBits(ImageOfBitmap(*bitmap)).value_or("") : "")
    , fBitmap(bitmap)
{
}

BBitmapStream::~BBitmapStream() = default;

status_t BBitmapStream::DetachBitmap(BBitmap** bitmap)
{
    // A bitmap from the constructor wins, even over bytes written since; they are decoded only
    // without one.
    if (!fBitmap) {
        if (const auto image = DecodeBits(Bytes()))
            fBitmap = BitmapOfImage(*image);
    }
    SetSize(0);
    *bitmap = fBitmap.release();
    return *bitmap ? B_OK : B_BAD_DATA;
}
