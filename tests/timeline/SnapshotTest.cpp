/*
 * Sends 'MIMG' and checks the picture files that come of it: their size, their pixels against a
 * screenshot, their format and their permissions. One picture goes to the home folder and one to
 * the temporary folder under the name in UserSNAP_IMG. Send() returns when the window has
 * finished, so the files can be read straight after it.
 */
#include "base/Paths.h"
#include "kit/translation/TranslationUtils.h"
#include "model/ProjectGenerator.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/Sandbox.h"
#include "tests/timeline/TimelineFixture.h"
#include "timeline/CalBack.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

namespace {

class Snapshot : public TimelineFixture {
protected:
    // Takes away the picture of an earlier test, so that one found later was made by the test
    // itself. A missing file is no error here.
    Snapshot() { std::filesystem::remove_all(HomeFile()); }

    static std::string HomeFile() { return HomePath("SnapHarvetone.png"); }
    // Null when the file is missing or cannot be read as a picture. The caller owns the bitmap.
    static std::unique_ptr<BBitmap> Picture()
    {
        return std::unique_ptr<BBitmap>(BTranslationUtils::GetBitmap(HomeFile().c_str()));
    }

    // The pixels of the picture's upper part that are not as on the screen.
    int CountDifferences(const BBitmap& picture, int32 rows)
    {
        const std::unique_ptr<BBitmap> screen = kit::driver::Screenshot(Window());
        // The picture starts at the timeline's origin and the screenshot at the window's, so this
        // corner is added to each place.
        const BPoint corner = Locked([&] { return Timeline()->ConvertToWindow(BPoint(0, 0)); });
        int count = 0;
        for (int32 y = 0; y < rows; ++y) {
            for (int32 x = 0; x < picture.Columns(); ++x) {
                const rgb_color a = picture.PixelAt(x, y);
                const rgb_color b = screen->PixelAt(x + corner.x, y + corner.y);
                // Adds one for a pixel however many of its colours differ. Alpha is not compared.
                count += a.red != b.red || a.green != b.green || a.blue != b.blue;
            }
        }
        return count;
    }
};

TEST_F(Snapshot, TheLargePictureIsTheScreenDownToTheLastRow)
{
    Locked([] { Prefs::getSTPrefs()->use_SmallSnapShot = false; });
    OpenSample();
    Send('MIMG');

    const auto picture = Picture();
    ASSERT_TRUE(picture);
    // Pixels count from 0, so n rows end at n * WBAR_H - 1.
    const float lastRowBottom = RowTitles().size() * WBAR_H - 1;
    EXPECT_EQ(picture->Bounds(), BRect(0, 0, kWindowFrame.Width() - 16, lastRowBottom + 33));
    EXPECT_EQ(CountDifferences(*picture, picture->Rows()), 0);
}

TEST_F(Snapshot, AScrolledTimelineIsTakenAsItIsShown)
{
    Locked([] { Prefs::getSTPrefs()->use_SmallSnapShot = false; });
    // Enough orders to reach below the window, so that scrolling by 250 has an effect.
    Open(GenerateProject({ .workers = 5, .orders = 80 }));
    Send('XMOD');
    Locked([&] { Timeline()->Body()->ScrollTo(0, 250); });
    Send('MIMG');

    const auto picture = Picture();
    ASSERT_TRUE(picture);
    // A scrolled timeline gives a picture of the view's own size, not one that reaches down to the
    // last row.
    EXPECT_EQ(picture->Bounds(), Locked([&] { return Timeline()->Bounds(); }));
    EXPECT_EQ(CountDifferences(*picture, 400), 0);
}

TEST_F(Snapshot, TheSmallPictureLeavesTheWindowAsItWas)
{
    OpenSample();
    // The small picture is the fixture's default. The two screenshots are compared byte by byte,
    // so a layout left at the small size would show.
    const std::unique_ptr<BBitmap> before = kit::driver::Screenshot(Window());
    Send('MIMG');

    const auto picture = Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Bounds().right, 560);
    const std::unique_ptr<BBitmap> after = kit::driver::Screenshot(Window());
    EXPECT_EQ(std::memcmp(before->Bits(), after->Bits(), before->BitsLength()), 0);
}

TEST_F(Snapshot, TheNameChoosesTheFormatOfTheFirstFileOnly)
{
    OpenSample();
    // The TGA signature starts with zero bytes and needs its length given. Without it the string
    // would end up empty and match any file.
    const std::pair<const char*, std::string> formats[] = { { "wqsnap.png", "\x89PNG" }, { "wqsnap.jpg", "\xff\xd8" },
        { "wqsnap.gif", "GIF8" }, { "wqsnap.tga", std::string("\0\0\2", 3) } };
    for (const auto& [name, signature] : formats) {
        Locked([&] { UserSNAP_IMG = name; });
        Send('MIMG');
        EXPECT_TRUE(FileContents(TemporaryFilePath(name)).starts_with(signature)) << name;
        // The picture in the home folder stays a PNG whatever the other one is called.
        EXPECT_TRUE(FileContents(HomeFile()).starts_with("\x89PNG"));
    }
    const auto permissions = std::filesystem::status(HomeFile()).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::others_write, std::filesystem::perms::none);
    EXPECT_EQ(std::filesystem::status(TemporaryFilePath("wqsnap.png")).permissions(), std::filesystem::perms(0600));
}

TEST_F(Snapshot, NeedsAProjectButNotBothFiles)
{
    Send('MIMG');
    EXPECT_FALSE(std::filesystem::exists(HomeFile()));

    OpenSample();
    Locked([] { UserSNAP_IMG = "blocked.png"; });
    // A folder of the same name stops the second file from being written. The first must still
    // appear.
    std::filesystem::create_directory(TemporaryFilePath("blocked.png"));
    Send('MIMG');
    EXPECT_TRUE(Picture());
}

} // namespace
