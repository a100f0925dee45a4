#pragma once

#include <string>

// One line of the currency file: a currency with its exchange rate, or a remark.
struct Wechselkurs {
    enum Kind {
        kRemark = 0,
        kCurrency = 1,
        kFavourite = 2,
    };

    Wechselkurs(Kind kind = kRemark, float rate = 1, std::string iso = "---", std::string name = "n/a");

    // Recomputes display and update from iso and name.
    void Fazit();
    void Zeigen() const;

    Kind kind;
    float rate; // units of this currency for one euro
    std::string iso;
    std::string name; // may end in a stamp "*[date]"; for a remark, the whole line
    std::string display; // "USD - US-Dollar"
    bool update = true; // false when the rate is fixed: the euro, and codes that begin with 'x'
    bool imported = false; // set when a rate table has updated the rate
};
