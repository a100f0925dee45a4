/*
 * Turns currency codes into conversion factors and menu items, from one table of rates per euro.
 * The table is filled on first use, from the file or else from built-in entries. A conversion goes
 * from code to index to rate, and a failed lookup travels on as index -1 and then as factor 0.
 * Remarks share the vector with the currencies and are handed to the writer with them, so code
 * that wants only currencies must check the kind.
 */
#include "model/STMoney.h"

#include "base/Alerts.h"
#include "base/Paths.h"
#include "kit/app/Message.h"
#include "kit/interface/Menu.h"
#include "kit/interface/MenuItem.h"
#include "kit/storage/AtomicFile.h"
#include "kit/support/Trace.h"
#include "model/MoneyList.h"
#include "settings/Notices.h"

#include "settings/Settings.h"
#include <memory>

#include <algorithm>

namespace {

constexpr const char* kFolder = "Language";
constexpr const char* kFileName = "money.list";
constexpr size_t kMaxFileSize = 4 << 20;
constexpr size_t kCodeLength = 3;

std::unique_ptr<STMoney> gInstance;

std::vector<Wechselkurs> BuiltInTable()
{
    return {
        { Wechselkurs::kFavourite, 1, "EUR", "Euroland" },
        { Wechselkurs::kFavourite, 1.35f, "USD", "US-Dollar" },
        { Wechselkurs::kFavourite, 0.879f, "GBP", "British Pounds" },
        { Wechselkurs::kFavourite, 125, "JPY", "Japanese_Yen" },
        { Wechselkurs::kCurrency, 9.2f, "CNY", "Chinese_Yuan_Renminbi" },
        { Wechselkurs::kCurrency, 0.69f, "ATS", "Austrian_Schilling" },
        { Wechselkurs::kRemark, 1, "---", "; --- fresh build\n" },
        { Wechselkurs::kRemark, 1, "---", "; --- " },
    };
}

bool IsCurrency(const Wechselkurs& entry)
{
    return entry.kind != Wechselkurs::kRemark;
}

// Without an entry, the message names the currency by the label alone.
void AddCurrencyItem(BMenu& menu, uint32 what, const std::string& label, const Wechselkurs* entry)
{
    auto* message = new BMessage(what);
    message->AddString("_isoID", entry ? entry->iso.c_str() : "-");
    message->AddString("_isoInf", entry ? entry->name.c_str() : "-");
    message->AddString("_isoExt", entry ? entry->display.c_str() : "-");
    message->AddString("_name", entry ? entry->iso.c_str() : label.c_str());
    menu.AddItem(new BMenuItem(label.c_str(), message));
}

}

STMoney* STMoney::getSTMoney()
{
    if (gInstance == nullptr) {
        // Published first: other threads may ask for the table while its alert is up.
        gInstance.reset(new STMoney);
        gInstance->BuildMoneyTable();
    }
    return gInstance.get();
}

void STMoney::DeleteMe()
{
    // Pointers from getSTMoney and GetWkZgr end here. The next getSTMoney reads the file again,
    // and codes that were already reported can raise their alert once more.
    gInstance.reset();
}

STMoney::STMoney()
    : fWorkerCurrency(cdWorker)
    , fMaterialCurrency(cdMaterial)
    , fTargetCurrency(cdTarget)
    , fPath(PathBesideProgram(kFolder, kFileName))
{
}

void STMoney::BuildMoneyTable()
{
    std::string text;
    // Any result but B_OK leads to the built-in table, not just a missing file. A file that was
    // read replaces the entries even if the parser finds none in it; FillMoneyPopUp has its own
    // fallback for that.
    if (kit::ReadWholeFile(fPath, text, kMaxFileSize) == B_OK) {
        fEntries = ParseMoneyList(text);
        return;
    }

    kit::Trace(" bad: %s\n", fPath.c_str());
    // The entries are in place before the alert, so a thread that asks for the table meanwhile
    // finds it filled.
    fEntries = BuiltInTable();
    AnyAlert(" missing File: \n" + fPath);
}

bool STMoney::SaveToFile()
{
    kit::Trace("STMoney::SaveToFile \n");
    const std::string path = GetPathHVN(PathBesideProgram({}, kFolder), kFileName);
    if (kit::WriteFileAtomically(path, MoneyListText(fEntries)) != B_OK) {
        constexpr const char* kFailure = " ... unable to open\n";
        kit::Trace("%s", kFailure);
        ToInfoServer(kFailure, kNoticeExchange, true);
        return false;
    }

    // Whatever is not a currency is a remark: the built-in table counts as 6 currencies and 2
    // remarks.
    const int32 currencies = CountValidQuotes();
    kit::Trace(">>  %d WKNs  und %zu Remarks\nWeIsoList list saved\n", currencies, fEntries.size() - currencies);
    return true;
}

