// What leaves the program for other programs: the birthday page, a date and a picture on the clipboard.

#include "base/CalDay.h"
#include "base/Text.h"
#include "tests/support/People.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// Empty while the clipboard has nothing of that type.
std::string Paste(const std::string& type)
{
    // The type follows the script as an argument of its own, so sh hands it over as $0 and never
    // parses it as shell code. When xclip fails, its message is dropped and "|| true" still ends
    // the shell with success.
    return OutputOf({ "sh", "-c", "xclip -o -selection clipboard -t \"$0\" 2>/dev/null || true", type });
}

TEST(Output, BirthdaysWritesItsPageWithoutADisplay)
{
    // This run has to come before PutPerson, as it expects the People folder to be missing.
    Process withoutPeople({ "env", "-u", "HARVETONE_DISPLAY", ProgramPath("harvetone"), "-birthdays" });
    EXPECT_EQ(withoutPeople.Wait(), 1);
    EXPECT_THAT(withoutPeople.Output(), HasSubstr("<..people> Folder missing"));
    EXPECT_THAT(withoutPeople.Output(), HasSubstr("No birthday page was written: " + HomePath("people/Birthday.html")));

    // Counted from today, so the birthday is five days ahead whenever the test runs, also across
    // the end of a month.
    qj_calday soon = Today();
    CDayAddDays(soon, 5);
    PutPerson("Tom & <Jerry>", StringPrintf("%02d.%02d.1980", soon.day, soon.month), "tom@example.org");
    Process program({ "env", "-u", "HARVETONE_DISPLAY", ProgramPath("harvetone"), "-birthdays" });
    ASSERT_EQ(program.Wait(), 0) << program.Output();

    // HTMLParser turns character references back into text, so the name comes out whole only if
    // the page escaped it; a bare <Jerry> would be read as a tag. lasttag stays 'a' after the link
    // is closed, so the strip() test drops the white space that follows.
    const char* printLinks = "import html.parser, sys\n"
                             "class Links(html.parser.HTMLParser):\n"
                             "    def handle_data(self, text):\n"
                             "        if self.lasttag == 'a' and text.strip(): print(self.get_starttag_text(), text)\n"
                             "Links().feed(sys.stdin.read())";
    EXPECT_EQ(OutputOf({ "python3", "-c", printLinks }, FileContents(HomePath("people/Birthday.html"))),
        "<a href='mailto:tom@example.org'> Tom & <Jerry>\n");
}

TEST(Output, CalendarEndsWithTheChosenDayLeftOnTheClipboard)
{
    XSession session;
    Process& program = session.Start({ ProgramPath("harvetone"), "-calendar" });
    const XSession::WindowId card = session.WaitForWindow("cc_Zgr");
    EXPECT_THAT(OutputOf({ "xprop", "-id", std::to_string(card), "_NET_WM_ICON" }), HasSubstr("32 x 32"));
    session.Focus(card);
    // March, and the second Wednesday in its grid. A click is taken when the card shows it, so Return waits.
    const auto pixels = [&] {
        const std::unique_ptr<BBitmap> shot = session.Screenshot(card);
        const auto* bits = static_cast<const char*>(shot->Bits());
        return std::string(bits, bits + shot->BitsLength());
    };
    for (const BPoint where : { BPoint(285, 88), BPoint(113, 65) }) {
        const std::string before = pixels();
        session.Click(card, where);
        ASSERT_TRUE(WaitUntil([&] { return pixels() != before; })) << where.x << ", " << where.y;
    }
    session.Key("Return");
    ASSERT_EQ(program.Wait(), 0) << program.Output();

    const int32 year = Today().year;
    // This is the Wednesday in the grid's second row, with weekdays counted from Monday as 0. If 1
    // March is a Monday the result is 10, if it is a Sunday 10 - 6 = 4.
    const int32 wednesday = 10 - CDayIsWDay({ year, 3, 1 });
    EXPECT_THAT(Paste("UTF8_STRING"), StartsWith(StringPrintf(" 03/%02d/%d ", wednesday, year)));
}

TEST(Output, APictureOnTheClipboardCanBePastedAsPng)
{
    XSession session(XSession::Manager::Absent);
    for (const auto& [mode, size] : { std::pair { "0", "40x30" }, std::pair { "1", "25x35" } }) {
        const std::string file = SandboxPath("picture.png");
        OutputOf({ "convert", "-size", size, "xc:#3D8BE0", file });
        const std::string before = Paste("image/png");
        session.Start({ ProgramPath("CopyImage"), file, mode });

        std::string pasted;
        // The comma expression pastes anew on each try and then judges the result. In the second
        // round the first picture may still be on the clipboard, so being non-empty is not enough;
        // the two sizes differ, which keeps the pictures apart.
        ASSERT_TRUE(WaitUntil([&] { return pasted = Paste("image/png"), !pasted.empty() && pasted != before; }));
        EXPECT_THAT(OutputOf({ "identify", "-format", "%wx%h %[hex:p{3,3}]", "png:-" }, pasted),
            StartsWith(size + std::string(" 3D8BE0")));
    }
}

}
