// The sheet actions of the 2-D view: drawing and redrawing the current sheet, the moves between
// sheets and categories, the category order, the layout reset, the ribbon's page controls and the
// drawing-environment settings.
#include "View2D/KsarViewCore.h"

#include "View2D/OutMsgDlg.h"
#include "View2D/View2DIds.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingOptionLink.h"
#include "EntryLinks/DrawingSetLink.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/CommandTables.h"
#include "Frame/FrameSurface.h"

#include "DrawStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "KsarMessages.h"
#include "MessageBox.h"

#include <algorithm>
#include <cstdlib>

using namespace view2d;

namespace
{
// The number a page edit holds: its leading digits, 0 for a text that is not a number.
int NumberOfText(const CString& strText)
{
  // A text without leading digits gives 0, and "12abc" gives 12. The value is limited while still
  // 64 bits wide, so the cast to int cannot overflow.
  const LONGLONG n = std::strtoll(strText.GetString(), nullptr, 10);
  return n > 100000 ? 100000 : n < -100000 ? -100000 : static_cast<int>(n);
}
} // namespace

// Common first step of the sheet actions: it remakes the drawing option and selects the drawings
// in the navigation as asked, then puts away the input dialog if there is one.
void CKsarViewCore::PrepareSheetAction(BOOL bDrawingOption, BOOL bSelectDrawings)
{
  if (bDrawingOption)
    m_doc.GetDrawingOptionLink().MakeDrawingOption(-1);
  if (bSelectDrawings)
    m_surface.SelectNavigationItem(kNavItemDrawings);
  CInputStdLink& input = m_doc.GetInputLink();
  // With no input dialog, the input pane and the saved menu id are left alone.
  if (!input.Exists())
    return;
  m_surface.AttachInputPage(nullptr);
  input.HideDialog();
  m_surface.ShowPane(kInputPaneId, FALSE);
  input.SetSaveMenuID(kNoPageMenuId);
}

int CKsarViewCore::ClampedCurrentPage()
{
  CDrawingSetLink& drawings = Drawings();
  const int nTotal = drawings.GetCountTotalPage();
  // The lower bound drops to 0 for an empty set, since std::clamp needs its low bound not above
  // the high one. With 5 pages, a current page of 9 becomes 5 and 0 becomes 1; with none the
  // result is 0. The result is stored back, so later reads of the current page agree with it.
  const int nPage = std::clamp(drawings.GetCurPage(), std::min(1, nTotal), nTotal);
  drawings.SetCurPage(nPage);
  return nPage;
}

void CKsarViewCore::RunPageLibrary()
{
  CDrawStd* pDraw = Drawings().GetDrawStd();
  if (!pDraw)
    return;
  // The page library must be given the view's own canvas before it runs, or its output would not
  // be tied to what this view shows.
  pDraw->SetSkedra(m_pCanvas->GetSkedra());
  m_pCanvas->SwitchOutOfGL();
  COutMsgDlg(*m_pCanvas, *pDraw, [this](const CString& text) { StatusMessage(text); }).Run();
}

void CKsarViewCore::SelectInDrawingList(int nSequence)
{
  m_surface.SelectDrawingListPage(nSequence);
}

// Draws whatever page is current; callers set the page first. Returns FALSE when the project is
// not ready or there is no page.
BOOL CKsarViewCore::DrawCurrentPage()
{
  if (!IsProjectReady() || !Drawings().Exists())
    return FALSE;
  PrepareSheetAction(TRUE, FALSE);
  const int nPage = ClampedCurrentPage();
  if (nPage > 0)
  {
    // The drawing list counts in sequence order, while the current page is a page number.
    // GetSubPage turns a page into its sequence number and GetOrgPage goes the other way.
    SelectInDrawingList(Drawings().GetSubPage(nPage));
    SendToFrame(WM_KSAR_SET_CURRENT_PAGE, 0);
  }
  RunPageLibrary();
  SendToFrame(WM_KSAR_SET_CURRENT_PAGE, static_cast<WPARAM>(nPage));
  SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  return nPage > 0 ? TRUE : FALSE;
}

