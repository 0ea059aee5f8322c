// The option pages run headless in the sheet: tree ticks and grid rows written back into the
// flag words and fields, the structure combo, the refused entries, the group defaults and the
// plan-rotation grid.
#include "OptionTestSupport.h"

#include "Model/OptionItems.h"
#include "Pages/OptionIds.h"

#include "ArchiveBytes.h"
#include "Grid/GridDriver.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <span>

namespace
{

// Opens the option sheet on a chosen page, lets a script act as the user, and checks the records
// and the root once the sheet has closed. Edits reach the data by OK, by a change in the structure
// combo or by the default button, and Cancel takes none of that back. An entry that is refused
// blocks OK, a page change and a structure change alike. Most tests compare single fields; where
// nothing else may change, the stored bytes of the whole record are compared. This helper gives
// the flag word of a list with each item ticked.
DWORD AllBits(std::span<const COptionItem> items)
{
  return BuildOptionFlags(items, [](LPCTSTR) { return true; });
}

// Goes through the record's own Serialize, so a comparison covers whatever the record stores
// without naming the fields. A member that is not stored would not show up here.
ksar::test::Bytes RecordBytes(COutDrawingOptionData& record)
{
  return ksar::test::StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

TEST(OptionPages, GeneralOkRebuildsTheFlagWordFromTheTicksAlone)
{
  COptionSheetHarness h;
  // With all bits set, any bit carried over from the old word instead of being rebuilt from a tick
  // would remain visible.
  h.Record(0).m_dwGeneral = 0xFFFFFFFF;
  // Contradicts bit 0x8000 set above on purpose, to show which of the two the tree believes.
  h.Record(0).m_bDrawProPile = 0;
  EXPECT_EQ(h.Run(1,
                  [&](COptionSheet& sheet, CDialogDriver& driver)
                  {
                    EXPECT_TRUE(sheet.m_pageGeneral.m_treeOption.UserToggle("PLAN"));
                    EXPECT_EQ(sheet.m_pageGeneral.m_options.GetValue("DRAWPROPILE"), 0)
                        << "shown from the field, not from bit 0x8000";
                    driver.Ok();
                  }),
            IDOK);
  // PLAN was unticked, which removes 0x1. DRAWPROPILE was shown unticked because its field is 0,
  // so 0x8000 goes as well although it was set before.
  const DWORD expected = AllBits(kGeneralItems) & ~DWORD{0x1} & ~DWORD{0x8000};
  EXPECT_EQ(h.Record(0).m_dwGeneral, expected);
  EXPECT_EQ(h.Record(0).m_dwGeneral & (0x2000 | 0x4000 | 0xFFF00000), 0u) << "bits without an item end up 0";
}

TEST(OptionPages, DrawProPileSetsItsFieldAndBit0x8000)
{
  COptionSheetHarness h;
  h.Record(0).m_dwGeneral = 0;
  h.Record(0).m_bDrawProPile = 0;
  h.Run(1,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          // One tick has to reach two places, the separate field and the flag word, and the two
          // must agree afterwards.
          EXPECT_TRUE(sheet.m_pageGeneral.m_treeOption.UserToggle("DRAWPROPILE"));
          driver.Ok();
        });
  EXPECT_EQ(h.Record(0).m_bDrawProPile, TRUE);
  EXPECT_EQ(h.Record(0).m_dwGeneral, 0x8000u);
}

TEST(OptionPages, AStructureChangeWritesTheOldRecordFirstAndCancelKeepsIt)
{
  COptionSheetHarness h;
  // A value of its own for the second record, so the grid shows which record it was filled from.
  h.Record(1).m_dScaleSection = 40;
  h.Run(2,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CDrawingOptingDanmyeon& page = sheet.m_pageDanmyeon;
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(1, 1, "250"));
          EXPECT_TRUE(page.m_treeOption.UserToggle("DAN"));
          // The change itself saves the edits above into record 0 before record 1 is shown;
          // without that order they would be lost or land in the wrong record.
          EXPECT_TRUE(driver.SelectCombo(IDC_OPTION_STRUCTURE, 1));
          EXPECT_EQ(page.GetStructure(), 1);
          EXPECT_EQ(page.m_Grid.GetTextMatrix(1, 1), "40") << "the new structure's values are shown";
          EXPECT_EQ(h.Record(0).m_dScaleSection, 250.0);
          // DAN is bit 0x1 of the section word, and the toggle cleared it.
          EXPECT_EQ(h.Record(0).m_dwSection & 0x1, 0u);
          driver.Cancel();
        });
  EXPECT_EQ(h.Record(0).m_dScaleSection, 250.0) << "Cancel keeps what the combo wrote";
}

