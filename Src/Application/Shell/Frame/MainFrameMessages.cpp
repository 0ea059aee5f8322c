// The main window's handlers of the library messages: the table, the status bar, the progress box
// and the command line. The page and tree handlers and the 3-D handlers have their own files.
#include "Frame/MainFrameMessages.h"

#include "Frame/CmdLineModel.h"
#include "Frame/ProgramInfo.h"

#include "Document/KsarDoc.h"
#include "KsarMessages.h"
#include "ProgressService.h"
#include "Root/KsarDataStd.h"
#include "Startup/VersionCheck.h"
#include "Window/Messages.h"

namespace
{

// Returns a reference, so the fallback is a static string that outlives the call. A message
// without a CString payload reads as empty text, and callers can't tell the two apart.
const CString& PayloadText(const CBusMessage& msg)
{
  static const CString empty;
  const CString* pText = msg.Payload<CString>();
  return pText ? *pText : empty;
}

} // namespace

// m_target is declared last in the class, so it is destroyed first and its callback is gone before
// the table and the state the handlers use.
CMainFrameMessages::CMainFrameMessages(IFrameSurface& surface, CMessageBus& bus)
    : m_surface(surface), m_bus(bus), m_pageHost(surface)
{
  // The table is filled at run time because the RegisterWindowMessage numbers are assigned by the
  // system and are not compile-time constants. Numbers must be unique: with a duplicate key the
  // map keeps the first entry.
  m_handlers = {
      {WM_KSAR_REFRESH_STATUS_BAR, &CMainFrameMessages::OnRefreshStatusBar},
      {WM_KSAR_UPDATE_UNIT_SYSTEM, &CMainFrameMessages::OnUpdateUnitSystem},
      {WM_KSAR_SET_STATUS_MESSAGE, &CMainFrameMessages::OnSetStatusMessage},
      {GetShowUpdateDlgMessage(), &CMainFrameMessages::OnShowUpdateDialog},
      {RegisterWindowMessage(kRegMsgSetProgressBar), &CMainFrameMessages::OnSetProgressBar},
      {RegisterWindowMessage(kRegMsgStatsToolTip), &CMainFrameMessages::OnStatusToolTip},
      {RegisterWindowMessage(kRegMsgCommandPrefix), &CMainFrameMessages::OnCommandPrefix},
      {RegisterWindowMessage(kRegMsgSiteRenamed), &CMainFrameMessages::OnSiteRenamed},
      {WM_KSAR_OPEN_INPUT_PAGE, &CMainFrameMessages::OnOpenInputPage},
      {WM_KSAR_SELECT_INPUT_TREE, &CMainFrameMessages::OnSelectInTrees},
      {WM_KSAR_SET_PANE_TITLE, &CMainFrameMessages::OnSetPaneTitle},
      {WM_KSAR_SET_CURRENT_PAGE, &CMainFrameMessages::OnIgnored},
      {WM_KSAR_UPDATE_DRAWING_PAGES, &CMainFrameMessages::OnUpdateDrawingPages},
      {WM_KSAR_FIT_PANE_HEIGHT, &CMainFrameMessages::OnFitInputPane},
      {WM_KSAR_OPEN_SETUP_PAGE, &CMainFrameMessages::OnOpenSetupPage},
      {WM_KSAR_SET_SETUP_PANE_TITLE, &CMainFrameMessages::OnSetSetupPaneTitle},
      {WM_KSAR_DRAW_CURRENT_PAGE, &CMainFrameMessages::OnDrawCurrentPage},
      {WM_KSAR_RECHECK_CURRENT_PAGE, &CMainFrameMessages::OnRecheckCurrentPage},
      {WM_KSAR_EXPORT_ALIGNMENT, &CMainFrameMessages::OnExportAlignment},
      {WM_KSAR_REAGGREGATE_QUANTITIES, &CMainFrameMessages::OnReaggregateQuantities},
      {WM_KSAR_DELETE_3D_ENTITIES, &CMainFrameMessages::OnDeleteEntities},
      {WM_KSAR_UPDATE_PAGE_GRID, &CMainFrameMessages::OnUpdatePageGrid},
      {WM_KSAR_LAYER_TREE_NOTIFY, &CMainFrameMessages::OnLayerTreeNotify},
      {WM_KSAR_RENDER_WINDOW_ACTION, &CMainFrameMessages::OnRenderWindowAction},
      {WM_COMMAND, &CMainFrameMessages::OnCommand},
  };
  // Assigned after the table is complete, so a message that arrives at once finds its handler. The
  // lambda holds this, which is why the object must stay at one address; the deleted copy
  // operations keep it there.
  m_target = CBusTarget([this](const CBusMessage& msg) { return Dispatch(msg); }, m_bus);
  m_bus.SetMainWindow(m_target.GetSafeHwnd());
}

