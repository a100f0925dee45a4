#pragma once

#include "kit/support/SupportDefs.h"

#include <string>
#include <string_view>
#include <unordered_map>

class STMoney;
struct Wechselkurs;

// What reading a rate table changed in the currency list.
struct RateImport {
    int32 updates = 0; // the rates taken, by the one format that took any
    int32 format = 0; // 1 to 5, or 0 when no format took a rate
    std::string codes; // each updated code followed by a blank

    // "Updated ISO:", the codes and the count, as the alert after an import shows them.
    std::string Summary() const;
};

// Reads rates per euro out of a text that was dropped, pasted or downloaded. Five line formats are tried in turn,
// and the first that takes a rate ends the reading:
//
//   1  Belgian Franc,BEF,0.02479,40.3399        comma-separated, the code in field 1, the rate in field 3
//   2  BEF 0,02479 40,33990 Belgian Franc       fields apart by blanks or tabs, the code first, the rate third
//   3  <tab>BEF<tab>0,02479<tab>40,33990        the same with indented lines, for a text of under 2047 bytes
//   4  EUR/BEF<tab>40,33990<tab>Belgian Franc   the rate after each "EUR/" and its code
//   5  <tab>BEF<tab>40,33990<tab>Belgian        the rate after each tab and a code
//
// Formats 4 and 5 need a comma somewhere in the text; in them a point separates thousands. A rate is taken only for a
// code that the list holds, and only when it is a number of at least the format's threshold (0.0005, or 0.001 in
// format 5): nothing else ever reaches the list. A taken rate stamps the entry's info text, which loses any older
// stamp, and marks the entry as imported. Whatever was read, the euro is set back to 1.
//
// Call it with the project lock held.
class RateTable {
public:
    RateTable(STMoney& money, std::string stamp);

    RateImport Read(std::string_view text);

    // "*[2010/04/06]" for today's local date.
    static std::string TodaysStamp();
    // The "[DATA FROM ...]" tag with which a rate service names its source, or empty.
    static std::string SourceTag(std::string_view text);

private:
    void ReadCommaSeparated(std::string_view text);
    void ReadCodeFirst(std::string_view text);
    void ReadIndented(std::string_view text);
    void ReadEuroPairs(std::string_view text);
    void ReadTabLed(std::string_view text);
    void ResetEuro();

    // Whether the rate went into the list.
    bool Accept(std::string_view code, float rate, float threshold, int precision);
    Wechselkurs* EntryOf(std::string_view code);

    STMoney& fMoney;
    const std::string fStamp;
    RateImport fResult;
    // A trace line for each rate taken, written at the end of the format: a large table has thousands.
    std::string fTrace;
    // The list's entries by the codes looked up so far, packed with their length; null for a code the list lacks.
    std::unordered_map<uint32, Wechselkurs*> fEntries;
};
