// The input manager: page ownership, lookups, navigation, drawing scales and the shared operations
// for pages. Trees, file names and the project-file record are in their own files.
#include "KsarInputStd.h"

#include "InputPageTable.h"
#include "KsarInputBaseDlg.h"
#include "ProjectSetup/DlgOptionSheet.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Controls/ComboBox.h"
#include "Controls/TabCtrl.h"
#include "Deck/KsarLinning.h"
#include "Grid/GridCtrl.h"
#include "Grid/GridCell.h"
#include "Member/KsarSmartData.h"
#include "SkedraGLView.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Numbers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Window/Styles.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr double kScaleMin = 10.0;
constexpr double kScaleMax = 500.0;
// Returned by the scale functions while no page is current; nothing is stored in that case.
constexpr double kScaleNoPage = 100.0;
constexpr UINT kMenuObstacleWizard = 12043;
constexpr COLORREF kGridEditColour = 0xFFFAFD;
// clang-format on

bool IsInputMenu(UINT nMenuId)
{
  return nMenuId >= kInputMenuFirst && nMenuId <= kInputMenuLast;
}
bool IsSetupMenu(UINT nMenuId)
{
  return nMenuId >= kSetupMenuFirst && nMenuId <= kSetupMenuLast;
}
} // namespace

// The order of the page table becomes the order of Next and Previous. m_pages owns the pages and
// m_arrDlg only points to them. The last two pages get their parent but are not registered, so the
// lookups by menu id, dialog id or index do not find them.
CKsarInputStd::CKsarInputStd()
{
  for (const CInputPageRow& row : GetInputPageTable())
  {
    m_pages.push_back(MakeInputPage(row));
    AddDialog(row.nMenuId, m_pages.back().get(), row.bUsed, row.pszMenuText);
  }
  m_pLayoutBracing = MakeInputPage(GetLayoutBracingRow());
  m_pLayoutBracing->SetParentStd(this);
  m_pDefJuhyeungOld = MakeInputPage(GetDefJuhyeungOldRow());
  m_pDefJuhyeungOld->SetParentStd(this);
}

CKsarInputStd::~CKsarInputStd()
{
  // Page windows go before the pages, while the manager they call back into still exists; the
  // option sheet's first, as it may be a child of one of them.
  if (m_pOptionSheet && m_pOptionSheet->GetSafeHwnd())
    m_pOptionSheet->DestroyWindow();
  for (const auto& pPage : m_pages)
    if (pPage->GetSafeHwnd())
      pPage->DestroyWindow();
  for (CKsarInputBaseDlg* pPage : {m_pLayoutBracing.get(), m_pDefJuhyeungOld.get()})
    if (pPage->GetSafeHwnd())
      pPage->DestroyWindow();
}

// The page and its menu text are added together and must keep the same index, because GetMenuText
// finds the text by the page's position.
void CKsarInputStd::AddDialog(UINT nMenuId, CKsarInputBaseDlg* pPage, BOOL bUsed, const CString& strMenuText)
{
  pPage->SetParentStd(this);
  pPage->SetMenuID(nMenuId);
  pPage->SetUsedFlag(bUsed);
  m_arrDlg.push_back(pPage);
  m_arrMenuText.push_back(strMenuText);
}

CCmdManage* CKsarInputStd::GetManage() const
{
  if (!m_pDataStd || !m_pDataStd->m_pOrbentStd)
    return nullptr;
  return m_pDataStd->m_pOrbentStd->GetCmdManage();
}

// The index is checked on each call, since the number of sites can change while m_nCurTempObj
// stays. Callers must expect null.
CKsarObj* CKsarInputStd::GetCurrentSite() const
{
  if (!m_pDataStd || m_nCurTempObj < 0 || m_nCurTempObj >= m_pDataStd->GetTempObjSize())
    return nullptr;
  return m_pDataStd->GetTempObj(m_nCurTempObj);
}

// ---- registration and lookup --------------------------------------------------------------------

UINT CKsarInputStd::GetDialogID(INT_PTR nIndex) const
{
  const CKsarInputBaseDlg* pPage = GetDialogAt(nIndex);
  return pPage ? pPage->GetMenuID() : 0;
}

