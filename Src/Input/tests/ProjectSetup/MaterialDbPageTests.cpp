// The material catalogue page on a copy of the generated section database: stored weights shown
// in the project's unit system, Apply that never rewrites a catalogue table, the unit weights
// stored and refused, records added through the popups and deleted after the question, the tab
// strips' carried-over sub-kind, Next and Previous that store nothing, and the tie-rod detail
// the tie-cable tab shows.
#include "InputTestProject.h"

#include "ProjectSetup/DlgAddSection.h"
#include "ProjectSetup/DlgAddTieCable.h"
#include "ProjectSetup/InputBaseMaterialDB.h"
#include "ProjectSetup/MaterialDbLayouts.h"

#include "BasicConcInfo.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "DrawingEntry.h"
#include "DxfCanvasReader.h"
#include "DxfReader.h"
#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "ProgramFolders.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace
{
// These category numbers are the tab positions handed to Show. Category 3, whose table is Bolt, is
// written as a plain number in the tests, and the unit weight and friction categories use the
// page's own constants.
constexpr int kSteelShapes = 0;
constexpr int kPsSteel = 1;
constexpr int kSheetPiles = 2;
constexpr int kTieCables = 4;

// The page over an installed copy of the generated database in a resource folder of its own and a
// user folder beside it, opened the way the catalogue opens it.
class MaterialDbPage : public ::testing::Test
{
protected:
  // The folder overrides are set before the database is looked up and opened, so the lookup runs
  // with the test's own folders in force. The project is a member and already exists here, so its
  // database may be open and is closed first. A failed ASSERT skips the test body, but googletest
  // still runs TearDown.
  void SetUp() override
  {
    const CString strGenerated = FindProgramFile("TempDBData.qndb");
    ASSERT_FALSE(strGenerated.IsEmpty());
    m_resource = m_dir.Path() / "share/ksar";
    m_user = m_dir.Path() / "user/ksar";
    fs::create_directories(m_resource);
    fs::copy_file(strGenerated.GetString(), m_resource / "TempDBData.qndb");
    // The bytes are taken before the database is opened, so that ExpectInstalledUntouched can
    // later show that no write reached the installed file.
    m_installed = ksar::test::ReadAll(m_resource / "TempDBData.qndb");
    SetResourceFolder(m_resource.c_str());
    SetUserDataFolder(m_user.c_str());
    CDBControl& db = Db();
    if (db.IsOpenDB())
      db.CloseDBFile();
    ASSERT_TRUE(db.OpenDBFile(FindProgramFile("TempDBData.qndb")));
    m_driver.emplace(m_project.Open(12002));
  }
  // The page is hidden and the database closed while the folder overrides still hold, and only
  // then are the folders given back. m_driver is not used here, because it is empty when SetUp
  // stopped early.
  void TearDown() override
  {
    m_project.Input().HideDialog();
    Db().CloseDBFile();
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }

  CDBControl& Db() { return m_project.Project().Catalogue().m_pDBDefault->m_DBControl; }
  CInputBaseMaterialDB& Page() { return *m_project.Input().GetDialogAs<CInputBaseMaterialDB>(12002); }
  CGridCtrl& Grid() { return Page().m_Grid; }
  // The cast relies on m_boxes having been built with a CRecordingMessageBox. Putting another
  // service in m_boxes would make it invalid.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // With nSubKind left at -1 the sub-kind strip is not touched, so the page keeps the one it
  // carried over from the category before. The ASSERTs return from this helper only; the calling
  // test goes on after a failure.
  void Show(int nCategory, int nSubKind = -1)
  {
    ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, nCategory));
    if (nSubKind >= 0)
    {
      ASSERT_TRUE(m_driver->SelectTab(IDC_MATERIAL_SUBTAB, nSubKind));
    }
  }
  // Reads the records from the database rather than the grid, so a test can compare what is stored
  // with what is shown. EXPECT is used because an ASSERT cannot return from a function with a
  // result.
  std::vector<CStringArray> Rows(const char* table)
  {
    std::vector<CStringArray> rows;
    EXPECT_TRUE(Db().ReadTable(table, rows));
    return rows;
  }
  void ExpectInstalledUntouched() const
  {
    EXPECT_EQ(ksar::test::ReadAll(m_resource / "TempDBData.qndb"), m_installed);
  }

  // Members are destroyed in reverse order. The temporary folder therefore goes last, after the
  // project that has files in it, and the message box service is in place for the whole life of
  // the project.
  ksar::test::TempDir m_dir;
  fs::path m_resource;
  fs::path m_user;
  std::string m_installed;
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_driver;
};

