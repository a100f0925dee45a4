#include "editors/ZivuvivWindow.h"

#include "base/Post.h"
#include "base/ProjectLock.h"
#include "settings/Labels.h"
#include "settings/Settings.h"

ZivuvivWindow::ZivuvivWindow(BRect frame)
    : StandInWindow(frame, Tr("Worker"), kKeyFromWorkerWindow, '3000', 'WQWC')
{
}

ZivuvivWindow::~ZivuvivWindow()
{
    ProjectLock lock;
    if (HasOption(kOptionSaveOnWindowClose))
        PostToApp('S_DA');
}
