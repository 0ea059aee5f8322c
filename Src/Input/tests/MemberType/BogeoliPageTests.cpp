// The wale support bracket page: the material switches the two cells after it between the bar's
// diameter and the angle with its button; the wale column exists for the three support kinds; a
// support-kind change resets the wale section; after a list change the member sections' bracket
// links are those a fresh rebuild gives; destroying the window finishes every type.
#include "TypeListFixture.h"

#include "MemberType/Wall/InputDefBogeoli.h"

#include "Sections/DBMatBeam.h"

#include <string>
#include <vector>

namespace
{
class BogeoliPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12072); }
  CInputDefBogeoli& Bracket() { return static_cast<CInputDefBogeoli&>(Page()); }
  std::string Titles()
  {
    std::string s;
    for (int c = 0; c < Bracket().m_Grid.GetColumnCount(); ++c)
      s += std::string(c ? "|" : "") + Bracket().m_Grid.GetTextMatrix(0, c).GetString();
    return s;
  }
};

TEST_F(BogeoliPage, TheMaterialSwitchesTheCellsAfterIt)
{
  CGridCtrlMng& grid = Bracket().m_Grid;
  CKsarDBBogeoli& rec = *Bracket().Current();
  rec.m_nMaterial = 0;
  Bracket().SetDataInit();
  EXPECT_EQ(Titles(),
            "가로(mm)|세로(mm)|사재위치(mm)|사용재료|사용재료|사용재료|적용띠장|적용수량(m당)|적용위치");
  EXPECT_EQ(grid.GetCellType(1, 4), GRID_KIND_REBAR);
  EXPECT_EQ(grid.GetColumnWidth(5), 0);
  rec.m_nMaterial = 1;
  Bracket().SetDataInit();
  EXPECT_EQ(grid.GetCellType(1, 4), GRID_KIND_COMBO);
  EXPECT_EQ(grid.GetCellType(1, 5), GRID_KIND_BUTTON);
  EXPECT_EQ(grid.GetColumnWidth(5), 16);
  rec.m_nMemberKind = 5;
  Bracket().SetDataInit();
  EXPECT_EQ(grid.GetColumnCount(), 8) << "no wale column without a support kind's list";
}

TEST_F(BogeoliPage, ASupportKindChangeResetsTheWaleSection)
{
  CKsarDBBogeoli& rec = *Bracket().Current();
  DB().SetBogeoliModify(1, rec.m_strName);
  EXPECT_EQ(rec.m_nMemberKind, 1);
  ASSERT_GT(DB().m_sArrBogeoliStrut.GetSize(), 0);
  EXPECT_EQ(rec.m_sMemberSection, DB().m_sArrBogeoliStrut[0]);
}

TEST_F(BogeoliPage, AfterAListChangeTheBracketLinksAreThoseOfAFreshRebuild)
{
  ASSERT_TRUE(SelectType(Page().List().GetName(0)));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  ASSERT_EQ(Page().List().GetCount(), 2);
  ASSERT_TRUE(SelectType(Page().List().GetName(0)));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  ASSERT_EQ(Page().List().GetCount(), 1);
  auto links = [&]
  {
    std::vector<LONG> v;
    for (LONG i = 0; i < DB().GetAnchorSize(); ++i)
      v.push_back(DB().GetAnchor(i)->m_pWale->m_nBogeoliIndex);
    return v;
  };
  const std::vector<LONG> afterChange = links();
  ASSERT_FALSE(afterChange.empty());
  DB().RelinkJoints();
  EXPECT_EQ(afterChange, links());
  for (LONG k : afterChange)
    EXPECT_LT(k, DB().GetBogeoliSize());
}

TEST_F(BogeoliPage, DestroyingTheWindowFinishesEveryType)
{
  CKsarDBBogeoli& rec = *Bracket().Current();
  rec.m_nMaterial = 0;
  rec.m_dMemberLength = 0;
  Page().DestroyWindow();
  EXPECT_GT(rec.m_dMemberLength, 0.0);
}
} // namespace
