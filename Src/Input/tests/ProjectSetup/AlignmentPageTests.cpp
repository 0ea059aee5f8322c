// The alignment page: the five tables of a line (crossed plan axes, metres and percent shown, mm and
// ratios stored), the row limits and messages, the check of bends and small radii on every plan
// edit and on import, the mode without alignments, renaming and deleting a line with its tree item,
// and the export request.
#include "AlignmentFixture.h"
#include "InputTestProject.h"

#include "ProjectSetup/AlignmentCheck.h"
#include "ProjectSetup/InputBaseLineInfo.h"

#include "Archive.h"
#include "Command/OrbentStd.h"
#include "File.h"
#include "FileDialogService.h"
#include "Grid/GridDriver.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "TempDir.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
// Drives the alignment page through its controls and compares the grid with the line behind it. A
// test prepares the project and its line first and shows the detail last, since the tables are
// loaded at that moment; those that need a changed line do these steps themselves instead of
// calling Open. Grid row 0 is the header, so data starts at row 1. Message boxes are recorded, and
// a test that expects no message checks that the record is empty.
class AlignmentPage : public ::testing::Test
{
protected:
  // Without a line m_pLine stays null, so tests that call this with FALSE go through Root()
  // instead.
  void Open(BOOL bWithLine = TRUE)
  {
    m_project.emplace(1);
    if (bWithLine)
      m_pLine = AddTestAlignment(Root());
    ShowDetail();
  }
  // The page loads its tables once the detail is shown.
  void ShowDetail()
  {
    m_driver.emplace(m_project->Open(12003));
    ASSERT_TRUE(m_driver->Check(IDC_INPUT_SHOW_DETAIL, 1));
  }
  CInputBaseLineInfo& Page() { return *m_project->Input().GetDialogAs<CInputBaseLineInfo>(12003); }
  CGridCtrl& Grid() { return Page().m_Grid; }
  CGridDriver GridDriver() { return m_driver->Grid(IDC_INPUT_GRID); }
  CKsarDataStd& Root() { return m_project->Root(); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CString Text(UINT nID)
  {
    CString s;
    Page().GetDlgItemText(static_cast<int>(nID), s);
    return s;
  }
  // Writes an alignment file with one line per radius (mm).
  CString WriteLineFile(std::initializer_list<double> radii)
  {
    CLineInfoApp app;
    for (double dRadius : radii)
    {
      // Copies the line by value, because the alignment it comes from is destroyed at the end of
      // this pass.
      std::unique_ptr<CLineInfoApp> pOne(MakeTestAlignment(dRadius));
      *app.AddLineInfo() = *pOne->GetLine(0);
    }
    const CString strPath = m_dir.File("road.lin").c_str();
    CFile file;
    EXPECT_TRUE(file.Open(strPath, CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    app.Serialize(ar);
    // Closing the archive flushes its buffer and needs the file still open, so the file is closed
    // after it.
    ar.Close();
    file.Close();
    return strPath;
  }

  // Members are destroyed in reverse order: the driver goes before the project, and the message
  // box recorder outlives both. m_pLine points into the project and is valid while that exists.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir m_dir;
  std::optional<CInputTestProject> m_project;
  std::optional<CDialogDriver> m_driver;
  CLineInfo* m_pLine = nullptr;
};

TEST(AlignmentCheck, RefusesBendsWithoutACurveAndRadiiBelowFiftyMetres)
{
  // Points and radii are in millimetres. The expected value is the index of the refused point,
  // here 0 for the single one, or -1 when the line is accepted. The limit itself passes: 50000 is
  // allowed and 49999 is not.
  const struct
  {
    CDPoint ip;
    double dRadius;
    int nExpected;
  } cases[] = {
      {CDPoint(100000.0, 100000.0), 0.0, 0},      // the line turns at the point without a curve
      {CDPoint(100000.0, 0.0), 0.0, -1},          // R = 0 on a straight run
      {CDPoint(100000.0, 100000.0), 50000.0, -1}, // 50 m is allowed
      {CDPoint(100000.0, 100000.0), 49999.0, 0},
      {CDPoint(100000.0, 100000.0), -60000.0, 0}, // a negative radius is below 50 m
  };
  for (const auto& c : cases)
  {
    CLineInfo line;
    line.SetPointStt(CDPoint(0.0, 0.0));
    line.AddIp(CLineSplit(c.ip, c.dRadius));
    line.SetPointEnd(CDPoint(200000.0, 0.0));
    EXPECT_EQ(FindUnsupportedIp(line), c.nExpected) << c.dRadius;
  }
}

TEST_F(AlignmentPage, ThePlanTableShowsCrossedAxesInMetresWithDashesAtBpAndEp)
{
  m_project.emplace(1);
  m_pLine = AddTestAlignment(Root());
  // Set before the detail is shown, so that the page loads it: 12500 mm appears as 12.500 m.
  m_pLine->SetStationStt(12500.0);
  ShowDetail();
  ASSERT_EQ(Grid().GetRowCount(), 4);
  EXPECT_EQ(Grid().GetTextMatrix(0, 1), "X 좌표 (m)");
  EXPECT_EQ(Grid().GetTextMatrix(1, 0), "BP");
  EXPECT_EQ(Grid().GetTextMatrix(2, 0), "IP 1");
  EXPECT_EQ(Grid().GetTextMatrix(3, 0), "EP");
  // EP lies at x = 200 m, y = 0: "X 좌표" shows the y.
  EXPECT_EQ(Grid().GetTextMatrix(3, 1), "0.000000");
  EXPECT_EQ(Grid().GetTextMatrix(3, 2), "200.000000");
  EXPECT_EQ(Grid().GetTextMatrix(2, 3), "60.000000");
  // The start and end points have no curve, so columns 3 to 5 have nothing to show for them.
  for (int r : {1, 3})
    for (int c = 3; c <= 5; ++c)
      EXPECT_EQ(Grid().GetTextMatrix(r, c), "-");
  EXPECT_EQ(Text(IDC_LINEINFO_NAME), "본선");
  EXPECT_EQ(Text(IDC_LINEINFO_STATION), "12.500");
}

TEST_F(AlignmentPage, ProfileTablesShowDashesAndPercentAndStoreMillimetresAndRatios)
{
  Open();
  ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, CInputBaseLineInfo::kTabDesignProfile));
  EXPECT_EQ(Grid().GetTextMatrix(1, 3), "-");
  EXPECT_EQ(Grid().GetTextMatrix(2, 3), "-");
  EXPECT_EQ(Grid().GetTextMatrix(2, 2), "13.000000");

  ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, CInputBaseLineInfo::kTabSlopeRight));
  EXPECT_EQ(Grid().GetTextMatrix(0, 2), "편경사 (%)");
  EXPECT_EQ(Grid().GetTextMatrix(1, 2), "2.000000");
  ASSERT_TRUE(GridDriver().Edit(1, 2, "2.5"));
  // The cell holds percent and the line a ratio: 2.5 is stored as 2.5 / 100 = 0.025 and shown
  // again with six decimals.
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeRight[0].dSlope, 0.025);
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[0].dSlope, -0.02) << "the other side keeps its own";
  EXPECT_EQ(Grid().GetTextMatrix(1, 2), "2.500000");

  ASSERT_TRUE(m_driver->SetText(IDC_LINEINFO_STATION, "12.5"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  EXPECT_DOUBLE_EQ(m_pLine->GetStationStt(), 12500.0);
  // Selecting the line again reloads the edit from the stored 12500 mm, which shows that metres
  // survive the way there and back.
  ASSERT_TRUE(m_driver->SelectCombo(IDC_LINEINFO_LINE, 0));
  EXPECT_EQ(Text(IDC_LINEINFO_STATION), "12.500");
}

TEST_F(AlignmentPage, APlanEditToASmallRadiusIsRefusedAndTheLineRestored)
{
  Open();
  // Column 3 is the radius in metres; 30 is below the limit of 50, so one message appears and both
  // the line and the cell go back to 60.
  ASSERT_TRUE(GridDriver().Edit(2, 3, "30"));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{kUnsupportedAlignmentMessage});
  EXPECT_DOUBLE_EQ(m_pLine->GetLineSplitByIp(0)->m_dR, 60000.0);
  EXPECT_EQ(Grid().GetTextMatrix(2, 3), "60.000000");

  // A coordinate edit that makes the point without a curve bend is checked too.
  ASSERT_TRUE(GridDriver().Edit(2, 3, "0"));
  EXPECT_EQ(Boxes().Calls().size(), 2u);
  EXPECT_DOUBLE_EQ(m_pLine->GetLineSplitByIp(0)->m_dR, 60000.0);

  // An allowed radius is stored without a further message, so the refusals before it left the page
  // usable.
  ASSERT_TRUE(GridDriver().Edit(2, 3, "80"));
  EXPECT_EQ(Boxes().Calls().size(), 2u);
  EXPECT_DOUBLE_EQ(m_pLine->GetLineSplitByIp(0)->m_dR, 80000.0);
}

