// The steel and bolt selection popup: per kind and sub-kind the table listed, the radio groups
// shown and what OK writes (a combo list once, the bolt list with the table's properties, one
// bolted joint's bolt, kind 3's result text); the bolt and pipe columns in both unit systems; the
// strut and wedge pages' buttons preparing it.
#include "InputNumber.h"
#include "InputTestProject.h"
#include "MemberTypeEntry.h"

#include "MemberType/Popup/DlgSteelBoltSelect.h"
#include "MemberType/Strut/InputDefHwata.h"
#include "MemberType/Strut/InputDefStrut.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBolt.h"
#include "Skedra/Skedra.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Reads a catalogue text through the input parser. A text that does not parse is reported as a
// non-fatal failure naming the text, and the caller goes on with whatever d holds.
double Number(const CString& strText)
{
  double d = 0;
  EXPECT_TRUE(ParseInputNumber(strText, d)) << strText.GetString();
  return d;
}

constexpr UINT IDC_GRID = CDlgSteelBoltSelect::IDC_GRID;

// Counts exact matches instead of stopping at the first, so a result of 1 proves both that the
// name is in the list and that it was not added twice.
int Count(const CStringArray& list, const CString& strName)
{
  int n = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    n += list[i] == strName ? 1 : 0;
  return n;
}

// One dialog object serves every Run of a test, so fields set on it, and results it leaves behind,
// carry over from one opening to the next. Some tests below depend on that.
class SteelBoltSelectPopup : public ::testing::Test
{
protected:
  void SetUp() override { m_dlg.m_pStd = &m_project.Input(); }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // Must come before Run, because the fields are in place when the dialog opens. It writes all
  // five, with 0 for those left out, so nothing of an earlier case's pipe or angle choice stays
  // behind.
  void Set(int nKind, int nSubKind, int nPipeOption = 0, int nPipeFamily = 0, int nAngleFamily = 0)
  {
    m_dlg.m_nSelectKind = nKind;
    m_dlg.m_nSubKind = nSubKind;
    m_dlg.m_nPipeOption = nPipeOption;
    m_dlg.m_nPipeFamily = nPipeFamily;
    m_dlg.m_nAngleFamily = nAngleFamily;
  }
  // Opens the popup; the script acts on it, then OK.
  int Run(const std::function<void(CDialogDriver&)>& act)
  {
    // DoModal blocks until the dialog closes, so the script has to be registered first. It runs
    // inside DoModal, which is why capturing act and the test's locals by reference holds.
    CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                              [&](CDialogDriver& user)
                              {
                                act(user);
                                user.Ok();
                              });
    return static_cast<int>(m_dlg.DoModal());
  }
  // Ticks the row and answers the text of the table field for the row's id.
  CString TickRow(CDialogDriver& user, int nRow, const char* pszField = "Field2")
  {
    // The tick goes into column 0, while the row's id is read from column 1. Looking the name up
    // in the table by that id gives an expected value that does not rest on the text the grid
    // displays.
    EXPECT_TRUE(user.Grid(IDC_GRID).Check(nRow, 0));
    return DB().ReadDB(m_dlg.ListedTable().GetString(), "Field1", m_dlg.m_Grid.GetTextMatrix(nRow, 1), pszField);
  }
  BOOL Visible(CDialogDriver& user, UINT nID) { return user.Item(nID)->IsWindowVisible(); }

  // The order of these members matters: the recording message box is installed before the project
  // and the dialog are built, and is removed after both are destroyed.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CDlgSteelBoltSelect m_dlg;
};

// One opening of the popup and what it must show. The rows also pin how the pipe fields combine:
// family 1 with the option off still lists HSteel, family 1 with it on lists HighSteelPile, and
// family 0 with it on lists HSteel but keeps the pipe radios visible.
struct CSectionCase
{
  const char* pszName;
  int nKind, nSubKind, nPipeOption, nPipeFamily, nAngleFamily;
  const char* pszTable;
  BOOL bAngleRadios, bPipeRadios;
  int nColumns;
  // A pointer to member, since the catalogue belongs to the fixture's project and does not exist
  // when this table is initialised. The test applies it to DB().
  CStringArray CKsarDBDefault::*pList;
  const char* pszNameField; // the field the list holds
};

