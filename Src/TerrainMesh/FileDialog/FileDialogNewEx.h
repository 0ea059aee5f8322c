// CFileDialogNewEx: the file dialog with the tabs "New File", "Open File" (or "File List" alone) and
// "Recent Files" over the file browser. With the browser as the only tab it is the plain open or
// save prompt of the Host file-dialog service.
#pragma once

#include "Dialog/LwFileDialogBase.h"
#include "Resources/Bitmap.h"
#include "String.h"

#include <cstdint>

enum class SelectedPage : std::int32_t
{
  PageNew = 0,
  PageOpen = 1,
  PageRecent = 2,
};

class CFile;

class CFileDialogNewEx : public CLwFileDialogBase
{
public:
  // strTitle: the window title; bNewTab: the "New File" tab; bOpenTabs: the tabs "Open File" and
  // "Recent Files" (without them the browser tab is "File List"). The rest go to the base unchanged.
  CFileDialogNewEx(LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs, BOOL bOpenFileDialog,
                   LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                   DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                   CWnd* pParentWnd = nullptr);

  // The browser page through the plain prompt: IDOK with the path queries answering the choice.
  INT_PTR DoModal() override;

  SelectedPage GetPage() const { return m_nPage; }
  const CString& GetRecentFilePath() const { return m_strRecentFilePath; }
  int GetNewItemIndex() const { return m_nNewItemIndex; }
  BOOL IsCheckHide() const { return m_bCheckHide; }
  BOOL HasNewTab() const { return m_bNewTab; }
  BOOL HasOpenTabs() const { return m_bOpenTabs; }

  // The preview of model files (".VXC" in any letter case), off after construction.
  void SetPreView(BOOL bPreView) { m_bPreView = bPreView ? TRUE : FALSE; }
  // With the preview on and a ".VXC" path: the picture its preview block holds (none for a missing,
  // short or malformed block) and TRUE when the file could be opened; otherwise FALSE and the picture
  // shown before stays.
  BOOL LoadPreviewImage(LPCTSTR lpszPath);
  const CBitmap& GetPreviewBitmap() const { return m_bmpPreview; }

protected:
  // Reads the preview block at the file's position (a 14-byte header starting with "BM", the byte
  // count N, then N bytes of a DIB) into pBitmap. Nothing is allocated before N is known to fit in
  // the file and the DIB's header, colour table and pixels to fit in N. FALSE, no bitmap, otherwise.
  static BOOL BMPFileLoad(CFile& file, CBitmap* pBitmap);

private:
  BOOL m_bNewTab;
  BOOL m_bOpenTabs;
  SelectedPage m_nPage = SelectedPage::PageOpen;
  BOOL m_bCheckHide = FALSE;
  CString m_strTitle;
  CString m_strRecentFilePath;
  int m_nNewItemIndex = -1;
  BOOL m_bPreView = FALSE;
  CBitmap m_bmpPreview;
};
