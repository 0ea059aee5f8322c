// The 2-D view's tools (zooms, modes, snaps, the object-edit flag), their update rules, the pointer
// and the hosted functions.
#include "View2D/KsarViewCore.h"

#include "View2D/AlignmentExport.h"
#include "View2D/UserDetailDlg.h"
#include "View2D/View2DIds.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/CommandTables.h"
#include "Frame/FrameSurface.h"
#include "Frame/ProgramSettings.h"

#include "DrawStd.h"
#include "EnvRegist.h"
#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Window/Messages.h"

using namespace view2d;

namespace
{
// Maps command ids to actions on the canvas, gives the same ids their enabled and ticked state,
// and shares pointer events between the page drawing, the input page and the canvas. The command
// and update handlers return TRUE for an id they took, even when nothing came of it, and FALSE for
// one they do not know. State is read afresh from the canvas, the drawing and the input link on
// each call, so ticks and greyed items follow those objects and no copy is kept here.
struct CSnapCommand
{
  UINT nId;
  DWORD dwBit;
};
// clang-format off
constexpr CSnapCommand kSnapCommands[] = {
  {50038, kOsnapEnd}, {50039, kOsnapMiddle}, {50041, kOsnapCentre}, {50044, kOsnapPerpendicular},
  {50046, kOsnapNear}, {50040, kOsnapQuadrant}, {50045, kOsnapIntersection},
};
// The option library's sheets of the hosted commands and the frame's commands with the same pages.
constexpr std::pair<UINT, UINT> kEnvSheets[] = {
  {kEnvLayers, 50163}, {kEnvDimStyles, 50167}, {kEnvTextStyles, 50166}, {kEnvLineWidths, 50165},
};
// clang-format on
const CSnapCommand* FindSnap(UINT nId)
{
  for (const CSnapCommand& c : kSnapCommands)
    if (c.nId == nId)
      return &c;
  return nullptr;
}
} // namespace

// Snaps exclude each other, because the mode is replaced and not combined: with the end point on,
// choosing the middle point leaves only the middle point. Choosing a snap that is already on sets
// the mode to 0, which clears every snap.
void CKsarViewCore::ToggleSnap(DWORD dwBit)
{
  CKsarCanvasView& view = *m_pCanvas;
  view.SetOsnapMode((view.GetOsnapMode() & dwBit) ? 0 : dwBit);
}

// On a GL canvas the fit is followed by a zoom out of 0.3, the same call the zoom-out command
// makes with 0.1.
void CKsarViewCore::ZoomToAll()
{
  m_pCanvas->ZoomAll();
  if (m_pCanvas->IsGL())
    m_pCanvas->ZoomPlusNegaExt(FALSE, 0.3);
}

