#include "config/Constants.h"

#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "config/ResUtil.h"
#include "config/SDKConfig.h"
#include "config/UserDefault.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

template <class T>
bool ApplySection(const engine::JsonMember& section) {
    if (section.name != T::Section) return false;
    for (const engine::JsonMember& setting : section.value.Members()) {
        bool known = false;
        T::I().VisitFields([&](std::string_view name, auto& field) {
            if (name != setting.name) return;
            known = true;
            engine::ReadJson(setting.value, field);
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
