/*
 * Sets up the illness page purely by data: a table of messages, Worker methods and looks goes to
 * DayListView, which the page derives from.
 */
#include "config/IdaysView.h"

#include "config/ECalView.h"
#include "model/Worker.h"

namespace {

// Has static storage, so a page can refer to it for its whole life.
const DayListKind kIllnessKind {
    .title = 12,
    .workerChosen = 'ZMVW',
    .fromField = 'ZMDA',
    .toField = 'ZMDB',
    .add = 'ZADU',
    .remove = 'ZUDS',
    .fromAnswer = 'Zone',
    .toAnswer = 'Ztwo',
    .rangeKind = "XMV_ILL",
    .days = &Worker::iDays,
    .addRange = &Worker::AddIdays,
    .workerReplans = true,
    .removeDay = &Worker::DelIday,
    .listColor = kColorIllness,
    .allWorkersBox = false,
    .calendarKind = ECalView::kIllnessDays,
    .scrollViewName = "inis_scroll",
    .raisedFrame = true,
    .traceName = "IdaysView ",
};

}

IdaysView::IdaysView(BRect frame, const char* name)
    : DayListView(frame, name, kIllnessKind)
{
}
