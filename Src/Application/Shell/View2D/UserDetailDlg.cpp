/*
 * Manages a list of DXF detail drawings with a preview: the user's own files, which can be added
 * and removed, and the program's, which can only be viewed. FillFiles rebuilds m_files and the
 * list box together, and OnSelectFile draws the chosen row. The two share their indexes, so a list
 * row directly addresses its entry in m_files. Adding a new file and a confirmed removal change
 * the folder on disk and then go through FillFiles again, so the list follows the disk.
 */
#include "View2D/UserDetailDlg.h"

#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "Dialog/FileDialog.h"
#include "DxfCanvasReader.h"
#include "FileBytes.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "SaveFile.h"
#include "Window/Styles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// A detail drawing is a sheet, far below this; a larger file is not one.
constexpr std::size_t kMaxDetailBytes = 64u * 1024u * 1024u;
// Marks program files in the list text; the stored path stays without it.
constexpr char kProgramPrefix[] = "[기본] ";
const CSize kSize{420, 240};

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  const int nBottom = kSize.cy - kTemplateMargin;
  const int nButtonsTop = nBottom - kTemplateButtonHeight;
  constexpr int nListRight = kTemplateMargin + 140;
  layout.Place(TemplateItem(CUserDetailDlg::IDC_FILES, DialogItemKind::ListBox, "", LBS_NOTIFY | WS_VSCROLL),
               CRect(kTemplateMargin, kTemplateMargin, nListRight, nButtonsTop - kTemplateGap));
  CDialogItem preview = TemplateItem(CUserDetailDlg::IDC_PREVIEW, DialogItemKind::Custom, "", WS_BORDER);
  // The custom control needs this window class; DoDataExchange then attaches m_preview to it.
  preview.strClassName = "CSkedraView";
  layout.Place(preview, CRect(nListRight + kTemplateGap, kTemplateMargin, kSize.cx - kTemplateMargin,
                              nButtonsTop - kTemplateGap));
  int nLeft = kTemplateMargin;
  for (const auto& [nID, pszCaption] : {std::pair<UINT, const char*>{CUserDetailDlg::IDC_ADD, "추가..."},
                                        std::pair<UINT, const char*>{CUserDetailDlg::IDC_REMOVE, "삭제"}})
  {
    layout.Place(TemplateItem(nID, DialogItemKind::PushButton, pszCaption),
                 CRect(nLeft, nButtonsTop, nLeft + kTemplateButtonWidth, nBottom));
    nLeft += kTemplateButtonWidth + kTemplateGap;
  }
  const int nRight = kSize.cx - kTemplateMargin;
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "닫기"),
               CRect(nRight - kTemplateButtonWidth, nButtonsTop, nRight, nBottom));
}

BOOL IsDxfName(const fs::path& path)
{
  CString strExt(path.extension().string().c_str());
  // Lower case makes ".DXF" and ".dxf" count alike.
  strExt.MakeLower();
  return strExt == ".dxf" ? TRUE : FALSE;
}

// The DXF files of a folder, sorted by name; none when the folder is missing or unreadable.
std::vector<CString> DxfFilesIn(const CString& strFolder)
{
  std::vector<CString> paths;
  std::error_code ec;
  if (strFolder.IsEmpty() || !fs::is_directory(strFolder.str(), ec))
    return paths;
  // The error_code forms report failures without throwing. An error ends the walk and keeps the
  // files found so far.
  for (fs::directory_iterator it(strFolder.str(), ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && IsDxfName(it->path()))
      paths.emplace_back(it->path().string().c_str());
  // Directory iteration has no defined order, so sorting keeps the list stable between fills.
  std::sort(paths.begin(), paths.end());
  return paths;
}

CString FileNameOf(const CString& strPath)
{
  return CString(fs::path(strPath.str()).filename().string().c_str());
}

// The detail sheets the program ships beside its other drawings.
CString ProgramDetailFolder()
{
  const CString strResources = GetResourceFolder();
  // An empty folder stays empty; adding the suffix to it would point at "/dxf" in the file system
  // root.
  return strResources.IsEmpty() ? CString() : strResources + "/dxf";
}
} // namespace

const CMessageMap* CUserDetailDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CUserDetailDlg>(CDialog::GetThisMessageMap())
                                     .OnLbnSelChange(IDC_FILES, &CUserDetailDlg::OnSelectFile)
                                     .OnBnClicked(IDC_ADD, &CUserDetailDlg::OnAdd)
                                     .OnBnClicked(IDC_REMOVE, &CUserDetailDlg::OnRemove)
                                     .Build();
  return &map;
}

CUserDetailDlg::CUserDetailDlg() : CDialog(IDD)
{
  RegisterPopupTemplate(IDD, "사용자 상세도", kSize, PlaceControls);
}

void CUserDetailDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILES, m_list);
  DDX_SkedraControl(pDX, IDC_PREVIEW, m_preview);
}

BOOL CUserDetailDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  FillFiles(CString());
  return TRUE;
}