CMainFrameMessages::~CMainFrameMessages()
{
  // Clears the registration only while it is still this object's own, so a main window registered
  // later on the same bus is left in place.
  if (m_bus.GetMainWindow() == m_target.GetSafeHwnd())
    m_bus.SetMainWindow(nullptr);
}

LRESULT CMainFrameMessages::Dispatch(const CBusMessage& msg)
{
  // Uses find rather than operator[], which would insert a null handler for an unknown number and
  // make HasHandler report it.
  const auto it = m_handlers.find(msg.message);
  return it == m_handlers.end() ? 0 : (this->*(it->second))(msg);
}

LRESULT CMainFrameMessages::OnCommand(const CBusMessage& msg)
{
  m_surface.RunFrameCommand(static_cast<UINT>(msg.wParam));
  return 0;
}

LRESULT CMainFrameMessages::OnSiteRenamed(const CBusMessage& msg)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  const CSiteRenamed* pRename = msg.Payload<CSiteRenamed>();
  // The result tells the sender whether the rename was forwarded: 1 when it was, 0 when the
  // document or the payload is missing.
  if (!pDoc || !pRename)
    return 0;
  pDoc->GetDrawingSetLink().OnSiteRenamed(pRename->strOld, pRename->strNew);
  return 1;
}

LRESULT CMainFrameMessages::OnRefreshStatusBar(const CBusMessage&)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pDoc)
    return -1;
  // Without a 2-D view nothing is written, not even the version, yet the result is 0; -1 is kept
  // for a missing document.
  if (!m_surface.Has2DView())
    return 0;
  // Without project data the two panes keep their earlier text, while the unit box and the version
  // below are still updated.
  if (const CKsarDataStd* pData = pDoc->m_pDataStd)
  {
    m_surface.SetStatusPaneText(kStatusPaneProject, pData->m_strProject[0]);
    m_surface.SetStatusPaneText(kStatusPaneDesigner, pData->m_strProject[4]);
  }
  m_surface.EnableUnitBox(pDoc->m_bProjectReady ? TRUE : FALSE);
  m_surface.SetStatusPaneText(kStatusPaneVersion, CString("버전") + GetProgramVersion());
  return 0;
}

LRESULT CMainFrameMessages::OnUpdateUnitSystem(const CBusMessage&)
{
  CKsarDoc* pDoc = m_surface.GetActiveChildDocument();
  if (!pDoc)
    return -1;
  // Entry 1 of the box stands for SI and entry 0 for the other system. Without project data the
  // selection stays as it was.
  if (const CKsarDataStd* pData = pDoc->m_pDataStd)
    m_surface.SetUnitBoxSelection(pData->IsSI() ? 1 : 0);
  return 0;
}

LRESULT CMainFrameMessages::OnSetStatusMessage(const CBusMessage& msg)
{
  m_surface.SetMessageText(PayloadText(msg));
  return 0;
}

LRESULT CMainFrameMessages::OnShowUpdateDialog(const CBusMessage& msg)
{
  CString strExtra;
  // With builds "10" and "12" the extra text is "10\n12"; without the payload the dialog still
  // opens, with empty extra text.
  if (const auto* pBuilds = msg.Payload<CUpdateDlgPayload>())
    strExtra = pBuilds->strInstalledBuild + "\n" + pBuilds->strServerBuild;
  m_surface.ShowAboutDialog(strExtra);
  return 0;
}

LRESULT CMainFrameMessages::OnSetProgressBar(const CBusMessage& msg)
{
  // m_progress keeps the box's state between messages, and Apply returns what this message changes
  // in it.
  const CProgressBoxChange change = m_progress.Apply(PayloadText(msg), static_cast<int>(msg.lParam));
  // The box is centred before the change is applied, so its position is set first.
  if (change.bShow)
    m_surface.CentreProgressBox();
  ApplyProgressChange(change, m_progress, GetProgressService());
  return 0;
}

LRESULT CMainFrameMessages::OnStatusToolTip(const CBusMessage& msg)
{
  // The model is updated before CmdLineChanged, so the surface is told once the new line is in
  // place.
  m_surface.GetCmdLineModel().LogStatusLine(static_cast<int>(msg.lParam), PayloadText(msg),
                                            static_cast<UINT>(msg.wParam));
  m_surface.CmdLineChanged();
  return 0;
}

LRESULT CMainFrameMessages::OnCommandPrefix(const CBusMessage& msg)
{
  // Reads the payload directly instead of through PayloadText: an empty prefix is still applied,
  // while a missing one leaves the prompt unchanged.
  const CString* pPrefix = msg.Payload<CString>();
  if (!pPrefix)
    return 0; // no owned text: nothing to show
  m_surface.GetCmdLineModel().ApplyPromptPrefix(*pPrefix);
  m_surface.CmdLineChanged();
  return 0;
}
