/*
 * Runs window_probe under an X server and checks placement, input, dragging, drops and the
 * clipboard from outside the process. A test sends input through XSession, then waits for the line
 * that the probe prints about it, or for a pixel of its drawing. Prints moves a mark forward
 * through the output, so expectations must stand in the order of the events. A second fixture does
 * without a window manager, and the gallery test at the end uses no fixture.
 */
#include "kit/translation/ImageCodec.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"
#include "tests/support/XSession.h"

#include <csignal>
#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr rgb_color kRed = make_color(255, 0, 0);
constexpr rgb_color kGreen = make_color(0, 255, 0);
constexpr rgb_color kBlue = make_color(0, 0, 255);

// Runs tests/helpers/window_probe.cpp.
class UnderXvfb : public testing::Test {
protected:
    // Waiting for active=1 makes sure that the window is active before a test sends keys, and
    // moves the read mark past that line. The bare fixture goes through here too.
    explicit UnderXvfb(XSession::Manager manager = XSession::Manager::Openbox, int depth = 24)
        : x(manager, depth)
        , probe(x.Start({ ProgramPath("window_probe") }))
        , window(x.WaitForWindow("Probe äö"))
    {
        EXPECT_TRUE(Prints("active=1"));
    }

    // Waits for a line that begins so, after the one that was last waited for.
    testing::AssertionResult Prints(const std::string& start)
    {
        // The newline put before the output lets its first line match like the others. If that
        // line is active=1, it is found at index 0 and the mark becomes 1; the next search starts
        // there and can first match the newline at 9. Lines skipped on the way cannot be matched
        // later, and a failed wait leaves the mark alone.
        size_t found = std::string::npos;
        if (!WaitUntil(
                [&] { return (found = ("\n" + probe.Output()).find("\n" + start, fRead)) != std::string::npos; }))
            return testing::AssertionFailure() << "no \"" << start << "\" in\n" << probe.Output();
        fRead = found + 1;
        return testing::AssertionSuccess();
    }

    int Drop(BPoint where, const std::string& type, const std::string& data)
    {
        // The helper program takes whole screen pixels, so the point is shifted by the window's
        // corner. Its exit status is the answer: the tests expect 0 for a type that the window
        // takes and 1 for one that it does not.
        const BPoint screen = x.FrameOf(window).LeftTop() + where;
        return Process({ ProgramPath("drop_source"), std::to_string(window), std::to_string(kit::ToPixel(screen.x)),
                           std::to_string(kit::ToPixel(screen.y)), type, data })
            .Wait();
    }

    void OfferOnClipboard(const std::string& type, const std::string& contents)
    {
        // An X selection is served by the program that owns it, so xclip has to keep running while
        // the probe pastes.
        const Process& xclip = x.Start(
            { "xclip", "-quiet", "-selection", "clipboard", "-t", type, PutFile(SandboxPath("offer"), contents) });
        ASSERT_TRUE(XSession::WaitForOutput(xclip, "Waiting"));
        // Reading the offer back until it matches shows that the new owner has taken over from the
        // former one, whose contents a paste might fetch otherwise.
        ASSERT_TRUE(WaitUntil([&] {
            std::string offered;
            return kit::RunProgram({ "xclip", "-o", "-selection", "clipboard", "-t", type }, {}, &offered) == B_OK
                && offered == contents;
        }));
    }

    XSession x;
    Process& probe;
    XSession::WindowId window;

private:
    size_t fRead = 0;
};

class UnderBareXvfb : public UnderXvfb {
protected:
    UnderBareXvfb()
        : UnderXvfb(XSession::Manager::Absent, 16)
    {
    }
};

}

