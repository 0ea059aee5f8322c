// The add-plate popup: the properties of the rectangle (closed forms), the names of appended
// plates with their counted suffix, the refusals (a general plate of the same thickness, B or H
// not above 0, a thickness without "m"), and Enter moving the focus instead of closing; the strut
// page's plate button opens it.
#include "InputTestProject.h"

#include "MemberType/Popup/DlgAddPlate.h"
#include "MemberType/Strut/InputDefStrut.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT IDC_B = 14360;
constexpr UINT IDC_H = 14368;
constexpr UINT IDC_THICKNESS = 14267;

class AddPlatePopup : public ::testing::Test
{
protected:
  void SetUp() override { m_dlg.m_pStd = &m_project.Input(); }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // Opens the popup for the plate kind; the script types B and H, picks the thickness and OKs.
  int Add(LONG nKind, const char* pszB, const char* pszH, const char* pszThickness)
  {
    m_dlg.m_nPlateKind = nKind;
    CScopedModalScript script(CDlgAddPlate::IDD,
                              [&](CDialogDriver& user)
                              {
                                user.SetText(IDC_B, pszB);
                                user.SetText(IDC_H, pszH);
                                user.SelectCombo(IDC_THICKNESS, CString(pszThickness));
                                user.Ok();
                              });
    return static_cast<int>(m_dlg.DoModal());
  }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CDlgAddPlate m_dlg;
};

TEST_F(AddPlatePopup, BAndHGiveTheRectanglesAreaAndSectionProperties)
{
  const LONG n = DB().GetPlateTieSize();
  ASSERT_EQ(Add(1, "200", "300", "12mm"), IDOK);
  ASSERT_EQ(DB().GetPlateTieSize(), n + 1);
  const CDBMatPlate& p = *DB().GetPlateTie(n);
  // b = 20 cm, h = 30 cm: A = b h, Ix = b h³ / 12, Iy = h b³ / 12, Zx = b h² / 6, Zy = h b² / 6.
  EXPECT_EQ(p.m_dArea, 600.0);
  EXPECT_EQ(p.m_dIx, 45000.0);
  EXPECT_EQ(p.m_dIy, 20000.0);
  EXPECT_EQ(p.m_dZx, 3000.0);
  EXPECT_EQ(p.m_dZy, 2000.0);
  EXPECT_EQ(p.m_dT, 12.0);
  EXPECT_EQ(p.m_strName, "PL-200x300x12");
}

TEST_F(AddPlatePopup, EqualPlatesAreNamedWithACountedSuffix)
{
  const LONG n = DB().GetPlateRockBoltSize();
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(Add(2, "200", "200", "12mm"), IDOK);
  ASSERT_EQ(DB().GetPlateRockBoltSize(), n + 3);
  EXPECT_EQ(DB().GetPlateRockBolt(n)->m_strName, "PL-200x200x12");
  EXPECT_EQ(DB().GetPlateRockBolt(n + 1)->m_strName, "PL-200x200x12_1");
  EXPECT_EQ(DB().GetPlateRockBolt(n + 2)->m_strName, "PL-200x200x12_2");
}

TEST_F(AddPlatePopup, RefusalsAddNothing)
{
  const LONG n = DB().GetPlateSize();
  ASSERT_EQ(Add(0, "100", "100", "10mm"), IDOK);
  EXPECT_EQ(DB().GetPlate(n)->m_strName, "pl-10mm");
  Add(0, "100", "100", "10mm");
  EXPECT_EQ(Boxes().Texts().back(), kPlateSameThickness);
  EXPECT_EQ(DB().GetPlateSize(), n + 1);
  const std::size_t nBoxes = Boxes().Texts().size();
  Add(1, "0", "100", "10mm");
  ASSERT_EQ(Boxes().Texts().size(), nBoxes + 1) << "typing shows no message";
  EXPECT_EQ(Boxes().Texts().back(), kPlateSizeNotPositive);
  EXPECT_EQ(CDlgAddPlate::ThicknessOfText("12"), 0.0);
  EXPECT_EQ(CDlgAddPlate::ThicknessOfText("32mm"), 32.0);
}

TEST_F(AddPlatePopup, EnterMovesTheFocusAndDoesNotClose)
{
  m_dlg.m_nPlateKind = 1;
  BOOL bOpenAfterEnter = FALSE;
  CScopedModalScript script(CDlgAddPlate::IDD,
                            [&](CDialogDriver& user)
                            {
                              user.Key(IDC_B, VK_RETURN);
                              bOpenAfterEnter = m_dlg.GetSafeHwnd() != nullptr;
                              user.Cancel();
                            });
  EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(bOpenAfterEnter);
}

TEST(AddPlateOnStrutPage, ThePlateButtonAlwaysOpensTheAddPlatePopup)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CDialogDriver user = project.Open(12061);
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  db.GetStrut(0)->m_nSetting1 = 1; // a further flag a loaded record may carry
  project.Input().GetDialogAs<CInputDefStrut>(12061)->SetDataInit();
  const LONG n = db.GetPlateSize();
  CScopedModalScript script(CDlgAddPlate::IDD,
                            [&](CDialogDriver& popup)
                            {
                              popup.SetText(IDC_B, "150");
                              popup.SetText(IDC_H, "150");
                              popup.SelectCombo(IDC_THICKNESS, CString("30mm"));
                              popup.Ok();
                            });
  ASSERT_TRUE(user.Grid(IDC_INPUT_GRID).Click(1, 6));
  EXPECT_TRUE(script.WasUsed());
  ASSERT_EQ(db.GetPlateSize(), n + 1);
  EXPECT_EQ(db.GetPlate(n)->m_strName, "pl-30mm");
}
} // namespace
