#include "editors/ZivuvivWindow.h"

#include "app/Labels.h"
#include "app/Settings.h"
#include "base/Post.h"
#include "base/ProjectLock.h"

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