CString Fixed(double d, int nDecimals)
{
  CString s;
  s.Format("%.*f", nDecimals, d);
  return s;
}

// The factors follow from g = 10. A stored weight of 94.004 kg/m is expected as 940.040 N/m, and a
// bolt stress of 1200 kgf/cm2 as 120.000 MPa, since 10 N over 100 mm2 is 0.1 MPa. In CGS the
// stored number is only formatted to the given decimals.
TEST_F(MaterialDbPage, StoredWeightsAreShownInTheProjectsUnitSystem)
{
  // clang-format off
  struct Case { const char* name; int nCategory; int nSubKind; const char* table; int nColumn; double dFactorSI; int nDecimals; };
  const Case cases[] = {
      {"H shape weight, column 7", kSteelShapes, 0, "HSteel", 7, 10.0, 3},
      {"I shape converts W in column 8", kSteelShapes, 2, "ISteel", 8, 10.0, 3},
      {"channel converts W in column 8", kSteelShapes, 5, "Channels", 8, 10.0, 3},
      {"equal angle x10 with one decimal", kSteelShapes, 3, "EqualAngles", 7, 10.0, 1},
      {"PS steel load, column 5", kPsSteel, -1, "PSSteelwire", 5, 10.0, 3},
      {"PS steel tensile load, column 6", kPsSteel, -1, "PSSteelwire", 6, 10.0, 3},
      {"PS steel weight, column 11", kPsSteel, -1, "PSSteelwire", 11, 10.0, 3},
      {"bolt shear stress kgf/cm2 shown in MPa", 3, -1, "Bolt", 5, 0.1, 3},
  };
  // clang-format on
  for (int nUnit : {1, 0})
  {
    m_project.Root().m_nUnitType = nUnit;
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(nUnit ? "SI" : "CGS");
      // Writing m_nUnitType is a plain assignment. Going to a different category first makes the
      // next Show a real tab change, so the grid is filled under the unit just set. Steel-shape
      // cases leave by way of PS steel, the others by way of steel shapes.
      Show(c.nCategory == kSteelShapes ? kPsSteel : kSteelShapes);
      Show(c.nCategory, c.nSubKind);
      const MaterialDbLayout* pLayout = Page().GetLayout();
      ASSERT_NE(pLayout, nullptr);
      const std::vector<CStringArray> rows = Rows(c.table);
      ASSERT_FALSE(rows.empty());
      ASSERT_EQ(Grid().GetRowCount(), pLayout->nHeaderRows + static_cast<int>(rows.size()));
      // The records start right below the header rows, so this row shows rows[0].
      const int r = pLayout->nHeaderRows;
      const double dStored = _ttof(rows[0][c.nColumn].GetString());
      EXPECT_EQ(Grid().GetTextMatrix(r, c.nColumn),
                Fixed(nUnit ? dStored * c.dFactorSI : dStored, c.nDecimals));
      // The column beside a converted one is shown as stored.
      const int nPlain = c.nColumn - 1;
      // The neighbour may be a converted column itself. For the PS steel tensile load in column 6
      // it is column 5, also converted, and the comparison with the raw text is skipped.
      if (pLayout->columns[static_cast<std::size_t>(nPlain)].conversion == MaterialDbConversion::None)
      {
        EXPECT_EQ(Grid().GetTextMatrix(r, nPlain), rows[0][nPlain]);
      }
      EXPECT_EQ(Grid().GetTextMatrix(0, c.nColumn), pLayout->Header(0, c.nColumn, nUnit));
    }
  }
}

TEST_F(MaterialDbPage, TheHShapeWeightHeaderNamesTheUnit)
{
  m_project.Root().m_nUnitType = 1;
  Show(kPsSteel);
  Show(kSteelShapes, 0);
  EXPECT_EQ(Grid().GetTextMatrix(0, 7), "단위무게(N/m)");
  m_project.Root().m_nUnitType = 0;
  // The detour over PS steel makes the return to the H shapes rebuild the header for the changed
  // unit type.
  Show(kPsSteel);
  Show(kSteelShapes, 0);
  EXPECT_EQ(Grid().GetTextMatrix(0, 7), "단위무게(kg/m)");
  EXPECT_FALSE(Grid().IsEditable()) << "the catalogue tables are read-only";
}

