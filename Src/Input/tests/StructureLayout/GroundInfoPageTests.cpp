// The ground-information page and its child pages: the stratum walk, cell surfaces, the boring
// list and log with their refusals and unit headers, defaults that keep entered data, stratum and
// water cells with their journaled steps, the stratum merge and the face division.
#include "InputTestProject.h"

#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"
#include "StructureLayout/GroundInfo/StratumWalk.h"

#include "BoringData.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdHistory.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Commands/GroundEntities.h"
#include "Grid/GridDriver.h"
#include "ProjectSetup/DlgBoringPattern.h"
#include "ProjectSetup/DlgGroundConstRef.h"
#include "Script/ModalScript.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarStratum.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

// ---- the stratum walk -------------------------------------------------------------------------------

TEST(StratumWalk, CellsOfTheColumnsLayersByTheirSoilCodes)
{
  using Cells = std::vector<CStratumWalkCell>;
  // codes holds one list of soil codes per column, top layer first. An expected cell is a list of
  // {column, layer} corners, with columns counted from 0 and layers from 1.
  struct Case
  {
    const char* name;
    std::vector<std::vector<LONG>> codes;
    BOOL bLineMode;
    Cells expected;
  };
  // Traced for the second case: code 2 is missing from column 1, so layer 2 of column 0 links to
  // layer 1 there, the layer above the gap. Code 3 then joins layer 3 of column 0 to layer 2 of
  // column 1. The triangle case with a missing layer follows the same rule in both other columns.
  const Case cases[] = {
      {"line mode, equal logs: one cell per layer, the second pass adds none",
       {{1, 2, 3}, {1, 2, 3}},
       TRUE,
       {{{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}, {{0, 3}, {1, 3}}}},
      {"line mode, a layer missing below links to the layer above it",
       {{1, 2, 3}, {1, 3}},
       TRUE,
       {{{0, 1}, {1, 1}}, {{0, 2}, {1, 1}}, {{0, 3}, {1, 2}}}},
      {"two columns outside line mode give no cell", {{1, 2}, {1, 2}}, FALSE, {}},
      {"one column in line mode gives no cell", {{1, 2}}, TRUE, {}},
      {"three equal columns: one triangle per layer",
       {{1, 2}, {1, 2}, {1, 2}},
       FALSE,
       {{{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 2}, {2, 2}}}},
      {"a layer only in the first column: its triangle meets the others above",
       {{1, 2, 3}, {1, 3}, {1, 3}},
       FALSE,
       {{{0, 1}, {1, 1}, {2, 1}}, {{0, 2}, {1, 1}, {2, 1}}, {{0, 3}, {1, 2}, {2, 2}}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WalkStratumColumns(c.codes, c.bLineMode), c.expected);
  }
}

// Guards against a walk that never advances; repeated equal codes are the input that keeps a
// column in place.
TEST(StratumWalk, EveryWalkEndsWithinItsBound)
{
  // Layers matching the next layer of the other column hold the walked column in place; the walk
  // still ends after at most (layers + 3) steps per pass.
  const std::vector<std::vector<LONG>> codes = {{1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}};
  const auto cells = WalkStratumColumns(codes, TRUE);
  // Layers 4 + 6 plus 3 give 13 steps a pass, so two passes can yield at most 26 cells.
  EXPECT_LE(cells.size(), static_cast<std::size_t>((4 + 6 + 3) * 2));
  // Without this, a walk that gave up at once would pass the bound too.
  EXPECT_FALSE(cells.empty());
}

// ---- cell surfaces ----------------------------------------------------------------------------------

TEST(GroundCellSurface, BandsTrianglesAndUnusablePoints)
{
  auto row = [](std::initializer_list<CVector> pts)
  {
    CVectorArray a;
    for (const CVector& p : pts)
      a.Add(p);
    return a;
  };
  // The line runs along x with width 4, so its edges lie at y = 2 and y = -2. The corners go along
  // one edge and return along the other, which is why index 0 has y = 2 and index 2 has y = -2.
  const CVectorArray band = GetGroundCellSurface(row({CVector(0, 0, 5), CVector(10, 0, 3)}), TRUE, 4.0);
  ASSERT_EQ(band.GetSize(), 4);
  EXPECT_DOUBLE_EQ(band.GetAt(0).y, 2.0);
  EXPECT_DOUBLE_EQ(band.GetAt(2).y, -2.0);
  EXPECT_DOUBLE_EQ(band.GetAt(1).z, 3.0) << "the band keeps the heights of its two points";
  // Outside line mode the three points are the surface themselves.
  EXPECT_EQ(
      GetGroundCellSurface(row({CVector(0, 0, 1), CVector(4, 0, 1), CVector(0, 3, 1)}), FALSE, 1.0).GetSize(),
      3);
  struct Case
  {
    const char* name;
    CVectorArray points;
    BOOL bLine;
    double dWidth;
  };
  // Each input leaves no usable area or direction: the vertical line, for one, has length in z but
  // none in plan, so there is no side to widen it to. An empty array is the answer to all of them.
  const Case unusable[] = {
      {"one distinct point", row({CVector(1, 1, 1), CVector(1, 1, 1)}), TRUE, 4.0},
      {"a vertical band line", row({CVector(1, 1, 1), CVector(1, 1, 5)}), TRUE, 4.0},
      {"no width", row({CVector(0, 0, 0), CVector(5, 0, 0)}), TRUE, 0.0},
      {"two points outside line mode", row({CVector(0, 0, 0), CVector(5, 0, 0)}), FALSE, 1.0},
      {"a non-finite point", row({CVector(0, 0, 0), CVector(NAN, 0, 0), CVector(0, 5, 0)}), FALSE, 1.0},
  };
  for (const Case& c : unusable)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetGroundCellSurface(c.points, c.bLine, c.dWidth).GetSize(), 0);
  }
}

