// The project document as the libraries see it: they mark it modified and read its path and title,
// without knowing the shell's document class. The shell implements it on its document.
#pragma once

#include "String.h"
#include "Types.h"

class IInputDocument
{
public:
  virtual ~IInputDocument() = default;
  virtual void SetModifiedFlag(BOOL bModified = TRUE) = 0;
  // The saved file's full path; empty while the project was never saved.
  virtual CString GetPathName() const = 0;
  // The document title the frame shows (an unsaved project's name).
  virtual CString GetTitle() const = 0;
};
