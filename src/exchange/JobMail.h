#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

// Mails every worker of the order at that index of the order list the subjobs they have in it, then
// waits on an alert that says who was mailed. The flag has no effect.
void SearchWkoEmail4Job(int32 orderIndex, bool = true);

enum class MailResult {
    Failed,
    Queued, // it waits in the outbox, because no mail service is installed
    HandedOver,
};

MailResult BuildMail4Wko(const std::string& to, const std::string& subject, const std::string& body);
