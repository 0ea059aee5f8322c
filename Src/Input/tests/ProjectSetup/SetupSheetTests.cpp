// The setup sheet and its alias page: one row per command under the header, only aliases editable,
// OK storing exactly the edited aliases within the byte limit, Close storing nothing, Apply shown
// but disabled, and the caption-id sheet without a page.
#include "ProjectSetup/DlgSetupSheet.h"

#include "Command/AccelAliasTable.h"
#include "Grid/GridDriver.h"
#include "KsarInputBaseDlg.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

namespace
{
CAccelAliasTable MakeTable(int nEntries)
{
  // Entry i gets the command "COMMAND" with two digits, the alias "C" plus i and the number 40000
  // + i. The grid shows it in row i + 1, below the header, so entry 48 is found in row 49.
  CAccelAliasTable table;
  for (int i = 0; i < nEntries; ++i)
  {
    CString command, alias;
    command.Format("COMMAND%02d", i);
    alias.Format("C%d", i);
    table.Add(command, alias, 40000 + i);
  }
  return table;
}

class SetupSheet : public ::testing::Test
{
protected:
  // Runs the sheet modally with the script playing the user on it.
  INT_PTR Run(const std::function<void(CDialogDriver&, CDlgSetup2DDefaultAccelerator&)>& script)
  {
    // The page works on the fixture's table through a pointer, which has to be set before DoModal
    // creates the page. The table outlives the sheet, so tests can inspect it afterwards.
    CDlgSetupSheet sheet("설정");
    sheet.m_pageAccelerator.m_pAliasTable = &m_table;
    // The script must be in place before DoModal, which does not return until the sheet is closed.
    // The result tells how the script left it: IDOK or IDCANCEL.
    CScopedModalScript modal(0, [&](CDialogDriver& driver) { script(driver, sheet.m_pageAccelerator); });
    return sheet.DoModal();
  }
  CAccelAliasTable m_table = MakeTable(49);
};

TEST_F(SetupSheet, TheGridHasAHeaderAndOneRowPerCommandWithOnlyAliasesEditable)
{
  Run(
      [&](CDialogDriver& driver, CDlgSetup2DDefaultAccelerator& page)
      {
        const CGridCtrl& grid = page.m_Grid;
        ASSERT_EQ(grid.GetRowCount(), 50);
        ASSERT_EQ(grid.GetColumnCount(), 2);
        EXPECT_EQ(grid.GetFixedRowCount(), 1);
        EXPECT_EQ(grid.GetFixedColumnCount(), 1);
        EXPECT_EQ(grid.GetTextMatrix(0, 0), "실제명령");
        EXPECT_EQ(grid.GetTextMatrix(0, 1), "단축명령");
        EXPECT_EQ(grid.GetTextMatrix(1, 0), "COMMAND00");
        EXPECT_EQ(grid.GetTextMatrix(49, 1), "C48");
        EXPECT_TRUE(grid.GetListMode());
        EXPECT_TRUE(grid.GetSingleRowSelection());
        EXPECT_FALSE(grid.GetHeaderSort());
        EXPECT_FALSE(grid.IsCellEditable(5, 0));
        EXPECT_TRUE(grid.IsCellEditable(5, 1));
        // The driver edits as a user would, so a fixed command cell has to refuse the text and not
        // only report itself as not editable.
        EXPECT_FALSE(CGridDriver(&page.m_Grid).Edit(5, 0, "BAD"));
        CWnd* pApply = driver.Window().GetDlgItem(ID_APPLY_NOW);
        ASSERT_NE(pApply, nullptr);
        EXPECT_TRUE(pApply->IsWindowVisible());
        EXPECT_FALSE(pApply->IsWindowEnabled());
        EXPECT_TRUE(CGridDriver(&page.m_Grid).Edit(5, 1, "X5"));
        EXPECT_FALSE(pApply->IsWindowEnabled()) << "an edit does not enable Apply";
        CString text;
        driver.Window().GetDlgItem(IDOK)->GetWindowText(text);
        EXPECT_EQ(text, "확인(&O)");
        driver.Window().GetDlgItem(IDCANCEL)->GetWindowText(text);
        EXPECT_EQ(text, "닫기(&C)");
        driver.Cancel();
      });
}

TEST_F(SetupSheet, CloseKeepsTheTableAndOkStoresExactlyTheEditedAliases)
{
  const CAccelAliasTable before = m_table;
  EXPECT_EQ(Run(
                [](CDialogDriver& driver, CDlgSetup2DDefaultAccelerator& page)
                {
                  ASSERT_TRUE(CGridDriver(&page.m_Grid).Edit(3, 1, "ZZ"));
                  driver.Cancel();
                }),
            IDCANCEL);
  EXPECT_EQ(m_table, before);

  EXPECT_EQ(Run(
                [](CDialogDriver& driver, CDlgSetup2DDefaultAccelerator& page)
                {
                  ASSERT_TRUE(CGridDriver(&page.m_Grid).Edit(3, 1, "ZZ"));
                  // Clearing an alias is a valid edit and must be stored as empty. Row 49 is entry
                  // 48 and row 3 is entry 2, the two indices singled out in the loop below.
                  ASSERT_TRUE(CGridDriver(&page.m_Grid).Edit(49, 1, ""));
                  driver.Ok();
                }),
            IDOK);
  for (int i = 0; i < m_table.GetSize(); ++i)
  {
    const CString expected = i == 2 ? CString("ZZ") : i == 48 ? CString() : before.GetAt(i).m_strAlias;
    EXPECT_EQ(m_table.GetAt(i).m_strAlias, expected) << i;
    EXPECT_EQ(m_table.GetAt(i).m_strCommand, before.GetAt(i).m_strCommand);
  }
}

TEST_F(SetupSheet, AnOverlongAliasIsCutAtACharacterBoundary)
{
  const CString longHangul = "가나다라마바사아자차카타파하거"; // 15 characters, 30 CP949 bytes
  Run(
      [&](CDialogDriver& driver, CDlgSetup2DDefaultAccelerator& page)
      {
        ASSERT_TRUE(CGridDriver(&page.m_Grid).Edit(1, 1, longHangul));
        // The two rows together pin the limit at 29 bytes. The ASCII text keeps 26 letters and 3
        // digits, 29 in all. The Hangul text takes 2 bytes a character, so a 15th would end at
        // byte 30; the cut falls back to 28 and does not keep half a character.
        ASSERT_TRUE(CGridDriver(&page.m_Grid).Edit(2, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
        driver.Ok();
      });
  EXPECT_EQ(m_table.GetAt(0).m_strAlias, "가나다라마바사아자차카타파하") << "14 characters, 28 bytes";
  EXPECT_EQ(m_table.GetAt(1).m_strAlias, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
}

TEST(SetupSheetCaption, TheCaptionIdSheetHasNoPage)
{
  // The unsigned literal picks the constructor that takes a caption id; only the one taking a text
  // adds the alias page.
  const CDlgSetupSheet byId(1u);
  EXPECT_EQ(byId.GetPageCount(), 0);
  const CDlgSetupSheet byText("설정");
  EXPECT_EQ(byText.GetPageCount(), 1);
}
} // namespace