TEST_F(UnderXvfb, OpensWhereAskedShowsItsDrawingAndClosesOnRequest)
{
    EXPECT_EQ(x.FrameOf(window), BRect(200, 150, 599, 349));
    // Column 199 is the last of the red left view and column 200 the first of the right one.
    ASSERT_TRUE(x.WaitForPixel(window, BPoint(199, 0), kRed));
    const auto screen = x.Screenshot(window);
    EXPECT_EQ(screen->PixelAt(200, 199), kBlue);
    EXPECT_EQ(screen->PixelAt(10, 150), kGreen);
    EXPECT_THAT(probe.Output(), Not(HasSubstr("moved")));

    x.Close(window);
    EXPECT_EQ(probe.Wait(), 0) << probe.Output();
}

TEST_F(UnderXvfb, ClicksCarryButtonsClicksAndModifiers)
{
    x.Click(window, BPoint(230, 40));
    // The right view begins at 200, so 230 arrives as 30.
    EXPECT_TRUE(Prints("right down 30,40 buttons=1 clicks=1 modifiers=0 polled=1"));
    EXPECT_TRUE(Prints("right up 30,40"));

    x.Click(window, BPoint(50, 60), XSession::kMiddle, 2);
    EXPECT_TRUE(Prints("left down 50,60 buttons=4 clicks=1"));
    EXPECT_TRUE(Prints("left down 50,60 buttons=4 clicks=2"));
    x.Xdotool({ "mousemove_relative", "10", "0", "click", "1", "click", "2" });
    // The move and the left click in between end the series, so this middle click counts as a
    // first one again.
    EXPECT_TRUE(Prints("left down 60,60 buttons=4 clicks=1"));

    x.Xdotool({ "keydown", "Control_L" });
    x.Click(window, BPoint(90, 20));
    x.Xdotool({ "keyup", "Control_L" });
    EXPECT_TRUE(Prints("left down 90,20 buttons=1 clicks=1 modifiers=0x1004"));

    x.Click(window, BPoint(300, 20), XSession::kWheelDown);
    EXPECT_TRUE(Prints("right wheel 1"));
}

TEST_F(UnderXvfb, KeysArriveAsRawNumbersWithModifiersAndText)
{
    // Prints compares beginnings, so the space after key=13 keeps a longer number from matching.
    // F1 and ctrl+p both carry byte 16 and differ by their key. The two locks stay on once
    // pressed, so alt+b has to come after them: its 0x432 is the 0x402 of alt+j plus 0x30.
    const std::pair<const char*, const char*> cases[] = {
        { "F1", "left key=2 bytes=#16 modifiers=0" },
        { "F12", "left key=13 " },
        { "Escape", "left key=1 bytes=#27" },
        { "e", "left key=41 bytes=e modifiers=0" },
        { "shift+d", "left key=62 bytes=D modifiers=0x101" },
        { "ctrl+p", "left key=48 bytes=#16 modifiers=0x1004" },
        { "alt+j", "left key=66 bytes=j modifiers=0x402" },
        { "105+58", "left key=82 bytes=#13 modifiers=0x2004" }, // right Control and M, by key code
        { "133", "left unmapped key=102" },
        { "Delete", "left key=52 " },
        { "Left", "left key=97 bytes=#28" },
        { "KP_Add", "left key=58 bytes=+" },
        { "Num_Lock", "left unmapped key=34" },
        { "Scroll_Lock", "left unmapped key=15" },
        { "alt+b", "left key=80 bytes=b modifiers=0x432" },
    };
    for (const auto& [keys, line] : cases) {
        x.Key(keys);
        ASSERT_TRUE(Prints(line)) << keys;
    }
}

TEST_F(UnderXvfb, TypesUmlautsAndDeadKeysOnAGermanKeyboard)
{
    // The server takes over the layout of the device that types, so that one has to have typed first.
    x.Key("x");
    ASSERT_TRUE(Prints("left key=77 bytes=x"));
    OutputOf({ "setxkbmap", "de" });

    // Key codes name a key whatever the layout. Codes 21 and 26 are a dead accent and e, which
    // arrive as one é with key 0; 108 held with 26 gives the euro sign and reports no modifier.
    for (const char* keycode : { "48", "21", "26", "108+26" })
        x.Key(keycode);
    EXPECT_TRUE(Prints("left key=70 bytes=ä"));
    EXPECT_TRUE(Prints("left key=0 bytes=é"));
    EXPECT_TRUE(Prints("left key=41 bytes=€ modifiers=0"));
}