// Null outside the range is part of the navigation: GetDialogByOrder asks for one past the last
// page or for -1 and passes the null on.
CKsarInputBaseDlg* CKsarInputStd::GetDialogAt(INT_PTR nIndex) const
{
  if (nIndex < 0 || nIndex >= GetDialogSize())
    return nullptr;
  return m_arrDlg[static_cast<std::size_t>(nIndex)];
}

CKsarInputBaseDlg* CKsarInputStd::GetDialogByMenuID(UINT nMenuId) const
{
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (pPage->GetMenuID() == nMenuId)
      return pPage;
  return nullptr;
}

CKsarInputBaseDlg* CKsarInputStd::GetDialogByIDD(UINT nIDD) const
{
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (pPage->GetIDD() == nIDD)
      return pPage;
  return nullptr;
}

CString CKsarInputStd::GetMenuText(UINT nMenuId) const
{
  for (std::size_t i = 0; i < m_arrDlg.size(); ++i)
    if (m_arrDlg[i]->GetMenuID() == nMenuId)
      return m_arrMenuText[i];
  return CString();
}

BOOL CKsarInputStd::IsEnableDialog(UINT nMenuId) const
{
  const CKsarInputBaseDlg* pPage = GetDialogByMenuID(nMenuId);
  return pPage ? pPage->IsUsedFlag() : FALSE;
}

INT_PTR CKsarInputStd::IndexOf(const CKsarInputBaseDlg* pPage) const
{
  const auto it = std::find(m_arrDlg.begin(), m_arrDlg.end(), pPage);
  return it == m_arrDlg.end() ? -1 : static_cast<INT_PTR>(it - m_arrDlg.begin());
}

// Only 1 means forward; any other value means back. From index 4 the result is page 5 or page 3,
// without regard to IsValid, which FindValidDlg tests afterwards.
CKsarInputBaseDlg* CKsarInputStd::GetDialogByOrder(int nDirection) const
{
  const INT_PTR nIndex = IndexOf(m_pCurrentDlg);
  if (!m_pCurrentDlg || nIndex < 0)
    return nullptr;
  return GetDialogAt(nDirection == 1 ? nIndex + 1 : nIndex - 1);
}

// The search begins with pPage itself, so a valid page is returned as it is. Starting at index 5
// going forward, with 5 and 6 not valid, it gives page 7. Null means that the end was reached or
// that pPage is null or not registered.
CKsarInputBaseDlg* CKsarInputStd::FindValidDlg(CKsarInputBaseDlg* pPage, int nDirection) const
{
  const INT_PTR nStart = pPage ? IndexOf(pPage) : -1;
  if (nStart < 0)
    return nullptr;
  const INT_PTR nStep = nDirection == 1 ? 1 : -1;
  for (INT_PTR i = nStart; i >= 0 && i < GetDialogSize(); i += nStep)
    if (m_arrDlg[static_cast<std::size_t>(i)]->IsValid())
      return m_arrDlg[static_cast<std::size_t>(i)];
  return nullptr;
}

// ---- showing and navigation ---------------------------------------------------------------------

UINT CKsarInputStd::GetCurrentMenuID() const
{
  return m_pCurrentDlg ? m_pCurrentDlg->GetMenuID() : 0;
}

// The page is looked up again by its dialog id, so m_pCurrentDlg is either null or one of the
// registered pages. IndexOf depends on this when Next and Previous look for the neighbour.
void CKsarInputStd::SetCurrentDialog(CKsarInputBaseDlg* pPage)
{
  m_pCurrentDlg = pPage ? GetDialogByIDD(pPage->GetIDD()) : nullptr;
  if (m_pCurrentDlg)
    SetLtCurrentLineOfImpediment(m_pCurrentDlg->GetMenuID());
}

void CKsarInputStd::SetLtCurrentLineOfImpediment(UINT nMenuId)
{
  CCmdManage* pManage = GetManage();
  if (!pManage)
    return;
  // No further null check is needed: GetManage returned a manager, which it does only when both
  // m_pDataStd and its m_pOrbentStd exist.
  const COrbentStd& orbent = *m_pDataStd->m_pOrbentStd;
  if (nMenuId == kMenuObstacleWizard)
  {
    pManage->SetLtCurrentLine(orbent.GetFixedLt(OrbentFixedLt::Obstacle));
    pManage->SetLtCurrentFace(orbent.GetFixedLt(OrbentFixedLt::Obstacle));
  }
  else
  {
    // Set again for each other page, as otherwise the obstacle item would stay current after that
    // page is left.
    pManage->SetLtCurrentLine(orbent.GetLtLineItem());
    pManage->SetLtCurrentFace(orbent.GetLtFaceItem());
  }
}

