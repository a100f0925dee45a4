#pragma once

#include "kit/support/SupportDefs.h"
#include "model/Wechselkurs.h"

#include <string_view>
#include <vector>

class BMenu;

// The currencies and their rates per euro, kept in Language/money.list beside the program.
// Guarded by the project lock. A code is looked up by its first three characters.
class STMoney {
public:
    // The table, loaded on first use; after an alert, a built-in one when the file is missing.
    static STMoney* getSTMoney();
    void DeleteMe();

    const std::string& PathToFile() const { return fPath; }

    // False, after a notice, when the file cannot be written; the old file then stays.
    bool SaveToFile();

    // The index of a code, or -1. Each unknown code is reported by an alert, once.
    int32 IsoHasWIndex(std::string_view code);

    // The rate of an entry or its inverse; 0 when there is no such entry or its rate is 0.
    float IsoHasWFactor(int32 index, bool inverse) const;

    // An amount in currency from, times this factor, is the amount in to. 0 for an unknown code.
    float GetUWFactor(std::string_view from, std::string_view to);

    // The currency with that code, to be read or edited in place; null when there is none.
    Wechselkurs* GetWkZgr(std::string_view code);

    int32 CountValidQuotes() const;

    // Replaces the menu's items by the favourites or, with all, by every currency, favourites
    // first. Each item's message has the code what. The caller has locked the menu's window.
    void FillMoneyPopUp(BMenu* menu, uint32 what, bool all) const;

    void PrintToStream() const;

private:
    STMoney();
    void BuildMoneyTable();
    void ReportUnknownCode(const std::string& code);
    void AddCurrencyItems(BMenu& menu, uint32 what, bool all) const;

    std::string fWorkerCurrency;
    std::string fMaterialCurrency;
    std::string fTargetCurrency;
    std::string fPath;
    std::vector<Wechselkurs> fEntries;
    std::vector<std::string> fUnknownCodes;
};
