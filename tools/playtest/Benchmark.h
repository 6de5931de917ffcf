#pragma once

#include <chrono>
#include <vector>

#include "engine/frame/OffscreenDisplay.h"

namespace playtest {

// How long something took, each time.
class Timings {
public:
    template <class Work>
    void Measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // In milliseconds; 0.5 gives the median.
    double Percentile(double share) const;

private:
    std::vector<double> milliseconds;
};

// The median milliseconds to render a list.
double RenderTime(engine::OffscreenDisplay& display, const engine::DrawList& list);
// The same for three bare full-screen layers and 800 sprites: the yardstick for this machine's rasteriser.
double FillTime(engine::OffscreenDisplay& display);

}  // namespace playtest
