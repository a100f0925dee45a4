// The planning takes one of these steps for every day it walks. Each benchmark covers ten years and
// reports the days per second; the one through mktime is what they are to be compared with.

#include "base/CalDay.h"
#include "base/Datum.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qj_calday kFirstDay { 2020, 1, 1 };
constexpr int32 kDays = 3653;

template <typename Work> void WalkTenYears(benchmark::State& state, Work work)
{
    for (auto _ : state) {
        qj_calday day = kFirstDay;
        for (int32 count = 0; count < kDays; ++count) {
            work(day);
            benchmark::DoNotOptimize(day);
        }
    }
    state.SetItemsProcessed(state.iterations() * kDays);
}

void DayStep(benchmark::State& state)
{
    WalkTenYears(state, NextCDay);
}

void DayStepAndDiffDays(benchmark::State& state)
{
    WalkTenYears(state, [](qj_calday& day) {
        NextCDay(day);
        benchmark::DoNotOptimize(DiffDays(day, kFirstDay));
    });
}

void DayStepThroughMktime(benchmark::State& state)
{
    WalkTenYears(state, [](qj_calday& day) { day = Datum(day.year, day.month, day.day + 1).Day(); });
}

}

BENCHMARK(DayStep);
BENCHMARK(DayStepAndDiffDays);
BENCHMARK(DayStepThroughMktime);
