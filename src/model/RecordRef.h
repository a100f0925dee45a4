#pragma once

#include <memory>

// The base of records that a RecordRef can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // Asks the processor to fetch what a RecordRef reads to see that the record lives.
    void PrefetchLife() const { __builtin_prefetch(fLife.get()); }

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    template <typename> friend class RecordRef;

    const std::shared_ptr<const char> fLife = std::make_shared<const char>();
};

// A pointer to a record that turns null when the record is deleted. It does not keep the record
// alive: use what it answers only while holding the project lock.
template <typename Record> class RecordRef {
public:
    RecordRef() = default;
    RecordRef(Record* record)
        : fRecord(record)
    {
        if (record)
            fLife = static_cast<const Tracked*>(record)->fLife;
    }

    Record* Get() const { return fLife.expired() ? nullptr : fRecord; }
    Record* operator->() const { return Get(); }
    Record& operator*() const { return *Get(); }
    explicit operator bool() const { return !fLife.expired(); }

private:
    Record* fRecord = nullptr;
    std::weak_ptr<const char> fLife;
};
