// One figure of the benchmark: the values of its runs, or why it could not be measured.
#pragma once

#include <string>
#include <vector>

namespace Bench {

struct Series {
    std::vector<double> values;
    std::string unavailable;  // set when the figure could not be taken ("n/a: ..." or "failed: ...")

    bool measured() const { return unavailable.empty() && !values.empty(); }
    double median() const;
    double min() const;
    double max() const;
    void add(double value) { values.push_back(value); }
    // Marks the figure as not taken; the first reason given is kept.
    void fail(const std::string& reason) {
        if (unavailable.empty()) unavailable = reason;
    }
};

// median(a) / median(b); a negative value when either is not measured.
double ratioOfMedians(const Series& a, const Series& b);

}  // namespace Bench
