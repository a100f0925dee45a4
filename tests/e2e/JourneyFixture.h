#pragma once

#include "tests/support/XSession.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The real program, installed away from the build folder and started from an empty home folder, worked through
// its windows as a person would: by keys, clicks and drags. Places are in a window's own coordinates.
//
// With HARVETONE_SCREENSHOTS naming a folder, the journeys leave their screenshots there, for a person to look at.
class Journey : public testing::Test {
protected:
    using WindowId = XSession::WindowId;

    Journey();
    // Shows the end of what the programs wrote, when the journey failed.
    void TearDown() override;

    // Starts a copy of the edition ("harvetone" or "harveztone") as on the day given, with the arguments given.
    Process& Start(const std::string& edition, const std::string& today, const kit::Arguments& arguments = {});
    // The calendar window, at a known size.
    WindowId WaitForCalendar(std::string_view title);

    WindowId Open(std::string_view title);
    void Click(WindowId window, BPoint where, XSession::Button button = XSession::kLeft, int count = 1) const;
    // Slow enough for the press delay of a subjob bar, and seen at every step by a view that polls the mouse.
    void Drag(WindowId window, BPoint from, BPoint distance) const;
    // Clicks a text field, selects what it holds, and types the text followed by Return.
    void Enter(WindowId window, BPoint field, const std::string& text) const;
    // Opens the menu under the point and chooses the item that so many steps of the arrow key reach, or that the
    // keys reach (a letter goes to the item that it triggers).
    void Choose(WindowId window, BPoint menu, int steps) const;
    void Choose(WindowId window, BPoint menu, std::initializer_list<const char*> keys) const;
    // Chooses the item of the pop-up menu that is open, or about to open, by steps of the arrow key; `right`
    // enters a submenu on the way.
    void ChooseFromPopUp(std::initializer_list<const char*> keys) const;
    // The date card of a date field, moved by the keys given (Right is the next day, Down the next month).
    void PickDate(WindowId window, BPoint field, std::initializer_list<const char*> keys) const;
    // Answers the alert that is open, or about to open, with its default button.
    void AnswerAlert() const;

    // How often the program has written the text; whether it writes it more often than that, in time.
    static size_t Count(const Process& program, std::string_view text);
    [[nodiscard]] static bool WaitForMore(const Process& program, std::string_view text, size_t before);

    // The pixels of the window's content, from a row down; what a screenshot shows of a strip of it.
    std::string Pixels(WindowId window, float top = 0, float bottom = 1e6) const;
    // Saves the window's screenshot for a person to look at, when asked to.
    void Look(const std::string& name, WindowId window = 0) const;

    // Saves the project with Alt+S until the file says so, then quits with Alt+Q.
    void SaveAndQuit(Process& program, WindowId calendar, const std::string& path, std::string_view saved);

    XSession session;

private:
    std::vector<const Process*> fStarted;
};
