/*
 * Moves the records of a parsed exchange file into the shared worker, order and holiday lists.
 * Workers have to be scanned before orders, because SubjobText looks up each subjob's worker in
 * the list as it then stands. Off-days take another path: they update workers that exist already
 * and create none. Nothing is shown from here; the scans leave counts, alert texts and refused
 * orders in the object for the caller to present afterwards.
 */
#include "exchange/XmlImport.h"

#include "base/ProjectGlobals.h"
#include "base/Text.h"
#include "kit/support/Trace.h"
#include "model/STHolidays.h"
#include "model/STOrder.h"
#include "model/STWorker.h"

namespace {

// How far ExistJob found an order to match.
enum Likeness : int32 { kOtherOrder, kSameName, kSameInfoA, kSameOrder };

// Whole texts: "Shop counter 2" is another order than "Shop counter", and an order without a name is no
// duplicate of every order.
Likeness LikenessOf(const Order& order, const std::string& name, const std::string& infoA, const std::string& infoB)
{
    // The fields are compared in a fixed order and the first difference decides. An order with the
    // same name and infoA but another infoB gives kSameInfoA; one with another name gives
    // kOtherOrder, even if both infos agree.
    if (name != order.name)
        return kOtherOrder;
    kit::Trace(">AUF EXIST: %s|%s\n", name.c_str(), order.name.c_str());
    if (infoA != order.infoA)
        return kSameName;
    kit::Trace(">ZNR EXIST: %s|%s\n", infoA.c_str(), order.infoA.c_str());
    if (order.infoB != infoB)
        return kSameInfoA;
    kit::Trace(">WKZ EXIST: %s|%s\n", infoB.c_str(), order.infoB.c_str());
    return kSameOrder;
}

// Builds a worker that is in no list yet; the caller owns it. Its ID may still be 0.
std::unique_ptr<Worker> MakeWorker(const ExchangeFile::WorkerElement& element)
{
    auto worker = std::make_unique<Worker>();
    worker->NewWName(element.name);
    worker->NewWAlia(element.alias);
    worker->NewWKstl(element.costCenter, false);
    worker->id = element.id;
    worker->multiuse = element.multiuse;
    worker->NewRegion(element.region, false);
    worker->maxHdy = element.maxHdy;
    // The index runs over the worker's week but also reads the element's, which has seven days, so
    // the two must stay equally long.
    for (size_t weekday = 0; weekday < worker->week.size(); ++weekday) {
        daymark& day = worker->week[weekday];
        day.start = element.week[weekday].start;
        day.hours = element.week[weekday].hours;
        day.breakTime = element.week[weekday].breakTime;
        // Called once start, hours and break of the day are in place; SetWochenStd follows when
        // the whole week is filled.
        SetETime(day);
    }
    worker->SetWochenStd();
    // The day lists are copied as they stand, without the day-by-day checks that ScanForOffdays
    // goes through.
    worker->uDays = element.offDays;
    worker->iDays = element.illDays;
    return worker;
}

}

int32 STOrder::ExistJob(std::string_view name, std::string_view infoA, std::string_view infoB) const
{
    // Converted once before the loop, because LikenessOf takes strings and would otherwise need
    // new ones for every order.
    const std::string wanted[] = { std::string(name), std::string(infoA), std::string(infoB) };
    Likeness likeness = kOtherOrder;
    for (const auto& order : Orders()) {
        likeness = LikenessOf(*order, wanted[0], wanted[1], wanted[2]);
        if (likeness == kSameOrder)
            break;
    }
    // A full match ends the loop, so kSameOrder speaks for the whole list. Any lower value tells
    // only of the last order compared, and an empty list gives kOtherOrder. AddOrder therefore
    // tests for kSameOrder alone.
    return likeness;
}

// Keeps a reference, so the file must outlive the import.
XmlImport::XmlImport(const ExchangeFile& file)
    : fFile(file)
{
}

void XmlImport::ScanForWorkers()
{
    STWorker& workers = *STWorker::getSTWorker();
    workers.SetNewProjectName(DEFS_ORD_IO);

    std::string refused;
    for (const ExchangeFile::WorkerElement& element : fFile.workers) {
        // Workers without an ID are given one by CheckAllWorkers.
        if (element.id != 0 && workers.GetWorkerWithID(element.id)) {
            // Refused workers are gathered into one alert. An ID used twice in the file is refused
            // the second time, since the first worker is in the list by then.
            refused += StringPrintf(" [ID:%d] ", element.id);
            continue;
        }
        workers.AddWorkerZgr(MakeWorker(element));
        kit::Trace("WKO ADD: %5d | %s\n", element.id, element.name.c_str());
        ++added_w;
    }
    workers.CheckAllWorkers();
    if (!refused.empty())
        alerts.push_back("Oopss..  WorkerID in trouble :\n" + refused);
}

