// A wale placed against its wall: ends from its distance vectors, faces and cutbacks, directions to
// the centre line, section sizes, the greatest number of wales on a level and the rakers per base.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Sections/DBMatBeam.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Places wales on a straight 10 m wall and checks the coordinates, widths, counts and raker bases
// that the wall reports for them. The wall takes level and wale keys, finds the wale and turns its
// stored distance vectors into world points, with no built entity needed. Positions are in metres
// while section sizes are in millimetres, so a 300 mm width moves a face by 0.15 m. The later
// tests turn to lookups by distance and to counts that leave out members not in use.
constexpr double kTol = 1e-9;

// The wall (0, 0, 10)-(10, 0, 10) with the excavation toward -y, and one wale of 300 mm width whose
// distance vectors run from (2.0, 0.3, -0.5) to (8.0, 0.3, -0.5).
struct WaleOnWall
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  // This initializer calls Make(), which uses f, so it has to stay declared after f; members are
  // initialized in declaration order.
  CKsarWale* pWale = Make();

  CKsarWale* Make()
  {
    CKsarWale* p = f.AddWaleWithoutEntity(2.0, 6.0);
    // The components are the distance along the wall, the offset toward the excavation and the
    // height relative to the wall's line. Here x = 2.0, y = 0 - 0.3 = -0.3 and z = 10 - 0.5 = 9.5.
    p->SetDistStt(CVector(2.0, 0.3, -0.5));
    p->SetDistEnd(CVector(8.0, 0.3, -0.5));
    // m_dH is the size measured across the wall and is what GetWidthWale returns; m_dB comes back
    // from GetHeightWale.
    p->GetDBMatBeam()->m_dH = 300.0;
    p->GetDBMatBeam()->m_dB = 200.0;
    return p;
  }
  CString Step() const { return f.step.GetKey(); }
};

TEST(WalePositionOnWall, EndsFromTheDistanceVectors)
{
  WaleOnWall w;
  CVector s;
  CVector e;
  ASSERT_TRUE(w.pWall->GetPosWaleByWaleDistInfo(w.Step(), w.pWale->GetKey(), s, e, FALSE));
  ExpectNear(s, CVector(2.0, -0.3, 9.5), kTol);
  ExpectNear(e, CVector(8.0, -0.3, 9.5), kTol);
  // The last argument asks for a second wale, which this one is not, so the same keys that just
  // succeeded now fail.
  EXPECT_FALSE(w.pWall->GetPosWaleByWaleDistInfo(w.Step(), w.pWale->GetKey(), s, e, TRUE))
      << "not a second wale";
  EXPECT_FALSE(w.pWall->GetPosWaleByWaleDistInfo("no level", w.pWale->GetKey(), s, e, FALSE));

  // By length: the same start, the end along the wall by the stored length.
  ASSERT_TRUE(w.pWall->GetVPosWale_Exp(0, w.Step(), w.pWale->GetKey(), s, e, 0, FALSE));
  // The start is again at 2.0, and the stored length of 6.0 puts the end at 8.0, the same point
  // the end vector gives.
  ExpectNear(s, CVector(2.0, -0.3, 9.5), kTol);
  ExpectNear(e, CVector(8.0, -0.3, 9.5), kTol);
}

TEST(WalePositionOnWall, FacesMoveHalfTheWidthAcrossTheWall)
{
  struct Case
  {
    const char* name;
    LONG nFace;
    double y;
  };
  // With the centre line at y = -0.3 and half the width 0.15, face 0 lies at -0.15 and face 1 at
  // -0.45. Only y changes between faces; the ends along the wall and the elevation stay.
  const Case cases[] = {
      {"face 0 toward the wall", 0, -0.3 + 0.15},
      {"face 1 toward the excavation", 1, -0.3 - 0.15},
      {"face 2 the centre line", 2, -0.3},
  };
  WaleOnWall w;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector s;
    CVector e;
    CDPoint cutStt;
    CDPoint cutEnd;
    ASSERT_TRUE(
        w.pWall->GetVPosWale(w.Step(), w.pWale->GetKey(), c.nFace, s, e, cutStt, cutEnd, FALSE, FALSE));
    ExpectNear(s, CVector(2.0, c.y, 9.5), kTol);
    ExpectNear(e, CVector(8.0, c.y, 9.5), kTol);
    // The cutback outputs hold a direction, not a length, so an end without a cutback reads (1, 0)
    // and not (0, 0).
    EXPECT_EQ(cutStt.x, 1.0) << "no cutback reads as the plain direction";
    EXPECT_EQ(cutStt.y, 0.0);
    EXPECT_EQ(cutEnd.x, 1.0);
  }
  EXPECT_NEAR(w.pWall->GetLenWale(w.Step(), w.pWale->GetKey()), 6.0, kTol);

  CVector s;
  CVector e;
  CDPoint dStt;
  CDPoint dEnd;
  ASSERT_TRUE(w.pWall->GetVPosWaleAngle(w.Step(), w.pWale->GetKey(), s, e, dStt, dEnd));
  // The points lie on the excavation face, -0.3 - 0.15 = -0.45, and the two directions are unit
  // vectors across the wall.
  ExpectNear(s, CVector(2.0, -0.45, 9.5), kTol);
  EXPECT_NEAR(dStt.x, 0.0, kTol);
  EXPECT_NEAR(dStt.y, 1.0, kTol) << "from the excavation face back to the centre line";
  EXPECT_NEAR(dEnd.y, 1.0, kTol);
}

