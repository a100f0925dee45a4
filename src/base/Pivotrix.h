#pragma once

#include <cstdint>

class BMessage;

// The bridge to Pivotrix, a separate program that can pick dates in place of the date card. It
// keeps no state: the asking window and the code it expects travel with request and answer.

// 1 when the companion runs or is installed, else 0. With `start` it is started when need be.
int32_t ExistPivotrix(int32_t start);

// Asks for a date, starting from `date` (YYYY/MM/DD). The request names the window that wants the
// answer ("_TargetWin", a BWindow pointer) and the code it expects ("_TargetMsg").
void AskPivotrix(const char* caption, const char* date, const BMessage* request);

// Hands the companion's '_QJT' answer on to the window that asked, with the day in "cday".
void FromPivotrix(const BMessage* answer);