TEST_F(AlignmentPage, ANonNumberIsRefusedAndNothingStored)
{
  Open();
  ASSERT_TRUE(GridDriver().Edit(2, 1, "abc"));
  ASSERT_FALSE(Boxes().Calls().empty());
  // Column 1 shows the crossed axis, so the value that must be unchanged is the stored y.
  EXPECT_DOUBLE_EQ(m_pLine->GetLineSplitByIp(0)->m_xyIp.y, 100000.0);
}

TEST_F(AlignmentPage, PlanRowsAreAddedAfterTheFocusRowUpToTheLimit)
{
  Open();
  // With EP focused nothing is added; with the header focused the row goes after BP.
  Grid().SetFocusCell(3, 1);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_ADD_ROW));
  EXPECT_EQ(Grid().GetRowCount(), 4);
  // The header counts as the row of BP here: the new point becomes IP 1 and the old one, known by
  // its radius of 60 m, moves on to IP 2.
  Grid().SetFocusCell(0, 1);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_ADD_ROW));
  ASSERT_EQ(Grid().GetRowCount(), 5);
  EXPECT_EQ(Grid().GetTextMatrix(2, 0), "IP 1");
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), "0.000000");
  EXPECT_EQ(Grid().GetTextMatrix(3, 0), "IP 2");
  EXPECT_EQ(Grid().GetTextMatrix(3, 3), "60.000000");
  EXPECT_EQ(m_pLine->GetIpsu(), 2);

  while (Grid().GetRowCount() < CInputBaseLineInfo::kMaxRows)
  {
    // The focus is set back to BP before each click. If it rested on EP, nothing would be added
    // and the loop would not end.
    Grid().SetFocusCell(1, 1);
    ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_ADD_ROW));
  }
  EXPECT_TRUE(Boxes().Calls().empty());
  // The grid is full now; this click must give the message and leave the row count as it is.
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_ADD_ROW));
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].text,
            "현재 IP수가 최대 IP수(100개))에 해당하므로 더 이상 추가할 수 없습니다.  ");
  EXPECT_EQ(Boxes().Calls()[0].caption, CInputBaseLineInfo::kPlanCaption);
  EXPECT_EQ(Grid().GetRowCount(), CInputBaseLineInfo::kMaxRows);
}

