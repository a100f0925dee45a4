/*
 * Builds the message that asks for a record's details, adding an ID field just for the records
 * given, so a receiver can tell by a missing field that there is none.
 */
#include "model/DetailsRequest.h"

#include "model/Order.h"
#include "model/Worker.h"

BMessage DetailsRequest(
    const void* object, const char* type, const Order* order, const Worker* worker, const ProzBalken* subjob)
{
    BMessage request('EPTR');
    request.AddPointer("_ptrTo", object);
    request.AddString("_ptrTyp", type);
    if (order)
        request.AddInt32("_orderID", order->id);
    if (worker)
        request.AddInt32("_workerID", worker->id);
    if (subjob)
        request.AddInt32("_subjobRef", subjob->refID);
    return request;
}
