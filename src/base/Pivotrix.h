#pragma once

#include <cstdint>

class BMessage;

// The bridge to Pivotrix, a separate program that can pick dates in place of the date card. It
// keeps no state: the asking window and the code it expects travel with request and answer.

inline constexpr uint32_t kDateExchange = '_QJT';

const char* CompanionSignature();

// 1 when the companion runs or is installed, else 0. With `start` it is started when need be.
int32_t ExistPivotrix(int32_t start);

// Hands the companion's '_QJT' answer on to the window that asked, with the day in "cday".
void FromPivotrix(const BMessage* answer);
