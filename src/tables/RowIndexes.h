#pragma once

#include <memory>
#include <span>

// Finds the rows of a table by an int key. It knows no row type, so it is compiled once rather than once a table.
class RowIndexes {
public:
    // The key of the row at a position. Each such function has an index of its own, made at its first use.
    using KeyOf = int (*)(const void* rows, size_t position);

    RowIndexes();
    ~RowIndexes();

    // The positions of the rows with that key, ascending.
    std::span<const size_t> Find(KeyOf keyOf, const void* rows, size_t count, int key);
    void Clear();

private:
    struct Indexes;
    std::unique_ptr<Indexes> indexes;
};
