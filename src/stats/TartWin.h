#pragma once

#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "widgets/StandInWindow.h"

// The statistics window, at the frame that the preferences keep.
class TartWin : public StandInWindow {
public:
    static TartWin* getTartWin(BRect, const BMessage&) { return Single<TartWin>(Prefs::getSTPrefs()->t_win_rect); }

private:
    friend class StandInWindow;

    explicit TartWin(BRect frame)
        : StandInWindow(frame, Tr("Statistic"), kKeyFromStatisticsWindow, '4000', 'TARC')
    {
    }
};
