#include "editors/OrderWindow.h"

#include "base/Post.h"
#include "base/ProjectLock.h"
#include "settings/Labels.h"
#include "settings/Prefs.h"
#include "settings/Settings.h"

OrderWindow::OrderWindow(BRect frame)
    : StandInWindow(frame, Tr("Order"), kKeyFromOrderWindow, '2000', 'WQOC')
{
    Prefs::getSTPrefs()->orderWindowOpen = true;
}

OrderWindow::~OrderWindow()
{
    ProjectLock lock;
    Prefs::getSTPrefs()->orderWindowOpen = false;
    if (HasOption(kOptionSaveOnWindowClose))
        PostToApp('S_DA');
}
