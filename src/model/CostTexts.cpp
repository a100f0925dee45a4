// The cost texts that the finance window shows for an order or a worker.
//
// Converting a currency may wait on an alert, and the records may be gone when it returns. So both
// texts first take what they need from the records, and only then convert.

#include "base/Text.h"
#include "kit/interface/TextView.h"
#include "kit/support/Trace.h"
#include "model/Cost.h"
#include "model/FormatLine.h"
#include "model/STOrder.h"
#include "model/Worker.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

namespace {

// A finished text with its unconverted cost: all that a line needs once the record may be gone.
struct CostLine {
    std::string text;
    Cost cost;
};

std::string AmountText(float amount, const std::string& currency)
{
    return StringPrintf("%.2f %s", amount, currency.c_str());
}

std::string CountHeading(size_t count, const char* label)
{
    return StringPrintf("\t\t-- %zu %s --\n", count, label);
}

std::string OrderCostText(const Order& order)
{
    const Prefs& prefs = *Prefs::getSTPrefs();
    // This copy keeps the amounts and their labels in one currency, even if the setting changes
    // while an alert is open.
    const std::string target = cdTarget;
    std::string text = " " + ReplaceAll(FormatOrder(prefs.templ_order, order), " :", "\t:") + "  \n\n";
    std::vector<CostLine> subjobs;
    // Both lists are filled completely before the first conversion. Calling ConvertCost inside
    // these loops would leave them running over records that may have been deleted.
    for (const auto& subjob : order.subjobs)
        subjobs.push_back({ subjob->CostInfo(), CostOfSubjob(*subjob) });
    std::vector<CostLine> memos;
    for (const std::string& memo : order.memos)
        memos.push_back({ FormatMemo(prefs.templ_memo, memo), CostOfMemo(memo) });

    float total = 0;
    // Adds to the total as well as making the text, so it must run exactly once for each line, and
    // before the total is printed.
    const auto charge = [&](const Cost& cost) {
        const float amount = ConvertCost(cost, target);
        total += amount;
        return AmountText(amount, target);
    };

    text += CountHeading(subjobs.size(), Tr("Subjobs"));
    for (const CostLine& line : subjobs)
        text += line.text + " \t\t" + charge(line.cost) + "\n";
    text += " \n";

    if (!memos.empty())
        text += CountHeading(memos.size(), Tr("MemoText"));
    // No line break is added between memos; one has to come from a 'B' in the memo template or
    // from the memo itself.
    for (const CostLine& line : memos)
        text += line.text + "\t\t\t\t\t" + charge(line.cost);

    return text + "\n\t\t\t\t\t\t\t\t---------------\n\t\t\t\t\t\t\t\t" + AmountText(total, target);
}

std::string WorkerCostText(const Worker& worker, const STOrder& orders)
{
    const std::string target = cdTarget;
    const std::string fields = FormatWorker(Prefs::getSTPrefs()->templ_worker, worker);
    // The order matters for labels that end in a colon themselves: ": :" becomes a tab and a colon
    // first, then a remaining "Name:: Bob" is reduced to "Name: Bob".
    std::string text = ReplaceAll(ReplaceAll(fields, ": :", "\t:"), "::", ":");
    text += StringPrintf("\n\n\t\t-- %s --\n", Tr("Subjobs"));

    std::vector<ProzBalken*> subjobs;
    // The list holds bare pointers into the orders, so it is used up before ConvertCost is called
    // below.
    orders.SammlePpInList(subjobs);
    TInt hours = 0;
    for (const ProzBalken* subjob : subjobs) {
        if (subjob->workerID != worker.id)
            continue;
        hours = Add2TInt(hours, subjob->hours);
        text += subjob->CostInfo();
    }

    // The wage is applied once to the summed hours. From here on only this copy is used, not the
    // worker.
    const Cost wages { worker.GetLohnGehalt(false) * TInt2float(hours), worker.currency };
    text += "\n\n\t\t\t\t\t\t------------\n\t\t\t\t\t\t\t\t" + AmountText(wages.amount, wages.currency) + "\n";
    // The worker's own currency is shown in any case, the target currency only as a second line
    // when it differs.
    if (wages.currency != target)
        text += "\n\t\t\t\t\t\t\t" + AmountText(ConvertCost(wages, target), target) + "\n";
    return text;
}

}

std::string ProzBalken::CostInfo() const
{
    return FormatSubjob(Prefs::getSTPrefs()->templ_subjob, *this);
}

void Order::CalcCostInfo(BTextView* view) const
{
    // Leaving early for a hidden view also avoids the conversions and their alerts.
    if (view == nullptr || view->IsHidden()) {
        kit::Trace("TextView is Hidden \n");
        return;
    }
    view->SetText(OrderCostText(*this).c_str());
}

void Worker::CalcCostInfo(BTextView* view) const
{
    // Unlike for an order, a null view is allowed here: the text then goes to the trace.
    if (view != nullptr && view->IsHidden()) {
        kit::Trace("W TextView is Hidden \n");
        return;
    }
    const STOrder* orders = STOrder::getSTOrder();
    if (orders == nullptr) {
        kit::Trace("W no STOrder\n");
        return;
    }

    const std::string text = WorkerCostText(*this, *orders);
    if (view != nullptr)
        view->SetText(text.c_str());
    else
        kit::Trace("%s", text.c_str());
}
