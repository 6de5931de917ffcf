#include "config/Constants.h"

#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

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
    engine::LogError("{}", complaint);
    Refused().push_back(std::move(complaint));
}

template <class V>
std::optional<std::string> Refuse(Meaning meaning, const V& value) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        if constexpr (std::is_floating_point_v<V>) {
            if (!std::isfinite(value)) return fmt::format("{} is no number", value);
        }
        if (meaning == Meaning::Positive && !(value > 0)) return fmt::format("{} is not positive", value);
        if (meaning == Meaning::NotNegative && !(value >= 0)) return fmt::format("{} is negative", value);
        if (meaning == Meaning::AtLeastOne && !(value >= 1)) return fmt::format("{} is less than 1", value);
    } else if constexpr (requires { value.empty(); }) {
        if (value.empty()) return "the list is empty";
        for (const auto& element : value)
            if (auto complaint = Refuse(meaning, element)) return complaint;
    }
    return std::nullopt;
}

template <class T, class V>
std::optional<std::string> Refuse(std::string_view name, const V& value) {
    if constexpr (requires { T::Meanings; }) {
        for (const SettingMeaning& rule : T::Meanings)
            if (rule.name == name) return Refuse(rule.meaning, value);
    }
    return std::nullopt;
}

// A float is read through a double, so that a number beyond its range is refused and not made infinite.
template <class V>
void Read(const engine::JsonValue& json, V& value) {
    if constexpr (std::is_same_v<V, float>) {
        const double wide = json.AsDouble();
        if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max())
            throw engine::JsonError(fmt::format("{} is beyond the range of its field", wide));
        value = static_cast<float>(wide);
    } else {
        engine::ReadJson(json, value);
    }
}

template <class T>
bool ApplySection(const engine::JsonMember& section) {
    if (section.name != T::Section) return false;
    if (!section.value.IsObject()) {
        Refuse("setting {}: expected an object", section.name);
        return true;
    }
    std::set<std::string_view> seen;
    for (const engine::JsonMember& setting : section.value.Members()) {
        if (!seen.insert(setting.name).second) {
            Refuse("setting {}.{}: the section names it twice", section.name, setting.name);
            continue;
        }
        bool known = false;
        T::I().VisitFields([&]<class V>(std::string_view name, V& field) {
            if (name != setting.name) return;
            known = true;
            V value = field;
            try {
                Read(setting.value, value);
            } catch (const engine::JsonError& error) {
                return Refuse("setting {}.{}: {}", section.name, name, error.what());
            }
            if (const auto complaint = Refuse<T>(name, value))
                return Refuse("setting {}.{}: {}", section.name, name, *complaint);
            field = std::move(value);
        });
        if (!known) Refuse("unknown setting {}.{}", section.name, setting.name);
    }
    return true;
}

template <class... T>
void ApplySections(const engine::JsonValue& settings) {
    std::set<std::string_view> seen;
    for (const engine::JsonMember& section : settings.Members()) {
        if (!seen.insert(section.name).second) {
            Refuse("settings section {} is named twice", section.name);
        } else if (!(ApplySection<T>(section) || ...)) {
            Refuse("unknown settings section {}", section.name);
        }
    }
}

}  // namespace

const std::vector<std::string>& SettingsRefusals() { return Refused(); }

void ApplySettings(std::string_view json) {
    Refused().clear();
    try {
        ApplySections<CalcUtil, GameConfig, ResUtil, SDKConfig, UserDefault>(engine::JsonValue::Parse(json));
    } catch (const engine::JsonError& error) {
        Refuse("damaged settings: {}", error.what());
    }
}

void LoadSettings(std::string_view path) {
    if (const auto text = engine::ReadFile(engine::ContentPath(std::string(path) + ".json")))
        return ApplySettings(*text);
    Refused().clear();
    Refuse("missing settings {}", path);
}