// The user folder starts without a database, and the add test finds one there after its write. The
// missing file is thus the sign that no Apply wrote anything. Each category is applied twice, so a
// page that has already been applied is covered too.
TEST_F(MaterialDbPage, ApplyNeverRewritesACatalogueTable)
{
  for (int nCategory : {kSteelShapes, kPsSteel, kSheetPiles, 3, kTieCables})
  {
    Show(nCategory);
    ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
    ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  }
  EXPECT_FALSE(fs::exists(m_user / "TempDBData.qndb")) << "no write, so no per-user copy";
  ExpectInstalledUntouched();
}

// Grid row r shows m_dUnitWeight[r - 1]: row 1 is weight 0 and row 2 is weight 1. Under SI the
// stored kgf/m³ is shown times 10 and divided by 1000, so 7850 reads 78.500, and a typed 80 goes
// back as 80 x 1000 / 10 = 8000.
TEST_F(MaterialDbPage, UnitWeightsAreStoredInKgfPerCubicMetreOnApplyOnly)
{
  m_project.Root().m_nUnitType = 1;
  CBasicConcInfo& conc = *m_project.Root().m_pBasicConcInfo;
  Show(CInputBaseMaterialDB::kUnitWeightCategory);
  ASSERT_EQ(Grid().GetRowCount(), 10);
  EXPECT_EQ(Grid().GetTextMatrix(1, 0), "  강재, 주강 단강");
  EXPECT_EQ(Grid().GetTextMatrix(1, 2), m_project.Root().GetStringUnitType("kgf/m³", 0));
  EXPECT_EQ(Grid().GetTextMatrix(1, 1), "78.500") << "7850 kgf/m³ with g = 10";

  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(1, 1, "80"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
  EXPECT_DOUBLE_EQ(conc.m_dUnitWeight[0], 8000.0);

  // An edit left by a tab change is lost.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(2, 1, "30"));
  Show(kSteelShapes);
  Show(CInputBaseMaterialDB::kUnitWeightCategory);
  EXPECT_DOUBLE_EQ(conc.m_dUnitWeight[1], 2800.0);
  // The grid is filled again from the stored 2800 (2800 x 10 / 1000 = 28), so the typed 30 is gone
  // from the screen as well.
  EXPECT_EQ(Grid().GetTextMatrix(2, 1), "28.000");
}

// Row 1 gets a good value and row 3 a bad one. Apply must therefore check all rows before it
// stores the first; storing row by row would already have changed weight 0 when row 3 is refused.
TEST_F(MaterialDbPage, ABadUnitWeightIsRefusedAndNothingIsStored)
{
  // clang-format off
  struct Case { const char* name; const char* pszText; const char* pszMessage; };
  const Case cases[] = {
      {"not a number", "abc", "숫자를 입력하십시오."},
      {"zero", "0", CInputBaseMaterialDB::kUnitWeightNotPositive},
      {"negative", "-5", CInputBaseMaterialDB::kUnitWeightNotPositive},
  };
  // clang-format on
  Show(CInputBaseMaterialDB::kUnitWeightCategory);
  const auto before = m_project.Root().m_pBasicConcInfo->m_dUnitWeight;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(1, 1, "81"));
    // The text is put straight into the cell, not typed through the driver, so that it is the
    // check made by Apply that meets it.
    Grid().SetTextMatrix(3, 1, c.pszText);
    // The recorder keeps the boxes of earlier cases. Counting from here proves that each Apply
    // shows exactly one message.
    const std::size_t nBoxes = Boxes().Texts().size();
    ASSERT_TRUE(m_driver->Click(IDC_BUTTON_APPLY));
    ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1);
    EXPECT_EQ(Boxes().Texts().back(), c.pszMessage);
    EXPECT_EQ(m_project.Root().m_pBasicConcInfo->m_dUnitWeight, before) << "not even the good row";
    // The refusal leaves the focus on the offending cell, ready to be corrected.
    EXPECT_EQ(Grid().GetFocusCell(), (CCellID{3, 1}));
  }
}

