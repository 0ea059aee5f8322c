// The jack assembly: the far corners from the pieces along the axis, the bolt points with and without
// bolts, the leader's type, capacity and direction, and the figure without a jack length or a strut.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

// GoogleTest builds a new fixture for each test, so a test may change the catalogue's strut
// without affecting the next. All calls go through Draw, which keeps the start face on x = 0 and
// leaves the results in the members below.
class Jack : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Strut() dereferences entry 0, so an empty catalogue has to stop here; a fatal failure in
    // SetUp also skips the test body.
    ASSERT_GE(Catalogue().GetStrutSize(), 1);
    Strut().m_nJackType = 0;
    Strut().m_nJackCapacityIndex = 0;
    Strut().m_dJackLength = 0.45;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBStrut& Strut() { return *Catalogue().GetStrut(0); }

  // The closed-form case: D (1, 0), P1 (0, −150), P2 (0, 150), Wf 300, tf 15, s 1.
  CSkedra Draw(double tp, int bLabel, int bBolt, CDPoint D = CDPoint(1, 0), LONG nStrut = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pDrawDBData->DrawJack(&dom, nStrut, CDPoint(0, -150), CDPoint(0, 150), D, 300, 0, m_far1, m_far2,
                                  m_bolts, tp, 15, 1.0, 0.0, bLabel, bBolt);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  // Built on the root of m_project and so declared after it: members are initialised in the order
  // of their declaration.
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  // Results of the latest Draw, overwritten by the next. As members they can be given marks before
  // a call that is expected to leave them alone.
  CDPoint m_far1, m_far2;
  CDPointArray m_bolts;
};

TEST_F(Jack, FarCornersAtTheSumOfThePieces)
{
  // ℓ = 225, J = 112.5: 20 + 15 + 112.5 + 22.5 + 51.75 + 33.75 + 51.75 + 22.5 + 112.5 + 15 + 15 + 20.
  Draw(20, 1, 1);
  EXPECT_NEAR(m_far1.x, 492.25, 1e-9);
  EXPECT_NEAR(m_far1.y, -150.0, 1e-9);
  EXPECT_NEAR(m_far2.x, 492.25, 1e-9);
  EXPECT_NEAR(m_far2.y, 150.0, 1e-9);
  ASSERT_EQ(m_bolts.GetSize(), 4);
  // The first pair lies at 20 + 15 = 35 and the last at 492.25 − 35 = 457.25, the same distance
  // from the far end. Across the axis they sit at a quarter of the 300 width, hence ±75.
  EXPECT_NEAR(m_bolts[0].x, 35.0, 1e-9);
  EXPECT_NEAR(m_bolts[0].y, -75.0, 1e-9);
  EXPECT_NEAR(m_bolts[1].y, 75.0, 1e-9);
  EXPECT_NEAR(m_bolts[2].x, 457.25, 1e-9);
  EXPECT_NEAR(m_bolts[3].y, 75.0, 1e-9);

  // No end plate: the start plate goes and the far plate has no length.
  Draw(0, 1, 1);
  // Both plates of 20 fall away: 492.25 − 2 · 20 = 452.25.
  EXPECT_NEAR(m_far1.x, 452.25, 1e-9);
}

TEST_F(Jack, BoltPointsWithoutBoltsAndLugsWithoutLabel)
{
  m_bolts.Add(CDPoint(1, 1)); // emptied first
  const CSkedra dom = Draw(20, 0, 0);
  // Four and not five, so the point added above is gone; the points are handed back even though no
  // bolt is drawn.
  EXPECT_EQ(m_bolts.GetSize(), 4);
  EXPECT_TRUE(EntitiesOfEnv(dom, 50).empty()) << "no bolt drawn";
  int texts = 0, circles = 0, arcs = 0;
  for (const CSkedraEntity& e : AllParts(dom))
  {
    texts += e.As<CSkText>() ? 1 : 0;
    circles += e.As<CSkCircle>() ? 1 : 0;
    arcs += e.As<CSkArc>() ? 1 : 0;
  }
  EXPECT_EQ(texts, 0);
  EXPECT_EQ(circles, 1) << "the pin hole";
  EXPECT_EQ(arcs, 2) << "the two lugs";
  EXPECT_FALSE(EntitiesOfEnv(Draw(20, 0, 1), 50).empty());
}

TEST_F(Jack, LeaderTypeCapacityAndDirection)
{
  struct Case
  {
    const char* name;
    LONG nType, nClass;
    bool bSI;
    CDPoint D;
    const char* type;
    const char* capacity;
    int code;
  };
  // 200tonf and 2000kN are the same class at 10 kN per tonf. An unknown class still gets its
  // leader, with capacity 0. A direction without a positive x part, straight up included, takes
  // code 3.
  const Case cases[] = {
      {"screw class 0", 0, 0, false, {1, 0}, "스큐류잭", "50tonf", 1},
      {"preload class 2", 1, 2, false, {1, 0}, "선행하중잭", "200tonf", 1},
      {"preload class 2 in SI", 1, 2, true, {1, 0}, "선행하중잭", "2000kN", 1},
      {"an unknown class", 1, 5, false, {1, 0}, "선행하중잭", "0tonf", 1},
      {"pointing left", 0, 1, false, {-1, 0}, "스큐류잭", "100tonf", 3},
      {"pointing straight up", 0, 1, false, {0, 1}, "스큐류잭", "100tonf", 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The root and the strut outlive one pass of the loop, so every case sets unit, type and class
    // again; otherwise SI would carry over to the cases after it.
    m_project.Root().m_nUnitType = c.bSI ? 1 : 0;
    m_project.Root().SetStringUnitType();
    Strut().m_nJackType = c.nType;
    Strut().m_nJackCapacityIndex = c.nClass;
    const CSkedra dom = Draw(20, 1, 0, c.D);
    const CSkedraEntity* e = FindLeader(dom, c.type);
    ASSERT_NE(e, nullptr);
    const CSkLeader& leader = *e->As<CSkLeader>();
    EXPECT_EQ(leader.strLower, c.capacity);
    EXPECT_EQ(leader.nCode, c.code);
    EXPECT_EQ(leader.dShelf > 0, c.code == 1);
  }
}

TEST_F(Jack, NoJackLengthDrawsNoTapersAndAMissingStrutNothing)
{
  const std::size_t full = SegmentsOf(AllParts(Draw(20, 0, 0))).size();
  Strut().m_dJackLength = 0;
  const std::size_t flat = SegmentsOf(AllParts(Draw(20, 0, 0))).size();
  EXPECT_EQ(full - flat, 4u) << "the four taper lines";

  m_far1 = CDPoint(7, 7);
  m_bolts.RemoveAll();
  // The two indices just outside the list: one past the last entry, then one before the first.
  EXPECT_EQ(Draw(20, 1, 1, {1, 0}, Catalogue().GetStrutSize()).GetObjCount(), 0);
  EXPECT_EQ(Draw(20, 1, 1, {1, 0}, -1).GetObjCount(), 0);
  EXPECT_EQ(m_far1.x, 7.0);
  EXPECT_EQ(m_bolts.GetSize(), 0);
}
