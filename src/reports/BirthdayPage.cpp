/*
 * Builds an HTML table of birthdays near today from attributes of the files in the people folder,
 * and stores it in that same folder. Scan4Birthday drives it: ComingBirthdays turns each entry
 * into at most one Birthday and sorts them, Page wraps the rows that Body and Row produce, and the
 * finished text is written in one go. Only then is the application notified, so it is never asked
 * to open a page that failed to be written.
 */
#include "reports/BirthdayPage.h"

#include "base/Alerts.h"
#include "base/Clock.h"
#include "base/Datum.h"
#include "base/Markup.h"
#include "base/Post.h"
#include "base/Text.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Directory.h"
#include "kit/storage/FindDirectory.h"
#include "kit/support/Trace.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr off_t kLeastBirthdayBytes = 10;
constexpr size_t kMostBirthdayBytes = 1024;
// The search for the blank before a time of day starts here, just past a date such as 1970.05.03.
constexpr size_t kDateLength = 10;
// A smaller number is not taken for a year.
constexpr int32 kEarliestYear = 1800;

// One table row, already worked out for the year whose birthday falls in the window.
struct Birthday {
    int32 days; // from today; negative when it has passed
    int32 age; // reached on that day
    std::string name;
    std::string email;
    std::string dateText;
};

std::string PeopleFolder()
{
    return kit::DirectoryPath(B_USER_DIRECTORY) + "/people";
}

// The date of birth as it was entered, with points between its numbers and without a time of day.
std::string BirthDateText(const BNode& person)
{
    // The attribute's size is checked before it is read, so a missing or very short value yields
    // an empty text, which ParseBirthDate then rejects.
    attr_info info;
    if (person.GetAttrInfo("META:birthday", &info) != B_OK || info.size < kLeastBirthdayBytes)
        return "";

    std::string text = CutText(person.ReadAttrString("META:birthday").value_or(""), kMostBirthdayBytes);
    // Colons are replaced too, so a time of day also gets points; the cut below relies on the
    // blank and not on them. "1970-05-03 00:00:00" becomes "1970.05.03".
    std::ranges::replace_if(
        text, [](char c) { return c == '/' || c == '-' || c == ':'; }, '.');
    return text.substr(0, text.find(' ', kDateLength));
}

// Reads day.month.year or year.month.day.
std::optional<qj_calday> ParseBirthDate(std::string_view text)
{
    const size_t firstPoint = text.find('.');
    // Without a first point, npos + 1 wraps to 0 and this search fails as well, so the single test
    // below covers both missing points.
    const size_t secondPoint = text.find('.', firstPoint + 1);
    if (secondPoint == std::string_view::npos)
        return std::nullopt;

    // The text is first read as day.month.year, and the ends are swapped if the last number is too
    // small for a year. "1970.05.03" gives day 1970 and year 3, which swap to day 3 and year 1970.
    // "3.5.70" fails either way, since neither 70 nor 3 reaches 1800.
    int32 day = LeadingInt(text);
    const int32 month = LeadingInt(text.substr(firstPoint + 1));
    int32 year = LeadingInt(text.substr(secondPoint + 1));
    if (year < kEarliestYear)
        std::swap(day, year);
    // The month must be checked before TagePerMonat is called, because it takes the month counted
    // from 0. The ranges also make the casts to uint8 below lossless.
    if (year < kEarliestYear || month < 1 || month > 12 || day < 1 || day > TagePerMonat(month - 1, year))
        return std::nullopt;
    return qj_calday { year, static_cast<uint8>(month), static_cast<uint8>(day) };
}

// The person's birthday that lies in the window around today, which may reach over New Year.
std::optional<Birthday> BirthdayInWindow(const BNode& person, const qj_calday& today)
{
    const std::string dateText = BirthDateText(person);
    const std::optional<qj_calday> born = ParseBirthDate(dateText);
    const std::string name = person.ReadAttrString("META:name").value_or("");
    if (!born || name.empty())
        return std::nullopt;

    // Both limits are exclusive, and the first year that fits wins, so a person appears once.
    // Suppose the limits are -7 and 30, today is 28 December 2024 and the birth date is 2 January
    // 1980: 2024 gives -361 days and is passed over, 2025 gives 5 days and the age 45.
    for (int32 year : { today.year, today.year + 1, today.year - 1 }) {
        const int32 days = DiffDays({ year, born->month, born->day }, today);
        if (days <= bday_pre || days >= bday_suf)
            continue;
        const std::string email = person.ReadAttrString("META:email").value_or("");
        return Birthday { days, year - born->year, name, email.empty() ? " no " : email, dateText };
    }
    return std::nullopt;
}