// ---- the page ------------------------------------------------------------------------------------

class GroundInfoPage : public ::testing::Test
{
protected:
  // Builds three columns with equal layers at the corners of a right triangle, then opens the page
  // with its detail shown. The columns come first because the page lists them as it loads, and the
  // journal is cleared last so that tests count their own steps.
  void SetUp() override
  {
    Root().m_nUnitType = 1;
    // The unit texts are derived from m_nUnitType, so this call must follow every change of it.
    Root().SetStringUnitType();
    // Created in the order BH 2, BH10, BH 1, which differs from the listed order. Codes 0, 8 and 9
    // give soil, weathered rock and soft rock.
    m_colA = AddColumn("BH 2", 0.0, 0.0, {0, 8, 9});
    m_colB = AddColumn("BH10", 10.0, 0.0, {0, 8, 9});
    m_colC = AddColumn("BH 1", 0.0, 10.0, {0, 8, 9});
    m_user.emplace(m_project.Open(12010));
    ASSERT_TRUE(m_user->Check(IDC_INPUT_SHOW_DETAIL, 1));
    m_project.ClearJournal();
  }
  CInputLayoutGroundInfo& Page() { return *m_project.Input().GetDialogAs<CInputLayoutGroundInfo>(12010); }
  CKsarDataStd& Root() { return m_project.Root(); }
  CCmdManage& Manage() { return m_project.Manage(); }
  // The cast holds because m_boxes is constructed with a CRecordingMessageBox.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // The key must belong to an existing column, as the result is dereferenced at once.
  CKsarGeologicColSec& Column(const CString& strKey) { return *Root().GetGeoColSec(strKey); }

  // A column at (x, y) with top 10 m and a layer of each soil code, 3 m apart, with its entity.
  CString AddColumn(const CString& strName, double x, double y, std::initializer_list<LONG> codes)
  {
    CKsarGeologicColSec* pColumn = Root().AddGeoColSec();
    pColumn->m_dX = x;
    pColumn->m_dY = y;
    pColumn->GetBoringDataEx()->m_strName = strName;
    pColumn->GetBoringDataEx()->m_dELTop = 10.0;
    SetCodes(*pColumn, codes);
    // Made last, when the column already has its position, name and layers.
    CreateGeoColSecObject(m_project.Orbent(), Root(), pColumn->GetKey());
    // Tests keep keys instead of pointers and look the column up again on each use.
    return pColumn->GetKey();
  }
  static void SetCodes(CKsarGeologicColSec& column, std::initializer_list<LONG> codes)
  {
    // Creates the layers first; the loop below then fills them by index.
    column.MakeBoring(static_cast<LONG>(codes.size()));
    INT_PTR i = 0;
    for (LONG code : codes)
    {
      // The index advances here, so the depth below uses the next number: layer 0 ends at 3 m,
      // layer 1 at 6 m and layer 2 at 9 m.
      CBoringData* pLayer = column.GetBoringDataEx()->GetBoringByIndex(i++);
      pLayer->m_nSoilCode = code;
      // Class and code are set together, so the column starts out as consistent as after a pick in
      // the page.
      pLayer->m_nType = CKsarDataStd::GetBoringType(code);
      pLayer->m_dDepth = 3.0 * static_cast<double>(i);
    }
  }
  // Two keys make a link for line mode, three make a triangle.
  CString AddGroup(std::initializer_list<CString> columns)
  {
    CKsarGeologicColSecGroup* pGroup = Root().AddGeoColSecGroup();
    for (const CString& key : columns)
      pGroup->AddGeoColSecKey(key);
    return pGroup->GetKey();
  }
  void SelectTab(int nTab) { ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, nTab)); }
  CGridCtrl& Grid(CKsarInputBaseDlg& child, UINT nID = IDC_INPUT_GRID)
  {
    // The driver is a temporary; the grid it finds belongs to the child dialog and stays usable
    // after it.
    return *CDialogDriver(child).Grid(nID).Grid();
  }
  // Counts journal lines that contain the text; a line holding it twice still counts once.
  INT_PTR JournalCount(const char* pszText)
  {
    INT_PTR n = 0;
    for (const CString& line : m_project.Journal())
      n += line.Find(pszText) >= 0 ? 1 : 0;
    return n;
  }

  // Members are built in this order and destroyed in reverse. The recording service is thus in
  // place before the project exists and outlasts it, so no real message box can appear in between.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CString m_colA, m_colB, m_colC;
};

