#pragma once

#include "kit/support/SupportDefs.h"

#include <string>

// Mails every worker of the order at that index of the order list his subjobs in it, then waits on
// an alert that says who was mailed. The flag has no effect.
void SearchWkoEmail4Job(int32 orderIndex, bool = true);

// Queues one mail; false, after a trace line, when it could not be written or was refused.
bool BuildMail4Wko(const std::string& to, const std::string& subject, const std::string& body);
