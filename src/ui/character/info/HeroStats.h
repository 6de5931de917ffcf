#pragma once

#include <string>
#include <vector>

struct StatLine {
    std::string key;
    std::string value;
};

struct StatGroup {
    std::string titleKey;
    std::vector<StatLine> lines;
};

// The player's record and bonuses as they are now. What stands at zero is left out, and so is a group left empty.
std::vector<StatGroup> CollectHeroStats();
