#pragma once

#include "kit/app/Clipboard.h"

namespace kit {

// Joins a BClipboard to the desktop's, as be_clipboard is. Text is the field "text/plain". A picture is an archived
// bitmap, either the message itself or its field "image/x-vnd.Be-bitmap"; it travels as PNG and arrives in that field.
class SystemClipboard final : public BClipboard::Mirror {
public:
    static SystemClipboard& Get();

    void Publish(const BMessage& data) override;
    std::optional<BMessage> Fetch() override;
    void Persist() override;
};

}
