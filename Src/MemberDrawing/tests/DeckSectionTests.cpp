// The deck section figures: the piece bracket with its bolts, chains and leaders, the bearing beam
// seated on its bracket, the U-bolt section of a middle pile's stiffener, the missing entries that draw
// nothing and a catalogue that drawing never changes.
#include "DeckFigureList.h"
#include "DrawingPurity.h"
#include "PlanLines.h"

#include "Entry/BoltRules.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBolt.h"
#include "Skedra/Skedra.h"
#include "Support/StiffenerSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{

// The radius of the first circle about the centre, −1 without one.
double CircleRadius(const CSkedraBase& dom, const CDPoint& centre)
{
  // The tolerance of 1e-3 lets centres be given to three decimals, such as 56.547. The −1 for no
  // match can't be mistaken for a radius, so a test for more than 0 also proves that the circle
  // exists.
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkCircle* c = e.As<CSkCircle>(); c && (c->c - centre).GetLength() < 1e-3)
      return c->r;
  return -1;
}

// The x/y extent of every hatch loop of the pattern, as {x1, y1, x2, y2}.
std::vector<std::array<double, 4>> HatchBoxes(const CSkedraBase& dom, const char* pattern)
{
  std::vector<std::array<double, 4>> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkHatch* h = e.As<CSkHatch>(); h && h->strPattern == CString(pattern))
      for (const std::vector<CDPoint>& loop : h->loops)
      {
        // The box starts inside out, so the first point sets all four sides and later points can
        // only widen it.
        std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
        for (const CDPoint& q : loop)
          box = {std::min(box[0], q.x), std::min(box[1], q.y), std::max(box[2], q.x), std::max(box[3], q.y)};
        out.push_back(box);
      }
  // Sorting by x1 first makes the comparison independent of drawing order: the box from −190 comes
  // before the one from 6.5.
  std::sort(out.begin(), out.end());
  return out;
}

// Whether a level segment crosses x at height y: the centre line of a bolt drawn from the side.
bool HasLevelLineAcross(const CSkedraBase& dom, double x, double y)
{
  // The segment has to pass strictly beyond x on both sides. For x = 190 a line from 180 to 200
  // counts, while one that starts at 190 does not.
  for (const Segment& s : SegmentsOf(AllParts(dom)))
    if (std::fabs(s.a.y - y) < 1e-6 && std::fabs(s.b.y - y) < 1e-6 && std::min(s.a.x, s.b.x) < x &&
        std::max(s.a.x, s.b.x) > x)
      return true;
  return false;
}

// Each test gets its own fixture object, with its own project, catalogue and column, so a test may
// change entries without affecting the next.
class DeckSections : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Populate runs before the preparation, so the prepared values are the ones that stand in the
    // entries both might touch.
    m_project.Populate();
    PrepareDeckSectionCatalogue(Catalogue());
    m_column = DeckSectionColumn();
  }

  // This is the catalogue the drawings read: a bolt diameter or U-bolt type changed through it
  // shows in the next figure.
  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  // Sets the dimension scale alone; unlike the canvases of the figure list, no environment is
  // chosen here.
  CSkedra Canvas(double dScale) const
  {
    CSkedra dom;
    dom.SetScaleDim(dScale);
    return dom;
  }
  CSkedra Bracket(LONG nIndex)
  {
    CSkedra dom = Canvas(30);
    m_std.m_pDrawGen->DrawPieceBracket(&dom, nIndex, &m_column);
    return dom;
  }
  CSkedra BearingBracket(int bMirror)
  {
    CSkedra dom = Canvas(30);
    m_std.m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&dom, 0, "0", -1, CDPoint(0, 0), bMirror, 1, -1, 1);
    return dom;
  }
  CSkedra UBolt(LONG nUBolt)
  {
    CSkedra dom = Canvas(10);
    m_std.m_pDrawGen->DrawDanmyunVStiff_UBolt(&dom, CDPoint(0, 0), 0, 0, 0, nUBolt);
    return dom;
  }

  CTinyProject m_project;
  CDBMatBeam m_column;
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// No bolt gives 0, and a freshly constructed one counts as 19. The case of 0.5 shows that a small
// positive diameter is used as it is and not replaced by 19.
TEST(BoltRules, EffectiveDiameter)
{
  CDBMatBolt bolt;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(nullptr), 0.0);
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 19.0);
  bolt.m_dDia = 24;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 24.0);
  bolt.m_dDia = 0.5;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 0.5);
}

