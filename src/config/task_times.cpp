#include "config/task_times.h"

namespace config {

int LevelFactor(double level)
{
    if (level <= 1)
        return 1;
    return level <= 2 ? 10 : 1000;
}

double PointReadingSeconds(qint64 characters, int factor)
{
    // The product is exact in integers; only the division is floating point.
    return static_cast<double>(characters * factor) / 100.0 + 2.0;
}

}  // namespace config
