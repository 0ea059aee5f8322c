// The main window's message handlers reached through the bus, with a recording frame surface.
#include "Frame/MainFrameMessages.h"

#include "Frame/CmdLineModel.h"

#include "DialogTemplates.h"
#include "FakeInputLink.h"
#include "MessageRig.h"
#include "RecordingFrameSurface.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "KsarMessages.h"
#include "LtNotify.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Resources/Menu.h"
#include "Site/KsarObj.h"
#include "Tree/ZnTreeListCtrl.h"
#include "Window/Styles.h"
#include "MessageBox.h"
#include "ProgressService.h"
#include "Root/KsarDataStd.h"
#include "Startup/VersionCheck.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{

using namespace ksar::test;

// Members are constructed in the order written and destroyed in reverse. The handlers take
// references to the surface and the bus, so they must stay last: they then start after both exist
// and go before either does. The message box service stands outside all three, in place for the
// whole life of the handlers.
class FrameMessages : public ::testing::Test
{
protected:
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CMessageBus bus;
  CRecordingSurface surface;
  CMainFrameMessages messages{surface, bus};
  // Asked of the bus on each call rather than stored, so a test sends to whatever window is
  // registered at that moment.
  HWND Main() { return bus.GetMainWindow(); }
};

// No message is sent here: building the fixture's handlers must be enough to register them. The
// null check matters because two null handles would also compare equal.
TEST_F(FrameMessages, RegistersAsTheMainWindow)
{
  EXPECT_EQ(Main(), messages.GetSafeHwnd());
  EXPECT_NE(Main(), nullptr);
}

// The fixture sets no document, so this is the state before a project is opened. The -1 of Send is
// the handler's answer, while the -1 in the two unit fields is the recorder's untouched value,
// which shows that the unit box was neither enabled, disabled nor selected.
TEST_F(FrameMessages, WithoutAnActivePageStatusAndUnitMessagesAnswerMinusOne)
{
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_REFRESH_STATUS_BAR), -1);
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_UPDATE_UNIT_SYSTEM), -1);
  EXPECT_TRUE(surface.m_panes.empty());
  EXPECT_EQ(surface.m_nUnitEnabled, -1);
  EXPECT_EQ(surface.m_nUnitSelection, -1);
}

TEST_F(FrameMessages, StatusRefreshShowsTheProjectTextsAndEnablesTheUnitBoxExactlyWhenReady)
{
  CKsarDoc doc;
  // Entries 0 and 4 of the project texts are the ones that must come out in the project and
  // designer panes below.
  doc.m_pDataStd->m_strProject[0] = "서울 지하철 9호선";
  doc.m_pDataStd->m_strProject[4] = "노르빅 엔지니어링";
  surface.m_pDoc = &doc;
  // The first FALSE must turn the untouched -1 into 0, so disabling is a real call and not the
  // absence of one. The last FALSE shows that a box once enabled is disabled again.
  for (const BOOL bReady : {FALSE, TRUE, FALSE})
  {
    SCOPED_TRACE(bReady);
    doc.m_bProjectReady = bReady;
    EXPECT_EQ(bus.Send(Main(), WM_KSAR_REFRESH_STATUS_BAR), 0);
    EXPECT_EQ(surface.m_nUnitEnabled, bReady ? 1 : 0);
  }
  // Read after the loop, so the panes hold what the three refreshes left, the last of them with
  // the project not ready.
  EXPECT_EQ(surface.m_panes[kStatusPaneProject], "서울 지하철 9호선");
  EXPECT_EQ(surface.m_panes[kStatusPaneDesigner], "노르빅 엔지니어링");
  EXPECT_EQ(surface.m_panes[kStatusPaneVersion], "버전1.0.0");
}

// Unlike the case with no document, the answer here is 0: a missing 2-D view is a quiet no-op and
// not an error, although both leave the panes and the unit box alone.
TEST_F(FrameMessages, StatusRefreshWithoutA2DViewChangesNothing)
{
  CKsarDoc doc;
  surface.m_pDoc = &doc;
  surface.m_bHas2DView = FALSE;
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_REFRESH_STATUS_BAR), 0);
  EXPECT_TRUE(surface.m_panes.empty());
  EXPECT_EQ(surface.m_nUnitEnabled, -1);
}

