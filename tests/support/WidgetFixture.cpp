/*
 * Provides an application, a window with one panel and a reduced program folder, and reads pixels
 * back from what the window shows. Tests change views through PanelWindow::Do(), which holds the
 * window and project locks during the action and waits after releasing them. The fixture's
 * destructor closes the windows that are still open and resets the edition, which is global.
 */
#include "tests/support/WidgetFixture.h"

#include "base/Drawing.h"
#include "base/Edition.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"
#include "tests/support/Sandbox.h"

#include <filesystem>

namespace fs = std::filesystem;

void PrintTo(rgb_color color, std::ostream* stream)
{
    *stream << '#' << rgb2str(color) << '/' << int { color.alpha };
}

rgb_color Opaque(rgb_color color)
{
    return make_color(color.red, color.green, color.blue);
}

PanelWindow::PanelWindow()
    : BWindow(BRect(50, 50, 449, 249), "panel", B_TITLED_WINDOW, B_NOT_ZOOMABLE)
    , fPanel(new BView(Bounds(), "panel", B_FOLLOW_ALL_SIDES, B_WILL_DRAW))
{
    fPanel->SetViewColor(backcolor);
    AddChild(fPanel);
    Show();
    kit::driver::Settle();
}

void PanelWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
    // The window is already locked while it dispatches, so the project lock comes second, in the
    // same order as in Do(). The opposite order in one of them could deadlock.
    ProjectLock lock;
    BWindow::DispatchMessage(message, handler);
}

void PanelWindow::MessageReceived(BMessage* message)
{
    received.Add(*message);
}

void PanelWindow::Do(const std::function<void()>& action)
{
    {
        // The inner block releases both locks before Settle(), since the window's thread needs
        // them to handle what the action set off.
        BAutolock windowLock(this);
        ProjectLock projectLock;
        action();
    }
    kit::driver::Settle();
}

WidgetFixture::WidgetFixture()
{
    const fs::path folder = SandboxPath("program");
    // Replaces the full copy of the resources, so each test starts with just the icons and the
    // flags.
    fs::remove_all(folder);
    fs::create_directories(folder / "Language");
    fs::copy(SourcePath("resources/icons"), folder / "icons");
    fs::copy(SourcePath("resources/Language/Flags"), folder / "Language/Flags");
    path2app = folder / "harvetone";

    ProjectLock lock;
    Prefs::getSTPrefs()->use_infopopper = true;
    Prefs::getSTPrefs()->use_pivotrix = false;
}

WidgetFixture::~WidgetFixture()
{
    for (BWindow* open : kit::driver::VisibleWindows()) {
        // Quit() needs the lock and also deletes the window, which is why the fixture has no
        // delete for its own one.
        if (open->Lock())
            open->Quit();
    }
    SetEdition(Edition::Harvetone);
}

rgb_color WidgetFixture::PixelOf(BView* view, float x, float y)
{
    return kit::driver::PixelAt(view->Window(), view->ConvertToWindow(BPoint(x, y)));
}

std::vector<rgb_color> WidgetFixture::PixelsOf(BView* view)
{
    const BRect frame = view->ConvertToWindow(view->Bounds());
    const std::unique_ptr<BBitmap> screen = kit::driver::Screenshot(view->Window());
    std::vector<rgb_color> pixels;
    // Both edges belong to the frame: one from 0 to 9 covers 10 pixels. The result runs row by row
    // from the top left.
    for (int32 y = frame.top; y <= frame.bottom; y++) {
        for (int32 x = frame.left; x <= frame.right; x++)
            pixels.push_back(screen->PixelAt(x, y));
    }
    return pixels;
}
