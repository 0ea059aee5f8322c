// The H-steel selection popup: per selection kind the radio buttons enabled, the family forced and
// the catalogue list OK adds to (once); kind 7 changing no catalogue, kind 8 with no such strut
// adding nothing; the tick rules of the shared tick grid (one row, column 0 only, cleared by a
// family change); SI unit weights; the figure by the row's id; and the strut page's angle button.
#include "InputNumber.h"
#include "InputTestProject.h"

#include "MemberType/Popup/DlgSteelSelect.h"
#include "MemberType/Strut/InputDefStrut.h"
#include "MemberType/Strut/InputDefStrutBracing.h"
#include "MemberType/Strut/InputDefStrutStiff.h"

#include "DrawingEntry.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

#include "Controls/Button.h"
#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
double Number(const CString& strText)
{
  double d = 0;
  EXPECT_TRUE(ParseInputNumber(strText, d)) << strText.GetString();
  return d;
}

constexpr UINT IDC_GRID = CDlgSteelSelect::IDC_GRID;

// Each test gets its own project and one popup object that is opened again by every Run, so
// results such as the chosen name stay readable after DoModal returns.
class SteelSelectPopup : public ::testing::Test
{
protected:
  void SetUp() override { m_dlg.m_pStd = &m_project.Input(); }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // Opens the popup with the kind and family; the script acts on the open popup, then OK.
  int Run(int nKind, int nFamily, const std::function<void(CDialogDriver&)>& act)
  {
    // Both fields are written for every opening, because the popup may change the family itself:
    // kind 3 opened with family 4 ends on family 0, and a second pass must start from 4 again.
    m_dlg.m_nSelectKind = nKind;
    m_dlg.m_nFamily = nFamily;
    CScopedModalScript script(CDlgSteelSelect::IDD,
                              [&](CDialogDriver& user)
                              {
                                // A failed ASSERT inside act returns from act alone, so OK is
                                // still pressed and the modal loop ends.
                                act(user);
                                user.Ok();
                              });
    return static_cast<int>(m_dlg.DoModal());
  }
  // Ticks the data row and answers the name the table holds for the row's id.
  CString TickRow(CDialogDriver& user, int nRow)
  {
    // The table is chosen by the family the popup holds at this moment, not by the one the caller
    // passed in, so the lookup also fits kinds that force a family.
    EXPECT_TRUE(user.Grid(IDC_GRID).Check(nRow, 0));
    return DB().ReadDB(CDlgSteelSelect::FamilyTable(m_dlg.m_nFamily), "Field1",
                       m_dlg.m_Grid.GetTextMatrix(nRow, 1), "Field2");
  }
  // Packs the enabled state of the five family radios into one number, bit i for family i. For
  // example 0b01100 means that families 2 and 3 can be chosen, and 0b11101 all but family 1.
  unsigned EnabledRadios(CDialogDriver& user)
  {
    unsigned n = 0;
    for (int i = 0; i < 5; ++i)
      if (user.Item(CDlgSteelSelect::kFamilyRadios[i])->IsWindowEnabled())
        n |= 1U << i;
    return n;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CDlgSteelSelect m_dlg;
};

// One selection kind with the state the open popup must show and the list it feeds. The caller's
// family differs from the shown one where the kind forces it, as with kind 6, which turns 0 into
// 4.
struct CKindCase
{
  const char* pszName;
  int nKind;
  int nFamily;          // the caller's
  unsigned nEnabled;    // bit n: radio of family n
  int nShownFamily;
  // Some kinds share a list: 3 and 14 both feed m_sArrTMidPile, 6 and 12 both feed
  // m_sArrStiffVerBig.
  CStringArray CKsarDBDefault::*pList; // the list OK adds to
};

// clang-format off
const CKindCase kKindCases[] = {
    {"stiffener list 0",             0, 2, 0b11101, 2, &CKsarDBDefault::m_sArrMidPileStiffner},
    {"kind 3 forces H",              3, 4, 0b00101, 0, &CKsarDBDefault::m_sArrTMidPile},
    {"kind 5 forces H, none enabled",5, 3, 0b00000, 0, &CKsarDBDefault::m_sArrStiffList5},
    {"kind 6 forces the channels",   6, 0, 0b00000, 4, &CKsarDBDefault::m_sArrStiffVerBig},
    {"U-bolt angles",                9, 3, 0b01100, 3, &CKsarDBDefault::m_sArrUBoltAngle},
    {"large horizontal stiffener",  10, 0, 0b11101, 0, &CKsarDBDefault::m_sArrStiffHorBig},
    {"small horizontal stiffener",  11, 4, 0b11101, 4, &CKsarDBDefault::m_sArrStiffHorSmall},
    {"large vertical stiffener",    12, 2, 0b11101, 2, &CKsarDBDefault::m_sArrStiffVerBig},
    {"small vertical stiffener",    13, 0, 0b11101, 0, &CKsarDBDefault::m_sArrStiffVerSmall},
    {"middle-pile stiffener",       14, 0, 0b11101, 0, &CKsarDBDefault::m_sArrTMidPile},
    {"middle-pile bracing",         15, 2, 0b11101, 2, &CKsarDBDefault::m_sArrMidPileBracing},
    {"side-pile bracing",           16, 3, 0b11101, 3, &CKsarDBDefault::m_sArrSidePileBracing},
    {"deck middle pile",            19, 0, 0b11101, 0, &CKsarDBDefault::m_sArrLMidPile},
};
// clang-format on

int Count(const CStringArray& list, const CString& strName)
{
  int n = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    n += list[i] == strName ? 1 : 0;
  return n;
}

TEST_F(SteelSelectPopup, EachKindEnablesItsRadiosForcesItsFamilyAndAddsTheTickedSectionOnce)
{
  // The project is shared by all cases. Kinds 3 and 14 both tick row 4 of family 0 for the same
  // list, so the later case finds the name already there and must still leave it once.
  for (const CKindCase& c : kKindCases)
  {
    SCOPED_TRACE(c.pszName);
    CString strName;
    // The second pass repeats the same tick, so an OK that appends without looking for the name
    // first would give a count of 2.
    for (int nTime = 0; nTime < 2; ++nTime)
      ASSERT_EQ(Run(c.nKind, c.nFamily,
                    [&](CDialogDriver& user)
                    {
                      EXPECT_EQ(EnabledRadios(user), c.nEnabled);
                      // Read while the dialog is open: a forced family has to be in place before
                      // the user can tick a row of the wrong table.
                      EXPECT_EQ(m_dlg.m_nFamily, c.nShownFamily);
                      strName = TickRow(user, 4);
                    }),
                IDOK);
    ASSERT_FALSE(strName.IsEmpty());
    EXPECT_EQ(Count(DB().*c.pList, strName), 1) << strName.GetString();
  }
}

TEST_F(SteelSelectPopup, KindSevenLeavesTheCatalogueAndHandsBackIdAndName)
{
  CString strName;
  // The stiffener list is the one kind 0 feeds. Its size is compared afterwards to show that kind
  // 7 does not fall through to it.
  const INT_PTR nStiff = DB().m_sArrMidPileStiffner.GetSize();
  ASSERT_EQ(Run(7, 1,
                [&](CDialogDriver& user)
                {
                  EXPECT_EQ(EnabledRadios(user), 0b00011u);
                  strName = TickRow(user, 3);
                }),
            IDOK);
  // Kind 7 hands its result back in fields of the dialog: a flag, the name and the id. They are
  // read after DoModal has returned.
  EXPECT_EQ(m_dlg.m_nChosen, 1);
  EXPECT_EQ(m_dlg.m_strChosenName, strName);
  CString strId;
  strId.Format("%d", m_dlg.m_nChosenID);
  // The reverse of TickRow's lookup: it searches Field2 for the name and answers Field1, which
  // must be the id handed back. HSteelPile is the table of family 1, the family passed to Run.
  EXPECT_EQ(DB().ReadDB("HSteelPile", "Field2", strName, "Field1"), strId);
  EXPECT_EQ(DB().m_sArrMidPileStiffner.GetSize(), nStiff);
}

TEST_F(SteelSelectPopup, PushAnglesGoToTheStrutNamedByTheTypeIndexOnly)
{
  const INT_PTR n = DB().m_sArrPushAngle.GetSize();
  // An index beyond the last strut: with two struts it is 5. The row is ticked and OK succeeds,
  // yet the list must not grow.
  m_dlg.m_nTypeIndex = DB().GetStrutSize() + 3;
  ASSERT_EQ(Run(8, 2, [&](CDialogDriver& user) { TickRow(user, 5); }), IDOK);
  EXPECT_EQ(DB().m_sArrPushAngle.GetSize(), n) << "no such strut type";
  m_dlg.m_nTypeIndex = 0;
  CString strName;
  ASSERT_EQ(Run(8, 3,
                [&](CDialogDriver& user)
                {
                  EXPECT_EQ(EnabledRadios(user), 0b01100u);
                  strName = TickRow(user, 2);
                }),
            IDOK);
  // Fatal, because a count of 1 also guarantees that the list is not empty, which the index of
  // size - 1 below needs.
  ASSERT_EQ(Count(DB().m_sArrPushAngle, strName), 1);
  // The kinds are kept in a second array that runs parallel to the names, so both must be extended
  // together. The stored kind is not the family number: family 3 is stored as 2.
  EXPECT_EQ(DB().m_arrPushAngleKind[DB().m_sArrPushAngle.GetSize() - 1], 2) << "an unequal angle";
}

TEST_F(SteelSelectPopup, OneRowIsTickedFromColumnZeroOnlyAndAFamilyChangeClearsIt)
{
  // Kind 10 adds to this list, so its size shows at the end whether the cleared tick still had an
  // effect.
  const INT_PTR n = DB().m_sArrStiffHorBig.GetSize();
  ASSERT_EQ(Run(10, 0,
                [&](CDialogDriver& user)
                {
                  CGridDriver grid = user.Grid(IDC_GRID);
                  const CTickSelectGrid& ticks = m_dlg.Ticks();
                  // Before the first tick the answer is -1, but after unticking it is 0. Both mean
                  // that no row is ticked, since the rows 0 and 1 are the header and data starts
                  // at row 2.
                  EXPECT_EQ(ticks.GetTickedRow(), -1);
                  ASSERT_TRUE(grid.Check(2, 0));
                  // Ticking row 5 must take the tick from row 2, so that OK has one row to act on.
                  ASSERT_TRUE(grid.Check(5, 0));
                  EXPECT_EQ(ticks.GetTickedRow(), 5);
                  EXPECT_FALSE(m_dlg.m_Grid.GetCheck(2, 0));
                  // The colours are checked in column 3, a data column, to show that the marking
                  // reaches beyond the tick cell. Row 2 must be back to the unticked colour.
                  EXPECT_EQ(m_dlg.m_Grid.GetItemFgColour(5, 3), kTickedText);
                  EXPECT_EQ(m_dlg.m_Grid.GetItemBkColour(5, 3), kTickedBack);
                  EXPECT_EQ(m_dlg.m_Grid.GetItemBkColour(2, 3), kUntickedBack);
                  // Check on a row that is already ticked works as a toggle and removes the tick.
                  ASSERT_TRUE(grid.Check(5, 0));
                  EXPECT_EQ(ticks.GetTickedRow(), 0) << "unticking leaves none";
                  ASSERT_TRUE(grid.Check(4, 0));
                  // A data cell neither ticks nor takes a text.
                  grid.Click(6, 3);
                  // Edit must refuse the text: the cells show catalogue values, and the tick on
                  // row 4 has to survive both the click and the attempt.
                  EXPECT_FALSE(grid.Edit(6, 3, "999"));
                  EXPECT_EQ(ticks.GetTickedRow(), 4);
                  EXPECT_FALSE(m_dlg.m_Grid.GetCheck(6, 0));
                  // Another family is another list: the tick goes.
                  ASSERT_TRUE(user.Click(CDlgSteelSelect::kFamilyRadios[4]));
                  EXPECT_EQ(m_dlg.m_nFamily, 4);
                  // Accepts -1 and 0 alike, as both stand for no tick, and rejects any data row,
                  // which would be 2 or higher.
                  EXPECT_LE(ticks.GetTickedRow(), 1);
                  EXPECT_FALSE(m_dlg.m_Grid.GetCheck(4, 0));
                }),
            IDOK);
  // The family change took away the last tick, so the OK pressed by Run had nothing to add.
  EXPECT_EQ(DB().m_sArrStiffHorBig.GetSize(), n) << "OK without a tick adds nothing";
}

TEST_F(SteelSelectPopup, HeaderHidesTheIdAndSiShowsTheUnitWeightInNewtons)
{
  for (int nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit);
    // The unit type has to be set before Run, because the header and the cells are filled when the
    // dialog opens.
    m_project.Root().m_nUnitType = nUnit;
    CString strStored;
    CString strShown;
    CString strTitle;
    Run(0, 0,
        [&](CDialogDriver&)
        {
          const CGridCtrlMng& g = m_dlg.m_Grid;
          EXPECT_EQ(g.GetColumnCount(), 15);
          EXPECT_EQ(g.GetColumnWidth(1), 0);
          EXPECT_EQ(g.GetTextMatrix(0, 3), "표준단면치수(mm)");
          EXPECT_EQ(g.GetTextMatrix(1, 3), "H×B");
          EXPECT_EQ(g.GetTextMatrix(1, 2), "공칭치수\n");
          strTitle = g.GetTextMatrix(0, 8);
          strShown = g.GetTextMatrix(2, 8);
          // Column 8 shows Field8, read here by the id of the same row, so the comparison does not
          // depend on the order in which the table is listed.
          strStored = DB().ReadDB("HSteel", "Field1", g.GetTextMatrix(2, 1), "Field8");
        });
    EXPECT_EQ(strTitle, nUnit ? "단위무게(N/m)" : "단위무게(kg/m)");
    CString strExpected;
    // SI multiplies the stored kg/m by 10: 17.2 is shown as "172.0", and as "17.2" without SI.
    strExpected.Format("%.1f", Number(strStored) * (nUnit ? 10.0 : 1.0));
    EXPECT_EQ(strShown, strExpected);
  }
}