TEST(WalePositionOnWall, UnplacedWalesAnswerFalse)
{
  // The two calls can disagree: GetVPosWale fails in each case, while GetLenWale still answers 6.0
  // when only the built ends are lacking.
  struct Case
  {
    const char* name;
    int nCount;
    double dLength;
    int bEntity;
    double dLenWale; // GetLenWale places from the distance vectors
  };
  // The distance vectors keep spanning 6 m in each case, so the zeros in the first two come from
  // the row count and the stored length, not from the vectors.
  const Case cases[] = {
      {"no rows", 0, 6.0, FALSE, 0.0},
      {"zero length", 1, 0.0, FALSE, 0.0},
      {"built ends asked of a wale without entity", 1, 6.0, TRUE, 6.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    WaleOnWall w;
    w.pWale->SetBeamCount(c.nCount);
    w.pWale->SetLength(c.dLength);
    // A start value no placement here would give, so a write to the output on the failing path
    // shows up.
    CVector s(7, 7, 7);
    CVector e;
    CDPoint cutStt;
    CDPoint cutEnd;
    EXPECT_FALSE(
        w.pWall->GetVPosWale(w.Step(), w.pWale->GetKey(), 0, s, e, cutStt, cutEnd, FALSE, c.bEntity));
    EXPECT_EQ(s.x, 7.0) << "outputs untouched";
    EXPECT_NEAR(w.pWall->GetLenWale(w.Step(), w.pWale->GetKey()), c.dLenWale, kTol);
  }
}

TEST(WalePositionOnWall, WaleMissingOnTheLevelIsTakenFromAnotherLevel)
{
  WaleOnWall w;
  // This level holds no wales. The wale's key is known only on the fixture's own level, which is
  // where the search has to go next.
  CKsarSppStep* pOther = w.f.site.AddDataSppStep(CString());
  CVector s;
  CVector e;
  CDPoint cutStt;
  CDPoint cutEnd;
  ASSERT_TRUE(
      w.pWall->GetVPosWale(pOther->GetKey(), w.pWale->GetKey(), 2, s, e, cutStt, cutEnd, FALSE, FALSE));
  ExpectNear(s, CVector(2.0, -0.3, 9.5), kTol);
  CVector m;
  CVector n;
  // Searching other levels does not help here, because the wale was made without an entity and its
  // built ends do not exist on any level.
  EXPECT_FALSE(w.pWall->GetVPosWale_Exp_Made(0, pOther->GetKey(), w.pWale->GetKey(), m, n, FALSE))
      << "the wale has no built ends";
  // The fallback covers a missing wale, not a missing level: the level key itself must be known.
  EXPECT_FALSE(w.pWall->GetVPosWale("no level", w.pWale->GetKey(), 2, s, e, cutStt, cutEnd, FALSE, FALSE));
  // The section sizes are read on the named level only.
  EXPECT_EQ(w.pWall->GetWidthWale(w.Step(), w.pWale->GetKey()), 300.0);
  EXPECT_EQ(w.pWall->GetHeightWale(w.Step(), w.pWale->GetKey()), 200.0);
  // Unlike the placement above, the width lookup does not search other levels and answers 0.0 for
  // a wale that is absent from the named one.
  EXPECT_EQ(w.pWall->GetWidthWale(pOther->GetKey(), w.pWale->GetKey()), 0.0);
}

TEST(WalePositionOnWall, WidthAtADistanceIsThisWallsWale)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarRetainingWall* pOther = f.AddLineWall(true);
  // The second wall runs from x 10 back to x 0, so its wale over distances 0 to 5 covers x 10 to
  // 5. Both walls therefore have a wale at distance 2.0, and the different widths tell which one
  // was read.
  CKsarWale* pOtherWale = f.AddWale(pOther, 0, 5, CVector(10, 0, 8), CVector(5, 0, 8));
  pOtherWale->GetDBMatBeam()->m_dH = 400.0;
  CKsarWale* pWale = f.AddWale(pWall, 0, 5, CVector(0, 0, 8), CVector(5, 0, 8));
  pWale->GetDBMatBeam()->m_dH = 350.0;
  const CString strStep = f.step.GetKey();
  // The widths come back in millimetres, exactly as stored in the section.
  EXPECT_EQ(pWall->GetWidthWale(strStep, 2.0), 350.0);
  EXPECT_EQ(pOther->GetWidthWale(strStep, 2.0), 400.0);
  EXPECT_EQ(pWall->GetWidthWale(strStep, 7.0), 0.0) << "no wale spans the distance";
  pWale->SetBeamCount(0);
  EXPECT_EQ(pWall->GetWidthWale(strStep, 2.0), 0.0) << "a wale without rows";
}

