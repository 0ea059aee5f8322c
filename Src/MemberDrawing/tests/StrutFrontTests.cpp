// The strut and the corner strut seen from the side on the cross section.
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "PlanLines.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"

#include "Dump/SkedraDump.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

// A catalogue of three strut types, each an H 300 × 300 with 15 mm flanges, no corner braces, a
// 20 mm end plate and no jack; the wale of the same section.
struct CStrutFrontCase
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CDBMatBeam wale;
  CStrutFrontCase()
  {
    CKsarDBDefault& db = *std.GetDBDefault();
    db.MakeTempStrut(3);
    for (LONG i = 0; i < 3; ++i)
    {
      CKsarDBStrut& s = Strut(i);
      CDBMatBeam& b = *s.GetBeam(0);
      b.m_dH = b.m_dB = 300.0;
      b.m_dT2 = 15.0;
      s.m_bHwata = 0;
      s.m_pEndPlate->m_dT = 20.0;
      s.m_nJackCapacityIndex = 3;
      s.m_bPipe = 0;
    }
    wale = *Strut(0).GetBeam(0);
  }
  CKsarDBStrut& Strut(LONG i) { return *std.GetDBDefault()->GetStrut(i); }
  // Faces at x = 0 and 10000 from level 0 down to −8000, the strut at −2000.
  CSkedra Front(LONG nStrut, LONG nJackSide, int bSimple, CDBMatBeam* pWale, double dRight = 0.0)
  {
    CSkedra dom;
    std.m_pDrawDBData->DrawStrutFront(&dom, {5000, -2000}, {0, 0}, {0, -8000}, {10000, 0}, {10000, -8000},
                                      nStrut, 0, nJackSide, bSimple, 0, pWale, dRight);
    return dom;
  }
  CSkedra Corner(LONG nStrut, double dLength, LONG nAlternate)
  {
    CSkedra dom;
    dom.SetScaleDim(2.0);
    std.m_pDrawDBData->DrawConerStrutFront(&dom, {5000, -2000}, {1000, 0}, {1000, -8000}, dLength, nStrut, 0,
                                           nAlternate, 0, 0, &wale);
    return dom;
  }
};

int CountEnv(const CSkedraBase& dom, int nEnv)
{
  int n = 0;
  for (const CSkedraEntity& e : dom.GetEntities())
    n += e.attr.nEnvCode == nEnv;
  return n;
}

} // namespace