TEST_F(FrameMessages, UnitBoxTakesTheProjectsUnitSystem)
{
  CKsarDoc doc;
  surface.m_pDoc = &doc;
  // The recorder starts at -1, so unit 0 can't pass by default; the second value then shows that
  // the selection follows a change in the same document.
  for (const LONG nUnit : {0, 1})
  {
    doc.m_pDataStd->m_nUnitType = nUnit;
    EXPECT_EQ(bus.Send(Main(), WM_KSAR_UPDATE_UNIT_SYSTEM), 0);
    EXPECT_EQ(surface.m_nUnitSelection, nUnit);
  }
}

TEST_F(FrameMessages, StatusMessageSetsTheMessagePane)
{
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString("객체를 선택하십시오.")), 0);
  // Without a payload the message still reaches the pane, as an empty text, and so clears it. The
  // command prefix message differs: without a text it is dropped.
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_SET_STATUS_MESSAGE), 0);
  EXPECT_EQ(surface.m_messages, (std::vector<CString>{"객체를 선택하십시오.", ""}));
}

TEST_F(FrameMessages, PostedUpdateMessageShowsBothBuildsInTheAboutBox)
{
  // The payload is a temporary that ends with this statement, so the queue has to hold its own
  // until the dispatch.
  EXPECT_TRUE(bus.Post(Main(), GetShowUpdateDlgMessage(), 0, 0, CUpdateDlgPayload{"20260101", "20261217"}));
  // Still empty at this point: posting must only queue the message, and the box appears once the
  // queue is run.
  EXPECT_TRUE(surface.m_about.empty());
  bus.DispatchPosted();
  // Both build texts arrive in one call, joined by a line break in the order of the payload.
  EXPECT_EQ(surface.m_about, (std::vector<CString>{"20260101\n20261217"}));
}

TEST_F(FrameMessages, ProgressMessageDrivesTheProgressServiceCentredOverTheFrame)
{
  auto recording = std::make_unique<CRecordingProgress>();
  // Taken before the move, because the unique_ptr is empty afterwards. It may be used only while
  // the recorder is the installed service.
  CRecordingProgress* pRecording = recording.get();
  auto previous = InstallProgressService(std::move(recording));
  const UINT nProgress = RegisterWindowMessage(kRegMsgSetProgressBar);
  // The position travels in lParam. This first message gives two calls, Show and then SetPos 0,
  // the second gives SetPos 40, and -1 gives Hide, so three messages make the four calls expected
  // below.
  bus.Send(Main(), nProgress, 0, 0, CString("계산 중"));
  bus.Send(Main(), nProgress, 0, 40, CString("계산 중"));
  bus.Send(Main(), nProgress, 0, static_cast<LPARAM>(-1), CString("계산 중"));
  const std::vector<CProgressCall> expected = {{ProgressCallKind::Show, 0, "계산 중"},
                                               {ProgressCallKind::SetPos, 0, "계산 중"},
                                               {ProgressCallKind::SetPos, 40, "계산 중"},
                                               {ProgressCallKind::Hide, 0, ""}};
  EXPECT_EQ(pRecording->Calls(), expected);
  // Three messages but one centring: the window is placed when it is shown, not again at each new
  // position.
  EXPECT_EQ(surface.m_nCentred, 1);
  // Puts back the service found at the start, since it is shared beyond this test. It has to
  // follow the last use of pRecording, whose object is no longer the installed one from here on.
  InstallProgressService(std::move(previous));
}

