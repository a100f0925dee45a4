/*
 * Draws menu items with a sign before the label, which the style selects: a status box, a region's
 * flag, a file's icon or the person icon. Flags are looked up at construction, a file's icon when
 * the item is first drawn. SetIconData() can supply the icon of a person or file item instead.
 */
#include "widgets/MenuIconItem.h"

#include "base/Drawing.h"
#include "base/FileTypes.h"
#include "base/FourCharCode.h"
#include "base/Icons.h"
#include "base/RegionFiles.h"
#include "kit/interface/Bitmap.h"
#include "kit/interface/Menu.h"
#include "kit/storage/MimeType.h"
#include "kit/storage/NodeInfo.h"
#include "kit/support/Trace.h"
#include "settings/Colors.h"

namespace {

constexpr int32 kStylePreview = 0;
constexpr int32 kStyleClosed = 3;
constexpr int32 kStyleBreak = 4;
constexpr int32 kNoRegion = 'none';

std::unique_ptr<BBitmap> EmptyMiniIcon()
{
    // A BRect includes its right and bottom edges, hence the minus 1.
    return std::make_unique<BBitmap>(BRect(0, 0, kMiniIconSize - 1, kMiniIconSize - 1), B_CMAP8);
}

std::unique_ptr<BBitmap> IconOfFile(const char* path)
{
    BNode file(path);
    std::unique_ptr<BBitmap> icon = EmptyMiniIcon();
    // Answers null, not a blank bitmap, when the file yields no icon.
    return BNodeInfo(&file).GetTrackerIcon(icon.get(), B_MINI_ICON) == B_OK ? std::move(icon) : nullptr;
}

std::unique_ptr<BBitmap> IconOfPeople()
{
    std::unique_ptr<BBitmap> icon = EmptyMiniIcon();
    if (BMimeType(kPersonFileType).GetIcon(icon.get(), B_MINI_ICON) == B_OK)
        return icon;
    kit::Trace("icon is uninitialized \n");
    return nullptr;
}

}

MenuIconItem::MenuIconItem(const char* label, BMessage* message, int32 style)
    : BMenuItem(label, message)
    , fStyle(style)
{
    // The base class has the message by now, which the flag style reads its region from.
    MenuIconItem::AskForFlag();
}

MenuIconItem::~MenuIconItem() = default;

// Lookup items, and flag items whose message has no "IFlag", ask for the region 'none'. A flag
// item without a message stays without an icon.
void MenuIconItem::AskForFlag()
{
    if (fStyle == kStyleLookup)
        fIcon = FindFlaggeBitmap(kNoRegion);
    else if (fStyle == kStyleFlag && Message() == nullptr)
        kit::Trace("mymess==NULL  \n");
    else if (fStyle == kStyleFlag)
        fIcon = FindFlaggeBitmap(Message()->GetInt32("IFlag", kNoRegion));
}

void MenuIconItem::SetIconData(std::span<const uint8_t> bits)
{
    if (fStyle >= 0 && fStyle != kStyleFile) {
        kit::Trace(" -bad statx\n");
        return;
    }
    // Bits that make no icon leave the present one in place.
    if (std::unique_ptr<BBitmap> icon = MakeMiniIcon(bits))
        fIcon = std::move(icon);
}

std::unique_ptr<BBitmap> MenuIconItem::FindFlaggeBitmap(int32 code)
{
    return FindRegionFlag(long2asc(code));
}

void MenuIconItem::DrawContent()
{
    // DrawIcon() changes the menu's drawing mode, which must not carry over to the label.
    Menu()->PushState();
    DrawSign();
    Menu()->PopState();

    // The menu is shared by its items, so the colour is put back after a red label.
    const rgb_color labelColor = Menu()->HighColor();
    if (redLabel)
        Menu()->SetHighColor(250, 20, 20);
    BMenuItem::DrawContent();
    Menu()->SetHighColor(labelColor);
}

void MenuIconItem::DrawSign()
{
    switch (fStyle) {
    case kStylePreview:
        return DrawStatusBox(uc_PRE);
    case kStyleClosed:
        return DrawStatusBox(uc_CLO);
    case kStyleBreak:
        return DrawStatusBox(uc_BRE);
    case kStyleFlag:
        return DrawIcon(fIcon.get(), 14, -1);
    case kStyleLookup:
        return DrawIcon(fIcon.get(), 13, 1);
    case kStyleFile:
        // Building the menu reads no files this way. As long as the file yields no icon, each
        // drawing asks again.
        if (!fIcon && Message() != nullptr)
            fIcon = IconOfFile(Message()->GetString("link_t"));
        return DrawIcon(fIcon.get(), 14, -1);
    default:
        // The person icon is not kept in fIcon: the temporary lives until DrawIcon() returns, and
        // the next drawing fetches it again.
        if (fStyle < 0)
            DrawIcon(fIcon ? fIcon.get() : IconOfPeople().get(), 10, 0);
    }
}

void MenuIconItem::DrawIcon(const BBitmap* icon, float x, float yOffset)
{
    Menu()->SetDrawingMode(B_OP_OVER);
    // x is counted from the menu's left edge, while y follows the item.
    Menu()->DrawBitmap(icon, BPoint(x, ContentLocation().y + yOffset));
}

void MenuIconItem::DrawStatusBox(rgb_color color)
{
    ::DrawStatusBox(Menu(), Frame(), color);
}
