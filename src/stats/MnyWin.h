#pragma once

#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "widgets/StandInWindow.h"

// The finance window, at the frame that the preferences keep.
class MnyWin : public StandInWindow {
public:
    static MnyWin* getMnyWin(BRect) { return Single<MnyWin>(Prefs::getSTPrefs()->m_win_rect); }

private:
    friend class StandInWindow;

    explicit MnyWin(BRect frame)
        : StandInWindow(frame, Tr("Finances"), kKeyFromFinanceWindow, '5000', 'WQMC')
    {
    }
};
