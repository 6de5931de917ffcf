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

// Overrides constants by name from {"CalcUtil": {...}, "GameConfig": {...}, ...}. Each is read as its field is
// declared (RULED_FIELDS, tables/FieldRule.h): a name that matches nothing or is named twice, a null, a value of the
// wrong kind, a number beyond its field's range, or one that means nothing by its rule, is logged as an error in one
// line, `Settings: CalcUtil.UnionChatCD: -30 is negative`, and is not taken; the settings after it are.
void ApplySettings(std::string_view json);

// What the last LoadSettings or ApplySettings did not take, each as its error said; empty when it took everything.
const std::vector<std::string>& SettingsRefusals();

// Applies the settings that ship with the game. Start-up does this before anything else.
void LoadSettings(std::string_view path = "data/Settings");
