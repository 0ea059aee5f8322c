// The settings store that stands in for the Windows registry: sections of named text values kept
// in an INI file that every write replaces atomically. CWinApp (WinApp.h) reads and writes through it.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>
#include <mutex>
#include <vector>

// Section and entry names compare case-insensitively (ASCII letters) and keep the spelling of their
// first write; sections and entries keep the order in which they were first written. Values are
// UTF-8 texts stored with backslash, CR and LF escaped (and '=', '[', ']', ';', '#' in names), so any
// text round-trips. All members may be called from any thread.
class CProfileStore
{
public:
  // A profile kept in memory only, until Open binds it to a file.
  CProfileStore();
  // A profile bound to the INI file at path (see Open).
  explicit CProfileStore(const CString& path);
  ~CProfileStore();
  CProfileStore(const CProfileStore&) = delete;
  CProfileStore& operator=(const CProfileStore&) = delete;

  // Binds to the INI file at path and loads it, replacing the content. A missing file is an empty
  // profile; a damaged one (binary junk, lines without '=', overlong lines) loads what can be read.
  // A file that exists but cannot be read gives an empty profile whose writes fail, so it is never
  // overwritten. An empty path empties the profile and keeps it in memory only.
  void Open(const CString& path);
  // The bound file, or empty for a profile in memory.
  CString GetPath() const;

  BOOL HasEntry(LPCTSTR section, LPCTSTR entry) const;
  // The names of all sections, in the spelling of their first write and in profile order.
  std::vector<CString> GetSectionNames() const;
  // The stored text, or defaultValue ("" for nullptr) when the entry does not exist.
  CString GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr) const;
  // The stored text read as a decimal number with atoi's rules ("12ab" is 12, "ab" is 0), or
  // defaultValue when the entry does not exist.
  UINT GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;

  // Stores value under section/entry; a nullptr value deletes the entry, a nullptr entry deletes the
  // whole section. A bound profile writes its file before returning; when that fails the profile
  // and the file stay as they were and the result is FALSE (reason in GetLastWriteError).
  // FALSE also for a nullptr section and for a name or value too long for one line of the file (1 MiB).
  BOOL WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
  BOOL WriteInt(LPCTSTR section, LPCTSTR entry, int value);

  // Why the last failed write failed; empty after a successful one.
  CString GetLastWriteError() const;

private:
  struct Content;

  BOOL Commit(std::unique_ptr<Content> previous);

  mutable std::mutex m_mutex;
  CString m_strPath;
  CString m_strLoadError; // the bound file exists but could not be read
  CString m_strLastError;
  std::unique_ptr<Content> m_content;
};
