// Opens through the toolkit's launchers, which hand the target to the desktop's opener as one
// argument; no command line is built here.
#include "WxShell.h"

#include <wx/utils.h>

BOOL CWxShell::OpenDocument(const CString& strPath)
{
  if (strPath.IsEmpty())
    return FALSE;
  // A relative name starting with '-' would read as an option of the opener.
  const CString path = strPath.GetAt(0) == '-' ? CString("./") + strPath : strPath;
  return wxLaunchDefaultApplication(wxString::FromUTF8(path.GetString())) ? TRUE : FALSE;
}

BOOL CWxShell::OpenUrl(const CString& strUrl)
{
  if (strUrl.IsEmpty())
    return FALSE;
  return wxLaunchDefaultBrowser(wxString::FromUTF8(strUrl.GetString())) ? TRUE : FALSE;
}