// The 8 rows are two header rows and the six fixed ones, which is why the loop reads from row 2.
// The merge check shows that the label cell beginning in row 2 reaches down to row 5, and row 6
// starts the next label.
TEST_F(MaterialDbPage, TheFrictionTabShowsItsSixFixedRows)
{
  Show(CInputBaseMaterialDB::kFrictionCategory);
  ASSERT_EQ(Grid().GetRowCount(), 8);
  ASSERT_EQ(Grid().GetColumnCount(), 4);
  const char* wobble[] = {"0.0066", "0.0050", "0.0066", "0.0007", "0.0010", "0.0007"};
  const char* curvature[] = {"0.30", "0.25", "0.30", "0.25", "0.20", "0.15"};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_EQ(Grid().GetTextMatrix(2 + i, 2), wobble[i]);
    EXPECT_EQ(Grid().GetTextMatrix(2 + i, 3), curvature[i]);
  }
  EXPECT_EQ(Grid().GetTextMatrix(6, 0), "고강도 강봉");
  EXPECT_EQ(Grid().GetMergeOrigin(5, 0), (CCellID{2, 0}));
}

TEST_F(MaterialDbPage, ButtonsAndTheCarriedOverSubKindFollowTheCategory)
{
  Show(kSteelShapes, 2);
  // The button's own WS_VISIBLE bit is tested. IsWindowVisible would also depend on whether the
  // parent windows are shown.
  EXPECT_TRUE(Page().m_btnAdd.GetStyle() & WS_VISIBLE);
  Show(kSheetPiles);
  // Both categories have a sub-kind 2, so the number is kept and picks the sheet-pile table at
  // that position. A number past the strip's end is brought down to the last tab, as the step from
  // 6 to 3 below shows.
  EXPECT_EQ(Page().GetSubKind(), 2);
  EXPECT_STREQ(Page().GetLayout()->pszTable, "SheetPile_AlternateBoxType");
  EXPECT_FALSE(Page().m_btnAdd.GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(Page().m_btnDelete.GetStyle() & WS_VISIBLE);
  EXPECT_FALSE(Page().m_btnSearch.GetStyle() & WS_VISIBLE);

  Show(kSteelShapes, 6);
  Show(kSheetPiles);
  EXPECT_EQ(Page().GetSubKind(), 3) << "sub-kind 6 becomes the last sheet-pile tab";
  EXPECT_EQ(Page().m_ctlSubTab.GetCurSel(), 3);
  Show(kTieCables);
  // Tie cables have no sub-kinds, so the strip is emptied, while the Add button hidden for sheet
  // piles comes back.
  EXPECT_EQ(Page().m_ctlSubTab.GetItemCount(), 0);
  EXPECT_TRUE(Page().m_btnAdd.GetStyle() & WS_VISIBLE);
}

TEST_F(MaterialDbPage, NextAndPreviousStoreNothing)
{
  Show(CInputBaseMaterialDB::kUnitWeightCategory);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(1, 1, "99"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_NEXT));
  EXPECT_EQ(m_project.Input().GetCurrentMenuID(), 12003u);
  EXPECT_DOUBLE_EQ(m_project.Root().m_pBasicConcInfo->m_dUnitWeight[0], 7850.0);
  // Next has moved to another page, so the page is opened again with a new driver. No category is
  // selected after that: the edit relies on the page coming back on the unit weights.
  m_driver.emplace(m_project.Open(12002));
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Edit(1, 1, "99"));
  ASSERT_TRUE(m_driver->Click(IDC_BUTTON_PREV));
  EXPECT_EQ(m_project.Input().GetCurrentMenuID(), 12001u);
  EXPECT_DOUBLE_EQ(m_project.Root().m_pBasicConcInfo->m_dUnitWeight[0], 7850.0);
  EXPECT_FALSE(m_project.Document().m_bModified);
}

// The expected area is 2 x 30 x 1.5 + 27 x 1.0 for flanges and web plus (4 - π) x 1.8² for the
// fillets, 119.781 cm² in all. The expected weight 94.004 is that area times 0.7848; with 0.785 it
// would be 94.028 and the test would fail.
TEST_F(MaterialDbPage, AnAddedHShapeGetsTheNextIndexInThePerUserCopy)
{
  Show(kSteelShapes, 0);
  const std::vector<CStringArray> before = Rows("HSteel");
  ASSERT_FALSE(before.empty());
  // The script has to be installed before the click, because the click runs the modal dialog to
  // its end. WasUsed then proves that the dialog really opened.
  CScopedModalScript script(
      CDlgAddSection::IDD,
      [](CDialogDriver& d)
      {
        for (auto [nID, pszText] :
             {std::pair{14255u, "300"}, {14253u, "300"}, {14260u, "10"}, {14274u, "15"}, {14281u, "18"}})
        {
          d.SetText(nID, pszText);
          // Focus loss is sent after each text, as when the user moves on to the next field, so
          // the dialog's handling of a finished entry runs before OK.
          d.KillFocus(nID);
        }
        d.Ok();
      });
  ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_ADD));
  EXPECT_TRUE(script.WasUsed());
  const std::vector<CStringArray> after = Rows("HSteel");
  ASSERT_EQ(after.size(), before.size() + 1);
  const CStringArray& added = after.back();
  CString strIndex;
  // The new index is the last record's index plus one, not the number of records. After a deletion
  // the count could give an index that is still in use.
  strIndex.Format("%d", _ttoi(before.back()[0].GetString()) + 1);
  EXPECT_EQ(added[0], strIndex);
  EXPECT_EQ(added[1], "H-300x300x10x15");
  // The size field is written with the sign ×, the name before it with the letter x. Both are
  // compared as exact text.
  EXPECT_EQ(added[2], "300×300");
  EXPECT_EQ(added[6], "119.781");
  EXPECT_EQ(added[7], "94.004");
  EXPECT_EQ(Grid().GetRowCount(), 2 + static_cast<int>(after.size())) << "the tab is reloaded";
  EXPECT_TRUE(fs::exists(m_user / "TempDBData.qndb"));
  ExpectInstalledUntouched();
}

