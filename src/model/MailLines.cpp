// The lines of the job mails; their words are never translated.

#include "base/Text.h"
#include "model/Order.h"
#include "settings/Labels.h"

#include <algorithm>

std::string Order::MailInfo() const
{
    return StringPrintf("\nfor Order: %s  Status: %s \n", name.c_str(), STLabel::getEnglishLabel(o_mesx, status));
}

std::string ProzBalken::MailInfo() const
{
    constexpr int32 kOtherStatus = 2;
    const char* statusWord = pb_status[std::min<int32>(status, kOtherStatus)];
    return StringPrintf("[R:%d][S:%s][T:%s][I:%s] \n", refID, statusWord, TInt2str(hours).c_str(), text.c_str());
}
