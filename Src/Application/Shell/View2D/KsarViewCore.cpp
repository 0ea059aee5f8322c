// The 2-D view's set-up, command dispatch, update rules, keys, settings and the autosave timer.
#include "View2D/KsarViewCore.h"

#include "View2D/AlignSelectDlg.h"
#include "View2D/OutMsgDlg.h"
#include "View2D/View2DIds.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/FrameSurface.h"
#include "Frame/UnitSystemChange.h"

#include "DrawStd.h"
#include "EnvRegist.h"
#include "KsarMessages.h"
#include "MessageBus.h"

using namespace view2d;

namespace
{
// Connects the canvas view with the document's drawing set and the frame. The constructor hooks
// the canvas callbacks, and OnInitialUpdate then loads the stored settings, gives the page library
// the canvas's drawing and refreshes the frame. Commands, including those behind letter keys and
// the output buttons, go through OnCommand, which tries its own cases before the tools and the
// hosted functions. Other keys are handled here first and then offered to the page library, which
// redraws when it takes one.
constexpr UINT kKeyEscape = 0x1B;
constexpr UINT kKeyF8 = 0x77;
constexpr UINT kKeyF11 = 0x7A;
constexpr UINT kKeyPageUp = 0x21;
constexpr UINT kKeyPageDown = 0x22;
} // namespace

CKsarViewCore::CKsarViewCore(CKsarDoc& doc, IFrameSurface& surface)
    : m_doc(doc), m_surface(surface), m_pCanvas(std::make_unique<CKsarCanvasView>())
{
  // The callbacks capture this, which holds because the canvas is a member owned by this object.
  m_pCanvas->onTimer = [this](UINT_PTR nIDEvent) { OnTimer(nIDEvent); };
  m_pCanvas->onKey = [this](UINT nKey, UINT nFlags, BOOL bChar) { return OnKey(nKey, nFlags, bChar); };
  m_pCanvas->onMouse = [this](const CViewMouse& mouse) { return OnMouse(mouse); };
  m_pCanvas->onStatusMessage = [this](const CString& text) { StatusMessage(text); };
}

CKsarViewCore::~CKsarViewCore()
{
  // The page library was given a pointer to the canvas's drawing; it is cleared before the canvas
  // is destroyed with the members.
  if (CDrawStd* pDraw = Drawings().GetDrawStd())
    pDraw->SetSkedra(nullptr);
}

CDrawingSetLink& CKsarViewCore::Drawings()
{
  return m_doc.GetDrawingSetLink();
}

BOOL CKsarViewCore::IsProjectReady() const
{
  return m_doc.m_bProjectReady;
}

void CKsarViewCore::StatusMessage(const CString& strText)
{
  m_surface.SetMessageText(strText);
}

void CKsarViewCore::SendToFrame(UINT nMessage, WPARAM wParam)
{
  SendMessage(GetMainWindow(), nMessage, wParam);
}

void CKsarViewCore::OnInitialUpdate(int nClientWidth)
{
  // The view's own set-up below changes nothing the user made: a project taken back from its
  // recovery copy stays modified, any other as it was opened.
  const BOOL bModified = m_doc.IsModified();
  m_pCanvas->SetCrossHair(TRUE);
  // The sheet opens only on the first update, when asking is allowed, integer setting 0 is still 0
  // and a runner is installed.
  if (!m_bInitialised && m_bAskSettingsFirst && CEnvRegist().LoadEnvInt(0, 0) == 0 && runProgramSettingsSheet)
    runProgramSettingsSheet();
  m_bInitialised = TRUE;
  // Constructed after the settings sheet has run, so the values below are read after the user's
  // choices.
  const CEnvRegist env;
  m_pCanvas->SetReal(env.LoadEnvDouble(2));
  m_pCanvas->m_nCrossSize = CrossSizeOfSetting(env.LoadEnvInt(3), nClientWidth);
  CString strFonts = env.LoadEnvText(2) + "/";
  // A lone "/" means text setting 2 was empty; a text setting 0 of "/data" then gives
  // "/data/FONTS/".
  if (strFonts == "/")
    strFonts = env.LoadEnvText(0) + "/FONTS/";
  m_pCanvas->SetFontDir(strFonts);
  m_pCanvas->SetDisplayFlag(env.LoadEnvInt(1) != 0 ? TRUE : FALSE);
  m_bToolTips = env.LoadEnvInt(4) != 0 ? TRUE : FALSE;
  COutMsgDlg::m_bStatsMessage = TRUE;
  m_bStatsMessage = TRUE;
  if (CDrawStd* pDraw = Drawings().GetDrawStd())
    pDraw->SetSkedra(m_pCanvas->GetSkedra());
  m_surface.RefreshStartPane();
  SendToFrame(WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1));
  SendToFrame(WM_KSAR_REFRESH_STATUS_BAR);
  SendToFrame(WM_KSAR_UPDATE_DRAWING_PAGES);
  SendToFrame(WM_KSAR_UPDATE_UNIT_SYSTEM);
  m_doc.SetModifiedFlag(bModified);
  m_surface.GiveInputTrees(m_doc.GetInputLink());
  // The autosave runs from the start when its setting is on, not only after the settings command.
  SetAutoSave(CEnvRegist().LoadEnvInt(15) != 0 ? TRUE : FALSE);
}