// The registered messages of running commands reach the command line with their owned texts; a
// prompt without a text is dropped.
TEST_F(FrameMessages, RunningCommandsWriteTheCommandLine)
{
  // RegisterWindowMessage gives the same number for the same string throughout a session, so the
  // test and the handlers agree on the ids without sharing a constant.
  const UINT nToolTip = RegisterWindowMessage(kRegMsgStatsToolTip);
  const UINT nPrefix = RegisterWindowMessage(kRegMsgCommandPrefix);
  // The prefix becomes the open prompt, and the next text is written behind it: "Select objects: "
  // and "*cancel*" end up as one log line, not two.
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0, CString("Select objects: ")), 0);
  EXPECT_EQ(bus.Send(Main(), nToolTip, 0, 0, CString("*cancel*")), 0);
  // No text is sent here: the command id in wParam is enough for the handler to log the line with
  // the command's name, "Command:  Erase".
  EXPECT_EQ(bus.Send(Main(), nToolTip, 13016, 1), 0);
  // This text is a marker and not a prompt: it is neither logged nor shown, and it leaves the
  // prompt empty.
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0, CString("*end*")), 0);
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0), 0);
  EXPECT_EQ(surface.m_cmdLine.GetLog(),
            (std::vector<CString>{"Select objects: *cancel*", "Command:  Erase"}));
  EXPECT_EQ(surface.m_cmdLine.GetPrompt(), "");
  // Five messages were sent but four changed the command line; the last one, without a payload,
  // must not even cause a redraw notice.
  EXPECT_EQ(surface.m_nCmdLineChanged, 4);
}

// ---- every message of the main window, from one table ----------------------------------------------

// The page-show sequence of 1026/1042 for a page of the fake manager whose window is 120 high.
std::vector<CString> ShowSequence(UINT nId, const char* pszTitle, BOOL bSetup, BOOL bFit)
{
  // The list is compared exactly, so the order of the pushes below is part of the expectation.
  // With bFit the pane's height is pinned by an equal minimum and maximum of 145, 25 more than the
  // page's 120, then the layout is recalculated, and only then are the limits opened again.
  // Opening them before the recalculation would leave nothing to force the height.
  CString s;
  std::vector<CString> calls = {"ReleaseInputPage"};
  s.Format("SetPaneTitle 103 %s", pszTitle);
  calls.push_back(s);
  s.Format("SetCurrentDialog %u", nId);
  calls.push_back(s);
  // Setup and input pages differ in three places: the menu id that is stored here, the navigation
  // item selected (1 or 2) and the " setup" mark on the opened tree entry.
  if (bSetup)
    s.Format("SetCurrentSetUpMenuID %u", nId);
  else
    s.Format("SetCurrentInputMenuID %u", nId);
  calls.push_back(s);
  s.Format("SetSaveMenuID %u", nId);
  calls.push_back(s);
  s.Format("page %u SetDrawingView", nId);
  calls.push_back(s);
  s.Format("page %u RemoveCaptionBar", nId);
  calls.push_back(s);
  if (bFit)
    calls.insert(calls.end(), {"SetPaneTrackSize 103 250 145 32767 145", "RecalcPaneLayout",
                               "SetPaneTrackSize 103 0 32 32767 32767"});
  calls.push_back(bSetup ? "SelectNavigationItemAt 1" : "SelectNavigationItemAt 2");
  s.Format("MarkTreePageOpened %u%s", nId, bSetup ? " setup" : "");
  calls.push_back(s);
  // Attaching and redrawing come last, after the page has been prepared, fitted and marked.
  calls.insert(calls.end(), {"AttachInputPage", "RedrawNavigation"});
  return calls;
}

// The state a rig is put into before the message is sent. A new rig already has a document and
// both views but no current page, so the other values each change one thing from Document.
enum class Given : int
{
  NoDocument,
  Document,
  No2DView,
  No3DView,
  PageShown,      // 12001 is the current page
  EarthworkShown, // 12042 (earthwork) is the current page
  SectionShown    // 12050 (analysis section) is the current page
};

