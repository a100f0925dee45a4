/*
 * Keeps one edition for the whole process, Harvetone until set otherwise.
 */
#include "base/Edition.h"

namespace {

Edition gEdition = Edition::Harvetone;

}

void SetEdition(Edition edition)
{
    gEdition = edition;
}

bool IsHarveztone()
{
    return gEdition == Edition::Harveztone;
}