void CKsarViewCore::ApplyProgramSettings(const CProgramViewSettings& settings)
{
  m_pCanvas->SetDisplayFlag(settings.bCanvasDisplay);
  m_pCanvas->SetReal(settings.dCanvasReal);
  m_bToolTips = settings.bToolTips;
  // Tool tips reach the canvas only in move mode, whatever the setting says.
  m_pCanvas->SetToolTips(m_bToolTips && m_bMoveMode);
  m_bStatsMessage = settings.bStatusMessage;
  COutMsgDlg::m_bStatsMessage = settings.bStatusMessage;
  // The crosshair against the view's own width.
  m_pCanvas->m_nCrossSize = CrossSizeOfSetting(CEnvRegist().LoadEnvInt(3), m_pCanvas->GetViewClientSize().cx);
  SetAutoSave(settings.bAutoSave);
  m_pCanvas->RedrawAll();
}

void CKsarViewCore::SetAutoSave(BOOL bOn)
{
  if (bOn)
    m_pCanvas->SetTimer(kAutoSaveTimer, CAutoSave::kPeriodMs);
  else
    m_pCanvas->KillTimer(kAutoSaveTimer);
}

BOOL CKsarViewCore::IsAutoSaveOn() const
{
  return m_pCanvas->HasTimer(kAutoSaveTimer);
}

void CKsarViewCore::OnTimer(UINT_PTR nIDEvent)
{
  // A tick delivered after the timer was stopped writes nothing.
  if (nIDEvent == kAutoSaveTimer && IsAutoSaveOn())
    m_autoSave.WriteNow(m_doc);
}

// TRUE means the command was taken, even if nothing could be done, for example a layout command
// without a ready project. The first handler to take it ends the search.
BOOL CKsarViewCore::OnCommand(UINT nId)
{
  switch (nId)
  {
  case kPrevCategory:
    MoveCategory(-1);
    return TRUE;
  case kNextCategory:
    MoveCategory(1);
    return TRUE;
  case kPrevSheet:
    MoveSheet(-1);
    return TRUE;
  case kNextSheet:
    MoveSheet(1);
    return TRUE;
  case kRedrawSheet:
    RedrawSheet();
    return TRUE;
  case kCategoryOrder:
    SortCategories();
    return TRUE;
  case kResetLayout:
    ResetLayout();
    return TRUE;
  case kMoveMode:
    SetMoveMode(m_bMoveMode ? FALSE : TRUE);
    return TRUE;
  case kAlignDialog:
    if (Drawings().GetDrawStd() && IsProjectReady())
    {
      CAlignSelectDlg dlg;
      // Choice 3 becomes kFirstLayout + 3, which the layout table below maps to OnAlignTop. Going
      // back through OnCommand repeats the project check after the dialog closes.
      if (dlg.DoModal() == IDOK)
        return OnCommand(kFirstLayout + static_cast<UINT>(dlg.m_nAlign));
    }
    return TRUE;
  case kDrawingSettings:
    RunDrawingSettings();
    return TRUE;
  case kOutputCategoryOrder:
    return OnCommand(kCategoryOrder);
  case kOutputResetLayout:
    return OnCommand(kResetLayout);
  case kPrintDirect:
    PrintDirect();
    return TRUE;
  case kPrint:
  case kPrintPreview:
    if (runToolkitPrint)
      runToolkitPrint(nId == kPrintPreview ? TRUE : FALSE);
    return TRUE;
  default:
    break;
  }
  if (nId >= kFirstOutputButton && nId <= kLastOutputButton)
  {
    // The order follows the button ids: kFirstOutputButton + 2 redraws the sheet. The table must
    // have an entry for each id in the range tested above.
    static const UINT posted[] = {kPrevCategory, kPrevSheet, kRedrawSheet, kNextSheet, kNextCategory};
    return OnCommand(posted[nId - kFirstOutputButton]);
  }
  if (nId >= kFirstLayout && nId <= kLastLayout)
  {
    CDrawStd* pDraw = Drawings().GetDrawStd();
    if (!pDraw || !IsProjectReady())
      return TRUE;
    using Layout = void (CDrawStd::*)();
    // Indexed by the distance from kFirstLayout, so the order must match both the command ids and
    // the dialog's choices; the last entry, at 9, is OnAttachVer.
    static const Layout layouts[] = {
        &CDrawStd::OnAlignLeft,    &CDrawStd::OnAlignCenter, &CDrawStd::OnAlignRight, &CDrawStd::OnAlignTop,
        &CDrawStd::OnAlignVCenter, &CDrawStd::OnAlignBottom, &CDrawStd::OnAlignHorz,  &CDrawStd::OnAlignVer,
        &CDrawStd::OnAttachHor,    &CDrawStd::OnAttachVer};
    const Layout layout = layouts[nId - kFirstLayout];
    (pDraw->*layout)();
    RunPageLibrary();
    return TRUE;
  }
  if (OnToolCommand(nId))
    return TRUE;
  return OnHostedCommand(nId);
}

