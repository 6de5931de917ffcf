#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One SQLite connection. A statement is a string literal, prepared once; values are always bound. Not thread-safe.
class Database {
public:
    explicit Database(const std::string& file);

    void Script(const char* sql);

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Rows<std::tuple<>>(sql, values...);
    }

    // A row is one value, a tuple, or a record whose listed fields are the columns.
    template <class Row, class... Values>
    std::vector<Row> Rows(const char* sql, const Values&... values) {
        Cursor cursor(*this, sql);
        (cursor.Bind(values), ...);
        std::vector<Row> rows;
        while (cursor.Next()) cursor.Read(rows.emplace_back());
        return rows;
    }

    template <class Row, class... Values>
    std::optional<Row> First(const char* sql, const Values&... values) {
        auto rows = Rows<Row>(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // All of `work` is kept, or none of it if it throws.
    template <class Work>
    void Transaction(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    class Cursor {
    public:
        Cursor(Database& database, const char* sql);
        ~Cursor();
        Cursor(const Cursor&) = delete;

        template <class T>
        void Bind(const T& value) {
            if constexpr (std::is_floating_point_v<T>) {
                BindReal(value);
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                BindInteger(int64_t(value));
            } else {
                BindText(value);
            }
        }

        bool Next();

        template <class T>
        void Read(T& value) {
            if constexpr (std::is_floating_point_v<T>) {
                value = Real();
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                value = T(Integer());
            } else if constexpr (std::is_same_v<T, std::string>) {
                value = Text();
            } else if constexpr (requires { std::tuple_size<T>::value; }) {
                std::apply([&](auto&... fields) { (Read(fields), ...); }, value);
            } else {
                value.VisitFields([&](auto, auto& field) { Read(field); });
            }
        }

    private:
        void BindReal(double value);
        void BindInteger(int64_t value);
        void BindText(std::string_view value);
        double Real();
        int64_t Integer();
        std::string Text();

        Database& database;
        sqlite3_stmt* statement;
        int parameter = 0;
        int column = 0;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int result) const;
    void RollBack();

    std::unique_ptr<sqlite3, Closer> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace server