TEST(StrutFront, HBodyBetweenTheWalesAndTheRightLevel)
{
  struct Case
  {
    const char* name;
    double dRight;
    double yRightBottom;
  };
  const Case cases[] = {{"both ends at P's level", 0.0, -2150.0},
                        {"input 13 sets the right end", -2500.0, -2650.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStrutFrontCase k;
    const CSkedra dom = k.Front(1, 0, 0, &k.wale, c.dRight);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // No jack (kind 3): the body starts on the left wale's inner flange.
    EXPECT_TRUE(HasLine(dom, {285, -2150}, {9700, c.yRightBottom}));
    EXPECT_TRUE(HasLine(dom, {285, -1850}, {9700, c.yRightBottom + 300}));
    // The far end plate and its two bolts.
    EXPECT_TRUE(HasLine(dom, {9680, c.yRightBottom}, {9680, c.yRightBottom + 300}));
    EXPECT_GT(CountEnv(dom, 50), 0);
  }
}

// The wales in section lie on the wale layer (35) and the strut body on the strut layer (37), as in
// the plans: nothing of the figure is on the main-line environment 58. An H outline is 13 lines and 4
// fillet arcs: 34 entities for the strut's two wales, 17 for the corner strut's one.
TEST(StrutFront, EachMemberLiesOnItsOwnLayer)
{
  CStrutFrontCase k;
  const CSkedra front = k.Front(1, 0, 0, &k.wale);
  EXPECT_EQ(CountEnv(front, 35), 2 * (13 + 4));
  EXPECT_GT(CountEnv(front, 37), 0);
  EXPECT_EQ(CountEnv(front, 58), 0);
  const CSkedra corner = k.Corner(1, 3000, 1);
  EXPECT_EQ(CountEnv(corner, 35), 13 + 4);
  EXPECT_EQ(CountEnv(corner, 58), 0);
}

TEST(StrutFront, IndexClampAndNullWale)
{
  CStrutFrontCase k;
  // Beyond the catalogue the last type is drawn; the corner strut draws nothing.
  k.Strut(2).GetBeam(0)->m_dB = 200.0;
  EXPECT_EQ(DumpSkedra(k.Front(7, 0, 0, &k.wale)).str(), DumpSkedra(k.Front(2, 0, 0, &k.wale)).str());
  EXPECT_EQ(k.Corner(7, 3000, 1).GetObjCount(), 0);
  EXPECT_EQ(k.Front(-1, 0, 0, &k.wale).GetObjCount(), 0);
  // Without a wale section the strut's own section stands for it.
  EXPECT_EQ(DumpSkedra(k.Front(0, 0, 0, nullptr)).str(), DumpSkedra(k.Front(0, 0, 0, &k.wale)).str());
  // An empty catalogue draws nothing.
  k.std.GetDBDefault()->MakeTempStrut(0);
  EXPECT_EQ(k.Front(0, 0, 0, &k.wale).GetObjCount(), 0);
}

TEST(StrutFront, SimpleJackIsACrossedBoxWithoutBolts)
{
  CStrutFrontCase k;
  k.Strut(0).m_nJackCapacityIndex = 0;
  k.Strut(0).m_dJackLength = 0.45;
  const CSkedra dom = k.Front(0, 0, 1, &k.wale);
  EXPECT_EQ(CountEnv(dom, 10), 6);
  EXPECT_TRUE(HasLine(dom, {285, -2150}, {735, -1850}));
  EXPECT_EQ(CountEnv(dom, 50), 0);
  // The body starts at the box's far end.
  EXPECT_TRUE(HasLine(dom, {735, -2150}, {9700, -2150}));
}

TEST(StrutFront, PipeShadingRingsAndFarWaleBolts)
{
  CStrutFrontCase k;
  k.Strut(0).m_bPipe = 1;
  k.Strut(0).m_pPipe->m_dDia = 400.0;
  k.Strut(0).m_pPipe->m_dThick = 10.0;
  const double r = 200.0;
  const CSkedra left = k.Front(0, 0, 0, &k.wale);
  // Body between the rings: xa = 285 + 210, xb = 9700 − 210, about the level −2000.
  for (const double f : {0.1, 0.3, 0.6, 1.9, 1.7, 1.4})
  {
    SCOPED_TRACE(f);
    EXPECT_TRUE(HasLine(left, {495, -2000 - r + f * r}, {9490, -2000 - r + f * r}));
  }
  EXPECT_EQ(CountEnv(left, 60), 6);
  // The jack at the right: the far wale is the left one, its two bolts on the inner face of its
  // flange at x = 300 − 15, heads inside the wale (towards −x).
  const CSkedra right = k.Front(0, 1, 0, &k.wale);
  for (const double y : {-2150.0 + 0.2 * 300.0, -2150.0 + 0.8 * 300.0})
  {
    SCOPED_TRACE(y);
    CSkedra bolt;
    k.std.m_pDrawDBData->DrawBolt(&bolt, {285, y}, 0, {300, -2150}, {300, -1850}, {1, 0}, 15, 0, 1.0);
    const std::vector<Segment> expected = SegmentsOf(AllParts(bolt));
    ASSERT_FALSE(expected.empty());
    for (const Segment& seg : expected)
      EXPECT_TRUE(HasLine(right, seg.a, seg.b));
  }
}

TEST(StrutFront, CornerStrutPlateBodyAndBreak)
{
  struct Case
  {
    const char* name;
    double dLength;
    LONG nAlternate;
    double xBodyStart, xBodyEnd;
  };
  const Case cases[] = {
      {"end plate at the wall", 3000, 1, 1320, 4000},
      {"no jack: plate after the plate, body 20 short", 3000, 0, 1340, 3980},
      {"towards −x", -3000, 0, 660, -2020},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStrutFrontCase k;
    const CSkedra dom = k.Corner(0, c.dLength, c.nAlternate);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    EXPECT_TRUE(HasLine(dom, {c.xBodyStart, -2150}, {c.xBodyEnd, -2150}));
    const std::vector<const CSkedraEntity*> breaks = EntitiesOfKind(dom, ESkedraKind::BreakMark);
    ASSERT_EQ(breaks.size(), 1u);
    const CSkBreakMark& b = *breaks[0]->As<CSkBreakMark>();
    EXPECT_EQ(b.p1, CDPoint(c.xBodyEnd, -2162));
    EXPECT_EQ(b.p2, CDPoint(c.xBodyEnd, -1838));
  }
  CStrutFrontCase k;
  EXPECT_TRUE(HasLine(k.Corner(0, 3000, 1), {1285, -2150}, {1320, -2150}));
}
