// The H section a wall's side piles are built with, which every reader of the pile's size asks, and
// the wall type taking the section and spacing of the piles built on it.
#include "Wall/KsarRetainingWall.h"
#include "Wall/SidePileTypeSync.h"

#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

class SidePileBuilt : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& Site() { return *m_project.Site(0); }
  CKsarDBDefault& Catalogue() { return *GetDBDefaultOfTemp(&Site()); }

  // The project's first wall type, every wall's here, with H-250x250x9x14 side piles at 2.0 m.
  void SetUp() override
  {
    CKsarDBRetainingWall& type = *Catalogue().GetRetainingWall(0, 0);
    type.m_nSectionKind = 0;
    *type.m_pBeam = *Catalogue().SetCalcData(0, "H-250x250x9x14");
    type.m_dSpace = 2.0;
  }
  // A 10 m H-pile wall at plan offset y on that type.
  CKsarRetainingWall& AddWall(double y = 0.0)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetArrBasicPosUpper(Points({CVector(0, y, 10), CVector(10, y, 10)}));
    pWall->SetArrBasicPosLower(Points({CVector(0, y, 0), CVector(10, y, 0)}));
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
    return *pWall;
  }
  // A pile at the distance in the named section (none for an empty name), in use or not.
  CKsarSidePile& AddPile(CKsarRetainingWall& wall, double dDistMM, const char* pszSection, BOOL bUse = TRUE)
  {
    CKsarSidePile* pPile = wall.AddSidePile();
    pPile->SetDistance(dDistMM);
    pPile->SetUse(bUse);
    if (*pszSection)
      pPile->GetMatBeam() = *Catalogue().SetCalcData(0, pszSection);
    return *pPile;
  }
};

// The section, half depth and flange of each wall by hand: H-350x350x12x19 gives 350 / 2 = 175 mm
// and 19 mm, the type's H-250x250x9x14 125 mm and 14 mm.
TEST_F(SidePileBuilt, TheFirstPileInUseWithASectionGivesTheWallsSize)
{
  struct Case
  {
    const char* name;
    const char* pszFirst; // the section of the pile at 0 (not in use when bFirstUsed is FALSE)
    BOOL bFirstUsed;
    const char* pszSecond; // the pile at 2 m, in use
    const char* pszBuilt;
    double dHalf;
    double dFlange;
  };
  for (const Case& c :
       {Case{"the piles' own section wins over the type's", "H-350x350x12x19", TRUE, "H-350x350x12x19",
             "H-350x350x12x19", 175.0, 19.0},
        Case{"a pile out of use is passed over", "H-400x400x13x21", FALSE, "H-350x350x12x19",
             "H-350x350x12x19", 175.0, 19.0},
        Case{"piles without a section: the type's", "", TRUE, "", "H-250x250x9x14", 125.0, 14.0}})
  {
    SCOPED_TRACE(c.name);
    CKsarRetainingWall& wall = AddWall();
    AddPile(wall, 0.0, c.pszFirst, c.bFirstUsed);
    AddPile(wall, 2000.0, c.pszSecond);
    ASSERT_NE(wall.GetSidePileBeamBuilt(), nullptr);
    EXPECT_EQ(wall.GetSidePileBeamBuilt()->m_strName, c.pszBuilt);
    EXPECT_DOUBLE_EQ(wall.GetWidthSidePile(1), c.dHalf);
    EXPECT_DOUBLE_EQ(wall.GetWidthSidePile(0), 2.0 * c.dHalf);
    EXPECT_DOUBLE_EQ(wall.GetThickSidePile(), c.dFlange);
  }
  CKsarRetainingWall& pipes = AddWall(30.0);
  AddPile(pipes, 0.0, "H-350x350x12x19");
  pipes.GetDBDataLast()->m_nSectionKind = 1;
  EXPECT_EQ(pipes.GetSidePileBeamBuilt(), nullptr) << "a pipe-pile wall has no H section";
  pipes.GetDBDataLast()->m_nSectionKind = 0;
}

// Two walls on one type, both built in H-350 at 1.8 m: the type takes H-350 and 1.8 m. Then one
// wall is built in H-300: a type shared by walls built differently stays as it is.
TEST_F(SidePileBuilt, TheTypeTakesThePilesOfItsWallsWhenTheyAgree)
{
  CKsarRetainingWall& a = AddWall(0.0);
  CKsarRetainingWall& b = AddWall(20.0);
  ASSERT_EQ(a.GetDBDataLast(), b.GetDBDataLast());
  CKsarDBRetainingWall& type = *a.GetDBDataLast();
  for (CKsarRetainingWall* pWall : {&a, &b})
  {
    pWall->SetSidePileSpace(1800.0);
    AddPile(*pWall, 0.0, "H-350x350x12x19");
    AddPile(*pWall, 1800.0, "H-350x350x12x19");
  }
  EXPECT_TRUE(SyncWallTypeWithSidePiles(a));
  EXPECT_EQ(type.m_pBeam->m_strName, "H-350x350x12x19");
  EXPECT_DOUBLE_EQ(type.m_pBeam->m_dH, 350.0);
  EXPECT_DOUBLE_EQ(type.m_dSpace, 1.8);
  EXPECT_FALSE(SyncWallTypeWithSidePiles(b)) << "nothing left to change";

  CKsarRetainingWall& c = AddWall(40.0);
  c.SetSidePileSpace(1800.0);
  AddPile(c, 0.0, "H-300x300x10x15");
  EXPECT_FALSE(SyncWallTypeWithSidePiles(c));
  EXPECT_EQ(type.m_pBeam->m_strName, "H-350x350x12x19") << "the walls on the type disagree";
  c.GetSidePile(c.GetSidePileFirstKey())->GetMatBeam() = *Catalogue().SetCalcData(0, "H-350x350x12x19");
  c.SetSidePileSpace(2000.0);
  EXPECT_FALSE(SyncWallTypeWithSidePiles(c)) << "the same section at another spacing disagrees too";
  EXPECT_DOUBLE_EQ(type.m_dSpace, 1.8);
}

} // namespace
