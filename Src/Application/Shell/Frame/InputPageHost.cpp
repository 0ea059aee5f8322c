// The input pane's page protocol.
#include "Frame/InputPageHost.h"

#include "Frame/CommandTables.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "EntryLinks/ViewLinks.h"
#include "Input/MenuTables.h"

#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Dialog/Dialog.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{

inline constexpr int kInputPaneWidth = 250;
inline constexpr int kInputPaneExtraHeight = 25;
inline constexpr LONG kPaneUnbounded = 32767;
inline constexpr LONG kPaneMinHeight = 32;
// The views keep at least this much of the frame's height, or two fifths of it: their tabs and part
// of the drawing stay reachable under a tall page.
inline constexpr int kViewsMinHeight = 240;

UINT CurrentMenuId(CInputStdLink& input)
{
  const CInputPageLink* pPage = input.GetCurrentDialog();
  return pPage ? pPage->GetMenuID() : 0;
}

// Deck design, excavation-stage and construction-stage analysis work on the design sections of the
// current site: without a site or a section the page cannot act.
constexpr UINT kSiteListPage = 12007;
constexpr UINT kSectionPage = 12050;
constexpr UINT kFirstSectionAnalysisPage = 12051;
constexpr UINT kLastSectionAnalysisPage = 12053;

} // namespace

UINT RedirectPageThatCannotAct(const CKsarDoc& doc, UINT nId, CString& strWhy)
{
  strWhy.Empty();
  if (nId < kFirstSectionAnalysisPage || nId > kLastSectionAnalysisPage || !doc.m_pDataStd)
    return nId;
  const LONG nSite = doc.m_pInputStd ? doc.m_pInputStd->m_nCurTempObj : 0;
  const CKsarObj* pSite = doc.m_pDataStd->GetTempObj(nSite);
  if (pSite && pSite->GetDesignSecSize() > 0)
    return nId;
  // The tree's name is "<group> - <page>": the message names the page.
  CString strPage;
  GetInputTreePageNames().FindName(nId, strPage);
  if (const int nDash = strPage.Find(" - "); nDash >= 0)
    strPage = strPage.Mid(nDash + 3);
  if (!pSite)
  {
    strWhy.Format("가시설이 없어 %s을(를) 할 수 없습니다. 가시설 구성에서 가시설을 먼저 만드십시오.",
                  strPage.GetString());
    return kSiteListPage;
  }
  strWhy.Format("%s에 설계단면이 없어 %s을(를) 할 수 없습니다. 단면도설정에서 굴착부를 가로지르는 단면을 "
                "먼저 만드십시오.",
                pSite->GetName().GetString(), strPage.GetString());
  return kSectionPage;
}

CString GetSetupNoticeText()
{
  return CString("세부설정에서 입력값 변경시 도면에는 실시간 반영되지만\n") +
         "3D에는 적용 버튼을 누르는 경우에만 반영됩니다.\n\n" +
         "프로그램 속도 최적화를 위해 고려된 것으로 세부설정을\n" +
         "변경하신 경우에는 반드시 적용 버튼을 누르시기 바랍니다.";
}

CInputStdLink* CInputPageHost::GetInput()
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  return pDoc ? &pDoc->GetInputLink() : nullptr;
}

void CInputPageHost::ShowInputPage(UINT nId)
{
  ShowPage(nId == kNoPageMenuId ? kFirstInputMenuId : nId, FALSE, TRUE);
}

void CInputPageHost::ShowSetupPage(UINT nId, BOOL bFit)
{
  ShowPage(nId == kNoPageMenuId ? kFirstSetupMenuId : nId, TRUE, bFit);
}