// Rows are independent because each gets its own rig. A row sets the state, builds the payload,
// sends one message and then compares the answer and the complete list of recorded calls, so an
// unexpected extra call fails as surely as a missing one.
TEST(FrameMessagesTable, EveryMessageWithAndWithoutItsPreconditions)
{
  struct Case
  {
    const char* name;
    Given given;
    UINT nMessage;
    WPARAM wParam;
    // For 1042 this decides the fitting: 1 fits the pane and 0 does not. For 1026 it makes no
    // difference in the rows below: page 12001 with 1 and page 12010 with 0 are both fitted.
    LPARAM lParam;
    // The payload, made from the rig (it may point at the rig's objects); empty: none.
    std::function<std::any(CMessageRig&)> payload;
    // The frame's and the views' calls come first, then those of the render window with "wnd " in
    // front. An empty list states that nothing at all was called.
    std::vector<CString> calls;
    LRESULT nResult;
    // Optional, for effects that leave no recorded call, such as the document's modified flag.
    std::function<void(CMessageRig&)> check;
  };
  // Makes a payload that doesn't depend on the rig. The inner lambda runs long after this call has
  // returned, so it must capture the three words by value.
  const auto record = [](DWORD_PTR w0, DWORD_PTR w1, DWORD_PTR w2) {
    return [=](CMessageRig&) { return std::any(CLtNotifyRecord{w0, w1, w2}); };
  };
  // The second word carries the address of an object in the rig, so the record can't be written
  // into the table as a value: it has to be made anew for the rig of the row.
  const auto itemRecord = [](CMessageRig& rig) {
    return std::any(CLtNotifyRecord{0, reinterpret_cast<DWORD_PTR>(rig.LineLayer()), 0});
  };
  // Wraps a fill function into a payload maker: a row writes just the fields its kind needs, and
  // the others keep the payload's defaults. The fill function is captured by value because it is
  // called after this lambda has returned.
  const auto action = [](std::function<void(CRenderWndActionPayload&, CMessageRig&)> fill)
  {
    return [fill](CMessageRig& rig)
    {
      CRenderWndActionPayload payload;
      fill(payload, rig);
      return std::any(payload);
    };
  };
  // Gives a payload of the right type with its defaults, which is not the same as no payload: the
  // handlers ignore a message whose payload is absent or of another type.
  const auto nothing = [](CRenderWndActionPayload&, CMessageRig&) {};
  // The whole expected list for codes 10 and 12 of 42318, which make no call to the render window.
  const std::vector<CString> activated = {"3D SetEttsInEyes 1"};

  // clang-format off
  const Case cases[] = {
    {"1026 with 88888 opens the first input page", Given::Document, 1026, 88888, 1, {},
     ShowSequence(12001, "가시설 기본설정 - 기초자료 설정", FALSE, TRUE), 0, {}},
    {"1026 hides the current page first", Given::PageShown, 1026, 12010, 0, {},
     [] { auto c = ShowSequence(12010, "가시설 구성 - 지반정보 입력", FALSE, TRUE); c.insert(c.begin() + 1, "HideDialog 12001"); return c; }(), 0, {}},
    {"1026 without an active document does nothing", Given::NoDocument, 1026, 12001, 0, {}, {}, 0, {}},
    {"1026 with a setup id shows no page", Given::Document, 1026, 12060, 0, {}, {}, 0, {}},
    {"1026 with an id without a page leaves the pane empty", Given::Document, 1026, 12002, 0, {},
     {"ReleaseInputPage", "SetPaneTitle 103 가시설 기본설정 - 재료 D/B 입력", "SetCurrentDialog 0", "SetCurrentInputMenuID 12002",
      "SetSaveMenuID 12002", "SelectNavigationItemAt 2", "MarkTreePageOpened 12002", "RedrawNavigation"}, 0, {}},
    {"1042 with 88888 and 1 opens the first setup page fitted", Given::Document, 1042, 88888, 1, {},
     ShowSequence(12060, "지보공 세부설정 - 지보재 기초설정", TRUE, TRUE), 0, {}},
    {"1042 with 0 in lParam does not fit", Given::Document, 1042, 12061, 0, {},
     ShowSequence(12061, "지보공 세부설정 - 버팀보", TRUE, FALSE), 0, {}},
    {"1032 with 0 returns to the start item and refreshes all three trees", Given::Document, 1032, 0, 0, {},
     {"RefreshDrawingList", "SelectNavigationItem 50067", "RefreshTreeStates"}, 0, {}},
    {"1032 with -1 refreshes only the drawing list", Given::Document, 1032, static_cast<WPARAM>(-1), 0, {}, {"RefreshDrawingList"}, 0, {}},
    {"1032 with a setup id selects in the detail tree", Given::Document, 1032, 12061, 0, {}, {"SelectDetailTreeItem 12061"}, 0, {}},
    {"1032 with an input id selects in the input tree", Given::Document, 1032, 12010, 0, {}, {"SelectInputTreeItem 12010"}, 0, {}},
    {"1034 titles the pane from the input tree", Given::Document, 1034, 12010, 0, {}, {"SetPaneTitle 103 가시설 구성 - 지반정보 입력"}, 0, {}},
    {"1034 with an id the tree does not hold keeps the title", Given::Document, 1034, 12009, 0, {}, {}, 0, {}},
    {"1043 titles the pane from the detail tree", Given::Document, 1043, 12061, 0, {}, {"SetPaneTitle 103 지보공 세부설정 - 버팀보"}, 0, {}},
    {"1043 with an input id keeps the title", Given::Document, 1043, 12010, 0, {}, {}, 0, {}},
    {"1035 is ignored", Given::Document, 1035, 3, 0, {}, {}, 0, {}},
    {"1037 without a drawing set changes no control", Given::Document, 1037, 0, 0, {}, {}, 0, {}},
    {"1040 without an active document answers -1", Given::NoDocument, 1040, 12001, 0, {}, {}, -1, {}},
    {"1040 without a current page fits nothing", Given::Document, 1040, 12001, 0, {}, {}, 0, {}},
    {"1040 fits the pane to the current page", Given::PageShown, 1040, 12001, 0, {},
     {"SetPaneTrackSize 103 250 145 32767 145", "RecalcPaneLayout", "SetPaneTrackSize 103 0 32 32767 32767"}, 0, {}},
    {"1203 draws the current sheet", Given::Document, 1203, 0, 0, {}, {"2D DrawCurrentPage"}, 1, {}},
    {"1203 without a 2-D view draws nothing", Given::No2DView, 1203, 0, 0, {}, {}, 0, {}},
    {"1246 re-checks the earthwork sections", Given::EarthworkShown, 1246, 0, 0, {}, {"page 12042 SetDataInit", "page 12042 CheckBMData 1"}, 0, {}},
    {"1246 re-checks the analysis section", Given::SectionShown, 1246, 0, 0, {}, {"page 12050 SetDataInit", "page 12050 CheckCreateData 1"}, 0, {}},
    {"1246 of another page only initialises it", Given::PageShown, 1246, 0, 0, {}, {"page 12001 SetDataInit"}, 0, {}},
    {"1246 without a current page does nothing", Given::Document, 1246, 0, 0, {}, {}, 0, {}},
    {"1324 exports the alignment", Given::Document, 1324, 3, 0, {}, {"2D ExportAlignment 3"}, 0, {}},
    {"1324 without a 2-D view does nothing", Given::No2DView, 1324, 3, 0, {}, {}, 0, {}},
    {"1424 aggregates the quantities again", Given::Document, 1424, 0, 0, {}, {"ComputeAndClearQuantity"}, 0, {}},
    {"13053 updates the current page's grid", Given::PageShown, 13053, 0, 0, {}, {"page 12001 OnGridUpdate"}, 0, {}},
    {"13053 without a current page does nothing", Given::Document, 13053, 0, 0, {}, {}, 0, {}},
    {"1524 without its payload does nothing", Given::Document, 1524, 0, 0, {}, {}, 0, {}},
    {"1524 with a payload of another type does nothing", Given::Document, 1524, 0, 0,
     [](CMessageRig&) { return std::any(CString("key")); }, {}, 0, {}},

    {"42318 code 0 passes the tree's check to the mesh manager", Given::Document, 42318, 0, 0,
     [](CMessageRig& rig) { return std::any(CLtNotifyRecord{0, reinterpret_cast<DWORD_PTR>(&rig.tree), 0}); },
     {"3D SetEttsInEyes 1", "wnd OpenGLRenderStart", "wnd OpenGLRenderEnd", "wnd InvalidateAllWnd"}, 0, {}},
    {"42318 code 1 only activates", Given::Document, 42318, 1, 0,
     [](CMessageRig& rig) { return std::any(CLtNotifyRecord{0, reinterpret_cast<DWORD_PTR>(&rig.tree), 0}); },
     {"3D SetEttsInEyes 1", "wnd OpenGLRenderStart", "wnd OpenGLRenderEnd", "wnd InvalidateAllWnd"}, 0, {}},
    {"42318 code 0 without a 3-D view does nothing", Given::No3DView, 42318, 0, 0,
     [](CMessageRig& rig) { return std::any(CLtNotifyRecord{0, reinterpret_cast<DWORD_PTR>(&rig.tree), 0}); }, {}, 0, {}},
    {"42318 code 2 invalidates the render window", Given::Document, 42318, 2, 0, record(0, 1, 0), {"wnd InvalidateWnd"}, 0, {}},
    {"42318 code 2 without a 3-D view does nothing", Given::No3DView, 42318, 2, 0, record(0, 1, 0), {}, 0, {}},
    {"42318 code 3 invalidates the render window", Given::Document, 42318, 3, 0, record(0, 1, 0), {"wnd InvalidateWnd"}, 0, {}},
    {"42318 code 4 rebuilds the object tree", Given::Document, 42318, 4, 0, record(0, 0, 0), {"RebuildObjectTree", "3D SetEttsInEyes 1"}, 0, {}},
    {"42318 code 5 tracks the tree's pop-up menu", Given::Document, 42318, 5, 0,
     [](CMessageRig& rig) { return std::any(CLtNotifyRecord{reinterpret_cast<DWORD_PTR>(&rig.menu), reinterpret_cast<DWORD_PTR>(&rig.point), reinterpret_cast<DWORD_PTR>(&rig.tree)}); },
     {"TrackPopupMenu 10 20"}, 0, {}},
    {"42318 code 6 fits the view to the selection", Given::Document, 42318, 6, 0, itemRecord, {"3D SetEttsInEyes 1", "wnd FitAreaOnlySelected"}, 0, {}},
    {"42318 code 7 asks the 3-D view for the object information", Given::Document, 42318, 7, 0, record(0, 0, 0), {"3D PostSelectionChanged"}, 0, {}},
    {"42318 code 8 cuts at the item's plane", Given::Document, 42318, 8, 0, itemRecord, {"3D SetCullingPlane"}, 0, {}},
    {"42318 code 9 of a layer switch leaves the project unmodified", Given::Document, 42318, 9, 0, record(0, 1, 0), {}, 0,
     [](CMessageRig& rig) { EXPECT_FALSE(rig.doc.IsModified()); }},
    {"42318 code 10 erases the item's entities", Given::Document, 42318, 10, 0, itemRecord, activated, 0, {}},
    {"42318 code 11 compiles the item's lists", Given::Document, 42318, 11, 0, itemRecord, {"wnd CompileItemList", "wnd InvalidateWnd"}, 0, {}},
    {"42318 code 12 only activates entities", Given::Document, 42318, 12, 0, record(0, 0, 0), activated, 0, {}},
    {"42318 code 13 does nothing", Given::Document, 42318, 13, 0, record(0, 0, 0), {}, 0, {}},
    {"42318 without an active document does nothing", Given::NoDocument, 42318, 12, 0, record(0, 0, 0), {}, 0, {}},
    {"42318 without its record does nothing", Given::Document, 42318, 12, 0, {}, {}, 0, {}},

    {"42319 kind 0 redraws the render window", Given::Document, 42319, 0, 0, action(nothing), {"wnd InvalidateWnd"}, 0, {}},
    {"42319 kind 1 tracks the pop-up menu", Given::Document, 42319, 1, 0,
     action([](CRenderWndActionPayload& p, CMessageRig& rig) { p.pMenu = &rig.menu; p.ptScreen[0] = 5; p.ptScreen[1] = 6; }),
     {"TrackPopupMenu 5 6"}, 0, {}},
    {"42319 kind 2 fits to the selection", Given::Document, 42319, 2, 0, action(nothing), {"wnd FitAreaOnlySelected"}, 0, {}},
    {"42319 kind 3 cuts at the item's plane", Given::Document, 42319, 3, 0,
     action([](CRenderWndActionPayload& p, CMessageRig& rig) { p.pItem = rig.LineLayer(); }), {"3D SetCullingPlane"}, 0, {}},
    {"42319 kind 4 opens a render window with the caption", Given::Document, 42319, 4, 0,
     action([](CRenderWndActionPayload& p, CMessageRig&) { p.nWndIndex = 2; p.strCaption = "단면 보기"; }),
     {"3D OpenRenderWnd 2 단면 보기"}, 0, {}},
    {"42319 kind 5 looks along the normal", Given::Document, 42319, 5, 0,
     action([](CRenderWndActionPayload& p, CMessageRig&) { p.dNormal[0] = 1; p.dNormal[2] = 0; }), {"wnd SetEyeByNormal"}, 0, {}},
    {"42319 kind 4 without a 3-D view does nothing", Given::No3DView, 42319, 4, 0, action(nothing), {}, 0, {}},
    {"42319 with the layer tree's record does nothing", Given::Document, 42319, 0, 0, record(0, 0, 0), {}, 0, {}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Declared inside the loop, so a page shown or a view taken away by one row can't reach the
    // next.
    CMessageRig rig;
    switch (c.given)
    {
    case Given::NoDocument:
      // The rig's document itself stays alive; the surface merely stops reporting it as the active
      // one.
      rig.surface.m_pDoc = nullptr;
      break;
    case Given::No2DView:
      rig.surface.m_bHas2DView = FALSE;
      break;
    case Given::No3DView:
      rig.surface.m_bHas3DView = FALSE;
      break;
    case Given::PageShown:
      // Showing the page is part of the setup and must leave no entry in the recorded calls,
      // because the expected lists begin with what the message itself causes.
      rig.ShowPage(12001);
      break;
    case Given::EarthworkShown:
      rig.ShowPage(12042);
      break;
    case Given::SectionShown:
      rig.ShowPage(12050);
      break;
    case Given::Document:
      break;
    }
    // Built after the state is set, as it may point into the rig. The test for an empty function
    // is needed because calling one throws std::bad_function_call; such a row sends an empty
    // std::any, meaning no payload.
    const std::any payload = c.payload ? c.payload(rig) : std::any();
    EXPECT_EQ(rig.bus.Send(rig.bus.GetMainWindow(), c.nMessage, c.wParam, c.lParam, payload), c.nResult);
    std::vector<CString> calls = rig.surface.TakeCalls();
    // The render window's calls come after the frame's and the views', in their own order.
    for (const CString& strName : rig.surface.m_view3D.m_renderWnd.Names())
      calls.push_back("wnd " + strName);
    // Two recorders are joined here, so the order is checked within each of them but not between
    // them. For 42318 code 6 the list would be the same if the render window had been called
    // before the 3-D view.
    EXPECT_EQ(calls, c.calls);
    if (c.check)
      c.check(rig);
  }
}

// The drawing-page controls take the sites of the project and the drawing set's categories, with the
// current page's site and category selected (0 for an unknown one).
TEST(FrameMessagesTable, DrawingPageControlsFromTheDrawingSet)
{
  // Answers properly for page 4 alone, the page it reports as current. A handler that asked about
  // another page would get -1 and the checks on sub-page and category would fail.
  class CFakeDrawingSet : public CNullDrawingSetLink
  {
  public:
    BOOL Exists() const override { return TRUE; }
    int GetCurPage() const override { return 4; }
    int GetSubPage(int nPage) const override { return nPage == 4 ? 7 : -1; }
    int GetTempNumber(int nPage) const override { return nPage == 4 ? m_nSite : -1; }
    int GetCategoryNumber(int nPage) const override { return nPage == 4 ? 1 : -1; }
    int GetCountCategory() const override { return 2; }
    CString GetTitleCategory(int n) const override { return n == 0 ? "일반도" : "상세도"; }
    int m_nSite = 1;
  };
  // Site 1 is a valid index into the two sites added below, and -1 is what a page with an unknown
  // site reports.
  for (const int nSite : {1, -1})
  {
    SCOPED_TRACE(nSite);
    CMessageRig rig;
    // The site names come from the project, whereas the category names come from the drawing set,
    // so both have to be filled.
    rig.doc.m_pDataStd->AddTempObj()->SetName("1공구");
    rig.doc.m_pDataStd->AddTempObj()->SetName("2공구");
    auto pDrawings = std::make_unique<CFakeDrawingSet>();
    // Set before the link is handed over: after the move the document owns the object and
    // pDrawings is null.
    pDrawings->m_nSite = nSite;
    rig.doc.SetDrawingSetLink(std::move(pDrawings));
    EXPECT_EQ(rig.bus.Send(rig.bus.GetMainWindow(), WM_KSAR_UPDATE_DRAWING_PAGES), 0);
    EXPECT_EQ(rig.surface.TakeCalls(), std::vector<CString>{"SetDrawingPageControls"});
    const CDrawingPageControls& controls = rig.surface.m_drawingControls;
    EXPECT_EQ(controls.strSubPage, "7");
    EXPECT_EQ(controls.sites, (std::vector<CString>{"1공구", "2공구"}));
    // Site -1 falls back to the first entry, so the control is never given a negative selection;
    // site 1 passes unchanged.
    EXPECT_EQ(controls.nSite, nSite < 0 ? 0 : nSite);
    EXPECT_EQ(controls.categories, (std::vector<CString>{"일반도", "상세도"}));
    EXPECT_EQ(controls.nCategory, 1);
  }
  CMessageRig noSites;
  // This drawing set exists and has its two categories, so the missing sites are the one thing
  // that keeps the controls from being set.
  noSites.doc.SetDrawingSetLink(std::make_unique<CFakeDrawingSet>());
  noSites.bus.Send(noSites.bus.GetMainWindow(), WM_KSAR_UPDATE_DRAWING_PAGES);
  EXPECT_TRUE(noSites.surface.TakeCalls().empty()) << "a project without sites has no drawing pages";
}

// A site renamed on the site list reaches the drawing set with both names.
TEST(DrawingSetLink, SiteRenamedReachesManager)
{
  // Overrides just the rename notice and inherits the rest from the null link, so the list holds
  // nothing but renames.
  class CRenameRecorder : public CNullDrawingSetLink
  {
  public:
    void OnSiteRenamed(const CString& strOld, const CString& strNew) override
    {
      renames.emplace_back(strOld, strNew);
    }
    std::vector<std::pair<CString, CString>> renames;
  };
  CMessageRig rig;
  auto pLink = std::make_unique<CRenameRecorder>();
  // Kept for the check at the end, since the document takes over the link; it stays valid as long
  // as the document holds that link.
  CRenameRecorder* pRecorder = pLink.get();
  rig.doc.SetDrawingSetLink(std::move(pLink));
  // A handled rename answers 1, unlike most messages in the table above, which answer 0.
  EXPECT_EQ(rig.bus.Send(rig.bus.GetMainWindow(), RegisterWindowMessage(kRegMsgSiteRenamed), 0, 0,
                         CSiteRenamed{"가시설1", "A동"}),
            1);
  // Comparing the whole list shows that the notice came exactly once and with the old name first.
  EXPECT_EQ(pRecorder->renames, (std::vector<std::pair<CString, CString>>{{"가시설1", "A동"}}));
}

// Calls the handler directly instead of going through the bus. ShowView3D is expected in all four
// rows, even with no document or no 3-D view, so it has to come before those two checks.
TEST(FrameMessagesTable, PropertyGridNotificationShowsThe3DViewAndReachesItSwallowingItsFaults)
{
  struct Case
  {
    const char* name;
    BOOL bDocument;
    BOOL bView3D;
    // Makes the 3-D view throw from OnRenderInfoChanged. The call is still expected in the list,
    // so the recorder must note it before throwing.
    BOOL bThrows;
    std::vector<CString> calls;
  };
  const Case cases[] = {
      {"with a document and a 3-D view", TRUE, TRUE, FALSE, {"ShowView3D", "3D OnRenderInfoChanged 3"}},
      {"the view's fault is swallowed", TRUE, TRUE, TRUE, {"ShowView3D", "3D OnRenderInfoChanged 3"}},
      {"without a 3-D view", TRUE, FALSE, FALSE, {"ShowView3D"}},
      {"without a document", FALSE, TRUE, FALSE, {"ShowView3D"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageRig rig;
    if (!c.bDocument)
      rig.surface.m_pDoc = nullptr;
    rig.surface.m_bHas3DView = c.bView3D;
    rig.surface.m_view3D.m_bThrowOnRenderInfo = c.bThrows;
    // The answer is 0 in the throwing row too. An exception that left the handler would end the
    // test here, before the calls are compared.
    EXPECT_EQ(rig.messages.OnPropertyGridNotify(XTP_PGN_ITEMVALUE_CHANGED, nullptr), 0);
    EXPECT_EQ(rig.surface.TakeCalls(), c.calls);
  }
}

} // namespace