TEST_F(GroundInfoPage, ColumnsAreListedByBoringNameInTheCollatedOrder)
{
  CStringArray keys;
  Page().GetArrKeyGeoColSecSorted(keys);
  // BH 1, BH 2, BH10, whatever the order in which the columns were added.
  ASSERT_EQ(keys.GetSize(), 3);
  EXPECT_EQ(keys[0], m_colC);
  EXPECT_EQ(keys[1], m_colA);
  EXPECT_EQ(keys[2], m_colB);
  CGridCtrl& list = Grid(Page().m_boringList);
  EXPECT_EQ(list.GetTextMatrix(1, 0), "BH 1");
  EXPECT_EQ(list.GetTextMatrix(3, 0), "BH10");
  EXPECT_FALSE(list.IsCellEditable(1, 3)) << "Z is computed unless entered by hand";
  // The setup adds no group, so the second grid has just its notice.
  EXPECT_EQ(Grid(Page().m_boringList, IDC_INPUT_GRID2).GetTextMatrix(0, 0),
            CInputGroundBoringList::kNoGroups);
}

TEST_F(GroundInfoPage, TheLineInputSwitchChangesTheColumnsAndTheWidthIsStored)
{
  // The bar is a dialog of its own and needs its own driver.
  CDialogDriver bar(Page().m_barRock);
  AddGroup({m_colA, m_colB});
  ASSERT_TRUE(bar.Check(IDC_GROUND_LINE_INPUT, 1));
  EXPECT_TRUE(Root().IsInputLineMode());
  CGridCtrl& list = Grid(Page().m_boringList);
  EXPECT_EQ(list.GetTextMatrix(0, 1), "STA.(m)");
  EXPECT_EQ(list.GetTextMatrix(0, 2), "이격거리(m)");
  CGridCtrl& network = Grid(Page().m_boringList, IDC_INPUT_GRID2);
  EXPECT_EQ(network.GetTextMatrix(0, 0), "연결 번호");
  // One column for the number and one for each end of the link; a triangle needs three ends, hence
  // four columns after the switch back.
  EXPECT_EQ(network.GetColumnCount(), 3);
  EXPECT_EQ(network.GetTextMatrix(1, 1), "BH 2");

  // Stored while typing, without the field losing focus.
  ASSERT_TRUE(bar.SetText(IDC_GROUND_LINE_WIDTH, "2.5"));
  EXPECT_DOUBLE_EQ(Root().GetWidthStratum(), 2.5);
  const std::size_t nBoxes = Boxes().Calls().size();
  // Passing through an empty or unfinished text is normal while typing, so the last number stays
  // and the message waits.
  ASSERT_TRUE(bar.SetText(IDC_GROUND_LINE_WIDTH, ""));
  ASSERT_TRUE(bar.SetText(IDC_GROUND_LINE_WIDTH, "넓게"));
  EXPECT_DOUBLE_EQ(Root().GetWidthStratum(), 2.5) << "a text that is no number stores nothing";
  EXPECT_EQ(Boxes().Calls().size(), nBoxes) << "no message while typing";
  // Leaving the field with the bad text still in it is what brings the message, exactly once.
  ASSERT_TRUE(bar.KillFocus(IDC_GROUND_LINE_WIDTH));
  ASSERT_EQ(Boxes().Calls().size(), nBoxes + 1);
  EXPECT_EQ(Boxes().Texts().back(), "숫자를 입력하십시오.");

  ASSERT_TRUE(bar.Check(IDC_GROUND_LINE_INPUT, 0));
  EXPECT_EQ(list.GetTextMatrix(0, 1), "x");
  EXPECT_EQ(network.GetTextMatrix(0, 0), "삼각망 번호");
  EXPECT_EQ(network.GetColumnCount(), 4);
}

TEST_F(GroundInfoPage, TheLayerCountIsAWholeNumberFromOneToAHundred)
{
  CGridDriver list = CDialogDriver(Page().m_boringList).Grid(IDC_INPUT_GRID);
  // Row 2 is "BH 2" (column A).
  ASSERT_TRUE(list.Edit(2, 4, "5"));
  // The count typed in the list is checked against the column after Apply.
  Page().OnButtonApply();
  EXPECT_EQ(Column(m_colA).GetSizeBoring(), 5);
  // Covers both ends of the range, a fraction and a word. Each starts from the valid 5 layers, so
  // any change would show.
  for (const char* pszBad : {"0", "-1", "1000", "2.5", "많이"})
  {
    SCOPED_TRACE(pszBad);
    const std::size_t nBoxes = Boxes().Calls().size();
    // The result is not asserted: what matters is that by the end of Apply a message has come and
    // the layers are unchanged.
    list.Edit(2, 4, pszBad);
    Page().OnButtonApply();
    EXPECT_EQ(Column(m_colA).GetSizeBoring(), 5) << "the column keeps its layers";
    ASSERT_GT(Boxes().Calls().size(), nBoxes);
    EXPECT_EQ(Boxes().Texts().back(), CInputGroundBoringList::kLayerCountMessage);
  }
}

