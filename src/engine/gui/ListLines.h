#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gui/List.h"

namespace gui {

// Where the lines of a virtual list lie along its axis. A line that has not been in view yet is taken to be as long
// as the first was.
class List::Lines {
public:
    void Reset(int count, float typicalLength, float lineGap, bool isEndless) {
        typical = std::max(typicalLength, 1.f);
        gap = lineGap;
        endless = isEndless;
        lengths.resize(static_cast<size_t>(count), typical);
        starts.assign(1, 0);
    }

    int Count() const { return static_cast<int>(lengths.size()); }
    float Total() const { return lengths.empty() ? 0 : End(Count() - 1); }

    float Start(int line) const { return endless ? static_cast<float>(line) * (typical + gap) : Starts()[line]; }
    float End(int line) const { return Start(line) + (endless ? typical : lengths[line]); }

    // The line at that place, or the nearest.
    int At(float position) const {
        if (endless) return static_cast<int>(std::floor(position / (typical + gap)));
        const auto after = std::ranges::upper_bound(Starts(), position) - Starts().begin();
        return std::max(std::min(static_cast<int>(after), Count()) - 1, 0);
    }

    // New lines, thought to be as long as the first, before `line`. By how much the lines after them have moved.
    float Insert(int line, int count) {
        lengths.insert(lengths.begin() + line, static_cast<size_t>(count), typical);
        starts.resize(std::min(starts.size(), static_cast<size_t>(line) + 1));
        return static_cast<float>(count) * (typical + gap);
    }

    // By how much it has grown.
    float SetLength(int line, float length) {
        if (endless || lengths[line] == length) return 0;
        starts.resize(std::min(starts.size(), static_cast<size_t>(line) + 1));
        return length - std::exchange(lengths[line], length);
    }

    int perLine = 1;
    float across = 0;  // an item's extent across the axis

private:
    const std::vector<float>& Starts() const {
        while (starts.size() < lengths.size()) starts.push_back(starts.back() + lengths[starts.size() - 1] + gap);
        return starts;
    }

    std::vector<float> lengths;
    mutable std::vector<float> starts{0};  // as far as they are known
    float typical = 1, gap = 0;
    bool endless = false;
};

}  // namespace gui
