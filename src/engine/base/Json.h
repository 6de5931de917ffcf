#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
    JsonError(std::vector<std::string> where, const std::string& why)
        : std::runtime_error(why), path(std::move(where)) {}

    // Where the fault stands: the members and indexes that lead to it from the outside, "3" for an index. Empty when
    // it is the whole text's, or when whoever threw did not know.
    std::vector<std::string> path;
};

struct JsonMember;

// A parsed JSON text. Objects keep the order of their members, repeated names included.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;
    using Data = std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object>;

    JsonValue();
    explicit JsonValue(Data data);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(JsonValue) noexcept;
    ~JsonValue();

    // Throws JsonError for malformed or absurdly nested text.
    static JsonValue Parse(std::string_view text);

    bool IsNull() const { return data.index() == 0; }
    bool IsBool() const { return data.index() == 1; }
    bool IsNumber() const { return data.index() == 2 || data.index() == 3; }
    bool IsString() const { return data.index() == 4; }
    bool IsArray() const { return data.index() == 5; }
    bool IsObject() const { return data.index() == 6; }

    // Each throws JsonError for a value of another kind. Numbers and their texts stand in for each other.
    bool AsBool() const;
    int64_t AsInt(int64_t min = INT64_MIN, int64_t max = INT64_MAX) const;
    double AsDouble() const;
    std::string AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    // The first member of that name; null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;

    // The value as compact JSON.
    std::string Text() const;
    // The value as JSON for people: a member or an item a line, indented, except that a short run of plain values
    // stays on one line.
    std::string Indented() const;

private:
    friend class JsonWriter;
    Data data;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// Writes compact JSON. Fractions come out in the shortest form that reads back the same, and one is "1.0".
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Int(int64_t value);
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);
    void Value(const JsonValue& value);

    // Text that is JSON already.
    void Raw(std::string_view json);

    std::string Take() { return std::move(text); }

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool needsComma = false;
};

// A value as it may be quoted in a line of a log: compact JSON, its line breaks escaped, cut to `most` characters.
std::string Quoted(const JsonValue& value, size_t most = 40);
// A text so quoted, in double quotes.
std::string Quoted(std::string_view text, size_t most = 40);
// A member's name as a line may name it: plain, unless it is long or holds what a line cannot show.
std::string NameInLine(std::string_view name);

}  // namespace engine
