#pragma once

#include "engine/base/ExactJson.h"
#include "tables/FieldRule.h"
#include "tables/RowIndexes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <set>
#include <string_view>
#include <vector>

// The rows of one table in file order, with an index for each key that somebody has searched by.
template <class T>
class GameTable {
public:
    // Reads {"list": [...]}; safe on any thread. Holds every row to the declaration of its fields (RULED_FIELDS, and
    // tables/FieldRule.h): a field absent that the row may not leave out, a null, a value of the wrong kind, one that
    // means nothing by its rule, an id that an earlier row has, a field that the row names twice or that the table does
    // not have, and anything beside the list, each throw engine::JsonError naming the row and the field, as
    // `row 3, BossTime: -1 is not above 0`. Damaged text is named where it stands as well.
    static std::vector<T> ParseTable(std::string_view text) {
        std::vector<T> parsed;
        if (text.empty()) return parsed;
        engine::JsonValue json;
        try {
            json = engine::JsonValue::Parse(text);
        } catch (const engine::JsonError& error) {
            throw engine::JsonError(Where(error.path) + error.what());
        }
        if (!json.IsObject()) throw engine::JsonError("expected an object that holds the list of rows");
        const auto& members = json.Members();
        for (size_t at = 0; at < members.size(); ++at) {
            if (members[at].name != "list")
                throw engine::JsonError(fmt::format("{}: a table holds its list of rows and nothing beside it",
                                                    engine::NameInLine(members[at].name)));
            if (json.Find("list") != &members[at].value) throw engine::JsonError("list: the table names it twice");
        }
        const engine::JsonValue* list = json.Find("list");
        if (!list) throw engine::JsonError("list: the table holds no list of rows");
        if (!list->IsArray())
            throw engine::JsonError("list: expected the list of rows, found " + engine::Quoted(*list));
        const auto& items = list->Items();
        parsed.reserve(items.size());
        std::set<int64_t> ids;
        for (size_t at = 0; at < items.size(); ++at) parsed.push_back(ParseRow(items[at], at + 1, ids));
        return parsed;
    }

    void SetRows(std::vector<T> rows) {
        _list = std::move(rows);
        indexes.Clear();
    }

    const std::vector<T>& GetList() const { return _list; }

    // The positions of the rows whose Key, a field or method that gives an int, has that value.
    template <auto Key>
    std::span<const size_t> Find(int value) {
        const auto keyOf = [](const void* rows, size_t at) -> int {
            return std::invoke(Key, static_cast<const T*>(rows)[at]);
        };
        return indexes.Find(keyOf, _list.data(), _list.size(), value);
    }

private:
    // "row 4, BossTime: " for a fault within the list, and the steps to it after the field.
    static std::string Where(const std::vector<std::string>& path) {
        if (path.size() < 2 || path[0] != "list") return path.empty() ? "" : fmt::format("{}: ", fmt::join(path, "."));
        std::string where = fmt::format("row {}", std::stoull(path[1]) + 1);
        for (size_t at = 2; at < path.size(); ++at) where += (at == 2 ? ", " : ".") + path[at];
        return where + ": ";
    }

    static T ParseRow(const engine::JsonValue& item, size_t row, std::set<int64_t>& ids) {
        const auto refuse = [row](std::string_view field, std::string_view why) {
            throw engine::JsonError(fmt::format("row {}, {}: {}", row, field, why));
        };
        if (!item.IsObject())
            throw engine::JsonError(fmt::format("row {}: expected an object, found {}", row, engine::Quoted(item)));
        T read{};
        std::set<std::string_view> fields;
        read.VisitFields([&](std::string_view name, const auto&) { fields.insert(name); });
        const auto& members = item.Members();
        for (size_t at = 0; at < members.size(); ++at) {
            const std::string name = engine::NameInLine(members[at].name);
            if (!fields.contains(members[at].name)) refuse(name, "the table has no such field");
            for (size_t before = 0; before < at; ++before)
                if (members[before].name == members[at].name) refuse(name, "the row names it twice");
        }
        read.VisitFields([&]<class F>(std::string_view name, F& field, const auto& rule) {
            const engine::JsonValue* member = item.Find(name);
            if (!member) {
                if (!MayBeAbsent(rule)) refuse(name, "the row leaves it out");
                return;
            }
            try {
                engine::ReadExactly(*member, field);
            } catch (const engine::JsonError& error) {
                std::string where(name);
                for (const std::string& step : error.path) where += "." + step;
                refuse(where, error.what());
            }
            if (const auto complaint = Complaint(rule, field)) refuse(name, *complaint);
            if constexpr (std::is_integral_v<F>) {
                if (IsId(rule) && !ids.insert(field).second)
                    refuse(name, fmt::format("{} names an earlier row already", field));
            }
        });
        return read;
    }

    std::vector<T> _list;
    RowIndexes indexes;
};