// Rebuilds the list with the user's files before the program's and selects the file with the given
// path. An empty or unknown path selects the first row, and an empty list selects nothing.
void CUserDetailDlg::FillFiles(const CString& strSelect)
{
  m_files.clear();
  for (const CString& strPath : DxfFilesIn(GetUserDetailFolder()))
    m_files.push_back({strPath, TRUE});
  for (const CString& strPath : DxfFilesIn(ProgramDetailFolder()))
    m_files.push_back({strPath, FALSE});
  // m_files is filled even when the list window does not exist.
  if (!m_list.GetSafeHwnd())
    return;
  m_list.ResetContent();
  int nSelect = m_files.empty() ? -1 : 0;
  for (std::size_t i = 0; i < m_files.size(); ++i)
  {
    const CDetailFile& file = m_files[i];
    m_list.AddString(file.bUser ? FileNameOf(file.strPath) : kProgramPrefix + FileNameOf(file.strPath));
    // Full paths are compared, so a user file and a program file with the same name are told
    // apart.
    if (file.strPath == strSelect)
      nSelect = static_cast<int>(i);
  }
  m_list.SetCurSel(nSelect);
  // SetCurSel sends no selection message, so the preview and the remove button have to be updated
  // by a direct call.
  OnSelectFile();
}

void CUserDetailDlg::OnSelectFile()
{
  CSkedra& canvas = *m_preview.GetSkedra();
  // Clearing first keeps the previous drawing from showing when nothing is selected.
  canvas.ClearEtt();
  const int nSel = m_list.GetCurSel();
  if (CWnd* pRemove = GetDlgItem(IDC_REMOVE))
    pRemove->EnableWindow(nSel >= 0 && m_files[static_cast<std::size_t>(nSel)].bUser);
  // A file that cannot be read previews as an empty canvas.
  if (nSel >= 0)
    DxfIn(canvas, m_files[static_cast<std::size_t>(nSel)].strPath, nullptr);
  m_preview.ZoomAll();
  m_preview.RedrawAll();
}

// Copies a DXF file into the user's folder and selects it. Returns FALSE when the user declines to
// replace a file or when a step fails, in which case a message is shown.
BOOL CUserDetailDlg::AddFile(const CString& strSource)
{
  const CString strFolder = GetUserDetailFolder();
  if (strFolder.IsEmpty())
  {
    AfxMessageBox("사용자 데이터 폴더를 찾을 수 없습니다.", MB_ICONWARNING);
    return FALSE;
  }
  // The name is appended directly, so the folder path has to end with a separator.
  const CString strTarget = strFolder + FileNameOf(strSource);
  std::error_code ec;
  // Without this check, choosing a file already in the folder would ask to replace it with itself.
  // A target that does not exist yet is not equivalent, and the copy goes on.
  if (fs::equivalent(strSource.str(), strTarget.str(), ec))
    return TRUE; // already the user's file
  if (fs::exists(strTarget.str(), ec) &&
      AfxMessageBox("같은 이름의 상세도가 있습니다. 바꾸시겠습니까?", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return FALSE;
  std::string bytes;
  int nOsError = 0;
  // One byte more than the limit is requested so that an oversized file can be recognised: exactly
  // 67108864 bytes is accepted, one more is refused.
  if (!ksar::core::ReadFileBytes(strSource.str(), kMaxDetailBytes + 1, bytes, nOsError) ||
      bytes.size() > kMaxDetailBytes)
  {
    CString strMessage;
    strMessage.Format("상세도 파일을 읽을 수 없습니다: %s", strSource.GetString());
    AfxMessageBox(strMessage, MB_ICONWARNING);
    return FALSE;
  }
  try
  {
    CreateDirectoryTree(strTarget);
    // The source is completely in memory by now, so a read error cannot affect an existing target.
    // Commit comes last, after all bytes are written.
    CSaveFile file(strTarget);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Commit();
  }
  catch (const CException& e)
  {
    CString strMessage;
    strMessage.Format("상세도 파일을 추가할 수 없습니다: %s (%s)", strTarget.GetString(),
                      e.GetMessageText().GetString());
    AfxMessageBox(strMessage, MB_ICONWARNING);
    return FALSE;
  }
  FillFiles(strTarget);
  return TRUE;
}

void CUserDetailDlg::OnAdd()
{
  CFileDialog dlg(TRUE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "DXF 파일 (*.dxf)|*.dxf||");
  dlg.m_ofn.lpstrTitle = "상세도 추가";
  if (dlg.DoModal() == IDOK)
    AddFile(dlg.GetPathName());
}

void CUserDetailDlg::OnRemove()
{
  const int nSel = m_list.GetCurSel();
  // The ownership test is repeated here, so deletion does not depend on the button being disabled
  // for program files.
  if (nSel < 0 || !m_files[static_cast<std::size_t>(nSel)].bUser)
    return;
  const CString strPath = m_files[static_cast<std::size_t>(nSel)].strPath;
  CString strQuestion;
  strQuestion.Format("%s 파일을 삭제하시겠습니까?", FileNameOf(strPath).GetString());
  if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  std::error_code ec;
  // remove also returns false when the file is already gone, so that case shows the message too.
  // The list is refilled either way and then drops the stale row.
  if (!fs::remove(strPath.str(), ec))
  {
    CString strMessage;
    strMessage.Format("파일을 삭제할 수 없습니다: %s", strPath.GetString());
    AfxMessageBox(strMessage, MB_ICONWARNING);
  }
  FillFiles(CString());
}