// clang-format off
const CSectionCase kSectionCases[] = {
    {"H for the strut list",         0, 0, 0, 1, 0, "HSteel",        FALSE, FALSE, 15, &CKsarDBDefault::m_sArrStrut,            "Field2"},
    {"pipe with the pipe option",    0, 0, 1, 1, 0, "HighSteelPile", FALSE, TRUE,  10, &CKsarDBDefault::m_sArrStrut,            "Field2"},
    {"H for the knee braces",        0, 1, 1, 0, 0, "HSteel",        FALSE, TRUE,  15, &CKsarDBDefault::m_sArrKneeBrace,        "Field2"},
    {"channel to the beam list",     1, 0, 0, 0, 2, "Channels",      TRUE,  FALSE, 16, &CKsarDBDefault::m_sArrConnectShear,     "Field2"},
    {"angle to the bracket angles",  1, 9, 0, 0, 1, "UnequalAngles", TRUE,  FALSE, 15, &CKsarDBDefault::m_sArrBogeoliAngle,     "Field2"},
    {"bolt to the piece brackets",   2, 5, 0, 0, 0, "Bolt",          FALSE, FALSE, 19, &CKsarDBDefault::m_sArrPieceBracketBolt, "Field3"},
};
// clang-format on

TEST_F(SteelBoltSelectPopup, EachKindListsItsTableShowsItsRadiosAndAddsTheTickedNameOnce)
{
  // All cases run against the same project, so names added by earlier cases stay in the lists. The
  // check counts one name and not the list's size, which keeps the cases independent.
  for (const CSectionCase& c : kSectionCases)
  {
    SCOPED_TRACE(c.pszName);
    Set(c.nKind, c.nSubKind, c.nPipeOption, c.nPipeFamily, c.nAngleFamily);
    CString strName;
    // The first pass puts the name in the list if it is not there yet; the second ticks the same
    // row again and must leave the count at 1.
    for (int nTime = 0; nTime < 2; ++nTime)
      ASSERT_EQ(Run(
                    [&](CDialogDriver& user)
                    {
                      EXPECT_EQ(m_dlg.ListedTable(), c.pszTable);
                      EXPECT_EQ(Visible(user, CDlgSteelBoltSelect::kAngleRadios[0]), c.bAngleRadios);
                      EXPECT_EQ(Visible(user, CDlgSteelBoltSelect::kPipeRadios[0]), c.bPipeRadios);
                      EXPECT_EQ(m_dlg.m_Grid.GetColumnCount(), c.nColumns);
                      // The id column has width 0, so the user does not see it, but its text stays
                      // readable and is what TickRow uses as the key.
                      EXPECT_EQ(m_dlg.m_Grid.GetColumnWidth(1), 0);
                      strName = TickRow(user, 3, c.pszNameField);
                    }),
                IDOK);
    // An empty name would mean that the lookup by id found nothing, and the count below would then
    // say nothing about the ticked row.
    ASSERT_FALSE(strName.IsEmpty());
    EXPECT_EQ(Count(DB().*c.pList, strName), 1) << strName.GetString();
  }
}

// The bolt list holds records, not plain names, so the test has to find the record by name and
// then look at its values as well.
TEST_F(SteelBoltSelectPopup, ABoltJoinsTheBoltListOnceWithTheTablesProperties)
{
  Set(2, 0);
  // Taken before the first opening. If the catalogue already has the bolt the size stays n,
  // otherwise two OKs together may raise it to n + 1, hence the upper bound below instead of an
  // exact size.
  const LONG n = DB().GetBoltSize();
  CString strName;
  for (int nTime = 0; nTime < 2; ++nTime)
    ASSERT_EQ(Run([&](CDialogDriver& user) { strName = TickRow(user, 4, "Field3"); }), IDOK);
  LONG nFound = 0;
  const CDBMatBolt* pBolt = nullptr;
  for (LONG i = 0; i < DB().GetBoltSize(); ++i)
    if (DB().GetBolt(i)->m_strName == strName)
    {
      ++nFound;
      pBolt = DB().GetBolt(i);
    }
  // Fatal on purpose of the lines below: with no match pBolt is still null and reading its
  // diameter would crash the test run.
  ASSERT_EQ(nFound, 1);
  EXPECT_LE(DB().GetBoltSize(), n + 1);
  EXPECT_GT(pBolt->m_dDia, 0.0);
  EXPECT_GT(pBolt->m_dAllowShear, 0.0) << "the allowable shear stress of the table";
}

