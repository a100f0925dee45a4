/*
 * Converts an image from one stream to another, wholly in memory: read all, decode, encode, then
 * write. The roster has no state of its own, so the shared object carries nothing from one call to
 * the next.
 */
#include "kit/translation/TranslatorRoster.h"

#include "kit/storage/AtomicFile.h"
#include "kit/storage/PositionIO.h"
#include "kit/translation/ImageCodec.h"

using kit::DecodeImage;
using kit::EncodeImage;
using kit::kDefaultReadLimit;

namespace {

status_t ReadAll(BPositionIO& source, std::string& bytes)
{
    off_t size = 0;
    if (const status_t status = source.GetSize(&size); status != B_OK)
        return status;
    // Checked before the buffer grows, so an oversized source costs no memory.
    if (size > static_cast<off_t>(kDefaultReadLimit))
        return B_FILE_TOO_LARGE;

    bytes.resize(size);
    const ssize_t count = source.ReadAt(0, bytes.data(), bytes.size());
    if (count < 0)
        return static_cast<status_t>(count);
    // A read may return fewer bytes than asked for; the zero bytes left at the end must not reach
    // the decoder.
    bytes.resize(count);
    return B_OK;
}

}

BTranslatorRoster* BTranslatorRoster::Default()
{
    static BTranslatorRoster roster;
    return &roster;
}

status_t BTranslatorRoster::Translate(BPositionIO* source, BPositionIO* destination, uint32 format) const
{
    std::string input;
    if (const status_t status = ReadAll(*source, input); status != B_OK)
        return status;
    const auto image = DecodeImage(input);
    if (!image)
        return B_BAD_DATA;
    const auto output = EncodeImage(*image, format);
    if (!output)
        return B_BAD_VALUE;

    // Emptied only now, so a source that fails to read, decode or encode leaves the destination as
    // it was.
    if (const status_t status = destination->SetSize(0); status != B_OK)
        return status;
    const ssize_t written = destination->WriteAt(0, output->data(), output->size());
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}
