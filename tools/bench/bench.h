// Shared by the benchmark cases: the clock, the median, the largest level,
// the sample game's folder, and each case's entry.
// A case gets the arguments after its name and returns the program's status.
#pragma once

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

inline double MillisecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Reorders times.
inline double Median(std::vector<double>& times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

int BenchRedraw(int argc, char* argv[]);
int BenchSave(int argc, char* argv[]);
int BenchStartup(int argc, char* argv[]);
int BenchUndo(int argc, char* argv[]);
int BenchPaint(int argc, char* argv[]);
int BenchRecovery(int argc, char* argv[]);
int BenchLevels(int argc, char* argv[]);
int BenchCheck(int argc, char* argv[]);
int BenchExport(int argc, char* argv[]);

// Fills the tables with the largest level (tools/bench/largest_level.cpp).
void FillLargestLevel(std::mt19937& random);

// A fresh folder with the sample game unpacked, and the folder to go back to
// (tools/bench/sample_game.cpp).
struct SampleGame {
  std::string back, folder;
};
// Makes the folder and works in it; false, having said why, when it cannot.
bool EnterSampleGame(SampleGame& game);
// Goes back and removes the folder.
void LeaveSampleGame(const SampleGame& game);
