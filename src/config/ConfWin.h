#pragma once

#include "base/Post.h"
#include "settings/Labels.h"
#include "widgets/StandInWindow.h"

// The preferences window.
class ConfWin : public StandInWindow {
public:
    static ConfWin* getConfWin(BRect frame) { return Single<ConfWin>(frame); }

    ~ConfWin() override { PostToApp('SCLF'); }

private:
    friend class StandInWindow;

    explicit ConfWin(BRect frame)
        : StandInWindow(frame, Tr("Preferences"), kKeyFromPreferencesWindow, '6000', 'WQPC')
    {
    }
};
