#pragma once

#include "kit/support/SupportDefs.h"

// Holds, for a scope, the one recursive lock over the project's records and the settings. The application and
// every window that looks at them hold it while they dispatch, so nobody sees a record half changed or freed.
//
// A window's lock is taken before this one, never after: let go of it to lock another looper.
class ProjectLock {
public:
    ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    ~ProjectLock();

    // Lets go of the lock for a scope, however often the thread holds it (or not at all). Other threads may
    // delete records meanwhile: keep a RecordRef across it, not a pointer.
    class Released {
    public:
        Released();
        Released(const Released&) = delete;
        Released& operator=(const Released&) = delete;
        ~Released();

    private:
        const int32 fCount;
    };

    // Sleeps with the lock released, to let another thread act on what was just posted.
    static void Pause(bigtime_t duration);
};
