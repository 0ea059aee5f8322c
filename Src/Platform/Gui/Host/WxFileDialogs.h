// The file-dialog service on wx: open and save prompts with wxFileDialog, folders with wxDirDialog.
#pragma once

#include "FileDialogService.h"

class CWxFileDialogs : public IFileDialogService
{
public:
  // Open prompts take only existing files, save prompts ask before overwriting; a saved name
  // without an extension gets the request's default one. Cancel leaves result unchanged.
  BOOL ShowFileDialog(const CFileDialogRequest& request, CFileDialogResult& result) override;
  BOOL BrowseForFolder(const CString& strTitle, const CString& strInitialFolder, CString& result) override;
};
