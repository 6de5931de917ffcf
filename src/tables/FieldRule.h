#pragma once

#include "engine/base/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct TextKey;

// What a field of a table or a setting means beyond its JSON kind, and whether a row may leave it out. It stands
// beside the field in RULED_FIELDS, once, and every reader holds the field to it: the game's and the server's loading,
// and so the content check. A field is never null: null is no value of any kind. A number is finite.
struct FieldRule {
    enum class Meaning {
        Any,          // any value of its kind
        Id,           // the row's own id: above 0, and unlike every earlier row's
        Reference,    // the id of a row elsewhere: above 0
        Positive,     // above 0
        NotNegative,  // 0 or more
        AtLeastOne,   // 1 or more: a cap, which a value of less would make a wall
        Switch,       // 0 (off) or 1 (on)
        Date,         // "YYYY-MM-DD HH:mm:ss", the server's time
        Name,         // a name of the list `names` other than None
        NameOrEmpty,  // the same, or empty for none
        Icon,         // a picture of the interface, "ui://..."
        Text,         // the key of a text, not empty
        Amount,       // a whole number above 0, written as a text
    };

    Meaning meaning = Meaning::Any;
    bool optional = false;  // a row may leave it out, and then it holds its default
    // The list of a Name, as its names with None first if it has it.
    bool (*isName)(std::string_view) = nullptr;

    // Why the value means nothing here; empty when it does. Each element of a list is held to the rule, and a list
    // with a meaning must not be empty.
    template <class V>
    std::optional<std::string> Complaint(const V& value) const;

    // Values of the field's kind that mean nothing here, as JSON texts: what a table of cases tries for each field.
    std::vector<std::string> Meaningless() const;

    // Why a number, a text or a text key means nothing here.
    std::optional<std::string> NumberComplaint(double value) const;
    std::optional<std::string> TextComplaint(std::string_view text) const;
};

// The vocabulary that tables declare their fields in.
namespace rule {

constexpr FieldRule Of(FieldRule::Meaning meaning) { return {.meaning = meaning}; }

constexpr FieldRule Any() { return Of(FieldRule::Meaning::Any); }
constexpr FieldRule Id() { return Of(FieldRule::Meaning::Id); }
constexpr FieldRule Reference() { return Of(FieldRule::Meaning::Reference); }
constexpr FieldRule Positive() { return Of(FieldRule::Meaning::Positive); }
constexpr FieldRule NotNegative() { return Of(FieldRule::Meaning::NotNegative); }
constexpr FieldRule AtLeastOne() { return Of(FieldRule::Meaning::AtLeastOne); }
constexpr FieldRule Switch() { return Of(FieldRule::Meaning::Switch); }
constexpr FieldRule Date() { return Of(FieldRule::Meaning::Date); }
constexpr FieldRule Icon() { return Of(FieldRule::Meaning::Icon); }
constexpr FieldRule Text() { return Of(FieldRule::Meaning::Text); }
constexpr FieldRule Amount() { return Of(FieldRule::Meaning::Amount); }

template <class E>
constexpr bool IsName(std::string_view name) {
    const auto member = engine::ParseEnum<E>(name);
    return member && engine::EnumName(*member) != "None";
}
template <class E>
constexpr FieldRule Name() {
    return {.meaning = FieldRule::Meaning::Name, .isName = &IsName<E>};
}
template <class E>
constexpr FieldRule NameOrEmpty() {
    return {.meaning = FieldRule::Meaning::NameOrEmpty, .isName = &IsName<E>};
}

// A row may leave it out, and then it holds its default.
constexpr FieldRule Optional(FieldRule rule = Any()) {
    rule.optional = true;
    return rule;
}

}  // namespace rule

// A field listed without a rule may be left out, and holds any value of its kind.
inline bool MayBeAbsent(const engine::Unruled&) { return true; }
inline bool MayBeAbsent(const FieldRule& rule) { return rule.optional; }
inline bool IsId(const engine::Unruled&) { return false; }
inline bool IsId(const FieldRule& rule) { return rule.meaning == FieldRule::Meaning::Id; }

template <class V>
std::optional<std::string> Complaint(const engine::Unruled&, const V&) {
    return std::nullopt;
}
template <class V>
std::optional<std::string> Complaint(const FieldRule& rule, const V& value) {
    return rule.Complaint(value);
}

template <class V>
std::optional<std::string> FieldRule::Complaint(const V& value) const {
    if (meaning == Meaning::Any) return std::nullopt;
    if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        return NumberComplaint(double(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return TextComplaint(value);
    } else if constexpr (requires { value.key; }) {
        return TextComplaint(value.key);
    } else if constexpr (requires {
                             value.begin();
                             value.empty();
                         }) {
        if (value.empty()) return "the list is empty";
        for (const auto& element : value)
            if (auto complaint = Complaint(element)) return complaint;
        return std::nullopt;
    } else {
        return std::nullopt;
    }
}
