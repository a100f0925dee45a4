#pragma once

#include "kit/support/SupportDefs.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

class BHandler;

namespace kit {

struct LooperPort;

// Every living handler, loopers included, by address and by token. Whatever may hold a stale pointer asks here
// before it touches the object. A token is never used twice, and 0 is none.
class HandlerRegistry {
public:
    struct Entry {
        uint64 token = 0;
        BHandler* handler = nullptr;
        std::shared_ptr<LooperPort> port; // Of the handler's looper, while it has one.
    };

    static HandlerRegistry& Get();

    void Add(BHandler*);
    void Remove(const BHandler*);
    void SetPort(const BHandler*, std::shared_ptr<LooperPort>);

    // An empty entry when there is no such handler.
    Entry Find(const BHandler*) const;
    Entry Find(uint64 token) const;

    // Oldest first.
    std::vector<Entry> Loopers() const;
    std::vector<BHandler*> HandlersOf(const LooperPort*) const;

private:
    mutable std::mutex fMutex;
    std::unordered_map<const BHandler*, Entry> fByAddress;
    std::unordered_map<uint64, const Entry*> fByToken;
    std::map<uint64, const Entry*> fLoopers;
    uint64 fLastToken = 0;
};

}
