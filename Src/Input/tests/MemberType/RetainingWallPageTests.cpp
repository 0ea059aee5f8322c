// The retaining-wall type page's grid follows the current type's kind: the reinforcement button
// for the earth wall and C.I.P, spacing and thickness for kinds 0-5, the stress member for S.C.W,
// the division count for the slurry wall, the guide-pile spacing for the sheet pile and the three
// C.I.P columns. A kind chosen in the grid rebuilds the columns.
#include "TypeListFixture.h"

#include "MemberType/Wall/InputDefRetainingWall.h"
#include "MemberType/Wall/WallTypeLists.h"

#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"

#include <string>

namespace
{
class RetainingWallPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12069); }
  CInputDefRetainingWall& Wall() { return static_cast<CInputDefRetainingWall&>(Page()); }
  // The titles of row 0, joined by "|".
  std::string Titles()
  {
    std::string s;
    for (int c = 0; c < Wall().m_Grid.GetColumnCount(); ++c)
      s += std::string(c ? "|" : "") + Wall().m_Grid.GetTextMatrix(0, c).GetString();
    return s;
  }
  void ShowKind(LONG nKind)
  {
    Wall().Current()->m_nWallKind = nKind;
    Wall().SetDataInit();
  }
};

TEST_F(RetainingWallPage, TheColumnsFollowTheKind)
{
  const struct
  {
    LONG nKind;
    const char* titles;
  } cases[] = {
      {0, "Type|측면파일|측면파일|설치간격(m)|두께or직경(m)"},
      {1, "Type|Type|측면파일|측면파일|설치간격(m)|두께or직경(m)"},
      {2, "Type|측면파일|측면파일|설치간격(m)|두께or직경(m)"},
      {3, "Type|Type|측면파일|측면파일|설치간격(m)|두께or직경(m)|합성단면적|C.I.P Ec(%s)|CAP BEAM"},
      {4, "Type|측면파일|측면파일|설치간격(m)|두께or직경(m)|응력재|응력재"},
      {5, "Type|측면파일|측면파일|설치간격(m)|두께or직경(m)|단면검토시 분할갯수"},
      {6, "Type|측면파일|측면파일|GuidePile설치간격(m)"},
  };
  const CString strUnit = m_project.Root().GetStringUnitType("kgf/cm²", 0);
  for (const auto& c : cases)
  {
    ShowKind(c.nKind);
    CString strTitles = c.titles;
    strTitles.Replace("%s", strUnit);
    EXPECT_EQ(Titles(), strTitles.GetString()) << "kind " << c.nKind;
  }
}

TEST_F(RetainingWallPage, TheCapBeamFlagIsSharedByEveryCipType)
{
  ShowKind(3);
  CGridCtrlMng& grid = Wall().m_Grid;
  ASSERT_EQ(grid.GetColumnCount(), 9);
  EXPECT_EQ(grid.GetCellType(1, 8), GRID_KIND_CHECK);
  DB().m_bCapBeam = 1;
  Wall().SetDataInit();
  EXPECT_EQ(grid.GetCheck(1, 8), TRUE);
}

TEST_F(RetainingWallPage, SavingFinishesEveryTypeAndTakesANegativeBoxTypeAsZero)
{
  DB().GetRetainingWall(6, 0)->m_nSheetBoxType = -3;
  StoreEveryWallType(DB());
  EXPECT_EQ(DB().GetRetainingWall(6, 0)->m_nSheetBoxType, 0);
}

TEST_F(RetainingWallPage, AnAngleBracketIsReReadUnderItsNewNameAndABarBracketGetsItsLength)
{
  ASSERT_GE(DB().GetBogeoliSize(), 1);
  CKsarDBBogeoli& bracket = *DB().GetBogeoli(0);
  bracket.m_nMaterial = 1;
  bracket.m_pBeam->m_strName = "L-100x100x10x10";
  bracket.m_pBeam->m_dB = 1;
  StoreEveryBogeoli(DB());
  EXPECT_EQ(bracket.m_pBeam->m_dB, 100);
  bracket.m_nMaterial = 0;
  bracket.m_dMemberLength = 0;
  StoreEveryBogeoli(DB());
  EXPECT_DOUBLE_EQ(bracket.m_dMemberLength, bracket.GetBarLength(0.0));
  EXPECT_GT(bracket.m_dMemberLength, 0.0);
}
} // namespace
