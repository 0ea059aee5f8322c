// The steel tally's anchor table: the drilling lengths of each anchor through the ground column at
// its head, one subtotal per wall over its levels and one total that counts every wall once.
#include "../SupportPageFixture.h"

#include "StructureLayout/Deck/InputLiningSteelTally.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fixture/GroundFixture.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Numbers.h"
#include "Records/Anchor/KsarDBAnchor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

class SteelTallyAnchorTable : public SupportPage
{
protected:
  // The ground columns moved wide apart so that their group holds every anchor head; each column
  // has soil from 50 to 48 and weathered rock below.
  void AddWideGround()
  {
    CKsarDataStd& root = m_project.Root();
    const CGroundModelKeys keys = AddGroundModel(root);
    const double xy[3][2] = {{-100.0, -100.0}, {200.0, -100.0}, {-100.0, 200.0}};
    for (int i = 0; i < 3; ++i)
    {
      CKsarGeologicColSec* pColumn = root.GetGeoColSec(keys.strColSec[i]);
      pColumn->m_dX = xy[i][0];
      pColumn->m_dY = xy[i][1];
    }
    CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
    CVectorArray shape;
    pGroup->GetDefaultShapeArray(shape, CString());
    pGroup->SetVecArrShape(shape);
    AddWeatheredRockCell(root, keys);
  }
  // A 10 m anchor at 30 degrees with its head at elevation 49 and the ground top at 50; it has its
  // column entity, so the table reads the ground at its head.
  static void Shape(CKsarEarthAnchor& anchor, double x, double y)
  {
    anchor.SetKeyGeoColEtt("column entity");
    anchor.SetPositionStt(CVector(x, y, 49.0));
    anchor.SetLenFree(5000.0);
    anchor.SetLenBond(5000.0);
    anchor.SetGroundTopEL(50.0);
  }
  CInputLiningSteelTally& Tally() { return *m_project.Input().GetDialogAs<CInputLiningSteelTally>(12044); }
};

TEST_F(SteelTallyAnchorTable, LengthsPerGroundClassWallSubtotalsAndOneTotal)
{
  AddWideGround();
  m_project.Project().Catalogue().m_pDBDefault->GetAnchor(0)->m_dAngle = 30.0;
  AddThreeAnchors();
  Shape(*m_pAnchorA1, 5.0, 0.0);
  Shape(*m_pAnchorA2, 5.0, 0.0);
  Shape(*m_pAnchorB1, 5.0, 8.0);
  ASSERT_EQ(m_pAnchorA1->GetKeyDataRWall(), m_wallA);
  ASSERT_EQ(m_pAnchorB1->GetKeyDataRWall(), m_wallB);

  Site().SetDefaultedState(static_cast<LONG>(CInputLiningSteelTally::IDD), 1);
  m_user.emplace(m_project.Open(12044));
  ASSERT_TRUE(m_user->Check(IDC_INPUT_SHOW_DETAIL, 1));
  Tally().SelectTab(CInputLiningSteelTally::kTabAnchor);
  const CGridCtrlMng& grid = Tally().m_Grid;

  // Down 30 degrees from 49: 1 m of soil to 48 is 2 m along the anchor, the other 8 m weathered rock.
  const double soil = 1.0 / std::sin(30.0 * std::acos(-1.0) / 180.0);
  CString strSoil, strRock;
  strSoil.Format("%.3f", soil);
  strRock.Format("%.3f", 10.0 - soil);
  ASSERT_EQ(grid.GetRowCount(), 8) << "two header rows, A1, A2, wall A, B1, wall B, total";
  for (int r : {2, 3})
  {
    SCOPED_TRACE(r);
    EXPECT_EQ(grid.GetTextMatrix(r, 3), strSoil);
    EXPECT_EQ(grid.GetTextMatrix(r, 4), strRock);
    EXPECT_EQ(grid.GetTextMatrix(r, 5), CString("0.000"));
    EXPECT_EQ(grid.GetTextMatrix(r, 6), CString("0.000"));
  }
  EXPECT_EQ(grid.GetTextMatrix(4, 1), CString("소   계"));
  EXPECT_EQ(grid.GetTextMatrix(4, 7), CString("20.000")) << "wall A over its two levels";
  EXPECT_EQ(grid.GetTextMatrix(6, 1), CString("소   계"));
  double dWallB = 0.0;
  for (int c = 3; c <= 6; ++c)
    dWallB += _ttof(grid.GetTextMatrix(5, c));
  EXPECT_NEAR(_ttof(grid.GetTextMatrix(6, 7)), dWallB, 1e-9) << "wall B has one anchor";
  EXPECT_EQ(grid.GetTextMatrix(7, 0), CString("합   계"));
  const double dTotal = _ttof(grid.GetTextMatrix(4, 7)) + _ttof(grid.GetTextMatrix(6, 7));
  EXPECT_NEAR(_ttof(grid.GetTextMatrix(7, 7)), dTotal, 1e-9) << "each wall counted once";
}

} // namespace