TEST_F(SteelBoltSelectPopup, SubKindEightSetsOneBoltedJointsBoltAndAddsNothing)
{
  // Joint 0 is written and read below, so the default catalogue must hold at least one bolted
  // joint.
  ASSERT_GE(DB().GetBoltingSize(), 1);
  const LONG nBolts = DB().GetBoltSize();
  // The second joint's bolt is remembered only if there is one; the matching check at the end has
  // the same condition.
  const CString strOther = DB().GetBoltingSize() > 1 ? DB().GetBolting(1)->m_pBolt->m_strName : CString();
  Set(2, 8);
  // An index past the end: with one joint it is 3, while 0 is the sole valid index. OK still
  // returns IDOK, but joint 0 must not take the ticked bolt. This needs row 2 to be a different
  // bolt from the one joint 0 starts with.
  m_dlg.m_nTypeIndex = DB().GetBoltingSize() + 2;
  CString strName;
  ASSERT_EQ(Run([&](CDialogDriver& user) { strName = TickRow(user, 2, "Field3"); }), IDOK);
  EXPECT_NE(DB().GetBolting(0)->m_pBolt->m_strName, strName) << "an index naming no joint changes nothing";
  // Same dialog with kind 2 and sub-kind 8 still set, so the index is the one thing that differs
  // from the run before.
  m_dlg.m_nTypeIndex = 0;
  ASSERT_EQ(Run([&](CDialogDriver& user) { strName = TickRow(user, 2, "Field3"); }), IDOK);
  const CDBMatBolt& bolt = *DB().GetBolting(0)->m_pBolt;
  EXPECT_EQ(bolt.m_strName, strName);
  EXPECT_GT(bolt.m_dAllowShear, 0.0);
  // Sub-kind 8 writes into the joint's own bolt; the shared bolt list must keep its size through
  // both runs.
  EXPECT_EQ(DB().GetBoltSize(), nBolts);
  if (DB().GetBoltingSize() > 1)
  {
    EXPECT_EQ(DB().GetBolting(1)->m_pBolt->m_strName, strOther);
  }
}

TEST_F(SteelBoltSelectPopup, KindThreeReturnsTheHSectionsNameAndNoTickReturnsNone)
{
  Set(3, 0);
  CString strName;
  ASSERT_EQ(Run([&](CDialogDriver& user) { strName = TickRow(user, 5); }), IDOK);
  EXPECT_FALSE(strName.IsEmpty());
  EXPECT_EQ(m_dlg.m_strText, strName);
  // The dialog still holds the name from the run before. Confirming without a tick must clear it,
  // or a caller would take the old section for a new choice.
  ASSERT_EQ(Run([](CDialogDriver&) {}), IDOK);
  EXPECT_TRUE(m_dlg.m_strText.IsEmpty());
}

