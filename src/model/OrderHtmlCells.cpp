// The cells of the HTML order table, one column per code of the HTML format line.

#include "base/Drawing.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/Order.h"
#include "model/STWorker.h"
#include "settings/Colors.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"

namespace {

// What a code that makes no column contributes.
constexpr const char* kNoCell = " ";

// A width of 0 leaves the attribute out, so the browser sizes the column. The sort mark is joined
// on outside EscapeMarkup because it is an entity itself and would be shown as plain text if it
// were escaped with the label.
std::string HeaderCell(std::string_view label, int32 widthPercent = 0, bool sorted = false)
{
    const std::string width = widthPercent > 0 ? StringPrintf(" WIDTH=\"%d%%\"", widthPercent) : "";
    return "<TH BGCOLOR=\"#AAFFAA\"" + width + ">" + (sorted ? "&#215; " : "") + EscapeMarkup(label) + "</TH>\n";
}

std::string DateHeaderCell(const char* label, OrderSortMode sortMode)
{
    return HeaderCell(label, 15, Prefs::getSTPrefs()->lastSortMode == sortMode);
}

// Only the text is escaped. The attributes go into the tag as they are, so they must be finished
// markup that begins with a blank.
std::string Cell(std::string_view text, const std::string& attributes = {})
{
    return "<TD" + attributes + ">" + EscapeMarkup(text) + "</TD>";
}

std::string DateCell(const std::string& text, bool late)
{
    return Cell(text, " ALIGN=CENTER" + (late ? " BGCOLOR=\"#" + rgb2str(uc_KNA) + "\"" : ""));
}

// Each open subjob closes the row before it and opens a grey one of its own.
std::string SubjobRows(const Order& order, const STWorker& workers)
{
    const std::string grey = " BGCOLOR=\"#eeeeee\"";
    // An order without open subjobs adds just this blank and no cell.
    std::string rows = " ";
    for (const auto& subjob : order.subjobs) {
        if (!subjob->IsOpen())
            continue;

        const Worker* worker = workers.GetWorker(subjob->workerIndex);
        if (worker == nullptr) {
            kit::Trace("Bad *worker\n");
            continue;
        }
        // The row opened last stays open. Cells of later codes land in it, and OrderTable closes
        // it with the end tag it writes after the cells.
        rows += "</TR>\n<TR" + grey + ">" + Cell(" - ") + Cell(worker->name) + Cell(subjob->text, grey)
            + Cell(TInt2str(subjob->hours) + " h ", grey + " ALIGN=RIGHT") + "\n";
    }
    return rows;
}

std::string UnknownCell(int32 column)
{
    const bool printable = column >= ' ' && column <= '~';
    return Cell(printable ? StringPrintf("|%c", column) : "|");
}

std::string ColumnCell(int32 column, const Order& order, const STWorker& workers)
{
    // Cells subtracted '0' from the code, and adding it again makes the cases readable. The code
    // 'o' is 111, arrives here as 63 and becomes 111 again.
    switch (column + '0') {
    case '0':
        return Cell(order.name);
    case '1':
        return Cell(order.infoA);
    case '2':
        return Cell(order.infoB);
    case '3':
        return DateCell(" " + order.deadline, order.late);
    case '4':
        return DateCell(order.planDate, order.late);
    // Both codes show the same status text; they differ in the heading LabelOut gives them.
    case '5':
    case '9':
        return Cell(Tr(o_stat, order.status));
    case '6':
        return Cell(Tr(o_typ, order.type));
    case '7':
        return Cell(TInt2str(order.allHours) + " h ", " ALIGN=RIGHT");
    case 'o':
    case 'p':
    case 's':
        return SubjobRows(order, workers);
    default:
        return UnknownCell(column);
    }
}

bool IsSwitch(int32 column)
{
    // These codes are part of the format line but have no column. Page looks for 'c' and 'i'
    // itself to add the legends and the snapshot.
    const int32 code = column + '0';
    return code == '_' || code == 'c' || code == 'i';
}

}

std::string Order::LabelOut(int32 column) const
{
    // ContentOut makes the same test. Both must skip the same codes, or the headings would no
    // longer stand above their cells.
    if (IsSwitch(column))
        return kNoCell;

    switch (column + '0') {
    case '0':
    case '1':
    case '2':
        // The column is already 0, 1 or 2 here and serves directly as the index into the labels.
        return HeaderCell(Tr(o_labs, column));
    case '3':
        return DateHeaderCell(Tr("Deadline "), kSortedByDeadline);
    case '4':
        return DateHeaderCell(Tr("Forecast date "), kSortedByPlanDate);
    case '5':
        return HeaderCell(STLabel::kStatusHeader, 10);
    case '6':
        return HeaderCell(STLabel::kTypeHeader, 10);
    case '7':
        return HeaderCell(Tr("Sum Hours: "), 10);
    case '9':
        return HeaderCell(Tr("Status:"), 10);
    case 'o':
    case 'p':
        return HeaderCell(" ");
    case 's':
        // The subjobs get rows of their own, so this code puts a comment in the heading row
        // instead of a cell.
        return StringPrintf("<!--TH %d -->", column);
    default:
        return HeaderCell(StringPrintf("y (%d)", column));
    }
}

std::string Order::ContentOut(int32 column) const
{
    const STWorker* workers = STWorker::getSTWorker();
    // Without a worker list no cell is made at all, not even those that need no worker, and the
    // rows come out blank.
    if (workers == nullptr || IsSwitch(column))
        return kNoCell;
    return ColumnCell(column, *this, *workers) + "\n";
}
