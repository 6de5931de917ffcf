#pragma once

#include "engine/base/Global.h"
#include "engine/base/Record.h"

#include <string>
#include <string_view>
#include <vector>

// An object of tuning values that exists once. Its fields have defaults, which ApplySettings may override.
template <class T>
struct Constants {
    static T& I() { return engine::Global<T>(); }
};

// What a setting plainly means beyond its JSON kind. A section lists those of its settings that the server serves from
// in `Meanings`; each element of a list must hold it too, and a list must not be empty. Every number of them must be
// finite, as the field that holds it reads it: 1e39 is no limit for a float.
enum class Meaning {
    Positive,
    NotNegative,
    AtLeastOne,  // a cap, which a value of less would make a wall
};
struct SettingMeaning {
    std::string_view name;
    Meaning meaning;
};

// Overrides constants by name from {"CalcUtil": {...}, "GameConfig": {...}, ...}. A name that matches nothing, a value
// of the wrong kind, or one that means nothing there, is logged as an error naming its section and setting, and is not
// taken; the settings after it are.
void ApplySettings(std::string_view json);

// What the last LoadSettings or ApplySettings did not take, each as its error said; empty when it took everything.
const std::vector<std::string>& SettingsRefusals();

// Applies the settings that ship with the game. Start-up does this before anything else.
void LoadSettings(std::string_view path = "data/Settings");
