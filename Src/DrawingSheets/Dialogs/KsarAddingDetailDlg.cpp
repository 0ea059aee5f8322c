// The add-detail-drawing dialog: its template, the site combo, the folder's files with their preview
// and the recording of the ticked files for the site.
#include "Dialogs/KsarAddingDetailDlg.h"

#include "Dialogs/DialogItem.h"

#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"

#include "Dialog/DataExchange.h"
#include "DxfCanvasReader.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// The preview reads the drawing at this dimension scale.
constexpr double kPreviewScale = 10.0;

// Attaches DXF files from the user detail folder to one site through a modal dialog. OnInitDialog
// fills the combo and the tree, and a selection in the tree only redraws the preview. Names travel
// in two steps: OnAdd copies the ticked ones into m_added, and OnOK hands that list to the drawing
// set. The site is read at OnOK, so names collected while another site was selected still go to
// the one selected last.
void RegisterTemplate()
{
  using D = CKsarAddingDetailDlg;
  // The constructor calls this for each dialog, so a template already in the table is kept.
  if (CResourceTable::Get().FindDialogTemplate(D::IDD))
    return;
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.size = {420, 260};
  t.strCaption = "상세도 도면추가";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(DialogItem(D::IDC_SITE, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
               CRect(7, 7, 150, 100));
  layout.Place(
      DialogItem(D::IDC_FILES, DialogItemKind::Tree, "", TVS_CHECKBOXES | TVS_SHOWSELALWAYS | WS_BORDER),
      CRect(7, 25, 150, 215));
  CDialogItem preview = DialogItem(D::IDC_PREVIEW, DialogItemKind::Custom, "", WS_BORDER);
  preview.strClassName = "CSkedraView";
  layout.Place(preview, CRect(157, 7, 413, 215));
  layout.Place(DialogItem(D::IDC_NOTE, DialogItemKind::StaticLeft,
                          "※추가하신 도면은 상세도 카테고리 하위에 있습니다."),
               CRect(7, 223, 250, 235));
  layout.Place(DialogItem(D::IDC_ADD, DialogItemKind::PushButton, "추가"), CRect(7, 239, 57, 253));
  layout.Place(DialogItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(308, 239, 358, 253));
  layout.Place(DialogItem(D::IDC_CANCEL, DialogItemKind::PushButton, "취소"), CRect(363, 239, 413, 253));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// "*.dxf*" without regard to case: the extension and anything after it.
bool MatchesDxfPattern(const std::string& strName)
{
  // Bytes from 0x80 up stay as they are, so multibyte names are not altered, and the unsigned char
  // parameter keeps negative values away from std::tolower. "Plan.DXF.bak" becomes "plan.dxf.bak"
  // and matches.
  std::string lower = strName;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
  return lower.find(".dxf") != std::string::npos;
}
} // namespace

std::vector<CString> ListUserDetailFiles(const CString& strFolder)
{
  std::vector<CString> names;
  // The error_code overloads report a failure here instead of throwing into the dialog.
  std::error_code ec;
  if (strFolder.IsEmpty() || !fs::is_directory(strFolder.str(), ec))
    return names;
  // A read error in mid-folder ends the loop and keeps the names found so far.
  for (fs::directory_iterator it(strFolder.str(), ec), end; !ec && it != end; it.increment(ec))
  {
    // A separate code, so that an entry whose type cannot be read is skipped without ending the
    // loop, which tests ec.
    std::error_code typeError;
    const std::string strName = it->path().filename().string();
    if (!it->is_directory(typeError) && !typeError && MatchesDxfPattern(strName))
      names.emplace_back(strName.c_str());
  }
  // Directory iteration has no guaranteed order.
  std::sort(names.begin(), names.end());
  return names;
}

const CMessageMap* CKsarAddingDetailDlg::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    return CMessageMapBuilder<CKsarAddingDetailDlg>(CUserDialog::GetThisMessageMap())
        .OnCbnSelChange(IDC_SITE, &CKsarAddingDetailDlg::OnSelchangeSite)
        .OnNotify(TVN_SELCHANGED, IDC_FILES, &CKsarAddingDetailDlg::OnSelchangedFiles)
        .OnBnClicked(IDC_ADD, &CKsarAddingDetailDlg::OnAdd)
        .OnBnClicked(IDC_CANCEL, &CKsarAddingDetailDlg::OnCancelButton)
        .Build();
  }();
  return &map;
}

CKsarAddingDetailDlg::CKsarAddingDetailDlg(CKsarOutDrawStd& set) : CUserDialog(IDD), m_set(set)
{
  RegisterTemplate();
}

void CKsarAddingDetailDlg::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SITE, m_combo);
  DDX_Control(pDX, IDC_FILES, m_tree);
  DDX_SkedraControl(pDX, IDC_PREVIEW, m_preview);
}

