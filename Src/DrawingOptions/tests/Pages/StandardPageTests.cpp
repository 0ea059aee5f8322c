// The standard-sheet page: the plan levels kept to the support levels, the DXF file rows and their
// placements, the target sheets of the structure, and the write-back.
#include "OptionTestSupport.h"

#include "Pages/OptionIds.h"

#include "Grid/GridDriver.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

namespace
{

// Drives the standard page inside a running option sheet and checks both what the page shows and
// what the option record holds. Each test fills the sites or the record first, because the page
// reads them when the sheet opens at index 6. The callback then edits the grids or the tree and
// ends the sheet with Ok or Cancel. Checks inside the callback see changes made at once; checks
// after Run see what the closed sheet left behind.
void AddLevels(CKsarObj& site, int n)
{
  for (int i = 0; i < n; ++i)
    site.AddDataSppStep(CString());
}

// The order of the names matters: the page lists the plan first and the sections after it, so
// "A-A" becomes target 1 and "B-B" target 2.
void AddSections(CKsarObj& site, std::initializer_list<const char*> names)
{
  for (const char* name : names)
    site.AddDesignSec()->m_strSectionName = name;
}

TEST(StandardPage, PlanLevelsFollowTheSupportLevels)
{
  COptionSheetHarness h;
  AddLevels(*h.project.Site(0), 3);
  COutDrawingOptionData& record = h.Record(0);
  record.m_arrPlanLevel.Resize(5); // five stored entries of 0.0 for three levels
  h.Run(6,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CDrawingOptionPyojun& page = sheet.m_pagePyojun;
          // Opening the page has already cut the list from five entries to three and turned the
          // stored 0.0 values into 1.0, which the tree shows as ticked (-1).
          ASSERT_EQ(record.m_arrPlanLevel.GetSize(), 3);
          for (int i = 0; i < 3; ++i)
          {
            EXPECT_EQ(*record.m_arrPlanLevel[i], 1.0);
            CString key;
            // The keys count from 1 and the list from 0, so "2단" toggled below is entry 1, the one
            // expected to be 0.0 after OK.
            key.Format("%d단", i + 1);
            EXPECT_EQ(page.m_options.GetValue(key), -1) << key.GetString();
          }
          EXPECT_TRUE(page.m_treeOption.UserToggle("2단"));
          EXPECT_TRUE(page.m_treeOption.UserToggle("PLAN"));
          driver.Ok();
        });
  ASSERT_EQ(record.m_arrPlanLevel.GetSize(), 3);
  EXPECT_EQ(*record.m_arrPlanLevel[1], 0.0);
  EXPECT_EQ(*record.m_arrPlanLevel[2], 1.0);
  EXPECT_EQ(record.m_dwStandard & 0x2, 0u);
}

TEST(StandardPage, FileCountMakesPathRowsAndPlacements)
{
  COptionSheetHarness h;
  AddSections(*h.project.Site(0), {"A-A", "B-B"});
  COutDrawingOptionData& record = h.Record(0);
  // Queued before the sheet runs, since the path button pressed in the callback opens the file
  // dialog and takes this answer.
  h.Files().AddAnswer("/work/extra/note.dxf");
  h.Run(6,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CDrawingOptionPyojun& page = sheet.m_pagePyojun;
          EXPECT_EQ(page.GetTargets().GetSize(), 3);
          // Row 5 holds the file count and the path rows follow it, so a count of 2 gives 6 + 2 =
          // 8 rows, with the paths in rows 6 and 7.
          EXPECT_EQ(page.m_GridSetting.GetRowCount(), 6);
          // Typed before the count changes, so the refill has an entry not yet written to the
          // record that it could lose.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(1, 1, "250"));
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(5, 1, "2"));
          EXPECT_EQ(record.m_arrDxfPath.GetSize(), 2) << "the path list takes the count at once";
          ASSERT_EQ(page.m_GridSetting.GetRowCount(), 8);
          EXPECT_EQ(page.m_GridSetting.GetTextMatrix(6, 0), "Dxf File Path-1");
          EXPECT_EQ(page.m_GridSetting.GetTextMatrix(7, 0), "Dxf File Path-2");
          EXPECT_EQ(page.m_GridSetting.GetTextMatrix(1, 1), "250") << "typed entries survive the refill";
          // One heading row plus one row for each of the two files.
          ASSERT_EQ(page.m_GridPlace.GetRowCount(), 3);
          EXPECT_EQ(page.m_GridPlace.GetTextMatrix(0, 1), "위치");
          for (int r : {1, 2})
          {
            EXPECT_EQ(page.m_GridPlace.GetTextMatrix(r, 1), "평면도");
            EXPECT_EQ(page.m_GridPlace.GetTextMatrix(r, 2), "0.000");
            EXPECT_EQ(page.m_GridPlace.GetTextMatrix(r, 3), "0.000");
          }
          // Row 7 is the second path row, so the chosen file must end up in m_arrDxfPath[1].
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).PressButton(7, 1));
          EXPECT_EQ(h.Files().Requests().back().filters.size(), 1u) << "Dxf 파일 only";
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).BeginEdit(2, 1));
          // The order of the choices is part of the check, because the record stores a target as
          // its position in this list.
          EXPECT_EQ(page.m_GridPlace.GetComboStrings(2, 1), (std::vector<CString>{"평면도", "A-A", "B-B"}));
          page.m_GridPlace.UserCancelEdit();
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(2, 1, "B-B"));
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(2, 2, "12.5"));
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(1, 1, "없는 도면"));
          driver.Ok();
        });
  EXPECT_EQ(record.m_dScaleStandard, 250.0);
  ASSERT_EQ(record.m_arrDxfPath.GetSize(), 2);
  EXPECT_EQ(record.m_arrDxfPath[1], "/work/extra/note.dxf");
  ASSERT_EQ(record.m_arrDxfPos.GetSize(), 2);
  // z holds the target's position: "B-B" is 2 in the list of three, and a name that is not in the
  // list gets 3, one past the last position.
  EXPECT_EQ(record.m_arrDxfPos[0]->z, 3.0) << "an unknown target is the list size";
  EXPECT_EQ(record.m_arrDxfPos[1]->z, 2.0);
  EXPECT_EQ(record.m_arrDxfPos[1]->x, 12.5);
}