TEST_F(UnderXvfb, ADragLoopIsSeenWhileItRunsAndEndsOutsideTheWindow)
{
    x.MoveMouse(window, BPoint(15, 155));
    x.Xdotool({ "keydown", "Shift_L", "mousedown", "1" });
    ASSERT_TRUE(Prints("dragging, live modifiers=0x101"));
    // The green shape is gripped 5 pixels in from its corner, so a pointer at 105,55 puts the
    // corner at 100,50. The same grip turns -60 into -65 below.
    x.MoveMouse(window, BPoint(105, 55));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(100, 50), kGreen));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(15, 155), kRed));

    x.MoveMouse(window, BPoint(-60, 55));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(100, 50), kRed));
    x.Release();
    EXPECT_TRUE(Prints("dragged to -65,50"));
}

TEST_F(UnderXvfb, APopUpTakesOverAHeldButtonAndGetsInputFromAnywhere)
{
    x.MoveMouse(window, BPoint(50, 50));
    x.Press(XSession::kRight);
    const XSession::WindowId popUp = x.WaitForWindow("popup");
    // The pop-up opens at the pointer: the window's corner 200,150 plus 50,50.
    EXPECT_EQ(x.FrameOf(popUp), BRect(250, 200, 309, 259));
    // Before the grab holds, the move and the release could still go to the first window.
    ASSERT_TRUE(x.WaitForGrab());
    x.MoveMouse(popUp, BPoint(10, 20));
    x.Release(XSession::kRight);
    EXPECT_TRUE(Prints("popup up 10,20"));
    x.Key("Down");
    EXPECT_TRUE(Prints("popup key=98"));

    // Over the bare desktop only a grab brings a click to the program.
    x.Click(0, BPoint(1250, 900));
    // The click was given in screen coordinates; less the pop-up's corner 250,200 it arrives as
    // 1000,700.
    EXPECT_TRUE(Prints("popup down 1000,700"));
    EXPECT_TRUE(x.WaitUntilGone("popup"));
    EXPECT_THAT(probe.Output(), Not(HasSubstr("active=0")));
    x.Key("F2");
    EXPECT_TRUE(Prints("left key=3"));
}

TEST_F(UnderXvfb, AModalWindowKeepsInputFromTheOthers)
{
    x.Key("alt+m");
    const XSession::WindowId modal = x.WaitForWindow("modal");
    x.Close(window);
    x.Click(window, BPoint(70, 70));
    // The drop's handshake shows that the window has read the events before it.
    Drop(BPoint(70, 70), "UTF8_STRING", "blocked");
    x.Click(modal, BPoint(5, 5));
    ASSERT_TRUE(x.WaitUntilGone("modal"));

    // An answer here also shows that the close request sent during the modal window did not end
    // the program.
    x.Click(window, BPoint(80, 80));
    EXPECT_TRUE(Prints("left down 80,80"));
    EXPECT_THAT(probe.Output(), Not(HasSubstr("down 70,70")));
    EXPECT_THAT(probe.Output(), Not(HasSubstr("blocked")));
}

TEST_F(UnderXvfb, FramesFollowTheUserAndTheProgram)
{
    x.Xdotool({ "windowsize", std::to_string(window), "2000", "250" });
    // Sizes are printed as one less than the pixel count, so the width stopped at 700 pixels
    // although 2000 were asked for.
    EXPECT_TRUE(Prints("resized 699x249"));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(699, 249), kBlue));
    x.Xdotool({ "windowmove", std::to_string(window), "400", "300" });
    EXPECT_TRUE(Prints("moved 400,300"));

    x.Key("alt+f");
    const BRect placed(320, 240, 819, 539);
    EXPECT_TRUE(WaitUntil([&] { return x.FrameOf(window) == placed; }));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(499, 299), kBlue));
    EXPECT_THAT(probe.Output(), Not(HasSubstr("resized 449x119")));

    x.Key("alt+h");
    x.WaitForWindow("Probe again");
    EXPECT_TRUE(WaitUntil([&] { return x.FrameOf(window) == placed; }));
    x.Click(window, BPoint(210, 10));
    EXPECT_TRUE(Prints("right down 10,10"));
}

