#pragma once

#include "engine/Resources.h"
#include "tables/Tables.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

// What the settings' rules are examined under: a refused Settings.json has said its one problem.
inline constexpr std::string_view settingsSubject = "names in the code and the settings";

// The vocabulary that the content rules are written in. A complaint is filed under the subject being examined, and
// only once for a table however many rows repeat it. A table that the loading refused has said its one problem there:
// what its rules, and the rows that name it, would say of its missing rows follows from that and is not filed again.
class Linter {
public:
    const std::vector<std::string>& Problems() const { return problems; }
    void Examine(std::string newSubject);
    bool Require(bool holds, std::string_view complaint);

    // Takes in the text table and checks that its languages agree with each other.
    void ReadTexts(std::string_view table);
    void Text(std::string_view key);
    // A text that the game formats with that many arguments.
    void Text(const TextKey& text, int arguments);

    void Picture(std::string_view path);
    void Sound(std::string_view path);
    // `needs` is a list of words: "idle" is an animation, "atk1:damage" one with an event, "@coin" a bone, "$icon" a
    // slot and "#hurt" a box.
    void Skeleton(std::string_view path, std::string_view needs);

    template <class E>
    E Name(std::string_view name) {
        const auto value = engine::ParseEnum<E>(name);
        Require(value.has_value(), Format("\"{0}\" is not a name this column knows", name));
        return value.value_or(E{});
    }

    template <class T, auto Key = &T::Key>
    const T* Ref(int id) {
        const T* row = DataCache::GetById<T, Key>(id);
        Require(row || Refused(T::TableName), Format("{0} has no row {1}", T::TableName, id));
        return row;
    }

    template <class T>
    void Refs(const std::vector<int>& ids) {
        for (int id : ids) Ref<T>(id);
    }

    // Runs the rule on every row.
    template <class T>
    void Each(auto&& rule) {
        Examine(std::string(T::TableName));
        for (const T& current : DataCache::GetTable<T>()) {
            ++row;
            rule(current);
        }
        row = 0;
    }

    // What holds for any table beyond its declaration, which its loading held it to: it has rows, and its texts and
    // icons exist.
    template <class... T>
    void Tables() {
        (Table<T>(), ...);
    }

    // Every text key and interface picture that a record holds exists.
    void Fields(auto record) {
        record.VisitFields([this]<class F>(std::string_view, const F& field) {
            if constexpr (std::is_same_v<F, TextKey>) {
                if (!field.key.empty()) Text(field.key);
            } else if constexpr (std::is_same_v<F, std::string>) {
                if (field.starts_with("ui://")) Picture(field);
            }
        });
    }

    template <class... T>
    void UniqueKeys() {
        (Unique<T>(&T::Key), ...);
    }

    template <class T>
    void Unique(auto column) {
        std::set<std::decay_t<std::invoke_result_t<decltype(column), const T&>>> seen;
        Each<T>([&](const T& current) {
            const auto value = std::invoke(column, current);
            Require(seen.insert(value).second, Format("{0} occurs twice", value));
        });
    }

    // Runs the rule on every row and the row before it.
    template <class T>
    void Neighbours(std::string_view complaint, auto&& rule) {
        const T* previous = nullptr;
        Each<T>([&](const T& current) {
            if (previous) Require(rule(*previous, current), complaint);
            previous = &current;
        });
    }

    // The column counts up from `first`, in exactly `count` rows if that is given.
    template <class T>
    void Numbered(int T::*column, int first, size_t count = 0) {
        Each<T>([&](const T& current) { Require(current.*column == first + row - 1, "the rows must count up"); });
        Require(count == 0 || DataCache::GetTable<T>().size() == count, Format("needs {0} rows", count));
    }

    // Every value of the enum but None has exactly one row.
    template <class E, class T>
    void OnePerName(std::string T::*column) {
        Each<T>([&](const T& current) { Name<E>(current.*column); });
        for (const auto& entry : engine::EnumEntries<E>()) {
            const auto rows = std::ranges::count(DataCache::GetTable<T>(), entry.name, column);
            Require(entry.name == "None" || rows == 1, Format("needs one {0} row", entry.name));
        }
    }

    template <class T>
    void Some(std::string_view what, auto&& predicate) {
        Require(DataCache::GetTableData<T>(predicate) || Refused(T::TableName),
                Format("{0} lacks {1}", T::TableName, what));
    }

private:
    // A table, or the settings, that the loading refused.
    static bool Refused(std::string_view subject);

    template <class T>
    void Table() {
        Each<T>([this](const T& current) { Fields(current); });
        Require(!DataCache::GetTable<T>().empty(), "has no rows");
    }

    std::string subject;
    int row = 0;  // from 1; 0 while the subject is no row
    std::vector<std::string> problems;
    std::set<std::string> filed;
    std::map<std::string, int, std::less<>> argumentsByText;
};

void LintTables(Linter& lint);
void LintArt(Linter& lint);
void LintPackages(Linter& lint);

}  // namespace playtest
