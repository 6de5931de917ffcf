#pragma once

#include <algorithm>
#include <vector>

// A value that steps up at each special level reached. The last step repeats when there are more levels than steps.
inline double GetSpeicalValue(int level, double base, const std::vector<int>& specialLevels,
                              const std::vector<float>& steps) {
    if (steps.empty()) return base;
    for (size_t i = 0; i < specialLevels.size(); ++i) {
        if (specialLevels[i] <= level) base += steps[std::min(i, steps.size() - 1)];
    }
    return base;
}
