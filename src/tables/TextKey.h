#pragma once

#include "core/BLocalization.h"
#include "engine/base/Json.h"

#include <string>

// A row's text. The table holds the key; `row.Name()` is the text in the language of the moment.
struct TextKey {
    std::string key;

    template <class... Args>
    std::string operator()(const Args&... args) const {
        return BLocalization::Local(key, args...);
    }

    void WriteJson(engine::JsonWriter& writer) const { writer.String(key); }
    void ReadJson(const engine::JsonValue& json) {
        if (!json.IsString()) throw engine::JsonError("expected the key of a text, found " + engine::Quoted(json));
        key = json.AsString();
    }
};