TEST_F(DeckSections, PieceBracketBoltsChainsAndLeaders)
{
  const CSkedra dom = Bracket(0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // The bracket of 250 centred on the 380 column has its edges at 65 and 65 + 250 = 315. The first
  // row lies at −14 − 65 = −79, the next ones 90 apart down to −349, and M22 gives the radius of
  // 11.
  for (const double x : {65.0, 315.0})
    for (const double y : {-79.0, -169.0, -259.0, -349.0})
    {
      EXPECT_DOUBLE_EQ(CircleRadius(dom, {x, y}), 11) << x << ", " << y;
    }
  EXPECT_TRUE(HasLine(dom, {0, -14}, {0, -414}));
  EXPECT_TRUE(HasLine(dom, {0, -14}, {163, -159})) << "the rib edge";
  // The texts are compared in order, with the total last: 14 + 65 + 270 + 65 = 414. Equal spacings
  // are gathered into one text, 3@90=270.
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Right), (std::vector<CString>{"14", "65", "3@90=270", "65", "414"}));
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Bottom), (std::vector<CString>{"65", "250", "65", "380"}));
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Left), (std::vector<CString>{"14", "400"}));
  EXPECT_FALSE(TextsEqual(dom, "BOLT,NUT").empty());
  EXPECT_FALSE(TextsEqual(dom, "F10T M22").empty());
  // The leader text is the column's name followed by the bracket length of 400.
  EXPECT_NE(FindLeader(dom, "H-400x380x13x21x400"), nullptr);
  // The leader ends at half the column width, 380 / 2 = 190, and at 2 × 30 = 60 above the origin.
  EXPECT_TRUE(HasLine(dom, {65, -79}, {190, 60})) << "the bolt leader to 2 × the dimension scale";
}

