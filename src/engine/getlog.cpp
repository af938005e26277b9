/*
 * Answers from tables filled once during static initialisation, and calls std::log only above
 * 9999.
 */
#include "getlog.h"

#include <cmath>

namespace {

struct LogTables {
    LogTables() {
        small[0] = 0.0;
        for (int n = 1; n < 1000; ++n) small[n] = std::log(static_cast<double>(n));
        tens[0] = 0.0;
        for (int q = 1; q <= 1000; ++q) tens[q] = std::log(10.0 * q);
    }
    double small[1000];
    double tens[1001]; // ln(10q)
};

const LogTables kTables;

} // namespace

double getlog(int n) {
    if (n <= 0) return 0.0;
    if (n <= 999) return kTables.small[n];
    if (n <= 9999) {
        const int q = n / 10;
        const int r = n % 10;
        // For 1234, q is 123 and r is 4: six tenths of ln(1230) plus four tenths of ln(1240).
        return (kTables.tens[q] * (10 - r) + kTables.tens[q + 1] * r) / 10.0;
    }
    return std::log(static_cast<double>(n));
}
