// The control-bar library's file-dialog base: the shared prompt run, or the own dialog of this layer.
#include "Dialog/LwFileDialogBase.h"

#include "Dialog/DataExchange.h"
#include "Dialog/FileDialogFilter.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "File.h"
#include "MessageBox.h"

#include <algorithm>
#include <filesystem>

namespace
{
// Builds and runs a file dialog out of a template made in code, a file browser, a name edit and a
// type list. DoModalOwnDialog registers the template and starts the modal run; OnInitDialog then
// fills the controls from the CFilePrompt settings. Browser and combo notifications keep the name
// and the filter in step with the user. Each acceptance goes through OnOK, which checks the name
// and stores it with SetChosenPath before the dialog ends. DoModal bypasses all this and runs the
// service prompt.
CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, const CRect& rect, DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  return item;
}

CDialogTemplate OwnDialogTemplate()
{
  CDialogItem browser = Item(IDC_LW_FILE_BROWSER, DialogItemKind::Custom, "", {7, 7, 273, 150}, WS_BORDER);
  browser.strClassName = "KsarFileBrowser";
  CDialogTemplate t;
  t.nIDD = IDD_LW_FILE_DIALOG;
  t.strCaption = "열기";
  t.size = {280, 194};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // As in Win32 dialog templates, the combo box's height covers its dropped list, so its rectangle
  // reaches down to 250 although the dialog is 194 high.
  t.items = {
      browser,
      Item(IDC_LW_NAME_LABEL, DialogItemKind::StaticLeft, "파일 이름(&N):", {7, 158, 62, 168}),
      Item(IDC_LW_FILE_NAME, DialogItemKind::Edit, "", {64, 156, 213, 168}, ES_AUTOHSCROLL),
      Item(IDOK, DialogItemKind::DefPushButton, "열기", {219, 155, 273, 169}),
      Item(IDC_LW_FILTER_LABEL, DialogItemKind::StaticLeft, "파일 형식(&T):", {7, 176, 62, 186}),
      Item(IDC_LW_FILTER_COMBO, DialogItemKind::ComboBox, "", {64, 174, 213, 250},
           CBS_DROPDOWNLIST | WS_VSCROLL),
      Item(IDCANCEL, DialogItemKind::PushButton, "취소", {219, 173, 273, 187}),
  };
  return t;
}

bool IsFolder(const CString& path)
{
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path(path.GetString()), error);
}

bool IsFile(const CString& path)
{
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::path(path.GetString()), error);
}

CString JoinPath(const CString& folder, const CString& name)
{
  // A name that starts with '/' replaces the folder. Otherwise one '/' joins them: "/w" and "a"
  // give "/w/a", and "/" and "a" give "/a".
  if (name.Left(1) == "/" || folder.IsEmpty())
    return name;
  return folder.Right(1) == "/" ? folder + name : folder + "/" + name;
}
} // namespace

const CMessageMap* CLwFileDialogBase::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CLwFileDialogBase>(CDialog::GetThisMessageMap())
          .OnSize(&CLwFileDialogBase::OnSize)
          .OnControl(FBN_SELCHANGE, IDC_LW_FILE_BROWSER, &CLwFileDialogBase::OnBrowserSelChange)
          .OnControl(FBN_FILEOK, IDC_LW_FILE_BROWSER, &CLwFileDialogBase::OnBrowserFileOk)
          .OnControl(CBN_SELCHANGE, IDC_LW_FILTER_COMBO, &CLwFileDialogBase::OnFilterChange)
          .Build();
  return &map;
}

CLwFileDialogBase::CLwFileDialogBase(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                                     LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CDialog(0, pParentWnd), CFilePrompt(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter)
{
}

INT_PTR CLwFileDialogBase::DoModal() { return RunPrompt(); }

INT_PTR CLwFileDialogBase::DoModalOwnDialog()
{
  // The constructor gave CDialog template 0, so the template must be registered and its ID set
  // before the run.
  CResourceTable::Get().RegisterDialogTemplate(OwnDialogTemplate());
  m_nIDTemplate = IDD_LW_FILE_DIALOG;
  // Qualified on purpose: the DoModal of this class would show the service prompt instead.
  return CDialog::DoModal();
}

void CLwFileDialogBase::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LW_FILE_BROWSER, m_wndBrowser);
  DDX_Control(pDX, IDC_LW_FILE_NAME, m_editFileName);
  DDX_Control(pDX, IDC_LW_FILTER_COMBO, m_comboFilter);
}

