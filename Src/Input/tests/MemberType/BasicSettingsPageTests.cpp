// The basic support settings page: the unit system stored at once with message 1038 and the unit
// texts that follow, the design-code question, the recommended values (Es and Eg only), the
// bolt-length tab and the document marked modified by every save.
#include "InputTestProject.h"

#include "MemberType/Basic/InputDefBasic.h"

#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
class BasicSettingsPage : public ::testing::Test
{
protected:
  void SetUp() override { m_user.emplace(m_project.Open(12060)); }
  CInputDefBasic& Page() { return *m_project.Input().GetDialogAs<CInputDefBasic>(12060); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CKsarDataStd& m_root = m_project.Root();
  std::optional<CDialogDriver> m_user;
};

TEST_F(BasicSettingsPage, TheUnitSystemIsStoredAtOnceAndTheUnitTextsFollow)
{
  m_root.m_nUnitType = 0;
  m_root.SetStringUnitType();
  Page().SetDataInit();
  Page().SetDataSave(); // the page left the project in the CGS system
  m_project.Document().m_bModified = FALSE;
  const CString strCgs = Page().m_Grid.GetTextMatrix(3, 2);
  m_project.MainWindow().Clear();
  ASSERT_TRUE(Grid().Edit(2, 1, "SI단위계"));
  EXPECT_EQ(m_root.m_nUnitType, 1);
  EXPECT_EQ(m_project.MainWindow().MessagesOf(WM_KSAR_UPDATE_UNIT_SYSTEM).size(), 1u);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 2), m_root.GetStringUnitType("kgf/cm²", 0));
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(4, 2), m_root.GetStringUnitType("kgf/cm²", 0));
  EXPECT_NE(Page().m_Grid.GetTextMatrix(3, 2), strCgs);
  EXPECT_TRUE(m_project.Document().m_bModified);
}

TEST_F(BasicSettingsPage, NoToTheDesignCodeQuestionShowsTheStoredCode)
{
  Boxes().AddAnswer(IDNO);
  ASSERT_TRUE(Grid().Edit(1, 1, "토목"));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputDefBasic::kDesignQuestion});
  EXPECT_EQ(m_root.m_nDesignType, 0);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 1), "건축");
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(Grid().Edit(1, 1, "토목"));
  EXPECT_EQ(m_root.m_nDesignType, 1);
}

TEST_F(BasicSettingsPage, EsAndEgAreStoredByTheirCellAndResetByTheRecommendedValues)
{
  m_root.m_nUnitType = 0; // the moduli's own unit, kgf/cm²
  m_root.SetStringUnitType();
  Page().SetGridData();
  Page().SetDataInit();
  ASSERT_TRUE(Grid().Edit(3, 1, "1950000.5"));
  EXPECT_EQ(m_root.m_dEsRebar, 1950000.5);
  EXPECT_TRUE(m_project.Document().m_bModified);
  m_root.m_dEsSteel = 5.0;
  m_root.m_nDesignType = 1;
  m_root.m_nUnitType = 0;
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_DEFAULT));
  EXPECT_EQ(m_root.m_dEsRebar, 2000000.0);
  EXPECT_EQ(m_root.m_dEsSteel, 2100000.0);
  EXPECT_EQ(m_root.m_nDesignType, 1) << "the design code is kept";
  EXPECT_EQ(m_root.m_nUnitType, 0) << "the unit system is kept";
}

// The moduli are stored in kgf/cm²; an SI project shows and takes them in MPa (g = 10):
// 2 100 000 kgf/cm² is 210 000 MPa, and 205 000 MPa typed is 2 050 000 kgf/cm².
TEST_F(BasicSettingsPage, AnSIProjectShowsTheModuliInMegapascals)
{
  m_root.m_nUnitType = 1;
  m_root.SetStringUnitType();
  m_root.m_dEsSteel = 2100000.0;
  m_root.m_dEsRebar = 2000000.0;
  Page().SetGridData();
  Page().SetDataInit();
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(4, 1), "210000.0");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(3, 1), "200000.0");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(4, 2), "MPa");
  ASSERT_TRUE(Grid().Edit(4, 1, "205000"));
  EXPECT_DOUBLE_EQ(m_root.m_dEsSteel, 2050000.0);
}

TEST_F(BasicSettingsPage, TheBoltTabShowsTheTableFromRowTwo)
{
  ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, 1));
  const CGridCtrl& g = Page().m_Grid;
  const CDMatrix& table = m_root.m_MatBoltLen;
  ASSERT_EQ(g.GetRowCount(), table.m_nRows + 2);
  EXPECT_EQ(g.GetTextMatrix(1, 1), "M12");
  EXPECT_EQ(g.GetTextMatrix(1, 5), "M24");
  CString strFirst;
  strFirst.Format("%g", table(0, 0));
  EXPECT_EQ(g.GetTextMatrix(2, 0), strFirst);
  EXPECT_FALSE(g.IsCellEditable(2, 1));
}
} // namespace
