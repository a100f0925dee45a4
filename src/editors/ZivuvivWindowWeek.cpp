// The week model and the details of the worker window: the times of the chosen weekday, the pay, the currency, the
// maintainer and the birthday in the worker's People file.
//
// The value fields commit through the application, so their message may come after another worker or weekday is
// shown. Each field's message therefore names the worker ("worker_id") and, for the times, the weekday ("weekday")
// it was edited for, and a value is applied to those, never to what is shown by then.

#include "editors/ZivuvivWindow.h"

#include "base/Alerts.h"
#include "base/MenuSearch.h"
#include "base/Post.h"
#include "base/Text.h"
#include "editors/PeopleList.h"
#include "editors/WeekGraph.h"
#include "editors/WeekView.h"
#include "kit/interface/CheckBox.h"
#include "kit/interface/Font.h"
#include "kit/interface/MenuItem.h"
#include "kit/interface/StringView.h"
#include "kit/support/Trace.h"
#include "model/STWorker.h"
#include "model/WorkerReplan.h"
#include "settings/Labels.h"
#include "settings/Settings.h"
#include "widgets/EBox.h"
#include "widgets/EMenuField.h"
#include "widgets/TIOView.h"
#include "widgets/XButton.h"

#include <charconv>
#include <cmath>

namespace {

constexpr const char* kWorkerField = "worker_id";
constexpr const char* kWeekdayField = "weekday";
constexpr const char* kNoTime = " -";
constexpr const char* kBirthdayAttribute = "META:birthday";
constexpr int32 kMostOffDays = 255;
// The items from this place on are moved to the top when chosen; the four main favourites stand above.
constexpr int32 kFirstMovedCurrency = 5;
constexpr int32 kCurrencyBytes = 6;
constexpr float kFieldFontSize = 12;

std::string Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == text.npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A whole number and nothing else, or none.
std::optional<int32> WholeNumber(std::string_view text)
{
    const std::string number = Trimmed(text);
    int32 value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// An amount of 0 or more, with a decimal point or comma, or none.
std::optional<double> Amount(std::string_view text)
{
    const std::string number = ReplaceAll(Trimmed(text), ",", ".");
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

void SetBold(TIOView* field, bool bold)
{
    field->SetFont(bold ? be_bold_font : be_plain_font);
    field->SetFontSize(kFieldFontSize);
    field->Invalidate();
}

void SetShown(BView* view, bool shown)
{
    if (shown && view->IsHidden())
        view->Show();
    else if (!shown && !view->IsHidden())
        view->Hide();
}

} // namespace

void ZivuvivWindow::CloseValueEditors()
{
    for (TIOView* field : { fWeekView->OffDaysField(), fWeekView->WageField(), fWeekView->SalaryField(),
             fWeekView->BirthdayField(), fStartField, fHoursField, fBreakField })
        field->DecBTC();
}

void ZivuvivWindow::TagValueFields(const Worker& worker)
{
    for (TIOView* field : { fWeekView->OffDaysField(), fWeekView->WageField(), fWeekView->SalaryField(),
             fWeekView->BirthdayField(), fStartField, fHoursField, fBreakField })
        field->Message().SetInt32(kWorkerField, worker.id);
}

Worker* ZivuvivWindow::AddressedWorker(const BMessage& message) const
{
    const STWorker* workers = STWorker::getSTWorker();
    if (!workers)
        return nullptr;
    if (message.HasInt32(kWorkerField))
        return workers->GetWorkerWithID(message.GetInt32(kWorkerField, 0));
    return ShownWorker();
}

void ZivuvivWindow::ZeigeDaytime(const BMessage* message)
{
    for (TIOView* field : { fStartField, fHoursField, fBreakField })
        field->DecBTC();
    const int32 day = message ? message->GetInt32("daytime", kNoWeekday) : kNoWeekday;

    const float top = fPanel->Bounds().bottom - 26;
    float left = BU_breite + 20;
    for (TIOView* field : { fStartField, fHoursField, fBreakField }) {
        field->MoveTo(left, top);
        left += field->Bounds().Width() + 10;
    }

    const Worker* worker = ShownWorker();
    if (!IsWeekday(day) || !worker) {
        for (TIOView* field : { fStartField, fHoursField, fBreakField }) {
            SetShown(field, false);
            field->SetText(kNoTime);
            field->Message().SetInt32(kWeekdayField, kNoWeekday);
        }
        fSelectedDay = kNoWeekday;
        fWeekView->SetSelectedDay(kNoWeekday);
        return;
    }

    fSelectedDay = day;
    fWeekView->SetSelectedDay(day);
    ShowDayTimes(worker->week[day]);
    for (TIOView* field : { fStartField, fHoursField, fBreakField }) {
        SetShown(field, true);
        field->Message().SetInt32(kWeekdayField, day);
    }
}

void ZivuvivWindow::SetDaytime(const BMessage* message)
{
    Worker* worker = AddressedWorker(*message);
    if (!worker || std::string_view(message->GetString("_cancel", "no")) == "yes")
        return;
    const int32 index = STWorker::getSTWorker()->FindWorkerNrOverID(worker->id);
    const bool shown = worker == ShownWorker();
    const int32 day = message->GetInt32(kWeekdayField, fSelectedDay);
    if (!IsWeekday(day)) {
        for (TIOView* field : { fStartField, fHoursField, fBreakField })
            field->SetText(kNoTime);
        return;
    }

    // A text without a digit is no time; the day keeps the one it had.
    const std::string text = message->GetString("_value", "");
    daymark& times = worker->week[day];
    if (text.find_first_of("0123456789") != text.npos) {
        const TInt value = str2Tint(text);
        if (message->what == 'DAYs')
            times.start = value;
        else if (message->what == 'DAYa')
            times.hours = value;
        else
            times.breakTime = value;
        SetETime(times);
    }

    const TInt formerWeekHours = worker->weekHours;
    worker->SetWochenStd();
    if (shown && day == fSelectedDay)
        ShowDayTimes(times);
    if (shown) {
        ShowWeeklyHours(*worker);
        ShowPay(*worker);
        fWeekView->Invalidate();
    }
    // A new start time alone moves the bar, but leaves the capacity as it was.
    if (worker->weekHours == formerWeekHours)
        return;
    worker->AllDaysTable();
    ReplanOrdersOfWorker(index);
}

// An editor that is open keeps what is typed in it.
void ZivuvivWindow::ShowDayTimes(const daymark& times)
{
    fStartField->SetText(TInt2str(times.start));
    fHoursField->SetText(TInt2str(times.hours));
    fBreakField->SetText(TInt2str(times.breakTime));
}

void ZivuvivWindow::ZeigeDetails(const BMessage*)
{
    ZeigeDaytime(nullptr);
    fDetailsMode = fWeekView->Mode() != WeekView::kWeekGraph;
    fSwitchButton->SetBitmap(fDetailsMode ? XButton::kIconWeekGraph : XButton::kIconWorkerDetails);
    SetMarkedMenuItems();
    fWeekView->Invalidate();
}

// The menu items ask for one mode; the switch button turns to the other.
void ZivuvivWindow::SwitchMode(const BMessage* message)
{
    const int32 mode = message->GetInt32("mode", fDetailsMode ? WeekView::kWeekGraph : WeekView::kDetails);
    fWeekView->SetVModus(mode);
    ZeigeDetails(message);
}

void ZivuvivWindow::SetDetails(const BMessage* message)
{
    Worker* worker = AddressedWorker(*message);
    if (!worker || std::string_view(message->GetString("_cancel", "no")) == "yes")
        return;
    const std::string value = message->GetString("_value", "-");
    kit::Trace(" value: '%s' (%d)\n", value.c_str(), worker->id);
    message->PrintToStream();
    if (message->HasString("_isoID"))
        kit::Trace("isoID: '%s'\n", message->GetString("_isoID"));
    switch (message->what) {
    case 'WD_1':
        if (const std::optional<int32> days = WholeNumber(value); days && *days >= 0 && *days <= kMostOffDays)
            worker->maxHdy = static_cast<uint8>(*days);
        else
            AnyAlert(Tr("Off-days per year are a whole number from 0 to 255."));
        break;
    case 'WD_2':
    case 'WD_9':
        SetPay(*worker, value, message->what == 'WD_9');
        break;
    case 'WD_4':
        ChooseCurrency(*worker, *message);
        break;
    case 'WD_5':
        WriteBirthday(*worker, value);
        break;
    case 'WD_6':
        SetMaintainer(*worker, message->GetInt32("be:value", 0) == B_CONTROL_ON);
        break;
    }

    // The alerts let go of the project lock, and the worker may have gone meanwhile.
    if (Worker* now = ShownWorker()) {
        FillDetailFields(*now);
        ShowCounters(*now);
    }
}

void ZivuvivWindow::SetPay(Worker& worker, const std::string& text, bool asMonthly)
{
    std::optional<double> amount = Amount(text);
    if (!amount) {
        AnyAlert(Tr("A wage or salary is an amount of 0 or more."));
        return;
    }
    // A salary is kept to a tenth of a cent, rounded up.
    if (asMonthly)
        amount = std::ceil(*amount * 1000) / 1000;
    if (FloatsGleich(static_cast<float>(*amount), worker.GetLohnGehalt(asMonthly)))
        return;
    worker.monthly = asMonthly;
    worker.wage = static_cast<float>(*amount);
    kit::Trace("  SET %.6f \n", worker.wage);
}

void ZivuvivWindow::SetMaintainer(Worker& worker, bool preferred)
{
    STWorker* workers = STWorker::getSTWorker();
    workers->FindMaintainerID(preferred ? worker.id : 0);
    kit::Trace(preferred ? "SetNewMaintainer : %d \n" : "DeleteMaintainer : %d \n", worker.id);
    PostToApp('WBRA');
}

// The People file keeps the text with one blank after it, which is not taken along when it is read back.
void ZivuvivWindow::WriteBirthday(Worker& worker, const std::string& value)
{
    if (!worker.hasPeople || worker.peopleNode.InitCheck() != B_OK)
        return;
    const std::string birthday = Trimmed(value);
    if (birthday == Tr("Empty.."))
        return;
    const status_t result = worker.peopleNode.WriteAttrString(kBirthdayAttribute, birthday + " ");
    kit::Trace("%d WriteAttr...\n", static_cast<int32>(result));
    // The timeline reads the day anew.
    worker.birthdayYDay = 0;
}

void ZivuvivWindow::ChooseCurrency(Worker& worker, const BMessage& message)
{
    const std::string code = message.GetString("_isoID", "");
    kit::Trace("%d =_name: %s\n", worker.id, code.c_str());
    if (code.empty())
        return;
    worker.currency = code.substr(0, kCurrencyBytes);
    EMenuField* field = fWeekView->CurrencyField();
    if (!field)
        return;

    BMenu* menu = field->Menu();
    BMenuItem* item = OwnFindMenuItem(menu, code.c_str(), false);
    if (!item)
        return;
    if (menu->IndexOf(item) >= kFirstMovedCurrency) {
        menu->RemoveItem(item);
        menu->AddItem(item, 0);
        if (BMenuItem* pushed = menu->RemoveItem(kFirstMovedCurrency))
            menu->AddItem(pushed, kFirstMovedCurrency - 1);
        kit::Trace("index at > 4 pushed :) \n");
    }
    item->SetMarked(true);
}

void ZivuvivWindow::MarkCurrency(const std::string& code)
{
    EMenuField* field = fWeekView->CurrencyField();
    if (!field || code.empty())
        return;
    if (BMenuItem* item = OwnFindMenuItem(field->Menu(), code.c_str(), false))
        item->SetMarked(true);
}

void ZivuvivWindow::FillDetailFields(const Worker& worker)
{
    ShowPay(worker);
    fWeekView->OffDaysField()->SetText(StringPrintf("%d ", worker.maxHdy));
    fWeekView->MaintainerBox()->SetValue(worker.maintainer ? B_CONTROL_ON : B_CONTROL_OFF);

    if (worker.hasPeople && worker.peopleNode.InitCheck() == B_OK) {
        const std::string birthday = Trimmed(PeopleList::ReadText(worker.peopleNode, kBirthdayAttribute));
        fWeekView->BirthdayField()->SetText(birthday.empty() ? Tr("Empty..") : birthday);
    }
    MarkCurrency(worker.currency);
}

// The kind of the amount that the worker keeps is shown in bold; the other figure is reckoned from it.
void ZivuvivWindow::ShowPay(const Worker& worker)
{
    TIOView* wage = fWeekView->WageField();
    TIOView* salary = fWeekView->SalaryField();
    SetBold(wage, !worker.monthly);
    SetBold(salary, worker.monthly);
    wage->SetText(StringPrintf("%.2f ", worker.GetLohnGehalt(false)));
    salary->SetText(StringPrintf("%.2f ", worker.GetLohnGehalt(true)));
}