BOOL CKsarAddingDetailDlg::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // Sites are added from index 0 without gaps, so a combo position is also the index OnOK passes
  // to GetTempObj. Without a data root the combo stays empty.
  for (LONG t = 0; const CKsarObj* pSite = m_set.m_pDataStd ? m_set.m_pDataStd->GetTempObj(t) : nullptr; ++t)
  {
    CString strEntry;
    strEntry.Format("가시설%2d : %s", static_cast<int>(t + 1), pSite->GetName().GetString());
    m_combo.AddString(strEntry);
  }
  m_combo.SetCurSel(m_nSite);
  // The file pictures of the tree; the tree works without them.
  if (m_images.Create(IDB_FILES, 16, 1, RGB(255, 0, 0)))
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
  m_tree.DeleteAllItems();
  for (const CString& strName : ListUserDetailFiles(m_set.GetUserAddingDxfPath()))
    m_tree.InsertItem(strName);
  // The first file is previewed by a direct call, so the opening picture does not depend on a
  // selection notification. An empty folder leaves nothing selected.
  if (HTREEITEM hFirst = m_tree.GetNextItem(nullptr, TVGN_FIRSTVISIBLE))
  {
    m_tree.SelectItem(hFirst);
    Preview(m_tree.GetItemText(hFirst));
  }
  return TRUE;
}

std::vector<CString> CKsarAddingDetailDlg::GetListedFiles() const
{
  std::vector<CString> names;
  // Walking the siblings of the root reaches every file, because OnInitDialog inserts the names
  // without a parent.
  for (HTREEITEM h = m_tree.GetRootItem(); h; h = m_tree.GetNextSiblingItem(h))
    names.push_back(m_tree.GetItemText(h));
  return names;
}

void CKsarAddingDetailDlg::Preview(const CString& strName)
{
  CSkedra& canvas = *m_preview.GetSkedra();
  canvas.ClearEtt();
  // The file is read into a drawing of its own and joined to the canvas only on success, so a
  // partly read file leaves nothing behind. The name is appended directly to the folder path, so
  // that path has to end with its separator.
  CSkedra drawing(&canvas);
  drawing.SetScaleDim(kPreviewScale);
  // A file that cannot be read previews as an empty canvas.
  if (DxfIn(drawing, m_set.GetUserAddingDxfPath() + strName, nullptr))
  {
    drawing.SetCalcExtRect();
    canvas << drawing;
  }
  m_preview.ZoomAll();
  m_preview.RedrawAll();
}

void CKsarAddingDetailDlg::OnSelchangeSite()
{
  // Names already in m_added are kept when the site changes.
  m_nSite = m_combo.GetCurSel();
}

void CKsarAddingDetailDlg::OnSelchangedFiles(NMHDR*, LRESULT* pResult)
{
  if (HTREEITEM h = m_tree.GetSelectedItem())
    Preview(m_tree.GetItemText(h));
  if (pResult)
    *pResult = 0;
}

// Copies the names ticked at this moment. Clearing a tick afterwards does not take a collected
// name back, and a tick without this button records nothing.
void CKsarAddingDetailDlg::OnAdd()
{
  // Twice adds twice; the map keeps each name once.
  for (HTREEITEM h = m_tree.GetRootItem(); h; h = m_tree.GetNextSiblingItem(h))
    if (m_tree.GetCheck(h))
      m_added.push_back(m_tree.GetItemText(h));
}

void CKsarAddingDetailDlg::OnCancelButton()
{
  // The button has its own id rather than IDCANCEL, so it needs this handler to close the dialog.
  // The collected names go with the dialog and the set stays untouched.
  EndDialog(IDCANCEL);
}

void CKsarAddingDetailDlg::OnOK()
{
  // A site deleted since the combo was filled records nothing.
  if (const CKsarObj* pSite = m_set.m_pDataStd ? m_set.m_pDataStd->GetTempObj(m_nSite) : nullptr)
    for (const CString& strName : m_added)
      m_set.AddUserAddingDrawing(strName, pSite->GetName());
  // These marks and messages follow even when no name was recorded. SendMessage returns only after
  // the main window has handled it, so the names and marks must be in place first.
  m_set.GetPageMng().SetPageModifyAll();
  m_set.SetModifiedAll(TRUE);
  m_set.NotifyDocumentModified();
  const HWND hMain = GetMainWindow();
  ::SendMessage(hMain, WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0);
  ::SendMessage(hMain, WM_KSAR_UPDATE_DRAWING_PAGES, 0, 0);
  CUserDialog::OnOK();
}

void CKsarOutDrawStd::ShowAddingDetailDialog()
{
  CKsarAddingDetailDlg dlg(*this);
  dlg.DoModal();
}
