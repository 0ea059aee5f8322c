// The base input page: window creation, the standard buttons, site and deck selection, the detail
// switch, Enter and Escape, and the labels that name grid columns.
#include "KsarInputBaseDlg.h"

#include "KsarInputStd.h"

#include "Controls/ComboBox.h"
#include "Dialog/DataExchange.h"
#include "DrawingEntry.h"
#include "Grid/GridCtrl.h"
#include "InputDocument.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/TemplateLayout.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Archive.h"
#include "File.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "SkedraGLView.h"
#include "Tree/XTTreeCtrl.h"
#include "Values/Vector.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Messages.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

namespace
{
// clang-format off
constexpr COLORREF kGridDefaultColour = 0xFFFAFD;
constexpr int kGridRowHeight = 20;
constexpr UINT kMenuGroundInfo = 12010;
constexpr UINT kMenuSupport = 12015;
constexpr UINT kMenuDeckZone = 12020;
constexpr LONG kStandParentIndex = 3;
// clang-format on

CGridCtrl* GridOf(const CWnd& page, UINT nID)
{
  // The cast gives null both for a missing control and for one that is not a grid, so the shared
  // code below also runs on pages without that grid.
  return dynamic_cast<CGridCtrl*>(page.GetDlgItem(static_cast<int>(nID)));
}
} // namespace

// The map is built on the first call and then shared by all pages. It continues the map of
// CXTResizeDialog. Cell notifications are routed for IDC_INPUT_GRID alone; a page that wants them
// from its second or third grid has to map them itself.
const CMessageMap* CKsarInputBaseDlg::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CKsarInputBaseDlg>(CXTResizeDialog::GetThisMessageMap())
          .OnBnClicked(IDC_BUTTON_APPLY, &CKsarInputBaseDlg::OnButtonApply)
          .OnBnClicked(IDC_BUTTON_NEXT, &CKsarInputBaseDlg::OnButtonNext)
          .OnBnClicked(IDC_BUTTON_PREV, &CKsarInputBaseDlg::OnButtonPrev)
          .OnBnClicked(IDC_BUTTON_DEFAULT, &CKsarInputBaseDlg::OnButtonDefault)
          .OnBnClicked(IDC_INPUT_SHOW_DETAIL, &CKsarInputBaseDlg::OnCheckShowDetail)
          .OnCbnSelChange(IDC_INPUT_COMBO_TEMP, &CKsarInputBaseDlg::OnSelchangeComboTemp)
          .OnNotify(UDN_DELTAPOS, IDC_INPUT_SPIN_TEMP, &CKsarInputBaseDlg::OnDeltaposSpinTempNo)
          .OnNotify(UDN_DELTAPOS, IDC_INPUT_SPIN_BOK, &CKsarInputBaseDlg::OnDeltaposSpinLinningNo)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID, &CKsarInputBaseDlg::OnCellChangedData)
          .OnNotify(GVN_SELCHANGED, IDC_INPUT_GRID, &CKsarInputBaseDlg::OnCellChanged)
          .Build();
  return &map;
}

CKsarInputBaseDlg::CKsarInputBaseDlg(UINT nIDD, CWnd* pParent) : CXTResizeDialog(nIDD, pParent), m_nIDD(nIDD)
{
}

CKsarInputBaseDlg::~CKsarInputBaseDlg() = default;

CKsarDataStd* CKsarInputBaseDlg::GetDataStd() const
{
  return m_pStd ? m_pStd->GetDataStd() : nullptr;
}

CKsarObj* CKsarInputBaseDlg::GetCurrentSite() const
{
  return m_pStd ? m_pStd->GetCurrentSite() : nullptr;
}

// ---- window creation ----------------------------------------------------------------------------

BOOL CKsarInputBaseDlg::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
  // A new window has loaded nothing yet.
  m_bLoaded = FALSE;
  m_bSaveRefused = FALSE;
  return CXTResizeDialog::Create(nIDTemplate, pParentWnd);
}

void CKsarInputBaseDlg::DoDataExchange(CDataExchange* pDX)
{
  CXTResizeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BUTTON_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_BUTTON_NEXT, m_btnNext);
  DDX_Control(pDX, IDC_BUTTON_APPLY, m_btnApply);
  DDX_Control(pDX, IDC_BUTTON_DEFAULT, m_btnDefault);
}