BOOL CKsarViewCore::OnUpdateCommand(UINT nId, CCommandUpdate& update)
{
  // The tools' own rules come first, so a command they answer never reaches the ranges below.
  if (OnToolUpdate(nId, update))
    return TRUE;
  if (nId >= kOutputPageEdit && nId <= kOutputCategoryCombo)
  {
    update.bEnable = Drawings().GetCountTotalPage() > 0 ? TRUE : FALSE;
    return TRUE;
  }
  if (nId == kMoveMode)
  {
    update.bEnable = IsProjectReady();
    update.nCheck = m_bMoveMode ? 1 : 0;
    return TRUE;
  }
  if ((nId >= kFirstRuled && nId <= kLastRuled) || nId == kPrint || nId == kPrintDirect ||
      nId == kPrintPreview)
  {
    update.bEnable = IsProjectReady();
    // The message goes out on each update query for these commands, not only when the enabled
    // state changes.
    SendToFrame(WM_KSAR_REFRESH_STATUS_BAR);
    return TRUE;
  }
  return FALSE;
}

BOOL CKsarViewCore::OnKey(UINT nKey, UINT nFlags, BOOL bChar)
{
  CKsarCanvasView& view = *m_pCanvas;
  if (bChar)
  {
    // The running tool sees the character before the shortcut below can change the zoom mode, and
    // also when no shortcut matches.
    view.GetTool().OnChar(view, nKey);
    switch (nKey)
    {
    case 'a':
      OnCommand(kZoomAll);
      return TRUE;
    case 'd':
      view.SetZoomMode(kZoomModeDynamic);
      return TRUE;
    case 'i':
      OnCommand(kZoomIn);
      return TRUE;
    case 'o':
      OnCommand(kZoomOut);
      return TRUE;
    case 'm':
      OnCommand(kZoomMove);
      return TRUE;
    case 'p':
      OnCommand(kZoomPrevious);
      return TRUE;
    case 'r':
      OnCommand(kZoomRealtime);
      return TRUE;
    case 't':
      view.SetZoomMode(kZoomModeObjectInfo);
      return TRUE;
    case 'w':
      OnCommand(kZoomWindow);
      return TRUE;
    default:
      return FALSE;
    }
  }
  CDrawStd* pDraw = Drawings().GetDrawStd();
  switch (nKey)
  {
  case kKeyEscape:
    // Escape leaves move mode and reaches the page library only if a tool or move mode was active;
    // the canvas gets the key either way.
    if (!view.IsToolFree() || m_bMoveMode)
    {
      SetMoveMode(FALSE);
      if (pDraw)
        pDraw->OnKeyDown(kPageKeyEscape);
    }
    view.HandleKey(nKey, nFlags, bChar);
    return TRUE;
  case kKeyF8:
    if (pDraw)
    {
      // The direction toggles even when no move is under way; the pane text changes only if
      // GetMovePoint is nonzero for the current page.
      pDraw->SetOrthoDrag(pDraw->IsOrthoDrag() ? FALSE : TRUE);
      if (pDraw->GetMovePoint(pDraw->m_nCurPage))
        m_surface.SetStatusPaneText(kStatusPaneDirection, pDraw->IsOrthoDrag() ? "직각" : "자유");
    }
    return TRUE;
  case kKeyF11:
  {
    const BOOL bWasOn = view.GetDisplayFlag();
    view.SetDisplayFlag(bWasOn ? FALSE : TRUE);
    // Switching the display flag off redraws the sheet when there is one; switching it on only
    // repaints the canvas.
    if (bWasOn && pDraw && Drawings().GetCountTotalPage() > 0)
      RedrawSheet();
    else
      view.RedrawAll();
    return TRUE;
  }
  case kKeyPageUp:
  case kKeyPageDown:
  {
    // While the current input page has a drawing scale, the keys step it (three steps with Ctrl).
    CInputStdLink& input = m_doc.GetInputLink();
    // Without a scale page the key leaves the switch and is offered to the page library below.
    if (!input.IsScaleInputDialog())
      break;
    // This is a flag, not a step count: 1 with Ctrl, 0 without.
    const int nThree = (nFlags & kViewFlagControl) ? 1 : 0;
    if (nKey == kKeyPageUp)
      input.IncreaseScaleInputDialog(nThree);
    else
      input.DecreaseScaleInputDialog(nThree);
    RefreshInputPage();
    return TRUE;
  }
  default:
    break;
  }
  if (pDraw && pDraw->OnKeyDown(nKey, (nFlags & kViewFlagShift) ? kPageFlagShift : 0))
  {
    RunPageLibrary();
    return TRUE;
  }
  return FALSE;
}
