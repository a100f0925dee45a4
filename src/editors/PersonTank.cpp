/*
 * Draws the count of contacts and answers clicks and keys on the picker. The constructor scans the
 * folder, and Draw and MouseDown both go by the resulting list: a loaded list with people opens
 * its menu, an unloaded one is scanned once more, and an empty one leads to an alert and the
 * folder itself. The chosen person is not handled here, since the menu items post to the
 * application.
 */
#include "editors/PersonTank.h"

#include "base/Alerts.h"
#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/Output.h"
#include "base/ProjectLock.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/InterfaceDefs.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Hotkeys.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr rgb_color kCountColor = { 10, 10, 10, 255 };
constexpr BPoint kCountPosition(17, 20);
constexpr float kIconTop = 25;
constexpr float kLargeIconWidth = 31;
// The pop-up opens a little left of and above the view's corner.
constexpr BPoint kMenuOffset(-20, -5);
constexpr bigtime_t kStartPause = 50'000;

}

PersonTank::PersonTank(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_TOP | B_FOLLOW_RIGHT, B_WILL_DRAW)
    , fFolder(PeopleList::FolderPath())
{
    SetFontSize(FO_SIZE);
    kit::Trace(" PEOPLE_FOLDER: %s\n", fFolder.c_str());
    AddToolTip(this, "set Worker from People");
    ScanPeopleFolder();
}

void PersonTank::ScanPeopleFolder()
{
    // The old list is replaced even when the scan fails, so a folder that has gone since then
    // shows as not loaded.
    fPeople = PeopleList::Scan(fFolder);
    Invalidate();
}

void PersonTank::Draw(BRect)
{
    const rgb_color menuColor = ui_color(B_MENU_BACKGROUND_COLOR);
    SetPenColors(this, menuColor);
    SetViewColor(menuColor);
    FillRect(Bounds());

    // Rounded up to a whole pixel: a width of 60 gives (60 - 31) / 2 = 14.5 and so 15.
    const float iconX = std::ceil((Bounds().Width() - kLargeIconWidth) / 2);
    SetHighColor(kCountColor);
    DrawString(fPeople.Loaded() ? std::to_string(fPeople.Count()) + " " : std::string("load.."), kCountPosition);
    // Over mode leaves out the transparent pixels of the icon, so the background shows through;
    // copy mode is restored for what is drawn next.
    SetDrawingMode(B_OP_OVER);
    DrawBitmap(SharedIcon(Icon::PersonLarge), BPoint(iconX, kIconTop));
    SetDrawingMode(B_OP_COPY);

    if (fPeople.Loaded())
        BorderMe(this);
    else
        BorderLB(this);
}

void PersonTank::MouseDown(BPoint)
{
    MakeFocus();
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons, false);
    // The button state stored in the click counts before the polled one, because a quick click may
    // be released before GetMouse asks.
    if (const BMessage* click = Window()->CurrentMessage(); click && click->what == B_MOUSE_DOWN)
        buttons = click->GetInt32("buttons", static_cast<int32>(buttons));

    if (buttons & B_SECONDARY_MOUSE_BUTTON) {
        OpenFolder();
        return;
    }
    // Few desktops here have a People folder, so its absence is told when the user asks for people, not each time
    // the window opens; one made since is read then.
    if (!fPeople.Loaded())
        ScanPeopleFolder();
    if (!fPeople.Loaded()) {
        AnyAlert(" <../people> Folder missing\n ");
        return;
    }
    if (fPeople.Count() > 0) {
        std::unique_ptr<BPopUpMenu> menu = fPeople.Menu();
        // Go returns at once here, while the menu is still open. The menu therefore deletes itself
        // when it closes, and release() keeps the unique_ptr from destroying it first.
        menu->SetAsyncAutoDestruct(true);
        menu.release()->Go(ConvertToScreen(kMenuOffset), true, false, true);
        return;
    }
    // There is no People application here, so the user is shown the folder in which contacts are kept.
    AnyAlert(" No people .. \n Create some !");
    OpenFolder();
}

void PersonTank::OpenFolder()
{
    OpenFileWithTracker(fFolder.c_str());
    ProjectLock::Pause(kStartPause);
}

void PersonTank::KeyDown(const char* bytes, int32 numBytes)
{
    BView::KeyDown(bytes, numBytes);
    KeyByOpen(0, Window()->CurrentMessage(), kKeyFromPeoplePicker);
}

void PersonTank::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromPeoplePicker);
        break;
    case 'TICK':
    case B_KEY_UP:
    case B_MODIFIERS_CHANGED:
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("PersonTank?: '%s'\n", long2asc(message->what).c_str());
    }
}
