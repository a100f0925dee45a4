/*
 * Turns the text of a record file into orders with their subjobs, links and memos, plus a few
 * settings of the file. The text is taken line by line, and the tag of a line decides what it is.
 * An order line starts a new order, and detail lines belong to the order started last, so the
 * sequence of lines carries meaning. Fields within a line are taken strictly in turn and must
 * match what the writer puts out. Faulty values are replaced and reported with their line number,
 * and reading goes on.
 */
#include "model/OrderReader.h"

#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/BracketFields.h"
#include "model/RecordFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The day tables cover no more than this.
constexpr int32 kMaxMonthsShown = 24;

// Far beyond any window, and small enough for a float to hold every pixel.
constexpr float kMaxFrameCells = 100'000;

// Made for one text: Read moves the section out at the end, so an instance is not used twice. The
// tag is held as a view and the report by reference, so both must outlive the reader.
class OrderReader {
public:
    OrderReader(std::string_view tag, RefIDs refIDs, LoadReport& report)
        : fTag(tag)
        , fRefIDs(refIDs)
        , fReport(report)
    {
    }

    OrderSection Read(std::string_view text);

private:
    void ReadLine(const RecordLine& line);
    void ReadOrder(BracketFields fields);
    void ReadDetail(const RecordLine& line, Order& order);
    void ReadSubjob(BracketFields fields, Order& order);
    void ReadScale(std::string_view text);
    void ReadDay(BracketFields& fields, std::string& day);
    std::optional<int32> ReadChoice(BracketFields& fields, int32 highest, const char* what);
    BRect ReadFrame(BracketFields& fields);

    // Takes the line number from fLine, which ReadLine sets before anything else can complain.
    void Complain(std::string text) { fReport.AddProblem(fLine, std::move(text)); }

    const std::string_view fTag;
    const RefIDs fRefIDs;
    LoadReport& fReport;
    OrderSection fSection;
    int32 fLine = 0;
};

// A stored RefID as the program writes it: a whole number, not negative.
std::optional<int32> StoredRefID(const std::optional<std::string>& text)
{
    int32 id = 0;
    if (!text)
        return std::nullopt;
    // The number must fill the whole text. "12" and "0" are accepted; "12x", "-3", an empty text
    // and a number too large for the type are not.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), id);
    return error == std::errc() && end == text->data() + text->size() && id >= 0 ? std::optional(id) : std::nullopt;
}

OrderSection OrderReader::Read(std::string_view text)
{
    RecordLines lines(text);
    while (const auto line = lines.Next())
        ReadLine(*line);
    return std::move(fSection);
}

// A line with any other tag is passed over without a complaint.
void OrderReader::ReadLine(const RecordLine& line)
{
    fLine = line.number;
    if (line.tag == fTag) {
        ReadOrder(BracketFields(line.rest));
    } else if (line.tag == kTagSubjob || line.tag == kTagLink || line.tag == kTagMemo) {
        if (fSection.orders.empty())
            Complain("belongs to no order and was skipped");
        else
            ReadDetail(line, *fSection.orders.back());
    } else if (line.tag == kTagNetAddress) {
        fSection.netAddress = line.rest;
    } else if (line.tag == kTagOwnColors) {
        kit::Trace("++++ Will show in own colors\n");
        fSection.ownColors = true;
    } else if (line.tag == kTagScale) {
        ReadScale(line.rest);
    }
}

void OrderReader::ReadOrder(BracketFields fields)
{
    // The order joins the section before its fields are read. A damaged line therefore still
    // yields an order with defaults, and the detail lines after it find their owner.
    Order& order = *fSection.orders.emplace_back(std::make_unique<Order>(false));
    order.NewOAuft(fields.Next().value_or(order.name));
    order.NewOZnr(fields.Next().value_or(order.infoA));
    order.NewOWkz(fields.Next().value_or(order.infoB));
    ReadDay(fields, order.deadline);
    ReadDay(fields, order.planDate);
    order.oneed = fields.NextInt().value_or(0) > 0;
    order.status = ReadChoice(fields, kOrderBreak, "status").value_or(order.status);

    // The type is the last field, so its absence shows that the line was cut short. The fields
    // before it fall back silently, and this one complaint covers them all.
    if (const auto type = ReadChoice(fields, kOrderSingle, "type"))
        order.type = *type;
    else
        Complain("the order is incomplete; defaults were filled in");
}

void OrderReader::ReadDetail(const RecordLine& line, Order& order)
{
    if (line.tag == kTagSubjob)
        ReadSubjob(BracketFields(line.rest), order);
    else if (line.tag == kTagLink)
        order.links.push_back(UnescapeText(line.rest));
    else
        order.memos.push_back(UnescapeMemo(line.rest));
}

