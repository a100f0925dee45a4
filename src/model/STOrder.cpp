/*
 * Keeps the open project's orders and tells the windows of changes by messages to the application.
 * The position in the list is both the display order and the optimiser's priority, which is why
 * sorting is refused while an optimised plan is uncommitted. markedIndex is such a position as
 * well, so code that sorts or erases has to adjust it. Orders are owned here and handed out as
 * plain pointers, which last until the order is deleted, not until the list changes. Methods that
 * change dates check the orders again before they post their messages.
 */
#include "model/STOrder.h"

#include "base/Alerts.h"
#include "base/ColorGenerator.h"
#include "base/Paths.h"
#include "base/Post.h"
#include "base/ProjectGlobals.h"
#include "base/ProjectLock.h"
#include "kit/app/Application.h"
#include "kit/interface/Menu.h"
#include "kit/support/Trace.h"
#include "model/DetailsRequest.h"
#include "model/HierarchyRule.h"
#include "model/RecordFile.h"
#include "model/STWorker.h"
#include "settings/Labels.h"
#include "settings/Notices.h"
#include "settings/Settings.h"

#include <algorithm>
#include <strings.h>

namespace {

// The windows get this pause to act on the notices so far before the next ones arrive.
constexpr bigtime_t kNoticePause = 100'000;

// A project of a few orders is not worth a reminder to replan it.
constexpr size_t kMinUnkemptOrders = 3;

// Dates are compared as numbers: 15 March 2024 is 20240315, and MonthOf cuts that to 202403.
int32 DayNumber(const std::string& text)
{
    return CDay2long(str2CDay(text));
}

// As year * 100 + month.
int32 MonthOf(const Order& order, OrderDateKind kind)
{
    return DayNumber(kind == kDeadlines ? order.deadline : order.planDate) / 100;
}

} // namespace

STOrder* STOrder::getSTOrder()
{
    // A DEFS_ORD_IO that is too short means that no project is open, and the answer stays null.
    if (!sInstance && DEFS_ORD_IO.size() >= kMinProjectNameLength) {
        // Published before it loads, since checking the orders asks for the list.
        sInstance.reset(new STOrder);
        sInstance->Load();
    }
    return sInstance.get();
}

STOrder::STOrder()
    : projectName(DEFS_ORD_IO)
{
}

void STOrder::Load()
{
    // An unnamed project has nothing to load and starts with an empty list, but it is announced
    // like any other.
    if (projectName != kUnnamedProject) {
        LoadOrder(PathBesideProgram("defs", projectName, ".wqo"));
        const STWorker* workers = STWorker::getSTWorker();
        if (workers && workers->GetWMax() >= 0)
            CheckAllOrders();
        else
            kit::Trace("THERE ARE NO WORKERS !\n");
    }
    ord_exist = true;
    PostToApp('Oyes');
}

STOrder::~STOrder()
{
    ord_exist = false;
    PostToApp('TUPD');
    ShowInDetails(nullptr, "unload", " .. ~STOrder() ");
}

void STOrder::DeleteMe()
{
    ProjectLock lock;
    // The list is emptied before 'O_no' goes out, and sInstance stays set during the pause. A
    // window that reacts to the message finds an empty list instead of deleted orders.
    while (!fOrders.empty())
        fOrders.pop_back();
    PostToApp('O_no');
    if (be_app)
        ProjectLock::Pause(kNoticePause);
    // The name must go before the list. With the old name still set, the next getSTOrder would
    // open the project again.
    DEFS_ORD_IO = "-";
    sInstance.reset();
    PostToApp('SW_U');
}

void STOrder::ShowInDetails(const Order* order, const char* type, const char* info)
{
    BMessage notice = DetailsRequest(order, type, order);
    if (info)
        notice.AddString("_Info", info);
    PostToApp(notice);
}

void STOrder::SetNewProjectName(const std::string& name)
{
    projectName = name;
    CheckNetService();
}

