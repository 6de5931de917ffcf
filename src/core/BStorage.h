#pragma once

#include "core/Singleton.h"
#include "engine/base/Record.h"

#include <optional>
#include <string>
#include <string_view>

// Typed access to the preferences, where the save and the settings live. Nothing needs flushing.
class BStorage : public BSingleton<BStorage> {
public:
    void setInt(std::string_view key, int value);
    int getInt(std::string_view key, int _default = 0) const;
    void setFloat(std::string_view key, float value);
    float getFloat(std::string_view key, float _default = 0) const;
    void setString(std::string_view key, std::string_view value);
    std::string getString(std::string_view key, std::string_view _default = {}) const;

    // Kept as "True" or "False" under key + "Bool". Any other stored text gives the default; an empty one, false.
    void setBool(std::string_view key, bool value);
    bool getBool(std::string_view key, bool defaultValue = false) const;

    // Kept as JSON. Reading throws engine::JsonError for text that is not a T.
    template <class T>
    void setObject(std::string_view key, const T& data) {
        if (const std::string text = engine::ToJson(data); text != "null") setString(key, text);
    }
    template <class T>
    std::optional<T> getObject(std::string_view key) const {
        const std::string text = getString(key);
        return text.empty() ? std::nullopt : std::optional(engine::FromJson<T>(text));
    }

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void clear();
};