// Entries without a usable date or a name are dropped, so other files in the folder do no harm to
// the list.
std::vector<Birthday> ComingBirthdays(const BDirectory& people)
{
    const qj_calday today = Today();
    std::vector<Birthday> birthdays;
    for (const std::string& path : people.EntryPaths()) {
        if (std::optional<Birthday> birthday = BirthdayInWindow(BNode(path.c_str()), today))
            birthdays.push_back(std::move(*birthday));
    }
    // Passed birthdays come first, then today's, then the coming ones. Being stable, the sort
    // keeps the folder's order for people who share a day.
    std::ranges::stable_sort(birthdays, {}, &Birthday::days);
    return birthdays;
}

// A passed birthday gets a red row, today's a yellow one, and a coming one keeps the page's
// background. Name, address and date come from files, so they go through EscapeMarkup before they
// join the markup.
std::string Row(const Birthday& birthday)
{
    std::string row = "<tr>";
    if (birthday.days <= 0)
        row = birthday.days < 0 ? "<tr bgcolor='#f4a1a1'>" : "<tr bgcolor='#f4f401'>";

    row += "\n<td width='20%' align='center'>";
    // The leading blank in " Days" is part of the text by which the label table finds its
    // translation.
    row += EscapeMarkup(birthday.days == 0 ? Tr("today") : StringPrintf("%d %s", birthday.days, Tr(" Days")));
    row += " </td>\n<td width='50%'><a href='mailto:" + EscapeMarkup(birthday.email) + "'>";
    row += EscapeMarkup(birthday.name) + "</a></td>\n<td width='30%' align='center'>";
    row += " [" + EscapeMarkup(birthday.dateText) + "] (" + std::to_string(birthday.age) + ") </td></tr>\n";
    return row;
}

// Returns content for the table that Page has opened and closes afterwards.
std::string Body(const std::vector<Birthday>& birthdays)
{
    std::string body;
    if (birthdays.empty())
        body = "<h3><font color='#fe0a0a'>" + EscapeMarkup(Tr("Empty..")) + "</font></h3>";
    body += "\n";
    for (const Birthday& birthday : birthdays)
        body += Row(birthday);
    return body + "\n\n<tr><td colspan='3'><hr></td></tr>\n<tr><td colspan='3'><b> </td></tr>\n";
}

std::string Page(const std::string& path, const std::vector<Birthday>& birthdays)
{
    const std::string title = EscapeMarkup(Tr("next Birthdays:"));
    std::string page = "<html><head>\n";
    page += "<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n";
    page += "<title> " + title + " </title>\n";
    page += "</head>\n\n<body bgcolor='#ebf5ed'><basefont size='4' face='verdana,arial'>\n";
    page += "<center>\n<table border='0' width='580' cellspacing='0' cellpadding='2'>\n";
    page += "<tr><td colspan='3' align='right'><font size='2'><br>  " + EscapeMarkup(path) + " </font></td></tr>\n";
    page += "<tr><td colspan='2' valign='top'>";
    page += "<b>" + CDay2str(Today()) + " " + Datum(Now()).Format(" %H:%M ") + "</td><td align='right'></td></tr>\n";
    page += "<tr><td colspan='3'><h1>" + title + "<hr></td></tr>\n";
    return page + Body(birthdays) + "</table>\n\n</center></body></html>\n";
}

}

std::string BirthdayPagePath()
{
    return PeopleFolder() + "/Birthday.html";
}

// A folder with entries but no birthday in the window still counts as success: the page is written
// with the "Empty.." text and the result is true.
bool Scan4Birthday(bool notify)
{
    kit::Trace("\n>Scan4Birthday: \n");
    const BDirectory people(PeopleFolder().c_str());
    if (people.InitCheck() != B_OK) {
        AnyAlert("> <..people> Folder missing\n\n");
        return false;
    }
    kit::Trace(">people-folder has %d Entries\n", people.CountEntries());
    if (people.CountEntries() == 0) {
        AnyAlert(">no people items !\n\n");
        return false;
    }

    const std::string path = BirthdayPagePath();
    if (kit::WriteFileAtomically(path, Page(path, ComingBirthdays(people))) != B_OK) {
        AnyAlert("The birthday page could not be written:\n" + path);
        return false;
    }
    kit::Trace(">new HTML-Page build. (%s)\n\n", path.c_str());
    if (notify)
        PostToApp('8889');
    return true;
}
