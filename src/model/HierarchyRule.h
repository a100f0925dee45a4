#pragma once

class Order;

// The option "hierarchy to be maintained": no ready subjob may follow an open one. A subjob that
// the order window shows is opened again; for any other the option is switched off, with an alert.
//
// An alert lets other threads change the project, so it waits until the thread's outermost
// HierarchyRule goes out of scope. Whoever checks several orders keeps one around the whole loop.
class HierarchyRule {
public:
    HierarchyRule();
    ~HierarchyRule();

    HierarchyRule(const HierarchyRule&) = delete;
    HierarchyRule& operator=(const HierarchyRule&) = delete;

    void Apply(Order& order) const;
};
