/*
 * Shows a file dialog filtered to "*.out" and hands back the first path picked, leaving strPath
 * untouched when the dialog is cancelled or returns no path.
 */
#include "AnalysisRun/ListingPick.h"

#include "FileDialogService.h"

BOOL PickAnalysisListing(CString& strPath)
{
  CFileDialogRequest request;
  request.strTitle = "Davor 결과파일 읽어오기";
  request.filters = {{"davor 결과 파일(*.out)", {"*.out"}}};
  request.strDefaultExt = "out";
  request.bHideReadOnly = TRUE;
  request.bFileMustExist = TRUE;
  CFileDialogResult picked;
  if (!GetFileDialogService().ShowFileDialog(request, picked) || picked.paths.empty())
    return FALSE;
  strPath = picked.paths[0];
  return TRUE;
}
