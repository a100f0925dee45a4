#pragma once

#include "kit/interface/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BButton;
class BCheckBox;
class BListItem;
class BMenu;
class BOutlineListView;
class BScrollView;
class BStringView;
class BTextView;
class EBox;
class TIOView;

// The finance window: the default currencies, the rate per euro of each currency with the import of rate tables,
// and the cost text of each order and worker of the open project.
//
// A list on the left offers three pages (defaults, exchange rate, import) and the orders and workers, which it keeps
// by ID. The window reads and changes the currency list and reads the project under the project lock, which it holds
// while it dispatches. MnyWin.cpp builds the window and handles the list; MnyWinRates.cpp edits the rates and imports
// rate tables.
class MnyWin : public BWindow {
public:
    // The open window unchanged; otherwise a new one, shown at the frame kept in the preferences. The argument serves
    // only while there are no preferences. The caller holds the project lock.
    static MnyWin* getMnyWin(BRect frame);
    ~MnyWin() override;

    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;
    void FrameMoved(BPoint position) override;
    void FrameResized(float width, float height) override;

    // Rebuilds the list from the project, as it is now.
    void FillProjectData();
    // Shows the page, order or worker that an 'MN_x' message names.
    void WhatsUp(BMessage* message);
    // The exchange-rate page's codes.
    void EditExchange(BMessage* message);
    // Reads the rates out of a dropped file or text, or a paste, while the import page is shown.
    void ScanDropped(BMessage* message);
    // Fetches a rate table from the rate service, reads it and saves the currency list.
    void GetKurseFromNet();
    void SetUserAvalible();
    void Draw(BRect updateRect);

private:
    explicit MnyWin(BRect frame);

    void AddPages(BView* background);
    void AddDefaultsPage();
    void AddExchangePage();
    void AddImportPage();
    void AddCostText(BView* background);
    void AddList(BView* background);
    BMenu* CurrencyMenu(uint32 what, bool all, const std::string& marked);
    void CheckDownloadTool();

    struct Record {
        std::string name;
        int32 id;
    };
    void AddRecords(int32 type, int32 lastIndex, const std::function<std::optional<Record>(int32)>& recordAt);
    void AddItem(BListItem* item);
    void AnnounceSelection();

    void SetDefaultCurrency(uint32 what);
    void ShowPage(int32 index);
    void ShowOrder(int32 id);
    void ShowWorker(int32 id);
    void RefreshCosts();
    void HideAll();
    void SetInfo(const std::string& text);

    void ChooseCurrency(const std::string& name);
    void ApplyEdit(const BMessage& message);
    void SaveCurrencies();
    void RefillExchangeMenu();
    void SetDownloadLabel(const char* label);
    std::string DroppedText(const BMessage& message);

    static inline MnyWin* mn_Zgr = nullptr; // guarded by the project lock

    // The currency of the exchange-rate page, by its code (the page's WkInEdit); empty when there is none.
    std::string fEditedCode;
    // IsoHasWIndex of the edited currency; 100 until one is chosen.
    int32 fRememberedIndex = 100;
    std::string fChosenCode;
    // By ID, and at most one of them: the order or the worker whose cost text is shown, or -1.
    int32 fShownOrder = -1;
    int32 fShownWorker = -1;

    BStringView* fInfo = nullptr;
    BView* fBackground = nullptr;
    EBox* fDefaults = nullptr;
    EBox* fExchange = nullptr;
    EBox* fImport = nullptr;
    BMenu* fExchangeMenu = nullptr;
    TIOView* fFactor = nullptr;
    TIOView* fExchangeInfo = nullptr;
    BCheckBox* fSelectable = nullptr;
    BButton* fSave = nullptr;
    BButton* fDownload = nullptr;
    BTextView* fCostText = nullptr;
    BScrollView* fCostScroller = nullptr;
    BOutlineListView* fList = nullptr;
    // The list does not own its items.
    std::vector<std::unique_ptr<BListItem>> fItems;
};