TEST_F(SteelSelectPopup, TheFigureIsTheRecordOfTheCurrentRowsId)
{
  std::vector<CDrawingEntryCall> log;
  // The log lives on this test's stack, so it is detached again right after Run; a later drawing
  // call would otherwise write into a destroyed vector.
  drawing_entry::SetTestLog(&log);
  LONG nId = 0;
  Run(2, 3,
      [&](CDialogDriver& user)
      {
        // Drops the drawings made while the dialog opened, so what is left comes from moving the
        // focus to row 6.
        log.clear();
        ASSERT_TRUE(user.Grid(IDC_GRID).Focus(6, 2));
        // The id is taken while the dialog is open, as the expected second number of the logged
        // call. The first number is the family, 3 here.
        nId = m_dlg.Ticks().GetRowId(6);
      });
  drawing_entry::SetTestLog(nullptr);
  // Fatal, since back() on an empty vector is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().strName, "DrawCatalogueSection");
  EXPECT_EQ(log.back().numbers[0], 3.0);
  EXPECT_EQ(log.back().numbers[1], double(nId));
}

TEST(SteelSelectOnStrutPage, ThePushAngleButtonAddsAnAngleToTheCurrentStrut)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CDialogDriver user = project.Open(12061);
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  auto& page = *project.Input().GetDialogAs<CInputDefStrut>(12061);
  // Both values differ from what the button must set, kind 8 and family 2, so state left on the
  // popup cannot make the checks pass.
  page.m_dlgSteelSelect.m_nSelectKind = 0;
  page.m_dlgSteelSelect.m_nFamily = 4;
  CString strName;
  CScopedModalScript script(CDlgSteelSelect::IDD,
                            [&](CDialogDriver& popup)
                            {
                              EXPECT_EQ(page.m_dlgSteelSelect.m_nFamily, 2);
                              ASSERT_TRUE(popup.Grid(IDC_GRID).Check(7, 0));
                              // EqualAngles is the table for family 2, which the script has just
                              // checked.
                              strName = db.ReadDB("EqualAngles", "Field1",
                                                  page.m_dlgSteelSelect.m_Grid.GetTextMatrix(7, 1), "Field2");
                              popup.Ok();
                            });
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(1, 15));
  EXPECT_TRUE(script.WasUsed());
  EXPECT_EQ(page.m_dlgSteelSelect.m_nSelectKind, 8);
  EXPECT_EQ(Count(db.m_sArrPushAngle, strName), 1);
  // The button in column 15 serves the combo in column 14. The new name is expected at the end of
  // the combo's strings, so the page must have refreshed them after the popup closed.
  EXPECT_EQ(page.m_Grid.GetComboStrings(1, 14).back(), strName) << "the combo offers it after the save";
}