TEST_F(GroundInfoPage, TheBoringLogShowsTheCurrentColumnInTheProjectsUnits)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  // Changing the key alone does not refresh the log; the two calls after it load the chosen
  // column.
  Page().m_strKeyColSec = m_colA;
  Page().SetGridData();
  Page().SetDataInit();
  CGridCtrl& log = Grid(Page().m_boringLog);
  // One header row and the three layers, so layer i is row i + 1.
  ASSERT_EQ(log.GetRowCount(), 4);
  EXPECT_EQ(log.GetTextMatrix(0, 6), "rt(kN/m³)");
  EXPECT_EQ(log.GetTextMatrix(0, 8), "c(kN/m²)");
  EXPECT_EQ(log.GetTextMatrix(0, 11), "허용부착응력(kN/m²)");
  EXPECT_EQ(log.GetTextMatrix(0, 12), "극한지지력(kN)");
  EXPECT_EQ(log.GetTextMatrix(1, 1), "토사");
  EXPECT_EQ(log.GetTextMatrix(2, 1), "풍화암");
  EXPECT_EQ(log.GetTextMatrix(3, 2), "연암");
  // The class in column 1 follows from the soil code, so it is shown grey and cannot be typed.
  EXPECT_FALSE(log.IsCellEditable(1, 1));
  EXPECT_EQ(log.GetItemBkColour(1, 1), GRID_CLR_READONLY);

  // The headers are made from the root's unit texts, so both steps are needed before asking for
  // them again.
  Root().m_nUnitType = 0;
  Root().SetStringUnitType();
  const auto headers = CInputGroundBoringLog::GetHeaders(Root());
  EXPECT_EQ(headers[6], "rt(tonf/m³)");
  EXPECT_EQ(headers[10], "마찰저항값(tonf/m²)");
  EXPECT_EQ(headers[12], "극한지지력(tonf)");
}

TEST_F(GroundInfoPage, ThePickedSoilSetsTheCodeAndTheClassFollowsIt)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().m_strKeyColSec = m_colA;
  Page().SetGridData();
  Page().SetDataInit();
  struct Case
  {
    const char* name;
    LONG code;
    LONG groundClass;
  };
  // Each class is reached by an older and a newer code, as 14 and 34 for class 1. Ending with clay
  // shows that the class also falls back to 0, since all picks go into the same layer.
  const Case cases[] = {{"취약암", 14, 1}, {"풍화암(WR)", 34, 1}, {"보통암", 22, 2}, {"연암(SR)", 35, 2},
                        {"극경암", 21, 3}, {"경암(HR)", 36, 3},   {"점토", 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Registered before the button press, which opens the popup and waits for it.
    CScopedModalScript script(CDlgBoringPattern::IDD,
                              [&](CDialogDriver& d)
                              {
                                // The radio ids are indexed by soil code, so the code itself
                                // selects the button.
                                d.Check(CDlgBoringPattern::kRadioIds[static_cast<std::size_t>(c.code)]);
                                d.Ok();
                              });
    ASSERT_TRUE(CDialogDriver(Page().m_boringLog).Grid(IDC_INPUT_GRID).PressButton(1, 2));
    const CBoringData* pLayer = Column(m_colA).GetBoringDataEx()->GetBoringByIndex(0);
    EXPECT_EQ(pLayer->m_nSoilCode, c.code);
    EXPECT_EQ(pLayer->m_nType, c.groundClass);
    // The grid must show the name of the new class without a reload by the test.
    EXPECT_EQ(Grid(Page().m_boringLog).GetTextMatrix(1, 1), CKsarDataStd::GetStrDigType(c.groundClass, 0));
  }
}

// φ follows N only in the edited row and only while it is the formula's value: an angle the user
// typed stays, "사용자 입력" keeps every angle, and the choice is the column's own.
TEST_F(GroundInfoPage, AnNEditDerivesTheAngleOfItsOwnRowOnly)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().m_strKeyColSec = m_colA;
  // The formula combo works on the bar's current column, so the bar has to follow the key before
  // the combo is used.
  Page().m_barBoring.SelectCurrentColumn();
  Page().SetGridData();
  Page().SetDataInit();
  CDialogDriver bar(Page().m_barBoring);
  ASSERT_TRUE(bar.SelectCombo(IDC_GROUND_FORMULA, 0)); // √12N + 15
  const CBoringDataEx& boring = *Column(m_colA).GetBoringDataEx();
  // Reads the layer afresh on each call, so it sees the effect of the latest edit.
  auto phi = [&](INT_PTR i) { return boring.GetBoringByIndex(i)->m_dFrictionAngle; };
  // Every layer has N = 10: round(√120 + 15) = round(25.95) = 26.
  EXPECT_DOUBLE_EQ(phi(0), 26.0);
  EXPECT_DOUBLE_EQ(phi(2), 26.0);
  CGridDriver log = CDialogDriver(Page().m_boringLog).Grid(IDC_INPUT_GRID);
  // Row 2 is layer 1. The value 10 differs from the formula's 26, which marks it as typed by hand.
  ASSERT_TRUE(log.Edit(2, 5, "10")); // the clay's angle typed
  ASSERT_TRUE(log.Edit(1, 3, "12"));
  EXPECT_EQ(boring.GetBoringByIndex(0)->m_nNValue, 12);
  EXPECT_DOUBLE_EQ(phi(0), 27.0) << "√(12 · 12) + 15 = 27";
  EXPECT_DOUBLE_EQ(phi(1), 10.0) << "the typed angle of another row stays";
  EXPECT_DOUBLE_EQ(phi(2), 26.0) << "another row's derived angle stays";
  // N = 20 would give round(√240 + 15) = 30, so a derived value could not be mistaken for the
  // typed 10.
  ASSERT_TRUE(log.Edit(2, 3, "20"));
  EXPECT_DOUBLE_EQ(phi(1), 10.0) << "the typed angle stays when its own N changes";

  ASSERT_TRUE(bar.SelectCombo(IDC_GROUND_FORMULA, CInputGroundBarBoring::kFormulaUser));
  // With the formula still active, N = 30 would give round(√360 + 15) = 34 instead of 26.
  ASSERT_TRUE(log.Edit(3, 3, "30"));
  EXPECT_DOUBLE_EQ(phi(2), 26.0) << "사용자 입력 derives nothing";
  EXPECT_EQ(Column(m_colA).m_nPhiFormula, CKsarGeologicColSec::kPhiUserInput);
  EXPECT_EQ(Column(m_colB).m_nPhiFormula, CKsarGeologicColSec::kPhiFormulaDefault) << "each column its own";
  // Column B was never touched, so its combo must return to the default although column A is on
  // user input.
  Page().m_strKeyColSec = m_colB;
  Page().m_barBoring.SelectCurrentColumn();
  EXPECT_EQ(Page().m_barBoring.m_cbFormula.GetCurSel(), CKsarGeologicColSec::kPhiFormulaDefault)
      << "the combo shows the shown column's formula";
}

