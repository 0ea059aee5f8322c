// The drawing-general page: its switches and radio groups written into the root, the border file
// chosen in a file cell, the title-block grid kept in step with the border's attributes.
#include "OptionTestSupport.h"

#include "Pages/OptionIds.h"

#include "DrawZoraz.h"
#include "Grid/GridDriver.h"
#include "TempDir.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

namespace
{

// A border file whose title block has the code border's five attributes plus extra ones, or none.
CString WriteBorder(const ksar::test::TempDir& dir, const char* name, int nExtra,
                    bool bWithoutAttributes = false)
{
  CSkedraBlockDef border = MakeCodeBorderA1();
  // Attributes with reserved tags stay in the file even for a border "without attributes"; the
  // page is expected to treat such a border as having no title block.
  if (bWithoutAttributes)
    std::erase_if(border.attributes,
                  [](const CSkedraAttributeDef& a) { return !IsZorazReservedTag(a.strTag); });
  for (int i = 0; i < nExtra; ++i)
  {
    // Copies the last attribute so the new one inherits everything not set below. The list must
    // not be empty, so extras do not go together with a border stripped of its attributes.
    CSkedraAttributeDef extra = border.attributes.back();
    extra.strTag.Format("EXTRA%d", i + 1);
    extra.strPrompt.Format("추가%d", i + 1);
    extra.strDefault = "기본";
    border.attributes.push_back(extra);
  }
  const CString path = dir.File(name).c_str();
  WriteBorderFile(border, path);
  return path;
}

TEST(DrawingGeneralPage, TicksAndChoicesGoIntoTheRoot)
{
  COptionSheetHarness h;
  // Starts with bit 0x1 and must end with 0x4, so the two toggles show both a bit being cleared
  // and a bit being set.
  h.root.m_dwCommon = 0x1;
  h.root.m_nTypeEL = 0;
  h.root.m_nOutStd = 0;
  h.Run(0,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CDrawingOptionCommon& page = sheet.m_pageCommon;
          EXPECT_FALSE(sheet.m_comboStructure.IsWindowVisible()) << "no structure on this page";
          EXPECT_EQ(page.m_options.GetValue("TYPE_EL"), 0);
          EXPECT_TRUE(page.m_treeOption.UserToggle("NOMivar"));
          EXPECT_TRUE(page.m_treeOption.UserToggle("SHADETABLE"));
          EXPECT_TRUE(page.m_treeOption.UserChoose("TYPE_EL", 2));
          EXPECT_TRUE(page.m_treeOption.UserChoose("DOM_OUTSTD", 1));
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_COMMON).Edit(3, 1, "KS-"));
          driver.Ok();
        });
  EXPECT_EQ(h.root.m_dwCommon, 0x4u) << "the symbol-block switch is the stored bit alone";
  EXPECT_EQ(h.root.m_nTypeEL, 2);
  EXPECT_EQ(h.root.m_nOutStd, 1);
  EXPECT_EQ(h.root.m_strDrawNumPrefix, "KS-");
}

TEST(DrawingGeneralPage, ChosenBorderFileRefillsTheTitleBlock)
{
  ksar::test::TempDir dir;
  const CString six = WriteBorder(dir, "six.dgk", 1);
  const CString none = WriteBorder(dir, "none.dgk", 0, true);
  COptionSheetHarness h;
  // A single old value, so that growth to the six attributes of the new border can be seen.
  h.root.m_arrZorazValue.Add("이전");
  // The answers are used up in this order, one for each press of the file button.
  h.Files().AddAnswer(six);
  h.Files().AddAnswer(none);
  h.Run(0,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          CDrawingOptionCommon& page = sheet.m_pageCommon;
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_COMMON).PressButton(1, 1));
          ASSERT_EQ(h.Files().Requests().size(), 1u);
          EXPECT_EQ(h.Files().Requests()[0].filters.size(), 2u) << "도각 파일 and XRef DWG 파일";
          EXPECT_EQ(page.m_GridSetting.GetTextMatrix(1, 1), six);
          EXPECT_EQ(h.root.m_strZorazFile, six) << "the border file is taken at once";
          ASSERT_EQ(h.root.m_arrZorazTag.GetSize(), 6);
          // The root keeps the prompt of the attribute, not its tag, which would be EXTRA1.
          EXPECT_EQ(h.root.m_arrZorazTag[5], "추가1");
          EXPECT_EQ(h.root.m_arrZorazValue.GetSize(), 6);
          // Six attributes and a heading row make seven, so attribute i is shown in row i + 1.
          ASSERT_EQ(page.m_GridTitle.GetRowCount(), 7);
          EXPECT_EQ(page.m_GridTitle.GetTextMatrix(6, 0), "추가1");
          EXPECT_EQ(page.m_GridTitle.GetTextMatrix(6, 1), h.drawSet.GetZoraz().GetTexts()[5]);
          // This text is typed but not yet taken over when the next border replaces the grid.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(1, 1, "김설계"));

          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_COMMON).PressButton(1, 1));
          EXPECT_EQ(page.m_GridTitle.GetRowCount(), 0) << "a border without attributes empties the grid";
          driver.Ok();
        });
  EXPECT_EQ(h.root.m_strZorazFile, none);
  // With an empty grid OK has nothing to write, so the array keeps the six entries made for the
  // first border instead of shrinking to none.
  EXPECT_EQ(h.root.m_arrZorazValue.GetSize(), 6) << "OK wrote no title-block texts";
  EXPECT_FALSE(h.drawSet.GetZoraz().HasAttributes());
}

TEST(DrawingGeneralPage, OkWritesTheTitleBlockTextsIntoRootAndBorder)
{
  ksar::test::TempDir dir;
  const CString six = WriteBorder(dir, "six.dgk", 1);
  COptionSheetHarness h;
  h.root.m_strZorazFile = six;
  // No file is chosen in this test, so the border named in the root has to be loaded into the
  // drawing set before the sheet opens. The name must already be set at this point.
  ASSERT_TRUE(InitializeOptionBorder(h.context));
  h.Run(0,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          // Row 0 is the heading, so row 2 is the second attribute, index 1 in the root and in the
          // border's texts.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID_SECOND).Edit(2, 1, "이작도"));
          driver.Ok();
        });
  // One edited cell still gives all six entries, because OK writes the whole title block and not
  // just the changed row.
  ASSERT_EQ(h.root.m_arrZorazValue.GetSize(), 6);
  EXPECT_EQ(h.root.m_arrZorazValue[1], "이작도");
  EXPECT_EQ(h.drawSet.GetZoraz().GetTexts()[1], "이작도");
}

TEST(DrawingGeneralPage, WithoutADrawingSetTheTitleBlockStaysEmpty)
{
  COptionSheetHarness h;
  // Run hands the sheet the address of this context, so the change has to be made before the call.
  h.context.pDrawSet = nullptr;
  h.Run(0,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          EXPECT_EQ(sheet.m_pageCommon.m_GridTitle.GetRowCount(), 0);
          EXPECT_EQ(sheet.m_pageCommon.m_GridSetting.GetRowCount(), 4);
          driver.Ok();
        });
  // OK still sends its two messages to the main window when there is no drawing set.
  EXPECT_EQ(h.mainWindow.seen.size(), 2u);
}

} // namespace
