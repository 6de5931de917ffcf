#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

// The game's source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    // The shared source. It starts from a fixed seed; the game seeds it from the system.
    static Random& I();

    explicit Random(uint64_t seed = 1) : state(seed) {}

    void Seed(uint64_t seed) { state = seed; }
    void SeedFromSystem();

    // The next draws come out at these fractions of their ranges, so that a test can choose an outcome.
    void Force(std::initializer_list<double> fractions);

    // In [0, 1).
    double Unit();

    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + float(Unit()) * (max - min); }
    double Range(double min, double max) { return min + Unit() * (max - min); }

private:
    uint64_t state;
    std::vector<double> forced;
};

}  // namespace engine