TEST_F(AlignmentPage, TheFirstAndLastRowsCannotBeDeleted)
{
  Open();
  for (int nTab : {CInputBaseLineInfo::kTabPlan, CInputBaseLineInfo::kTabGroundProfile,
                   CInputBaseLineInfo::kTabSlopeLeft})
  {
    ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, nTab));
    for (int r : {1, Grid().GetRowCount() - 1})
    {
      Grid().SetFocusCell(r, 1);
      ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_DELETE_ROW));
    }
  }
  // Three tables with two refused rows each give six messages.
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>(6, CInputBaseLineInfo::kFirstLastRowMessage));
  EXPECT_EQ(m_pLine->m_arrEarth.size(), 2u);
}

TEST_F(AlignmentPage, ASlopeRowIsAddedHalfwayAndDeletedAgain)
{
  Open();
  ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, CInputBaseLineInfo::kTabSlopeLeft));
  Grid().SetFocusCell(1, 1);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_ADD_ROW));
  ASSERT_EQ(m_pLine->m_arrSlopeLeft.size(), 3u);
  // The new station is the middle of its neighbours, (0 + 300000) / 2 = 150000 mm. The slope is
  // not interpolated but starts at 0, although the rows around it have -0.02 and -0.03.
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[1].dSta, 150000.0);
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[1].dSlope, 0.0);
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[2].dSta, 300000.0);
  EXPECT_EQ(m_pLine->m_arrSlopeRight.size(), 2u) << "each side has its own stations";
  Grid().SetFocusCell(2, 1);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_DELETE_ROW));
  ASSERT_EQ(m_pLine->m_arrSlopeLeft.size(), 2u);
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[1].dSta, 300000.0);
  EXPECT_DOUBLE_EQ(m_pLine->m_arrSlopeLeft[1].dSlope, -0.03);
}

