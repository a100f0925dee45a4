/*
 * Prints a small coloured view through BPrintJob and checks the PDF that comes out, either left in
 * the home folder or received by a fake lp. Print runs the calls in the order a program makes
 * them, from BeginJob to CommitJob, and Render turns the PDF into pixels, so that positions on the
 * page can be compared with the view's geometry. An AlertDriver answers the alerts on the way.
 */
#include "kit/print/PrintJob.h"

#include "kit/interface/View.h"
#include "kit/testing/AlertDriver.h"
#include "kit/translation/ImageCodec.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr kit::RasterImage::Pixel kWhite { 255, 255, 255 };
constexpr kit::RasterImage::Pixel kRed { 255, 0, 0 };
constexpr kit::RasterImage::Pixel kBlue { 0, 0, 255 };

// Red, with a caption, and with a blue child over its right quarter.
class Poster : public BView {
public:
    // A BRect includes its right and bottom edges, hence the - 1. At width 200 the child covers
    // 150 to 199, at 1600 it covers 1200 to 1599.
    explicit Poster(float width)
        : BView(BRect(0, 0, width - 1, 99), "poster", B_FOLLOW_NONE, B_WILL_DRAW)
    {
        SetViewColor(make_color(255, 0, 0));
        auto* child = new BView(BRect(width * 0.75f, 0, width - 1, 99), "child", B_FOLLOW_NONE, B_WILL_DRAW);
        child->SetViewColor(make_color(0, 0, 255));
        AddChild(child);
    }

    void Draw(BRect) override { DrawString("Kitchen", BPoint(10, 20)); }
};

status_t Print(BPrintJob& job, float width = 200)
{
    Poster poster(width);
    job.BeginJob();
    job.DrawView(&poster, poster.Bounds(), BPoint(21, 21));
    job.SpoolPage();
    return job.CommitJob();
}

// One pixel for each point.
kit::RasterImage Render(const std::string& pdf)
{
    return kit::DecodeImage(OutputOf({ "pdftoppm", "-r", "72", "-png", pdf })).value();
}

}

TEST(PrintJob, WithoutAPrinterANewPdfIsLeftAtHome)
{
    // This lp fails, so the job falls back to a file. Plan.pdf is taken and must survive, which
    // leads to Plan-2.pdf.
    const FakeProgram lp("lp", 1);
    const kit::AlertDriver alerts;
    PutFile(HomePath("Plan.pdf"), "an earlier printout");
    BPrintJob job("Plan");
    ASSERT_EQ(Print(job), B_OK);

    EXPECT_THAT(alerts.Texts(), ElementsAre(HasSubstr(HomePath("Plan-2.pdf"))));
    EXPECT_EQ(FileContents(HomePath("Plan.pdf")), "an earlier printout");
    EXPECT_THAT(OutputOf({ "pdftotext", HomePath("Plan-2.pdf"), "-" }), HasSubstr("Kitchen"));
    const kit::RasterImage page = Render(HomePath("Plan-2.pdf"));
    ASSERT_EQ(page.height, 842);
    // The view starts at 21 and is 200 wide, so it fills the columns 21 to 220, blue from 171. The
    // probes keep a pixel or more away from the edges, where colours may blend, and row 80 lies
    // below the caption.
    EXPECT_EQ(page.Row(80)[19], kWhite);
    EXPECT_EQ(page.Row(80)[22], kRed);
    EXPECT_EQ(page.Row(80)[219], kBlue);
    EXPECT_EQ(page.Row(80)[223], kWhite);
}

TEST(PrintJob, AWideViewShrinksOntoTheLandscapePageAndGoesToThePrinter)
{
    const FakeProgram lp("lp", 0, true);
    const kit::AlertDriver alerts;
    BPrintJob setup("Setup");
    ASSERT_EQ(setup.ConfigPage(), B_OK);
    BPrintJob job("it's; a job");
    // The page chosen in one job reaches another only through its settings.
    job.SetSettings(setup.Settings());
    ASSERT_EQ(job.ConfigJob(), B_OK);
    ASSERT_EQ(Print(job, 1600), B_OK);

    EXPECT_EQ(alerts.Count(), 2u);
    // The quote and the semicolon arrive within a single argument, so no shell has split the name.
    EXPECT_THAT(lp.Calls(), ElementsAre(testing::Contains("it's; a job")));
    EXPECT_FALSE(std::filesystem::exists(HomePath("it's; a job.pdf")));
    const kit::RasterImage page = Render(PutFile(SandboxPath("spooled.pdf"), lp.Input()));
    ASSERT_EQ(page.width, 842);
    // About half size fits the page: 1600 by 100 become 800 by 50, from 21 to 821 across and from
    // 21 to 71 down. Row 60 is therefore inside the view and row 74 below it.
    EXPECT_EQ(page.Row(60)[818], kBlue);
    EXPECT_EQ(page.Row(60)[824], kWhite);
    EXPECT_EQ(page.Row(74)[400], kWhite);
}

TEST(PrintJob, CancellingPrintsNothing)
{
    const FakeProgram lp("lp");
    kit::AlertDriver alerts;
    BPrintJob job("Cancelled");
    alerts.AnswerNext(0);
    EXPECT_EQ(job.ConfigPage(), B_CANCELED);
    alerts.AnswerNext(0);
    EXPECT_EQ(job.ConfigJob(), B_CANCELED);

    // A page that is already spooled is dropped too.
    job.BeginJob();
    job.SpoolPage();
    job.CancelJob();
    EXPECT_FALSE(job.CanContinue());
    EXPECT_NE(job.CommitJob(), B_OK);
    EXPECT_EQ(lp.Calls().size(), 0u);
}
