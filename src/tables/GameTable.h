#pragma once

#include "engine/base/Record.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

// The rows of one table in file order, with an index for each key that somebody has searched by.
template <class T>
class GameTable {
public:
    using Rows = std::vector<const T*>;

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
        indexes.clear();
    }

    const std::vector<T>& GetList() const { return _list; }

    // The rows whose Key, a field or method that gives an int, has that value.
    template <auto Key>
    const Rows& Find(int value) {
        static char tag;
        const auto [entry, isNew] = indexes.try_emplace(&tag);
        Index& index = entry->second;
        if (isNew)
            for (const T& row : _list) index[std::invoke(Key, row)].push_back(&row);
        const auto found = index.find(value);
        return found == index.end() ? none : found->second;
    }

private:
    using Index = std::unordered_map<int, Rows>;

    std::vector<T> _list;
    std::unordered_map<const void*, Index> indexes;
    Rows none;
};
