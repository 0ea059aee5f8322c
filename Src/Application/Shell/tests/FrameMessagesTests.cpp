// The main window's message handlers reached through the bus, with a recording frame surface.
#include "Frame/MainFrameMessages.h"

#include "Frame/CmdLineModel.h"

#include "Document/KsarDoc.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "ProgressService.h"
#include "Root/KsarDataStd.h"
#include "Startup/VersionCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{

class CRecordingSurface : public IFrameSurface
{
public:
  CKsarDoc* GetActiveChildDocument() override { return m_pDoc; }
  BOOL Has2DView() override { return m_bHas2DView; }
  void SetStatusPaneText(UINT nPaneId, const CString& strText) override { m_panes[nPaneId] = strText; }
  void SetMessageText(const CString& strText) override { m_messages.push_back(strText); }
  void EnableUnitBox(BOOL bEnable) override { m_nUnitEnabled = bEnable ? 1 : 0; }
  void SetUnitBoxSelection(int nIndex) override { m_nUnitSelection = nIndex; }
  void ShowAboutDialog(const CString& strExtra) override { m_about.push_back(strExtra); }
  void CentreProgressBox() override { ++m_nCentred; }
  CCmdLineModel& GetCmdLineModel() override { return m_cmdLine; }
  void CmdLineChanged() override { ++m_nCmdLineChanged; }

  CKsarDoc* m_pDoc = nullptr;
  BOOL m_bHas2DView = TRUE;
  std::map<UINT, CString> m_panes;
  std::vector<CString> m_messages;
  int m_nUnitEnabled = -1;
  int m_nUnitSelection = -1;
  std::vector<CString> m_about;
  int m_nCentred = 0;
  CCmdLineModel m_cmdLine;
  int m_nCmdLineChanged = 0;
};

class FrameMessages : public ::testing::Test
{
protected:
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CMessageBus bus;
  CRecordingSurface surface;
  CMainFrameMessages messages{surface, bus};
  HWND Main() { return bus.GetMainWindow(); }
};

TEST_F(FrameMessages, RegistersAsTheMainWindow)
{
  EXPECT_EQ(Main(), messages.GetSafeHwnd());
  EXPECT_NE(Main(), nullptr);
}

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
  doc.m_pDataStd->m_strProject[0] = "서울 지하철 9호선";
  doc.m_pDataStd->m_strProject[4] = "노르빅 엔지니어링";
  surface.m_pDoc = &doc;
  for (const BOOL bReady : {FALSE, TRUE, FALSE})
  {
    SCOPED_TRACE(bReady);
    doc.m_bProjectReady = bReady;
    EXPECT_EQ(bus.Send(Main(), WM_KSAR_REFRESH_STATUS_BAR), 0);
    EXPECT_EQ(surface.m_nUnitEnabled, bReady ? 1 : 0);
  }
  EXPECT_EQ(surface.m_panes[kStatusPaneProject], "서울 지하철 9호선");
  EXPECT_EQ(surface.m_panes[kStatusPaneDesigner], "노르빅 엔지니어링");
  EXPECT_EQ(surface.m_panes[kStatusPaneVersion], "버전1.0.0");
}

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
  EXPECT_EQ(bus.Send(Main(), WM_KSAR_SET_STATUS_MESSAGE), 0);
  EXPECT_EQ(surface.m_messages, (std::vector<CString>{"객체를 선택하십시오.", ""}));
}

TEST_F(FrameMessages, PostedUpdateMessageShowsBothBuildsInTheAboutBox)
{
  EXPECT_TRUE(bus.Post(Main(), GetShowUpdateDlgMessage(), 0, 0, CUpdateDlgPayload{"20260101", "20261217"}));
  EXPECT_TRUE(surface.m_about.empty());
  bus.DispatchPosted();
  EXPECT_EQ(surface.m_about, (std::vector<CString>{"20260101\n20261217"}));
}

TEST_F(FrameMessages, ProgressMessageDrivesTheProgressServiceCentredOverTheFrame)
{
  auto recording = std::make_unique<CRecordingProgress>();
  CRecordingProgress* pRecording = recording.get();
  auto previous = InstallProgressService(std::move(recording));
  const UINT nProgress = RegisterWindowMessage(kRegMsgSetProgressBar);
  bus.Send(Main(), nProgress, 0, 0, CString("계산 중"));
  bus.Send(Main(), nProgress, 0, 40, CString("계산 중"));
  bus.Send(Main(), nProgress, 0, static_cast<LPARAM>(-1), CString("계산 중"));
  const std::vector<CProgressCall> expected = {{ProgressCallKind::Show, 0, "계산 중"},
                                               {ProgressCallKind::SetPos, 0, "계산 중"},
                                               {ProgressCallKind::SetPos, 40, "계산 중"},
                                               {ProgressCallKind::Hide, 0, ""}};
  EXPECT_EQ(pRecording->Calls(), expected);
  EXPECT_EQ(surface.m_nCentred, 1);
  InstallProgressService(std::move(previous));
}

// The registered messages of running commands reach the command line with their owned texts; a
// prompt without a text is dropped.
TEST_F(FrameMessages, RunningCommandsWriteTheCommandLine)
{
  const UINT nToolTip = RegisterWindowMessage(kRegMsgStatsToolTip);
  const UINT nPrefix = RegisterWindowMessage(kRegMsgCommandPrefix);
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0, CString("Select objects: ")), 0);
  EXPECT_EQ(bus.Send(Main(), nToolTip, 0, 0, CString("*cancel*")), 0);
  EXPECT_EQ(bus.Send(Main(), nToolTip, 13016, 1), 0);
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0, CString("*end*")), 0);
  EXPECT_EQ(bus.Send(Main(), nPrefix, 0, 0), 0);
  EXPECT_EQ(surface.m_cmdLine.GetLog(),
            (std::vector<CString>{"Select objects: *cancel*", "Command:  Erase"}));
  EXPECT_EQ(surface.m_cmdLine.GetPrompt(), "");
  EXPECT_EQ(surface.m_nCmdLineChanged, 4);
}

} // namespace
