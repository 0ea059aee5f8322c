// The beam views of the cross sections: the front view's outline, flange lines and leader, the side
// views seen end-on, and the results for a null section.
#include "Sections/KsarDrawGen.h"

#include "Entry/KsarDBDrawStd.h"
#include "ShapeFixture.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Other kinds, such as arcs and leaders, give null from As and are passed over, so callers compare
// line work alone.
std::vector<Segment> LinesOfEnv(const CSkedraBase& dom, int env)
{
  std::vector<Segment> out;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, env))
    if (const CSkLine* l = e->As<CSkLine>())
      out.push_back({l->p1, l->p2});
  return out;
}

class BeamViews : public ::testing::Test
{
protected:
  // Must stay above m_gen: members are initialised in declaration order, and that reference is
  // bound through this object's pointer.
  CKsarDBDrawStd m_std;
  CKsarDrawGen& m_gen = *m_std.m_pDrawGen;
  CDBMatBeam m_beam = HBeam300();
  CSkedra m_dom;
};

TEST_F(BeamViews, FrontViewOutlineFlangeLinesAndLeader)
{
  m_dom.SetScaleDim(20);
  EXPECT_EQ(
      m_gen.DrawBeam(&m_dom, &m_beam, CDPoint(100, 100), CDPoint(700, 900), CDPoint(0, 1), 1, 1, "H-300"),
      TRUE);
  // The axis (600, 800) is 1000 long, so its unit normal is (0.8, -0.6). Half the 300 depth gives
  // the offset (120, -90) and the corner (220, 10). The flange lines run 135 from the axis, which
  // gives (108, -81) and (208, 19).
  EXPECT_TRUE(SameSegments(LinesOfEnv(m_dom, 58),
                           {{{220, 10}, {820, 810}},
                            {{820, 810}, {580, 990}},
                            {{580, 990}, {-20, 190}},
                            {{-20, 190}, {220, 10}},
                            {{208, 19}, {808, 819}},
                            {{-8, 181}, {592, 981}}},
                           1e-9));
  const CSkedraEntity* leader = FindLeader(m_dom, "H-300");
  ASSERT_NE(leader, nullptr);
  const CSkLeader* l = leader->As<CSkLeader>();
  EXPECT_EQ(leader->attr.nEnvCode, 40);
  // The leader starts at the middle of the axis; its rise and shelf scale with the 20 set above,
  // to 140 and 500.
  EXPECT_NEAR(l->p.x, 400, 1e-9);
  EXPECT_NEAR(l->p.y, 500, 1e-9);
  EXPECT_NEAR(l->dRise, 7 * 20, 1e-9);
  EXPECT_NEAR(l->dShelf, 25 * 20, 1e-9);
  EXPECT_EQ(l->nCode, 1);
  // The label canvas is merged first.
  EXPECT_EQ(m_dom.GetObj(0).GetKind(), ESkedraKind::Leader);
}

TEST_F(BeamViews, SideViewsOnlyEndOn)
{
  struct Case
  {
    const char* name;
    ULONG view;
    CDPoint end;
    int entities; // 13 lines and 4 arcs of the section when drawn
    int env;
  };
  // A gap of 0.0005 still counts as end-on and 0.002 does not, so the tolerance lies between them.
  // Rows with no entities never compare their -1.
  const Case cases[] = {
      {"left side end-on", 256, {500, 500.0005}, 17, 47},
      {"right side end-on", 4096, {500, 500}, 17, 40},
      {"left side with unequal points", 256, {500, 900}, 0, -1},
      {"right side with unequal points", 4096, {500.002, 500}, 0, -1},
      {"unknown view", 2, {500, 500}, 0, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    // The result is TRUE even for the views that draw nothing.
    EXPECT_EQ(m_gen.DrawBeam(&dom, &m_beam, CDPoint(500, 500), c.end, CDPoint(0, -500), c.view, 0, ""), TRUE);
    ASSERT_EQ(dom.GetObjCount(), c.entities);
    for (const CSkedraEntity& e : dom.GetEntities())
      EXPECT_EQ(e.attr.nEnvCode, c.env);
  }
}

TEST_F(BeamViews, SideViewWebDownTurnsTheSectionHalfRound)
{
  m_gen.DrawBeam(&m_dom, &m_beam, CDPoint(0, 0), CDPoint(0, 0), CDPoint(0, -500), 256, 1, "MID");
  // The first segment (0, H/2)-(B/2, H/2) turned by 180 degrees.
  const CSkLine* first = EntitiesOfKind(m_dom, ESkedraKind::Line)[0]->As<CSkLine>();
  // (0, 150) turns to (0, -150) and (150, 150) to (-150, -150).
  EXPECT_NEAR(first->p1.y, -150, 1e-9);
  EXPECT_NEAR(first->p2.x, -150, 1e-9);
  EXPECT_NEAR(first->p2.y, -150, 1e-9);
  ASSERT_NE(FindLeader(m_dom, "MID"), nullptr);
  EXPECT_EQ(FindLeader(m_dom, "MID")->attr.nEnvCode, 40);
}

TEST_F(BeamViews, NullSectionReturnsFalseAndDrawsNothing)
{
  // With one line already present, a count of 1 afterwards shows that the call neither added to
  // the canvas nor cleared it.
  m_dom.LineTo(0, 0, 1, 1);
  EXPECT_EQ(m_gen.DrawBeam(&m_dom, nullptr, CDPoint(0, 0), CDPoint(1, 0), CDPoint(0, 1), 1, 1, "X"), FALSE);
  EXPECT_EQ(m_dom.GetObjCount(), 1);
}

} // namespace
