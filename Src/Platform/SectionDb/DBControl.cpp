// CDBControl over sqlite3: a connection (read-only until the first write moves it onto the per-user
// copy) and a cache of prepared lookup statements keyed by (table, key column, result column).
#include "DBControl.h"

#include "ProgramFolders.h"
#include "SectionSchema.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>

namespace
{

// The program file name of the section database; its per-user copy takes the writes.
constexpr const char* kSectionDatabase = "TempDBData.qndb";

// Opens a database file with the flags; nullptr when it cannot be opened or is not a database
// (sqlite3 opens lazily, so the schema is read to prove it).
sqlite3* OpenDatabase(const CString& path, int flags)
{
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.GetString(), &db, flags, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
  {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

BOOL BindText(sqlite3_stmt* statement, int index, const CString& text)
{
  const std::string& bytes = text.str();
  return sqlite3_bind_text(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                           SQLITE_TRANSIENT) == SQLITE_OK;
}

CString ColumnText(sqlite3_stmt* statement, int column)
{
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? CString(text, sqlite3_column_bytes(statement, column)) : CString();
}

// "Field1", ... "FieldN" of the table; with bAssign each column is followed by " = ?<n>".
CString ColumnList(const SectionTable& table, BOOL bAssign)
{
  CString list;
  for (int n = 1; n <= table.columnCount; ++n)
  {
    if (n > 1)
      list += ", ";
    if (bAssign)
      list.AppendFormat("\"Field%d\" = ?%d", n, n);
    else
      list.AppendFormat("\"Field%d\"", n);
  }
  return list;
}

// The parameters ?1, ... ?<count>.
CString ParameterList(int count)
{
  CString list;
  for (int n = 1; n <= count; ++n)
  {
    if (n > 1)
      list += ", ";
    list.AppendFormat("?%d", n);
  }
  return list;
}

} // namespace

struct CDBControl::Impl
{
  sqlite3* db = nullptr;
  BOOL bWritable = FALSE; // the connection is on the per-user copy, opened read-write
  int nReadSessions = 0;  // depth of the read sessions; a read transaction is open while above 0
  CString errorText;
  std::map<std::tuple<const SectionTable*, int, int>, sqlite3_stmt*> statements;
  // The lookups answered in the open read session: the session reads one snapshot of the file, so
  // an answer holds until the session ends or a write commits.
  std::map<std::tuple<const SectionTable*, int, int, std::string>, CString> answers;

  ~Impl() { Close(); }

  void Close()
  {
    answers.clear();
    for (auto& entry : statements)
      sqlite3_finalize(entry.second);
    statements.clear();
    if (db)
      sqlite3_close(db);
    db = nullptr;
    bWritable = FALSE;
  }

  // The schema entry of the table for a call that needs an open file; nullptr, with the error
  // text set, otherwise.
  const SectionTable* Table(const CString& name)
  {
    errorText.Empty();
    if (!db)
    {
      errorText = "단면 데이터베이스가 열려 있지 않습니다.";
      return nullptr;
    }
    const SectionTable* table = FindSectionTable(name);
    if (!table)
      errorText.Format("단면 데이터베이스에 없는 테이블입니다: %s", name);
    return table;
  }

  // The number of a column of the table; 0, with the error text set, for a name outside it.
  int Column(const SectionTable& table, const CString& name)
  {
    const int n = SectionColumnNumber(table, name);
    if (n == 0)
      errorText.Format("테이블 %s에 없는 열입니다: %s", table.name, name);
    return n;
  }

  BOOL FieldCountMatches(const SectionTable& table, const CStringArray& fields)
  {
    if (fields.GetSize() == table.columnCount)
      return TRUE;
    errorText.Format("테이블 %s의 필드 수는 %d개인데 %d개가 주어졌습니다.", table.name, table.columnCount,
                     static_cast<int>(fields.GetSize()));
    return FALSE;
  }

  // The read transaction of an open session, ended around a write and taken up again after it.
  void SuspendRead()
  {
    if (nReadSessions > 0 && db)
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  void ResumeRead()
  {
    if (nReadSessions > 0 && db)
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  }

  void SetDatabaseError(const char* what)
  {
    errorText.Format("단면 데이터베이스 %s 실패: %s", what, db ? sqlite3_errmsg(db) : "");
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
  m_pImpl->db = OpenDatabase(path, SQLITE_OPEN_READONLY);
  return m_pImpl->db != nullptr;
}

BOOL CDBControl::IsOpenDB() const
{
  return m_pImpl->db != nullptr;
}

void CDBControl::CloseDBFile()
{
  m_pImpl->Close();
  m_pImpl->nReadSessions = 0;
}

void CDBControl::BeginReadSession()
{
  if (m_pImpl->nReadSessions++ == 0)
    m_pImpl->ResumeRead();
}

void CDBControl::EndReadSession()
{
  if (m_pImpl->nReadSessions == 0)
    return;
  if (m_pImpl->nReadSessions == 1)
  {
    m_pImpl->SuspendRead();
    m_pImpl->answers.clear();
  }
  --m_pImpl->nReadSessions;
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
  const std::string& key = keyText.str();
  std::tuple<const SectionTable*, int, int, std::string> answerKey;
  if (m_pImpl->nReadSessions > 0)
  {
    answerKey = std::make_tuple(schema, keyColumn, resultColumn, key);
    if (auto found = m_pImpl->answers.find(answerKey); found != m_pImpl->answers.end())
      return found->second;
  }
  sqlite3_stmt* statement = m_pImpl->Statement(*schema, keyColumn, resultColumn);
  if (!statement)
    return CString();

  CString result;
  if (sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
  {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text)
      result = CString(text, sqlite3_column_bytes(statement, 0));
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (m_pImpl->nReadSessions > 0)
    m_pImpl->answers.emplace(std::move(answerKey), result);
  return result;
}

LONG CDBControl::GetRowCount(const CString& table)
{
  const SectionTable* schema = m_pImpl->Table(table);
  if (!schema)
    return 0;
  CString sql;
  sql.Format("SELECT count(*) FROM \"%s\"", schema->name);
  sqlite3_stmt* statement = nullptr;
  LONG count = 0;
  if (sqlite3_prepare_v2(m_pImpl->db, sql.GetString(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    count = static_cast<LONG>(sqlite3_column_int64(statement, 0));
  else
    m_pImpl->SetDatabaseError("읽기");
  sqlite3_finalize(statement);
  return count;
}

LONG CDBControl::GetDBDataAll(const CString& table)
{
  return GetRowCount(table);
}

BOOL CDBControl::ReadTable(const CString& table, std::vector<CStringArray>& rows)
{
  rows.clear();
  const SectionTable* schema = m_pImpl->Table(table);
  if (!schema)
    return FALSE;
  CString sql;
  sql.Format("SELECT %s FROM \"%s\" ORDER BY CAST(\"Field1\" AS INTEGER), rowid", ColumnList(*schema, FALSE),
             schema->name);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_pImpl->db, sql.GetString(), -1, &statement, nullptr) != SQLITE_OK)
  {
    m_pImpl->SetDatabaseError("읽기");
    sqlite3_finalize(statement);
    return FALSE;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW)
  {
    CStringArray& fields = rows.emplace_back();
    for (int column = 0; column < schema->columnCount; ++column)
      fields.Add(ColumnText(statement, column));
  }
  const BOOL bDone = step == SQLITE_DONE;
  if (!bDone)
  {
    m_pImpl->SetDatabaseError("읽기");
    rows.clear();
  }
  sqlite3_finalize(statement);
  return bDone;
}

BOOL CDBControl::InsertDBData(const CString& table, const CStringArray& fields)
{
  const SectionTable* schema = m_pImpl->Table(table);
  if (!schema || !m_pImpl->FieldCountMatches(*schema, fields))
    return FALSE;
  CString sql;
  sql.Format("INSERT INTO \"%s\" (%s) VALUES (%s)", schema->name, ColumnList(*schema, FALSE),
             ParameterList(schema->columnCount));
  std::vector<CString> values(fields.GetData(), fields.GetData() + fields.GetSize());
  return RunWrite(sql, values, TRUE);
}

BOOL CDBControl::ModifyData(const CString& table, const CString& keyField, const CString& keyText,
                            const CStringArray& fields)
{
  const SectionTable* schema = m_pImpl->Table(table);
  if (!schema)
    return FALSE;
  const int keyColumn = m_pImpl->Column(*schema, keyField);
  if (keyColumn == 0 || !m_pImpl->FieldCountMatches(*schema, fields))
    return FALSE;
  CString sql;
  sql.Format("UPDATE \"%s\" SET %s WHERE \"Field%d\" = ?%d", schema->name, ColumnList(*schema, TRUE),
             keyColumn, schema->columnCount + 1);
  std::vector<CString> values(fields.GetData(), fields.GetData() + fields.GetSize());
  values.push_back(keyText);
  return RunWrite(sql, values, TRUE);
}

BOOL CDBControl::DeleteDBData(const CString& table, const CString& field, const CString& valueText)
{
  const SectionTable* schema = m_pImpl->Table(table);
  if (!schema)
    return FALSE;
  const int column = m_pImpl->Column(*schema, field);
  if (column == 0)
    return FALSE;
  CString sql;
  sql.Format("DELETE FROM \"%s\" WHERE \"Field%d\" = ?1", schema->name, column);
  return RunWrite(sql, {valueText}, TRUE);
}

const CString& CDBControl::GetErrorText() const
{
  return m_pImpl->errorText;
}

BOOL CDBControl::OpenForWrite()
{
  if (m_pImpl->bWritable)
    return TRUE;
  // The installed database stays read-only; the program finds the copy first at its next start.
  const CString copy = UserDataCopy(kSectionDatabase);
  sqlite3* db = copy.IsEmpty() ? nullptr : OpenDatabase(copy, SQLITE_OPEN_READWRITE);
  if (!db)
  {
    CString target = GetUserDataFolder();
    target += CString("/") + kSectionDatabase;
    m_pImpl->errorText.Format("단면 데이터베이스를 사용자 폴더에 복사할 수 없습니다: %s", target);
    return FALSE;
  }
  m_pImpl->Close();
  m_pImpl->db = db;
  m_pImpl->bWritable = TRUE;
  return TRUE;
}

BOOL CDBControl::RunWrite(const CString& sql, const std::vector<CString>& values, BOOL mustChange)
{
  m_pImpl->SuspendRead();
  m_pImpl->answers.clear();
  const BOOL bDone = RunWriteTransaction(sql, values, mustChange);
  m_pImpl->ResumeRead();
  return bDone;
}

BOOL CDBControl::RunWriteTransaction(const CString& sql, const std::vector<CString>& values, BOOL mustChange)
{
  if (!OpenForWrite())
    return FALSE;
  sqlite3* db = m_pImpl->db;
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
  {
    m_pImpl->SetDatabaseError("쓰기");
    return FALSE;
  }
  sqlite3_stmt* statement = nullptr;
  BOOL bDone = sqlite3_prepare_v2(db, sql.GetString(), -1, &statement, nullptr) == SQLITE_OK;
  for (std::size_t i = 0; bDone && i < values.size(); ++i)
    bDone = BindText(statement, static_cast<int>(i) + 1, values[i]);
  bDone = bDone && sqlite3_step(statement) == SQLITE_DONE;
  if (!bDone)
    m_pImpl->SetDatabaseError("쓰기");
  else if (mustChange && sqlite3_changes(db) == 0)
  {
    m_pImpl->errorText = "단면 데이터베이스에 해당하는 자료가 없습니다.";
    bDone = FALSE;
  }
  sqlite3_finalize(statement);
  if (bDone && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
  {
    m_pImpl->SetDatabaseError("쓰기");
    bDone = FALSE;
  }
  if (!bDone)
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return bDone;
}
