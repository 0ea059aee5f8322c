// CDBControl: read access to the section database, one text field of one row at a time. The key
// is always a bound parameter; table and column names are taken only from the known schema
// (SectionSchema.h); statements are prepared once and reused.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>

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

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
