/*
 * Works out what a subjob or a memo costs in its own currency, and converts that amount in a
 * separate step. CostOfMemo relies on SplitMemo to find the amount and currency in the text.
 */
#include "model/Cost.h"

#include "base/Text.h"
#include "model/ProzBalken.h"
#include "model/STMoney.h"
#include "model/Worker.h"

Cost CostOfSubjob(const ProzBalken& subjob)
{
    const Worker* worker = subjob.worker.Get();
    if (worker == nullptr || subjob.infoField)
        return {};
    return { worker->GetLohnGehalt(false) * TInt2float(subjob.hours), worker->currency };
}

MemoParts SplitMemo(std::string_view memo)
{
    const size_t brace = memo.rfind('{');
    if (brace == memo.npos)
        return { memo, {}, {} };

    // Without a '|' the braces hold no cost, but they and what follows are still dropped from the
    // text.
    const std::string_view costPart = memo.substr(brace + 1);
    const size_t bar = costPart.rfind('|');
    if (bar == costPart.npos)
        return { memo.substr(0, brace), {}, {} };

    const std::string_view currency = costPart.substr(bar + 1);
    return { memo.substr(0, brace), costPart.substr(0, bar), currency.substr(0, currency.rfind('}')) };
}

Cost CostOfMemo(std::string_view memo)
{
    const MemoParts parts = SplitMemo(memo);
    return { LeadingFloat(WithoutChars(parts.amount, " ")), WithoutChars(parts.currency, " }") };
}

float ConvertCost(const Cost& cost, const std::string& target)
{
    // Nothing charged means no currency to look up, which would otherwise raise the alert for an
    // unknown one.
    if (cost.amount == 0 && cost.currency.empty())
        return 0;
    return cost.amount * STMoney::getSTMoney()->GetUWFactor(cost.currency, target);
}
