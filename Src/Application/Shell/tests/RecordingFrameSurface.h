// A recording frame surface for the shell's tests: the status texts and unit box as fields, every
// other call as one line of text in m_calls, and recording view links the surface hands out while
// the test says the view exists.
#pragma once

#include "Frame/CmdLineModel.h"
#include "Frame/FrameSurface.h"

#include "EntryLinks/ViewLinks.h"

#include "VxRenderWnd.h"
#include "Window/Styles.h"
#include "Window/Wnd.h"

#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The calls of one test, as text: "name" or "name value ...".
class CCallLog
{
public:
  // Takes the text as it stands, with no formatting, so a percent sign in it stays as written.
  void Add(const CString& strCall) { m_calls.push_back(strCall); }
  // The std::type_identity_t wrapper keeps the format out of template deduction: A comes from the
  // arguments alone, and a plain string literal can then convert to the format type.
  template <class... A>
  void Addf(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
  {
    CString s;
    s.Format(format, args...);
    m_calls.push_back(s);
  }
  // Calls stand in the order they were made. The surface and its two view links write to the same
  // log, so a test can check how frame calls and view calls interleave.
  std::vector<CString> m_calls;
};

class CRecordingView2D : public CView2DLink
{
public:
  explicit CRecordingView2D(CCallLog& log) : m_log(log) {}
  BOOL DrawCurrentPage() override
  {
    m_log.Add("2D DrawCurrentPage");
    // The test picks this answer through m_bDraws. The call is logged first, so a refused draw
    // still leaves its line.
    return m_bDraws;
  }
  void ExportAlignment(int nIndex) override { m_log.Addf("2D ExportAlignment %d", nIndex); }
  // Handing out the canvas leaves no line in the log, so a test that compares the whole call list
  // need not allow for it.
  CWnd* GetDrawingView() override { return &m_canvas; }
  void ShowQuantityDialog(BOOL bQuantityItem) override
  {
    // Folding the flag to 1 or 0 gives one text for any nonzero BOOL.
    m_log.Addf("2D ShowQuantityDialog %d", bQuantityItem ? 1 : 0);
  }
  void TakeFocus() override { m_log.Add("2D TakeFocus"); }
  void ApplyProgramSettings(const CProgramViewSettings& settings) override
  {
    // The cross size is the one setting that reaches the log; a change in another setting gives
    // the same line.
    m_log.Addf("2D ApplyProgramSettings %d", settings.nCrossSize);
  }

  // A reference to the owner's log, so the link must not be used after that log is gone.
  CCallLog& m_log;
  BOOL m_bDraws = TRUE;
  CWnd m_canvas;
};

class CRecordingView3D : public CView3DLink
{
public:
  explicit CRecordingView3D(CCallLog& log) : m_log(log) {}
  CVxRenderWnd* GetRenderWnd() override { return &m_renderWnd; }
  void SetEttsInEyes(int nFlag) override { m_log.Addf("3D SetEttsInEyes %d", nFlag); }
  void PostSelectionChanged() override { m_log.Add("3D PostSelectionChanged"); }
  // The entity is left out of the text, so setting a plane and passing null read the same in the
  // log.
  void SetCullingPlane(CVxLtEntityItem*) override { m_log.Add("3D SetCullingPlane"); }
  void OpenRenderWnd(int nIndex, const CString& strCaption) override
  {
    m_log.Addf("3D OpenRenderWnd %d %s", nIndex, strCaption.GetString());
  }
  void OnRenderInfoChanged(UINT nCode, CXTPPropertyGridItem*) override
  {
    m_log.Addf("3D OnRenderInfoChanged %u", nCode);
    // The throw comes after the log line, so a test can see both that the call arrived and how the
    // caller copes with a view that fails.
    if (m_bThrowOnRenderInfo)
      throw std::runtime_error("an item the view cannot take");
  }

