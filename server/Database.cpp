#include "server/Database.h"

#include <sqlite3.h>

namespace server {

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    // With a write-ahead log, whatever was committed outlives the process without a sync for each request.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA busy_timeout = 2000");
}

void Database::Script(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(connection.get()));
    }
}

// Fails, harmlessly, when the error has rolled the transaction back already.
void Database::RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

Database::Cursor::Cursor(Database& database, const char* sql) : database(database) {
    auto& cached = database.statements[sql];
    if (!cached) {
        database.Check(sqlite3_prepare_v2(database.connection.get(), sql, -1, &statement, nullptr));
        cached.reset(statement);
    }
    statement = cached.get();
}

Database::Cursor::~Cursor() { sqlite3_reset(statement); }

bool Database::Cursor::Next() {
    const int result = sqlite3_step(statement);
    database.Check(result);
    column = 0;
    return result == SQLITE_ROW;
}

void Database::Cursor::BindReal(double value) { database.Check(sqlite3_bind_double(statement, ++parameter, value)); }
void Database::Cursor::BindInteger(int64_t value) { database.Check(sqlite3_bind_int64(statement, ++parameter, value)); }

void Database::Cursor::BindText(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    database.Check(sqlite3_bind_text(statement, ++parameter, text, int(value.size()), SQLITE_TRANSIENT));
}

double Database::Cursor::Real() { return sqlite3_column_double(statement, column++); }
int64_t Database::Cursor::Integer() { return sqlite3_column_int64(statement, column++); }

std::string Database::Cursor::Text() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = size_t(sqlite3_column_bytes(statement, column++));
    return text ? std::string(text, size) : std::string();
}

}  // namespace server
