/*
 * Collects the fields of a mail, renders it as text and hands it to sendmail. Send() writes the
 * mail to the outbox before it tries to deliver it, so a failed delivery leaves a copy there;
 * after a successful one the file moves to the sent folder. fFilePath follows the file, and
 * fHandedOver tells whether sendmail took the mail. Addresses are checked as they are added, and
 * Render() relies on that.
 */
#include "kit/mail/MailMessage.h"

#include "kit/mail/MailEncoding.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Directory.h"
#include "kit/storage/Entry.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Spawn.h"

#include <atomic>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <unistd.h>

using kit::DirectoryPath;
using kit::EncodeQuotedPrintable;
using kit::EncodeSubject;
using kit::ParseMailAddresses;
using kit::WriteFileAtomically;

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;

std::string MailFolder(const char* name)
{
    return DirectoryPath(B_USER_DIRECTORY) + "/mail/" + name;
}

// In UTC and with English names, whatever the user's language.
std::string FormattedNow(const char* format)
{
    const time_t now = std::time(nullptr);
    tm fields;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(gmtime_r(&now, &fields), format);
    return text.str();
}

std::string UniqueName()
{
    static std::atomic<unsigned> counter;
    // The process id separates programs that send in the same second, and the counter separates
    // mails of one program. Render() uses the name for the Message-ID as well.
    return FormattedNow("%Y%m%d-%H%M%S-") + std::to_string(getpid()) + '-' + std::to_string(++counter);
}

std::string Environment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// $EMAIL, as other mail programs use it; else the local account, which the mail server knows how to rewrite.
std::string DefaultSender()
{
    // The array starts zeroed and its last byte is withheld from gethostname(), so even a name
    // that is cut off stays terminated.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // An unset variable gives an empty text, which ParseMailAddresses() refuses: without $EMAIL
    // the account is tried, and "@host" without $USER fails in turn. If $EMAIL is a list, its
    // first address is used.
    for (const std::string& candidate : { Environment("EMAIL"), Environment("USER") + '@' + host }) {
        if (const auto addresses = ParseMailAddresses(candidate))
            return addresses->front();
    }
    return "nobody@localhost";
}

std::string AddressHeader(const char* label, const std::vector<std::string>& addresses)
{
    // Each further address goes on a line of its own that starts with a blank, which marks it as
    // part of the same header. An empty list gives no header at all.
    std::string header;
    for (const std::string& address : addresses)
        header += (header.empty() ? label : ",\n ") + address;
    return header.empty() ? header : header + '\n';
}

// Debian keeps sendmail where an ordinary user's PATH does not look.
status_t RunSendmail(const std::string& mail)
{
    // With -t sendmail reads the recipients from the headers, so the mail must name them all. With
    // -oi a line with a single dot does not end the mail. Only a missing program leads to the
    // second try, as after any other failure the first one has already run.
    const status_t status = kit::RunProgram({ "sendmail", "-t", "-oi" }, mail);
    return status == B_ENTRY_NOT_FOUND ? kit::RunProgram({ "/usr/sbin/sendmail", "-t", "-oi" }, mail) : status;
}

}

status_t BMailMessage::AddHeaderField(const char* name, std::string_view value)
{
    const std::string_view field = name;
    // The subject is kept as given, since Render() encodes it. The other fields are parsed before
    // anything is stored, so a refused value leaves the message unchanged.
    if (field == B_MAIL_SUBJECT) {
        fSubject = value;
        return B_OK;
    }

    const auto addresses = ParseMailAddresses(value);
    if (!addresses)
        return B_BAD_VALUE;
    // From keeps the first address of the list and replaces an earlier one, while To and Cc grow
    // with each call.
    if (field == B_MAIL_FROM)
        fFrom = addresses->front();
    else if (field == B_MAIL_TO)
        fTo.insert(fTo.end(), addresses->begin(), addresses->end());
    else if (field == B_MAIL_CC)
        fCc.insert(fCc.end(), addresses->begin(), addresses->end());
    else
        return B_BAD_VALUE;
    return B_OK;
}

void BMailMessage::AddContent(std::string_view text)
{
    fContent += text;
}

status_t BMailMessage::Send()
{
    // Results of an earlier call are cleared first, so after a failure before the file is written
    // the path is empty.
    fHandedOver = false;
    fFilePath.clear();
    if (fTo.empty())
        return B_BAD_VALUE;

    const std::string name = UniqueName();
    const std::string path = OutboxPath() + '/' + name + ".eml";
    const std::string mail = Render(name);
    status_t status = create_directory(OutboxPath().c_str(), kPrivateFolder);
    if (status == B_OK)
        status = WriteFileAtomically(path, mail, kPrivateFile);
    if (status != B_OK)
        return status;
    fFilePath = path;

    status = RunSendmail(mail);
    // Without a sendmail this still counts as success: the mail stays in the outbox and
    // fHandedOver stays false.
    if (status == B_ENTRY_NOT_FOUND)
        return B_OK;
    fHandedOver = status == B_OK;
    if (fHandedOver)
        FileAsSent();
    return status;
}

std::string BMailMessage::OutboxPath()
{
    return MailFolder("out");
}

std::string BMailMessage::Render(const std::string& uniqueName) const
{
    const std::string from = fFrom.empty() ? DefaultSender() : fFrom;
    std::string mail = B_MAIL_FROM + from + '\n' + AddressHeader(B_MAIL_TO, fTo) + AddressHeader(B_MAIL_CC, fCc);
    mail += B_MAIL_SUBJECT + EncodeSubject(fSubject) + '\n';
    mail += FormattedNow("Date: %a, %d %b %Y %H:%M:%S +0000\n");
    // The sender contains an '@', as it was parsed or is one of DefaultSender()'s answers; without
    // one, substr() would throw. The text from the '@' on completes the id.
    mail += "Message-ID: <" + uniqueName + from.substr(from.find('@')) + ">\n";
    mail += "MIME-Version: 1.0\n"
            "Content-Type: text/plain; charset=UTF-8\n"
            "Content-Transfer-Encoding: quoted-printable\n\n";
    return mail + EncodeQuotedPrintable(fContent);
}

void BMailMessage::FileAsSent()
{
    create_directory(MailFolder("sent").c_str(), kPrivateFolder);
    const BDirectory sent(MailFolder("sent").c_str());
    // The path changes only if the move succeeds; otherwise it still points into the outbox.
    // Send() does not report a failed move, because the mail has been handed over by then.
    if (BEntry file(fFilePath.c_str()); file.MoveTo(&sent) == B_OK)
        fFilePath = BPath(&file).Path();
}