// Takes the current page off the screen; the page object lives on and only its window is
// destroyed. The page's own clean-up and the end of an open cell edit come first because they may
// need the window and its grids. m_pCurrentDlg is cleared last, so a caller that needs the
// neighbour page must look it up before this call.
void CKsarInputStd::HideDialog()
{
  CKsarInputBaseDlg* pPage = m_pCurrentDlg;
  if (!pPage)
    return;
  pPage->SetDlgDestoryData();
  if (pPage->GetSafeHwnd())
    pPage->EndOpenCellEdits();
  if (CSkedraGLView* pView = pPage->GetView())
  {
    pView->SetGL(0);
    // The page's drawing leaves the view with the page.
    pView->GetSkedra()->FixEtt(0);
    pView->GetSkedra()->ClearEtt(1, 0);
    pView->RedrawAll();
  }
  if (pPage->GetSafeHwnd())
    pPage->DestroyWindow();
  m_pCurrentDlg = nullptr;
}

// SendMessage returns only after the main window has handled the request, so the caller continues
// with the page request already processed. An id outside both menu ranges sends nothing.
void CKsarInputStd::InvalidateDialog(UINT nMenuId)
{
  if (IsInputMenu(nMenuId))
    ::SendMessage(::GetMainWindow(), WM_KSAR_OPEN_INPUT_PAGE, nMenuId, 1);
  else if (IsSetupMenu(nMenuId))
    ::SendMessage(::GetMainWindow(), WM_KSAR_OPEN_SETUP_PAGE, nMenuId, 1);
}

// pPage is where the search starts, not always the page shown: pages that are not valid are passed
// over in the given direction. A null pPage, as after the last page, finds nothing and leads to
// kInputMenuNone.
int CKsarInputStd::ShowDialogNextPrev(CKsarInputBaseDlg* pPage, int nDirection)
{
  HideDialog();
  if (CKsarInputBaseDlg* pFound = FindValidDlg(pPage, nDirection))
  {
    SetCurrentDialog(pFound);
    InvalidateDialog(pFound->GetMenuID());
  }
  else
    InvalidateDialog(kInputMenuNone);
  return 0;
}

void CKsarInputStd::MoveNextDialog()
{
  // The neighbour is found while the argument is evaluated, before ShowDialogNextPrev hides the
  // current page and clears the pointer that the lookup starts from.
  ShowDialogNextPrev(GetDialogByOrder(1), 1);
}

void CKsarInputStd::MovePrevDialog()
{
  if (m_pCurrentDlg)
    ShowDialogNextPrev(GetDialogByOrder(0), 0);
}

void CKsarInputStd::SetDataInit(UINT nMenuId)
{
  CKsarInputBaseDlg* pPage = GetDialogByMenuID(nMenuId);
  if (!pPage)
    return;
  if (pPage != m_pCurrentDlg)
  {
    // The page shown so far goes first: once the new page is current nothing would hide it.
    HideDialog();
    SetCurrentDialog(pPage);
    ShowDialogNextPrev(pPage, 1);
  }
  // Reached also when the page was already current; then nothing is hidden or reopened and only
  // its data is loaded again.
  pPage->LoadPage();
}

// ---- drawing scale ------------------------------------------------------------------------------

BOOL CKsarInputStd::IsScaleInputDialog() const
{
  // A page with a scale step of 0 has no adjustable scale.
  return m_pCurrentDlg && m_bScaleEnabled && m_pCurrentDlg->GetScaleStep() != 0 ? TRUE : FALSE;
}

// Each page has its own scale, kept by menu id. The first request stores the page's default, so
// later calls return the same value until SetScaleInputDialog changes it.
double CKsarInputStd::GetScaleInputDialog()
{
  if (!m_pCurrentDlg)
    return kScaleNoPage;
  const UINT nMenuId = m_pCurrentDlg->GetMenuID();
  for (const auto& [nId, dScale] : m_arrScale)
    if (nId == nMenuId)
      return dScale;
  m_arrScale.emplace_back(nMenuId, m_pCurrentDlg->GetDefaultScale());
  return m_arrScale.back().second;
}