void CInputPageHost::ShowPage(UINT nId, BOOL bSetup, BOOL bFit)
{
  const UINT nFirst = bSetup ? kFirstSetupMenuId : kFirstInputMenuId;
  const UINT nLast = bSetup ? kLastSetupMenuId : kLastInputMenuId;
  CInputStdLink* pInput = GetInput();
  if (!pInput || nId < nFirst || nId > nLast)
    return;
  m_surface.AttachInputPage(nullptr);
  if (pInput->GetCurrentDialog())
    pInput->HideDialog();

  CString strTitle;
  if ((bSetup ? GetDetailTreePageNames() : GetInputTreePageNames()).FindName(nId, strTitle))
    m_surface.SetPaneTitle(kInputPaneId, strTitle);

  CInputPageLink* pPage = pInput->GetDialogByMenuID(nId);
  pInput->SetCurrentDialog(pPage);
  if (bSetup)
    pInput->SetCurrentSetUpMenuID(nId);
  else
    pInput->SetCurrentInputMenuID(nId);
  pInput->SetSaveMenuID(nId);

  if (pPage && !pPage->GetDialog().GetSafeHwnd())
  {
    CView2DLink* pView2D = m_surface.GetView2DLink();
    pPage->SetDrawingView(pView2D ? pView2D->GetDrawingView() : nullptr);
    if (pPage->GetDialog().Create(pPage->GetTemplateID(), m_surface.GetInputPaneHost()))
      pPage->RemoveCaptionBar();
  }
  if (bFit)
    FitInputPane();

  m_surface.SelectNavigationItemAt(bSetup ? kNavPosDetail : kNavPosInputTree);
  m_surface.MarkTreePageOpened(nId, bSetup);
  if (pPage && pPage->GetDialog().GetSafeHwnd())
    m_surface.AttachInputPage(&pPage->GetDialog());
  m_surface.RedrawNavigation();
}

void CInputPageHost::CloseShownPage()
{
  CInputStdLink* pInput = GetInput();
  if (!pInput || !pInput->GetCurrentDialog())
    return;
  pInput->HideDialog();
  pInput->SetCurrentDialog(nullptr);
}

void CInputPageHost::OpenInputPage(UINT nId)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pDoc)
    return;
  CString strWhy;
  nId = RedirectPageThatCannotAct(*pDoc, nId, strWhy);
  if (!strWhy.IsEmpty())
    AfxMessageBox(strWhy, MB_OK | MB_ICONINFORMATION);
  pDoc->m_bProjectReady = TRUE;
  if (nId != CurrentMenuId(pDoc->GetInputLink()))
  {
    ShowInputPage(nId);
    m_surface.SelectNavigationItem(kNavItemInputTree);
    FitInputPane();
  }
  m_surface.ShowPane(kInputPaneId, TRUE);
  m_surface.ActivatePane(kInputPaneId);
}

void CInputPageHost::OpenSetupPage(UINT nId)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pDoc)
    return;
  m_surface.ShowView2D();
  CInputStdLink& input = pDoc->GetInputLink();
  if (input.GetNoticeSwitch())
  {
    AfxMessageBox(GetSetupNoticeText(), MB_OK);
    input.SetNoticeSwitch(FALSE);
  }
  pDoc->m_bProjectReady = TRUE;
  if (nId != CurrentMenuId(input))
  {
    ShowSetupPage(nId, TRUE);
    m_surface.SelectNavigationItem(kNavItemDetail);
    FitInputPane();
  }
  m_surface.ShowPane(kInputPaneId, TRUE);
  m_surface.ActivatePane(kInputPaneId);
}

void CInputPageHost::FitInputPane()
{
  CInputStdLink* pInput = GetInput();
  CInputPageLink* pPage = pInput ? pInput->GetCurrentDialog() : nullptr;
  if (!pPage || !pPage->GetDialog().GetSafeHwnd())
    return;
  CRect rect;
  pPage->GetDialog().GetWindowRect(&rect);
  int nHeight = rect.Height() + kInputPaneExtraHeight;
  if (const int nClient = m_surface.GetFrameClientHeight(); nClient > 0)
    nHeight = std::min(nHeight, std::max(static_cast<int>(kPaneMinHeight),
                                         nClient - std::max(kViewsMinHeight, nClient * 2 / 5)));
  SetPaneSize(kInputPaneId, kInputPaneWidth, nHeight, TRUE);
}

void CInputPageHost::RefitInputPane()
{
  FitInputPane();
  CInputStdLink* pInput = GetInput();
  CInputPageLink* pPage = pInput ? pInput->GetCurrentDialog() : nullptr;
  // A page still being made, or hidden behind the drawings, is attached when it is shown.
  if (pPage && pPage->GetDialog().GetSafeHwnd() && (pPage->GetDialog().GetStyle() & WS_VISIBLE))
    m_surface.AttachInputPage(&pPage->GetDialog());
}

void CInputPageHost::SetPaneSize(UINT nPaneId, int nWidth, int nHeight, BOOL bFixHeight)
{
  const CSize szMin(nWidth, nHeight);
  const CSize szMax = bFixHeight ? CSize(kPaneUnbounded, nHeight) : CSize(nWidth, kPaneUnbounded);
  m_surface.SetPaneTrackSize(nPaneId, szMin, szMax);
  m_surface.RecalcPaneLayout();
  m_surface.SetPaneTrackSize(nPaneId, CSize(0, kPaneMinHeight), CSize(kPaneUnbounded, kPaneUnbounded));
}