// A layer bottom above the column top or above the layer before it is refused with a message; the
// stored depths stay and the log shows them again.
TEST_F(GroundInfoPage, ALayerBottomOutOfOrderIsRefused)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().m_strKeyColSec = m_colA;
  Page().SetGridData();
  Page().SetDataInit();
  CGridDriver log = CDialogDriver(Page().m_boringLog).Grid(IDC_INPUT_GRID);
  // The stored bottoms are 3, 6 and 9 m below the column top.
  const CBoringDataEx& boring = *Column(m_colA).GetBoringDataEx();
  // The first two depths go into row 1, where the bottom must lie below the top at 0; the third
  // goes into row 2, where it must lie below the 3 m of layer 1.
  for (const char* pszDepth : {"-4", "0", "2"}) // layer 2 below layer 1 (3 m) at 2 m
  {
    SCOPED_TRACE(pszDepth);
    const std::size_t nBoxes = Boxes().Calls().size();
    log.Edit(pszDepth == CString("2") ? 2 : 1, 4, pszDepth);
    // Exactly one message for each refused entry.
    ASSERT_EQ(Boxes().Calls().size(), nBoxes + 1);
    EXPECT_EQ(Boxes().Calls().back().text, CInputGroundBoringLog::kDepthOutOfOrder);
    EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(0)->m_dDepth, 3.0);
    EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(1)->m_dDepth, 6.0);
  }
  EXPECT_EQ(Grid(Page().m_boringLog).GetTextMatrix(1, 4), "3.000") << "the log shows the stored depth";
  // Between the top at 0 and the next bottom at 6 m, so the order holds.
  ASSERT_TRUE(log.Edit(1, 4, "4.5"));
  EXPECT_DOUBLE_EQ(boring.GetBoringByIndex(0)->m_dDepth, 4.5) << "a depth in order is stored";
}

// Each stored edit of the log is one step of the command history, as Ctrl+Z (13017) and Ctrl+Y
// (13018) run it: undo puts the old value back in the column and on the log, redo the new one; a
// refused entry adds no step.
TEST_F(GroundInfoPage, UndoAndRedoOfABoringLogEdit)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().m_strKeyColSec = m_colA;
  Page().SetGridData();
  Page().SetDataInit();
  CGridDriver log = CDialogDriver(Page().m_boringLog).Grid(IDC_INPUT_GRID);
  // Found again each time: undo and redo load the column's stored bytes into it.
  auto layer = [&](INT_PTR i) { return Column(m_colA).GetBoringDataEx()->GetBoringByIndex(i); };
  auto shown = [&](int r, int c) { return Grid(Page().m_boringLog).GetTextMatrix(r, c); };
  // The history may already hold steps from the setup, so the test counts from here.
  const std::size_t nSteps = Manage().GetHistory().GetUndoCount();
  const LONG nOldN = layer(1)->m_nNValue;
  const CString strOldN = shown(2, 3);

  ASSERT_TRUE(log.Edit(1, 4, "4.5"));
  ASSERT_TRUE(log.Edit(2, 3, "25"));
  // Sent after two valid edits: if it added a step, the first undo would no longer reach the N
  // edit.
  log.Edit(1, 4, "-4");
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), nSteps + 2) << "the refused depth adds no step";
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetName(), CInputGroundBoringLog::kEditStepName);

  // Undo runs backwards: the N edit goes first, the depth edit second.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(layer(1)->m_nNValue, nOldN) << "the N as it was";
  EXPECT_EQ(shown(2, 3), strOldN);
  EXPECT_DOUBLE_EQ(layer(0)->m_dDepth, 4.5) << "the earlier edit stays";
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_DOUBLE_EQ(layer(0)->m_dDepth, 3.0);
  EXPECT_EQ(shown(1, 4), "3.000") << "the log shows the depth put back";

  // Redo starts with the step undone last, which is the depth.
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_DOUBLE_EQ(layer(0)->m_dDepth, 4.5);
  EXPECT_EQ(shown(1, 4), "4.500");
}

