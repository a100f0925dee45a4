/*
 * Turns the user's format lines into text, one character at a time. Format handles the codes
 * common to all groups and passes the others to the piece function of the record's kind, which
 * returns the field with its label or nothing for a code it does not know. Orders are looked up
 * through STOrder and costs through Cost.h, without any currency conversion, so no alert for an
 * unknown currency can come up while a record is being read.
 */
#include "model/FormatLine.h"

#include "base/Text.h"
#include "model/Cost.h"
#include "model/STOrder.h"
#include "model/Worker.h"
#include "settings/Labels.h"

#include <optional>

namespace {

using Piece = std::optional<std::string>;

std::string HoursText(TInt hours)
{
    return TInt2str(hours) + Tr(" hours ");
}

Piece OrderPiece(char code, const Order& order)
{
    switch (code) {
    case '0':
        return Tr("OrderNr") + order.name;
    case '1':
        return Tr("Info A:") + order.infoA;
    case '2':
        return Tr("Info B:") + order.infoB;
    case '3':
        return Tr("Deadline ") + order.deadline;
    case '4':
        return Tr("Forecast date ") + order.planDate;
    case '5':
        return " hae5";
    case '6':
        return " hae6 ";
    case '7':
        return Tr("Sum Hours: ") + HoursText(order.allHours);
    case '8':
        return Tr("Open Hours: ") + HoursText(order.openHours);
    case '9':
        return std::string(Tr("Status:")) + Tr(o_stat, order.status);
    default:
        return std::nullopt;
    }
}

// The name is found by searching the orders for this subjob. The error text stands in when there
// is no STOrder or the search finds no order.
std::string OrderNameOf(const ProzBalken& subjob)
{
    const STOrder* orders = STOrder::getSTOrder();
    const Order* order = orders ? orders->FindOrderOf(&subjob) : nullptr;
    return order ? order->name : " *ORDER-ERROR ";
}

Piece SubjobPiece(char code, const ProzBalken& subjob)
{
    // May be null. Codes 2 and 6 then give an empty text, which still counts as a known code, and
    // code 5 shows "0.000" padded to nine characters.
    const Worker* worker = subjob.worker.Get();
    switch (code) {
    case '1':
        return Tr(pb_lab, subjob.status);
    case '2':
        return worker ? worker->name : "";
    case '3':
        return subjob.text;
    case '4':
        return HoursText(subjob.hours);
    case '5':
        // The amount is in the worker's currency, which code 6 adds; an info field shows as zero
        // here.
        return StringPrintf("%9.3f ", CostOfSubjob(subjob).amount);
    case '6':
        return worker ? worker->currency : "";
    case '7':
        return OrderNameOf(subjob) + " ";
    default:
        return std::nullopt;
    }
}

Piece WorkerPiece(char code, const Worker& worker)
{
    switch (code) {
    case '0':
        return Tr("Name") + (": " + worker.name);
    case '1':
        return Tr("Aliasname") + (": " + worker.alias);
    case '2':
        return Tr("CostCenter") + (": " + worker.kostNr);
    case '3':
        return Tr("Workingweek:") + HoursText(worker.weekHours);
    case '4':
        return Tr("hourly wage:") + StringPrintf("%7.2f ", worker.GetLohnGehalt(false));
    case '5':
        return " " + worker.currency + " ";
    case '6':
        return Tr("monthly salary:") + StringPrintf("%9.3f", worker.GetLohnGehalt(true));
    default:
        return std::nullopt;
    }
}

// The memo is taken by reference to a view because Format expects a function of `const Record&`,
// with std::string_view as the Record.
Piece MemoPiece(char code, const std::string_view& memo)
{
    const MemoParts parts = SplitMemo(memo);
    switch (code) {
    case '1':
        // Equal sizes mean that the memo has no '{'. "Paint" then gets a blank to part it from the
        // next piece, while "Paint {12.5|EUR}" already leaves "Paint " with its own.
        return std::string(parts.text) + (parts.text.size() == memo.size() ? " " : "");
    case '2':
        return std::string(parts.currency) + " ";
    case '3':
        return std::string(parts.amount) + " ";
    default:
        return std::nullopt;
    }
}

// `tag` names the group in the mark for an unknown code: for a worker, "0Bx" gives the name, a
// line break and "[w?x]".
template <typename Record>
std::string Format(
    std::string_view formatLine, const char* tag, Piece (*pieceOf)(char, const Record&), const Record& record)
{
    std::string text;
    for (const char code : formatLine) {
        // 'B' and 'T' are taken before the piece function is asked, so no group can use them for a
        // field. Below, the test is whether there is a piece, not whether it has text, so an empty
        // field adds nothing and shows no mark.
        if (code == 'B')
            text += '\n';
        else if (code == 'T')
            text += '\t';
        else if (const Piece piece = pieceOf(code, record))
            text += *piece;
        else
            text += StringPrintf("[%s?%c]", tag, code);
    }
    return text;
}

}

std::string FormatOrder(std::string_view formatLine, const Order& order)
{
    return Format(formatLine, "o", OrderPiece, order);
}

std::string FormatSubjob(std::string_view formatLine, const ProzBalken& subjob)
{
    return Format(formatLine, "pb", SubjobPiece, subjob);
}

std::string FormatWorker(std::string_view formatLine, const Worker& worker)
{
    return Format(formatLine, "w", WorkerPiece, worker);
}

std::string FormatMemo(std::string_view formatLine, std::string_view memo)
{
    return Format(formatLine, "m", MemoPiece, memo);
}
