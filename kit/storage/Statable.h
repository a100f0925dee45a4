#pragma once

#include "kit/support/SupportDefs.h"

#include <ctime>
#include <sys/stat.h>

// Identifies a file regardless of its name.
struct node_ref {
    dev_t device = 0;
    ino_t node = 0;

    bool operator==(const node_ref&) const = default;
};

// What entries and nodes can tell about their file.
class BStatable {
public:
    virtual ~BStatable() = default;

    virtual status_t GetStat(struct stat* status) const = 0;

    bool IsFile() const;
    bool IsDirectory() const;
    bool IsSymLink() const;
    status_t GetNodeRef(node_ref* ref) const;
    status_t GetModificationTime(time_t* time) const;
};