BOOL CKsarInputBaseDlg::OnInitDialog()
{
  CXTResizeDialog::OnInitDialog();
  if (m_pView && m_pView->GetSafeHwnd())
    m_pView->SetGL(m_nGL);
  for (UINT nID : {IDC_BUTTON_APPLY, IDC_BUTTON_NEXT, IDC_BUTTON_PREV})
    SetResize(nID, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_BUTTON_DEFAULT, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  // Taken before any resizing; ResizeDlg goes back to this size when the details are shown again.
  GetClientRect(&m_rcInitClient);

  OnPreInitDialog();
  // Defaults go in before the load, so that LoadPage already finds them in the data.
  SetDataDefault();
  // With the details hidden the page stays unloaded, and SaveIfLoaded then writes nothing from its
  // controls.
  if (m_bShowDetail)
    LoadPage();
  if (m_bRedrawOnCellChange && m_pView && m_pView->GetSafeHwnd())
    DrawInputSkedraView(TRUE);
  // Done after the load, because the loop sets heights only for rows that exist by now.
  for (UINT nID : {IDC_INPUT_GRID, IDC_INPUT_GRID2})
    if (CGridCtrl* pGrid = GridOf(*this, nID))
    {
      pGrid->SetTextBkColor(kGridDefaultColour);
      for (int r = 0; r < pGrid->GetRowCount(); ++r)
        pGrid->SetRowHeight(r, kGridRowHeight);
      pGrid->Invalidate();
    }
  m_bUsedFlag = TRUE;
  // What the page found (with the defaults it filled in): a save that leaves it so changes nothing.
  m_nStoredDigest = ProjectDigest();
  return TRUE;
}

void CKsarInputBaseDlg::LoadPage()
{
  SetDataInit();
  // Set after the controls are filled: during the first load of a window it is still FALSE, so a
  // cell change reported meanwhile does not save a half-filled page. Without a window there are no
  // controls to save from, and it stays FALSE.
  m_bLoaded = GetSafeHwnd() != nullptr;
}

// Closes an edit the way the Enter key would, so that the typed text reaches the cell before the
// grid is read. The key goes only to grids that are being edited.
void CKsarInputBaseDlg::EndOpenCellEdits()
{
  for (UINT nID : {IDC_INPUT_GRID, IDC_INPUT_GRID2, IDC_INPUT_GRID3})
    if (CGridCtrl* pGrid = GridOf(*this, nID); pGrid && pGrid->IsEditing())
      pGrid->UserKey(VK_RETURN);
}

// ---- the standard buttons -----------------------------------------------------------------------

std::size_t CKsarInputBaseDlg::ProjectDigest() const
{
  // 0 stands for no project. Otherwise the project and, when there is one, the material database
  // are serialised into memory and the bytes are hashed, so a value counts as a change only if it
  // is serialised.
  if (!m_pStd || !m_pStd->GetDataStd())
    return 0;
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    m_pStd->GetDataStd()->Serialize(ar);
    if (CKsarDBDataStd* pDB = m_pStd->GetDBDataStd())
      pDB->Serialize(ar);
    // Closing flushes the archive's buffer; the bytes read from the file before that could be
    // incomplete.
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.GetBytes();
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Compares the project with the state last seen, so a page's values must already be in the project
// when this runs. If the digest is the same, the document is not marked and the drawing list is
// left alone.
void CKsarInputBaseDlg::SetDataSave()
{
  const std::size_t nDigest = ProjectDigest();
  if (m_pStd && m_pStd->GetDocument() && (!m_nStoredDigest || *m_nStoredDigest != nDigest))
  {
    m_pStd->GetDocument()->SetModifiedFlag(TRUE);
    // The drawing list follows the project: a stored change may add or remove sheets (a design or
    // earthwork section, a level, a deck).
    ::SendMessage(::GetMainWindow(), WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0);
  }
  // The next save is measured against this one: changing 5 to 6 and later back to 5 counts as two
  // changes.
  m_nStoredDigest = nDigest;
}

void CKsarInputBaseDlg::RefuseCellEntry(CGridCtrl& grid, int nRow, int nCol, const CString& strMessage)
{
  AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
  grid.SetFocusCell(nRow, nCol);
  // The refusal has to come while SetDataSave runs, since SaveIfLoaded clears the flag before that
  // call and reads it afterwards.
  RefuseSave();
}

BOOL CKsarInputBaseDlg::SaveIfLoaded()
{
  m_bSaveRefused = FALSE;
  // A page that was never loaded counts as saved, so Next and Previous still work and its unfilled
  // controls do not overwrite the project.
  if (!m_bLoaded)
    return TRUE;
  SetDataSave();
  return !m_bSaveRefused;
}

void CKsarInputBaseDlg::OnButtonApply()
{
  // The controls are read first; if that fails, SaveIfLoaded is not called at all. A refused cell
  // also ends here, leaving the page as the user typed it.
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  // Loading again shows the values as the project now holds them.
  if (m_bShowDetail)
    LoadPage();
  DrawInputSkedraView(TRUE);
  SetRecreateSmartEtt();
}

void CKsarInputBaseDlg::OnButtonNext()
{
  // The page is left only after a successful save, so a refused entry keeps the user on it.
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  if (m_pView && m_pView->GetSafeHwnd())
  {
    m_pView->GetSkedra()->ClearEtt();
    m_pView->ZoomAll();
  }
  if (m_pStd)
    m_pStd->MoveNextDialog();
}

void CKsarInputBaseDlg::OnButtonPrev()
{
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  if (m_pView && m_pView->GetSafeHwnd())
  {
    m_pView->GetSkedra()->ClearEtt();
    m_pView->ZoomAll();
  }
  if (m_pStd)
    m_pStd->MovePrevDialog();
}

void CKsarInputBaseDlg::OnButtonDefault()
{
  if (AfxMessageBox(kDefaultQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // While this is set, IsFirst answers FALSE for the current site. It must cover both the defaults
  // and the load, and be cleared at the end, or later calls would still see a click.
  m_bDefaultClicked = TRUE;
  // The stored digest is not renewed here, so if the defaults alter the project, the next
  // SetDataSave finds the difference and marks the document.
  SetDataDefault();
  if (m_bShowDetail)
    LoadPage();
  DrawInputSkedraView(TRUE);
  m_bDefaultClicked = FALSE;
}

void CKsarInputBaseDlg::OnCellChangedData(NMHDR*, LRESULT*)
{
  if (!SaveIfLoaded())
    return;
  if (m_bRedrawOnCellChange)
    DrawInputSkedraView(TRUE);
}

void CKsarInputBaseDlg::OnCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  if (!GridOf(*this, IDC_INPUT_GRID) || !pNMHDR)
    return;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  OnCursorChange(pNotify->iRow, pNotify->iColumn);
}

// SetGridData comes before LoadPage because the layout has to exist before values go into it. The
// focus is remembered first and given back only if that window still exists after the rebuild.
void CKsarInputBaseDlg::OnGridUpdate()
{
  CWnd* pFocus = CWnd::GetFocus();
  SetGridData();
  LoadPage();
  if (pFocus && pFocus->GetSafeHwnd())
    pFocus->SetFocus();
}

// ---- detail switch and pane height --------------------------------------------------------------

void CKsarInputBaseDlg::OnCheckShowDetail()
{
  // Switching the details off only hides the controls. m_bLoaded keeps its value, so a page that
  // was loaded goes on saving from them.
  m_bShowDetail = IsDlgButtonChecked(IDC_INPUT_SHOW_DETAIL) ? TRUE : FALSE;
  ResizeDlg();
  if (m_bShowDetail)
  {
    InitTabCtrl();
    SetGridData();
    LoadPage();
  }
}

void CKsarInputBaseDlg::ResizeDlg()
{
  for (UINT nID : {IDC_INPUT_TAB, IDC_INPUT_GRID, IDC_INPUT_GRID2, IDC_INPUT_GRID3})
    if (CWnd* pCtrl = GetDlgItem(static_cast<int>(nID)))
      pCtrl->ShowWindow(m_bShowDetail ? SW_SHOW : SW_HIDE);
  const int nHeight = m_bShowDetail ? m_rcInitClient.Height() : kInputDetailHiddenHeight;
  // The position 0, 0 is ignored because of SWP_NOMOVE; only the size changes. The main window is
  // told afterwards, so that it fits the pane to the new height.
  SetWindowPos(nullptr, 0, 0, m_rcInitClient.Width(), nHeight, SWP_NOMOVE | SWP_NOZORDER);
  ::SendMessage(::GetMainWindow(), WM_KSAR_FIT_PANE_HEIGHT, m_nMenuID, 0);
}

// ---- site and deck selection --------------------------------------------------------------------

void CKsarInputBaseDlg::ReloadAfterSelection()
{
  InitTabCtrl();
  SetGridData();
  LoadPage();
  DrawInputSkedraView(TRUE);
}

void CKsarInputBaseDlg::OnSelchangeComboTemp()
{
  auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INPUT_COMBO_TEMP));
  if (!pCombo || !m_pStd)
    return;
  m_pStd->m_nCurTempObj = pCombo->GetCurSel();
  ReloadAfterSelection();
}

void CKsarInputBaseDlg::OnSelchangeComboBok()
{
  auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INPUT_COMBO_BOK));
  if (!pCombo || !m_pStd)
    return;
  m_pStd->m_nCurLinning = pCombo->GetCurSel();
  ReloadAfterSelection();
}