void CKsarInputStd::SetScaleInputDialog(double dScale)
{
  if (!m_pCurrentDlg)
    return;
  // NaN fails every comparison and would slip through both limits, so it is tested by name and
  // becomes the minimum.
  if (std::isnan(dScale) || dScale < kScaleMin)
    dScale = kScaleMin;
  else if (dScale > kScaleMax)
    dScale = kScaleMax;
  const UINT nMenuId = m_pCurrentDlg->GetMenuID();
  for (auto& [nId, dStored] : m_arrScale)
    if (nId == nMenuId)
    {
      dStored = dScale;
      return;
    }
  m_arrScale.emplace_back(nMenuId, dScale);
}

double CKsarInputStd::IncreaseScaleInputDialog(int nFlag)
{
  if (!m_pCurrentDlg)
    return kScaleNoPage;
  // A nonzero nFlag makes a triple step: with scale 100 and step 10 the result is 130 instead of
  // 110.
  const double dScale = GetScaleInputDialog() + m_pCurrentDlg->GetScaleStep() * (nFlag ? 3 : 1);
  SetScaleInputDialog(dScale);
  return dScale;
}

double CKsarInputStd::DecreaseScaleInputDialog(int nFlag)
{
  if (!m_pCurrentDlg)
    return kScaleNoPage;
  const double dScale = GetScaleInputDialog() - m_pCurrentDlg->GetScaleStep() * (nFlag ? 3 : 1);
  SetScaleInputDialog(dScale);
  return dScale;
}

// ---- shared operations for pages ----------------------------------------------------------------

void CKsarInputStd::SetUseFlagRange(UINT nFirst, UINT nLast)
{
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (pPage->GetMenuID() >= nFirst && pPage->GetMenuID() <= nLast)
      pPage->SetUsedFlag(TRUE);
  if (!m_pDataStd)
    return;
  // Marks every defaulted state of each site as set, over the whole key range and not just for the
  // pages between nFirst and nLast. Without project data only the page flags above change.
  for (INT_PTR i = 0; i < m_pDataStd->GetTempObjSize(); ++i)
    if (CKsarObj* pSite = m_pDataStd->GetTempObj(static_cast<int>(i)))
      for (LONG nKey = kDefaultedStateFirst; nKey <= kDefaultedStateLast; ++nKey)
        pSite->SetDefaultedState(nKey, 1);
}

// One site with at least one retaining wall is enough to open all input pages, and the loop stops
// there. Flags are only switched on here, so pages already open stay open when no site has a wall.
void CKsarInputStd::OpenWorkflowPages()
{
  BOOL bLaidOut = FALSE;
  for (INT_PTR i = 0; m_pDataStd && i < m_pDataStd->GetTempObjSize() && !bLaidOut; ++i)
    if (const CKsarObj* pSite = m_pDataStd->GetTempObj(static_cast<int>(i)))
      bLaidOut = pSite->GetRetainingWallSize() > 0;
  if (!bLaidOut)
    return;
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (pPage->GetMenuID() >= kInputMenuFirst && pPage->GetMenuID() <= kInputMenuLast)
      pPage->SetUsedFlag(TRUE);
}

void CKsarInputStd::SetTempCombo(CComboBox* pCombo)
{
  if (!pCombo)
    return;
  pCombo->ResetContent();
  const INT_PTR nSites = m_pDataStd ? m_pDataStd->GetTempObjSize() : 0;
  for (INT_PTR i = 0; i < nSites; ++i)
    if (const CKsarObj* pSite = m_pDataStd->GetTempObj(static_cast<int>(i)))
    {
      CString strEntry;
      // The number counts from 1 and is padded to two places, so the site at index 0 is shown as
      // number 1 and the one at index 11 as number 12.
      strEntry.Format("가시설%2d : %s", static_cast<int>(i + 1), pSite->GetName().GetString());
      pCombo->AddString(strEntry);
    }
  // An index left over from a longer site list falls back to the first site. With no sites it
  // becomes 0, which GetCurrentSite still rejects because the list is empty.
  if (m_nCurTempObj < 0 || m_nCurTempObj >= nSites)
    m_nCurTempObj = 0;
  pCombo->SetCurSel(m_nCurTempObj);
}

