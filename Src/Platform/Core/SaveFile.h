// CSaveFile: writes a file as a whole without ever losing the previous one. The bytes go to a
// uniquely named temporary file beside the target; Commit flushes it to the disk and renames it
// over the target. Leaving scope without Commit removes the temporary file and leaves the target
// untouched. The writer holds an advisory lock on its temporary file until it is done, so a save
// can tell the temporary files of writers that were killed (stale, unlocked) from live ones.
#pragma once

#include "File.h"

class CSaveFile : public CFile
{
public:
  // Removes the stale temporary files of the same target (".<name>.tmp-XXXXXX" beside it whose
  // lock can be taken), then creates and locks its own temporary file beside targetPath ('\' read
  // as '/'); throws CFileException when the folder cannot take it.
  explicit CSaveFile(LPCTSTR targetPath);
  // Discards the temporary file unless Commit has run.
  ~CSaveFile() override;

  // Flushes, closes and renames the temporary file over the target (keeping the permissions of a
  // file it replaces); throws CFileException, and then the target is as it was.
  void Commit();
  BOOL IsCommitted() const { return m_bCommitted; }
  const CString& GetTargetPath() const { return m_strTargetPath; }

  // A failed write or flush names the target the user chose, never the hidden temporary file.
  void Write(const void* buffer, UINT count) override;
  void Flush() override;

private:
  [[noreturn]] void RethrowForTarget(const CFileException& e) const;

  CString m_strTargetPath;
  BOOL m_bCommitted = FALSE;
};
