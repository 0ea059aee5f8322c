// CSaveFile: writes a file as a whole without ever losing the previous one. The bytes go to a
// uniquely named temporary file beside the target; Commit flushes it to the disk and renames it
// over the target. Leaving scope without Commit removes the temporary file and leaves the target
// untouched.
#pragma once

#include "File.h"

class CSaveFile : public CFile
{
public:
  // Creates the temporary file beside targetPath ('\' read as '/'); throws CFileException when the
  // folder cannot take it.
  explicit CSaveFile(LPCTSTR targetPath);
  // Discards the temporary file unless Commit has run.
  ~CSaveFile() override;

  // Flushes, closes and renames the temporary file over the target (keeping the permissions of a
  // file it replaces); throws CFileException, and then the target is as it was.
  void Commit();
  BOOL IsCommitted() const { return m_bCommitted; }
  const CString& GetTargetPath() const { return m_strTargetPath; }

private:
  CString m_strTargetPath;
  BOOL m_bCommitted = FALSE;
};
