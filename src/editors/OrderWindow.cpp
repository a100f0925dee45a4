#include "editors/OrderWindow.h"

#include "app/Labels.h"
#include "app/Prefs.h"
#include "app/Settings.h"
#include "base/Post.h"
#include "base/ProjectLock.h"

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