// The number of stored fields differs by table: 14 for an unequal angle and 9 for a pipe. Each
// case also checks that the page still shows the same table after the reload and that its last
// grid row is the record just added.
TEST_F(MaterialDbPage, AddedPipesGetTheirNineFieldsAndUnequalAnglesTheirTable)
{
  // clang-format off
  struct Case { const char* name; int nSubKind; const char* table; std::vector<std::pair<UINT, const char*>> texts; std::size_t nFields; };
  const Case cases[] = {
      {"unequal angle", 4, "UnequalAngles", {{14255, "100"}, {14253, "75"}, {14260, "7"}, {14274, "10"}}, 14},
      {"steel pipe", 6, "SteelPile", {{14344, "318.5"}, {14260, "6.9"}, {14303, "67.55"}}, 9},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Show(kSteelShapes, c.nSubKind);
    const std::size_t nBefore = Rows(c.table).size();
    CScopedModalScript script(CDlgAddSection::IDD,
                              [&](CDialogDriver& d)
                              {
                                for (const auto& [nID, pszText] : c.texts)
                                {
                                  d.SetText(nID, pszText);
                                  d.KillFocus(nID);
                                }
                                d.Ok();
                              });
    ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_ADD));
    const std::vector<CStringArray> after = Rows(c.table);
    ASSERT_EQ(after.size(), nBefore + 1);
    EXPECT_EQ(static_cast<std::size_t>(after.back().GetSize()), c.nFields);
    EXPECT_STREQ(Page().GetLayout()->pszTable, c.table);
    EXPECT_EQ(Grid().GetTextMatrix(Grid().GetRowCount() - 1, 0), after.back()[0]);
  }
  const CStringArray pipe = Rows("SteelPile").back();
  EXPECT_EQ(pipe[1], "O-318.5");
  EXPECT_EQ(pipe[2], "318.5");
  EXPECT_EQ(pipe[3], "6.9");
  // Computed from the diameter and thickness, the area would be π x 31.16 x 0.69, about 67.545.
  // The stored 67.55 can therefore only be the typed text.
  EXPECT_EQ(pipe[4], "67.55") << "a pipe keeps the area the user typed";
}

TEST_F(MaterialDbPage, CancelOrATieCableWithNothingTypedAddsAsTheUserSaid)
{
  Show(kTieCables);
  const std::size_t nBefore = Rows("TieRod").size();
  {
    // Each script lives in a block of its own, so the Cancel script is gone before the OK script
    // for the same dialog is installed.
    CScopedModalScript script(CDlgAddTieCable::IDD, [](CDialogDriver& d) { d.Cancel(); });
    ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_ADD));
  }
  EXPECT_EQ(Rows("TieRod").size(), nBefore);
  {
    CScopedModalScript script(CDlgAddTieCable::IDD, [](CDialogDriver& d) { d.Ok(); });
    ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_ADD));
  }
  const std::vector<CStringArray> after = Rows("TieRod");
  ASSERT_EQ(after.size(), nBefore + 1);
  const CStringArray& added = after.back();
  // OK with nothing typed still adds a record: text fields stay empty and the number in field 3 is
  // written as 0.
  EXPECT_EQ(added[1], "");
  EXPECT_EQ(added[3], "0");
  EXPECT_EQ(added[19], "");
}

