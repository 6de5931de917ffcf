/*
 * Produces fractions, from a queue of forced ones while it lasts and otherwise from a 64-bit
 * state, which a forced draw leaves untouched.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Global.h"

namespace engine {

Random& Random::I() { return Global<Random>(); }

void Random::SeedFromSystem() {
    std::random_device device;
    state = uint64_t(device()) << 32 | device();
}

void Random::Force(std::initializer_list<double> fractions) {
    // Reversed, so that pop_back hands them out in the order given; anything still queued is
    // dropped.
    forced.assign(std::rbegin(fractions), std::rend(fractions));
}

double Random::Unit() {
    if (!forced.empty()) {
        const double fraction = forced.back();
        forced.pop_back();
        return fraction;
    }
    // SplitMix64, because the standard distributions differ from one library to the next.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return double((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The span is taken as a double because max - min can overflow an int. Range(1, 7) at 0.5
    // gives 1 + 3 = 4.
    return int(min + int64_t(Unit() * (double(max) - min)));
}

}  // namespace engine
