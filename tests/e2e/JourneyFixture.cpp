/*
 * Works the program's windows through the one XSession that a journey holds: mouse and key input
 * go in, and windows, pop-ups, program output, pixels and the saved file show what came of it. The
 * constructor lays out the home folder before Start runs a copied program, and Start records the
 * process so that TearDown can print its output after a failure. Steps that wait report through
 * ASSERT macros, which leave only the step itself, so a test wraps the call in
 * ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "tests/e2e/JourneyFixture.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Wait.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Long enough for a window to take a click that gives a text field the focus, or a bar's press delay.
constexpr auto kSettle = 200ms;
constexpr auto kPress = 80ms;

const char* const kKeyTraces[] = { "'_MCH'", "'_UKD'", "'_UKU'", "'_KYD'", "'_KYU'", "(key:" };
const char* const kAlertTitle = "-----aA-----";
const char* const kDateCardTitle = "cc_Zgr";

}

Journey::Journey()
{
    // Each journey begins at an empty home folder, also when the journeys share a process.
    std::filesystem::remove_all(HomePath());
    // Also makes the home folder again, which remove_all has just taken away.
    std::filesystem::create_directories(HomePath(".config"));
    std::filesystem::create_directories(HomePath(".local/share"));
    // A copy away from the build folder keeps its data in the home folder's data folder, as an installed program.
    for (const char* edition : { "harvetone", "harveztone" })
        std::filesystem::copy_file(
            ProgramPath(edition), SandboxPath(edition), std::filesystem::copy_options::skip_existing);
}

void Journey::TearDown()
{
    if (!HasFailure())
        return;
    // The session is a member and outlives TearDown, so a program that still runs has its windows
    // on the screen here.
    Look("failure");
    for (const Process* program : fStarted) {
        // Without the lines that each key writes.
        std::istringstream lines(program->Output());
        std::string output;
        for (std::string line; std::getline(lines, line);) {
            if (std::ranges::none_of(kKeyTraces, [&](const char* key) { return line.find(key) != line.npos; }))
                output += line + "\n";
        }
        if (const char* folder = std::getenv("HARVETONE_SCREENSHOTS"))
            PutFile(std::string(folder) + "/output-" + std::to_string(program->Id()) + ".txt", output);
        // The file gets the whole filtered text, the error stream its last 4000 bytes: 10000 bytes
        // print from 6000 on, 1500 from 0, as min keeps the subtraction from wrapping.
        std::cerr << "--- the end of what the program wrote:\n"
                  << output.substr(output.size() - std::min<size_t>(output.size(), 4000)) << "\n";
    }
}

Process& Journey::Start(const std::string& edition, const std::string& today, const kit::Arguments& arguments)
{
    kit::Arguments command { "env", "HARVETONE_TODAY=" + today, SandboxPath(edition) };
    command.insert(command.end(), arguments.begin(), arguments.end());
    Process& program = session.Start(command);
    // TearDown reads through this address, so the session has to keep its processes in place until
    // then.
    fStarted.push_back(&program);
    return program;
}

Journey::WindowId Journey::WaitForCalendar(std::string_view title)
{
    const WindowId calendar = session.WaitForWindow(title);
    session.Xdotool({ "windowsize", "--sync", std::to_string(calendar), "1001", "601" });
    session.Xdotool({ "windowmove", "--sync", std::to_string(calendar), "0", "0" });
    session.Focus(calendar);
    return calendar;
}

Journey::WindowId Journey::Open(std::string_view title)
{
    const WindowId window = session.WaitForWindow(title);
    session.Focus(window);
    return window;
}

void Journey::Click(WindowId window, BPoint where, XSession::Button button, int count) const
{
    if (count > 1)
        return session.Click(window, where, button, count);
    // As long as a person's finger is down: the program's own buttons ask whether it still is.
    session.MoveMouse(window, where);
    session.Press(button);
    std::this_thread::sleep_for(kPress);
    session.Release(button);
}

void Journey::Drag(WindowId window, BPoint from, BPoint distance) const
{
    session.MoveMouse(window, from);
    session.Press();
    std::this_thread::sleep_for(kSettle + 100ms);
    // Shares count from the start, not from the last place: a distance of (80, 30) passes (20,
    // 7.5), (40, 15) and (60, 22.5), and the pointer is at the very end before the button goes up.
    for (const float share : { 0.25f, 0.5f, 0.75f, 1.0f }) {
        session.MoveMouse(window, from + BPoint(distance.x * share, distance.y * share));
        std::this_thread::sleep_for(50ms);
    }
    session.Release();
}

void Journey::Enter(WindowId window, BPoint field, const std::string& text) const
{
    session.Click(window, field);
    std::this_thread::sleep_for(kSettle);
    // Selecting everything first makes the typed text replace the old value instead of adding to
    // it.
    session.Key("alt+a");
    session.Type(text);
    session.Key("Return");
}

void Journey::Choose(WindowId window, BPoint menu, int steps) const
{
    session.Click(window, menu);
    // Keys sent before the menu is up would go to the window instead.
    ASSERT_TRUE(WaitUntil([&] { return !session.PopUps().empty(); })) << "no menu opens";
    for (int step = 0; step < steps; ++step)
        session.Key("Down");
    session.Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return session.PopUps().empty(); })) << "the menu stays open";
}

void Journey::Choose(WindowId window, BPoint menu, std::initializer_list<const char*> keys) const
{
    session.Click(window, menu);
    ASSERT_TRUE(WaitUntil([&] { return !session.PopUps().empty(); })) << "no menu opens";
    // With a project open, six Down and a Right enter the File menu's languages, and the Return
    // below takes the first of them.
    for (const char* key : keys)
        session.Key(key);
    session.Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return session.PopUps().empty(); })) << "the menu stays open";
}

void Journey::ChooseFromPopUp(std::initializer_list<const char*> keys) const
{
    // The caller has already made the click that opens the menu.
    ASSERT_TRUE(session.WaitForGrab()) << "no menu opens";
    for (const char* key : keys)
        session.Key(key);
    session.Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return session.PopUps().empty(); })) << "the menu stays open";
}

void Journey::PickDate(WindowId window, BPoint field, std::initializer_list<const char*> keys) const
{
    session.Click(window, field);
    const WindowId card = session.WaitForWindow(kDateCardTitle);
    // The arrow keys must reach the card: four Right take it from 2027/01/04 to 2027/01/08.
    session.Focus(card);
    for (const char* key : keys)
        session.Key(key);
    session.Key("Return");
    ASSERT_TRUE(session.WaitUntilGone(kDateCardTitle));
    session.Focus(window);
}

void Journey::AnswerAlert() const
{
    session.Focus(session.WaitForWindow(kAlertTitle));
    session.Key("Return");
    ASSERT_TRUE(session.WaitUntilGone(kAlertTitle));
}

size_t Journey::Count(const Process& program, std::string_view text)
{
    const std::string output = program.Output();
    size_t count = 0;
    // Going on at the next character counts overlapping matches too: "aa" is in "aaa" twice.
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
        ++count;
    return count;
}

// Take `before` ahead of the action: counted afterwards, it may include the awaited line, and the
// wait runs out.
bool Journey::WaitForMore(const Process& program, std::string_view text, size_t before)
{
    return WaitUntil([&] { return Count(program, text) > before; });
}

std::string Journey::Pixels(WindowId window, float top, float bottom) const
{
    const auto screen = session.Screenshot(window);
    const std::string_view bytes(static_cast<const char*>(screen->Bits()), screen->BitsLength());
    const size_t row = screen->BytesPerRow();
    // Rows run from top up to, but without, bottom, so 0 and 20 give rows 0 to 19. Rows past the
    // image are cut off; bottom must not be less than top, as the length is unsigned.
    const size_t first = std::min(bytes.size(), static_cast<size_t>(top) * row);
    const size_t last = std::min(bytes.size(), static_cast<size_t>(std::min(bottom, 1e6f)) * row);
    // Copied, because the view points into the screenshot, which goes when the method returns.
    return std::string(bytes.substr(first, last - first));
}

void Journey::Look(const std::string& name, WindowId window) const
{
    if (const char* folder = std::getenv("HARVETONE_SCREENSHOTS"))
        session.SaveScreenshot(std::string(folder) + "/" + name + ".png", window);
}

void Journey::SaveAndQuit(Process& program, WindowId calendar, const std::string& path, std::string_view saved)
{
    session.Focus(calendar);
    // The shortcut is sent again at each try. `saved` must be text that the file lacks so far, or
    // the wait ends before anything is written.
    ASSERT_TRUE(WaitUntil([&] {
        session.Key("alt+s");
        return FileContents(path).find(saved) != std::string::npos;
    })) << FileContents(path);
    session.Key("alt+q");
    ASSERT_EQ(program.Wait(), 0) << program.Output();
}
