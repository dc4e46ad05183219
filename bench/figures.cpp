#include "figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool printTable(const std::vector<Row>& rows, TableLayout layout)
{
    bool allMet = true;
    std::printf("\n%-44s %14s %14s %7s %8s  %-6s%s\n", "metric", "Halcyra", layout.baselineHeading, "ratio",
                "target", "result", layout.wallClockColumn ? " wall-clock ratio" : "");
    for (const Row& row : rows) {
        const double ratio = row.halcyra / row.baseline;
        std::string target = "-";
        std::string result = "-";
        if (row.target > 0) {
            char text[16];
            std::snprintf(text, sizeof text, "<= %.2f", row.target);
            target = text;
            if (layout.judged) {
                result = ratio <= row.target ? "pass" : "FAIL";
                allMet = allMet && ratio <= row.target;
            }
        }
        char halcyra[32];
        char baseline[32];
        std::snprintf(halcyra, sizeof halcyra, "%.*f %s", row.decimals, row.halcyra, row.unit.c_str());
        std::snprintf(baseline, sizeof baseline, "%.*f %s", row.decimals, row.baseline, row.unit.c_str());
        std::printf("%-44s %14s %14s %7.2f %8s  %-6s", row.metric.c_str(), halcyra, baseline, ratio,
                    target.c_str(), result.c_str());
        if (layout.wallClockColumn && row.wallClockRatio > 0)
            std::printf(" %.2f", row.wallClockRatio);
        std::printf("\n");
    }
    return allMet;
}

std::string loadAverage()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void printRuns(const std::string& name, const std::vector<double>& values, int decimals)
{
    std::printf("  %-22s", name.c_str());
    for (const double value : values)
        std::printf(" %.*f", decimals, value);
    std::printf("\n");
}

} // namespace bench