// Stored kgf, kgf/cm² and kg: shown as stored without SI, in N, MPa and N in SI.
TEST_F(SteelBoltSelectPopup, BoltAndPipeColumnsFollowTheUnitSystem)
{
  for (int nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit);
    // Set before Run, since each Run opens the dialog anew and fills the grid for the unit system
    // in force.
    m_project.Root().m_nUnitType = nUnit;
    // The tests expect 1 kgf to be shown as 10 N, not 9.80665: a stored 1.5 becomes "15.0" in SI.
    const double g = nUnit ? 10.0 : 1.0;
    Set(2, 0);
    std::vector<CString> shown;
    CString strId;
    CString strTitle;
    Run(
        [&](CDialogDriver&)
        {
          // Grid column and table field have the same number here, so column 4 is compared with
          // Field4 and column 16 with Field16.
          for (int c : {4, 6, 15, 16})
            shown.push_back(m_dlg.m_Grid.GetTextMatrix(2, c));
          strId = m_dlg.m_Grid.GetTextMatrix(2, 1);
          strTitle = m_dlg.m_Grid.GetTextMatrix(0, 4);
        });
    // Captures strId by reference, so it may be called only after Run has filled the id, and
    // before the pipe part below overwrites it.
    const auto stored = [&](const char* f) { return Number(DB().ReadDB("Bolt", "Field1", strId, f)); };
    CString e;
    e.Format("%.1f", stored("Field4") * g);
    EXPECT_EQ(shown[0], e);
    // Stress has its own factor: 1 kgf/cm² is 10 N on 100 mm², which is 0.1 MPa. A stored 1500 is
    // shown as "150.0".
    e.Format("%.1f", stored("Field6") * (nUnit ? 0.1 : 1.0));
    EXPECT_EQ(shown[1], e);
    e.Format("%.2f", stored("Field15") * g);
    EXPECT_EQ(shown[2], e);
    // Five decimals because the values are small: 0.00123 stays "0.00123" without SI and becomes
    // "0.01230" in SI, where one decimal would show "0.0" for both.
    e.Format("%.5f", stored("Field16") * g);
    EXPECT_EQ(shown[3], e);
    EXPECT_NE(shown[3], nUnit ? "0.000" : "0.00000") << "per-millimetre masses keep their digits";
    EXPECT_EQ(strTitle, nUnit ? "허용력\n1볼트마찰면\n(N)" : "허용력\n1볼트마찰면\n(kg)");

    Set(0, 0, 1, 1);
    CString strPipeWeight;
    CString strPipeArea;
    Run(
        [&](CDialogDriver&)
        {
          strId = m_dlg.m_Grid.GetTextMatrix(2, 1);
          strPipeArea = m_dlg.m_Grid.GetTextMatrix(2, 5);
          strPipeWeight = m_dlg.m_Grid.GetTextMatrix(2, 6);
          strTitle = m_dlg.m_Grid.GetTextMatrix(0, 6);
        });
    EXPECT_EQ(strTitle, nUnit ? "단위무게(N/m)\n" : "단위무게(kg/m)\n");
    e.Format("%.1f", Number(DB().ReadDB("HighSteelPile", "Field1", strId, "Field6")) * g);
    EXPECT_EQ(strPipeWeight, e) << "the unit weight column is converted";
    // Compared as text with the stored field, so even a change of the number's format would fail
    // here, while the weight above goes through the conversion and "%.1f".
    EXPECT_EQ(strPipeArea, DB().ReadDB("HighSteelPile", "Field1", strId, "Field5")) << "the area is not";
  }
}

TEST(SteelBoltSelectOnStrutPage, TheButtonsPrepareThePopupForTheirCells)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CDialogDriver user = project.Open(12061);
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  // The popup is a member of the page, so the scripts can read what the button set on it while the
  // dialog is open.
  auto& page = *project.Input().GetDialogAs<CInputDefStrut>(12061);
  CDlgSteelBoltSelect& popup = page.m_dlgSteelBoltSelect;
  struct CCell
  {
    UINT nGrid;
    int nRow, nCol, nKind, nSubKind, nPipe;
  };
  // (The shear reinforcement and beam piece buttons sit in hidden columns.)
  const CCell cells[] = {{IDC_INPUT_GRID, 1, 2, 0, 0, 1},
                         {IDC_INPUT_GRID, 2, 2, 0, 1, 1},
                         {IDC_STRUT_JACK_GRID, 1, 7, 2, 0, 0}};
  for (const CCell& c : cells)
  {
    SCOPED_TRACE(c.nCol);
    CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                EXPECT_EQ(popup.m_nSelectKind, c.nKind);
                                EXPECT_EQ(popup.m_nSubKind, c.nSubKind);
                                EXPECT_EQ(popup.m_nPipeOption, c.nPipe);
                                // Cancelling leaves the strut and the lists alone, so the next
                                // cell starts from the same state.
                                dlg.Cancel();
                              });
    ASSERT_TRUE(user.Grid(c.nGrid).Click(c.nRow, c.nCol));
    // The checks sit inside the script. Without this line a button that opens nothing would pass,
    // as none of them would have run.
    EXPECT_TRUE(script.WasUsed());
  }
  // The strut's section button adds the ticked H section to the strut list.
  CString strName;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              ASSERT_TRUE(dlg.Grid(IDC_GRID).Check(6, 0));
                              strName = db.ReadDB("HSteel", "Field1", popup.m_Grid.GetTextMatrix(6, 1), "Field2");
                              dlg.Ok();
                            });
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(1, 2));
  EXPECT_EQ(Count(db.m_sArrStrut, strName), 1);
  // One action: the picked section is the strut's at once, in the type and in its combo.
  const CKsarDBStrut& strut = *db.GetStrut(0);
  // A strut holds either a pipe or beams, and m_bPipe says which one to read for the name.
  EXPECT_EQ(strut.m_bPipe ? strut.m_pPipe->m_strName : strut.GetBeam(0)->m_strName, strName);
  EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 1), strName);
  // A Cancel leaves the section as it is.
  CScopedModalScript cancel(CDlgSteelBoltSelect::IDD, [](CDialogDriver& dlg) { dlg.Cancel(); });
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(1, 2));
  EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 1), strName);
}