// A typed entry shows at once as the log shows every value ("4.5" as "4.500"), not as typed.
// Another object picked in 3-D leaves the log on its column: the page reloaded then (as by any
// edit) still shows the column's layers, and an edit goes into that column. A picked column becomes
// the current one and stays so once the pick is cleared.
TEST_F(GroundInfoPage, TheLogKeepsItsColumnWhateverElseIsPickedIn3D)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().m_strKeyColSec = m_colA;
  Page().SetGridData();
  Page().SetDataInit();
  auto shown = [&](int r, int c) { return Grid(Page().m_boringLog).GetTextMatrix(r, c); };
  CGridDriver log = CDialogDriver(Page().m_boringLog).Grid(IDC_INPUT_GRID);
  ASSERT_TRUE(log.Edit(1, 4, "2.5"));
  EXPECT_EQ(shown(1, 4), "2.500") << "the typed depth in the log's format";

  // A plain line that belongs to no ground column, to serve as the unrelated pick.
  CVectorArray line;
  line.Add(CVector(0, 0, 0));
  line.Add(CVector(5, 0, 0));
  CCmdEttPolyline* pOther = m_project.Orbent().MakePolyLine(line, nullptr, "L", 0);
  ASSERT_NE(pOther, nullptr);
  pOther->SetSelection(TRUE);
  // A pick takes both the entity's selection flag and the manager's current entity; clearing one
  // undoes both again.
  Manage().SetCurEtt(pOther);
  Page().OnGridUpdate();
  EXPECT_EQ(Page().GetCurGeoColSec(), &Column(m_colA));
  ASSERT_EQ(Grid(Page().m_boringLog).GetRowCount(), 4) << "the header and the column's three layers";
  EXPECT_EQ(shown(1, 4), "2.500");
  // The log must still be bound to column A after the reload; 5.5 fits between its bottoms at 2.5
  // and 9 m.
  ASSERT_TRUE(log.Edit(2, 4, "5.5"));
  EXPECT_DOUBLE_EQ(Column(m_colA).GetBoringDataEx()->GetBoringByIndex(1)->m_dDepth, 5.5);
  pOther->SetSelection(FALSE);

  // The column is picked through its 3-D entity, which AddColumn made.
  CVxEntityObj* pColumnB = Manage().GetEtt(Column(m_colB).GetKeyEtt());
  ASSERT_NE(pColumnB, nullptr);
  pColumnB->SetSelection(TRUE);
  Manage().SetCurEtt(pColumnB);
  Page().OnGridUpdate();
  EXPECT_EQ(Page().m_strKeyColSec, m_colB) << "the picked column is the current one";
  pColumnB->SetSelection(FALSE);
  Manage().SetCurEtt(nullptr);
  Page().OnGridUpdate();
  EXPECT_EQ(Page().GetCurGeoColSec(), &Column(m_colB)) << "and stays so without a pick";
  // Column A's first bottom is now 2.5, so 3.000 can only come from column B.
  EXPECT_EQ(shown(1, 4), "3.000");
}

TEST_F(GroundInfoPage, AThreeDSelectionBeatsTheColumnCombo)
{
  Page().m_strKeyColSec = m_colA;
  EXPECT_EQ(Page().GetCurGeoColSec(), &Column(m_colA));
  CVxEntityObj* pEtt = Manage().GetEtt(Column(m_colB).GetKeyEtt());
  ASSERT_NE(pEtt, nullptr);
  pEtt->SetSelection(TRUE);
  Manage().SetCurEtt(pEtt);
  // The key still names column A; the picked entity wins as soon as it is asked, without a reload.
  EXPECT_EQ(Page().GetCurGeoColSec(), &Column(m_colB));
  // Takes the pick back, so that nothing stays selected when the fixture is torn down.
  pEtt->SetSelection(FALSE);
  Manage().SetCurEtt(nullptr);
}

TEST_F(GroundInfoPage, CommandsAndButtonsPerTab)
{
  CString strHelp;
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, "주상도 위치 입력");
  // Checked on the tab the page opens with, where this action starts the group command.
  Page().ExecuteActionBB();
  EXPECT_EQ(JournalCount("10032 \"GeocolsecGroup\""), 1);

  // The boring tab offers neither command, so both help texts are the common notice.
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, CKsarInputBaseDlg::kNoCommandHelp);
  Page().GetCommandHelpBB(strHelp);
  EXPECT_EQ(strHelp, CKsarInputBaseDlg::kNoCommandHelp);

  SelectTab(CInputLayoutGroundInfo::kTabRockLine);
  m_project.ClearJournal();
  // Default may ask a question on other tabs, so an unchanged count shows that it stays silent
  // here.
  const std::size_t nBoxes = Boxes().Calls().size();
  Page().OnButtonApply();
  Page().OnButtonDefault();
  EXPECT_TRUE(m_project.Journal().empty());
  EXPECT_EQ(Boxes().Calls().size(), nBoxes) << "Default asks nothing on the rock-line tab";
  EXPECT_EQ(Grid(Page().m_rockLine).GetTextMatrix(0, 0), CInputGroundRockLine::kNoGroup);
}

