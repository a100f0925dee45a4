/*
 * Sets up the short-work page purely by data: its table names the messages, the Worker methods for
 * these days and the looks, and goes to DayListView.
 */
#include "config/KurzarbeitView.h"

#include "config/ECalView.h"
#include "model/Worker.h"

namespace {

// Has static storage and is constant, so several pages could share it.
const DayListKind kShortWorkKind {
    .title = 51,
    .workerChosen = 'KMVW',
    .fromField = 'KMDA',
    .toField = 'KMDB',
    .add = 'KADU',
    .remove = 'KUDS',
    .fromAnswer = 'Kone',
    .toAnswer = 'Ktwo',
    .rangeKind = "XMV_SWD",
    .days = &Worker::sDays,
    .addRange = &Worker::AddSdays,
    .workerReplans = true,
    .removeDay = &Worker::DelSday,
    .listColor = kColorShortWork,
    .allWorkersBox = true,
    .calendarKind = ECalView::kShortWorkDays,
    .scrollViewName = "inis_scroll",
    .raisedFrame = true,
    .traceName = "KurzarbeitView",
};

}

KurzarbeitView::KurzarbeitView(BRect frame, const char* name)
    : DayListView(frame, name, kShortWorkKind)
{
}