namespace
{
// A spin step over 0..nCount-1: a positive delta goes back one, any other forward one. FALSE when
// the index stays where it is.
BOOL StepIndex(LONG& nIndex, int nDelta, LONG nCount)
{
  // With nCount 3, a positive delta takes index 1 to 0 and then stays there; a negative one at
  // index 2 gives min(3, 2) = 2, which is no move. With nCount 0 a forward step gives -1, which
  // the next test turns down.
  const LONG nNew = nDelta > 0 ? std::max<LONG>(nIndex - 1, 0) : std::min<LONG>(nIndex + 1, nCount - 1);
  if (nNew == nIndex || nNew < 0)
    return FALSE;
  nIndex = nNew;
  return TRUE;
}
} // namespace

// Moves the combo box alone and leaves the manager's indices untouched; on TRUE the caller has to
// act on the new selection.
BOOL CKsarInputBaseDlg::StepComboBySpin(CComboBox& combo, const NMHDR* pNMHDR)
{
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  LONG nIndex = combo.GetCurSel();
  if (!pUpDown || !StepIndex(nIndex, pUpDown->iDelta, combo.GetCount()))
    return FALSE;
  combo.SetCurSel(static_cast<int>(nIndex));
  return TRUE;
}

void CKsarInputBaseDlg::OnDeltaposSpinTempNo(NMHDR* pNMHDR, LRESULT* pResult)
{
  // A result of 0 lets the spin control carry out its own step.
  if (pResult)
    *pResult = 0;
  auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INPUT_COMBO_TEMP));
  const CKsarDataStd* pData = GetDataStd();
  if (!pCombo || !pData || !pNMHDR)
    return;
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  // m_pStd needs no test of its own, since GetDataStd returns null without it. The step changes
  // the manager's index directly, and the combo box then follows.
  if (!StepIndex(m_pStd->m_nCurTempObj, pUpDown->iDelta, static_cast<LONG>(pData->GetTempObjSize())))
    return;
  pCombo->SetCurSel(m_pStd->m_nCurTempObj);
  ReloadAfterSelection();
}

