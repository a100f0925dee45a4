/*
 * Sends pictures, files and views out of the program and judges the result from the receiving end:
 * identify reads the images, pdftotext the printed page, and a fake xdg-open records its
 * arguments. The clipboard message is unpacked here instead. The tests share one picture and a
 * home folder, and the alert driver both answers dialogs and keeps their texts.
 */
#include "base/Output.h"

#include "kit/app/Clipboard.h"
#include "tests/support/FakeProgram.h"
#include "tests/support/Process.h"
#include "tests/support/Sandbox.h"
#include "tests/support/WidgetFixture.h"
#include "widgets/TIOView.h"

#include <filesystem>

using namespace testing;

namespace {

class OutputTest : public WidgetFixture {
protected:
    // White, with a red upper half.
    OutputTest()
    {
        for (int32 index = 0; index < 32 * 16; index++)
            picture.SetPixel(index % 32, index / 32, make_color(255, 0, 0));
    }

    static std::vector<std::string> PrintedFiles()
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(HomePath())) {
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        }
        return files;
    }

    BBitmap picture { BRect(0, 0, 31, 31), B_RGB32 };
};

TEST_F(OutputTest, TheFileNameChoosesTheImageFormat)
{
    std::filesystem::create_directory(HomePath("shots.gif"));
    // The last extension counts, a dot in a folder name does not, and a name without an extension
    // becomes a PNG.
    const std::pair<const char*, const char*> cases[] = { { "a.png", "PNG" }, { "a.jpg", "JPEG" }, { "a.tga", "TGA" },
        { "a.png.gif", "GIF" }, { "shots.gif/tart_image", "PNG" } };
    for (const auto& [name, format] : cases) {
        ASSERT_EQ(LocalImageSave(HomePath(name), &picture), 0) << name;
        // Row 3 lies in the red half and row 28 in the white one, so the two green values catch a
        // picture stored upside down and the red value catches swapped channels. Rounding absorbs
        // the loss of JPEG.
        const char* question = "%m %wx%h green %[fx:round(p{5,3}.g)] %[fx:round(p{5,28}.g)] red %[fx:round(p{5,3}.r)]";
        EXPECT_EQ(OutputOf({ "identify", "-format", question, HomePath(name) }),
            format + std::string(" 32x32 green 0 1 red 1"));
    }
}

TEST_F(OutputTest, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    const std::string path = PutFile(HomePath("old.png"), "old");
    const BBitmap empty(BRect(), B_RGB32);
    EXPECT_EQ(LocalImageSave(path, nullptr), -1);
    EXPECT_EQ(LocalImageSave(path, &empty), -1);
    EXPECT_EQ(LocalImageSave(HomePath("missing/new.png"), &picture), -1);
    EXPECT_EQ(FileContents(path), "old");
}

TEST_F(OutputTest, TheClipboardTakesABitmapRawOrArchived)
{
    // Copies the message while the clipboard is locked, so the checks can read it after the lock
    // is gone.
    auto contents = [] {
        be_clipboard->Lock();
        BMessage data = *be_clipboard->Data();
        be_clipboard->Unlock();
        return data;
    };
    ImageToClipboard(&picture, kClipboardRawBitmap);
    const BMessage raw = contents();
    EXPECT_EQ(BBitmap(&raw).PixelAt(5, 3), make_color(255, 0, 0));

    ImageToClipboard(&picture, kClipboardArchivedBitmap);
    // The null picture raises the alert checked below and must leave the bitmap copied just before
    // in place.
    ImageToClipboard(nullptr, kClipboardArchivedBitmap);
    BMessage archive;
    ASSERT_EQ(contents().FindMessage("image/x-vnd.Be-bitmap", &archive), B_OK);
    EXPECT_EQ(BBitmap(&archive).PixelAt(5, 3), make_color(255, 0, 0));
    EXPECT_EQ(contents().GetRect("rect"), picture.Bounds());
    EXPECT_FALSE(contents().HasString("class"));
    EXPECT_THAT(alerts.Texts(), ElementsAre("No image for Clipbord.. \n"));
}

TEST_F(OutputTest, TheFileManagerGetsThePathAsOneArgument)
{
    FakeProgram opener("xdg-open");
    const std::string path = PutFile(HomePath("a b/$(c); d.txt"), "");
    BMessage message('X_op');
    // The folder travels in the message, the rest of the path as the first argument with its
    // leading slash. A shell would split the joined path at its blank and semicolon.
    message.AddString("_open", HomePath("a b"));
    OpenFileWithTracker("/$(c); d.txt", 0, &message);
    EXPECT_THAT(opener.WaitForCall(), ElementsAre(path));
}

TEST_F(OutputTest, AViewIsPrintedOnlyWhenBothDialogsAreConfirmed)
{
    auto* field = window->Add(new TIOView(BRect(10, 10, 300, 30), "field", "Deadline", BMessage('OTID')));
    auto print = [&] { window->Do([&] { ViewPrint(field->Parent()); }); };
    constexpr int32 kCancel = 0;
    constexpr int32 kConfirm = 1;
    alerts.AnswerNext(kCancel);
    print();
    alerts.AnswerNext(kConfirm);
    alerts.AnswerNext(kCancel);
    print();
    EXPECT_THAT(PrintedFiles(), IsEmpty());

    // No answers are queued now, and the page passes both dialogs.
    print();
    // Asserted because the next line takes element 0.
    ASSERT_THAT(PrintedFiles(), ElementsAre(HasSubstr("HarvetoneSpool3")));
    EXPECT_THAT(OutputOf({ "pdftotext", PrintedFiles()[0], "-" }), HasSubstr("Deadline"));
}

}
