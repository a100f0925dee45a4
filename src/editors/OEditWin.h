#pragma once

#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "widgets/StandInWindow.h"

// The details window, at the frame that the preferences keep.
class OEditWin : public StandInWindow {
public:
    static OEditWin* getOwnEditWin(BRect) { return Single<OEditWin>(Prefs::getSTPrefs()->e_win_rect); }

private:
    friend class StandInWindow;

    explicit OEditWin(BRect frame)
        : StandInWindow(frame, Tr("Details"), kKeyFromDetailsWindow, '8000', 'WQEC')
    {
    }
};