TEST_F(AlignmentPage, TheBlankRowOfAnEmptyGroundProfileStoresNoPoint)
{
  m_project.emplace(1);
  m_pLine = AddTestAlignment(Root());
  m_pLine->m_arrEarth.clear();
  ShowDetail();
  ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, CInputBaseLineInfo::kTabGroundProfile));
  // An empty profile still shows the header and one blank row, so that there is a row to type
  // into.
  ASSERT_EQ(Grid().GetRowCount(), 2);
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  EXPECT_TRUE(Boxes().Calls().empty());
  EXPECT_TRUE(m_pLine->m_arrEarth.empty());
  // A partly filled row is refused as any other non-number.
  ASSERT_TRUE(GridDriver().Edit(1, 1, "10"));
  EXPECT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_TRUE(m_pLine->m_arrEarth.empty());
}

TEST_F(AlignmentPage, WithoutAlignmentsTheGridAndEditsAreEmptyAndImportDisabled)
{
  Open();
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_MODE_NONE));
  // Mode 2 means no alignment; a file import sets the mode to 0. The grid loses even its header
  // row.
  EXPECT_EQ(Root().m_nTypeInputLine, 2);
  EXPECT_EQ(Grid().GetRowCount(), 0);
  EXPECT_EQ(Text(IDC_LINEINFO_NAME), "");
  EXPECT_EQ(Text(IDC_LINEINFO_STATION), "");
  EXPECT_FALSE(Page().GetDlgItem(IDC_LINEINFO_IMPORT)->IsWindowEnabled());
  EXPECT_FALSE(Page().GetDlgItem(IDC_LINEINFO_ADD_ROW)->IsWindowEnabled());
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_MODE_FILE));
  EXPECT_TRUE(Page().GetDlgItem(IDC_LINEINFO_IMPORT)->IsWindowEnabled());
}

