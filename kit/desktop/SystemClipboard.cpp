/*
 * Carries clipboard data between BMessage and the backend's ClipboardContent of text and PNG.
 * Publish converts outgoing messages, Fetch builds a message from what ForeignClipboard returns,
 * and Persist just passes the request on. be_clipboard is joined to this mirror during static
 * initialization.
 */
#include "kit/desktop/SystemClipboard.h"

#include "kit/backend/Backend.h"
#include "kit/interface/Bitmap.h"
#include "kit/translation/ImageCodec.h"

BClipboard* const be_clipboard = [] {
    auto* clipboard = new BClipboard;
    clipboard->SetMirror(&kit::SystemClipboard::Get());
    return clipboard;
}();

namespace kit {

namespace {

constexpr const char* kTextField = "text/plain";
constexpr const char* kBitmapField = "image/x-vnd.Be-bitmap";

}

SystemClipboard& SystemClipboard::Get()
{
    // Created on first use, as be_clipboard needs it during static initialization, and never
    // destroyed, so that it stays usable at exit.
    static SystemClipboard* const clipboard = new SystemClipboard;
    return *clipboard;
}

void SystemClipboard::Publish(const BMessage& data)
{
    ClipboardContent content;
    const void* text = nullptr;
    if (ssize_t size = 0; data.FindData(kTextField, B_MIME_TYPE, &text, &size) == B_OK)
        content.text.emplace(static_cast<const char*>(text), size);

    BMessage archive;
    // Without a bitmap field the message itself is tried as the archive, and the result counts
    // only if it is valid.
    const BBitmap bitmap(data.FindMessage(kBitmapField, &archive) == B_OK ? &archive : &data);
    if (bitmap.IsValid())
        content.png = EncodeImage(ImageOfBitmap(bitmap), B_PNG_FORMAT);
    Backend::Get().SetClipboard(std::move(content));
}

std::optional<BMessage> SystemClipboard::Fetch()
{
    const std::optional<ClipboardContent> content = Backend::Get().ForeignClipboard();
    if (!content)
        return std::nullopt;

    BMessage data;
    if (content->text)
        data.AddData(kTextField, B_MIME_TYPE, content->text->data(), content->text->size());
    // A PNG that cannot be decoded is left out, and the text still arrives.
    if (const std::optional<RasterImage> image = content->png ? DecodeImage(*content->png) : std::nullopt) {
        BMessage archive;
        if (BitmapOfImage(*image)->Archive(&archive) == B_OK)
            data.AddMessage(kBitmapField, &archive);
    }
    return data;
}

void SystemClipboard::Persist()
{
    Backend::Get().PersistClipboard();
}

}