void CKsarInputBaseDlg::OnDeltaposSpinLinningNo(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_INPUT_COMBO_BOK));
  const CKsarObj* pSite = GetCurrentSite();
  if (!pCombo || !pSite || !pNMHDR)
    return;
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  if (!StepIndex(m_pStd->m_nCurLinning, pUpDown->iDelta, pSite->GetBokgongSize()))
    return;
  pCombo->SetCurSel(m_pStd->m_nCurLinning);
  // Selecting in code sends no CBN_SELCHANGE, so the reload has to be called here.
  ReloadAfterSelection();
}

// ---- keys ---------------------------------------------------------------------------------------

BOOL CKsarInputBaseDlg::PreTranslateMessage(MSG* pMsg)
{
  CGridCtrl* pGrid = GridOf(*this, IDC_INPUT_GRID);
  // The message is changed in place, so everything after this sees the new key and Enter does not
  // press a default button.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
  {
    // In a grid of five columns Enter moves right from column 2 but becomes Tab in column 4, the
    // last one.
    if (m_bEnterToTab && pGrid && pMsg->hwnd == pGrid->GetSafeHwnd())
      pMsg->wParam = pGrid->GetFocusCell().col == pGrid->GetColumnCount() - 1 ? VK_TAB : VK_RIGHT;
    else
      pMsg->wParam = VK_TAB;
  }
  // The grid is asked before the Escape test below, so it can use Escape for itself, for instance
  // during an edit.
  if (pGrid && pMsg->hwnd == pGrid->GetSafeHwnd() && pGrid->TranslateMsg(pMsg))
    return pGrid->PreTranslateMessage(pMsg);
  // Swallowed here, because the base dialog would take Escape as Cancel and close the page.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    return TRUE;
  return CXTResizeDialog::PreTranslateMessage(pMsg);
}

