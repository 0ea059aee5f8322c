// The folder and bare file name a file prompt opens with.
#include "FileDialogStart.h"

CFileDialogRequest WithBareInitialFile(CFileDialogRequest request)
{
  const int nSlash = request.strInitialFile.ReverseFind('/');
  if (nSlash < 0)
    return request;
  request.strInitialFolder = nSlash > 0 ? request.strInitialFile.Left(nSlash) : CString("/");
  request.strInitialFile = request.strInitialFile.Mid(nSlash + 1);
  return request;
}