void CKsarViewCore::RedrawSheet()
{
  if (!IsProjectReady() || !Drawings().Exists())
    return;
  PrepareSheetAction(TRUE, TRUE);
  const int nPage = ClampedCurrentPage();
  // The page's modified mark is cleared before the library runs; DrawCurrentPage leaves that mark
  // alone.
  if (CDrawStd* pDraw = Drawings().GetDrawStd())
    pDraw->SetModified(nPage, FALSE);
  RunPageLibrary();
  SendToFrame(WM_KSAR_SET_CURRENT_PAGE, static_cast<WPARAM>(nPage));
  SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  SelectInDrawingList(Drawings().GetSubPage(nPage));
}

// Moves one sheet in sequence order, back for a negative direction and forward for a positive one.
// At either end the user gets a message, and the sheet is still drawn again.
void CKsarViewCore::MoveSheet(int nDirection)
{
  CDrawingSetLink& drawings = Drawings();
  if (!IsProjectReady() || !drawings.Exists())
    return;
  PrepareSheetAction(nDirection > 0 ? TRUE : FALSE, TRUE);
  if (CDrawStd* pDraw = drawings.GetDrawStd())
    pDraw->OnKeyDown(kPageKeyEscape); // clears the layout selection
  const int nTotal = drawings.GetCountTotalPage();
  const int nPage = ClampedCurrentPage();
  const int nSub = drawings.GetSubPage(nPage);
  // The ends are judged by sequence number, not page number, because a sorted set may show page 7
  // first.
  if (nDirection < 0 && nSub <= 1)
    AfxMessageBox("더이상 앞으로 갈 수 없습니다.");
  else if (nDirection > 0 && nSub >= nTotal)
  {
    AfxMessageBox("더이상 뒤로 갈 수 없습니다.");
    // Converts the last sequence number back to its page, held within the page count.
    drawings.SetCurPage(std::min(drawings.GetOrgPage(nSub), nTotal));
  }
  else
    drawings.SetCurPage(drawings.GetAnthorPage(nPage, nDirection > 0 ? 1 : 0));
  RunPageLibrary();
  SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  SelectInDrawingList(drawings.GetSubPage(drawings.GetCurPage()));
}

void CKsarViewCore::MoveCategory(int nDirection)
{
  CDrawingSetLink& drawings = Drawings();
  if (!IsProjectReady() || !drawings.Exists())
    return;
  PrepareSheetAction(TRUE, TRUE);
  const int nPage = ClampedCurrentPage();
  int nCategory = drawings.GetCategoryNumber(nPage);
  if (nCategory < 0 || nCategory >= drawings.GetCountCategory())
    return;
  int nSequence = drawings.GetSubPage(nPage);
  // From a category without pages the move starts from the category before it.
  if (drawings.GetCountCategoryPage(drawings.GetTitleCategory(nCategory)) == 0)
  {
    // Walks back to the nearest category with pages: if 3 and 2 are empty and 1 is not, it stops
    // at 1. It stops at 0 at the latest, even if that one is empty too.
    while (nCategory > 0 && drawings.GetCountCategoryPage(drawings.GetTitleCategory(nCategory)) == 0)
      --nCategory;
    const int nFirst = drawings.GetPageFirstCategory(nCategory);
    // When that category has no first page either, the sequence of the current page stays the
    // starting point.
    if (nFirst > 0)
      nSequence = drawings.GetSubPage(nFirst);
  }
  const int nTarget =
      nDirection < 0 ? drawings.GetPrevCategory(nSequence) : drawings.GetNextCategory(nSequence);
  const int nNewPage = drawings.GetOrgPage(nTarget);
  // A target without a page leaves the current page unchanged, and that page is drawn again.
  if (nNewPage > 0)
    drawings.SetCurPage(nNewPage);
  RunPageLibrary();
  if (nDirection < 0)
    SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  SelectInDrawingList(drawings.GetSubPage(drawings.GetCurPage()));
}

