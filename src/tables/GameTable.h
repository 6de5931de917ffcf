#pragma once

#include "engine/base/Record.h"
#include "tables/RowIndexes.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <vector>

// The rows of one table in file order, with an index for each key that somebody has searched by.
template <class T>
class GameTable {
public:
    // Reads {"list": [...]}; safe on any thread. Throws engine::JsonError for text that does not fit the row class,
    // naming the row, and the field where one is to blame: one of the wrong kind, or one that a row names twice, as a
    // reader that takes the first or the last would take what the author did not mean.
    static std::vector<T> ParseTable(std::string_view text) {
        std::vector<T> parsed;
        if (text.empty()) return parsed;
        const auto json = engine::JsonValue::Parse(text);
        if (!json.IsObject()) throw engine::JsonError("expected an object");
        const engine::JsonValue* list = json.Find("list");
        if (!list || list->IsNull()) return parsed;
        const auto& items = list->Items();
        parsed.reserve(items.size());
        for (size_t at = 0; at < items.size(); ++at) parsed.push_back(ParseRow(items[at], at + 1));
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
    static T ParseRow(const engine::JsonValue& item, size_t row) {
        const auto refuse = [row](std::string_view field, std::string_view why) {
            throw engine::JsonError(fmt::format("row {}, {}: {}", row, field, why));
        };
        if (!item.IsObject()) throw engine::JsonError(fmt::format("row {}: expected an object", row));
        const auto& members = item.Members();
        for (size_t at = 0; at < members.size(); ++at) {
            for (size_t before = 0; before < at; ++before)
                if (members[before].name == members[at].name) refuse(members[at].name, "the row names it twice");
        }
        T read{};
        read.VisitFields([&]<class F>(std::string_view name, F& field) {
            const engine::JsonValue* member = item.Find(name);
            if (!member) return;
            try {
                engine::ReadJson(*member, field);
            } catch (const engine::JsonError& error) {
                refuse(name, error.what());
            }
        });
        return read;
    }

    std::vector<T> _list;
    RowIndexes indexes;
};
