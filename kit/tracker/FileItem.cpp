/*
 * Draws one row of a file list from a name and the stat data taken when the item was made.
 * DrawItem() lays the columns out from the right edge inwards and has the size and time formatted
 * anew at each drawing. Later changes to the file show only in a new item.
 */
#include "kit/tracker/FileItem.h"

#include "kit/interface/Theme.h"
#include "kit/interface/View.h"

#include <cstdio>
#include <ctime>

namespace kit {

namespace {

// The size and time columns have fixed widths; the name takes what is left.
constexpr float kPadding = 6;
constexpr float kIconColumn = 26;
constexpr float kSizeColumn = 76;
constexpr float kTimeColumn = 124;

void DrawFolderIcon(BView& view, BPoint center)
{
    constexpr rgb_color kEdge = make_color(196, 146, 44);
    theme::Fill(view, BRect(-7, -5, -2, -3).OffsetByCopy(center), kEdge);
    const BRect body = BRect(-7, -3, 7, 6).OffsetByCopy(center);
    theme::Fill(view, body, make_color(248, 208, 112));
    theme::Outline(view, body, kEdge);
}

void DrawDocumentIcon(BView& view, BPoint center)
{
    const BRect page = BRect(-5, -6, 5, 7).OffsetByCopy(center);
    theme::Fill(view, page, theme::kField);
    theme::Outline(view, page, theme::kBorder);
    for (const float y : { -2, 1, 4 })
        theme::Fill(view, BRect(-2, y, 2, y).OffsetByCopy(center), theme::kAccent);
}

}

FileItem::FileItem(std::string name, const struct stat& status)
    : fName(std::move(name))
    , fIsFolder(S_ISDIR(status.st_mode))
    , fSize(status.st_size)
    , fModified(status.st_mtime)
{
}

void FileItem::DrawItem(BView* owner, BRect frame, bool)
{
    const BPoint iconCenter(frame.left + kIconColumn / 2, theme::Center(frame).y);
    (fIsFolder ? DrawFolderIcon : DrawDocumentIcon)(*owner, iconCenter);

    // In a frame from 0 to 400 the time spans 276 to 394, the size 200 to 270 and the name 26 to
    // 194.
    const BRect time(frame.right - kTimeColumn, frame.top, frame.right - kPadding, frame.bottom);
    const BRect size(time.left - kSizeColumn, frame.top, time.left - kPadding, frame.bottom);
    const BRect name(frame.left + kIconColumn, frame.top, size.left - kPadding, frame.bottom);
    theme::DrawLabel(*owner, name, fName, B_ALIGN_LEFT, owner->HighColor());
    theme::DrawLabel(*owner, size, SizeText(), B_ALIGN_RIGHT, theme::kGlyph);
    theme::DrawLabel(*owner, time, TimeText(), B_ALIGN_RIGHT, theme::kGlyph);
}

std::string FileItem::SizeText() const
{
    constexpr int kKibi = 1024;
    if (fIsFolder)
        return {};
    if (fSize < kKibi)
        return std::to_string(fSize) + " B";

    double size = static_cast<double>(fSize) / kKibi;
    const char* prefix = "KMGT";
    // 3145728 bytes enter as 3072 with 'K', are divided once more and give "3.0 MiB". The test of
    // prefix[1] stops at 'T', so larger sizes stay in TiB.
    for (; size >= kKibi && prefix[1]; ++prefix)
        size /= kKibi;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %ciB", size, *prefix);
    return text;
}

std::string FileItem::TimeText() const
{
    tm local {};
    char text[64];
    // A time that cannot be converted leaves the column empty.
    if (!localtime_r(&fModified, &local) || std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local) == 0)
        return {};
    return text;
}

}