TEST(OptionPages, RefusedEntriesKeepThePageAndTheRecord)
{
  struct Case
  {
    const char* name;
    int nPage;
    int nRow;
    const char* text;
    const char* message;
  };
  // The rows cover three kinds of refusal: not a number, not a whole number, and out of range. The
  // limits differ by row: scales must be above 0, pile-table columns at least 2, steel rows at
  // least 1, and earthwork sections between 1 and 50, so 51 is just outside.
  const Case cases[] = {
      {"earthwork scale with a fraction", 2, 6, "75.6", "정수를 입력하십시오."},
      {"text that is not a number", 2, 3, "abc", "숫자를 입력하십시오."},
      {"blank entry", 5, 1, " ", "숫자를 입력하십시오."},
      {"scale 0", 1, 1, "0", "기본 스케일: 0보다 큰 값을 입력하십시오."},
      {"negative scale", 3, 2, "-20", "버팀보 스케일: 0보다 큰 값을 입력하십시오."},
      {"one pile-table column", 1, 12, "1", "파일천공표 횡수(col): 2 이상의 값을 입력하십시오."},
      {"no steel table rows", 5, 1, "0", "제원목록표 열수(row): 1 이상의 값을 입력하십시오."},
      {"earthwork sections per sheet above 50", 2, 7, "51",
       "페이지 당 토공 단면 출력 수: 1와(과) 50 사이의 값을 입력하십시오."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new harness for each case keeps the message list to this case alone.
    COptionSheetHarness h;
    const ksar::test::Bytes before = RecordBytes(h.Record(0));
    h.Run(c.nPage,
          [&](COptionSheet& sheet, CDialogDriver& driver)
          {
            CGridCtrl* pGrid = PageGrid(sheet, IDC_OPTION_GRID).Grid();
            ASSERT_NE(pGrid, nullptr);
            // The edit itself succeeds, since the value is judged only when the page is asked to
            // give up its data.
            EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(c.nRow, 1, c.text));
            driver.Ok();
            EXPECT_FALSE(sheet.IsEnded()) << "the sheet stays open";
            EXPECT_EQ(sheet.GetActiveIndex(), c.nPage);
            EXPECT_EQ(pGrid->GetFocusCell(), (CCellID{c.nRow, 1}));
            EXPECT_EQ(pGrid->GetTextMatrix(c.nRow, 1), c.text) << "the typed text is kept";
            // No case uses page 0, so this is a real attempt to leave.
            EXPECT_FALSE(sheet.SetActivePage(0)) << "nor can the page be left";
            auto* pPage = static_cast<COptionBase*>(sheet.GetActivePage());
            driver.SelectCombo(IDC_OPTION_STRUCTURE, 1);
            EXPECT_EQ(pPage->GetStructure(), 0) << "nor the structure changed";
            // The combo has to go back to the old structure, or it would name one structure while
            // the page shows another.
            EXPECT_EQ(sheet.m_comboStructure.GetCurSel(), 0);
            driver.Cancel();
          });
    ASSERT_FALSE(h.Boxes().Calls().empty());
    // Leaving the page and changing the structure may report again, so the first message is taken,
    // the one OK caused.
    EXPECT_EQ(h.Boxes().Calls().front().text, c.message);
    EXPECT_EQ(RecordBytes(h.Record(0)), before) << "nothing is written";
  }
}

