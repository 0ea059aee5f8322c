// CSymbolLibrary: the symbol blocks behind the base drawing statics: the built-in blocks drawn by
// code, optionally replaced block by block from a user's symbol DXF, and the one library installed
// for the process.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CSymbolLibrary
{
public:
  // A library of the built-in blocks.
  CSymbolLibrary();

  // Reads a symbol DXF: each block of the file named like a built-in block replaces that block;
  // other blocks of the file are not taken. A missing, damaged or hostile file changes nothing,
  // returns FALSE and leaves one message in GetLastMessage. Meant for building a library before it
  // is installed.
  BOOL LoadOverrides(const CString& path);
  // The message of the last failed LoadOverrides; empty after a success.
  const CString& GetLastMessage() const { return m_strMessage; }
  // The names of the blocks the last LoadOverrides replaced.
  const std::vector<CString>& GetOverridden() const { return m_overridden; }

  // The canvas whose block table holds the blocks (it has no entities).
  const CSkedra& GetCanvas() const { return m_canvas; }
  // The block of a name (case-insensitive), or nullptr.
  const CSkedraBlockDef* FindBlock(const CString& name) const;

  // Installs the process's library. Refused (FALSE, nothing changes) once drawing has started, that
  // is once GetInstalled has been called, and for a null library.
  static BOOL Install(std::shared_ptr<const CSymbolLibrary> library);
  // The installed library; before anything is installed, the built-in one. Marks drawing as
  // started. Thread-safe.
  static const CSymbolLibrary& GetInstalled();
  // Builds a library with the overrides of the file, installs it and shows its message (if any)
  // through the message box service: the shell's call at start-up. FALSE when the file could not
  // be used or installing was refused; the built-ins then stay.
  static BOOL InstallFromFile(const CString& path);

private:
  CSkedra m_canvas;
  CString m_strMessage;
  std::vector<CString> m_overridden;
};

namespace ksar::test
{
// Forgets the installed library and the drawing-started mark (tests only).
void ResetSymbolLibraryForTests();
} // namespace ksar::test
