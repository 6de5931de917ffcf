#pragma once

#include "engine/base/Global.h"
#include "engine/base/Record.h"

#include <string_view>

// An object of tuning values that exists once. Its fields have defaults, which ApplySettings may override.
template <class T>
struct Constants {
    static T& I() { return engine::Global<T>(); }
};

// What a setting plainly means beyond its JSON kind. A section lists those of its settings that the server serves from
// in `Meanings`; each element of a list must hold it too, and a list must not be empty.
enum class Meaning { Positive, NotNegative };
struct SettingMeaning {
    std::string_view name;
    Meaning meaning;
};

// Overrides constants by name from {"CalcUtil": {...}, "GameConfig": {...}, ...}. A name that matches nothing, a value
// of the wrong kind, or one that means nothing there, is logged as an error; a value that means nothing is not taken.
void ApplySettings(std::string_view json);

// Applies the settings that ship with the game. Start-up does this before anything else.
void LoadSettings(std::string_view path = "data/Settings");
