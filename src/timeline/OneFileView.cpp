/*
 * Shows an icon in the info row and answers a click on it. A view with files in its list offers
 * them in a menu whose choices go to its parent, while one without opens its own path directly.
 * With neither files nor path a click does nothing.
 */
#include "timeline/OneFileView.h"

#include "base/Icons.h"
#include "base/Output.h"
#include "kit/interface/PopUpMenu.h"
#include "kit/storage/Node.h"
#include "settings/Settings.h"
#include "timeline/MouseInput.h"
#include "widgets/MenuIconItem.h"

#include <array>

namespace {

BMessage OpenMessage(uint32 code, const std::string& path)
{
    BMessage message(code);
    message.AddString("_open", path);
    return message;
}

MenuIconItem* NewFileItem(const std::string& path, Icon fallback)
{
    auto* item
        = new MenuIconItem(("     " + path).c_str(), new BMessage(OpenMessage('FXop', path)), MenuIconItem::kStyleFile);
    std::array<uint8_t, kMiniIconBytes> bits;
    // ReadAttr answers the number of bytes read or a negative error. Any size but the full icon
    // selects the fallback, so bits that were not filled are never shown.
    const ssize_t size = BNode(path.c_str()).ReadAttr("BEOS:M:STD_ICON", B_RAW_TYPE, 0, bits.data(), bits.size());
    item->SetIconData(size == kMiniIconBytes ? bits : IconBits(fallback));
    return item;
}

}

OneFileView::OneFileView(BPoint leftTop, const char* name, std::string path, Mode mode)
    : BView(BRect(leftTop, leftTop + BPoint(kMiniIconSize, kMiniIconSize)), name, B_FOLLOW_LEFT, B_WILL_DRAW)
    , fMode(mode)
    , fPath(std::move(path))
{
    SetViewColor(uc_SWB);
}

void OneFileView::Draw(BRect)
{
    SetDrawingMode(B_OP_OVER);
    DrawBitmap(SharedIcon(fMode == kBirthday ? Icon::BirthdayCake : Icon::AlarmClock), Bounds().LeftTop());
}

void OneFileView::MouseDown(BPoint)
{
    // The list is asked first because a collection's path cannot be opened.
    if (!fFiles.empty()) {
        ShowFileMenu();
    } else if (!fPath.empty()) {
        const BMessage open = OpenMessage('X_op', fPath);
        OpenFileWithTracker(nullptr, 0, &open);
    }
}

void OneFileView::ShowFileMenu()
{
    auto menu = std::make_unique<BPopUpMenu>("ofv_menu");
    for (const std::string& path : fFiles)
        menu->AddItem(NewFileItem(path, fMode == kBirthday ? Icon::PersonSmall : Icon::AlarmClock));
    // Reaches just the items already in the menu, so it must follow the loop.
    menu->SetTargetForItems(Parent());
    menu->SetFontSize(FO_SIZE);
    ShowPopUp(std::move(menu), Click(this).onScreen);
}