TEST(OptionPages, WholeNumberEarthworkScaleIsStoredAsADouble)
{
  COptionSheetHarness h;
  h.Run(2,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          // The same row refuses 75.6 in the table above, so this is the accepted side of the
          // whole-number rule.
          PageGrid(sheet, IDC_OPTION_GRID).Edit(6, 1, "75");
          driver.Ok();
        });
  EXPECT_EQ(h.Record(0).m_dScaleTogong, 75.0);
  EXPECT_TRUE(h.Boxes().Calls().empty());
}

TEST(OptionPages, GroupDefaultsChangeOnlyTheirGroup)
{
  // Steel: the record after "기본값" equals a copy given the steel default alone.
  COptionSheetHarness h;
  COutDrawingOptionData& record = h.Record(0);
  record.m_dwSteel = 0;
  record.m_nJewonRows = 3;
  record.m_dScaleSteel = 7;
  record.m_dScaleSection = 333;
  // Copied after the odd values were set and before the sheet runs, so both records start alike
  // and differ only by what the button does.
  COutDrawingOptionData expected = record;
  expected.DefaultDrawingOptionSteel();
  h.Run(5,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          EXPECT_TRUE(driver.Click(IDC_OPTION_DEFAULT));
          EXPECT_EQ(sheet.m_pageSteel.m_Grid.GetTextMatrix(5, 1), "50");
          // Leaving by Cancel shows that the button writes into the record at once and that this
          // is not undone.
          driver.Cancel();
        });
  EXPECT_EQ(RecordBytes(record), RecordBytes(expected));
  EXPECT_EQ(record.m_dScaleSection, 333.0);

  // Whole-output details keep the three switches; the drawing-general default resets them.
  for (const int nPage : {4, 0})
  {
    SCOPED_TRACE(nPage);
    COptionSheetHarness g;
    g.root.m_bDetailPerStructure = 0;
    g.root.m_bDrawByMember = 0;
    g.root.m_bAddStrutBolt = 1;
    g.root.m_dScaleTotal[0] = 77;
    g.Run(nPage,
          [&](COptionSheet&, CDialogDriver& driver)
          {
            EXPECT_TRUE(driver.Click(IDC_OPTION_DEFAULT));
            driver.Cancel();
          });
    const bool bKept = nPage == 4;
    EXPECT_EQ(g.root.m_bDetailPerStructure, bKept ? 0 : 1);
    EXPECT_EQ(g.root.m_bDrawByMember, bKept ? 0 : 1);
    EXPECT_EQ(g.root.m_bAddStrutBolt, bKept ? 1 : 0);
    EXPECT_EQ(g.root.m_dScaleTotal[0], bKept ? 20.0 : 77.0);
  }
}

TEST(OptionPages, WholeOutputPageWritesTheRootSlotsOfItsRows)
{
  COptionSheetHarness h;
  h.Run(4,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CGridCtrl& grid = sheet.m_pageDetailTotal.m_Grid;
          // A heading row and twenty scales.
          EXPECT_EQ(grid.GetRowCount(), 21);
          EXPECT_EQ(grid.GetTextMatrix(1, 0), "기본 스케일");
          EXPECT_EQ(grid.GetTextMatrix(20, 0), "테이블");
          // The row order is not the slot order: rows 1, 2, 15 and 20 go to slots 15, 0, 17 and
          // 16. Four different numbers make any mix-up visible.
          PageGrid(sheet, IDC_OPTION_GRID).Edit(1, 1, "31");  // base scale
          PageGrid(sheet, IDC_OPTION_GRID).Edit(2, 1, "32");  // strut
          PageGrid(sheet, IDC_OPTION_GRID).Edit(15, 1, "35"); // main-girder bracing
          PageGrid(sheet, IDC_OPTION_GRID).Edit(20, 1, "36"); // table
          EXPECT_TRUE(sheet.m_pageDetailTotal.m_treeOption.UserToggle("DETAIL"));
          driver.Ok();
        });
  EXPECT_EQ(h.root.m_dScaleTotal[15], 31.0);
  EXPECT_EQ(h.root.m_dScaleTotal[0], 32.0);
  EXPECT_EQ(h.root.m_dScaleTotal[17], 35.0);
  EXPECT_EQ(h.root.m_dScaleTotal[16], 36.0);
  EXPECT_EQ(h.root.m_bDetailPerStructure, FALSE);
  // Unticking DETAIL went into its own field, so the flag word still holds the bits of the first
  // kDetailTotalItemCount items.
  EXPECT_EQ(h.root.m_dwDetailTotal, AllBits(std::span(kDetailItems).first(kDetailTotalItemCount)));
}

