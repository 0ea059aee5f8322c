// CDBControl: access to the section database: one text field of one row, whole tables for the
// catalogue grid, and record writes. Every value is a bound parameter; table and column names are
// taken only from the known schema (SectionSchema.h). The installed database is never written: the
// first write moves the connection onto the per-user copy.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CDBControl
{
public:
  CDBControl();
  ~CDBControl();
  CDBControl(const CDBControl&) = delete;
  CDBControl& operator=(const CDBControl&) = delete;

  // Opens the database file read-only, closing any file opened before. FALSE, with nothing open,
  // when the path is empty or the file is missing or not a database.
  BOOL OpenDBFile(const CString& path);
  BOOL IsOpenDB() const;
  // Closes the file and drops the prepared statements; nothing when none is open.
  void CloseDBFile();

  // The text of column resultField of the first row (in table order) whose column keyField holds
  // exactly keyText. An empty text when no file is open, when no row matches, when the field is
  // empty or NULL, and when the table or either column is not part of the known schema. The last
  // two arguments are not used (callers pass 0 and an empty text).
  CString GetDataOnFindDB(const CString& table, const CString& keyField, const CString& keyText,
                          const CString& resultField, LONG nReserved = 0,
                          const CString& strReserved = CString());

  // The number of rows of the table; 0 when no file is open or the table is unknown.
  LONG GetRowCount(const CString& table);
  // The number of rows of the table, as GetRowCount. Nothing is loaded: lookups read the file.
  LONG GetDBDataAll(const CString& table);
  // Every row of the table with all its fields ("Field1" first), ordered by the numeric value of
  // "Field1" (rows with equal or non-numeric ids keep their table order). FALSE, with rows empty
  // and the error text set, when no file is open or the table is unknown.
  BOOL ReadTable(const CString& table, std::vector<CStringArray>& rows);

  // Record writes. fields holds one text per column, "Field1" first, and must have exactly the
  // table's column count. Each write is one transaction: on FALSE nothing has changed and
  // GetErrorText() says why (unknown table or column, wrong field count, no matching row, no
  // per-user copy, the database's own error).
  BOOL InsertDBData(const CString& table, const CStringArray& fields);
  // Replaces every field of the rows whose keyField holds exactly keyText.
  BOOL ModifyData(const CString& table, const CString& keyField, const CString& keyText,
                  const CStringArray& fields);
  // Deletes the rows whose field holds exactly valueText.
  BOOL DeleteDBData(const CString& table, const CString& field, const CString& valueText);
  // The reason of the last refused or failed call; empty after a successful one.
  const CString& GetErrorText() const;

  // Holds one read transaction over a run of lookups (nestable), so that sqlite takes its file lock
  // once for the run instead of once a lookup. A write inside the run commits at once as before;
  // closing the file ends the run.
  void BeginReadSession();
  void EndReadSession();

  // Fills a grid with the table: record i goes into row firstRow + i, field n into column
  // firstColumn + n - 1 (firstColumn -1 counts as 0, so field n is in column n - 1), and the row
  // count becomes firstRow + the number of records. A negative firstRow means the grid's fixed
  // rows. Any grid type with SetRowCount(int), SetTextMatrix(int, int, const CString&) and
  // GetFixedRowCount() will do. The trailing arguments are accepted and change nothing. The number
  // of records written; 0, with the grid unchanged, when the table cannot be read.
  template <class Grid>
  LONG SinkWithLwGrid(Grid& grid, const CString& table, int firstRow, int firstColumn = -1,
                      int nReserved1 = 0, int nReserved2 = 1, int nReserved3 = 0,
                      const CString& strReserved = CString());

private:
  // Makes the connection writable: the per-user copy of the section database, opened read-write.
  BOOL OpenForWrite();
  // Runs one write statement of the schema's identifiers with the values bound in order, inside a
  // transaction; a statement that changes no row fails when mustChange is TRUE.
  BOOL RunWrite(const CString& sql, const std::vector<CString>& values, BOOL mustChange);
  // RunWrite outside any read session's transaction.
  BOOL RunWriteTransaction(const CString& sql, const std::vector<CString>& values, BOOL mustChange);

  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};

// A read session for the lifetime of the object; nothing for a null connection.
class CDBReadSession
{
public:
  explicit CDBReadSession(CDBControl* pDB) : m_pDB(pDB)
  {
    if (m_pDB)
      m_pDB->BeginReadSession();
  }
  ~CDBReadSession()
  {
    if (m_pDB)
      m_pDB->EndReadSession();
  }
  CDBReadSession(const CDBReadSession&) = delete;
  CDBReadSession& operator=(const CDBReadSession&) = delete;

private:
  CDBControl* m_pDB;
};

template <class Grid>
LONG CDBControl::SinkWithLwGrid(Grid& grid, const CString& table, int firstRow, int firstColumn, int, int,
                                int, const CString&)
{
  std::vector<CStringArray> rows;
  if (!ReadTable(table, rows))
    return 0;
  if (firstRow < 0)
    firstRow = grid.GetFixedRowCount();
  const int column0 = firstColumn < 0 ? 0 : firstColumn;
  const int count = static_cast<int>(rows.size());
  grid.SetRowCount(firstRow + count);
  for (int i = 0; i < count; ++i)
  {
    const CStringArray& fields = rows[static_cast<std::size_t>(i)];
    for (INT_PTR n = 0; n < fields.GetSize(); ++n)
      grid.SetTextMatrix(firstRow + i, column0 + static_cast<int>(n), fields[n]);
  }
  return count;
}
