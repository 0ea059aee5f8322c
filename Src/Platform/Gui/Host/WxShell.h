// The shell service on wx: documents and web addresses open with the user's default programs.
#pragma once

#include "ShellService.h"

class CWxShell : public IShellService
{
public:
  BOOL OpenDocument(const CString& strPath) override;
  BOOL OpenUrl(const CString& strUrl) override;
};
