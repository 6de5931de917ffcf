#include "config/Constants.h"

#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace {

template <class V>
std::optional<std::string> Refuse(Meaning meaning, const V& value) {
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        if (meaning == Meaning::Positive && !(value > 0)) return fmt::format("{} is not positive", value);
        if (meaning == Meaning::NotNegative && !(value >= 0)) return fmt::format("{} is negative", value);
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

template <class T>
bool ApplySection(const engine::JsonMember& section) {
    if (section.name != T::Section) return false;
    for (const engine::JsonMember& setting : section.value.Members()) {
        bool known = false;
        T::I().VisitFields([&]<class V>(std::string_view name, V& field) {
            if (name != setting.name) return;
            known = true;
            V value = field;
            engine::ReadJson(setting.value, value);
            if (const auto complaint = Refuse<T>(name, value))
                return engine::LogError("setting {}.{}: {}", section.name, name, *complaint);
            field = std::move(value);
        });
        if (!known) engine::LogError("unknown setting {}.{}", section.name, setting.name);
    }
    return true;
}

template <class... T>
void ApplySections(const engine::JsonValue& settings) {
    for (const engine::JsonMember& section : settings.Members())
        if (!(ApplySection<T>(section) || ...)) engine::LogError("unknown settings section {}", section.name);
}

}  // namespace

void ApplySettings(std::string_view json) {
    try {
        ApplySections<CalcUtil, GameConfig, ResUtil, SDKConfig, UserDefault>(engine::JsonValue::Parse(json));
    } catch (const engine::JsonError& error) {
        engine::LogError("damaged settings: {}", error.what());
    }
}

void LoadSettings(std::string_view path) {
    if (const auto text = engine::ReadFile(engine::ContentPath(std::string(path) + ".json")))
        ApplySettings(*text);
    else
        engine::LogError("missing settings {}", path);
}
