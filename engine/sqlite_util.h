#pragma once
// Owning handles for SQLite connections and statements, and the few query helpers the stores use.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::sqlite {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// SQLite's result code for a step, with a readable reason when it failed.
struct Status {
  int code = SQLITE_OK;
  std::string reason;
  bool ok() const { return code == SQLITE_OK; }
};

inline Status Failure(sqlite3* db, int code) {
  return {code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// How long a statement waits for a lock held by another process before it gives up.
inline constexpr int kBusyWaitMs = 1000;

// Opens `file` read-write, creating it when missing.
inline Status Open(const std::filesystem::path& file, Database& db) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db.reset(raw);  // SQLite hands out a handle even when opening fails; it must be closed
  if (code != SQLITE_OK) return Failure(raw, code);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  return {};
}

// Prepares `sql` to be run many times.
inline Status Prepare(sqlite3* db, std::string_view sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &raw, nullptr);
  statement.reset(raw);
  if (code != SQLITE_OK) return Failure(db, code);
  return {};
}

// Runs `sql`, which takes no parameters, to its end; `firstText` receives the first column of the
// first row.
inline Status RunOnce(sqlite3* db, std::string_view sql, std::string* firstText = nullptr) {
  Statement statement;
  if (Status prepared = Prepare(db, sql, statement); !prepared.ok()) return prepared;
  bool first = true;
  for (;;) {
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) return {};
    if (code != SQLITE_ROW) return Failure(db, code);
    if (first && firstText != nullptr) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
      *firstText = text != nullptr ? text : "";
    }
    first = false;
  }
}

// Text of a column, any bytes including NUL.
inline std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// Binds text that may hold any bytes, including NUL; SQLite keeps its own copy.
inline int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind NULL rather than empty text.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace engine::sqlite
