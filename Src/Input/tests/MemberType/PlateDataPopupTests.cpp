// The plate data popup: an edit of Ix kept by OK and undone by Cancel, the read-only name and
// sizes, and a kind or index naming no plate refused before the popup opens.
#include "InputTestProject.h"

#include "MemberType/Popup/DlgPlateData.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kRowB = 3;
constexpr int kRowIx = 7;

// The dialog edits the catalogue plate named by its kind and index; Plate() reads that same record
// to see what was kept.
class PlateDataPopup : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_dlg.m_pStd = &m_project.Input();
    // Makes sure that there is at least one plate, so that size - 1 below is a valid index.
    if (DB().GetPlateRockBoltSize() < 1)
      DB().MakeTempPlateRockBolt(1);
    m_dlg.m_nPlateKind = 2;
    m_dlg.m_nPlateIndex = DB().GetPlateRockBoltSize() - 1;
  }
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // Looked up anew from the dialog's index, so it may be called only while that index names a
  // plate.
  CDBMatPlate& Plate() { return *DB().GetPlateRockBolt(m_dlg.m_nPlateIndex); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // Types Ix and a new B, then OK or Cancel.
  int EditIx(const char* pszIx, BOOL bOk)
  {
    CScopedModalScript script(CDlgPlateData::IDD,
                              [&](CDialogDriver& user)
                              {
                                EXPECT_EQ(m_dlg.m_Grid.GetTextMatrix(kRowIx, 1), "Ix");
                                EXPECT_TRUE(user.Grid(CDlgPlateData::IDC_GRID).Edit(kRowIx, 2, pszIx));
                                EXPECT_FALSE(user.Grid(CDlgPlateData::IDC_GRID).Edit(kRowB, 2, "999"));
                                bOk ? user.Ok() : user.Cancel();
                              });
    return static_cast<int>(m_dlg.DoModal());
  }

  // The members are destroyed in reverse order: the dialog goes before the project it points to,
  // and the recording message box outlives both.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  CDlgPlateData m_dlg;
};

TEST_F(PlateDataPopup, CancelRestoresThePlateAndOkKeepsTheEdit)
{
  // Differs from the value typed below, so a lost undo would show. Both numbers are exact in
  // binary, so plain equality is enough.
  Plate().m_dIx = 111.5;
  const double dB = Plate().m_dB;
  ASSERT_EQ(EditIx("2345.25", FALSE), IDCANCEL);
  EXPECT_EQ(Plate().m_dIx, 111.5);
  ASSERT_EQ(EditIx("2345.25", TRUE), IDOK);
  EXPECT_EQ(Plate().m_dIx, 2345.25);
  EXPECT_EQ(Plate().m_dB, dB) << "B is read-only";
}

TEST_F(PlateDataPopup, AKindOrIndexNamingNoPlateRefusesToOpen)
{
  // The first pair is one past the end of the rock bolt plates; the others use an index of -1 or
  // the kinds 0 and 4.
  for (auto [nKind, nIndex] : {std::pair<LONG, LONG>{2, DB().GetPlateRockBoltSize()}, {1, -1}, {0, 0}, {4, 0}})
  {
    SCOPED_TRACE(nKind);
    m_dlg.m_nPlateKind = nKind;
    m_dlg.m_nPlateIndex = nIndex;
    // Would press OK if the popup opened, so IDCANCEL together with an unused script proves that
    // it did not.
    CScopedModalScript script(CDlgPlateData::IDD, [](CDialogDriver& user) { user.Ok(); });
    EXPECT_EQ(m_dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(script.WasUsed());
    EXPECT_EQ(Boxes().Texts().back(), kPlateDataNoPlate);
  }
}
} // namespace
