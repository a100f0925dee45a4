/*
 * Fills the info row with icons for birthdays and events and moves them to their days. Each kind
 * has a collection icon at the foot of the name column plus one icon per dated entry, which waits
 * out of sight until PlaceIcons() finds its column. Birthdays stand before events in fIcons, and
 * reloading the events depends on that order.
 */
#include "timeline/WBalken.h"

#include "base/Drawing.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "timeline/Birthday.h"
#include "timeline/OneFileView.h"

namespace {

constexpr size_t kDayTextLength = 10;
constexpr float kBirthdayTop = 17;
// The collections stand side by side at the foot of the name column.
constexpr float kFirstCollectionX = 5;
constexpr float kCollectionPitch = 25;
constexpr float kIconRowHeight = 20;
// Where the icon of a day that is not shown waits.
constexpr float kOutOfSight = -20;

std::string BirthdayText(const Worker& worker)
{
    // A missing attribute reads as empty text, which keeps the worker out of the collection.
    return worker.peopleNode.ReadAttrString("META:birthday").value_or("");
}

// The worker remembers the day, so each text is parsed and complained about only until it is right.
std::optional<qj_calday> Birthday(Worker& worker, const std::string& text)
{
    const int32 year = Today().year;
    // Zero stands for a day not yet known. Text under ten characters is passed over without a
    // trace message.
    if (worker.birthdayYDay == 0 && text.size() >= kDayTextLength) {
        if (const auto day = ParseBirthday(text))
            worker.birthdayYDay = CDayIsYDay({ year, day->month, day->day });
        else
            kit::Trace(" Birthday trouble \n");
    }
    if (worker.birthdayYDay <= 0)
        return std::nullopt;
    qj_calday day;
    YeardayIsDatum(worker.birthdayYDay, year, day);
    // The year used for the conversion is dropped, since PlaceIcons() picks the one that fits the
    // timeline.
    day.year = kEveryYear;
    return day;
}

}

OneFileView* WBalken::AddIcon(OneFileView* icon, const std::string& toolTip)
{
    AddToolTip(icon, toolTip.c_str());
    AddChild(icon);
    fIcons.push_back(icon);
    return icon;
}

void WBalken::AddProjectBirthdays()
{
    OneFileView* collection = nullptr;
    for (const auto& worker : STWorker::getSTWorker()->Workers()) {
        const std::string text = BirthdayText(*worker);
        if (!text.empty()) {
            const BPoint corner(kFirstCollectionX, Bounds().Height() - kIconRowHeight);
            // Made at the first worker with a birthday text, so a row without any has no
            // collection. Text that cannot be parsed still gets its file in here, but no icon of
            // its own.
            if (!collection)
                collection = AddIcon(
                    new OneFileView(corner, "ofv", "BirthdayBunker", OneFileView::kBirthday), Tr("Birthdays"));
            collection->AddFile(worker->peoplePath);
        }
        if (const auto day = Birthday(*worker, text)) {
            auto* icon
                = new OneFileView(BPoint(kOutOfSight, kBirthdayTop), "ofv", worker->peoplePath, OneFileView::kBirthday);
            AddIcon(icon, worker->name + " - " + CutText(text, kDayTextLength + 1))->SetDay(*day);
        }
    }
}

void WBalken::AddvEventDays()
{
    if (!Prefs::getSTPrefs()->check_vEvents) {
        kit::Trace(" !CheckvEvents ");
        return;
    }
    STHolidays* holidays = STHolidays::getSTHolidays();
    // Without events there is no collection icon either.
    if (holidays->LoadvEvents() == 0)
        return;

    // Any icon so far means that the collection of birthdays has the first place.
    const BPoint corner(
        kFirstCollectionX + (fIcons.empty() ? 0 : kCollectionPitch), Bounds().Height() - kIconRowHeight + 1);
    OneFileView* collection
        = AddIcon(new OneFileView(corner, "ofvE", "EventBunker", OneFileView::kEvent), Tr("vEvents"));
    for (const Eventday& event : holidays->Events()) {
        collection->AddFile(event.path);
        // The first ten characters serve both as the tool tip's date and as the day to be parsed.
        const std::string day = event.when.substr(0, kDayTextLength);
        // In a path without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole path
        // becomes the name.
        const std::string name = event.path.substr(event.path.rfind('/') + 1);
        auto* icon = new OneFileView(BPoint(kOutOfSight, corner.y), "ofv", event.path, OneFileView::kEvent);
        AddIcon(icon, day + " - " + name)->SetDay(str2CDay(day));
    }
}

void WBalken::UpdateEventDays()
{
    if (fKind != WB_SPEZIAL)
        return;
    // The events were added last.
    for (; !fIcons.empty() && fIcons.back()->GetMode() == OneFileView::kEvent; fIcons.pop_back())
        delete fIcons.back();
    AddvEventDays();
    // The new icons are still out of sight. They are placed by the grid of the last layout.
    PlaceIcons();
}

void WBalken::PlaceIcons()
{
    for (OneFileView* icon : fIcons) {
        // The collections have no day and keep their corner.
        if (!icon->Day())
            continue;
        const bool isBirthday = icon->GetMode() == OneFileView::kBirthday;
        // A birthday gets its year from the first shown day. In a timeline from 1 November 2024,
        // 10 January falls in 2025, in column 30 + 31 + 9 = 70.
        const qj_calday day = isBirthday ? NextAnniversary(*icon->Day(), fGrid.firstDay) : *icon->Day();
        const int32 column = DiffDays(day, fGrid.firstDay);
        const bool shown = column >= 0 && column < fGrid.days;
        // Only x changes, and the icon keeps its height in the row. Days outside the grid go back
        // out of sight, as the timeline may have moved on since.
        icon->MoveTo(shown ? fGrid.DayX(day) + (isBirthday ? 5 : 6) : kOutOfSight, icon->Frame().top);
    }
}
