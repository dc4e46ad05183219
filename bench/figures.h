#pragma once

// The benchmark's figures: medians, and the table of Halcyra against its baselines.

#include <string>
#include <vector>

namespace bench {

double median(std::vector<double> values);

struct Row
{
    std::string metric;
    double halcyra;
    double baseline;
    std::string unit;
    double target = 0; // 0: none
    int decimals = 1;
    double wallClockRatio = 0; // the same measure's ratio in wall-clock time; 0: none
};

struct TableLayout
{
    const char* baselineHeading = "baseline";
    bool judged = true;           // false: targets are shown but not checked
    bool wallClockColumn = false; // adds the wall-clock ratios beside
};

// Prints the rows; true when every target checked is met.
bool printTable(const std::vector<Row>& rows, TableLayout layout = {});

std::string loadAverage();

void printRuns(const std::string& name, const std::vector<double>& values, int decimals = 1);

} // namespace bench
