/*
 * Summary figures over a Series' values. min and max need at least one value, and the ratio is -1
 * unless both series are measured and the divisor's median is positive.
 */
#include "figures.h"

#include <algorithm>

namespace Bench {

double Series::median() const {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Even counts average the two middle values: {1,2,3,4} gives 2.5.
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double Series::min() const { return *std::min_element(values.begin(), values.end()); }
double Series::max() const { return *std::max_element(values.begin(), values.end()); }

double ratioOfMedians(const Series& a, const Series& b) {
    if (!a.measured() || !b.measured() || b.median() <= 0) return -1;
    return a.median() / b.median();
}

}  // namespace Bench