TEST(OptionPages, PlanRotationFollowsTheComboAndAnUnknownWallStoresMinusOne)
{
  COptionSheetHarness h;
  // Added in an order that is not alphabetical, so a list that sorted the names would give the
  // wrong index.
  h.project.Site(0)->AddRetainingWall()->SetWallName("W-B");
  h.project.Site(0)->AddRetainingWall()->SetWallName("W-A");
  h.project.Site(1)->AddRetainingWall()->SetWallName("S-1");
  h.Record(0).m_nRotateWall = 0; // "W-B", the first of the site's wall list
  h.Record(0).m_nRotateBase = 1;
  h.Record(1).m_nRotateWall = 0;
  h.Record(1).m_nRotateBase = 0;
  h.Run(1,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CGridCtrl& grid = sheet.m_pageGeneral.m_GridRotate;
          EXPECT_EQ(grid.GetTextMatrix(0, 0), "평면도 회전정보");
          EXPECT_EQ(grid.GetMergeOrigin(0, 1), (CCellID{0, 0})) << "the heading spans both columns";
          EXPECT_EQ(grid.GetTextMatrix(1, 1), "W-B");
          EXPECT_EQ(grid.GetTextMatrix(2, 1), "종점");
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).BeginEdit(1, 1));
          EXPECT_EQ(grid.GetComboStrings(1, 1), (std::vector<CString>{"W-B", "W-A"}));
          // Ends the edit without a choice, so that opening the list does not count as a change.
          grid.UserCancelEdit();
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).BeginEdit(2, 1));
          EXPECT_EQ(grid.GetComboStrings(2, 1), (std::vector<CString>{"시점", "종점"}));
          grid.UserCancelEdit();
          // The grid works with names but the record stores an index; W-A is second in the site's
          // list, so 1 is expected.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(1, 1, "W-A"));
          // Writes the rotation of record 0 before the walls of the second site are shown.
          EXPECT_TRUE(driver.SelectCombo(IDC_OPTION_STRUCTURE, 1));
          EXPECT_EQ(grid.GetTextMatrix(1, 1), "S-1");
          EXPECT_EQ(grid.GetTextMatrix(2, 1), "시점");
          // Renamed while the grid still shows S-1. When OK looks that name up, no wall of the
          // site has it, and -1 is stored instead of an index to some other wall.
          h.project.Site(1)
              ->GetRetainingWall(h.project.Site(1)->GetRetainingWallFirstKey())
              ->SetWallName("S-2");
          driver.Ok();
        });
  EXPECT_EQ(h.Record(0).m_nRotateWall, 1) << "W-A";
  EXPECT_EQ(h.Record(0).m_nRotateBase, 1);
  EXPECT_EQ(h.Record(1).m_nRotateWall, -1) << "the wall shown was renamed";
  // Writing the page also brings the record's count in line with the number of soil names at its
  // site.
  EXPECT_EQ(h.Record(0).m_nTogongCount, h.project.Site(0)->m_arrTogongSoilName.GetSize());
}

TEST(OptionPages, APageFirstShownAfterAComboChangeStartsOnTheDocumentsStructure)
{
  // Three sites, so that index 2 exists and differs clearly from the document's structure 0.
  COptionSheetHarness h(3);
  h.currentStructure = 0;
  h.Run(2,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          EXPECT_TRUE(driver.SelectCombo(IDC_OPTION_STRUCTURE, 2));
          EXPECT_EQ(sheet.m_pageDanmyeon.GetStructure(), 2);
          EXPECT_TRUE(sheet.SetActivePage(3));
          // Each page keeps a structure of its own. Page 3 had not been shown when the combo moved
          // to 2, so it starts from the document's 0 and does not follow the other page.
          EXPECT_EQ(sheet.m_pageDetail.GetStructure(), 0);
          driver.Cancel();
        });
}

} // namespace
