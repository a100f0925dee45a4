/*
 * Keeps the living handlers under one mutex, so that any thread can ask whether a pointer or token
 * is still good. The address map owns the entries; the other two maps point into it, which works
 * because its nodes do not move when it grows. Lookups return copies: the port in one stays alive,
 * the handler may not.
 */
#include "kit/app/HandlerRegistry.h"

#include "kit/app/Looper.h"
#include "kit/app/LooperPort.h"

namespace kit {

HandlerRegistry& HandlerRegistry::Get()
{
    // Never destroyed: handlers with static lifetime sign off after main() has returned.
    static auto* registry = new HandlerRegistry;
    return *registry;
}

void HandlerRegistry::Add(BHandler* handler)
{
    std::lock_guard guard(fMutex);
    // The count is raised first, so the first token is 1 and 0 stays free for "none".
    const Entry& entry = fByAddress[handler] = { ++fLastToken, handler, nullptr };
    fByToken[entry.token] = &entry;
}

void HandlerRegistry::Remove(const BHandler* handler)
{
    std::lock_guard guard(fMutex);
    // The extracted node keeps the token readable while the maps that point to it are cleared.
    if (auto node = fByAddress.extract(handler)) {
        fByToken.erase(node.mapped().token);
        fLoopers.erase(node.mapped().token);
    }
}

void HandlerRegistry::SetPort(const BHandler* handler, std::shared_ptr<LooperPort> port)
{
    std::lock_guard guard(fMutex);
    Entry& entry = fByAddress.at(handler);
    entry.port = std::move(port);
    // Handlers share their looper's port, but only the looper has the port's own token. Taking the
    // port away leaves the entry listed until Remove(), so Loopers() has to check for it.
    if (entry.port && entry.port->token == entry.token)
        fLoopers[entry.token] = &entry;
}

HandlerRegistry::Entry HandlerRegistry::Find(const BHandler* handler) const
{
    std::lock_guard guard(fMutex);
    const auto found = fByAddress.find(handler);
    return found == fByAddress.end() ? Entry {} : found->second;
}

HandlerRegistry::Entry HandlerRegistry::Find(uint64 token) const
{
    std::lock_guard guard(fMutex);
    const auto found = fByToken.find(token);
    return found == fByToken.end() ? Entry {} : *found->second;
}

std::vector<HandlerRegistry::Entry> HandlerRegistry::Loopers() const
{
    std::lock_guard guard(fMutex);
    std::vector<Entry> loopers;
    for (const auto& [token, entry] : fLoopers) {
        // A looper gives up its port early in its destructor.
        if (entry->port)
            loopers.push_back(*entry);
    }
    return loopers;
}

std::vector<BHandler*> HandlerRegistry::HandlersOf(const LooperPort* port) const
{
    std::lock_guard guard(fMutex);
    std::vector<BHandler*> handlers;
    for (const auto& [address, entry] : fByAddress) {
        if (entry.port.get() == port)
            handlers.push_back(entry.handler);
    }
    return handlers;
}

}