TEST_F(GroundInfoPage, TheBoringBarOpensOneReferencePopupAndKeepsIt)
{
  SelectTab(CInputLayoutGroundInfo::kTabBoring);
  CDialogDriver bar(Page().m_barBoring);
  // The popup does not exist until the button is first clicked.
  EXPECT_EQ(Page().m_barBoring.GetGroundConstRef(), nullptr);
  ASSERT_TRUE(bar.Click(IDC_GROUND_CONST_REF));
  const CDlgGroundConstRef* pPopup = Page().m_barBoring.GetGroundConstRef();
  ASSERT_NE(pPopup, nullptr);
  EXPECT_TRUE(pPopup->IsWindowVisible());
  EXPECT_EQ(pPopup->GetParent(), nullptr) << "a popup of its own";
  // Hidden, not destroyed: the second click must show this same object again instead of making
  // another. The cast is needed because the getter returns a const pointer.
  const_cast<CDlgGroundConstRef*>(pPopup)->ShowWindow(SW_HIDE);
  ASSERT_TRUE(bar.Click(IDC_GROUND_CONST_REF));
  EXPECT_EQ(Page().m_barBoring.GetGroundConstRef(), pPopup);
  EXPECT_TRUE(pPopup->IsWindowVisible());
}

TEST_F(GroundInfoPage, DefaultsOfANewSiteKeepTheEnteredGroundData)
{
  // The ground data is the project's: opening the page for the second site leaves every log.
  Column(m_colA).GetBoringDataEx()->GetBoringByIndex(0)->m_nNValue = 33;
  // A column with no layers at all, the one case that the defaults are expected to fill.
  CKsarGeologicColSec* pNew = Root().AddGeoColSec();
  pNew->MakeBoring(0);
  SelectTab(CInputLayoutGroundInfo::kTabLocation);
  // Switches to the second site, whose defaults must not reach back into the shared ground data.
  m_project.Input().m_nCurTempObj = 1;
  Page().SetDataDefault();
  EXPECT_EQ(Column(m_colA).GetSizeBoring(), 3);
  EXPECT_EQ(Column(m_colA).GetBoringDataEx()->GetBoringByIndex(0)->m_nNValue, 33);
  EXPECT_EQ(pNew->GetSizeBoring(), 1) << "only a column without layers gets one";

  // The water depths: a level that was set stays.
  Column(m_colA).GetBoringDataEx()->m_bWater = 1;
  // 4.0 differs from the default level of 10, the column top, so an overwrite would be seen.
  Column(m_colA).GetBoringDataEx()->m_dELWater = 4.0;
  SelectTab(CInputLayoutGroundInfo::kTabWater);
  m_project.Input().m_nCurTempObj = 0;
  // Clears the mark for this page, so the water defaults are due again for the first site.
  Root().GetTempObj(0)->SetDefaultedState(static_cast<LONG>(CInputLayoutGroundInfo::IDD), 0);
  Page().SetDataDefault();
  EXPECT_DOUBLE_EQ(Column(m_colA).GetBoringDataEx()->m_dELWater, 4.0);
  // No level was set for column B, so it gets its own top, a depth of 0.
  EXPECT_DOUBLE_EQ(Column(m_colB).GetBoringDataEx()->m_dELWater, 10.0);
}

TEST_F(GroundInfoPage, WaterDepthsSetTheWaterLevelBelowTheBoringTop)
{
  SelectTab(CInputLayoutGroundInfo::kTabWater);
  CGridDriver depths = CDialogDriver(Page().m_waterDepth).Grid(IDC_INPUT_GRID);
  // Borings run across the header in the listed order: column 1 is BH 1 (m_colC), column 2 is BH 2
  // (m_colA).
  EXPECT_EQ(Grid(Page().m_waterDepth).GetTextMatrix(0, 1), "BH 1");
  ASSERT_TRUE(depths.Edit(1, 1, "0"));
  EXPECT_DOUBLE_EQ(Column(m_colC).GetBoringDataEx()->m_dELWater, 10.0) << "depth 0: the water at the top";
  // Zero is a real depth, not an empty entry, so the water flag is set as well.
  EXPECT_EQ(Column(m_colC).GetBoringDataEx()->m_bWater, 1);
  ASSERT_TRUE(depths.Edit(1, 2, "2.5"));
  // The cell holds a depth, the column an elevation: 10 - 2.5 = 7.5.
  EXPECT_DOUBLE_EQ(Column(m_colA).GetBoringDataEx()->m_dELWater, 7.5);
}

TEST_F(GroundInfoPage, WaterCellsAreMadeOnePerGroupAfterTheOldOnesAreErased)
{
  // Without groups nothing is made and no creation step is started.
  Page().m_barWater.OnButtonMakeWater();
  EXPECT_EQ(JournalCount("10068"), 0);
  // One group of three columns, hence one water cell.
  AddGroup({m_colA, m_colB, m_colC});
  Page().m_barWater.OnButtonMakeWater();
  EXPECT_EQ(JournalCount("10068 \"지하수면 생성\""), 1);
  CVxLtEntityItem* pWater = m_project.Orbent().GetFixedLt(OrbentFixedLt::GroundWater);
  EXPECT_EQ(pWater->GetChildCount(), 1);
  // A second run erases the old cell first.
  Page().m_barWater.OnButtonMakeWater();
  // Exactly one erase step in total, so the first run, with nothing to erase, wrote none.
  EXPECT_EQ(JournalCount("10005 \"지하수면 삭제\""), 1);
  // Still one cell: the new one replaced the old instead of joining it.
  EXPECT_EQ(pWater->GetChildCount(), 1);
}