void STOrder::CheckNetService()
{
    // Reset first, so that no restriction remains from an earlier name, even when there are no
    // workers.
    restrictedWorkerID = kNobodyRestricted;
    STWorker* workers = STWorker::getSTWorker();
    if (!workers) {
        kit::Trace("CheckNetService No worker\n");
        return;
    }

    if (projectName.find('(') != std::string::npos) {
        workers->netClient = true;
        for (const auto& worker : workers->Workers()) {
            // An empty name is found in every text, so an unnamed worker would always match. For
            // the project "Site(W2)", the worker "W2" becomes the restricted one; if several names
            // occur, the last worker in the list wins.
            if (!worker->name.empty() && projectName.find(worker->name) != std::string::npos)
                restrictedWorkerID = worker->id;
        }
    }
    if (workers->netClient)
        AnyAlert("\tNetSERVICE \n\tnot available !\n");
}

Order* STOrder::GetOrder(int32 index) const
{
    if (fOrders.empty())
        return nullptr;
    if (index < 0)
        return fOrders.back().get();
    return fOrders[index > GetOMax() ? 0 : index].get();
}

Order* STOrder::GetOrderWithID(int32 id) const
{
    const int32 index = fIndices.Find(fOrders, id);
    return index >= 0 ? fOrders[index].get() : nullptr;
}

int32 STOrder::IndexOf(const Order* order) const
{
    // Only addresses are compared and `order` is never followed, so null simply gives -1. SortBy
    // relies on this when the list is empty.
    const auto found = std::ranges::find(fOrders, order, &std::unique_ptr<Order>::get);
    return found != fOrders.end() ? static_cast<int32>(found - fOrders.begin()) : -1;
}

int32 STOrder::FindOrderNrOverNr(int32 id) const
{
    const int32 index = fIndices.Find(fOrders, id);
    if (index >= 0)
        return index;
    kit::Trace("%d FindOrderNrOverNr NOT FOUND: %d\n", GetOMax(), id);
    return kIndexNotFound;
}

Order* STOrder::FindOrderOf(const ProzBalken* subjob) const
{
    if (!subjob)
        return nullptr;

    // Files may hold a RefID twice, so the subjob itself goes before one that shares its RefID.
    Order* sameRefID = nullptr;
    for (const auto& order : fOrders) {
        for (const auto& candidate : order->subjobs) {
            if (candidate.get() == subjob)
                return order.get();
            // Only the first such order is kept, and it counts only after the whole list was
            // searched for the subjob itself. A copy that is in no order can still be traced to an
            // order this way.
            if (!sameRefID && candidate->refID == subjob->refID)
                sameRefID = order.get();
        }
    }
    return sameRefID;
}

Order* STOrder::OrderDesPB(const ProzBalken* subjob) const
{
    Order* order = FindOrderOf(subjob);
    if (order || fOrders.empty())
        return order;
    ShowInDetails(fOrders.back().get(), "Order", "..OrderDesPB");
    return fOrders.back().get();
}

void STOrder::SammlePpInList(std::vector<ProzBalken*>& list) const
{
    for (const auto& order : fOrders) {
        // The orders keep the ownership, so the collected pointers end with their subjobs.
        for (const auto& subjob : order->subjobs)
            list.push_back(subjob.get());
    }
}

void STOrder::FindEarliestJob(OrderDateKind kind, int32& year, int32& month) const
{
    // An empty list answers December 2105, and no later month is ever reported.
    int32 earliest = 2105'12;
    for (const auto& order : fOrders)
        earliest = std::min(earliest, MonthOf(*order, kind));
    year = earliest / 100;
    month = earliest % 100;
}

void STOrder::FindLatestJob(OrderDateKind kind, int32& year, int32& month) const
{
    // Starting at 0 lets orders from before September 2005 count. That month is the answer for an
    // empty list only.
    int32 latest = fOrders.empty() ? 2005'09 : 0;
    for (const auto& order : fOrders)
        latest = std::max(latest, MonthOf(*order, kind));
    year = latest / 100;
    month = latest % 100;
}

