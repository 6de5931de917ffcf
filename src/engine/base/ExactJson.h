#pragma once

#include "engine/base/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>

namespace engine {

// Reads as ReadJson does, but takes the text only as it stands: a null, a value of another kind (a number written as
// a text, a text for a number, 1 for true), a number beyond its field's range, a member that the record does not have,
// or one named twice, throws JsonError, whose path says where the fault stands. A member left out keeps its value.
template <class T>
void ReadExactly(const JsonValue& json, T& value);

namespace detail {

// Adds the step that led to the value to the error's path.
template <class F>
void Within(std::string step, F&& read) {
    try {
        read();
    } catch (JsonError& error) {
        error.path.insert(error.path.begin(), std::move(step));
        throw;
    }
}

[[noreturn]] inline void Expected(std::string_view kind, const JsonValue& found) {
    throw JsonError(fmt::format("expected {}, found {}", kind, Quoted(found)));
}

inline void NoMemberTwice(const JsonValue& json) {
    std::set<std::string_view> seen;
    for (const JsonMember& member : json.Members())
        if (!seen.insert(member.name).second) throw JsonError({NameInLine(member.name)}, "it is named twice");
}

template <class T>
void ReadExactFields(const JsonValue& json, T& record) {
    if (!json.IsObject()) Expected("an object", json);
    NoMemberTwice(json);
    std::set<std::string_view> known;
    record.VisitFields([&](std::string_view name, auto&) { known.insert(name); });
    for (const JsonMember& member : json.Members())
        if (!known.contains(member.name)) throw JsonError({NameInLine(member.name)}, "no such field is known here");
    record.VisitFields([&](std::string_view name, auto& field) {
        if (const JsonValue* member = json.Find(name)) Within(std::string(name), [&] { ReadExactly(*member, field); });
    });
}

}  // namespace detail

template <class T>
void ReadExactly(const JsonValue& json, T& value) {
    if constexpr (!std::is_same_v<T, JsonValue>) {
        if (json.IsNull()) throw JsonError("null is no value here");
    }
    if constexpr (std::is_same_v<T, JsonValue>) {
        value = json;
    } else if constexpr (detail::Nullable<T>) {
        if constexpr (requires { value.emplace(); }) {
            value.emplace();
        } else {
            value = std::make_unique<typename T::element_type>();
        }
        ReadExactly(json, *value);
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.IsBool()) detail::Expected("true or false", json);
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            const auto named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt;
            if (!named) detail::Expected("a name of its list", json);
            value = *named;
        } else {
            if (!json.IsNumber()) detail::Expected("a whole number", json);
            value = static_cast<T>(json.AsInt(INT32_MIN, INT32_MAX));
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.IsNumber()) detail::Expected("a whole number", json);
        constexpr int64_t max = sizeof(T) < 8 ? int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(json.AsInt(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.IsNumber()) detail::Expected("a number", json);
        // Through a double, so that a number beyond a float's range is refused and not made infinite.
        const double wide = json.AsDouble();
        if (!std::isfinite(wide) || std::abs(wide) > double(std::numeric_limits<T>::max()))
            throw JsonError(fmt::format("{} is beyond the range of its field", wide));
        value = static_cast<T>(wide);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.IsString()) detail::Expected("a text", json);
        value = json.AsString();
    } else if constexpr (detail::Map<T>) {
        if (!json.IsObject()) detail::Expected("an object", json);
        detail::NoMemberTwice(json);
        value.clear();
        for (const JsonMember& member : json.Members()) {
            detail::Within(NameInLine(member.name), [&] {
                typename T::key_type key{};
                ReadJson(JsonValue(member.name), key);
                ReadExactly(member.value, value[key]);
            });
        }
    } else if constexpr (detail::List<T>) {
        if (!json.IsArray()) detail::Expected("a list", json);
        value.clear();
        const auto& items = json.Items();
        for (size_t at = 0; at < items.size(); ++at) {
            typename T::value_type item = typename T::value_type();
            detail::Within(std::to_string(at), [&] { ReadExactly(items[at], item); });
            value.push_back(std::move(item));
        }
    } else {
        detail::ReadExactFields(json, value);
    }
}

}  // namespace engine
