/*
 * Runs SearchWkoEmail4Job on the sample project's wardrobe order and checks both its closing
 * summary and the mails it hands to sendmail. Each test first puts a FakeProgram in the place of
 * sendmail, then changes the order or its workers and calls MailWardrobe, which insists on exactly
 * one alert and returns its text. What went out is read from the files in mail/sent or from the
 * calls the fake recorded. The fixture deletes the mail folder beforehand, so that Sent finds no
 * mails of an earlier test.
 */
#include "exchange/JobMail.h"

#include "kit/storage/Directory.h"
#include "kit/testing/AlertDriver.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/ParsedMail.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestProject.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

const std::string kHeading = " ..HVN-Mailer:   (only for this Job)\n";

// The sample's wardrobe: Jonas has cut the panels, Anna is to assemble it and Lea to lacquer it.
class JobMails : public testing::Test {
protected:
    JobMails() { std::filesystem::remove_all(HomePath("mail")); }

    // Answers the summary.
    std::string MailWardrobe()
    {
        alerts.Clear();
        SearchWkoEmail4Job(project.Orders().FindOrderNrOverNr(wardrobe.id));
        EXPECT_EQ(alerts.Count(), 1u);
        return alerts.Texts().at(0);
    }

    static std::vector<std::string> Sent() { return BDirectory(HomePath("mail/sent").c_str()).EntryPaths(); }

    kit::AlertDriver alerts;
    const TestProject project;
    // Refers into project and so has to be declared after it, as members are initialised in the
    // order of declaration.
    Order& wardrobe = project.OrderNamed("Wardrobe");
};

}

TEST_F(JobMails, EachWorkerGetsOneMailWithAllTheirSubjobs)
{
    const FakeProgram sendmail("sendmail");
    project.Workers().SetNewProjectName("Tischlerei Süd");
    // Jonas now has subjobs 0 and 2 and Lea has none, so two mails are due instead of three.
    wardrobe.subjobs[2]->workerID = wardrobe.subjobs[0]->workerID;
    wardrobe.subjobs[2]->SetTextInf("Ölen");
    // A note carries kInfoFieldID instead of a worker's ID; it must neither cause a mail nor
    // appear in one.
    wardrobe.subjobs.push_back(std::make_unique<ProzBalken>(BRect(), kInfoFieldID, kSubjobOpen, 0, 0, "A note"));

    EXPECT_EQ(MailWardrobe(), kHeading + " ..Jonas Brandt, ..Anna Keller,\n\t  2 Mail(s) builded");

    std::map<std::string, ParsedMail> mails;
    for (const std::string& path : Sent()) {
        const ParsedMail mail(path);
        // Keyed by address, the mails are compared in a fixed order, however the folder lists
        // them.
        mails.emplace(mail.to, mail);
    }
    ASSERT_THAT(mails, ElementsAre(testing::Key("anna.keller@example.org"), testing::Key("jonas.brandt@example.org")));
    const ParsedMail& mail = mails.at("jonas.brandt@example.org");
    EXPECT_EQ(mail.subject, ".HVN.Tischlerei Süd.3.  ");
    EXPECT_EQ(mail.body,
        "Hi, Jonas Brandt\nremember the follow ToDo\n"
        "\nfor Order: Wardrobe  Status: Progress \n"
        "[R:1018][S:READY][T:  16:00][I:Cut panels] \n"
        "[R:1024][S:OPEN][T:  16:00][I:Ölen] \n"
        "\n-automatic build-\n");
}

TEST_F(JobMails, BadAddressesStopOnlyTheirOwnMail)
{
    const FakeProgram sendmail("sendmail");
    project.WorkerNamed("Jonas Brandt").alias = "jonas";
    // The line break would begin a Bcc header of its own. Anna is therefore named as not sent,
    // while Jonas, whose alias has no @, is in neither list.
    project.WorkerNamed("Anna Keller").alias = "anna@example.org\nBcc: eve@example.org";

    const std::string summary = MailWardrobe();
    EXPECT_THAT(summary, testing::StartsWith(kHeading + " ..Lea Winkler,\n\t  1 Mail(s) builded\n\nNot sent"));
    EXPECT_THAT(summary, testing::EndsWith(":\n ..Anna Keller,"));
    EXPECT_EQ(sendmail.Calls().size(), 1u);
}

TEST_F(JobMails, RefusedMailsAreNotCounted)
{
    const FakeProgram sendmail("sendmail", 1);
    const std::string summary = MailWardrobe();
    // With sendmail failing, all three names move to the second list and the count stays 0.
    EXPECT_THAT(summary, testing::StartsWith(kHeading + "\n\t  0 Mail(s) builded\n\nNot sent"));
    EXPECT_THAT(summary, testing::EndsWith(" ..Jonas Brandt, ..Anna Keller, ..Lea Winkler,"));
    EXPECT_EQ(Sent().size(), 0u);
}

TEST_F(JobMails, AClosedOrderIsMailedToNobody)
{
    const FakeProgram sendmail("sendmail");
    wardrobe.status = kOrderClosed;
    EXPECT_EQ(MailWardrobe(), kHeading + "\n\t  0 Mail(s) builded");
    EXPECT_EQ(sendmail.Calls().size(), 0u);
}