TEST(StandardPage, LoweringTheCountDropsPathsAndPlacementsAtOnce)
{
  COptionSheetHarness h;
  COutDrawingOptionData& record = h.Record(0);
  for (const char* path : {"a.dxf", "b.dxf", "c.dxf"})
    record.m_arrDxfPath.Add(path);
  // Sized to match the three paths, so each path has a placement when the count is lowered.
  record.m_arrDxfPos.Resize(3);
  record.m_arrDxfPos[0]->x = 5.0;
  h.Run(6,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          // Going from 3 to 1 keeps the first entry of both lists: "a.dxf" stays with its x of
          // 5.0, and the placement grid shrinks to the heading and one row.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(5, 1, "1"));
          EXPECT_EQ(record.m_arrDxfPath.GetSize(), 1);
          EXPECT_EQ(record.m_arrDxfPath[0], "a.dxf");
          EXPECT_EQ(sheet.m_pagePyojun.m_GridPlace.GetRowCount(), 2);
          EXPECT_EQ(sheet.m_pagePyojun.m_GridPlace.GetTextMatrix(1, 2), "5.000");
          driver.Cancel();
        });
  EXPECT_EQ(record.m_arrDxfPath.GetSize(), 1) << "Cancel does not undo the count";
}

TEST(StandardPage, TargetsAreThoseOfTheStructureShown)
{
  COptionSheetHarness h;
  // The section belongs to site 1 alone, so the list must grow from one target to two when the
  // combo moves from site 0 to site 1.
  AddSections(*h.project.Site(1), {"C-C"});
  h.Run(6,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          EXPECT_EQ(sheet.m_pagePyojun.GetTargets().GetSize(), 1) << "no design sections: only the plan";
          EXPECT_EQ(sheet.m_pagePyojun.GetTargets()[0], "평면도");
          EXPECT_TRUE(driver.SelectCombo(IDC_OPTION_STRUCTURE, 1));
          ASSERT_EQ(sheet.m_pagePyojun.GetTargets().GetSize(), 2);
          EXPECT_EQ(sheet.m_pagePyojun.GetTargets()[1], "C-C");
          driver.Cancel();
        });
}

TEST(StandardPage, RefusedEntries)
{
  struct Case
  {
    const char* name;
    UINT nGrid;
    int nRow, nCol;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"file count not a number", IDC_OPTION_GRID, 5, 1, "두 개", "숫자를 입력하십시오."},
      {"file count with a fraction", IDC_OPTION_GRID, 5, 1, "1.5", "정수를 입력하십시오."},
      {"standard scale 0", IDC_OPTION_GRID, 2, 1, "0", "평면도 스케일: 0보다 큰 값을 입력하십시오."},
      {"offset not a number", IDC_OPTION_GRID_SECOND, 1, 3, "x", "숫자를 입력하십시오."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so message boxes and record changes do not carry over to the
    // next.
    COptionSheetHarness h;
    // The stored path gives the placement grid its row 1, which the offset case edits, and a count
    // of 1 that must survive the refusal.
    h.Record(0).m_arrDxfPath.Add("a.dxf");
    h.Run(6,
          [&](COptionSheet& sheet, CDialogDriver& driver)
          {
            // The edit itself succeeds even for a text the page refuses. The refusal shows as a
            // message box and as a sheet that stays open after Ok, so Cancel has to end it.
            EXPECT_TRUE(PageGrid(sheet, c.nGrid).Edit(c.nRow, c.nCol, c.text));
            driver.Ok();
            EXPECT_FALSE(sheet.IsEnded());
            driver.Cancel();
          });
    ASSERT_FALSE(h.Boxes().Calls().empty());
    // The first box is the one compared; Ok may add further ones.
    EXPECT_EQ(h.Boxes().Calls().front().text, c.message);
    EXPECT_EQ(h.Record(0).m_arrDxfPath.GetSize(), 1);
    EXPECT_EQ(h.Record(0).m_dScaleStdPlan, 100.0);
  }
}

} // namespace
