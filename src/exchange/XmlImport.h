#pragma once

#include "exchange/ExchangeFile.h"

// Adds what an exchange file holds to the open project and the holiday list. The caller holds the
// project lock and has made sure that a project is open.
class XmlImport {
public:
    explicit XmlImport(const ExchangeFile& file);

    void ScanForWorkers();
    void ScanForJobs();
    void ScanForOffdays();
    void ScanForHolidays(); // needs no project

    int32 added_w = 0; // workers
    int32 added_o = 0; // orders
    int32 added_h = 0; // holidays
    int32 added_iu = 0; // workers whose off-days and illness days were updated

    // The texts to show afterwards. An alert lets other threads at the project, so none is shown in the
    // middle of the changes.
    std::vector<std::string> alerts;

    // The orders that the project has already. Only the first of them have an alert of their own.
    struct RefusedOrder {
        std::string name;
        std::string infoA;
        std::string infoB;
    };
    static constexpr size_t kRefusalsShown = 5;
    std::vector<RefusedOrder> refusedOrders;

private:
    void AddOrder(const ExchangeFile::OrderElement& element);
    std::string SubjobText(const ExchangeFile::SubjobElement& subjob, const std::string& orderName);

    const ExchangeFile& fFile;
};
