#pragma once

#include "engine/base/Record.h"
#include "tables/RowIndexes.h"

#include <functional>
#include <string_view>
#include <vector>

// The rows of one table in file order, with an index for each key that somebody has searched by.
template <class T>
class GameTable {
public:
    // Reads {"list": [...]}; safe on any thread. Throws engine::JsonError for text that does not fit the row class.
    static std::vector<T> ParseTable(std::string_view text) {
        std::vector<T> parsed;
        if (text.empty()) return parsed;
        const auto json = engine::JsonValue::Parse(text);
        if (!json.IsObject()) throw engine::JsonError("expected an object");
        if (const engine::JsonValue* list = json.Find("list")) engine::ReadJson(*list, parsed);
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
    std::vector<T> _list;
    RowIndexes indexes;
};
