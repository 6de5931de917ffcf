/*
 * Turns JSON text into a tree of JsonValue and back into text. Parsing runs the library's event
 * parser over a TreeBuilder, which keeps the containers still open on a stack and moves each into
 * its parent when it closes. The As methods convert on reading and throw JsonError for what does
 * not fit. Writing goes through JsonWriter, whose single flag decides where commas fall; Indented
 * adds line breaks around pieces made by the same writer.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Builds the tree from the parser's events.
class TreeBuilder {
public:
    // Keeps only a view, for counting lines in an error, so the text must outlive the builder.
    explicit TreeBuilder(std::string_view text) : text(text) {}

    JsonValue root;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    // A whole number above INT64_MAX becomes a double and may lose its last digits:
    // 9223372036854775809 is kept as 9223372036854775808.
    bool number_unsigned(uint64_t value) { return value > INT64_MAX ? Add(double(value)) : Add(int64_t(value)); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(JsonValue::Object()); }
    bool start_array(size_t) { return Open(JsonValue::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        // The member enters with a null value, which Add fills in once the value has been read.
        std::get<JsonValue::Object>(open.back()).push_back({std::move(name), {}});
        return true;
    }

    // In words of its own, naming where it stands: the parser's own would name the parser.
    bool parse_error(size_t position, const std::string& token, const std::exception& error) {
        // The parser reports a number such as 1e999 as an error too, and its message is what tells
        // that case from damaged text.
        const bool overflow = std::string_view(error.what()).find("number overflow") != std::string_view::npos;
        if (overflow) throw JsonError(Path(), fmt::format("{} is beyond the range of any number", Cut(token)));
        const std::string_view before = text.substr(0, std::min(position, text.size()));
        const size_t line = 1 + size_t(std::ranges::count(before, '\n'));
        const size_t column = before.size() - (before.rfind('\n') == before.npos ? 0 : before.rfind('\n') + 1);
        throw JsonError(Path(), fmt::format("the text is damaged at line {}, column {}, after {}", line,
                                            std::max<size_t>(column, 1), Cut(token)));
    }

private:
    // Copying, writing and freeing a tree all recurse, so damaged text must not set the depth.
    static constexpr size_t maxDepth = 64;

    // A finished value goes to one of three places: the root when nothing is open, the end of the
    // innermost array, or the member that key() added last to the innermost object.
    bool Add(JsonValue::Data data) {
        JsonValue value(std::move(data));
        if (open.empty()) {
            root = std::move(value);
        } else if (auto* array = std::get_if<JsonValue::Array>(&open.back())) {
            array->push_back(std::move(value));
        } else {
            std::get<JsonValue::Object>(open.back()).back().value = std::move(value);
        }
        return true;
    }

    bool Open(JsonValue::Data container) {
        // With 64 containers open, the next one is refused.
        if (open.size() == maxDepth) throw JsonError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container must leave the stack before Add runs, or it would be added to itself and
        // not to its parent.
        JsonValue::Data container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    static std::string Cut(std::string_view token) { return Quoted(token.substr(0, 64), 24); }

    // The members and indexes that lead to the value being read.
    std::vector<std::string> Path() const {
        std::vector<std::string> path;
        for (const JsonValue::Data& container : open) {
            if (const auto* array = std::get_if<JsonValue::Array>(&container)) {
                // An item joins its array only when it is complete, so the size is the index of
                // the one being read: damage after {"a":[1,2, gives the path "a", "2".
                path.push_back(std::to_string(array->size()));
            } else if (const auto& members = std::get<JsonValue::Object>(container); !members.empty()) {
                path.push_back(NameInLine(members.back().name));
            }
        }
        return path;
    }

    std::string_view text;
    std::vector<JsonValue::Data> open;
};

template <class T>
bool ReadNumber(std::string_view text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: "12" passes, while "12x", " 12" and an empty text do
    // not.
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void ThrowExpected(std::string_view kind, const JsonValue& found) {
    throw JsonError(fmt::format("expected {}, found {}", kind, Quoted(found)));
}

template <class T>
void WriteFraction(JsonWriter& writer, T value) {
    // JSON has no such numbers, so they are written as texts, which AsDouble can read back.
    if (std::isnan(value)) return writer.String("NaN");
    if (std::isinf(value)) return writer.String(value > 0 ? "Infinity" : "-Infinity");

    const T size = std::abs(value);
    const bool plain = size == 0 || (size >= T(1e-4) && size < T(1e15));
    char buffer[48];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    // Two bytes are held back for the ".0" that marks a whole value as a fraction: 1 becomes
    // "1.0", while 1e15 is past the plain range and becomes "1E+15".
    char* end = std::to_chars(buffer, buffer + sizeof(buffer) - 2, value, format).ptr;
    std::replace(buffer, end, 'e', 'E');
    if (plain && std::find(buffer, end, '.') == end) end = std::copy_n(".0", 2, end);
    writer.Raw({buffer, end});
}

}  // namespace

std::string Quoted(const JsonValue& value, size_t most) {
    // A 10 MB value is not written out to be cut.
    if (value.IsString()) return Quoted(value.AsString(), most);
    std::string written = value.Text();
    if (written.size() > most) written = written.substr(0, most) + "...";
    return written;
}

std::string Quoted(std::string_view text, size_t most) {
    // The limit counts bytes of the text before escaping. With a limit of 2, "aéb" is cut to "a",
    // since é takes the second and third byte.
    const bool cut = text.size() > most;
    JsonWriter writer;
    // Not inside a character of several bytes.
    size_t end = std::min(text.size(), most);
    while (cut && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    writer.String(text.substr(0, end));
    std::string quoted = writer.Take();
    if (cut) quoted.insert(quoted.size() - 1, "...");
    return quoted;
}

std::string NameInLine(std::string_view name) {
    const bool plain = name.size() <= 40 && std::ranges::all_of(name, [](char c) {
                           return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\';
                       });
    return plain ? std::string(name) : Quoted(name);
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(Data data) : data(std::move(data)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

// Taking the value by copy or move first makes it sound to assign a tree one of its own branches,
// which would otherwise be destroyed while being read.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    data = std::move(other.data);
    return *this;
}

JsonValue JsonValue::Parse(std::string_view text) {
    TreeBuilder builder(text);
    // The returned flag is not needed, because parse_error throws. Text left over after the value
    // is an error as well.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

bool JsonValue::AsBool() const {
    if (const auto* value = std::get_if<bool>(&data)) return *value;
    if (const auto* value = std::get_if<int64_t>(&data)) return *value != 0;
    ThrowExpected("true or false", *this);
}

int64_t JsonValue::AsInt(int64_t min, int64_t max) const {
    int64_t result = 0;
    const auto* fraction = std::get_if<double>(&data);
    const auto* text = std::get_if<std::string>(&data);
    if (const auto* whole = std::get_if<int64_t>(&data)) {
        // The bound keeps the cast within int64_t. 3.0 is taken as 3; 3.5 falls through to the
        // throw below, as it is no text either.
        result = *whole;
    } else if (fraction && std::abs(*fraction) < 0x1p63 && *fraction == std::trunc(*fraction)) {
        result = int64_t(*fraction);
    } else if (!text || !ReadNumber(*text, result)) {
        ThrowExpected("a whole number", *this);
    }
    if (result < min || result > max) throw JsonError(fmt::format("{} is out of range", result));
    return result;
}

double JsonValue::AsDouble() const {
    if (const auto* value = std::get_if<double>(&data)) return *value;
    if (const auto* value = std::get_if<int64_t>(&data)) return double(*value);
    double result = 0;
    const auto* text = std::get_if<std::string>(&data);
    if (!text || !ReadNumber(*text, result)) ThrowExpected("a number", *this);
    return result;
}

std::string JsonValue::AsString() const {
    if (const auto* value = std::get_if<std::string>(&data)) return *value;
    if (IsNumber()) return Text();
    ThrowExpected("a text", *this);
}

const JsonValue::Array& JsonValue::Items() const {
    if (!IsArray()) ThrowExpected("an array", *this);
    return std::get<Array>(data);
}

const JsonValue::Object& JsonValue::Members() const {
    if (!IsObject()) ThrowExpected("an object", *this);
    return std::get<Object>(data);
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const JsonMember& member : Members()) {
        // The pointer leads into this tree and holds only until the tree is changed or destroyed.
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

std::string JsonValue::Text() const {
    JsonWriter writer;
    writer.Value(*this);
    return writer.Take();
}

namespace {

bool IsContainer(const JsonValue& value) { return value.IsArray() || value.IsObject(); }

bool HoldsContainers(const JsonValue& value) {
    if (value.IsArray()) return std::ranges::any_of(value.Items(), IsContainer);
    return value.IsObject() && std::ranges::any_of(value.Members(), IsContainer, &JsonMember::value);
}

void Indent(const JsonValue& value, int depth, std::string& out) {
    constexpr size_t shortRun = 80;
    if (!HoldsContainers(value)) {
        // Plain values always end here, whatever their length, and so do empty containers. What
        // goes on is an array or object that holds containers or is longer than the limit.
        if (std::string text = value.Text(); !IsContainer(value) || text.size() <= shortRun) {
            out += text;
            return;
        }
    }
    const std::string margin(2 * static_cast<size_t>(depth), ' ');
    const char* separator = "\n";
    const auto next = [&] {
        // The first call yields the bare line break and each later one the comma too, so no comma
        // follows the last entry.
        out += std::exchange(separator, ",\n");
        out += margin + "  ";
    };
    if (value.IsArray()) {
        out += '[';
        for (const JsonValue& item : value.Items()) {
            next();
            Indent(item, depth + 1, out);
        }
        out += '\n' + margin + ']';
        return;
    }
    out += '{';
    for (const JsonMember& member : value.Members()) {
        next();
        JsonWriter key;
        key.String(member.name);
        out += key.Take() + ": ";
        Indent(member.value, depth + 1, out);
    }
    out += '\n' + margin + '}';
}

}  // namespace

std::string JsonValue::Indented() const {
    std::string text;
    Indent(*this, 0, text);
    return text;
}

void JsonWriter::Raw(std::string_view json) {
    // The flag means that a complete value stands just before. In {"a":1,"b":2} it is off after
    // the bracket and each colon, and on after 1, which puts the comma before "b".
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    // A closed container is itself a complete value, so what follows it needs a comma.
    needsComma = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
    // String has just set the flag, as for any value; it is cleared so that no comma comes between
    // the colon and the member's value.
    needsComma = false;
}

void JsonWriter::Int(int64_t value) {
    char buffer[24];
    Raw({buffer, std::to_chars(buffer, buffer + sizeof(buffer), value).ptr});
}

// Kept apart from Double because the shortest digits depend on the type: 0.1f gives 0.1, but
// widened to a double it would give 0.10000000149011612.
void JsonWriter::Float(float value) { WriteFraction(*this, value); }
void JsonWriter::Double(double value) { WriteFraction(*this, value); }

void JsonWriter::String(std::string_view value) {
    // One stray byte would make the whole document unreadable.
    if (!utf8::is_valid(value.begin(), value.end())) {
        std::string mended;
        // The padding lets a sequence that is cut short at the end be replaced like any other.
        const std::string padded = std::string(value) + ' ';
        utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(mended));
        // Takes the padding off again. It is a valid character, so mending leaves it in last
        // place.
        mended.pop_back();
        return String(mended);
    }

    // Only the opening quote goes through Raw, which settles the comma; the rest is appended
    // directly, or commas would fall between the characters.
    Raw("\"");
    for (char c : value) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    text += fmt::format("\\u{:04x}", int(c));
                } else {
                    text += c;
                }
        }
    }
    text += '"';
}

void JsonWriter::Value(const JsonValue& value) {
    if (value.IsNull()) return Null();
    if (value.IsBool()) return Bool(value.AsBool());
    // Looks at the stored alternative itself, since AsInt would also accept a fraction or a text
    // and so change the kind that is written.
    if (const auto* whole = std::get_if<int64_t>(&value.data)) return Int(*whole);
    if (value.IsNumber()) return Double(value.AsDouble());
    if (const auto* string = std::get_if<std::string>(&value.data)) return String(*string);
    if (value.IsArray()) {
        BeginArray();
        for (const JsonValue& item : value.Items()) Value(item);
        return EndArray();
    }
    BeginObject();
    for (const JsonMember& member : value.Members()) {
        Key(member.name);
        Value(member.value);
    }
    EndObject();
}

}  // namespace engine
