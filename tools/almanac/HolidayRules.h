/*
 * Turns the holidays of each region into functions from a year to days. Small factories such as
 * Fixed, Easter and Lunar wrap the calendar calculations into a Rule, and AllRegions assembles
 * these into one table with the way each region makes up for weekends. Nothing is calculated while
 * the table is built; a date comes into being when a rule's days function is called with a year.
 * The rules own copies of all they need and share no state.
 */
#pragma once

// The nationwide public holidays of the regions that the program offers, as rules. Bridge days that a
// government decrees year by year, and the holidays of single provinces, are left to the user.

#include "tools/almanac/Calendars.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace almanac {

// Initialised by position in the factories, so the order of the fields matters.
struct Rule {
    // Not a key: names repeat within a region, as with the two days called Carnaval in arAR.
    std::string name;
    // Gives a list because a year may hold no such day, as with Between, or two, as with Islamic.
    std::function<std::vector<Day>(int year)> days;
    // Set by Fixed alone. A rule made by Shifted leaves it empty although it starts from a fixed
    // date, because the day it yields can differ from that date.
    std::optional<std::chrono::month_day> everyYear = {};
};

// The day off that makes up for a holiday on a weekend.
enum class Substitute {
    None,
    // Used by enUS.
    NearestWeekday,
    // Used by bgBG and enUK, where neighbouring holidays can fill a whole weekend: 25 and 26
    // December 2027 are a Saturday and a Sunday, so two different weekdays are needed.
    NextFreeWeekday,
    // Used by jaJP, where the Monday after a Sunday may be a holiday too. 3 May 2026 is a Sunday
    // and the 4th and 5th are holidays, so the first free day is Wednesday the 6th.
    NextFreeDayAfterSunday,
};

// Filled by position in AllRegions. A region that stops after its rules gets no substitute days
// and an empty note.
struct Region {
    // Four characters packed into one integer. Keep them ASCII: the literal is an int, and a
    // negative one would not be accepted here inside braces.
    uint32_t code;
    // Not sorted by date: trTR lists its Islamic feasts last, wherever they fall. Two rules may
    // also meet on one day, as on 5 May 2025 in koKO, when the eighth day of the fourth lunar
    // month falls on the fixed holiday.
    std::vector<Rule> rules;
    // Only holidays with a fixed date are made up for, and in Japan all.
    Substitute substitute = Substitute::None;
    // The wording that goes with the substitute day, in the region's language. It is given exactly
    // where a substitute other than None is chosen.
    std::string substituteNote = {};
};

// Adapts a function that gives one day to the list that Rule expects. Its result always has
// exactly one element, which Between depends on when it calls front().
inline Rule Yearly(std::string name, std::function<Day(int year)> day)
{
    // The function is captured by copy, since the rule lives on after this call. everyYear stays
    // empty unless the caller sets it afterwards, as Fixed does.
    return { std::move(name), [day](int year) { return std::vector { day(year) }; } };
}

// The date must exist in every year asked for; 29 February would give no valid calendar date in
// most years.
inline Rule Fixed(int month, int day, std::string name)
{
    Rule rule = Yearly(std::move(name), [=](int year) { return Date(year, month, day); });
    // Records the date without a year, which could not be read back out of the function. The
    // qualified std::chrono::month is needed because the parameter has the same name.
    rule.everyYear = std::chrono::month(month) / day;
    return rule;
}

// The offset counts days from Easter Sunday and may be negative. In 2025 Easter is 20 April, so -2
// gives Friday 18 April, 39 gives Thursday 29 May and 50 gives Monday 9 June.
inline Rule Easter(int offset, std::string name)
{
    return Yearly(std::move(name), [=](int year) { return WesternEaster(year) + std::chrono::days { offset }; });
}

// Counts from the Orthodox Easter Sunday, already converted to the Gregorian calendar. In 2024
// that is 5 May, while the western one is 31 March, so the two factories cannot stand in for each
// other; -48 gives Monday 18 March.
inline Rule Orthodox(int offset, std::string name)
{
    return Yearly(std::move(name), [=](int year) { return OrthodoxEaster(year) + std::chrono::days { offset }; });
}