TEST_F(GroundInfoPage, ASecondStratumRunAsksToReplaceTheCells)
{
  const CString strGroup = AddGroup({m_colA, m_colB, m_colC});
  Page().m_barStratum.OnButtonMakeStratum();
  const CKsarGeologicColSecGroup& group = *Root().GetGeoColSecGroup(strGroup);
  // Three columns with the same three codes give one triangle per layer.
  EXPECT_EQ(group.GetStratumCellCount(), 3);
  EXPECT_EQ(JournalCount("10068 \"토층 생성\""), 1);
  // Each cell goes under the item of its ground class.
  EXPECT_EQ(m_project.Orbent().GetFixedLt(OrbentFixedLt::StratumSoil)->GetChildCount(), 1);
  EXPECT_EQ(m_project.Orbent().GetFixedLt(OrbentFixedLt::StratumWeatheredRock)->GetChildCount(), 1);

  // Answers are queued before the click, because the question is asked and answered inside it.
  Boxes().AddAnswer(IDNO);
  Page().m_barStratum.OnButtonMakeStratum();
  EXPECT_EQ(Boxes().Texts().back(), CInputGroundBarStratum::kReplaceQuestion);
  EXPECT_EQ(group.GetStratumCellCount(), 3) << "No keeps the cells";

  Boxes().AddAnswer(IDYES);
  Page().m_barStratum.OnButtonMakeStratum();
  // One erase step over both runs, so the No above erased nothing.
  EXPECT_EQ(JournalCount("10005 \"토층삭제\""), 1);
  // Six would mean that the new cells were added to the old ones.
  EXPECT_EQ(group.GetStratumCellCount(), 3) << "Yes replaces them";
  EXPECT_EQ(m_project.Orbent().GetFixedLt(OrbentFixedLt::StratumSoil)->GetChildCount(), 1);
}

TEST_F(GroundInfoPage, TheMergeNumbersRepeatedClassesAndDropsEmptyStrata)
{
  // Soil over weathered rock over soil in every column.
  for (const CString& key : {m_colA, m_colB, m_colC})
    SetCodes(Column(key), {0, 8, 0});
  AddGroup({m_colA, m_colB, m_colC});
  // A stratum that no layer of the columns uses, so it has no cells when the merge runs.
  CKsarStratum* pLeftOver = Root().AddStratum();
  pLeftOver->SetStratumName("경암");
  pLeftOver->SetStratumType(3);
  // The key is copied because the merge removes the stratum and pLeftOver can no longer be used.
  const CString strLeftOver = pLeftOver->GetKey();
  Page().m_barStratum.OnButtonMakeStratum();
  // The merge sorts the cells made by the step before, so the order of the two calls matters.
  Page().ArrangeStratum();
  ASSERT_NE(Root().GetStratumByName("토사1"), nullptr);
  ASSERT_NE(Root().GetStratumByName("토사2"), nullptr);
  ASSERT_NE(Root().GetStratumByName("풍화암1"), nullptr);
  // The level counts within one class from 0: the upper soil is 0, the lower soil 1, although rock
  // lies between them.
  EXPECT_EQ(Root().GetStratumByName("토사1")->GetIndexLevel(), 0);
  EXPECT_EQ(Root().GetStratumByName("토사2")->GetIndexLevel(), 1);
  // One triangle for each of the two soil layers.
  EXPECT_EQ(
      Root().GetStratumByName("토사1")->GetCellCount() + Root().GetStratumByName("토사2")->GetCellCount(), 2);
  // Two soils and one weathered rock; the added stratum would make four.
  EXPECT_EQ(Root().GetStratumCount(), 3) << "the stratum without cells is gone";
  EXPECT_EQ(Root().GetStratum(strLeftOver), nullptr);
  // The cells hang under their stratum entities.
  const auto* pEtt = Manage().GetEtt(Root().GetStratumByName("풍화암1")->GetKeyEtt());
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetChildCount(), 1);
}

TEST_F(GroundInfoPage, DivisionStartsOneRunPerStratumWithCells)
{
  Page().DivideExcavationFaces(FALSE);
  EXPECT_EQ(JournalCount("\"굴착벽면 수평분할\""), 0) << "no strata and no water: no action";
  AddGroup({m_colA, m_colB, m_colC});
  Page().m_barStratum.OnButtonMakeStratum();
  Page().ArrangeStratum();
  // Making and merging the strata journals steps too; clearing them leaves the division's own.
  m_project.ClearJournal();
  Page().DivideExcavationFaces(FALSE);
  // No water cells were made, so the strata alone account for the runs.
  EXPECT_EQ(JournalCount("\"굴착벽면 수평분할\""), static_cast<INT_PTR>(Root().GetStratumCount()));
  m_project.ClearJournal();
  // TRUE limits the division to selected faces, and the test selects none.
  Page().DivideExcavationFaces(TRUE);
  EXPECT_EQ(JournalCount("\"굴착벽면 수평분할\""), 0) << "nothing selected";
}

} // namespace
