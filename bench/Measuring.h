#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <unistd.h>
#include <vector>

// Each figure is a ratio of two times taken in the same run, so it holds on any machine.

#define TABULO_FIGURE(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)

template <typename Work>
double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

/// `measure` gets the number of the round and returns one figure.
template <typename Measure>
double medianOf(int rounds, Measure measure)
{
    std::vector<double> figures;
    for (int round = 0; round < rounds; ++round)
        figures.push_back(measure(round));
    std::nth_element(figures.begin(), figures.begin() + rounds / 2, figures.end());
    return figures[rounds / 2];
}

inline double residentMebibytes()
{
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return double(pages) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

inline void reportFigure(benchmark::State& state, const char* name, double figure, double target)
{
    state.counters[name] = figure;
    state.counters["target"] = target;
    state.SetLabel(figure <= target ? "met" : "MISSED");
}

inline void reportRatio(benchmark::State& state, double ms, double baseMs, double target)
{
    state.counters["ms"] = ms;
    state.counters["base_ms"] = baseMs;
    reportFigure(state, "ratio", ms / baseMs, target);
}