struct CSectionButtonCase
{
  const char* pszName;
  UINT nMenu;
  // Read for the two stiffener pages; the bracing case takes the other branch and ignores it.
  BOOL bLarge; // the stiffener type's large flag
  int nKind;
  const char* pszCaption;
  CStringArray CKsarDBDefault::*pList;
};

// clang-format off
const CSectionButtonCase kSectionButtons[] = {
    {"strut bracing",             12076, FALSE, 2,  "브레이싱 데이터 추가",          &CKsarDBDefault::m_sArrStrutBracing},
    {"large horizontal stiffener",12074, TRUE,  10, "대형 버팀보 보강재 데이터 추가", &CKsarDBDefault::m_sArrStiffHorBig},
    {"small horizontal stiffener",12074, FALSE, 11, "소형 버팀보 보강재 데이터 추가", &CKsarDBDefault::m_sArrStiffHorSmall},
    {"large vertical stiffener",  12075, TRUE,  12, "대형 버팀보 보강재 데이터 추가", &CKsarDBDefault::m_sArrStiffVerBig},
    {"small vertical stiffener",  12075, FALSE, 13, "소형 버팀보 보강재 데이터 추가", &CKsarDBDefault::m_sArrStiffVerSmall},
};
// clang-format on

TEST(SteelSelectOnSectionButtons, TheButtonOpensThePopupForThePagesListWithTheSectionsFamily)
{
  // Each case builds its own project, because it opens a different page or size and adds to the
  // catalogue.
  for (const CSectionButtonCase& c : kSectionButtons)
  {
    SCOPED_TRACE(c.pszName);
    CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
    CInputTestProject project;
    CDialogDriver user = project.Open(c.nMenu);
    CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
    // The two pages are unrelated types here, so both branches fill these pointers and the rest of
    // the test works on the popup and the grid alone.
    CDlgSteelSelect* pPopup = nullptr;
    CGridCtrlMng* pGrid = nullptr;
    if (c.nMenu == 12076)
    {
      auto* pPage = project.Input().GetDialogAs<CInputDefStrutBracing>(c.nMenu);
      pPopup = &pPage->m_dlgSteelSelect;
      pGrid = &pPage->m_Grid;
    }
    else
    {
      auto* pPage = project.Input().GetDialogAs<CInputDefStrutStiff>(c.nMenu);
      // The flag must go to the record the page is showing, hence the selected index: horizontal
      // for 12074, vertical for 12075.
      auto* pRec = c.nMenu == 12074 ? db.GetStrutStiffHor(db.m_nSelStrutStiffHor)
                                    : db.GetStrutStiffVer(db.m_nSelStrutStiffVer);
      ASSERT_NE(pRec, nullptr);
      pPage->Row().pfnSize(*pRec) = c.bLarge ? 1 : 0;
      // Has to follow the change of the flag: it loads the page again from the record, so the grid
      // read below belongs to the size under test.
      pPage->SetDataInit();
      pPopup = &pPage->m_dlgSteelSelect;
      pGrid = &pPage->m_Grid;
    }
    // The family expected in the popup is derived from the section name in the cell to the left of
    // the button, so the test does not fix which section the default type has.
    const int nFamily = CKsarInputStd::ImportType(pGrid->GetTextMatrix(2, 1));
    // The number selects one of five family tables, so anything outside 0 to 4 stops the case here
    // and prints the section name.
    ASSERT_TRUE(nFamily >= 0 && nFamily < 5) << pGrid->GetTextMatrix(2, 1).GetString();
    CString strName;
    CScopedModalScript script(CDlgSteelSelect::IDD,
                              [&](CDialogDriver& popup)
                              {
                                EXPECT_EQ(pPopup->m_nSelectKind, c.nKind);
                                EXPECT_EQ(pPopup->m_strCaption, c.pszCaption);
                                EXPECT_EQ(pPopup->m_nFamily, nFamily);
                                ASSERT_TRUE(popup.Grid(IDC_GRID).Check(3, 0));
                                strName = db.ReadDB(CDlgSteelSelect::FamilyTable(pPopup->m_nFamily), "Field1",
                                                    pPopup->m_Grid.GetTextMatrix(3, 1), "Field2");
                                popup.Ok();
                              });
    // Click returns after the popup has closed, so the script's results and the list can be
    // checked straight away.
    ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(2, 2));
    EXPECT_TRUE(script.WasUsed());
    EXPECT_EQ(Count(db.*c.pList, strName), 1) << strName.GetString();
  }
}
} // namespace
