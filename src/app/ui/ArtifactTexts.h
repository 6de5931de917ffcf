#pragma once

#include <string>

#include "core/BigNumber.h"

class CalcArtifact;

// An artifact's two bonuses, in words.
struct ArtifactTexts {
    // At `level`, and with what `addLevels` more would add to them.
    static ArtifactTexts Of(const CalcArtifact& artifact, const BigNumber& level, const BigNumber& addLevels = 0);

    std::string damage, special;
};