// ---- labels that name grid columns --------------------------------------------------------------

BOOL CKsarInputBaseDlg::IsFocusItem(const CString& strName)
{
  // Row 0 holds the column names; the text must match one exactly.
  const CGridCtrl* pGrid = GridOf(*this, IDC_INPUT_GRID);
  if (!pGrid)
    return FALSE;
  for (int c = 0; c < pGrid->GetColumnCount(); ++c)
    if (pGrid->GetTextMatrix(0, c) == strName)
      return TRUE;
  return FALSE;
}

void CKsarInputBaseDlg::SetFocusItem(const CString& strName)
{
  CGridCtrl* pGrid = GridOf(*this, IDC_INPUT_GRID);
  if (!pGrid)
    return;
  for (int c = 0; c < pGrid->GetColumnCount(); ++c)
  {
    if (pGrid->GetTextMatrix(0, c) != strName)
      continue;
    const CCellID focus = pGrid->GetFocusCell();
    // Without a focus cell the edit starts in row 1, the first below the column names.
    const int nRow = focus.IsValid() ? focus.row : 1;
    pGrid->ResetSelectedRange();
    pGrid->SetFocusCell(nRow, c);
    // F2 opens the cell for editing. The return that follows makes the first of several equal
    // names win.
    pGrid->UserKey(VK_F2);
    return;
  }
}

// ---- drawing ------------------------------------------------------------------------------------

void CKsarInputBaseDlg::DrawInputSkedraView(BOOL bZoom)
{
  if (!m_pView || !m_pView->GetSafeHwnd())
    return;
  // A visible view is only zoomed or redrawn. When it is hidden, the 3-D window gets the project's
  // members instead, and bZoom has no effect there.
  if (m_pView->IsWindowVisible())
  {
    if (bZoom)
    {
      m_pView->ZoomAll();
      if (m_pView->IsGL())
        m_pView->ZoomPlusNegaExt(FALSE, 0.3);
    }
    else
      m_pView->RedrawAll();
    return;
  }
  // The 3-D view is active: the project's members are drawn into its scene.
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  // The null test comes first and also covers a missing manager, so m_pStd can be used from here
  // on.
  if (!pRender || m_pStd->GetCurrentInputMenuID() > kInputMenuLast)
    return;
  drawing_entry::Draw3D(m_pStd->GetOptionStd(), GetDataStd(), m_pStd->m_nCurTempObj, pRender);
  pRender->InvalidateAllWnd();
  if (HWND hRender = pRender->GetSafeHwnd())
    ::SendMessage(hRender, WM_VX_RENDER_RECOMPILE, 0, 0);
}

// ---- tree selection -----------------------------------------------------------------------------

void CKsarInputBaseDlg::GetSelectItem(LONG& nParentIndex, LONG& nIndex) const
{
  CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  HTREEITEM hItem = pTree ? pTree->GetSelectedItem() : nullptr;
  if (!hItem)
    return;
  nParentIndex = GetParentIdxSelectItem(hItem);
  nIndex = pTree->ItemHasChildren(hItem) ? 0 : GetIdxSelectItem(hItem);
}

