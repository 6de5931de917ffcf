#pragma once

#include "engine/base/Global.h"
#include "tables/GameTable.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Loads the configuration tables and answers every lookup. Rows never move or change once loaded, so pointers to
// them may be kept. A table that has not been loaded yet is empty; asking for one that the loader never reads is a
// mistake in the program and throws std::out_of_range.
class DataCache {
public:
    // The most tables parsed at once.
    static constexpr int totleThread = 4;

    // Parses every table of the content folder `path` in the background. A table that is missing or damaged, or holds
    // a value that means nothing where it stands (tables/TableMeaning.h), logs an error and stays empty.
    static void StartLoading(std::string_view path = "data/");
    // True once the rows have arrived; asking is what hands them over.
    static bool PollLoading();
    // The same, waiting for the end.
    static void LoadAll(std::string_view path = "data/");
    // Why the last loading left that table empty, as its error said; empty when it was read, and while loading.
    static std::string_view Refusal(std::string_view tableName);

    // Replace one table, as tests do: with rows, or with text of the form {"list": [...]}.
    template <class T>
    static void SetTable(std::vector<T> rows) {
        Table<T>().SetRows(std::move(rows));
    }
    template <class T>
    static void SetTableJson(std::string_view text) {
        SetTable(GameTable<T>::ParseTable(text));
    }

    template <class T>
    static const std::vector<T>& GetTable() {
        return Table<T>().GetList();
    }

    // Whether the loader reads the table of that row class.
    static bool IsRegistered(std::string_view tableName);

    // How many times any table has been consulted. A frame in which nothing happens consults none.
    static long Reads() { return reads.load(std::memory_order_relaxed); }

    // Indexed lookups, by the row's Key() or by any int field: GetAllById<TablePassiveSkill,
    // &TablePassiveSkill::Owner>.
    template <class T, auto Key = &T::Key>
    static std::vector<const T*> GetAllById(int id) {
        std::vector<const T*> rows;
        for (size_t position : Table<T>().template Find<Key>(id)) rows.push_back(&GetTable<T>()[position]);
        return rows;
    }
    template <class T, auto Key = &T::Key>
    static const T* GetById(int id) {
        const auto positions = Table<T>().template Find<Key>(id);
        return positions.empty() ? nullptr : &GetTable<T>()[positions.front()];
    }

    // Scans in file order.
    template <class T>
    static const T* GetTableData(auto&& predicate) {
        for (const T& row : GetTable<T>())
            if (predicate(row)) return &row;
        return nullptr;
    }
    template <class T>
    static std::vector<const T*> GetTableDataList(auto&& predicate) {
        std::vector<const T*> rows;
        for (const T& row : GetTable<T>())
            if (predicate(row)) rows.push_back(&row);
        return rows;
    }
    template <class T>
    static int GetItemIndex(auto&& predicate) {
        const T* row = GetTableData<T>(predicate);
        return row ? static_cast<int>(row - GetTable<T>().data()) : -1;
    }

private:
    template <class T>
    static GameTable<T>& Table() {
        static const bool registered = IsRegistered(T::TableName);
        if (!registered) throw std::out_of_range("no table is registered as " + std::string(T::TableName));
        reads.fetch_add(1, std::memory_order_relaxed);
        return engine::Global<GameTable<T>>();
    }

    static inline std::atomic<long> reads = 0;
};
