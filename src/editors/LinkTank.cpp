/*
 * Keeps a view's link count, pop-up and notices in step with a list of paths that belongs to the
 * order. A click rebuilds the pop-up from that list, and each entry sends 'LT_O' back to this view
 * with a mode and a path. MessageReceived compares the count before and after handling and posts
 * 'OSAM' when it differs. The order and the list are set by separate calls and must belong
 * together, because the order's life decides whether the list may be read.
 */
#include "editors/LinkTank.h"

#include "base/Drawing.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/Post.h"
#include "kit/desktop/Opener.h"
#include "kit/interface/Font.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/interface/SeparatorItem.h"
#include "kit/interface/Window.h"
#include "kit/storage/EntryRef.h"
#include "kit/storage/Node.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "settings/Hotkeys.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/MenuIconItem.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr const char* kIndent = "       ";
constexpr BPoint kMenuPlace(-100, 5);
constexpr rgb_color kCountColor { 10, 10, 10, 255 };

// Sent as "_mod" in 'LT_O'. Neither value is 0, which PleaseOpen reads when the field is missing,
// so such a message neither opens nor removes anything.
enum LinkChoice : int32 { kOpenLink = 1, kRemoveLink = 2 };

// Only a file that is there is handed to the desktop: a link is a path, and never a command or an address.
bool IsFileThere(const std::string& path)
{
    struct stat info;
    return path.starts_with('/') && stat(path.c_str(), &info) == 0;
}

// Only feeds the trace. The buffers start empty, so a lookup that writes nothing prints as an
// empty string.
void TraceFileType(const std::string& path)
{
    BNode node(path.c_str());
    const BNodeInfo info(&node);
    char type[B_MIME_TYPE_LENGTH] = "";
    char application[B_MIME_TYPE_LENGTH] = "";
    info.GetType(type);
    info.GetPreferredApp(application);
    kit::Trace("link '%s': type '%s', preferred '%s'\n", path.c_str(), type, application);
}

} // namespace

LinkTank::LinkTank(BRect frame, const char* name, int32, Order* order)
    : BView(frame, name, B_FOLLOW_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW)
    , fOrder(order)
    , fMenu(std::make_unique<BPopUpMenu>("sao", true, false))
{
    SetViewColor(ui_color(B_MENU_BACKGROUND_COLOR));
    AddToolTip(this, Tr("Drag files on me"));
}

// Defined here because the header only declares BPopUpMenu, and the unique_ptr needs the complete
// type to delete it.
LinkTank::~LinkTank() = default;

// The list lies in the order, so the pointer is given out only while the order is there. Callers
// ask again each time and check for null.
std::vector<std::string>* LinkTank::Links() const
{
    return fOrder ? fList : nullptr;
}

int32 LinkTank::CountLinks() const
{
    const std::vector<std::string>* links = Links();
    return links ? static_cast<int32>(links->size()) : 0;
}

void LinkTank::SetOrderPointer(Order* order)
{
    if (order)
        fOrder = order;
}

void LinkTank::SetListPointer(std::vector<std::string>* list)
{
    fCount = 0;
    // Keeps the pointer and no copy: adding or removing here changes the order's own list.
    fList = list;
    if (!list)
        return;
    fCount = static_cast<int32>(list->size());
    fHasLinks = fCount > 0;
    Invalidate();
}

void LinkTank::AddDragged(const BMessage* message)
{
    std::vector<std::string>* links = Links();
    entry_ref ref;
    if (!links || message->what != B_SIMPLE_DATA || message->FindRef("refs", &ref) != B_OK)
        return;
    // Duplicates are not looked for, so a file dropped twice gives two entries and counts twice.
    links->push_back(ref.Path());
    fHasLinks = true;
    ++fCount;
    Invalidate();
}

void LinkTank::PleaseOpen(const BMessage* message)
{
    const int32 mode = message->GetInt32("_mod", 0);
    const std::string link = message->GetString("link_t", "");
    if (mode == kOpenLink && !link.empty()) {
        if (IsFileThere(link)) {
            TraceFileType(link);
            if (kit::OpenWithDesktop(link) == B_OK)
                kit::Trace("[open]%s\n", link.c_str());
        } else {
            kit::Trace("[open] not there: %s\n", link.c_str());
        }
    } else if (mode == kRemoveLink) {
        if (std::vector<std::string>* links = Links()) {
            // Erases the first equal entry only: removing a from { a, b, a } leaves { b, a }.
            if (const auto found = std::ranges::find(*links, link); found != links->end())
                links->erase(found);
            fCount = static_cast<int32>(links->size());
            fHasLinks = fCount > 0;
        }
        Invalidate();
    }
    // Sent after opening, removing and a failed opening alike, as long as the order is there.
    PostAboutOrder('WBRO');
}