BOOL CKsarViewCore::OnToolCommand(UINT nId)
{
  CKsarCanvasView& view = *m_pCanvas;
  if (const CSnapCommand* pSnap = FindSnap(nId))
  {
    ToggleSnap(pSnap->dwBit);
    return TRUE;
  }
  switch (nId)
  {
  case kZoomAll:
  case kZoomAll2:
    ZoomToAll();
    return TRUE;
  case kZoomWindow:
  case kZoomWindow2:
    view.SetZoomMode(kZoomModeWindow);
    return TRUE;
  case kZoomPrevious:
  case kZoomPrevious2:
    view.ZoomPrew();
    return TRUE;
  case kZoomDynamic:
  case kZoomDynamic2:
    view.SetZoomMode(kZoomModeDynamic);
    return TRUE;
  case kZoomIn:
  case kZoomIn2:
    view.ZoomPlusNegaExt(TRUE, 0.1);
    return TRUE;
  case kZoomOut:
  case kZoomOut2:
    view.ZoomPlusNegaExt(FALSE, 0.1);
    return TRUE;
  case kZoomMove:
    view.SetZoomMode(kZoomModeMove);
    return TRUE;
  case kZoomRealtime:
    view.SetZoomMode(kZoomModeRealtime);
    return TRUE;
  case kDistance:
    ToggleSnap(kOsnapMiddle);
    view.SetZoomMode(kZoomModeDistance);
    return TRUE;
  case kObjectInfo:
    view.SetZoomMode(kZoomModeObjectInfo);
    return TRUE;
  // The flag flips only while no input page is open, the same condition that enables the command
  // in OnToolUpdate. With a page open the command is still taken, without effect.
  case kObjectEdit:
    if (CDrawStd* pDraw = Drawings().GetDrawStd();
        pDraw && m_doc.GetInputLink().GetSaveMenuID() == kNoPageMenuId)
      pDraw->SetObjectEdit(pDraw->IsObjectEdit() ? FALSE : TRUE);
    return TRUE;
  // These ids are permanently greyed in OnToolUpdate; taking them here keeps a stray command from
  // counting as unknown.
  case kDisabledSnap1:
  case kDisabledSnap2:
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CKsarViewCore::OnToolUpdate(UINT nId, CCommandUpdate& update)
{
  if (const CSnapCommand* pSnap = FindSnap(nId))
  {
    update.bEnable = IsProjectReady();
    update.nCheck = (m_pCanvas->GetOsnapMode() & pSnap->dwBit) ? 1 : 0;
    return TRUE;
  }
  CInputStdLink& input = m_doc.GetInputLink();
  const BOOL bPageShown =
      input.Exists() && input.GetSaveMenuID() != kNoPageMenuId && input.GetCurrentDialog();
  switch (nId)
  {
  case kDisabledSnap1:
  case kDisabledSnap2:
    update.bEnable = FALSE;
    return TRUE;
  case kObjectEdit:
  {
    const CDrawStd* pDraw = Drawings().GetDrawStd();
    update.bEnable = input.GetSaveMenuID() == kNoPageMenuId ? TRUE : FALSE;
    update.nCheck = pDraw && pDraw->IsObjectEdit() ? 1 : 0;
    return TRUE;
  }
  // Both commands need at least one object in the project data. The pointer is tested first
  // because the document may have no data yet.
  case kQuantityView:
  case kDesignReport:
    update.bEnable = m_doc.m_pDataStd && m_doc.m_pDataStd->GetTempObjSize() > 0 ? TRUE : FALSE;
    return TRUE;
  case kExportAlignment:
    update.bEnable = m_doc.m_pDataStd && m_doc.m_pDataStd->IsInputLine() ? TRUE : FALSE;
    return TRUE;
  case kInputOption:
  case kInputDisplay:
    update.bEnable = bPageShown;
    if (nId == kInputDisplay)
      update.nCheck = input.GetDisplayFlag() ? 1 : 0;
    return TRUE;
  default:
    return FALSE;
  }
}

BOOL CKsarViewCore::OnHostedCommand(UINT nId)
{
  // The hosted id is translated to the frame's id for the same page: 1225 (layers) runs sheet
  // 50163.
  for (const auto& [nHosted, nFrame] : kEnvSheets)
    if (nHosted == nId)
    {
      RunDrawingEnvironmentSheet(m_surface, nFrame);
      return TRUE;
    }
  switch (nId)
  {
  case kProgramSettings:
  {
    if (runProgramSettingsSheet)
      runProgramSettingsSheet();
    // Read only after the sheet has been called, so that changes it stored are picked up. The
    // sheet's outcome is not checked: the settings are applied again either way.
    CProgramViewSettings settings = ReadProgramViewSettings(CEnvRegist(), m_pCanvas->GetViewClientSize().cx);
    settings.bAutoSave = IsAutoSaveOn(); // the frame's own settings command switches the autosave
    ApplyProgramSettings(settings);
    return TRUE;
  }
  case kExportTool1:
  case kExportTool2:
    // Sent, not posted, so the frame has finished with the command before this returns.
    SendMessage(GetMainWindow(), WM_COMMAND, kFrameExportTool);
    return TRUE;
  case kRebuildList:
    // The page information is rebuilt first, so that the list and the redrawn page both work from
    // the new pages.
    Drawings().MakePageInfo();
    m_surface.RefreshDrawingList();
    DrawCurrentPage();
    return TRUE;
  case kApplyHere:
  {
    CInputPageLink* pPage = m_doc.GetInputLink().GetCurrentDialog();
    if (!pPage || pPage->GetTemplateID() != kApplyHerePage)
      AfxMessageBox("해당 위치에서는 적용할수 없습니다.", MB_ICONINFORMATION);
    return TRUE;
  }
  case kInputOption:
    m_doc.GetInputLink().CallInputOptionDlg();
    return TRUE;
  case kUserDetail:
  {
    CUserDetailDlg dlg;
    dlg.DoModal();
    return TRUE;
  }
  case kDesignReport:
    // The report is written for the site the input pages edit.
    m_doc.GetDesignReportLink().RunReport(m_doc.m_pInputStd ? m_doc.m_pInputStd->m_nCurTempObj : 0);
    return TRUE;
  case kExportAlignment:
    ExportAlignment(0);
    return TRUE;
  case kInputDisplay:
  {
    CInputStdLink& input = m_doc.GetInputLink();
    input.SetDisplayFlag(input.GetDisplayFlag() ? FALSE : TRUE);
    RefreshInputPage();
    return TRUE;
  }
  default:
    return FALSE;
  }
}

void CKsarViewCore::ExportAlignment(int nIndex)
{
  RunAlignmentExport(m_doc, nIndex, [this](const CString& text) { StatusMessage(text); });
}

void CKsarViewCore::RefreshInputPage()
{
  if (CInputPageLink* pPage = m_doc.GetInputLink().GetCurrentDialog())
    pPage->DrawInputSkedraView(TRUE);
}

void CKsarViewCore::OnViewShown(BOOL bShown)
{
  // The canvas view's host stands for the view: hidden, the pages draw into the 3-D view instead.
  CWnd* pHost = m_pCanvas->GetSafeHwnd() ? m_pCanvas->GetParent() : nullptr;
  // Both sides are reduced to TRUE or FALSE before they are compared, since any nonzero value
  // counts as true. A repeated call with the same state ends here and does not redraw the input
  // page again.
  if (!pHost || (pHost->IsWindowVisible() ? TRUE : FALSE) == (bShown ? TRUE : FALSE))
    return;
  pHost->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
  if (bShown && !m_bQuantityHosted)
    RefreshInputPage();
}

// TRUE means the event is finished here, FALSE leaves it for the canvas's own handling. A branch
// that returns TRUE must therefore call HandleMouse itself where the canvas still needs the event.
// The model point is worked out once from the pointer position and serves the drawing and the
// input page alike.
BOOL CKsarViewCore::OnMouse(const CViewMouse& mouse)
{
  CKsarCanvasView& view = *m_pCanvas;
  CDrawStd* pDraw = Drawings().GetDrawStd();
  const CDPoint model = view.GetModelPoint(mouse.point);
  const UINT nPageFlags = (mouse.nFlags & kViewFlagShift) ? kPageFlagShift : 0;
  const BOOL bNoPage = m_doc.GetInputLink().GetSaveMenuID() == kNoPageMenuId;
  switch (mouse.eKind)
  {
  case EViewMouse::Move:
  {
    CString strPosition;
    // Fixed width keeps the numbers in their columns: 12.5 becomes 12.500000, padded on the left
    // to 14 characters.
    strPosition.Format("%14.6lf, %14.6lf", model.x, model.y);
    m_surface.SetStatusPaneText(kStatusPaneMessage, strPosition);
    if (!m_bTextPressed)
      view.SetTextFrame(FALSE); // a raised frame lasts until the pointer moves on
    ChooseInputCursor(model);
    PickForInputPage(mouse, model, 1, WM_MOUSEMOVE);
    // Without a drawing object the position text, the cursor and the input page's pick have
    // already been served; only the drawing's part is left out.
    if (!pDraw)
      return FALSE;
    pDraw->OnMouseMove(model, nPageFlags);
    if (m_bMoveMode || pDraw->IsObjectEdit())
    {
      view.HandleMouse(mouse); // the cursor and the snap still follow
      return TRUE;
    }
    return FALSE;
  }
  case EViewMouse::LeftDown:
    // The drawing gets the press in two cases: object editing with no input page open, or move
    // mode while no canvas tool is running. Otherwise a press meant for a zoom window would also
    // grab something on the page.
    if (pDraw && ((pDraw->IsObjectEdit() && bNoPage) || (m_bMoveMode && view.IsToolFree())))
      pDraw->OnLButtonDown(model, nPageFlags);
    PickForInputPage(mouse, model, 2, WM_LBUTTONDOWN);
    PressTextTarget(mouse.point);
    return FALSE;
  case EViewMouse::LeftUp:
    // The page library runs only when the drawing reports TRUE for the release; outside move mode
    // the drawing is not told of it at all.
    if (pDraw && m_bMoveMode && pDraw->OnLButtonUp(model, nPageFlags))
      RunPageLibrary();
    ReleaseTextTarget(mouse.point);
    PickForInputPage(mouse, model, 3, WM_LBUTTONUP);
    return FALSE;
  case EViewMouse::RightDown:
    PickForInputPage(mouse, model, 4, 0);
    return FALSE;
  case EViewMouse::RightUp:
    // The canvas must see the release before it is asked whether the button went up without a
    // drag. The answer is kept in a member for the context menu that may follow.
    view.HandleMouse(mouse);
    m_bRightClickMenu = view.IsClickWithoutDrag();
    return TRUE;
  default:
    return FALSE;
  }
}
