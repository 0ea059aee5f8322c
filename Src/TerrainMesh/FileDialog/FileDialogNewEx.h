// CFileDialogNewEx: the file dialog with the tabs "New File", "Open File" (or "File List" alone) and
// "Recent Files" over the file browser, an optional logo above the tabs and an optional preview of
// model files. With the browser as the only tab and nothing else asked for it is the plain open or
// save prompt of the Host file-dialog service; otherwise the base's own dialog with the tabs built
// around it.
#pragma once

#include "Controls/Button.h"
#include "Controls/ListCtrl.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "Dialog/LwFileDialogBase.h"
#include "Object.h"
#include "Resources/Bitmap.h"
#include "Resources/ImageList.h"
#include "String.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class SelectedPage : std::int32_t
{
  PageNew = 0,
  PageOpen = 1,
  PageRecent = 2,
};

// clang-format off
inline constexpr UINT IDC_NEWEX_TAB         = 200;
inline constexpr UINT IDC_NEWEX_LIST_NEW    = 201;
inline constexpr UINT IDC_NEWEX_LIST_RECENT = 202;
inline constexpr UINT IDC_NEWEX_CHECK_HIDE  = 203;
// clang-format on

class CFile;

// One entry of the "New File" list: its text and its image in the new-item image list.
class CNewFileItem : public CObject
{
public:
  CNewFileItem(const CString& strText, int nImage) : m_strText(strText), m_nImage(nImage) {}
  CString m_strText;
  int m_nImage;
};

class CFileDialogNewEx : public CLwFileDialogBase
{
  DECLARE_MESSAGE_MAP()

public:
  // strTitle: the window title; bNewTab: the "New File" tab; bOpenTabs: the tabs "Open File" and
  // "Recent Files" (without them the browser tab is "File List"). The rest go to the base; without a
  // filter the program's document types and "all files" are offered, the first type's extension
  // becoming the default one.
  CFileDialogNewEx(LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs, BOOL bOpenFileDialog,
                   LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                   DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                   CWnd* pParentWnd = nullptr);
  ~CFileDialogNewEx() override;

  // IDOK when the user chose: on the browser page (GetPage() PageOpen) the path queries give the
  // file; on "New File" GetNewItemIndex() the row; on "Recent Files" GetRecentFilePath() the path.
  INT_PTR DoModal() override;

  // Settings, before DoModal. The image list and the logo stay the caller's and must outlive the run.
  void SetNewImagesList(CImageList* pImageList) { m_pNewImageList = pImageList; }
  void SetLogoBitmap(CBitmap* pBitmap) { m_pLogoBitmap = pBitmap; }
  void SetExtraWidth(int nWidth) { m_nExtraWidth = nWidth; }
  void SetExtraHeight(int nHeight) { m_nExtraHeight = nHeight; }
  // Appends an entry to the "New File" list.
  void AddNewItem(LPCTSTR lpszText, int nImage);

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

  // The browser page takes the base's OK; the other pages take their selected row.
  void OnOK() override;
  // The dialog's size before it was enlarged, then the base's Cancel.
  void OnCancel() override;

protected:
  // Reads the preview block at the file's position (a 14-byte header starting with "BM", the byte
  // count N, then N bytes of a DIB) into pBitmap. Nothing is allocated before N is known to fit in
  // the file and the DIB's header, colour table and pixels to fit in N. FALSE, no bitmap, otherwise.
  static BOOL BMPFileLoad(CFile& file, CBitmap* pBitmap);

  // Enlarges the own dialog, moves its controls below the logo band and the tabs and builds the
  // tabs, the lists, the check box and the preview around them.
  void OnInitDone() override;
  void OnTabSelchange();
  void OnItemClick();
  void OnItemDblClick();
  // Would move a control the base keeps; the own dialog has none to move.
  void ResizeWindow() {}
  // The standard controls hidden on pages 0 and 2 (nothing while they are collected), the list
  // area given to the two lists and the check box below it; then the page shown again.
  void CollectControls();

private:
  // The filter text and default extension the base is made with.
  struct CFilterDefaults
  {
    CString strFilter;
    CString strDefExt;
  };
  static CFilterDefaults MakeFilterDefaults(LPCTSTR lpszFilter, LPCTSTR lpszDefExt);
  CFileDialogNewEx(CFilterDefaults defaults, LPCTSTR strTitle, BOOL bNewTab, BOOL bOpenTabs,
                   BOOL bOpenFileDialog, LPCTSTR lpszFileName, DWORD dwFlags, CWnd* pParentWnd);
  BOOL NeedsOwnDialog() const;
  // The path of a recent row: its folder + "/" + its file, only the file without a folder.
  CString RecentRowPath(int nRow) const;
  CString NameBoxPath() const;

  void OnSize(UINT nType, int cx, int cy);
  void OnTabNotify(NMHDR* pNMHDR, LRESULT* pResult);
  void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRecentClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCheckHide();
  void OnNameChange();

  CStatic m_wndPreview;
  BOOL m_bPreView = FALSE;
  CBitmap m_bmpPreview;
  CTabCtrl m_wndTab;
  CListCtrl m_listNew;
  CListCtrl m_listRecent;
  std::vector<CWnd*> m_listControls;
  CImageList* m_pNewImageList = nullptr;
  CImageList m_imgRecent;
  std::vector<std::unique_ptr<CNewFileItem>> m_listNewItems;
  BOOL m_bNewTab;
  BOOL m_bOpenTabs;
  SelectedPage m_nPage = SelectedPage::PageOpen;
  BOOL m_bCheckHide = FALSE;
  CButton m_btnHide;
  CString m_strTitle;
  CString m_strRecentFilePath;
  int m_nNewItemIndex = -1;
  CBitmap* m_pLogoBitmap = nullptr;
  CStatic m_wndLogo;
  CRect m_rcLogo;
  int m_nTopHeight = 0;
  int m_nExtraWidth = 0;
  int m_nExtraHeight = 10;
  CRect m_rcFrameInitial;
};
