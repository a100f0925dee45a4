#include "exchange/ExchangeFile.h"

#include "base/FourCharCode.h"
#include "base/Text.h"
#include "exchange/XmlText.h"
#include "model/BracketFields.h"
#include "model/Order.h"
#include "model/RecordFile.h"

#include <algorithm>
#include <set>

namespace {

constexpr float kPixelsPerUnit = 10;
constexpr float kMaxPosition = 100'000; // in units; keeps the frame finite

// Blanks around a day or a code come from the file's layout; inside a text they are the user's.
std::string Word(const XmlText& element, std::string_view tag)
{
    return WithoutChars(element.FindTagInLine(tag), " \t");
}

int32 Integer(const XmlText& element, std::string_view tag)
{
    return LeadingInt(element.FindTagInLine(tag));
}

TInt Time(const XmlText& element, std::string_view tag)
{
    return str2Tint(Word(element, tag));
}

// Whatever is imported must be fit for the project file, whose reader takes no "06.04.2027" for a day.
qj_calday DayOrToday(const std::string& text)
{
    return IsDayText(text) ? str2CDay(text) : Today();
}

uint8 SubjobStatusOf(const XmlText& element)
{
    const auto status = static_cast<uint8>(Integer(element, "<j_stat>"));
    return status <= kSubjobDelete ? status : uint8 { kSubjobOpen };
}

std::vector<qj_calday> Days(const XmlText& list, std::string_view tag)
{
    std::vector<qj_calday> days;
    std::set<int32> seen;
    for (const XmlText& element : list.Elements(tag)) {
        const qj_calday day = DayOrToday(WithoutChars(element.Text(), " \t"));
        if (seen.insert(CDay2long(day)).second)
            days.push_back(day);
    }
    return days;
}

std::array<ExchangeFile::Weekday, 7> ParseWeek(const XmlText& worker)
{
    std::array<ExchangeFile::Weekday, 7> week;
    XmlText rest = worker.ExistTag("<ex_day>") ? worker.From("<ex_day>") : worker;
    for (ExchangeFile::Weekday& day : week) {
        day = { Time(rest, "<ex_beg>"), Time(rest, "<ex_end>"), Time(rest, "<ex_brk>") };
        rest = rest.After("</ex_brk>");
    }
    return week;
}

ExchangeFile::WorkerElement ParseWorker(const XmlText& element)
{
    return {
        .name = element.FindTagInLine("<name>"),
        .alias = element.FindTagInLine("<n_alias>"),
        .costCenter = element.FindTagInLine("<kost_nr>"),
        .id = Integer(element, "<card_id>"),
        .multiuse = static_cast<uint8>(Integer(element, "<multiuse>")) != 0,
        .region = static_cast<uint32>(txt2int(Word(element, "<region>"))),
        .maxHdy = static_cast<uint8>(Integer(element, "<maxHdy>")),
        .week = ParseWeek(element),
        .offDays = Days(element.After("<wko_hdyday>"), "<hday>"),
        .illDays = Days(element.After("<wko_illday>"), "<iday>"),
    };
}

ExchangeFile::WorkerElement ParseAbsences(const XmlText& element)
{
    ExchangeFile::WorkerElement worker;
    worker.name = element.FindTagInLine("<name>");
    if (element.ExistTag("</wko_hdyday>"))
        worker.offDays = Days(element.After("<wko_hdyday>"), "<hday>");
    if (element.ExistTag("</wko_illday>"))
        worker.illDays = Days(element.After("<wko_illday>"), "<iday>");
    return worker;
}

// "[left][right][top][bottom]"
BRect ParseFrame(const std::string& position)
{
    BracketFields fields(position);
    std::array<float, 4> edges;
    for (float& edge : edges) {
        const auto field = fields.Next();
        if (!field)
            return BRect(10, 10, 20, 20);
        edge = std::clamp(LeadingFloat(*field), -kMaxPosition, kMaxPosition) * kPixelsPerUnit;
    }
    return BRect(edges[0], edges[2], edges[1], edges[3]);
}

ExchangeFile::SubjobElement ParseSubjob(const XmlText& element)
{
    return {
        .frame = ParseFrame(Word(element, "<j_pos>")),
        .workerID = Integer(element, "<j_id>"),
        .workerName = element.FindTagInLine("<j_pers>"),
        .status = SubjobStatusOf(element),
        .hours = Time(element, "<j_time>"),
        .prio = Integer(element, "<j_prio>"),
        .text = element.FindTagInLine("<j_info>"),
    };
}

ExchangeFile::OrderElement ParseOrder(const XmlText& element)
{
    ExchangeFile::OrderElement order;
    order.name = element.FindTagInLine("<oauft>");
    order.infoA = element.FindTagInLine("<oznr>");
    order.infoB = element.FindTagInLine("<owkz>");
    order.deadline = CDay2str(DayOrToday(Word(element, "<odli>")));
    order.planDate = CDay2str(DayOrToday(Word(element, "<opdl>")));
    order.oneed = Integer(element, "<oneed>") > 0;
    order.status = std::clamp<int32>(Integer(element, "<ostat>"), kOrderPreview, kOrderBreak);
    order.type = std::clamp<int32>(Integer(element, "<otyp>"), kOrderFix, kOrderSingle);
    for (const XmlText& subjob : element.Sections("<jb_class>"))
        order.subjobs.push_back(ParseSubjob(subjob));
    for (const XmlText& link : element.Elements("<j_link>"))
        order.links.push_back(link.Text());
    return order;
}

Holiday ParseHoliday(const XmlText& element)
{
    return { Word(element, "<hd_d>"), element.FindTagInLine("<hd_c>"),
        static_cast<uint32>(txt2int(Word(element, "<hd_r>"))) };
}

// Elements that lack `requiredTag` are passed over.
template <typename Parser>
auto ParseAll(const XmlText& document, std::string_view tag, std::string_view requiredTag, Parser parse)
{
    std::vector<decltype(parse(document))> results;
    for (const XmlText& element : document.Elements(tag)) {
        if (element.ExistTag(requiredTag))
            results.push_back(parse(element));
    }
    return results;
}

}

ExchangeFile ExchangeFile::Parse(std::string_view text)
{
    ExchangeFile file;
    const XmlText document(text, file.missingTag);
    file.isProject = document.ExistTag("<WQ_proj>");
    file.hasWorkerTag = document.ExistTag("<worker>");
    file.hasHolidayTag = document.ExistTag("<holiday>");

    if (file.isProject) {
        file.workers = ParseAll(document, "<worker>", "</wko_exec>", ParseWorker);
        file.orders = ParseAll(document, "<order>", "</otyp>", ParseOrder);
    } else {
        file.workers = ParseAll(document, "<worker>", "<name>", ParseAbsences);
        file.holidays = ParseAll(document, "<holiday>", "</hd_c>", ParseHoliday);
    }

    // This also finds a file that was cut off between two records.
    file.hasDataList = !document.Elements("<data_list>").empty();
    return file;
}
