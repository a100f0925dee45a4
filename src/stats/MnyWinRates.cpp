// The exchange-rate page of the finance window, and the import of rate tables into the currency list.

#include "stats/MnyWin.h"

#include "base/Alerts.h"
#include "base/FourCharCode.h"
#include "base/MenuSearch.h"
#include "base/Output.h"
#include "base/ProjectLock.h"
#include "base/Text.h"
#include "kit/app/Clipboard.h"
#include "kit/interface/Button.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/Menu.h"
#include "kit/storage/EntryRef.h"
#include "kit/support/Autolock.h"
#include "kit/support/Trace.h"
#include "model/STMoney.h"
#include "settings/Labels.h"
#include "settings/Notices.h"
#include "settings/RateService.h"
#include "stats/RateDownload.h"
#include "stats/RateTable.h"
#include "widgets/EBox.h"
#include "widgets/TIOView.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is read of a dropped file.
constexpr size_t kDroppedFileLimit = 16384;
constexpr const char* kPlainText = "text/plain";

// The value fields post to the application, so an edit may come back after another currency was chosen. Each
// carries the code of the currency for which it was typed.
constexpr const char* kEditedFor = "_iso";

// Costs are divided by rates, so a rate must be a positive number.
bool TakeRate(Wechselkurs& entry, std::string_view typed)
{
    std::string decimal(typed);
    if (const size_t comma = decimal.find(','); comma != decimal.npos)
        decimal[comma] = '.';
    const float rate = LeadingFloat(decimal);
    if (!(rate > 0)) {
        kit::Trace("%s: no rate '%s'\n", entry.iso.c_str(), decimal.c_str());
        return false;
    }
    entry.rate = rate;
    return true;
}

void TakeInfo(Wechselkurs& entry, std::string_view typed)
{
    entry.name = typed;
    entry.Fazit();
}

std::string RateText(const Wechselkurs& entry)
{
    return StringPrintf("%.5f", entry.rate);
}

// At most the first kDroppedFileLimit bytes. A longer file is cut after a blank or line break, so that no rate is
// read with digits missing. Only a plain file is read: a pipe could block the window for good.
std::string ReadDroppedFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return {};
    struct stat status { };
    std::string text(kDroppedFileLimit, '\0');
    ssize_t size = 0;
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode))
        size = read(file, text.data(), text.size());
    close(file);
    text.resize(std::max<ssize_t>(size, 0));

    if (status.st_size > static_cast<off_t>(kDroppedFileLimit))
        text.resize(text.find_last_of(" \t\r\n") + 1);
    return text;
}

std::string PlainTextOf(const BMessage& message)
{
    const void* data = nullptr;
    ssize_t size = 0;
    if (message.FindData(kPlainText, B_MIME_TYPE, &data, &size) == B_OK)
        return std::string(static_cast<const char*>(data), size);
    return message.GetString(kPlainText, "");
}

// The clipboard's text, or `text` when it holds none. Another program may be slow to hand its clipboard over, so
// the records are left to the other windows meanwhile.
std::string ClipboardText(std::string text)
{
    const ProjectLock::Released released;
    if (!be_clipboard->Lock())
        return text;
    if (const BMessage* clip = be_clipboard->Data()) {
        if (const std::string pasted = PlainTextOf(*clip); !pasted.empty())
            text = ReplaceAll(pasted, "Realtime Kurs", "");
    } else {
        kit::Trace("Bad Message..\n");
    }
    be_clipboard->Unlock();
    return text;
}

}

void MnyWin::EditExchange(BMessage* message)
{
    if (message == nullptr) {
        kit::Trace("no event !\n");
        return;
    }

    switch (message->what) {
    case 'MN_d':
    case 'MN_i':
        ChooseCurrency(message->GetString("_name", ""));
        break;
    case 'MNwk':
    case 'MNwi':
    case 'MNws':
        ApplyEdit(*message);
        break;
    case 'MNwS':
        SaveCurrencies();
        break;
    case 'MNoa':
        OpenFileWithTracker(STMoney::getSTMoney()->PathToFile().c_str());
        break;
    default:
        kit::Trace("EditExchange ?? '%s'\n", long2asc(message->what).c_str());
    }
}

void MnyWin::ChooseCurrency(const std::string& name)
{
    // What is being typed belongs to the currency shown so far.
    fFactor->DecBTC();
    fExchangeInfo->DecBTC();

    // Asking for an unknown code shows an alert, during which the list is left to others; the entry is looked up
    // after it.
    STMoney& money = *STMoney::getSTMoney();
    fRememberedIndex = money.IsoHasWIndex(name);
    const Wechselkurs* entry = money.GetWkZgr(name);
    fEditedCode = entry ? entry->iso : "";
    if (entry != nullptr) {
        if (BMenuItem* item = OwnFindMenuItem(fExchangeMenu, entry->iso.c_str(), false))
            item->SetMarked(true);
        fFactor->SetText(RateText(*entry));
        fExchangeInfo->SetText(entry->name);
        fSelectable->SetValue(entry->kind == Wechselkurs::kFavourite);
    }

    const bool editable = entry == nullptr || entry->update;
    for (TIOView* field : { fFactor, fExchangeInfo }) {
        field->Message().SetString(kEditedFor, fEditedCode);
        field->SetEnabled(editable);
    }
    fExchange->Invalidate();
}