void CKsarInputStd::SetLinningCombo(CComboBox* pCombo)
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!pCombo || !pSite)
    return;
  pCombo->ResetContent();
  m_arrLinningKey.clear();
  const CMapStringToPtr& decks = pSite->m_mapLinning;
  for (POSITION pos = decks.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    decks.GetNextAssoc(pos, strKey, pValue);
    // The map holds void pointers, so the value is first cast to the smart data base class it must
    // have been stored as. Entries that are not decks are then dropped.
    const auto* pDeck = dynamic_cast<const CKsarLinning*>(static_cast<CKsarSmartData*>(pValue));
    if (!pDeck)
      continue;
    pCombo->AddString(pDeck->GetLinningName());
    // Stored in step with the combo entries, since GetLinningKey turns the selected index back
    // into the deck's map key. An entry added to only one of the two would shift every key after
    // it.
    m_arrLinningKey.push_back(strKey);
  }
  if (m_nCurLinning < 0 || m_nCurLinning >= static_cast<LONG>(m_arrLinningKey.size()))
    m_nCurLinning = 0;
  pCombo->SetCurSel(m_nCurLinning);
}

// An empty key means that no deck is selected: there is no current page, the page has no deck
// combo, or the index lies outside the keys gathered by SetLinningCombo.
CString CKsarInputStd::GetLinningKey() const
{
  if (!m_pCurrentDlg || !m_pCurrentDlg->GetDlgItem(IDC_INPUT_COMBO_BOK))
    return CString();
  if (m_nCurLinning < 0 || m_nCurLinning >= static_cast<LONG>(m_arrLinningKey.size()))
    return CString();
  return m_arrLinningKey[static_cast<std::size_t>(m_nCurLinning)];
}

void CKsarInputStd::SetTabCtrl(CXTTabCtrl* pTab) const
{
  if (!pTab)
    return;
  pTab->SetTheme(1);
  pTab->SetPadding(CSize(6, 6));
  // The clip styles keep the tab control from painting over its child windows and overlapping
  // siblings.
  pTab->ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

void CKsarInputStd::SetGridEdit(CGridCtrl* pGrid) const
{
  if (!pGrid)
    return;
  for (int r = 0; r < pGrid->GetRowCount(); ++r)
    for (int c = 0; c < pGrid->GetColumnCount(); ++c)
    {
      // Clears the read-only bit alone; the cell's other state bits stay as they were.
      pGrid->SetItemState(r, c, pGrid->GetItemState(r, c) & ~GVIS_READONLY);
      pGrid->SetItemBkColour(r, c, kGridEditColour);
    }
}

// Gives the kind that DrawDataBase uses as an index into its section tables, so the numbers and
// that table's order must change together. For example, "L-100x100x10" gives 2, "L-150x90x9" gives
// 3, a "ㄷ" prefix gives 4, and an H section or an unknown prefix gives 0.
int CKsarInputStd::ImportType(const CString& strName)
{
  if (strName == "None_")
    return 0;
  // A multiplication sign is read as "x", so names typed either way find the same section.
  CString strText = strName;
  strText.Replace("×", "x");
  const int nDash = strText.Find('-');
  const CString strPrefix = nDash < 0 ? strText : strText.Left(nDash);
  int nSize[2] = {0, 0};
  if (nDash >= 0)
  {
    const CString strSizes = strText.Mid(nDash + 1);
    int nStart = 0;
    // Reads the first two sizes, each up to the "x" that follows it. From "150x90x9" it takes 150
    // and 90; the thickness after the second "x" plays no part in the kind.
    for (int i = 0; i < 2; ++i)
    {
      const int nX = strSizes.Find('x', nStart);
      if (nX < 0)
        break;
      nSize[i] = _ttoi(strSizes.Mid(nStart, nX - nStart).GetString());
      nStart = nX + 1;
    }
  }
  if (strPrefix == "L")
    return nSize[0] == nSize[1] ? 2 : 3;
  if (strPrefix == "ㄷ")
    return 4;
  return 0;
}