BRect OrderReader::ReadFrame(BracketFields& fields)
{
    BRect frame(10, 10, 20, 20);
    // The edges are stored as left, right, top, bottom, which is not the order of BRect's
    // constructor. A missing edge keeps its default, which is already in pixels and is not scaled.
    for (float* edge : { &frame.left, &frame.right, &frame.top, &frame.bottom }) {
        const auto cells = fields.Next();
        if (!cells)
            continue;
        const float read = LeadingFloat(*cells);
        const float kept = std::clamp(read, -kMaxFrameCells, kMaxFrameCells);
        // LeadingFloat gives 0 for a number beyond a float.
        const double written = std::strtod(cells->c_str(), nullptr);
        // Two cases are caught. "250000" is changed by the clamp, while "1e39" reads as 0, passes
        // the clamp and is noticed only through the double. The negated comparison also catches a
        // value that is not a number, since every comparison with it is false.
        if (kept != read || !(std::fabs(written) <= kMaxFrameCells))
            Complain(StringPrintf(
                "the subjob's frame edge '%s' lies beyond any window and was taken as %g", cells->c_str(), kept));
        *edge = kept * kPixelsPerFrameCell;
    }
    return frame;
}

void OrderReader::ReadSubjob(BracketFields fields, Order& order)
{
    // The frame takes the first four fields, so it must be read before the rest.
    const BRect frame = ReadFrame(fields);
    const int32 workerID = fields.NextInt().value_or(0);
    int32 status = fields.NextInt().value_or(kSubjobOpen);
    const TInt hours = ReadTime(fields.Next().value_or("0"), fReport, fLine);
    const int32 prio = fields.NextInt().value_or(0);
    const auto text = fields.Next();
    const auto refIDText = fields.Next(); // older files have none
    const auto refID = StoredRefID(refIDText);

    // The text is the last field each subjob must have. A missing RefID is no fault, since it
    // comes after the text.
    if (!text || fields.IsCutOff())
        Complain("the subjob is incomplete; defaults were filled in");
    // An unknown status becomes open and is not moved to the nearest known value, as ReadChoice
    // does for orders; otherwise a number that is too high would mark the subjob as deleted.
    if (status < kSubjobOpen || status > kSubjobDelete) {
        Complain(StringPrintf("the subjob's status %d is unknown; it is open now", status));
        status = kSubjobOpen;
    }

    ProzBalken& subjob = *order.subjobs.emplace_back(
        std::make_unique<ProzBalken>(frame, workerID, status, hours, prio, text ? text->c_str() : nullptr));
    // With RefIDs::New neither branch applies, so the stored ID is ignored without a complaint. A
    // subjob with no ID field also keeps its new one quietly.
    if (refID && fRefIDs == RefIDs::Stored)
        subjob.RestoreRefID(*refID);
    else if (refIDText && fRefIDs == RefIDs::Stored)
        Complain(StringPrintf("the subjob's ID '%s' is no ID; the subjob has a new one", refIDText->c_str()));
    // The subjob may hold another worker ID than the one passed in, and comparing the two reveals
    // it. Without a text the line was already reported as incomplete.
    if (text && subjob.workerID != workerID)
        Complain(StringPrintf("no worker has the ID %d; the subjob went to the first worker", workerID));
}

void OrderReader::ReadScale(std::string_view text)
{
    const int32 months = LeadingInt(text);
    // From 1 to 24 months are accepted. For 0 or 25 monthsShown stays empty, so the caller can
    // tell that the file gave no usable value.
    if (months < 1 || months > kMaxMonthsShown) {
        Complain(StringPrintf("the calendar cannot show %d months", months));
        return;
    }
    kit::Trace("++++ Will show last Cal_scal %d\n", months);
    fSection.monthsShown = months;
}

void OrderReader::ReadDay(BracketFields& fields, std::string& day)
{
    // A missing day is not reported here, because ReadOrder notices the short line at its last
    // field. In either case the day the order was created with stays.
    const auto text = fields.Next();
    if (text && IsDayText(*text))
        day = *text;
    else if (text)
        Complain("a day is no date and was replaced by today");
}

std::optional<int32> OrderReader::ReadChoice(BracketFields& fields, int32 highest, const char* what)
{
    // A missing value is returned as it is, and the caller decides on the default. With a highest
    // value of 4, a stored 9 becomes 4 and a stored -1 becomes 0, both with a complaint.
    const auto value = fields.NextInt();
    if (!value || (*value >= 0 && *value <= highest))
        return value;
    const int32 nearest = std::clamp(*value, 0, highest);
    Complain(StringPrintf("the order's %s %d is unknown and was taken as %d", what, *value, nearest));
    return nearest;
}

} // namespace

OrderSection ReadOrders(std::string_view text, std::string_view tag, RefIDs refIDs, LoadReport& report)
{
    return OrderReader(tag, refIDs, report).Read(text);
}