void STOrder::AddOrder()
{
    Order* order = AddOrderZgr(std::make_unique<Order>(HasOption(kOptionAddFirstSubjob)));
    order->PruefeOrder(true);
    AnnounceAddedOrder(order->id);
}

Order* STOrder::AddOrderZgr(std::unique_ptr<Order> order)
{
    // Undoing an earlier optimiser pass must leave a newcomer where it is.
    order->planDateBackup = str2CDay(order->planDate);
    // These are the newcomer's index and the number of orders including it, as SetLiveColors
    // passes them: with three orders in the list, 3 and 4. The call must come before the order is
    // appended, which changes GetOMax.
    if (Order::UseLiveCol)
        getXcolor(order->ownColor, GetOMax() + 1, GetOMax() + 2, kPaletteRandom, kNextColor);
    // Growing the vector moves only the owning pointers, so the returned address stays good.
    return fOrders.emplace_back(std::move(order)).get();
}

// Works with the ID alone and uses no member, so neither the order nor the list has to outlast the
// pause.
void STOrder::AnnounceAddedOrder(int32 id)
{
    ProjectLock::Pause(kNoticePause);
    BMessage show('OUIx');
    show.AddInt32("order", id);
    PostToApp(show);
    PostToApp('WB_A');
    PostToApp('OUPU');
}

void STOrder::DeleteSingleOrder(int32 index)
{
    if (fOrders.size() < 2) {
        kit::Trace("destroy last? \n");
        return;
    }

    // A refused sort shows an alert, and the project may be closed before that is answered.
    const RecordRef<Order> order = index >= 0 && index <= GetOMax() ? fOrders[index].get() : nullptr;
    // The sort may move the order, so `index` is worthless afterwards and IndexOf looks up the new
    // position. With an index out of range, the sort and the messages still happen but nothing is
    // removed.
    Sort2PlanDatum();
    if (DaStMode == DSM_ORBA)
        PostToApp('LMOD');

    if (order) {
        const int32 position = IndexOf(order.Get());
        fOrders.erase(fOrders.begin() + position);
        // If the marked order is at 4 and the one at 2 goes, the mark moves to 3. If the marked
        // order itself goes, the index stays and now means its successor, or the first order when
        // it was the last, as GetOrder wraps round.
        if (markedIndex > position)
            --markedIndex;
        PostToApp('OBWD');
    } else {
        kit::Trace(" not removed \n");
    }
    PostToApp('WBRA');
    PostToApp('OUPU');
}

void STOrder::CheckAllOrders()
{
    const HierarchyRule rule;
    const int32 today = CDay2long(Today());
    unkempt = true;
    for (size_t index = 0; index < fOrders.size(); ++index) {
        Order::PrefetchAhead(fOrders, index);
        const auto& order = fOrders[index];
        order->PruefeOrder(false);
        // One order planned for tomorrow or later is enough; one planned for today is not.
        if (DayNumber(order->planDate) > today)
            unkempt = false;
    }

    kit::Trace("CheckAllOrders: %zu checked\n", fOrders.size());
    if (unkempt && fOrders.size() >= kMinUnkemptOrders)
        ToInfoPopper(Tr("unkempt data.. To move all order,\n please press [F2] or [F9]"), kNoticePlain, true);
}

void STOrder::CheckOrdersWithWorker(int32 workerIndex)
{
    const STWorker* workers = STWorker::getSTWorker();
    const Worker* worker = workers ? workers->GetWorker(workerIndex) : nullptr;
    if (!worker)
        return;

    kit::Trace("CheckOrdersWithWorker: %s\n", worker->name.c_str());
    // Subjobs that are mere info fields do not count, even with the worker's ID. An order in which
    // the worker has nothing else is not checked again.
    const auto isWorkers = [&](const auto& subjob) { return !subjob->infoField && subjob->workerID == worker->id; };
    const HierarchyRule rule;
    for (const auto& order : fOrders) {
        if (std::ranges::any_of(order->subjobs, isWorkers))
            order->PruefeOrder(false);
    }
}