  CCallLog& m_log;
  BOOL m_bThrowOnRenderInfo = FALSE;
  CVxRecordingRenderWnd m_renderWnd;
};

class CRecordingSurface : public IFrameSurface
{
public:
  // The input pane's host is a real (headless) window, so pages can be made inside it.
  CRecordingSurface()
  {
    // "#32770" is the system's dialog window class. The window is a popup with no parent and
    // without WS_VISIBLE, 250 wide and 400 high.
    m_inputHost.CreateEx(0, "#32770", "입력", WS_POPUP, CRect(0, 0, 250, 400), nullptr, 0);
  }
  CKsarDoc* GetActiveChildDocument() override { return m_pDoc; }
  // Reads the same flag as GetView2DLink, so the two answers agree: clearing m_bHas2DView also
  // makes the link null.
  BOOL Has2DView() override { return m_bHas2DView; }
  // Keeps the last text for each pane and writes nothing to the log, whereas SetMessageText keeps
  // the whole sequence of messages.
  void SetStatusPaneText(UINT nPaneId, const CString& strText) override { m_panes[nPaneId] = strText; }
  void SetMessageText(const CString& strText) override { m_messages.push_back(strText); }
  void EnableUnitBox(BOOL bEnable) override { m_nUnitEnabled = bEnable ? 1 : 0; }
  void SetUnitBoxSelection(int nIndex) override { m_nUnitSelection = nIndex; }
  void ShowAboutDialog(const CString& strExtra) override { m_about.push_back(strExtra); }
  void CentreProgressBox() override { ++m_nCentred; }
  CCmdLineModel& GetCmdLineModel() override { return m_cmdLine; }
  void CmdLineChanged() override { ++m_nCmdLineChanged; }

  int GetFrameClientWidth() override { return m_nClientWidth; }
  int GetFrameClientHeight() override { return m_nClientHeight; }
  CWnd* GetSheetParent() override { return nullptr; }
  void ShowView2D() override { m_log.Add("ShowView2D"); }
  void ShowView3D() override { m_log.Add("ShowView3D"); }
  CView2DLink* GetView2DLink() override { return m_bHas2DView ? &m_view2D : nullptr; }
  CView3DLink* GetView3DLink() override { return m_bHas3DView ? &m_view3D : nullptr; }
  // A pane counts as open only through ShowPane or a direct change to m_openPanes. Activating or
  // titling a pane does not open it, and at the start no pane is open.
  BOOL IsPaneOpen(UINT nPaneId) override { return m_openPanes.count(nPaneId) ? TRUE : FALSE; }
  void ShowPane(UINT nPaneId, BOOL bShow) override
  {
    // Logged even when the pane is already in the wanted state, so redundant calls show up. The
    // set makes a repeated show or hide harmless to the state itself.
    m_log.Addf("ShowPane %u %d", nPaneId, bShow ? 1 : 0);
    if (bShow)
      m_openPanes.insert(nPaneId);
    else
      m_openPanes.erase(nPaneId);
  }
  void ActivatePane(UINT nPaneId) override { m_log.Addf("ActivatePane %u", nPaneId); }
  void SetPaneTitle(UINT nPaneId, const CString& strTitle) override
  {
    // The title goes to the log for its place in the order and to m_titles for the latest value,
    // which is still there after TakeCalls.
    m_log.Addf("SetPaneTitle %u %s", nPaneId, strTitle.GetString());
    m_titles[nPaneId] = strTitle;
  }
  void SetPaneTrackSize(UINT nPaneId, CSize szMin, CSize szMax) override
  {
    // The four numbers are minimum width, minimum height, maximum width and maximum height.
    m_log.Addf("SetPaneTrackSize %u %d %d %d %d", nPaneId, szMin.cx, szMin.cy, szMax.cx, szMax.cy);
  }
  void RecalcPaneLayout() override { m_log.Add("RecalcPaneLayout"); }
  CWnd* GetInputPaneHost() override { return &m_inputHost; }
  void AttachInputPage(CWnd* pPage) override
  {
    // A null page means release, and it gets a line of its own. The pointer is only remembered,
    // not owned, and after a release m_pAttached is null again.
    m_log.Add(pPage ? "AttachInputPage" : "ReleaseInputPage");
    m_pAttached = pPage;
  }
  // The argument is a position, while SelectNavigationItem takes an item id; the different call
  // names keep the two apart in the log.
  void SelectNavigationItemAt(int nPosition) override { m_log.Addf("SelectNavigationItemAt %d", nPosition); }
  void SelectNavigationItem(UINT nItemId) override { m_log.Addf("SelectNavigationItem %u", nItemId); }
  void SelectInputTreeItem(UINT nMenuId) override { m_log.Addf("SelectInputTreeItem %u", nMenuId); }
  void SelectDetailTreeItem(UINT nMenuId) override { m_log.Addf("SelectDetailTreeItem %u", nMenuId); }
  void MarkTreePageOpened(UINT nMenuId, BOOL bSetup) override
  {
    // The suffix appears only for a setup page: id 12 gives "MarkTreePageOpened 12" or
    // "MarkTreePageOpened 12 setup".
    m_log.Addf("MarkTreePageOpened %u%s", nMenuId, bSetup ? " setup" : "");
  }
  void GiveInputTrees(CInputStdLink&) override { m_log.Add("GiveInputTrees"); }
  void RefreshStartPane() override { m_log.Add("RefreshStartPane"); }
  void RunFrameCommand(UINT nId) override { m_log.Addf("RunFrameCommand %u", nId); }
  void RefreshDrawingList() override { m_log.Add("RefreshDrawingList"); }
  void SetPrinting(BOOL bPrinting) override { m_log.Addf("SetPrinting %d", bPrinting ? 1 : 0); }
  void SelectDrawingListPage(int nSequence) override { m_log.Addf("SelectDrawingListPage %d", nSequence); }
  void RefreshTreeStates() override { m_log.Add("RefreshTreeStates"); }
  void RedrawNavigation() override { m_log.Add("RedrawNavigation"); }
  void SetDrawingPageControls(const CDrawingPageControls& controls) override
  {
    // The log holds the name alone; the values of the latest call are in m_drawingControls.
    m_log.Add("SetDrawingPageControls");
    m_drawingControls = controls;
  }
  void TrackPopupMenu(CMenu&, CPoint ptScreen, CWnd*) override
  {
    // No menu is shown and no command is run, so a test does not stop to wait for a choice. The
    // text holds the screen point alone.
    m_log.Addf("TrackPopupMenu %d %d", ptScreen.x, ptScreen.y);
  }
  void RebuildObjectTree(CVxLtEntityItem*) override { m_log.Add("RebuildObjectTree"); }
  void ComputeAndClearQuantity() override { m_log.Add("ComputeAndClearQuantity"); }
  void ClearQuantityTree() override { m_log.Add("ClearQuantityTree"); }
  void BuildQuantityIfEmpty() override { m_log.Add("BuildQuantityIfEmpty"); }