TEST_F(UnderXvfb, DropsReachTheViewUnderThePoint)
{
    EXPECT_EQ(Drop(BPoint(300, 50), "text/uri-list", "file:///tmp/a%20b.hvn\r\nfile:///tmp/c\r\n"), 0);
    EXPECT_TRUE(Prints("right file /tmp/a b.hvn"));
    EXPECT_TRUE(Prints("right file /tmp/c"));
    // STRING is Latin-1, so ü and ß are single bytes. The literal is split because the hex escape
    // would take the following e as another digit.
    EXPECT_EQ(Drop(BPoint(50, 50), "STRING",
                  "Gr\xfc\xdf"
                  "e"),
        0);
    EXPECT_TRUE(Prints("left text Grüße"));
    EXPECT_EQ(Drop(BPoint(50, 50), "application/x-color", "1234"), 1);
}

TEST_F(UnderXvfb, TheClipboardCarriesTextAndPicturesBothWays)
{
    x.Key("alt+t");
    ASSERT_TRUE(Prints("copied"));
    EXPECT_EQ(OutputOf({ "xclip", "-o", "-selection", "clipboard" }), "Grüße");
    x.Key("alt+v");
    // Five letters make seven bytes, as ü and ß take two each in UTF-8.
    EXPECT_TRUE(Prints("pasted 7 bytes: Grüße"));

    x.Key("alt+i");
    ASSERT_TRUE(Prints("copied"));
    const std::string png = OutputOf({ "xclip", "-o", "-selection", "clipboard", "-t", "image/png" });
    const std::optional<kit::RasterImage> image = kit::DecodeImage(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(kit::BitmapOfImage(*image)->PixelAt(399, 199), kBlue);

    // This much comes in pieces.
    OfferOnClipboard("UTF8_STRING", "Äpfel" + std::string(3'000'000, '.'));
    x.Key("alt+v");
    EXPECT_TRUE(Prints("pasted 3000006 bytes: Äpfel..."));
    OfferOnClipboard("image/png", png);
    x.Key("alt+v");
    EXPECT_TRUE(Prints("pasted image 400x200 red=255"));
}

TEST_F(UnderBareXvfb, WorksWithoutAWindowManagerOnASixteenBitScreen)
{
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(0, 0), kRed));
    EXPECT_TRUE(x.WaitForPixel(window, BPoint(399, 199), kBlue));
    x.Key("F1");
    EXPECT_TRUE(Prints("left key=2"));
}

TEST(Gallery, WritesAPictureOfAPageAndRunsWithoutADisplay)
{
    OutputOf({ ProgramPath("kit_gallery"), "--shots", SandboxPath("shots") });
    const std::optional<kit::RasterImage> image = kit::DecodeImage(FileContents(SandboxPath("shots/figures.png")));
    ASSERT_TRUE(image);
    EXPECT_EQ(kit::BitmapOfImage(*image)->PixelAt(20, 20), make_color(48, 104, 192));

    // One display variable is removed and the other names no server. The program has to keep
    // running even so, until SIGTERM ends it with status 0.
    Process gallery({ "env", "-u", "HARVETONE_DISPLAY", "DISPLAY=:none", ProgramPath("kit_gallery"), "figures" });
    EXPECT_TRUE(XSession::WaitForOutput(gallery, "No display"));
    gallery.Signal(SIGTERM);
    EXPECT_EQ(gallery.Wait(), 0);
}
