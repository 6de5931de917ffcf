#pragma once

#include "engine/base/Global.h"
#include "engine/base/Record.h"

#include <string_view>

// An object of tuning values that exists once. Its fields have defaults, which ApplySettings may override.
template <class T>
struct Constants {
    static T& I() { return engine::Global<T>(); }
};

// Overrides constants by name from {"CalcUtil": {...}, "GameConfig": {...}, ...}. A name that matches nothing, or a
// value of the wrong kind, is logged as an error.
void ApplySettings(std::string_view json);

// Applies the settings that ship with the game. Start-up does this before anything else.
void LoadSettings(std::string_view path = "data/Settings");