// Applies a new page order and then returns to the sheet that was shown. The sheet is followed by
// its key, since its page number may differ after the sort.
void CKsarViewCore::SortCategories()
{
  CDrawingSetLink& drawings = Drawings();
  CDrawStd* pDraw = drawings.GetDrawStd();
  if (!IsProjectReady() || !pDraw)
    return;
  const CKsarPageInfo* pShown = drawings.GetPageInfo(drawings.GetCurPage());
  // The key is copied out here because MakePageInfo rebuilds the page information below, and
  // pShown should not be used after that.
  const CString strKey = pShown ? pShown->m_strKey : CString();
  if (!pDraw->GetPageMng().ResetPageSort())
    return;
  m_pCanvas->GetSkedra()->ClearEtt();
  pDraw->SetSkedra(m_pCanvas->GetSkedra());
  m_pCanvas->RedrawAll();
  SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  // The page information comes first, as the list refresh and the search for the key depend on it.
  drawings.MakePageInfo();
  m_surface.RefreshDrawingList();
  // Page numbers start at 1. An empty key matches nothing, and if the key is not found the current
  // page stays, to be clamped by RedrawSheet.
  for (int nPage = 1; nPage <= drawings.GetCountTotalPage(); ++nPage)
    if (const CKsarPageInfo* pInfo = drawings.GetPageInfo(nPage);
        pInfo && !strKey.IsEmpty() && pInfo->m_strKey == strKey)
    {
      drawings.SetCurPage(nPage);
      break;
    }
  RedrawSheet();
}