// The first such weekday on or after a date: from the 15th for the third Monday of a month.
inline Rule From(int month, int day, std::chrono::weekday weekday, std::string name)
{
    // Starting at 1, 8, 15 or 22 gives the first to fourth such weekday. Starting at 25 in a month
    // of 31 days gives the last one, as the seven days searched end on the 31st.
    return Yearly(std::move(name), [=](int year) {
        const Day first = Date(year, month, day);
        // The difference of two weekdays wraps round and is 0 to 6, so the result never lies
        // before the first day. For 22 November 2025, a Saturday, Thursday is 5 days on: the 27th.
        // Counting in days also carries over a month's end, which the rules from 31 October need.
        return first + (weekday - std::chrono::weekday { first });
    });
}

// A date that moves by some days depending on its weekday; `shifts` begins with Sunday.
inline Rule Shifted(int month, int day, std::array<int, 7> shifts, std::string name)
{
    return Yearly(std::move(name), [=](int year) {
        const Day date = Date(year, month, day);
        // c_encoding counts from 0 for Sunday to 6 for Saturday, which fits the order and the
        // seven entries of the array.
        return date + std::chrono::days { shifts[std::chrono::weekday { date }.c_encoding()] };
    });
}

// The months from Adar to Tishri have fixed lengths, so these feasts keep their distance to the new year.
inline Rule Jewish(int offset, std::string name)
{
    // The offset counts from 1 Tishri in the autumn, so the spring feasts of the same Gregorian
    // year are negative. In 2025 the new year is 23 September: -163 gives 13 April and 9 gives 2
    // October.
    return Yearly(std::move(name), [=](int year) { return RoshHashanah(year) + std::chrono::days { offset }; });
}

inline Rule Islamic(int month, int day, std::string name)
{
    // Passes the whole list on instead of using Yearly, because the Islamic year is some 11 days
    // shorter than the Gregorian. The first day of month 10 comes twice in 2033, on 3 January and
    // 23 December.
    return { std::move(name), [=](int year) { return IslamicDays(year, month, day); } };
}

// Day 0 is allowed and means the day before the month begins, whether the previous month has 29 or
// 30 days; the eve of the lunar new year is written so. The zone decides on which day a new moon
// near midnight falls: the new year of 2028 begins on 26 January in China and on 27 January in
// Korea.
inline Rule Lunar(std::chrono::hours zone, int month, int day, std::string name)
{
    return Yearly(std::move(name), [=](int year) { return LunisolarDay(year, month, day, zone); });
}

// The longitude is in degrees, with 0 at the March equinox, 15 in early April and 180 in
// September. The search runs forward from March, so from about 280 degrees on the day would fall
// into the next January and not into the year asked for.
inline Rule Solar(std::chrono::hours zone, double longitude, std::string name)
{
    return Yearly(std::move(name), [=](int year) { return SunReaches(longitude, year, zone); });
}

// The day between two holidays, in the years in which there is exactly one.
inline Rule Between(Rule first, Rule second, std::string name)
{
    // Both rules are copied into the function. Each must give at least one day for the year, as
    // front() of an empty list is undefined; rules made by Yearly do. Only the first day of each
    // is looked at, and the first rule must be the earlier.
    const auto days = [=](int year) {
        constexpr std::chrono::days kOneDay { 1 };
        const Day day = first.days(year).front() + kOneDay;
        // In 2026 the holidays are 21 and 23 September, so the 22nd is returned. In 2025 they are
        // the 15th and 23rd; the 16th is not followed by the second holiday, and the list is
        // empty.
        return day + kOneDay == second.days(year).front() ? std::vector { day } : std::vector<Day> {};
    };
    // Built without Yearly, which could not express a year without such a day.
    return { std::move(name), days };
}

