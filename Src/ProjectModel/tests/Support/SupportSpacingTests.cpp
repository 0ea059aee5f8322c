// Centre-to-centre spacing of the supports of a level: neighbours between the same two walls or on
// the same wale, the catalogue fall-back, the strut's own spacing and the bracket deduction.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"

#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-12;

// Two walls 8 m apart with one wale each; struts across them at the given x.
struct CTwoWalls : CSupportLayoutFixture
{
  CKsarWale* pWaleA = AddWale(AddWall(), 0, 20, CVector(0, 0, 8), CVector(20, 0, 8));
  CKsarWale* pWaleB = AddWale(AddWall(), 0, 20, CVector(0, 8, 8), CVector(20, 8, 8));
  // Both ends get a wale, so struts made here run between the same two walls and count as
  // neighbours of one another.
  CString Strut(double x) { return AddStrut(pWaleA, pWaleB, CVector(x, 0, 8), CVector(x, 8, 8))->GetKey(); }
};

TEST(SupportSpacing, StrutNeighboursNearestAndSecondNearest)
{
  CTwoWalls f;
  const CString k0 = f.Strut(0.0);
  const CString k2 = f.Strut(2.0);
  // With struts at 0, 2 and 5, the middle one has gaps of 2 and 3, the first one gaps of 2 and 5.
  // The second nearest may thus lie on the same side as the nearest.
  f.Strut(5.0);
  struct Case
  {
    const char* name;
    CString strKey;
    int bLarger;
    double dCtc;
  };
  const Case cases[] = {
      {"middle strut, nearest", k2, 0, 2.0},
      {"middle strut, second nearest", k2, 1, 3.0},
      {"first strut, nearest", k0, 0, 2.0},
      {"first strut, second nearest", k0, 1, 5.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(f.step.GetCtcStrut(c.strKey, c.bLarger), c.dCtc, kTol);
  }
}

TEST(SupportSpacing, LoneStrutTakesTheCatalogueSpacing)
{
  CTwoWalls f;
  const CString k = f.Strut(3.0);
  f.AddStrut(f.pWaleA, nullptr, CVector(4, 0, 8), CVector(4, 5, 8)); // other walls: no neighbour
  // Without a neighbour the type's 4.5 is returned for nearest and second nearest alike, although
  // another strut stands only 1 m away.
  f.step.GetDataStrut(k)->GetDBStrut()->m_dCtc = 4.5;
  EXPECT_EQ(f.step.GetCtcStrut(k, 0), 4.5);
  EXPECT_EQ(f.step.GetCtcStrut(k, 1), 4.5);
  EXPECT_EQ(f.step.GetCtcStrut("missing", 0), 0.0);
}

TEST(SupportSpacing, OwnSpacingAndBracketDeduction)
{
  CTwoWalls f;
  const CString k = f.Strut(0.0);
  f.Strut(2.0);
  CKsarStrut* pStrut = f.step.GetDataStrut(k);
  // Three different numbers keep the sources apart: own spacing 3.0, computed spacing 2.0 from the
  // strut at x = 2, and a bracket length of 0.5.
  pStrut->SetSpaceOverride(3.0);
  CKsarDBStrut* pDB = pStrut->GetDBStrut();
  pDB->m_bBracket = 1;
  pDB->m_pBracket->m_dBraceLength = 0.5;
  struct Case
  {
    const char* name;
    int bExceptBracket;
    int bCalcOnly;
    double dCtc;
  };
  // Computing only ignores the strut's own spacing, and the bracket is taken off whichever spacing
  // was chosen: 3.0 - 0.5 = 2.5, or 2.0 - 0.5 = 1.5.
  const Case cases[] = {
      {"own spacing less the bracket", 1, 0, 3.0 - 0.5},
      {"computed less the bracket", 1, 1, 2.0 - 0.5},
      {"computed only", 0, 1, 2.0},
      {"own spacing", 0, 0, 3.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(f.step.GetCtcDoubleStand(0, k, 0, c.bExceptBracket, c.bCalcOnly), c.dCtc, kTol);
  }
  // Kind 2 and an unknown key both give 0, so callers must be ready for a zero spacing.
  EXPECT_EQ(f.step.GetCtcDoubleStand(2, k, 0, 0, 0), 0.0);
  EXPECT_EQ(f.step.GetCtcDoubleStand(0, "missing", 0, 0, 0), 0.0);
}

TEST(SupportSpacing, RakersOnDifferentWalesAreNoNeighbours)
{
  CTwoWalls f;
  CKsarRaker* pRaker = f.AddRaker(f.pWaleA, 1.0, CVector(1, 0, 8));
  // Only 0.5 m away in x but on the other wale, so it does not count and the type's 2.5 is used.
  f.AddRaker(f.pWaleB, 1.5, CVector(1.5, 0, 8));
  pRaker->GetDBRaker()->m_dSpace = 2.5;
  EXPECT_EQ(f.step.GetCtcSingleStand(0, pRaker->GetKey(), 0), 2.5);
  // On the same wale, at position 4 against 1, this raker is a neighbour and the computed 3.0
  // replaces the catalogue value.
  f.AddRaker(f.pWaleA, 4.0, CVector(4, 0, 8));
  EXPECT_NEAR(f.step.GetCtcSingleStand(0, pRaker->GetKey(), 0), 3.0, kTol);
  EXPECT_EQ(f.step.GetCtcSingleStand(4, pRaker->GetKey(), 0), 0.0);
}

} // namespace
