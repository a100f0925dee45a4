#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* B_MAIL_TO = "To: ";
inline constexpr const char* B_MAIL_CC = "Cc: ";
inline constexpr const char* B_MAIL_FROM = "From: ";
inline constexpr const char* B_MAIL_SUBJECT = "Subject: ";

// A plain-text mail. All texts are UTF-8.
class BMailMessage {
public:
    // `name` is one of the constants above. The address fields take what ParseMailAddresses understands
    // and refuse anything else with B_BAD_VALUE, so that a stored text cannot add header lines. Line breaks in the
    // subject become blanks.
    status_t AddHeaderField(const char* name, std::string_view value);

    void AddContent(std::string_view text);

    // Writes the mail to the outbox, ~/mail/out, and hands it to sendmail when that is installed.
    // A mail that sendmail took moves on to ~/mail/sent; one that it refused stays in the outbox,
    // and the answer is an error.
    status_t Send();

    // After Send: whether sendmail took the mail, and where the mail's file lies.
    bool WasHandedOver() const { return fHandedOver; }
    const std::string& FilePath() const { return fFilePath; }

    static std::string OutboxPath();

private:
    std::string Render(const std::string& uniqueName) const;
    void FileAsSent();

    std::string fFrom;
    std::vector<std::string> fTo;
    std::vector<std::string> fCc;
    std::string fSubject;
    std::string fContent;
    std::string fFilePath;
    bool fHandedOver = false;
};