void STOrder::MarkOrderX(const BMessage* message)
{
    // A message without "order" gives -1, which fits no index and so clears all marks, as
    // kUnmarkAll does. markedIndex then keeps its last value.
    const int32 wanted = message->GetInt32("order", -1);
    for (int32 index = 0; index <= GetOMax(); ++index) {
        fOrders[index]->marked = index == wanted;
        if (index == wanted)
            markedIndex = index;
    }
    PostToApp('WBKN');
}

void STOrder::MarkedMoveDay(MoveDirection direction)
{
    const auto marked = std::ranges::find_if(fOrders, &Order::marked);
    if (marked == fOrders.end()) {
        kit::Trace("Keine Order voll markiert.. (use RightClick to mark)\n");
        return;
    }

    const HierarchyRule rule;
    Order& order = **marked;
    // Any direction but kMoveEarlier moves the order one day later.
    order.MovePlanDate(direction == kMoveEarlier ? -1 : 1);
    order.PruefeOrder(false);

    PostToApp('OSAM');
    BMessage moved('WBSO');
    moved.AddInt32("OrdID", order.id);
    PostToApp(moved);
}

void STOrder::AllSameDeadline(DeadlineMode mode)
{
    const Order* reference = GetOrder(markedIndex);
    if (!reference)
        return;

    // A copy, because the reference order passes the test below as well and gets NewODli in the
    // middle of the loop.
    const std::string deadline = reference->deadline;
    const int32 limit = DayNumber(deadline);
    for (const auto& order : fOrders) {
        const int32 own = DayNumber(order->deadline);
        // With a limit of 20240315, kDeadlineAsMinimum moves a deadline of 20240301 up to it and
        // leaves 20240401 alone; kDeadlineAsMaximum does the reverse.
        if (mode == kDeadlineForAll || (mode == kDeadlineAsMinimum ? own <= limit : own >= limit))
            order->NewODli(deadline, false);
    }
    CheckAllOrders();
    PostToApp('WBRA');
    PostToApp('TUPD');
}

void STOrder::SetLiveColors()
{
    rgb_color unused {};
    // The reset call also wants a colour to write to, so it gets one that nobody reads.
    getXcolor(unused, 0, 0, kPaletteRandom, kResetColors);
    for (int32 index = 0; index <= GetOMax(); ++index)
        getXcolor(fOrders[index]->ownColor, index, GetOMax() + 1, kPaletteRandom, kNextColor);

    // Each call hands out new colours, but every second one switches their use off again. An empty
    // list leaves the switch as it is.
    if (!fOrders.empty())
        Order::UseLiveCol = !Order::UseLiveCol;
    PostToApp('OSRT');
    PostToApp('WBRA');
}

void STOrder::Sort2DeadDatum()
{
    SortBy(&Order::deadline, kSortedByDeadline);
}

void STOrder::Sort2PlanDatum()
{
    SortBy(&Order::planDate, kSortedByPlanDate);
}

void STOrder::SortBy(std::string Order::*date, OrderSortMode mode)
{
    // The list's order is the priority that the uncommitted plan dates were worked out with.
    if (optimised) {
        AnyAlert("to change prioryty, plaese press [F5] first");
        return;
    }

    // The marked order is remembered by address, which survives the sort, so that markedIndex can
    // follow it to its new position.
    const Order* marked = GetOrder(markedIndex);
    // Stable, so that orders of the same date keep their priority among each other.
    std::ranges::stable_sort(fOrders, {}, [&](const auto& order) { return DayNumber((*order).*date); });
    // IndexOf gives -1 only for an empty list here, and markedIndex then becomes 0.
    markedIndex = std::max(IndexOf(marked), 0);

    lastSort = Prefs::getSTPrefs()->lastSortMode = mode;
    PostToApp('OSRT');
}