LONG CKsarInputBaseDlg::GetIdxSelectItem(HTREEITEM& hItem) const
{
  CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  if (!pTree || !hItem)
    return -1;
  LONG nIndex = 0;
  // Counts the siblings before the item, so the index starts at 0: the third child gives 2.
  for (HTREEITEM h = pTree->GetPrevSiblingItem(hItem); h; h = pTree->GetPrevSiblingItem(h))
    ++nIndex;
  return nIndex;
}

// ---- services for pages -------------------------------------------------------------------------

void CKsarInputBaseDlg::RemoveCaptionBar()
{
  if (!GetSafeHwnd())
    return;
  // The outer rectangle is taken before the style changes and set again below, so the page keeps
  // its place and size without the caption.
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  ModifyStyle(WS_CAPTION, 0);
  // A child window is placed in its parent's client coordinates; with screen coordinates it would
  // jump by the parent's offset on the screen.
  if (CWnd* pParent = GetParent())
    pParent->ScreenToClient(&rcWindow);
  SetWindowPos(nullptr, rcWindow.left, rcWindow.top, rcWindow.Width(), rcWindow.Height(),
               SWP_NOZORDER | SWP_NOREDRAW);
}

BOOL CKsarInputBaseDlg::IsFirst(LONG nSite) const
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || nSite < 0 || nSite >= pData->GetTempObjSize())
    return FALSE;
  CKsarObj* pSite = pData->GetTempObj(nSite);
  // During a click on the default button the current site does not count as first, whatever the
  // site itself would answer.
  if (!pSite || IsClickDefaultButton(nSite))
    return FALSE;
  return pSite->IsFirstDefault(static_cast<LONG>(m_nIDD));
}

BOOL CKsarInputBaseDlg::IsClickDefaultButton(LONG nSite) const
{
  return m_bDefaultClicked && m_pStd && nSite == m_pStd->m_nCurTempObj ? TRUE : FALSE;
}

void CKsarInputBaseDlg::ErrorMessageInGrid(CGridCtrl& grid, const CString& strText)
{
  grid.SetGridDefault(1, 1, 1, 1);
  grid.SetTextMatrix(0, 0, strText);
  grid.SetColumnWidth(0, 300);
  grid.SetRowHeight(0, 50);
}

// The relation must hold on all three axes, so the opposite does not follow from FALSE: (1, 0, 0)
// and (0, 1, 0) satisfy neither ">" nor "<". With dTol 0.01, 1.005 against 1 satisfies "=" and
// ">=" but not ">". A relation without any of the three signs gives FALSE.
BOOL CKsarInputBaseDlg::CompareVec(const CVector& a, const CVector& b, const CString& strRelation,
                                   double dTol)
{
  const bool bEqual = strRelation.Find('=') >= 0;
  const bool bGreater = strRelation.Find('>') >= 0;
  const bool bLess = strRelation.Find('<') >= 0;
  const auto holds = [&](double x, double y)
  { return (bEqual && std::fabs(x - y) <= dTol) || (bGreater && x - y > dTol) || (bLess && y - x > dTol); };
  return holds(a.x, b.x) && holds(a.y, b.y) && holds(a.z, b.z) ? TRUE : FALSE;
}

BOOL CKsarInputBaseDlg::IsGroundInfoUpdate() const
{
  return m_nMenuID == kMenuGroundInfo && IsGroundInfoEditing() ? TRUE : FALSE;
}

BOOL CKsarInputBaseDlg::IsStandUpdate() const
{
  if (m_nMenuID != kMenuSupport)
    return FALSE;
  // The start value -1 matches no parent, so an empty selection gives FALSE.
  LONG nParent = -1;
  LONG nIndex = -1;
  GetSelectItem(nParent, nIndex);
  return nParent == kStandParentIndex ? TRUE : FALSE;
}

BOOL CKsarInputBaseDlg::IsLinningBlockUpdate() const
{
  return m_nMenuID == kMenuDeckZone ? TRUE : FALSE;
}
