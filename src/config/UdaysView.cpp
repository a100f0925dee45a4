/*
 * Makes the vacation page from the general DayListView by handing it one constant table; the page
 * adds no behaviour of its own.
 */
#include "config/UdaysView.h"

#include "config/ECalView.h"
#include "model/Worker.h"

namespace {

// Designated initializers must keep the order in which DayListKind declares its fields, so a new
// entry goes in at its field's place.
const DayListKind kOffDaysKind {
    .title = 11,
    .workerChosen = 'XMVW',
    .fromField = 'XMDA',
    .toField = 'XMDB',
    .add = 'XADU',
    .remove = 'XUDS',
    .fromAnswer = 'Xone',
    .toAnswer = 'Xtwo',
    .rangeKind = "XMV_HDY",
    .days = &Worker::uDays,
    .addRange = &Worker::AddUdays,
    .workerReplans = false,
    .removeDay = &Worker::DelUday,
    .listColor = kColorOffDay,
    .allWorkersBox = true,
    .calendarKind = ECalView::kOffDays,
    .scrollViewName = "inis_scroll_view",
    .raisedFrame = false,
    .traceName = "UdaysView ",
};

}

UdaysView::UdaysView(BRect frame, const char* name)
    : DayListView(frame, name, kOffDaysKind)
{
}
