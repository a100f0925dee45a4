/*
 * Turns the laid-out timeline into text that can be compared line by line with a stored file.
 * DumpLayout() writes the scale and the month columns first, then DumpRow() for each row, which
 * appends its knobs through DumpKnob() and then its deadline. The views are read as they stand and
 * nothing is laid out here, so the text shows the state after the last layout.
 */
#include "tests/timeline/LayoutDump.h"

#include "base/Text.h"
#include "model/Order.h"
#include "timeline/CalMoverView.h"
#include "timeline/CalView.h"
#include "timeline/Oknopf.h"
#include "timeline/TimelineHeader.h"
#include "timeline/WBalken.h"

namespace {

std::string DumpKnob(const Oknopf& knob)
{
    const BRect frame = knob.Frame();
    const ProzBalken& subjob = *knob.GetSubjob();
    return StringPrintf("  knob %-12s x %6.1f ..%7.1f  y %3.0f ..%3.0f %s h  %s .. %s%s\n", knob.Label().c_str(),
        frame.left, frame.right, frame.top, frame.bottom, TInt2str(subjob.hours).c_str(),
        CDay2str(subjob.beginDay).c_str(), CDay2str(subjob.endDay).c_str(), subjob.overlap ? "  overlaps" : "");
}

std::string DumpRow(const WBalken& row)
{
    // Indexed by the row's kind, so the names must stand in the order of the kind's values, and a
    // new kind needs a name here too.
    constexpr const char* kKinds[] = { "order", "worker", "info" };
    std::string text = StringPrintf(
        "%s \"%s\"  y %.0f .. %.0f", kKinds[row.Kind()], row.Title().c_str(), row.Frame().top, row.Frame().bottom);
    if (row.Kind() == WB_WORKER)
        text += " " + TInt2str(row.HoursTotal()) + " h";
    text += StringPrintf(
        "%s%s\n", row.OverflowsLeft() ? "  more before" : "", row.OverflowsRight() ? "  more after" : "");

    for (const Oknopf* knob : row.Knobs())
        text += DumpKnob(*knob);
    // Just the marker's right edge is printed, beside the date it stands for. The row's order is
    // touched only when there is a marker.
    if (const CalMoverView* marker = row.DeadlineMarker())
        text += StringPrintf("  deadline %s x %6.1f\n", row.GetOrder()->deadline.c_str(), marker->Frame().right);
    return text;
}

} // namespace

std::string DumpLayout(const CalView& timeline)
{
    const TimelineGeometry geometry = timeline.Geometry();
    std::string text = StringPrintf("%d days from %s, each %.3f wide\n", geometry.Days(),
        CDay2str(geometry.FirstDay()).c_str(), geometry.DayWidth());
    for (const auto& column : geometry.MonthColumns()) {
        text += StringPrintf("month %-9s x %6.1f ..%7.1f\n", TimelineHeader::MonthName(column.month, geometry).c_str(),
            column.left, column.right);
    }
    for (const WBalken* row : timeline.Rows())
        text += DumpRow(*row);
    return text;
}
