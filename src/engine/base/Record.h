#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/Json.h"
#include "engine/base/NameList.h"
#include "engine/base/NamedEnum.h"

// Lists a record's fields, once and in their stored order, inside the class:
//
//     struct IdNum {
//         int id = 0;
//         std::vector<double> values;
//         RECORD_FIELDS(id, values)
//     };
//
// A field is a number, bool, enum, string, vector, OrderedMap, optional, smart pointer, JsonValue or another record. An
// empty optional or pointer is left out. Reading ignores unknown members, and a missing or null one keeps its value.
// A type with a form of its own has `void WriteJson(JsonWriter&) const` and `void ReadJson(const JsonValue&)` instead.
#define RECORD_FIELDS(...) RECORD_FIELDS_WITH(, #__VA_ARGS__, __VA_ARGS__)

// The same for a derived record: its own fields, then those of its base.
#define RECORD_FIELDS_AND_BASE(Base, ...) RECORD_FIELDS_WITH(Base::VisitFields(visit), #__VA_ARGS__, __VA_ARGS__)

#define RECORD_FIELDS_WITH(visitBase, spelling, ...)                                        \
    template <class Visitor>                                                                \
    void VisitFields(Visitor&& visit) {                                                     \
        static constexpr auto fieldNames_ =                                                 \
            ::engine::detail::SplitNames<::engine::detail::CountNames(spelling)>(spelling); \
        ::engine::detail::VisitEach(visit, fieldNames_.data(), __VA_ARGS__);                \
        visitBase;                                                                          \
    }

// The same, with what a field means beside it where the field has a rule: RULED_FIELDS(id, (level, AtLeast(1)), name).
// A visitor that takes three arguments is given the rule as well, and engine::Unruled for a field written bare; one
// that takes two is given the name and the field alone, as by RECORD_FIELDS. What a rule is, is its reader's business.
#define RULED_FIELDS(...)                                                     \
    template <class Visitor>                                                  \
    void VisitFields(Visitor&& visit) {                                       \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__) static_assert(true); \
    }

#define ENGINE_VISIT_FIELD(field) ENGINE_CAT(ENGINE_VISIT_FIELD_, ENGINE_IS_PAREN(field))(field)
#define ENGINE_VISIT_FIELD_0(field) ::engine::detail::VisitOne(visit, #field, field, ::engine::Unruled{});
#define ENGINE_VISIT_FIELD_1(pair) ENGINE_VISIT_RULED pair
#define ENGINE_VISIT_RULED(field, ...) ::engine::detail::VisitOne(visit, #field, field, __VA_ARGS__);

// 1 for an argument in parentheses, 0 for a bare one.
#define ENGINE_IS_PAREN(x) ENGINE_SECOND_OF(ENGINE_PAREN_PROBE x, 0, ~)
#define ENGINE_PAREN_PROBE(...) ~, 1
#define ENGINE_SECOND_OF(...) ENGINE_SECOND(__VA_ARGS__)
#define ENGINE_SECOND(a, b, ...) b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)
#define ENGINE_CAT_(a, b) a##b

// Applies `macro` to each argument, up to 256 of them.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_NEXT(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_NEXT(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_NEXT
#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__

namespace engine {

// The rule of a field listed without one.
struct Unruled {};

template <class T>
void WriteJson(JsonWriter& writer, const T& value);

// Throws JsonError when the value is of the wrong kind.
template <class T>
void ReadJson(const JsonValue& json, T& value);

namespace detail {

template <class Visitor, class Field, class Rule>
void VisitOne(Visitor& visit, std::string_view name, Field& field, const Rule& rule) {
    if constexpr (std::is_invocable_v<Visitor&, std::string_view, Field&, const Rule&>) {
        visit(name, field, rule);
    } else {
        visit(name, field);
    }
}

template <class Visitor, class... Fields>
void VisitEach(Visitor& visit, const std::string_view* name, Fields&... fields) {
    (VisitOne(visit, *name++, fields, Unruled{}), ...);
}

template <class T>
concept Nullable = requires(T value) {
    *value, value.reset();
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept List = requires(T list) {
    list.push_back(typename T::value_type());
};

struct FieldWriter {
    JsonWriter& writer;

    template <class T>
    void operator()(std::string_view name, const T& field) const {
        if constexpr (Nullable<T>) {
            if (!field) return;
        }
        writer.Key(name);
        WriteJson(writer, field);
    }
};

struct FieldReader {
    const JsonValue& object;

    template <class T>
    void operator()(std::string_view name, T& field) const {
        if (const JsonValue* member = object.Find(name)) ReadJson(*member, field);
    }
};

}  // namespace detail

// The listed fields as an object, for a type whose own WriteJson and ReadJson add to them.
template <class T>
void WriteFields(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    const_cast<T&>(record).VisitFields(detail::FieldWriter{writer});
    writer.EndObject();
}

template <class T>
void ReadFields(const JsonValue& json, T& record) {
    if (!json.IsObject()) throw JsonError("expected an object");
    record.VisitFields(detail::FieldReader{json});
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    if constexpr (requires { value.WriteJson(writer); }) {
        value.WriteJson(writer);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        writer.Value(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Int(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        writer.String(value);
    } else if constexpr (detail::Nullable<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (detail::Map<T>) {
        writer.BeginObject();
        for (const auto& [key, item] : value) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                writer.Key(key);
            } else {
                writer.Key(std::to_string(static_cast<int64_t>(key)));
            }
            WriteJson(writer, item);
        }
        writer.EndObject();
    } else if constexpr (detail::List<T>) {
        writer.BeginArray();
        for (const typename T::value_type& item : value) WriteJson(writer, item);
        writer.EndArray();
    } else {
        WriteFields(writer, value);
    }
}

template <class T>
void ReadJson(const JsonValue& json, T& value) {
    if constexpr (std::is_same_v<T, JsonValue>) {
        value = json;
    } else if constexpr (detail::Nullable<T>) {
        value.reset();
        if (json.IsNull()) return;
        if constexpr (requires { value.emplace(); }) {
            value.emplace();
        } else {
            value = std::make_unique<typename T::element_type>();
        }
        ReadJson(json, *value);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const auto named = json.IsString() ? ParseEnum<T>(json.AsString()) : std::nullopt) {
                value = *named;
                return;
            }
        }
        value = static_cast<T>(json.AsInt(INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t max = sizeof(T) < 8 ? int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(json.AsInt(std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (detail::Map<T>) {
        value.clear();
        for (const JsonMember& member : json.Members()) {
            typename T::key_type key{};
            ReadJson(JsonValue(member.name), key);
            ReadJson(member.value, value[key]);
        }
    } else if constexpr (detail::List<T>) {
        value.clear();
        for (const JsonValue& element : json.Items()) {
            // A list of pointers never holds a null one, whatever the text says.
            if (detail::Nullable<typename T::value_type> && element.IsNull()) continue;
            typename T::value_type item = typename T::value_type();
            ReadJson(element, item);
            value.push_back(std::move(item));
        }
    } else {
        ReadFields(json, value);
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    WriteJson(writer, value);
    return writer.Take();
}

// Throws JsonError for text that is not a T.
template <class T>
T FromJson(std::string_view text) {
    T value = T();
    ReadJson(JsonValue::Parse(text), value);
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace engine