TEST(WalePositionOnWall, MostWalesInUseOnOneLevel)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarRetainingWall* pOther = f.AddLineWall(true);
  // With no wales the greatest number is 0.
  EXPECT_EQ(pWall->GetMaxWaleBlock(), 0);
  CKsarSppStep& second = *f.site.AddDataSppStep(CString());
  f.AddWale(pWall, 0, 5, CVector(0, 0, 8), CVector(5, 0, 8));
  // Three wales here and one on the first level give 3, the greatest number on a single level, not
  // the total of 4.
  for (double x : {0.0, 3.0, 6.0})
    f.AddWaleOn(second, pWall, x, 3, CVector(x, 0, 6), CVector(x + 3, 0, 6));
  // Also on the second level but on the other wall; counting it would raise the first wall's
  // answer to 4.
  f.AddWaleOn(second, pOther, 0, 3, CVector(10, 0, 6), CVector(7, 0, 6));
  EXPECT_EQ(pWall->GetMaxWaleBlock(), 3);
  // Would be the fourth wale of this wall on the level if it were in use.
  f.AddWaleOn(second, pWall, 9, 1, CVector(9, 0, 6), CVector(10, 0, 6))->SetbUse(FALSE);
  EXPECT_EQ(pWall->GetMaxWaleBlock(), 3) << "a wale out of use does not count";
  EXPECT_EQ(pOther->GetMaxWaleBlock(), 1);
}

TEST(WalePositionOnWall, RakersSharingADistanceCountOnceTheLastVisitedStays)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CKsarWale* pWale = f.AddWale(pWall, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
  // Two rakers at distance 2.0 stand for one base, the third at 5.0 for another, so four rakers
  // including the unused one give 2.
  CKsarRaker* pFirst = f.AddRaker(pWale, 2.0, CVector(2, 0, 8));
  CKsarRaker* pSecond = f.AddRaker(pWale, 2.0, CVector(2, 0, 8));
  CKsarRaker* pThird = f.AddRaker(pWale, 5.0, CVector(5, 0, 8));
  // Stands at a distance of its own, so it would add a third base if rakers out of use were
  // counted.
  f.AddRaker(pWale, 7.0, CVector(7, 0, 8))->SetUse(0);
  CStringArray keys;
  keys.Add("stale");
  // The return value and the array agree: one key for each base, in order of distance here, with
  // the old entry removed first.
  ASSERT_EQ(pWall->GetRakerBaseSize(pWale->GetKey(), &keys), 2);
  ASSERT_EQ(keys.GetSize(), 2);
  EXPECT_EQ(keys[0], pSecond->GetKey());
  EXPECT_EQ(keys[1], pThird->GetKey());
  EXPECT_NE(keys[0], pFirst->GetKey());

  CKsarRetainingWall* pOther = f.AddLineWall(true);
  // Ownership is checked before any raker is counted. The array is still emptied, so no keys from
  // the earlier call remain.
  EXPECT_EQ(pOther->GetRakerBaseSize(pWale->GetKey(), &keys), 0) << "the wale belongs to another wall";
  EXPECT_EQ(keys.GetSize(), 0);
  // Without an array to fill the answer is 0, although this wale has two bases, so a caller can't
  // pass null just to get the count.
  EXPECT_EQ(pWall->GetRakerBaseSize(pWale->GetKey(), nullptr), 0);
}

} // namespace
