// The drawing-environment sheet headless: its pages by the page set, an edited layer colour
// reaching the option object with every drawing page marked modified, and a refused layer name
// that keeps the sheet open with nothing applied.
#include "OptionSheets/PelmoOptionSheet.h"

#include "EntryLinks/DrawingSetLink.h"

#include "MessageBox.h"
#include "PelmoOptionStd.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CCountingDrawingSet : public CNullDrawingSetLink
{
public:
  BOOL Exists() const override { return TRUE; }
  void SetModifiedAll() override { ++m_nModifiedAll; }
  int m_nModifiedAll = 0;
};

class OptionSheets : public ::testing::Test
{
protected:
  CRecordingMessageBox* pBox = new CRecordingMessageBox;
  CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  CPelmoOptionStd option;
  CCountingDrawingSet drawings;
};

TEST_F(OptionSheets, PageSetBitsChooseThePages)
{
  struct Case
  {
    DWORD dwPages;
    int nCount;
  };
  for (const Case& c : {Case{65519, 4}, Case{0x1, 1}, Case{0x6, 2}, Case{0x8, 1}})
  {
    SCOPED_TRACE(c.dwPages);
    CPelmoOptionSheet sheet(option, c.dwPages, 0, &drawings);
    EXPECT_EQ(sheet.GetPageCount(), c.nCount);
  }
  CPelmoOptionSheet sheet(option, 65519, 2, &drawings);
  EXPECT_EQ(sheet.GetActivePage(), sheet.GetEnvPage(EnvPageKind::TextStyle))
      << "opens on the first page asked for";
}

TEST_F(OptionSheets, ChangedLayerColourReachesTheOptionObjectAndMarksAllPagesModified)
{
  CPelmoOptionSheet sheet(option, 65519, 0, &drawings);
  ASSERT_TRUE(sheet.Create());
  CPelmoEnvPage& page = *sheet.GetEnvPage(EnvPageKind::Layer);
  ASSERT_TRUE(page.SelectEnv(3));
  const int nColour = option.GetEnv(3)->nColour == 1 ? 2 : 1;
  page.m_nValue[1] = nColour;
  page.UpdateData(FALSE); // as if typed into the colour field
  sheet.OnOK();
  EXPECT_EQ(option.GetEnv(3)->nColour, nColour);
  EXPECT_EQ(drawings.m_nModifiedAll, 1);
  EXPECT_TRUE(pBox->Calls().empty());
}

TEST_F(OptionSheets, ClashingLayerNameIsRefusedAndNothingChanges)
{
  const CPelmoEnvTable before = *option.GetEnvTable();
  CPelmoOptionSheet sheet(option, 65519, 0, &drawings);
  ASSERT_TRUE(sheet.Create());
  CPelmoEnvTable& table = sheet.GetWorkingTable();
  table[1].nColour = table[1].nColour == 1 ? 2 : 1; // a sound change beside the refused one
  table[2].strLayer = table[0].strLayer;            // clashes with code 0
  EXPECT_FALSE(sheet.ApplyChanges());
  EXPECT_EQ(*option.GetEnvTable(), before);
  EXPECT_EQ(drawings.m_nModifiedAll, 0);
  ASSERT_EQ(pBox->Calls().size(), 1U);
  CString strExpected;
  strExpected.Format(CString(kMsgEnvRefused), table[0].strLayer);
  EXPECT_EQ(pBox->Calls()[0].text, strExpected);
  // OK keeps the sheet open.
  sheet.OnOK();
  EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(sheet.IsEnded());
}

TEST_F(OptionSheets, AnEntryThatIsNotANumberKeepsItsEnvironmentShown)
{
  CPelmoOptionSheet sheet(option, 0x8, 0, &drawings);
  ASSERT_TRUE(sheet.Create());
  CPelmoEnvPage& page = *sheet.GetEnvPage(EnvPageKind::Weight);
  page.GetDlgItem(1010)->SetWindowText("두껍게");
  EXPECT_FALSE(page.SelectEnv(1));
  EXPECT_EQ(page.GetCurrentEnv(), 0);
  EXPECT_EQ(pBox->Texts(), std::vector<CString>{"숫자를 입력하십시오."});
}

} // namespace