// Builds the whole table anew on each call and hands it over by value, so a caller that needs it
// often should keep the result. In the table a name is the text for that region, and the numbers
// before it are month and day or an offset, depending on the factory.
inline std::vector<Region> AllRegions()
{
    using std::chrono::Friday, std::chrono::Monday, std::chrono::Saturday, std::chrono::Thursday;
    // Hours ahead of universal time, the same all year round. They are used for finding the local
    // day of a new moon or of the sun's position.
    constexpr std::chrono::hours kChina { 8 }, kKorea { 9 }, kJapan { 9 };
    // Sunday comes first. Tuesday and Wednesday go back to the Monday before, Thursday and Friday
    // on to the next, and the other days stay. 17 June 2025 is a Tuesday, so -1 gives the 16th; 20
    // November 2025 is a Thursday, so 4 gives the 24th. Exactly seven entries are needed to match
    // the parameter of Shifted.
    constexpr std::array kToMonday { 0, 0, -1, -2, 4, 3, 0 };
    // Only a Sunday moves, to the day before: 27 April 2025 becomes the 26th.
    constexpr std::array kSundayToSaturday { -1, 0, 0, 0, 0, 0, 0 };
    // This rule and the next are named because jaJP uses them twice, as holidays of their own and
    // as the two ends for Between. Sharing them keeps the day in between in step if either rule
    // changes.
    const Rule respectForTheAged = From(9, 15, Monday, "敬老の日");
    const Rule autumnEquinox = Solar(kJapan, 180, "秋分の日");

    // clang-format off
    return {
        { 'arAR', {
            Fixed(1, 1, "Año Nuevo"), Easter(-48, "Carnaval"), Easter(-47, "Carnaval"),
            Fixed(3, 24, "Día de la Memoria"), Fixed(4, 2, "Día de Malvinas"), Easter(-2, "Viernes Santo"),
            Fixed(5, 1, "Día del Trabajador"), Fixed(5, 25, "Revolución de Mayo"),
            Shifted(6, 17, kToMonday, "Día de Güemes"), Fixed(6, 20, "Día de la Bandera"),
            Fixed(7, 9, "Día de la Independencia"), Shifted(8, 17, kToMonday, "Día de San Martín"),
            Shifted(10, 12, kToMonday, "Día de la Diversidad Cultural"),
            Shifted(11, 20, kToMonday, "Día de la Soberanía Nacional"),
            Fixed(12, 8, "Inmaculada Concepción"), Fixed(12, 25, "Navidad") } },
        { 'atAT', {
            Fixed(1, 1, "Neujahr"), Fixed(1, 6, "Heilige Drei Könige"), Easter(1, "Ostermontag"),
            Fixed(5, 1, "Staatsfeiertag"), Easter(39, "Christi Himmelfahrt"), Easter(50, "Pfingstmontag"),
            Easter(60, "Fronleichnam"), Fixed(8, 15, "Mariä Himmelfahrt"), Fixed(10, 26, "Nationalfeiertag"),
            Fixed(11, 1, "Allerheiligen"), Fixed(12, 8, "Mariä Empfängnis"), Fixed(12, 25, "Christtag"),
            Fixed(12, 26, "Stefanitag") } },
        { 'bgBG', {
            Fixed(1, 1, "Нова година"), Fixed(3, 3, "Ден на Освобождението"), Orthodox(-2, "Велики петък"),
            Orthodox(-1, "Велика събота"), Orthodox(0, "Великден"), Orthodox(1, "Великден"),
            Fixed(5, 1, "Ден на труда"), Fixed(5, 6, "Гергьовден"), Fixed(5, 24, "Ден на славянската писменост"),
            Fixed(9, 6, "Ден на Съединението"), Fixed(9, 22, "Ден на Независимостта"),
            Fixed(12, 24, "Бъдни вечер"), Fixed(12, 25, "Коледа"), Fixed(12, 26, "Коледа") },
            Substitute::NextFreeWeekday, "почивен ден" },
        { 'beBY', {
            Fixed(1, 1, "Новы год"), Fixed(1, 2, "Новы год"), Fixed(1, 7, "Нараджэнне Хрыстова"),
            Fixed(3, 8, "Дзень жанчын"), Orthodox(9, "Радаўніца"), Fixed(5, 1, "Свята працы"),
            Fixed(5, 9, "Дзень Перамогі"), Fixed(7, 3, "Дзень Незалежнасці"),
            Fixed(11, 7, "Дзень Кастрычніцкай рэвалюцыі"), Fixed(12, 25, "Нараджэнне Хрыстова") } },
        { 'frBE', {
            Fixed(1, 1, "Jour de l'an"), Easter(1, "Lundi de Pâques"), Fixed(5, 1, "Fête du Travail"),
            Easter(39, "Ascension"), Easter(50, "Lundi de Pentecôte"), Fixed(7, 21, "Fête nationale"),
            Fixed(8, 15, "Assomption"), Fixed(11, 1, "Toussaint"), Fixed(11, 11, "Armistice"),
            Fixed(12, 25, "Noël") } },
        { 'deDE', {
            Fixed(1, 1, "Neujahr"), Easter(-2, "Karfreitag"), Easter(1, "Ostermontag"),
            Fixed(5, 1, "Tag der Arbeit"), Easter(39, "Christi Himmelfahrt"), Easter(50, "Pfingstmontag"),
            Fixed(10, 3, "Tag der Deutschen Einheit"), Fixed(12, 25, "1. Weihnachtstag"),
            Fixed(12, 26, "2. Weihnachtstag") } },
        { 'enUK', {
            Fixed(1, 1, "New Year's Day"), Easter(-2, "Good Friday"), Easter(1, "Easter Monday"),
            From(5, 1, Monday, "Early May Bank Holiday"), From(5, 25, Monday, "Spring Bank Holiday"),
            From(8, 25, Monday, "Summer Bank Holiday"), Fixed(12, 25, "Christmas Day"),
            Fixed(12, 26, "Boxing Day") },
            Substitute::NextFreeWeekday, "substitute day" },
        { 'enUS', {
            Fixed(1, 1, "New Year's Day"), From(1, 15, Monday, "Martin Luther King Jr. Day"),
            From(2, 15, Monday, "Washington's Birthday"), From(5, 25, Monday, "Memorial Day"),
            Fixed(6, 19, "Juneteenth"), Fixed(7, 4, "Independence Day"), From(9, 1, Monday, "Labor Day"),
            From(10, 8, Monday, "Columbus Day"), Fixed(11, 11, "Veterans Day"),
            From(11, 22, Thursday, "Thanksgiving Day"), Fixed(12, 25, "Christmas Day") },
            Substitute::NearestWeekday, "observed" },
        { 'esES', {
            Fixed(1, 1, "Año Nuevo"), Fixed(1, 6, "Epifanía"), Easter(-2, "Viernes Santo"),
            Fixed(5, 1, "Fiesta del Trabajo"), Fixed(8, 15, "Asunción"), Fixed(10, 12, "Fiesta Nacional"),
            Fixed(11, 1, "Todos los Santos"), Fixed(12, 6, "Día de la Constitución"),
            Fixed(12, 8, "Inmaculada Concepción"), Fixed(12, 25, "Navidad") } },
        { 'etEE', {
            Fixed(1, 1, "Uusaasta"), Fixed(2, 24, "Iseseisvuspäev"), Easter(-2, "Suur reede"),
            Easter(0, "Ülestõusmispüha"), Fixed(5, 1, "Kevadpüha"), Easter(49, "Nelipüha"),
            Fixed(6, 23, "Võidupüha"), Fixed(6, 24, "Jaanipäev"), Fixed(8, 20, "Taasiseseisvumispäev"),
            Fixed(12, 24, "Jõululaupäev"), Fixed(12, 25, "Esimene jõulupüha"), Fixed(12, 26, "Teine jõulupüha") } },
        { 'fiFI', {
            Fixed(1, 1, "Uudenvuodenpäivä"), Fixed(1, 6, "Loppiainen"), Easter(-2, "Pitkäperjantai"),
            Easter(0, "Pääsiäispäivä"), Easter(1, "Toinen pääsiäispäivä"), Fixed(5, 1, "Vappu"),
            Easter(39, "Helatorstai"), Easter(49, "Helluntaipäivä"), From(6, 19, Friday, "Juhannusaatto"),
            From(6, 20, Saturday, "Juhannuspäivä"), From(10, 31, Saturday, "Pyhäinpäivä"),
            Fixed(12, 6, "Itsenäisyyspäivä"), Fixed(12, 24, "Jouluaatto"), Fixed(12, 25, "Joulupäivä"),
            Fixed(12, 26, "Tapaninpäivä") } },
        { 'frFR', {
            Fixed(1, 1, "Jour de l'an"), Easter(1, "Lundi de Pâques"), Fixed(5, 1, "Fête du Travail"),
            Fixed(5, 8, "Victoire 1945"), Easter(39, "Ascension"), Easter(50, "Lundi de Pentecôte"),
            Fixed(7, 14, "Fête nationale"), Fixed(8, 15, "Assomption"), Fixed(11, 1, "Toussaint"),
            Fixed(11, 11, "Armistice"), Fixed(12, 25, "Noël") } },
        { 'elGR', {
            Fixed(1, 1, "Πρωτοχρονιά"), Fixed(1, 6, "Θεοφάνεια"), Orthodox(-48, "Καθαρά Δευτέρα"),
            Fixed(3, 25, "Εικοστή Πέμπτη Μαρτίου"), Orthodox(-2, "Μεγάλη Παρασκευή"),
            Orthodox(1, "Δευτέρα του Πάσχα"), Fixed(5, 1, "Πρωτομαγιά"), Orthodox(50, "Αγίου Πνεύματος"),
            Fixed(8, 15, "Κοίμηση της Θεοτόκου"), Fixed(10, 28, "Ημέρα του Όχι"), Fixed(12, 25, "Χριστούγεννα"),
            Fixed(12, 26, "Σύναξη της Θεοτόκου") } },
        { 'hrHR', {
            Fixed(1, 1, "Nova godina"), Fixed(1, 6, "Sveta tri kralja"), Easter(0, "Uskrs"),
            Easter(1, "Uskrsni ponedjeljak"), Fixed(5, 1, "Praznik rada"), Fixed(5, 30, "Dan državnosti"),
            Easter(60, "Tijelovo"), Fixed(6, 22, "Dan antifašističke borbe"), Fixed(8, 5, "Dan pobjede"),
            Fixed(8, 15, "Velika Gospa"), Fixed(11, 1, "Svi sveti"), Fixed(11, 18, "Dan sjećanja"),
            Fixed(12, 25, "Božić"), Fixed(12, 26, "Sveti Stjepan") } },
        { 'huHU', {
            Fixed(1, 1, "Újév"), Fixed(3, 15, "Nemzeti ünnep"), Easter(-2, "Nagypéntek"), Easter(0, "Húsvét"),
            Easter(1, "Húsvéthétfő"), Fixed(5, 1, "A munka ünnepe"), Easter(49, "Pünkösd"),
            Easter(50, "Pünkösdhétfő"), Fixed(8, 20, "Az államalapítás ünnepe"), Fixed(10, 23, "Nemzeti ünnep"),
            Fixed(11, 1, "Mindenszentek"), Fixed(12, 25, "Karácsony"), Fixed(12, 26, "Karácsony másnapja") } },
        { 'itIT', {
            Fixed(1, 1, "Capodanno"), Fixed(1, 6, "Epifania"), Easter(0, "Pasqua"), Easter(1, "Lunedì dell'Angelo"),
            Fixed(4, 25, "Festa della Liberazione"), Fixed(5, 1, "Festa del Lavoro"),
            Fixed(6, 2, "Festa della Repubblica"), Fixed(8, 15, "Ferragosto"), Fixed(10, 4, "San Francesco d'Assisi"),
            Fixed(11, 1, "Ognissanti"), Fixed(12, 8, "Immacolata Concezione"), Fixed(12, 25, "Natale"),
            Fixed(12, 26, "Santo Stefano") } },
        { 'jaJP', {
            Fixed(1, 1, "元日"), From(1, 8, Monday, "成人の日"), Fixed(2, 11, "建国記念の日"),
            Fixed(2, 23, "天皇誕生日"), Solar(kJapan, 0, "春分の日"), Fixed(4, 29, "昭和の日"),
            Fixed(5, 3, "憲法記念日"), Fixed(5, 4, "みどりの日"), Fixed(5, 5, "こどもの日"),
            From(7, 15, Monday, "海の日"), Fixed(8, 11, "山の日"), respectForTheAged, autumnEquinox,
            Between(respectForTheAged, autumnEquinox, "国民の休日"), From(10, 8, Monday, "スポーツの日"), Fixed(11, 3, "文化の日"),
            Fixed(11, 23, "勤労感謝の日") },
            Substitute::NextFreeDayAfterSunday, "振替休日" },
        { 'koKO', {
            Fixed(1, 1, "신정"), Lunar(kKorea, 1, 0, "설날 연휴"), Lunar(kKorea, 1, 1, "설날"),
            Lunar(kKorea, 1, 2, "설날 연휴"), Fixed(3, 1, "삼일절"), Fixed(5, 5, "어린이날"),
            Lunar(kKorea, 4, 8, "부처님 오신 날"), Fixed(6, 6, "현충일"), Fixed(8, 15, "광복절"),
            Lunar(kKorea, 8, 14, "추석 연휴"), Lunar(kKorea, 8, 15, "추석"), Lunar(kKorea, 8, 16, "추석 연휴"),
            Fixed(10, 3, "개천절"), Fixed(10, 9, "한글날"), Fixed(12, 25, "성탄절") } },
        { 'nlNL', {
            Fixed(1, 1, "Nieuwjaarsdag"), Easter(-2, "Goede Vrijdag"), Easter(0, "Eerste paasdag"),
            Easter(1, "Tweede paasdag"), Shifted(4, 27, kSundayToSaturday, "Koningsdag"),
            Fixed(5, 5, "Bevrijdingsdag"), Easter(39, "Hemelvaartsdag"), Easter(49, "Eerste pinksterdag"),
            Easter(50, "Tweede pinksterdag"), Fixed(12, 25, "Eerste kerstdag"), Fixed(12, 26, "Tweede kerstdag") } },
        { 'noNO', {
            Fixed(1, 1, "Første nyttårsdag"), Easter(-3, "Skjærtorsdag"), Easter(-2, "Langfredag"),
            Easter(0, "Første påskedag"), Easter(1, "Andre påskedag"), Fixed(5, 1, "Arbeidernes dag"),
            Fixed(5, 17, "Grunnlovsdag"), Easter(39, "Kristi himmelfartsdag"), Easter(49, "Første pinsedag"),
            Easter(50, "Andre pinsedag"), Fixed(12, 25, "Første juledag"), Fixed(12, 26, "Andre juledag") } },
        { 'plPL', {
            Fixed(1, 1, "Nowy Rok"), Fixed(1, 6, "Trzech Króli"), Easter(0, "Wielkanoc"),
            Easter(1, "Poniedziałek Wielkanocny"), Fixed(5, 1, "Święto Pracy"), Fixed(5, 3, "Święto Konstytucji"),
            Easter(49, "Zielone Świątki"), Easter(60, "Boże Ciało"), Fixed(8, 15, "Wniebowzięcie"),
            Fixed(11, 1, "Wszystkich Świętych"), Fixed(11, 11, "Święto Niepodległości"), Fixed(12, 24, "Wigilia"),
            Fixed(12, 25, "Boże Narodzenie"), Fixed(12, 26, "Drugi dzień Bożego Narodzenia") } },
        { 'ptPT', {
            Fixed(1, 1, "Ano Novo"), Easter(-2, "Sexta-feira Santa"), Easter(0, "Páscoa"),
            Fixed(4, 25, "Dia da Liberdade"), Fixed(5, 1, "Dia do Trabalhador"), Easter(60, "Corpo de Deus"),
            Fixed(6, 10, "Dia de Portugal"), Fixed(8, 15, "Assunção"), Fixed(10, 5, "Implantação da República"),
            Fixed(11, 1, "Todos os Santos"), Fixed(12, 1, "Restauração da Independência"),
            Fixed(12, 8, "Imaculada Conceição"), Fixed(12, 25, "Natal") } },
        { 'ruRU', {
            Fixed(1, 1, "Новый год"), Fixed(1, 2, "Новогодние каникулы"), Fixed(1, 3, "Новогодние каникулы"),
            Fixed(1, 4, "Новогодние каникулы"), Fixed(1, 5, "Новогодние каникулы"), Fixed(1, 6, "Новогодние каникулы"),
            Fixed(1, 7, "Рождество Христово"), Fixed(1, 8, "Новогодние каникулы"),
            Fixed(2, 23, "День защитника Отечества"), Fixed(3, 8, "Международный женский день"),
            Fixed(5, 1, "Праздник Весны и Труда"), Fixed(5, 9, "День Победы"), Fixed(6, 12, "День России"),
            Fixed(11, 4, "День народного единства") } },
        { 'svSE', {
            Fixed(1, 1, "Nyårsdagen"), Fixed(1, 6, "Trettondedag jul"), Easter(-2, "Långfredagen"),
            Easter(0, "Påskdagen"), Easter(1, "Annandag påsk"), Fixed(5, 1, "Första maj"),
            Easter(39, "Kristi himmelsfärdsdag"), Easter(49, "Pingstdagen"), Fixed(6, 6, "Nationaldagen"),
            From(6, 19, Friday, "Midsommarafton"), From(6, 20, Saturday, "Midsommardagen"),
            From(10, 31, Saturday, "Alla helgons dag"), Fixed(12, 24, "Julafton"), Fixed(12, 25, "Juldagen"),
            Fixed(12, 26, "Annandag jul"), Fixed(12, 31, "Nyårsafton") } },
        { 'trTR', {
            Fixed(1, 1, "Yılbaşı"), Fixed(4, 23, "Ulusal Egemenlik ve Çocuk Bayramı"),
            Fixed(5, 1, "Emek ve Dayanışma Günü"), Fixed(5, 19, "Gençlik ve Spor Bayramı"),
            Fixed(7, 15, "Demokrasi ve Millî Birlik Günü"), Fixed(8, 30, "Zafer Bayramı"),
            Fixed(10, 29, "Cumhuriyet Bayramı"), Islamic(10, 1, "Ramazan Bayramı"), Islamic(10, 2, "Ramazan Bayramı"),
            Islamic(10, 3, "Ramazan Bayramı"), Islamic(12, 10, "Kurban Bayramı"), Islamic(12, 11, "Kurban Bayramı"),
            Islamic(12, 12, "Kurban Bayramı"), Islamic(12, 13, "Kurban Bayramı") } },
        { 'zhCN', {
            Fixed(1, 1, "元旦"), Lunar(kChina, 1, 0, "除夕"), Lunar(kChina, 1, 1, "春节"), Lunar(kChina, 1, 2, "春节"),
            Lunar(kChina, 1, 3, "春节"), Solar(kChina, 15, "清明节"), Fixed(5, 1, "劳动节"), Fixed(5, 2, "劳动节"),
            Lunar(kChina, 5, 5, "端午节"), Lunar(kChina, 8, 15, "中秋节"), Fixed(10, 1, "国庆节"),
            Fixed(10, 2, "国庆节"), Fixed(10, 3, "国庆节") } },
        { 'JuEd', {
            Jewish(-163, "Passover"), Jewish(-157, "Seventh day of Passover"), Jewish(-113, "Shavuot"),
            Jewish(0, "Rosh Hashanah"), Jewish(1, "Rosh Hashanah"), Jewish(9, "Yom Kippur"), Jewish(14, "Sukkot"),
            Jewish(21, "Shemini Atzeret") } },
        { 'IsLa', {
            Islamic(1, 1, "Islamic New Year"), Islamic(1, 10, "Ashura"), Islamic(3, 12, "Mawlid"),
            Islamic(10, 1, "Eid al-Fitr"), Islamic(12, 9, "Day of Arafah"), Islamic(12, 10, "Eid al-Adha") } },
    };
    // clang-format on
}

}