BOOL CLwFileDialogBase::OnInitDialog()
{
  // The base call comes first because it runs DoDataExchange, which binds the browser, edit and
  // combo members used below.
  CDialog::OnInitDialog();
  const BOOL bOpen = IsOpenPrompt();
  const CString title(m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "");
  SetWindowText(
      !title.IsEmpty() ? title : GetDefaultPromptTitle(bOpen ? FileDialogKind::Open : FileDialogKind::Save));
  SetDlgItemText(IDOK, bOpen ? "열기" : "저장");

  const std::vector<CFileDialogFilter>& filters = GetFilters();
  for (const CFileDialogFilter& filter : filters)
    m_comboFilter.AddString(filter.strName.GetString());
  // The 1-based type index becomes a 0-based one within the list: with three filters, 0 gives 0, 2
  // gives 1 and 9 gives 2.
  const int nFilter = filters.empty() ? 0
                                      : std::clamp(static_cast<int>(m_ofn.nFilterIndex) - 1, 0,
                                                   static_cast<int>(filters.size()) - 1);
  m_comboFilter.SetCurSel(filters.empty() ? -1 : nFilter);
  m_wndBrowser.SetFilters(filters, nFilter);

  const CString initial = GetInitialFileName();
  const int slash = initial.ReverseFind('/');
  // "/w/plan.ksa" opens in "/w" and "/plan.ksa" in "/"; a bare "plan.ksa" gives no folder and
  // leaves the choice to the prompt folder.
  const CString initialFolder = slash > 0 ? initial.Left(slash) : (slash == 0 ? CString("/") : CString());
  // Each folder is tried only when the one before it was refused, ending with the current folder,
  // or "/" when that can't be read.
  if (initialFolder.IsEmpty() || !m_wndBrowser.SetFolder(initialFolder.GetString()))
    if (!m_wndBrowser.SetFolder(GetPromptFolder(m_ofn.lpstrInitialDir).GetString()))
    {
      std::error_code error;
      const std::filesystem::path current = std::filesystem::current_path(error);
      m_wndBrowser.SetFolder(error ? "/" : current.string().c_str());
    }
  m_editFileName.SetWindowText(slash >= 0 ? initial.Mid(slash + 1).GetString() : initial.GetString());
  // Runs before the resize rules are set, so controls a derived dialog moves here are anchored at
  // their new places.
  OnInitDone();
  // Drops the rules of an earlier run of the same object before adding them again.
  m_resize.RemoveAllControls();
  // The two anchors hold the top-left and bottom-right corners, so the browser grows both ways.
  // Below, equal anchors only move a control, and a left and right pair also widens it.
  m_resize.SetResize(IDC_LW_FILE_BROWSER, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_LW_NAME_LABEL, IDC_LW_FILTER_LABEL})
    m_resize.SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  for (UINT nID : {IDC_LW_FILE_NAME, IDC_LW_FILTER_COMBO})
    m_resize.SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
    m_resize.SetResize(nID, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  return TRUE;
}

void CLwFileDialogBase::OnSize(UINT nType, int cx, int cy)
{
  CDialog::OnSize(nType, cx, cy);
  m_resize.Size();
}

void CLwFileDialogBase::OnOK()
{
  CString name;
  m_editFileName.GetWindowText(name);
  name.Trim();
  // An empty or blank name does nothing and leaves the dialog open.
  if (name.IsEmpty())
    return;
  const CString path = JoinPath(m_wndBrowser.GetFolder(), name);
  // Tested before the open and save rules, so a typed folder name navigates in both kinds of
  // prompt and is never returned as the choice.
  if (IsFolder(path))
  {
    m_wndBrowser.UserSetFolder(path.GetString());
    // Cleared so that the next OK doesn't look for the same name inside the folder just entered.
    m_editFileName.SetWindowText("");
    return;
  }
  const DWORD flags = m_ofn.Flags;
  // Back to the 1-based index of m_ofn. With no selection, -1 becomes 0, and the calls below store
  // 1 instead.
  const int nFilterIndex = m_comboFilter.GetCurSel() + 1;
  if (IsOpenPrompt())
  {
    // Without OFN_FILEMUSTEXIST a missing file is accepted and its path returned.
    if ((flags & OFN_FILEMUSTEXIST) && !IsFile(path))
    {
      CString text;
      text.Format("%s\r\n파일을 찾을 수 없습니다. 파일 이름을 확인하십시오.", path.GetString());
      MessageBox(text,
                 m_ofn.lpstrTitle ? CString(m_ofn.lpstrTitle) : GetDefaultPromptTitle(FileDialogKind::Open),
                 MB_OK | MB_ICONWARNING);
      return;
    }
    SetChosenPath(path, nFilterIndex > 0 ? nFilterIndex : 1);
  }
  else
  {
    // The extension is added before the test, so the question names the file the caller will get:
    // "plan" with "ksa" asks about "plan.ksa".
    const CString target = AppendDefaultExtension(path, GetDefaultExtension());
    CString text;
    text.Format("%s\r\n파일이 이미 있습니다. 바꾸시겠습니까?", target.GetString());
    // Any answer but Yes returns with nothing stored, so the user can change the name.
    if ((flags & OFN_OVERWRITEPROMPT) && IsFile(target) &&
        MessageBox(text,
                   m_ofn.lpstrTitle ? CString(m_ofn.lpstrTitle) : GetDefaultPromptTitle(FileDialogKind::Save),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
      return;
    SetChosenPath(target, nFilterIndex > 0 ? nFilterIndex : 1);
  }
  EndDialog(IDOK);
}

void CLwFileDialogBase::OnBrowserSelChange()
{
  const int nEntry = m_wndBrowser.GetSelection();
  const std::vector<CFileBrowserEntry>& entries = m_wndBrowser.GetEntries();
  // Selecting a folder leaves the edit alone, so a name typed for saving survives browsing.
  if (nEntry >= 0 && nEntry < static_cast<int>(entries.size()) && !entries[nEntry].bFolder)
    m_editFileName.SetWindowText(entries[nEntry].strName.GetString());
}

void CLwFileDialogBase::OnBrowserFileOk()
{
  // Takes the text of the name edit, not the list selection, so a file accepted in the browser
  // passes the same checks as a typed one.
  OnOK();
}

void CLwFileDialogBase::OnFilterChange()
{
  // The combo was filled in filter order and isn't sorted, so its selection is also the filter
  // index.
  m_wndBrowser.SetCurrentFilter(m_comboFilter.GetCurSel());
}