TEST(SteelBoltSelectOnWedgePage, TheBoltButtonListsBoltsAndAppendsTheTickedOne)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CDialogDriver user = project.Open(12062);
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  auto& page = *project.Input().GetDialogAs<CInputDefHwata>(12062);
  const LONG nBolts = db.GetBoltSize();
  CString strName;
  CString strTable;
  int nFigureObjects = 0;
  CScopedModalScript script(
      CDlgSteelBoltSelect::IDD,
      [&](CDialogDriver& dlg)
      {
        strTable = page.m_dlgSteelBoltSelect.ListedTable();
        // Counted while the dialog is open, because that is when its view holds the drawn figure.
        nFigureObjects = page.m_dlgSteelBoltSelect.m_view.GetSkedra()->GetObjCount();
        ASSERT_TRUE(dlg.Grid(IDC_GRID).Check(5, 0));
        strName = db.ReadDB("Bolt", "Field1", page.m_dlgSteelBoltSelect.m_Grid.GetTextMatrix(5, 1), "Field3");
        dlg.Ok();
      });
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(2, 5));
  // Fatal, because the table name, the object count and the bolt name below are filled in by the
  // script alone.
  ASSERT_TRUE(script.WasUsed());
  EXPECT_EQ(strTable, "Bolt");
  EXPECT_GT(nFigureObjects, 0) << "the bolt figure is drawn";
  EXPECT_FALSE(strName.IsEmpty());
  LONG nFound = 0;
  for (LONG i = 0; i < db.GetBoltSize(); ++i)
    nFound += db.GetBolt(i)->m_strName == strName ? 1 : 0;
  EXPECT_EQ(nFound, 1);
  EXPECT_LE(db.GetBoltSize(), nBolts + 1);
}
} // namespace

namespace
{
TEST(SteelBoltSelectEntry, KindThreeAnswersTheTickedHSectionsName)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  CString strExpected;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              // The entry function creates the popup out of the test's reach, so
                              // the grid is taken from the dialog driver and cast to the type that
                              // offers GetTextMatrix.
                              auto& grid = static_cast<CGridCtrlMng&>(*dlg.Grid(IDC_GRID).Grid());
                              ASSERT_TRUE(dlg.Grid(IDC_GRID).Check(3, 0));
                              strExpected = db.ReadDB("HSteel", "Field1", grid.GetTextMatrix(3, 1), "Field2");
                              dlg.Ok();
                            });
  CString strResult;
  EXPECT_EQ(member_type_entry::RunSteelBoltSelect(&project.Input(), 3, strResult), IDOK);
  EXPECT_FALSE(strExpected.IsEmpty());
  EXPECT_EQ(strResult, strExpected);
  // With no input object the call must answer IDCANCEL.
  EXPECT_EQ(member_type_entry::RunSteelBoltSelect(nullptr, 3, strResult), IDCANCEL);
}
} // namespace