void XmlImport::ScanForJobs()
{
    // Not SetNewProjectName, which may wait on an alert.
    STOrder::getSTOrder()->projectName = DEFS_ORD_IO;
    for (const ExchangeFile::OrderElement& element : fFile.orders)
        AddOrder(element);
    STOrder::getSTOrder()->CheckAllOrders();
}

void XmlImport::AddOrder(const ExchangeFile::OrderElement& element)
{
    auto order = std::make_unique<Order>(false);
    order->NewOAuft(element.name);
    order->NewOZnr(element.infoA);
    order->NewOWkz(element.infoB);
    order->NewODli(element.deadline, false);
    order->NewOPdl(element.planDate, false);
    order->oneed = element.oneed;
    order->status = element.status;
    order->type = element.type;
    for (const ExchangeFile::SubjobElement& subjob : element.subjobs) {
        order->subjobs.push_back(std::make_unique<ProzBalken>(subjob.frame, subjob.workerID, subjob.status,
            subjob.hours, subjob.prio, SubjobText(subjob, order->name).c_str()));
    }
    for (const std::string& link : element.links) {
        kit::Trace("[LN]: %s\n", link.c_str());
        order->links.push_back(link);
    }

    STOrder& orders = *STOrder::getSTOrder();
    // Compares the texts as the order holds them after its setters, not those of the element.
    if (orders.ExistJob(order->name, order->infoA, order->infoB) == kSameOrder) {
        // Each alert waits for the user, so a file of thousands of known orders shows only the first few.
        if (refusedOrders.size() < kRefusalsShown) {
            alerts.push_back(
                StringPrintf("\n JOB '%s'\n ZNR: %s' \n  Error!\n", order->name.c_str(), order->infoA.c_str()));
        }
        // Every refused order is recorded, shown or not: 8 of them give 5 alerts here and 8
        // entries, from which the caller makes its list. The new order itself is dropped on
        // return.
        refusedOrders.push_back({ order->name, order->infoA, order->infoB });
        return;
    }
    kit::Trace("JOB ADD: %15s|%15s|%15s \n", order->name.c_str(), order->infoA.c_str(), order->infoB.c_str());
    // The list takes ownership and leaves the pointer empty, so the trace that reads the order has
    // to come first.
    orders.AddOrderZgr(std::move(order));
    ++added_o;
}

// A subjob of an unknown worker goes to the first row, so its text has to tell whose it was.
std::string XmlImport::SubjobText(const ExchangeFile::SubjobElement& subjob, const std::string& orderName)
{
    if (subjob.workerID == kInfoFieldID || STWorker::getSTWorker()->GetWorkerWithID(subjob.workerID))
        return subjob.text;
    alerts.push_back(StringPrintf("\n In  JOB '%s'\nWorker: '%d | %s' \n  not found\n\n", orderName.c_str(),
        subjob.workerID, subjob.workerName.c_str()));
    // Text "Paint" of an unknown worker "W" becomes "Paint - W". The subjob keeps the worker ID
    // from the file.
    return subjob.text + " - " + subjob.workerName;
}

void XmlImport::ScanForOffdays()
{
    kit::Trace("\n..ScanForOffdays\n");
    STWorker& workers = *STWorker::getSTWorker();
    for (const ExchangeFile::WorkerElement& element : fFile.workers) {
        kit::Trace("ARBEITER: '%s'\n", element.name.c_str());
        // Found by name, as a file that is no project gives its workers no ID.
        Worker* worker = workers.GetWorkerWithName(element.name);
        if (!worker)
            continue;
        kit::Trace("GEFUNDEN\n");
        // Counts workers found, even if none of their days turns out to be new.
        ++added_iu;

        // Illness comes first: it removes an off-day, and an off-day on an illness day is refused.
        for (const qj_calday& day : element.illDays)
            worker->AddIDaysCheck(CDay2str(day));
        for (const qj_calday& day : element.offDays)
            worker->AddUDaysCheck(CDay2str(day));
    }
    workers.CheckAllWorkers();
    STOrder::getSTOrder()->CheckAllOrders();
}

void XmlImport::ScanForHolidays()
{
    kit::Trace("\n..ScanForHolidays\n");
    STHolidays::getSTHolidays()->ShowInfo();
    added_h = STHolidays::getSTHolidays()->AddHolidays(fFile.holidays);
    STHolidays::getSTHolidays()->ShowInfo();
}
