#include "kit/translation/BitmapStream.h"

#include "kit/interface/Bitmap.h"
#include "kit/translation/BitsCodec.h"

BBitmapStream::BBitmapStream(BBitmap* bitmap)
    : BMallocIO(bitmap ? EncodeBits(ImageOfBitmap(*bitmap)).value_or("") : "")
    , m_bitmap(bitmap)
{
}

BBitmapStream::~BBitmapStream() = default;

status_t BBitmapStream::DetachBitmap(BBitmap** bitmap)
{
    if (!m_bitmap) {
        if (const auto image = DecodeBits(Bytes()))
            m_bitmap = BitmapOfImage(*image);
    }
    SetSize(0);
    *bitmap = m_bitmap.release();
    return *bitmap ? B_OK : B_BAD_DATA;
}