int32 STMoney::IsoHasWIndex(std::string_view code)
{
    // "USDX" finds "USD", but "US" does not, since a shorter code is compared as it is.
    const auto entry = std::ranges::find(fEntries, code.substr(0, kCodeLength), &Wechselkurs::iso);
    if (entry != fEntries.end())
        return static_cast<int32>(entry - fEntries.begin());

    // The whole code is remembered, not its first three characters, so "XXXA" and "XXXB" are
    // reported separately.
    ReportUnknownCode(std::string(code));
    return -1;
}

void STMoney::ReportUnknownCode(const std::string& code)
{
    if (std::ranges::find(fUnknownCodes, code) != fUnknownCodes.end()) {
        kit::Trace("%s schon im String\n", code.c_str());
        return;
    }

    std::string text = " New unknown ISO: " + code + "\n Unknown ISO: ";
    for (const std::string& earlier : fUnknownCodes)
        text += " " + earlier;
    // Added after the text is built, so that the new code is not listed among the earlier ones,
    // and before the alert, so that another lookup of it meanwhile stays quiet.
    fUnknownCodes.push_back(code);
    AnyAlert(text);
}

float STMoney::IsoHasWFactor(int32 index, bool inverse) const
{
    // The -1 of a failed IsoHasWIndex ends here as 0, which makes the whole product in GetUWFactor
    // 0.
    if (index < 0 || index >= std::ssize(fEntries)) {
        kit::Trace("w %d\n", index);
        return 0;
    }

    const float rate = fEntries[index].rate;
    if (rate == 0) {
        kit::Trace("DbZ %d\n", index);
        return 0;
    }
    return inverse ? 1 / rate : rate;
}

float STMoney::GetUWFactor(std::string_view from, std::string_view to)
{
    // Equal texts need no lookup, so even an unknown code converts to itself with 1 and without an
    // alert.
    if (from == to)
        return 1;

    // The first lookup may wait on an alert, and meanwhile the caller's text may change.
    const std::string target(to);
    // The way leads over the euro. With the built-in rates, USD to GBP is 1 / 1.35 * 0.879, about
    // 0.651. The euro as target needs no second lookup.
    const float eurosPerUnit = IsoHasWFactor(IsoHasWIndex(from), true);
    return target == "EUR" ? eurosPerUnit : eurosPerUnit * IsoHasWFactor(IsoHasWIndex(target), false);
}

Wechselkurs* STMoney::GetWkZgr(std::string_view code)
{
    for (Wechselkurs& entry : fEntries) {
        // Unlike IsoHasWIndex, this passes over remarks and stays silent about an unknown code.
        // The answer points into fEntries, so it must not be kept once the table is replaced or
        // freed.
        if (IsCurrency(entry) && entry.iso == code.substr(0, kCodeLength))
            return &entry;
    }
    return nullptr;
}

int32 STMoney::CountValidQuotes() const
{
    return static_cast<int32>(std::ranges::count_if(fEntries, IsCurrency));
}

void STMoney::FillMoneyPopUp(BMenu* menu, uint32 what, bool all) const
{
    if (menu == nullptr)
        return;

    const BMenuItem* marked = menu->FindMarked();
    // Copied because the label belongs to an item that RemoveItems is about to delete.
    const std::string markedLabel = marked ? marked->Label() : "";
    menu->RemoveItems(0, menu->CountItems(), true);

    AddCurrencyItems(*menu, what, all);
    // Also reached when the table has currencies but no favourites and only favourites are wanted.
    // These items carry "-" in place of the entry's texts.
    if (menu->CountItems() == 0) {
        kit::Trace("[oops]");
        for (const char* code : { "EUR", "GBP", "JPY", "USD" })
            AddCurrencyItem(*menu, what, code, nullptr);
    }

    menu->SetFontSize(FO_SIZE);
    // The mark is carried over by label, so it is lost when the new items no longer include that
    // currency.
    if (BMenuItem* item = markedLabel.empty() ? nullptr : menu->FindItem(markedLabel.c_str()))
        item->SetMarked(true);
}

void STMoney::AddCurrencyItems(BMenu& menu, uint32 what, bool all) const
{
    constexpr int32 kMainFavourites = 4;
    for (const Wechselkurs& entry : fEntries) {
        if (entry.kind != Wechselkurs::kFavourite)
            continue;
        AddCurrencyItem(menu, what, entry.display, &entry);
        // The separator counts as an item too, so the count goes from 4 to 5 and the next
        // favourite makes it 6. The test thus holds only once.
        if (!all && menu.CountItems() == kMainFavourites)
            menu.AddSeparatorItem();
    }
    if (!all)
        return;

    if (menu.CountItems() > 0)
        menu.AddSeparatorItem();
    for (const Wechselkurs& entry : fEntries) {
        if (entry.kind == Wechselkurs::kCurrency)
            AddCurrencyItem(menu, what, entry.display, &entry);
    }
}

void STMoney::PrintToStream() const
{
    for (const Wechselkurs& entry : fEntries)
        entry.Zeigen();
    kit::Trace(
        "DefCurr.: W %s | M %s | T %s\n", fWorkerCurrency.c_str(), fMaterialCurrency.c_str(), fTargetCurrency.c_str());
}