void MnyWin::ApplyEdit(const BMessage& message)
{
    const BAutolock lock(this);
    const bool fromField = message.what != 'MNws';
    const std::string editedFor = fromField ? message.GetString(kEditedFor, fEditedCode.c_str()) : fEditedCode;
    Wechselkurs* entry = editedFor.empty() ? nullptr : STMoney::getSTMoney()->GetWkZgr(editedFor);

    if (entry == nullptr) {
        kit::Trace("bad WkInEdit \n");
    } else if (editedFor != fEditedCode) {
        const std::string typed = message.GetString("_value", "");
        if (message.what == 'MNwk')
            TakeRate(*entry, typed);
        else
            TakeInfo(*entry, typed);
    } else {
        const auto kind = fSelectable->Value() ? Wechselkurs::kFavourite : Wechselkurs::kCurrency;
        const bool kindChanged = kind != entry->kind;
        entry->kind = kind;
        TakeInfo(*entry, fExchangeInfo->Text());
        if (!TakeRate(*entry, fFactor->Text()))
            fFactor->SetText(RateText(*entry));
        if (kindChanged)
            RefillExchangeMenu();
        kit::Trace("WkInEdit %s: %.5f '%s'\n", entry->iso.c_str(), entry->rate, entry->name.c_str());
    }

    fSave->SetEnabled(true);
    fExchange->Invalidate();
}

// A failed save has told the user and kept the old file; Save stays on for another try.
void MnyWin::SaveCurrencies()
{
    const BAutolock lock(this);
    if (STMoney::getSTMoney()->SaveToFile())
        fSave->SetEnabled(false);
}

// The three default menus keep their items until the window is opened again.
void MnyWin::RefillExchangeMenu()
{
    STMoney::getSTMoney()->FillMoneyPopUp(fExchangeMenu, 'MN_d', true);
    fExchangeMenu->SetTargetForItems(this);
    if (BView* field = fExchange->FindView("tMF"))
        field->Invalidate();
}

void MnyWin::ScanDropped(BMessage* message)
{
    if (fImport->IsHidden()) {
        kit::Trace("*** Flasches View on Top !\n");
        return;
    }

    const std::string text = DroppedText(*message);
    RateTable table(*STMoney::getSTMoney(), RateTable::TodaysStamp());
    const RateImport import = table.Read(text);

    BMessage euro('MN_i');
    euro.AddString("_name", "EUR");
    PostMessage(&euro);
    fSave->SetEnabled(true);
    AnyAlert(import.Summary());
    if (import.updates > 0)
        PostMessage('MNws');
}

std::string MnyWin::DroppedText(const BMessage& message)
{
    switch (message.what) {
    case B_SIMPLE_DATA: {
        entry_ref ref;
        if (message.FindRef("refs", &ref) != B_OK)
            return {};
        std::string text = ReadDroppedFile(ref.Path());
        if (const std::string source = RateTable::SourceTag(text); !source.empty()) {
            kit::Trace("UPData from:  %s\n", source.c_str());
            AnyAlert(source, " Aha ");
        }
        return text;
    }
    case B_MIME_DATA:
    case B_PASTE: {
        // Only a paste takes the clipboard; a dropped text stands for itself.
        std::string text = PlainTextOf(message);
        if (message.what == B_PASTE)
            text = ClipboardText(text);
        text += "\n";
        kit::Trace("MIME-PSTE#(%zu)##\n%s\n###\n", text.size(), text.c_str());
        return text;
    }
    default:
        kit::Trace("oops :\n");
        message.PrintToStream();
        return {};
    }
}

// The window answers nothing while the programs run: their own time-outs bound the wait.
void MnyWin::GetKurseFromNet()
{
    const char* idleLabel = Tr(curlab, 18);
    ToInfoPopper("Check host..", kNoticeExchange, false);
    SetDownloadLabel("Look up Host...");
    ProjectLock::Pause(10'000);

    const RateService service = RateService::Read();
    bool reached = service.IsUsable();
    if (!reached) {
        kit::Trace("rate service '%s' '%s' refused\n", service.host.c_str(), service.address.c_str());
    } else {
        const ProjectLock::Released released;
        reached = RateDownload::HostAnswers(service.host);
    }
    if (!reached) {
        ToInfoPopper("no Host / no connect..", kNoticeExchange, true);
        SetDownloadLabel(idleLabel);
        return;
    }

    SetDownloadLabel("Host found...");
    ProjectLock::Pause(1'000);
    std::string page;
    {
        const ProjectLock::Released released;
        page = RateDownload::FetchPage(service.PageAddress());
    }
    ProjectLock::Pause(50'000);
    if (page.empty()) {
        ToInfoPopper("exchange fail..", kNoticeExchange, true);
        SetDownloadLabel(idleLabel);
        return;
    }

    SetDownloadLabel("Loading Data...");
    BMessage drop(B_SIMPLE_DATA);
    const entry_ref ref(page);
    drop.AddRef("refs", &ref);
    ScanDropped(&drop);
    unlink(page.c_str());
    ProjectLock::Pause(10'000);

    SetDownloadLabel("Import Data...");
    BMessage save('MNwS');
    EditExchange(&save);
    SetDownloadLabel(idleLabel);
}

void MnyWin::SetDownloadLabel(const char* label)
{
    fDownload->SetLabel(label);
    UpdateIfNeeded();
}