TEST_F(AlignmentPage, ImportAddsAFileWhoseLinesAllPassAndDiscardsOneWithASmallRadius)
{
  Open(FALSE);
  CScopedFileDialogService dialogs{std::make_unique<CScriptedFileDialogs>()};
  auto& scripted = *static_cast<CScriptedFileDialogs*>(dialogs.Get());
  scripted.AddAnswer(WriteLineFile({60000.0, 30000.0}));
  // A project without alignments starts in the mode "선형없음", where import is disabled.
  EXPECT_FALSE(Page().GetDlgItem(IDC_LINEINFO_IMPORT)->IsWindowEnabled());
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_MODE_FILE));
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_IMPORT));
  // One line below the limit rejects the whole file, including the line of 60 m that would pass,
  // with a single message.
  EXPECT_EQ(Root().GetTalvaneSize(), 0);
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{kUnsupportedAlignmentMessage});
  ASSERT_EQ(scripted.Requests().size(), 1u);

  // Writes over the same road.lin, which the first import has already read. A radius of exactly 50
  // m passes.
  scripted.AddAnswer(WriteLineFile({60000.0, 50000.0}));
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_IMPORT));
  ASSERT_EQ(Root().GetTalvaneSize(), 1);
  EXPECT_EQ(Root().GetTalvane(0)->GetLinesu(), 2);
  EXPECT_EQ(Root().m_nTypeInputLine, 0);
  EXPECT_EQ(Page().m_cbLine.GetCount(), 2);
  // The first line is shown at once: header, BP, one intersection point and EP.
  EXPECT_EQ(Grid().GetRowCount(), 4);

  // With a file in the project the import asks first; No imports nothing.
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_IMPORT));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseLineInfo::kAddFileQuestion);
  // Still two requests: the question comes before the file dialog, so No ends the import without
  // asking for a path.
  EXPECT_EQ(scripted.Requests().size(), 2u);
  EXPECT_EQ(Root().GetTalvaneSize(), 1);
}

TEST_F(AlignmentPage, ADamagedFileIsIgnored)
{
  Open(FALSE);
  const CString strPath = m_dir.File("bad.lin").c_str();
  CFile file;
  ASSERT_TRUE(file.Open(strPath, CFile::modeCreate | CFile::modeWrite));
  // Five bytes end long before a whole line does. Loading must cope with the early end of the
  // data, and below with a path that does not exist, without a message or a new file in the
  // project.
  file.Write("\x01\x00\x00\x00\x05", 5);
  file.Close();
  Page().LoadLineFile(strPath);
  Page().LoadLineFile(m_dir.File("missing.lin").c_str());
  EXPECT_EQ(Root().GetTalvaneSize(), 0);
  EXPECT_TRUE(Boxes().Calls().empty());
}

TEST_F(AlignmentPage, RenameAndDeleteFindTheLinesTreeItemByName)
{
  Open();
  CVxLtEntityItem* pAlignment = m_project->Orbent().GetFixedLt(OrbentFixedLt::Alignment);
  auto* pItem = new CVxLtEntityItem;
  // The item has to bear the line's name, since that is how the page finds it. It sits directly
  // under the alignment item here, without a group for a file in between.
  pAlignment->TakeLtEtt(pItem, "본선");

  ASSERT_TRUE(m_driver->SetText(IDC_LINEINFO_NAME, "북측선"));
  ASSERT_TRUE(m_driver->KillFocus(IDC_LINEINFO_NAME));
  EXPECT_EQ(m_pLine->GetName(), "북측선");
  // The item is looked up by the old name, so it has to be renamed along with the line or a later
  // delete would miss it.
  EXPECT_EQ(pItem->GetLtName(), "북측선");

  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_DELETE_LINE));
  EXPECT_EQ(Root().GetTalvaneSize(), 1);
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_DELETE_LINE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseLineInfo::kDeleteLineQuestion);
  EXPECT_EQ(Root().GetTalvaneSize(), 0);
  EXPECT_EQ(pAlignment->GetChildCount(), 0);

  // With no line left, the click reports this instead of asking, so no answer is prepared.
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_DELETE_LINE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseLineInfo::kNoLineMessage);
}

TEST_F(AlignmentPage, ExportAsksTheMainWindowForTheCurrentFile)
{
  Open();
  // Drops the messages sent while the page was opened, so that the count below covers the export
  // click alone.
  m_project->MainWindow().Clear();
  ASSERT_TRUE(m_driver->Click(IDC_LINEINFO_EXPORT));
  const auto sent = m_project->MainWindow().MessagesOf(CInputBaseLineInfo::kMsgExportAlignment);
  ASSERT_EQ(sent.size(), 1u);
  // The project holds one alignment file, at index 0.
  EXPECT_EQ(sent[0].wParam, 0u);
}
} // namespace