// The notice carries the order's id under a name that depends on its kind: "u_order" for 'WBRO',
// "order" for the others.
void LinkTank::PostAboutOrder(uint32 what) const
{
    const Order* order = fOrder.Get();
    if (!order)
        return;
    BMessage notice(what);
    notice.AddInt32(what == 'WBRO' ? "u_order" : "order", order->id);
    PostToApp(notice);
}

void LinkTank::MessageReceived(BMessage* message)
{
    // Read from the list before anything is handled. A removal from 3 to 2 links posts 'WBRO' from
    // PleaseOpen and then 'OSAM'; opening a link posts 'WBRO' alone.
    const int32 before = CountLinks();
    switch (message->what) {
    case B_SIMPLE_DATA:
        AddDragged(message);
        break;
    case 'LT_O':
        PleaseOpen(message);
        break;
    case B_MOUSE_DOWN:
        MouseDown(BPoint(1, 1));
        break;
    case B_KEY_DOWN:
    case B_UNMAPPED_KEY_DOWN:
        KeyByOpen(0, message, kKeyFromLinkList);
        break;
    case B_KEY_UP:
    case B_UNMAPPED_KEY_UP:
    case B_MOUSE_WHEEL_CHANGED:
    case B_MODIFIERS_CHANGED:
    case B_MOUSE_UP:
    case B_MOUSE_MOVED:
        break;
    default:
        kit::Trace("LinkTank? '%s'\n", long2asc(message->what).c_str());
    }

    if (CountLinks() == before)
        return;
    fCount = CountLinks();
    fHasLinks = fCount > 0;
    Invalidate();
    PostAboutOrder('OSAM');
}

void LinkTank::MouseDown(BPoint)
{
    kit::Trace("LinkTank::MouseDown\n");
    fCount = CountLinks();
    PostAboutOrder('OUIx');

    std::string header = std::string(kIndent) + Tr(o_labs, 11);
    BMessage choice('LT_O');
    choice.AddInt32("_mod", kOpenLink);
    // A placeholder, as ReplaceString below needs a field that already exists.
    choice.AddString("link_t", "-");
    MakeFocus();
    BPoint where;
    uint32 buttons = 0;
    GetMouse(&where, &buttons);
    if (buttons & B_SECONDARY_MOUSE_BUTTON) {
        header = std::string(kIndent) + Tr(o_labs, 12);
        choice.ReplaceInt32("_mod", kRemoveLink);
    }

    // The menu is kept between clicks, so the entries of the last one are deleted before new ones
    // are added.
    fMenu->RemoveItems(0, fMenu->CountItems(), true);
    BFont font(be_plain_font);
    font.SetSize(FO_SIZE);
    fMenu->SetFont(&font);
    const std::vector<std::string>* links = Links();
    if (!links || links->empty())
        return;

    fMenu->AddItem(new MenuIconItem(header.c_str(), nullptr, MenuIconItem::kStylePlain));
    fMenu->AddItem(new BSeparatorItem);
    const bool opening = choice.GetInt32("_mod", 0) == kOpenLink;
    for (const std::string& link : *links) {
        auto* message = new BMessage(choice);
        message->ReplaceString("link_t", link);
        const bool there = IsFileThere(link);
        const std::string label = kIndent + link + (there ? "" : Tr(o_more, 4));
        auto* item = new MenuIconItem(label.c_str(), message, MenuIconItem::kStyleFile);
        // A link whose file has gone cannot be chosen for opening, but can still be chosen for
        // removal.
        item->SetEnabled(there || !opening);
        fMenu->AddItem(item);
    }
    fMenu->SetTargetForItems(this);
    // The last argument makes the pop-up run asynchronously. It outlives this call, which is why
    // the menu is a member and no local object.
    fMenu->Go(ConvertToScreen(kMenuPlace), true, false, true);
}

void LinkTank::KeyDown(const char*, int32)
{
    if (Window())
        KeyByOpen(0, Window()->CurrentMessage(), kKeyFromLinkList);
}

void LinkTank::Draw(BRect)
{
    SetPenColors(this, Parent() ? Parent()->ViewColor() : ui_color(B_MENU_BACKGROUND_COLOR));
    FillRect(Bounds());
    const int32 count = CountLinks();
    if (count > 0) {
        SetHighColor(kCountColor);
        DrawString(std::to_string(count) + " ", BPoint(20, 20));
    }
    SetDrawingMode(B_OP_OVER);
    DrawBitmap(SharedIcon(Icon::Links), BPoint(9, 25));
    SetDrawingMode(B_OP_COPY);
    if (count > 0)
        BorderMe(this);
    else
        BorderLB(this);
}
