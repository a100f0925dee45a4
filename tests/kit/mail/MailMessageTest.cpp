/*
 * Sends mails to a fake sendmail, or to none, and judges them by the status, by the folder that
 * their file ends up in and by that file parsed again. MailToAnn supplies a mail that is ready to
 * send, so a test adds just the part it is about. A mail's file waits in mail/out and moves to
 * mail/sent once sendmail has taken it.
 */
#include "kit/mail/MailMessage.h"

#include "tests/support/FakeProgram.h"
#include "tests/support/ParsedMail.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

BMailMessage MailToAnn(const std::string& subject = "Hello", const std::string& body = "Text\n")
{
    BMailMessage mail;
    EXPECT_EQ(mail.AddHeaderField(B_MAIL_TO, "ann@example.org"), B_OK);
    mail.AddHeaderField(B_MAIL_SUBJECT, subject);
    mail.AddContent(body);
    return mail;
}

std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

}

TEST(MailMessage, AnyTextArrivesUnchangedInShortAsciiLines)
{
    const FakeProgram sendmail("sendmail");
    // Text that a mail format could alter: blanks at a line's end, a line with a lone dot, "=41"
    // that quoted-printable reads as an A, a last line without an end. The second subject has 8 +
    // 40 * 9 = 368 bytes and its body a line of 300 * 8 = 2400, so both must be split. The third
    // subject looks encoded already and must come back literally.
    const std::pair<std::string, std::string> cases[] = {
        { "Plain, with two blanks at the end  ", "blank at the end \n.\n=41\tno line end" },
        { "Größe " + Repeated("日本語", 40), Repeated("Grüße ", 300) + '\n' },
        { "=?UTF-8?Q?not_encoded?=", "" },
    };
    for (const auto& [subject, body] : cases) {
        BMailMessage mail = MailToAnn(subject, body);
        ASSERT_EQ(mail.Send(), B_OK);

        const ParsedMail parsed(mail.FilePath());
        EXPECT_EQ(parsed.subject, subject);
        EXPECT_EQ(parsed.body, body);
        std::istringstream lines(FileContents(mail.FilePath()));
        // The pattern has to match the whole line, so a tab, a carriage return or a byte above
        // ASCII fails as well as a 79th character.
        for (std::string line; std::getline(lines, line);)
            EXPECT_THAT(line, testing::MatchesRegex("[ -~]{0,78}"));
    }
}

TEST(MailMessage, StoredTextsCannotAddHeaderLines)
{
    const FakeProgram sendmail("sendmail");
    // The line feed comes back as a blank, which keeps the "Cc:" inside the subject.
    BMailMessage mail = MailToAnn("Hello\nCc: eve@example.org");
    for (const char* address : { "", "ann", "@example.org", "bob@example.org\nBcc: eve@example.org",
             "|command@example.org", "/etc/passwd@host", "a@b@c", "Bob\n<bob@example.org>" })
        EXPECT_EQ(mail.AddHeaderField(B_MAIL_TO, address), B_BAD_VALUE) << address;
    // One call may bring several addresses, and calls add up: Ann from MailToAnn stays, while the
    // refused addresses above leave no trace in parsed.to.
    EXPECT_EQ(mail.AddHeaderField(B_MAIL_TO, " Bob Müller <bob@example.org>, o'neil+jobs@example.org "), B_OK);
    mail.AddHeaderField(B_MAIL_CC, "cy@example.org");
    ASSERT_EQ(mail.Send(), B_OK);

    const ParsedMail parsed(mail.FilePath());
    EXPECT_EQ(parsed.to, "ann@example.org bob@example.org o'neil+jobs@example.org");
    EXPECT_EQ(parsed.cc, "cy@example.org");
    EXPECT_EQ(parsed.subject, "Hello Cc: eve@example.org");
}

TEST(MailMessage, LeavesTheOutboxOnlyWhenSendmailTookIt)
{
    BMailMessage mail = MailToAnn();
    {
        const FakeProgram refusing("sendmail", 75);
        EXPECT_NE(mail.Send(), B_OK);
        EXPECT_FALSE(mail.WasHandedOver());
        EXPECT_THAT(mail.FilePath(), StartsWith(HomePath("mail/out/")));
        EXPECT_EQ(fs::status(mail.FilePath()).permissions(), fs::perms(0600));
    }
    // The same object is sent again after the failure, and its file changes folders.
    const FakeProgram sendmail("sendmail", 0, true);
    EXPECT_EQ(mail.Send(), B_OK);
    EXPECT_TRUE(mail.WasHandedOver());
    EXPECT_THAT(mail.FilePath(), StartsWith(HomePath("mail/sent/")));
    // With -t sendmail takes the recipients from the header, so no address appears among the
    // arguments; -oi keeps a line with a lone dot from ending the mail.
    EXPECT_THAT(sendmail.Calls(), ElementsAre(ElementsAre("-t", "-oi")));
    EXPECT_EQ(sendmail.Input(), FileContents(mail.FilePath()));
}

TEST(MailMessage, WaitsInTheOutboxWithoutAMailService)
{
    if (fs::exists(SandboxPath("bin/sendmail")))
        GTEST_SKIP() << "this machine has a mail service";
    BMailMessage mail = MailToAnn();
    // Waiting counts as success, so only WasHandedOver tells this case from a mail that has left.
    EXPECT_EQ(mail.Send(), B_OK);
    EXPECT_FALSE(mail.WasHandedOver());
    EXPECT_THAT(mail.FilePath(), StartsWith(HomePath("mail/out/")));
}

TEST(MailMessage, FailsWithoutARecipientOrAnOutbox)
{
    const FakeProgram sendmail("sendmail");
    EXPECT_EQ(BMailMessage().Send(), B_BAD_VALUE);

    fs::remove_all(HomePath("mail"));
    // A plain file named mail prevents the folder mail/out even for root, whom permissions would
    // not stop.
    PutFile(HomePath("mail"), "a file in the folder's place");
    EXPECT_NE(MailToAnn().Send(), B_OK);
    EXPECT_EQ(sendmail.Calls().size(), 0u);
    fs::remove(HomePath("mail"));
}