  // The calls recorded so far, emptied.
  std::vector<CString> TakeCalls()
  {
    std::vector<CString> calls;
    // The swap leaves the log empty, so the next take returns just the later calls. Fields such as
    // m_panes, m_messages and the counters are not reset.
    calls.swap(m_log.m_calls);
    return calls;
  }

  // Set by the test and not owned here; while it is null the surface reports no active document.
  CKsarDoc* m_pDoc = nullptr;
  BOOL m_bHas2DView = TRUE;
  BOOL m_bHas3DView = TRUE;
  int m_nClientWidth = 1000;
  int m_nClientHeight = 1000;
  std::map<UINT, CString> m_panes;
  std::vector<CString> m_messages;
  // -1 means EnableUnitBox was not called, which a test can tell from a call that disabled the box
  // (0).
  int m_nUnitEnabled = -1;
  int m_nUnitSelection = -1;
  std::vector<CString> m_about;
  int m_nCentred = 0;
  CCmdLineModel m_cmdLine;
  int m_nCmdLineChanged = 0;

  // Declared before the two views, which keep references to it: members are destroyed in reverse
  // order, so the log outlives both.
  CCallLog m_log;
  CRecordingView2D m_view2D{m_log};
  CRecordingView3D m_view3D{m_log};
  std::set<UINT> m_openPanes;
  std::map<UINT, CString> m_titles;
  CWnd m_inputHost;
  CWnd* m_pAttached = nullptr;
  CDrawingPageControls m_drawingControls;
};
