/*
 * Reads settings from JSON text and writes the accepted ones into the constant objects, keeping
 * one line for whatever it turns down. LoadSettings fetches the file and ApplySettings parses it;
 * ApplySections then finds the type that owns each section, and ApplySection fills its fields one
 * by one. They share a single list of refusals, emptied at the start of a run.
 */
#include "config/Constants.h"

#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "engine/base/ExactJson.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace {

// What the last reading did not take.
struct Refusals {
    std::vector<std::string> complaints;
};

std::vector<std::string>& Refused() { return engine::Global<Refusals>().complaints; }

template <class... A>
void Refuse(fmt::format_string<A...> format, A&&... arguments) {
    std::string complaint = fmt::format(format, std::forward<A>(arguments)...);
    // The complaint goes in as an argument, not as the format, because text quoted from the
    // settings may hold braces. Logging comes before the move below, which empties the string.
    engine::LogError("{}", complaint);
    Refused().push_back(std::move(complaint));
}

// The result says whether the section belongs to T, not whether its values were good. A section of
// the wrong kind still returns true, or it would be reported a second time as unknown.
template <class T>
bool ApplySection(const engine::JsonMember& section) {
    if (section.name != T::Section) return false;
    if (!section.value.IsObject()) {
        Refuse("Settings: {}: expected an object, found {}", section.name, engine::Quoted(section.value));
        return true;
    }
    // A setting named twice is taken neither way, and said once.
    std::set<std::string_view> seen, twice, said;
    // Repeats are gathered before anything is written. With A, B, A the next loop refuses the
    // first A, passes over the second in silence and applies B.
    for (const engine::JsonMember& setting : section.value.Members())
        if (!seen.insert(setting.name).second) twice.insert(setting.name);
    for (const engine::JsonMember& setting : section.value.Members()) {
        const std::string name = engine::NameInLine(setting.name);
        if (twice.contains(setting.name)) {
            if (said.insert(setting.name).second)
                Refuse("Settings: {}.{}: the section names it twice", section.name, name);
            continue;
        }
        bool known = false;
        T::I().VisitFields([&]<class V>(std::string_view field, V& value, const auto& rule) {
            if (field != setting.name) return;
            // Set before the value is read, so a bad value is not also called an unknown setting.
            known = true;
            // Reading goes into a copy, so a value that fails halfway or breaks its rule leaves
            // the constant as it was.
            V read = value;
            try {
                engine::ReadExactly(setting.value, read);
            } catch (const engine::JsonError& error) {
                // Steps 0 and time below LoadingTips give ".0.time" after the setting's name.
                const std::string steps = error.path.empty() ? "" : fmt::format(".{}", fmt::join(error.path, "."));
                return Refuse("Settings: {}.{}{}: {}", section.name, name, steps, error.what());
            }
            if (const auto complaint = Complaint(rule, read))
                return Refuse("Settings: {}.{}: {}", section.name, name, *complaint);
            value = std::move(read);
        });
        if (!known) Refuse("Settings: {}.{}: no such setting is known", section.name, name);
    }
    return true;
}

template <class... T>
void ApplySections(const engine::JsonValue& settings) {
    std::set<std::string_view> seen;
    for (const engine::JsonMember& section : settings.Members()) {
        // Unlike a repeated setting, a repeated section keeps its first appearance, which has been
        // applied by now.
        if (!seen.insert(section.name).second) {
            Refuse("Settings: {}: the settings name it twice", engine::NameInLine(section.name));
        } else if (!(ApplySection<T>(section) || ...)) {
            Refuse("Settings: {}: no such section is known", engine::NameInLine(section.name));
        }
    }
}

}  // namespace

const std::vector<std::string>& SettingsRefusals() { return Refused(); }

void ApplySettings(std::string_view json) {
    // Only the refusals are reset: constants that this text does not name keep their values from
    // earlier calls.
    Refused().clear();
    engine::JsonValue settings;
    try {
        settings = engine::JsonValue::Parse(json);
    } catch (const engine::JsonError& error) {
        const std::string where = error.path.empty() ? "" : fmt::format("{}: ", fmt::join(error.path, "."));
        return Refuse("Settings: {}{}", where, error.what());
    }
    if (!settings.IsObject())
        return Refuse("Settings: expected an object of sections, found {}", engine::Quoted(settings));
    ApplySections<CalcUtil, GameConfig, ResUtil, SDKConfig, UserDefault>(settings);
}

void LoadSettings(std::string_view path) {
    if (const auto text = engine::ReadFile(engine::ContentPath(std::string(path) + ".json")))
        return ApplySettings(*text);
    // ApplySettings is not reached here, so the old refusals must be cleared separately.
    Refused().clear();
    Refuse("Settings: the file {}.json is missing", path);
}
