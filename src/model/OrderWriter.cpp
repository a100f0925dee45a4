// Writes the order records of project, list and template files.

#include "base/Alerts.h"
#include "base/FileTypes.h"
#include "base/Post.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/BracketFields.h"
#include "model/RecordFile.h"
#include "model/STOrder.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

constexpr const char* kSeparator = "; ---";
constexpr uint32 kMinBarCells = 2;

// Rounds up, so 2.1 cells become 3. The step through int32 is needed because converting a negative
// floating-point number straight to an unsigned type is undefined.
uint32 ToCells(float pixels)
{
    return static_cast<uint32>(static_cast<int32>(std::ceil(double { pixels } / kPixelsPerFrameCell)));
}

// A bar that has no extent could not be seen or picked when it is read again.
void AppendFrame(std::string& out, BRect frame)
{
    uint32 left = ToCells(frame.left);
    uint32 right = ToCells(frame.right);
    uint32 top = ToCells(frame.top);
    uint32 bottom = ToCells(frame.bottom);

    // The left edge stays and the right one moves: left 5 and right 5 are written as 5 and 7.
    if (right <= left) {
        kit::Trace(right == left ? "HH " : "RL ");
        right = left + kMinBarCells;
    }
    // Here the bottom edge decides, and the bar is laid below it: top 9 and bottom 4 are written
    // as 4 and 6.
    if (bottom <= top) {
        kit::Trace(bottom == top ? "VV " : "UD ");
        top = bottom;
        bottom = top + kMinBarCells;
    }
    // ReadFrame takes the edges in this same order. The cast back to int32 restores the sign of
    // negative edges.
    for (uint32 edge : { left, right, top, bottom })
        AppendField(out, static_cast<int32>(edge));
}

void AppendLine(std::string& out, std::string_view tag, std::string_view rest = {})
{
    out.append(tag).append(rest).append("\n");
}

void AppendDatesAndState(std::string& out, const Order& order, int32 status)
{
    // Padding a text that is no date could turn it into a wrong one, so it is written as it is read.
    for (const std::string& day : { order.deadline, order.planDate })
        AppendField(out, IsDayText(day) ? day : CDay2str(str2CDay(day)));
    // These fields follow the two days in the order ReadOrder expects. The type must stay last,
    // since its absence marks an incomplete record.
    AppendField(out, order.oneed);
    AppendField(out, status);
    AppendField(out, order.type);
    out += '\n';
}

} // namespace

// The field order is a contract with ReadSubjob. The refID stands at the end because the reader
// accepts lines without it, so a new field in front of it would shift what is read.
void ProzBalken::PrintToFile(std::string& out) const
{
    out += kTagSubjob;
    AppendFrame(out, storedFrame);
    AppendField(out, workerID);
    AppendField(out, status);
    AppendField(out, TInt2str(hours));
    AppendField(out, prio);
    AppendField(out, text);
    AppendField(out, refID);
    out += '\n';
}

void Order::SaveAsASC(std::string& out, std::string_view tag, bool withLinksAndMemos) const
{
    AppendLine(out, kSeparator);
    out += tag;
    AppendField(out, name);
    AppendField(out, infoA);
    AppendField(out, infoB);
    AppendDatesAndState(out, *this, status);
    // Subjobs, links and memos must follow their order's line directly, because the reader gives
    // them to the order it read last.
    for (const auto& subjob : subjobs)
        subjob->PrintToFile(out);

    if (!withLinksAndMemos)
        return;
    for (const std::string& link : links)
        AppendLine(out, kTagLink, EscapeLine(link));
    for (const std::string& memo : memos)
        AppendLine(out, kTagMemo, EscapeMemo(memo));
}

// Returns 0 on success and 1 on failure. Names are replaced by placeholders, the status is written
// as active, and links and memos are left out, so the template carries just the dates, the type
// and the subjobs.
int32 Order::SaveAsTempl(const std::string& path) const
{
    std::string text;
    AppendLine(text, kSeparator);
    text.append(kTagListItem).append("[TEMPLATE][xxx][xxx]");
    AppendDatesAndState(text, *this, kOrderActive);
    for (const auto& subjob : subjobs)
        subjob->PrintToFile(text);
    text += kSeparator;

    if (WriteRecordFile(path, text, kTemplateFileType) != B_OK)
        return 1;
    // Sent only after the file has been written.
    PostToApp('O+TE');
    return 0;
}

void STOrder::WriteSection(std::string& out, std::string_view tag) const
{
    for (const auto& order : fOrders)
        order->SaveAsASC(out, tag, true);

    // The line has no value; its presence alone switches the setting on when the file is read.
    if (Order::UseLiveCol) {
        AppendLine(out, kSeparator);
        AppendLine(out, kTagOwnColors);
    }
    AppendLine(out, kSeparator);
    // The closing bracket ends the number in the manner of the other fields, so 12 months are
    // written as "12]".
    AppendLine(out, kTagScale, StringPrintf("%d]", PrevTime));
    out += kSeparator;
}

status_t STOrder::SaveOrders(const std::string& path)
{
    // The path decides both the tag and the way of writing. Orders are appended to a project file,
    // while a list file is written with this text alone.
    const bool inProject = IsProjectPath(path);
    std::string text;
    WriteSection(text, inProject ? kTagProjectOrder : kTagListItem);

    const status_t status = (inProject ? AppendToRecordFile : WriteRecordFile)(path, text, kProjectFileType);
    // The plan dates are committed only once the file holds them; after a failure they stay
    // uncommitted and the status goes back to the caller.
    if (status == B_OK)
        CommitPlanDates();
    else
        AnyAlert(".. can't save the project!\n");
    return status;
}