void CKsarViewCore::ResetLayout()
{
  CDrawStd* pDraw = Drawings().GetDrawStd();
  if (!IsProjectReady() || !pDraw)
    return;
  if (AfxMessageBox("현재 도면의 배치 정보를 삭제하고 초기화합니다. 계속하시겠습니까?  ",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  PrepareSheetAction(TRUE, TRUE);
  // The stored moves must be dropped before the redraw, so that the sheet is laid out without
  // them.
  pDraw->InitMovePointInfo();
  RedrawSheet();
}

// Loads the combo lists and the current page's selections into m_controls. It leaves strSubPage
// alone, which OnGroupPageControl relies on.
void CKsarViewCore::FillPageControls()
{
  CDrawingSetLink& drawings = Drawings();
  const int nPage = drawings.GetCurPage();
  m_controls.sites.clear();
  if (const CKsarDataStd* pData = m_doc.m_pDataStd)
    for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
      m_controls.sites.push_back(pData->GetTempObj(i) ? pData->GetTempObj(i)->GetName() : CString());
  m_controls.categories.clear();
  for (int i = 0; i < drawings.GetCountCategory(); ++i)
    m_controls.categories.push_back(drawings.GetTitleCategory(i));
  // A negative number, meaning no match, selects the first entry.
  m_controls.nSite = std::max(0, drawings.GetTempNumber(nPage));
  m_controls.nCategory = std::max(0, drawings.GetCategoryNumber(nPage));
}

void CKsarViewCore::OnPageControl(UINT nControl, const CString& strText, int nSelection)
{
  if (!IsProjectReady() || !Drawings().Exists())
    return;
  // The range tests rely on the ids of each control group being consecutive, with the page edit
  // first and the category combo last.
  if (nControl >= kPageEdit && nControl <= kCategoryCombo)
    OnGroupPageControl(nControl, strText, nSelection);
  else if (nControl >= kOutputPageEdit && nControl <= kOutputCategoryCombo)
    OnOutputPageControl(nControl, strText, nSelection);
}

void CKsarViewCore::OnGroupPageControl(UINT nControl, const CString& strText, int nSelection)
{
  CDrawingSetLink& drawings = Drawings();
  const int nTotal = drawings.GetCountTotalPage();
  FillPageControls();
  int nNumber = 0;
  if (nControl == kPageEdit)
  {
    // The upper bound is at least 1, which keeps the clamp valid for an empty set. With 40 pages,
    // "250" becomes 40 and "abc" becomes 1.
    nNumber = std::clamp(NumberOfText(strText), 1, std::max(1, nTotal));
    const int nPage = drawings.GetOrgPage(nNumber);
    m_controls.nSite = std::max(0, drawings.GetTempNumber(nPage));
    m_controls.nCategory = std::max(0, drawings.GetCategoryNumber(nPage));
  }
  else
  {
    // Starts from the number last shown, which remains in force if the chosen combination has no
    // page.
    nNumber = NumberOfText(m_controls.strSubPage);
    const int nSite = nControl == kSiteCombo ? nSelection : m_controls.nSite;
    const int nCategory = nControl == kCategoryCombo ? nSelection : m_controls.nCategory;
    const int nFirst = drawings.GetSubFirstPage(nSite, nCategory);
    // On failure m_controls still holds the current page's site and category, so sending it to the
    // surface below puts the combos back.
    if (nFirst < 0)
      AfxMessageBox("선택된 카테고리에 SubPage가 없습니다.\n이전 상태로 바뀝니다.", MB_ICONINFORMATION);
    else
    {
      nNumber = nFirst;
      m_controls.nSite = nSite;
      m_controls.nCategory = nCategory;
    }
  }
  m_controls.strSubPage.Format("%d", nNumber);
  m_surface.SetDrawingPageControls(m_controls);
  ShowPageOfNumber(nNumber);
}

void CKsarViewCore::ShowPageOfNumber(int nNumber)
{
  CDrawingSetLink& drawings = Drawings();
  const int nPage = drawings.GetOrgPage(nNumber);
  if (nPage > 0)
    drawings.SetCurPage(nPage);
  SelectInDrawingList(nNumber);
  DrawCurrentPage();
}

void CKsarViewCore::OnOutputPageControl(UINT nControl, const CString& strText, int nSelection)
{
  CDrawingSetLink& drawings = Drawings();
  // The output controls can be used before the page information exists, so it is built here on
  // demand.
  if (drawings.GetCountTotalPage() <= 0)
  {
    drawings.MakePageInfo();
    m_surface.RefreshDrawingList();
    if (drawings.GetCountTotalPage() <= 0)
      return;
  }
  m_surface.SelectNavigationItem(kNavItemDrawings);
  FillPageControls();
  if (nControl == kOutputSiteCombo)
    m_controls.nSite = nSelection;
  else if (nControl == kOutputCategoryCombo)
    m_controls.nCategory = nSelection;
  int nPage = 0;
  if (nControl == kOutputPageEdit)
    nPage = drawings.GetCnvPage(NumberOfText(strText));
  else if (nControl == kOutputSiteCombo)
  {
    // Looks up the first page of the chosen site and category. No such page gives 0, which the
    // clamp below turns into page 1.
    const CKsarPageInfo* pInfo = drawings.GetPageInfo(m_controls.nSite, m_controls.nCategory, 1);
    nPage = pInfo ? pInfo->m_nPage : 0;
  }
  else
    nPage = drawings.GetPageFirstCategory(m_controls.nCategory);
  // The total is above zero here because of the early return, so the bounds are valid.
  nPage = std::clamp(nPage, 1, drawings.GetCountTotalPage());
  drawings.SetCurPage(nPage);
  m_controls.strSubPage.Format("%d", drawings.GetSubPage(nPage));
  m_surface.SetDrawingPageControls(m_controls);
  SelectInDrawingList(drawings.GetSubPage(nPage));
  DrawCurrentPage();
}

void CKsarViewCore::RunDrawingSettings()
{
  if (!IsProjectReady())
    return;
  PrepareSheetAction(TRUE, FALSE);
  if (!m_doc.GetDrawingOptionLink().RunOptionSheet())
    return;
  // A confirmed option sheet can change the set of pages, so page information and list are renewed
  // before the sheet is drawn.
  Drawings().MakePageInfo();
  m_surface.RefreshDrawingList();
  RedrawSheet();
}

void CKsarViewCore::SetMoveMode(BOOL bOn)
{
  // Any non-zero bOn counts as TRUE. Returning on an unchanged mode also protects
  // m_bCrossBeforeMove: switching on twice would otherwise save the cross hair as already off.
  if ((bOn ? TRUE : FALSE) == m_bMoveMode)
    return;
  m_bMoveMode = bOn ? TRUE : FALSE;
  if (m_bMoveMode)
  {
    m_bCrossBeforeMove = m_pCanvas->IsCrossHair();
    m_pCanvas->SetCrossHair(FALSE);
    m_pCanvas->SetToolTips(m_bToolTips);
  }
  else
  {
    m_pCanvas->SetCrossHair(m_bCrossBeforeMove);
    m_pCanvas->SetToolTips(FALSE);
    if (CDrawStd* pDraw = Drawings().GetDrawStd())
      pDraw->OnKeyDown(kPageKeyEscape);
  }
  m_pCanvas->RedrawAll();
}
