// CDBControl over sqlite3: a read-only connection and a cache of prepared lookup statements keyed
// by (table, key column, result column).
#include "DBControl.h"

#include "SectionSchema.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>

struct CDBControl::Impl
{
  sqlite3* db = nullptr;
  std::map<std::tuple<const SectionTable*, int, int>, sqlite3_stmt*> statements;

  ~Impl() { Close(); }

  void Close()
  {
    for (auto& entry : statements)
      sqlite3_finalize(entry.second);
    statements.clear();
    if (db)
      sqlite3_close(db);
    db = nullptr;
  }

  // The cached statement for the lookup, prepared on first use; nullptr when the file lacks the
  // table or a column.
  sqlite3_stmt* Statement(const SectionTable& table, int keyColumn, int resultColumn)
  {
    const auto key = std::make_tuple(&table, keyColumn, resultColumn);
    if (auto found = statements.find(key); found != statements.end())
      return found->second;
    // Every identifier below comes from the schema table, never from the caller's text.
    CString sql;
    sql.Format("SELECT \"Field%d\" FROM \"%s\" WHERE \"Field%d\" = ?1 ORDER BY rowid LIMIT 1", resultColumn,
               table.name, keyColumn);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.GetString(), -1, &statement, nullptr) != SQLITE_OK)
    {
      sqlite3_finalize(statement);
      statement = nullptr;
    }
    statements.emplace(key, statement);
    return statement;
  }
};

CDBControl::CDBControl() : m_pImpl(std::make_unique<Impl>()) {}

CDBControl::~CDBControl() = default;

BOOL CDBControl::OpenDBFile(const CString& path)
{
  CloseDBFile();
  if (path.IsEmpty())
    return FALSE;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.GetString(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
  {
    sqlite3_close(db);
    return FALSE;
  }
  // sqlite3 opens lazily: reading the schema proves the file is a database.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
  {
    sqlite3_close(db);
    return FALSE;
  }
  m_pImpl->db = db;
  return TRUE;
}

BOOL CDBControl::IsOpenDB() const
{
  return m_pImpl->db != nullptr;
}

void CDBControl::CloseDBFile()
{
  m_pImpl->Close();
}

CString CDBControl::GetDataOnFindDB(const CString& table, const CString& keyField, const CString& keyText,
                                    const CString& resultField, LONG /*nReserved*/,
                                    const CString& /*strReserved*/)
{
  if (!m_pImpl->db)
    return CString();
  const SectionTable* schema = FindSectionTable(table);
  if (!schema)
    return CString();
  const int keyColumn = SectionColumnNumber(*schema, keyField);
  const int resultColumn = SectionColumnNumber(*schema, resultField);
  if (keyColumn == 0 || resultColumn == 0)
    return CString();
  sqlite3_stmt* statement = m_pImpl->Statement(*schema, keyColumn, resultColumn);
  if (!statement)
    return CString();

  CString result;
  const std::string& key = keyText.str();
  if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
  {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text)
      result = CString(text, sqlite3_column_bytes(statement, 0));
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}