// The H-shape grid has two header rows, so grid row n holds record n - 2, and row 3 is before[1].
// With the focus in a header row Delete only shows the hint to select a record; the question comes
// for a record row alone.
TEST_F(MaterialDbPage, DeleteRemovesTheFocusRowAfterTheQuestion)
{
  Show(kSteelShapes, 0);
  const std::vector<CStringArray> before = Rows("HSteel");
  ASSERT_GE(before.size(), 2u);

  Grid().SetFocusCell(1, 1);
  ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_DELETE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBaseMaterialDB::kSelectToDelete) << "a header row";

  const int nRow = 3; // the second record
  const CString strQuestion = CInputBaseMaterialDB::DeleteQuestion(before[1][1]);
  // The answer is queued before the click, because the question is asked and answered while the
  // click is being handled.
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(nRow, 5));
  ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_DELETE));
  EXPECT_EQ(Boxes().Texts().back(), strQuestion);
  EXPECT_EQ(Rows("HSteel").size(), before.size()) << "No keeps the record";

  Boxes().AddAnswer(IDYES);
  // The focus is set again before the second try, so the deletion does not depend on where the
  // refused one left it.
  ASSERT_TRUE(m_driver->Grid(IDC_INPUT_GRID).Focus(nRow, 5));
  ASSERT_TRUE(m_driver->Click(IDC_MATERIAL_DELETE));
  const std::vector<CStringArray> after = Rows("HSteel");
  ASSERT_EQ(after.size(), before.size() - 1);
  for (const CStringArray& row : after)
    EXPECT_NE(row[0], before[1][0]);
  EXPECT_EQ(after[1][0], before[2][0]) << "only the record of that index went, not rows of equal dimensions";
  ExpectInstalledUntouched();
}

// Each steel-shape tab draws the figure of the grid's focus row (record 1 for row 2) by its own
// routine, the I shape included.
TEST_F(MaterialDbPage, EachSteelShapeTabDrawsTheFigureOfItsRow)
{
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD | WS_VISIBLE));
  Page().SetView(&view);
  std::vector<CDrawingEntryCall> log;
  drawing_entry::SetTestLog(&log);
  const struct
  {
    int nSubKind;
    CDrawingEntryCall call;
  } cases[] = {
      {0, {"DrawCatalogueSection", {0, 1, -1, 1, 0, 1}, {}}},
      {1, {"DrawCatalogueSection", {1, 1, -1, 1, 0, 1}, {}}},
      {2, {"DrawDataBaseISteel", {1, -1}, {}}},
      {3, {"DrawCatalogueSection", {2, 1, -1, 1, 0, 1}, {}}},
      {4, {"DrawCatalogueSection", {3, 1, -1, 1, 0, 1}, {}}},
      {5, {"DrawCatalogueSection", {4, 1, -1, 1, 0, 1}, {}}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nSubKind);
    Show(kSteelShapes, c.nSubKind);
    Grid().SetFocusCell(2, 1);
    // The log is emptied after the tab change and the focus move, so that its first entry belongs
    // to the draw call below and not to a redraw caused by those steps.
    log.clear();
    Page().DrawInputSkedraView(TRUE);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), c.call);
    EXPECT_GT(view.GetSkedra()->GetObjCount(), 0) << "the figure is drawn";
  }
  drawing_entry::SetTestLog(nullptr);
  Page().SetView(nullptr);
}

// This test uses no fixture and so no folder of its own; it reads the drawing that was built with
// the program. The file is read twice, once into a list of entities that can be counted and once
// into a drawing canvas.
TEST(TieRodDetail, TheBuiltDrawingReadsBackThroughTheDxfReaders)
{
  const CString strPath = FindProgramFile("dxf\\Tierod.dxf");
  ASSERT_FALSE(strPath.IsEmpty()) << "made at build time in the resource folder";
  const CDxfDocument doc = ReadDxfFile(strPath);
  std::size_t nLines = 0, nTexts = 0;
  for (const CDxfEntity& e : doc.m_entities)
  {
    // A polyline counts as one, however many segments it has, so the limit below is a minimum of
    // entities and not of drawn strokes.
    nLines += e.m_strType == "LINE" || e.m_strType == "LWPOLYLINE" ? 1 : 0;
    nTexts += e.m_strType == "TEXT" || e.m_strType == "MTEXT" ? 1 : 0;
  }
  EXPECT_GE(nLines, 3u);
  EXPECT_EQ(nTexts, 4u);
  CSkedra canvas;
  EXPECT_TRUE(DxfIn(canvas, strPath, nullptr));
}

} // namespace
