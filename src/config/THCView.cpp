/*
 * Shows a format line as a row of child tiles and runs the drag that reorders or removes them.
 * AddLxItems throws the old tiles away and builds new ones, so tile pointers do not survive it. An
 * 'Mchd' message starts MoveRectItem, which polls the mouse until the drag ends, rebuilds the
 * strip after each swap and then reports the line to the window as 'F_ND'. SetGroup must come
 * before AddLxItems, because new tiles take the group from the strip.
 */
#include "config/THCView.h"

#include "base/Cursors.h"
#include "base/FourCharCode.h"
#include "base/ProjectLock.h"
#include "config/EStringView.h"
#include "config/FormatTileLayout.h"
#include "kit/interface/Window.h"
#include "kit/support/Trace.h"
#include "settings/Colors.h"

#include <utility>

namespace {

constexpr rgb_color kMarkerColor { 250, 50, 50, 255 };
constexpr bigtime_t kDragPoll = 30'000;

}

THCView::THCView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW)
{
    SetViewColor(backcolor);
    SetLowColor(backcolor);
    SetFont(be_bold_font);
    SetFontSize(10);
}

void THCView::AddLxItems(const char* line)
{
    if (line == nullptr) {
        kit::Trace(" THCView::shortlist=NULL\n");
        return;
    }

    fLine = line;
    RemoveTiles();
    std::vector<EStringView*> tiles;
    std::vector<float> widths;
    for (const char code : fLine) {
        auto* tile = new EStringView(Bounds(), "-", "-", fGroup, static_cast<uint8>(code));
        tiles.push_back(tile);
        // The tiles are measured in a first pass and placed in a second, because TileFrames takes
        // the widths of the whole line at once.
        widths.push_back(tile->Bounds().Width() - kTilePadding);
    }

    const std::vector<BRect> frames = TileFrames(widths);
    for (size_t index = 0; index < tiles.size(); ++index) {
        tiles[index]->MoveTo(frames[index].LeftTop());
        AddChild(tiles[index]);
    }
    fContentWidth = TileContentWidth(frames);
}

void THCView::RemoveTiles()
{
    // Removing a child moves the others up, so the first is taken until none is left. RemoveChild
    // gives the tile back to the caller, hence the delete.
    while (BView* tile = ChildAt(0)) {
        RemoveChild(tile);
        delete tile;
    }
}

EStringView* THCView::TileNumbered(int32 number) const
{
    for (int32 index = 0; index < CountChildren(); ++index) {
        auto* tile = dynamic_cast<EStringView*>(ChildAt(index));
        if (tile && tile->Number() == number)
            return tile;
    }
    return nullptr;
}

void THCView::MessageReceived(BMessage* message)
{
    switch (message->what) {
    case 'Mchd':
        MoveRectItem(message);
        break;
    case B_MODIFIERS_CHANGED:
    case B_UNMAPPED_KEY_DOWN:
    case B_UNMAPPED_KEY_UP:
        break;
    default:
        kit::Trace("THCView?? '%s'\n", long2asc(message->what).c_str());
    }
}

void THCView::MouseDown(BPoint)
{
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons, false);
    if (buttons != B_SECONDARY_MOUSE_BUTTON)
        return;
    BMessage menu('Mpop');
    // A direct call, not a posted message: the window has handled it before this function returns,
    // so a message on the stack will do.
    Window()->MessageReceived(&menu);
}

// Every change rebuilds the tiles from the working line, so the dragged tile is looked up by its number at each
// step. The pauses let go of the project lock; the strip keeps nothing of the project.
void THCView::MoveRectItem(BMessage* message)
{
    if (message == nullptr) {
        kit::Trace("...no Message\n");
        return;
    }
    fMarker = DragMarker(message->GetRect("ItemRect", BRect()));
    int32 number = message->GetInt32("ItemNr", -1);
    int32 group = -1;

    for (int32 index = 0; index < CountChildren(); ++index)
        ChildAt(index)->Invalidate();
    std::string working = fLine;
    SetCursorTo(kCursorHoldHand);
    BPoint last;
    uint32 buttons = 0;
    GetMouse(&last, &buttons, false);

    while (buttons != 0) {
        ProjectLock::Pause(kDragPoll);
        BPoint where;
        GetMouse(&where, &buttons, false);
        // Without movement there is nothing to do, but the buttons were read again above, so a
        // release still ends the loop.
        if (where == last)
            continue;
        MoveMarker(where - last);
        last = where;

        const EStringView* tile = TileNumbered(number);
        if (tile == nullptr) {
            kit::Trace("ITEM LOST\n");
            break;
        }
        group = tile->Group();
        // Tiles are numbered from 0: in a line of three codes, 0 is the first and 2 the last, and
        // TileMoveFor is told when the tile stands at either end.
        const int32 lastNumber = static_cast<int32>(working.size()) - 1;
        const TileMove move = TileMoveFor(tile->Frame(), fMarker, number == 0, number >= lastNumber);
        if (move == TileMove::Stay)
            continue;
        if (move == TileMove::Remove) {
            working.erase(std::max(number, 0), 1);
            AddLxItems(working.c_str());
            break;
        }

        // Dragging tile 1 of ABC to the right gives ACB, and the drag goes on with number 2, where
        // the same code now stands.
        const int32 other = move == TileMove::SwapRight ? number + 1 : number - 1;
        std::swap(working[number], working[other]);
        AddLxItems(working.c_str());
        number = other;
        EStringView::fSelected = number;
        if (EStringView* moved = TileNumbered(number))
            moved->Invalidate();
    }

    SetCursorTo(kCursorHand);
    fLine = working;
    if (EStringView* tile = TileNumbered(number)) {
        EStringView::fSelected = -1;
        tile->Invalidate();
    }
    // The group stays -1 until the pointer has moved with a tile found, so a mere click reports
    // nothing.
    if (group >= 0) {
        BMessage done('F_ND');
        done.AddInt32("_grp", group);
        done.AddString("_line", working);
        Window()->MessageReceived(&done);
    }
    // The marker is painted straight onto the strip, so its last place has to be wiped when the
    // drag ends.
    SetHighColor(ViewColor());
    FillRect(Bounds());
}

void THCView::MoveMarker(BPoint distance)
{
    SetHighColor(ViewColor());
    FillRect(fMarker);
    fMarker.OffsetBy(distance);
    SetHighColor(kMarkerColor);
    FillRect(fMarker);
}