TEST_F(DeckSections, PieceBracketOutsideTheCatalogueOrWithoutSectionDrawsNothing)
{
  // The size itself is the first index past the end; together with −1 it covers both sides of the
  // valid range.
  EXPECT_EQ(Bracket(Catalogue().GetPieceBracketSize()).GetObjCount(), 0);
  EXPECT_EQ(Bracket(-1).GetObjCount(), 0);
  CSkedra dom = Canvas(30);
  m_std.m_pDrawGen->DrawPieceBracket(&dom, 0, nullptr);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

// A bolt stored without a diameter is drawn as M19 and stays stored as it was.
TEST_F(DeckSections, PieceBracketDrawsAZeroDiameterAsNineteenAndLeavesTheCatalogue)
{
  Catalogue().GetPieceBracket(0)->m_pBolt->m_dDia = 0;
  CSkedra dom;
  ExpectDrawingLeavesDataUnchanged(m_project, [&] { dom = Bracket(0); });
  // The radius is half of the substituted 19; the next check shows that the substitute was not
  // written back.
  EXPECT_DOUBLE_EQ(CircleRadius(dom, {65, -79}), 9.5);
  EXPECT_EQ(Catalogue().GetPieceBracket(0)->m_pBolt->m_dDia, 0.0);
}

// H-400x380x13x21 seated on a bracket 250 wide, 400 long, a 14 plate and 4 side bolts at 90.
TEST_F(DeckSections, BearingBracketSectionOfTheCatalogueTypes)
{
  struct Case
  {
    const char* name;
    int bMirror;
    LONG bKeepSection;
    double xo, xi; // the body's outer and inner side
    double rib;    // the rib's left side
  };
  // The body runs inwards from the outer side by its width: 190 − 250 = −60. The rib, 14 thick, is
  // centred on it, so its left side is 65 − 7 = 58, or −65 − 7 = −72 when mirrored. In the third
  // case the width is 380, so the body is centred on 0 and the rib starts at −7.
  const Case cases[] = {
      {"under the right half", 0, 1, 190, -60, 58},
      {"mirrored under the left half", 1, 1, -190, 60, -72},
      {"a bracket as wide as the bearing beam's flange", 0, 0, 190, -190, -7},
  };
  // Opened before any drawing, since the beam's outline is expected from its database row; without
  // it the cases below can't hold.
  ASSERT_TRUE(Catalogue().m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  CKsarDBPieceBracket& bracket = *Catalogue().GetPieceBracket(0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // With 1 the bracket keeps its stored width of 250, with 0 it is drawn as wide as the bearing
    // flange, 380. The flag is set outside the purity check, which covers the drawing alone.
    bracket.m_bPieceFlag = c.bKeepSection;
    CSkedra dom;
    ExpectDrawingLeavesDataUnchanged(m_project, [&] { dom = BearingBracket(c.bMirror); });
    // The pockets lie between web and flange tips: 13 / 2 = 6.5 to 380 / 2 = 190 across, and 200 −
    // 21 = 179 up and down.
    const std::vector<std::array<double, 4>> pockets{{-190, -179, -6.5, 179}, {6.5, -179, 190, 179}};
    EXPECT_EQ(HatchBoxes(dom, "KHAT02"), pockets);
    EXPECT_TRUE(HasLine(dom, {-190, 200}, {0, 200}) && HasLine(dom, {0, 200}, {190, 200}))
        << "the bearing beam's section from its row";
    // The beam's underside is at −200. The chamfer takes 6, and plate and bracket reach down to
    // −200 − 14 − 400 = −614.
    EXPECT_TRUE(HasLine(dom, {c.xo, -206}, {c.xo, -614})) << "the outer side below its chamfer";
    EXPECT_TRUE(HasLine(dom, {c.xi, -206}, {c.xi, -614}));
    EXPECT_TRUE(HasLine(dom, {c.xo, -614}, {c.xi, -614})) << "the bottom";
    // The sign turns the chamfer towards the body: it starts at 184 for the side at 190 and at
    // −184 for the side at −190.
    const double s = c.bMirror ? -1 : 1;
    EXPECT_TRUE(HasLine(dom, {c.xo - 6 * s, -200}, {c.xo, -206})) << "the chamfer";
    EXPECT_TRUE(HasLine(dom, {c.rib, -214}, {c.rib, -359}));
    EXPECT_TRUE(HasLine(dom, {c.rib + 14, -214}, {c.rib + 14, -359}));
    // Bolts start 65 below the plate's lower face, −214 − 65 = −279, and the last at −549 leaves
    // 65 to the bottom.
    for (const double y : {-279.0, -369.0, -459.0, -549.0})
      EXPECT_TRUE(HasLevelLineAcross(dom, c.xo, y)) << "side bolt at " << y;
    EXPECT_NE(FindLeader(dom, "주형받침보"), nullptr);
    EXPECT_NE(FindLeader(dom, "PieceBracket"), nullptr);
  }
  EXPECT_EQ(bracket.m_pBeam->m_dB, 250) << "the bracket's stored section stays as it was";
}

TEST_F(DeckSections, UBoltSectionAroundTheStiffener)
{
  const CSkedra dom = UBolt(0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // Each bolt sits in the middle of its angle's leg, (19.047 + 94.047) / 2 = 56.547, and 50 inside
  // the angle's end, 211.547 − 50 = 161.547.
  for (const double x : {56.547, -56.547})
    for (const double y : {161.547, -161.547})
      EXPECT_GT(CircleRadius(dom, {x, y}), 0) << x << ", " << y;
  const double tol = 1e-3;
  EXPECT_TRUE(HasLine(dom, {94.047, -211.547}, {19.047, -211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {94.047, -211.547}, {94.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {88.047, -211.547}, {88.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {-88.047, -211.547}, {-88.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {-19.047, -211.547}, {-19.047, 211.547}, tol));
  EXPECT_FALSE(HasLine(dom, {-106.547, -193.047}, {106.547, -193.047}, tol)) << "no cross angles for type 0";

  // Type 1 adds the cross angles, with the same leg and thickness: 199.047 − 124.047 = 75 and
  // 199.047 − 193.047 = 6. A second canvas keeps the lines of type 0 out of this check.
  Catalogue().GetUBolt(0)->m_nUBoltType = 1;
  const CSkedra framed = UBolt(0);
  EXPECT_TRUE(HasLine(framed, {106.547, -124.047}, {106.547, -199.047}, tol));
  EXPECT_TRUE(HasLine(framed, {-106.547, -193.047}, {106.547, -193.047}, tol));
  EXPECT_TRUE(HasLine(framed, {-106.547, 193.047}, {106.547, 193.047}, tol));
}

TEST_F(DeckSections, UBoltSectionWithAMissingEntryDrawsNothing)
{
  EXPECT_EQ(UBolt(Catalogue().GetUBoltSize()).GetObjCount(), 0);
  // An entry object made without a project still has its drawing helper, but no catalogue entry to
  // draw from.
  CKsarDBDrawStd noProject;
  CSkedra dom;
  noProject.m_pDrawGen->DrawDanmyunVStiff_UBolt(&dom, CDPoint(0, 0), 0, 0, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

} // namespace
