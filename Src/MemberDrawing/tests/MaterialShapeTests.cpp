// The rolled member shapes: closed forms of the plan, standing and section views, the environment
// each operation selects, and the figures that draw nothing.
#include "Shapes/KsarDrawMaterial.h"

#include "Entry/KsarDBDrawStd.h"
#include "ShapeFixture.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace ksar::test;

namespace
{

// The vertices of the outline drawn as the lines first .. first + count - 1, one after the other.
std::vector<CDPoint> Path(const CSkedraBase& dom, int first, int count)
{
  // Returns count + 1 vertices when the lines join end to end, so a closed outline of four lines
  // gives five points with the first repeated. A canvas holding fewer than count objects from
  // first gives a shorter list, and the size check in ExpectNear then fails.
  std::vector<CDPoint> out;
  for (int i = first; i < first + count && i < dom.GetObjCount(); ++i)
  {
    // An object that is not a line ends the walk with an empty list, so an arc in the middle of an
    // outline cannot pass unnoticed.
    const CSkLine* line = dom.GetObj(i).As<CSkLine>();
    if (!line)
      return {};
    // The first line supplies its start as well as its end. Each later line must start exactly
    // where the one before ended, compared without a tolerance, and then adds its end alone.
    if (i == first)
      out.push_back(line->p1);
    else if (line->p1.x != out.back().x || line->p1.y != out.back().y)
      return {}; // not a continued outline
    out.push_back(line->p2);
  }
  return out;
}

// Compares vertex by vertex in drawing order, so the same outline started at another corner or
// drawn the other way round fails.
void ExpectNear(const std::vector<CDPoint>& actual, const std::vector<CDPoint>& expected, double tol = 1e-9)
{
  // The size check is fatal because the loop indexes actual by the length of expected. It leaves
  // this helper alone; the calling test carries on with its next statement.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    EXPECT_NEAR(actual[i].x, expected[i].x, tol) << "vertex " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, tol) << "vertex " << i;
  }
}

// The lines of the canvas from the index on.
std::vector<Segment> Lines(const CSkedraBase& dom, int from = 0)
{
  // The index counts objects of all kinds on the canvas, while objects that are not lines are
  // skipped. The result can therefore be shorter than the object count less from.
  std::vector<Segment> out;
  for (int i = from; i < dom.GetObjCount(); ++i)
    if (const CSkLine* l = dom.GetObj(i).As<CSkLine>())
      out.push_back({l->p1, l->p2});
  return out;
}

// GoogleTest builds a new fixture object for each test, so m_dom starts empty and the object
// indices used below start at 0.
class MaterialShapes : public ::testing::Test
{
protected:
  CKsarDBDrawStd m_std;
  // Bound to an object reached through m_std, so it must stay declared after it: members are
  // initialised in the order of declaration.
  CKsarDrawMaterial& m_material = *m_std.m_pDrawMaterial;
  CSkedra m_dom;
};

TEST_F(MaterialShapes, SkewedCutHPlanCornersAndWeb)
{
  CDBMatBeam beam = HBeam200();
  // The cuts pass through the member's end points. With a half depth of 100, direction (1, 1) at x
  // = 0 meets the edges at (100, 100) and (-100, -100), and (1, -1) at x = 1000 meets them at
  // (900, 100) and (1100, -100).
  m_material.DrawHBeam_Plane(&m_dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 0, CDPoint(1, 1), CDPoint(1, -1),
                             1, 0, 0);
  ASSERT_EQ(m_dom.GetObjCount(), 6);
  // Objects 0 to 3 are the outline, starting at the upper corner of the start cut and going down
  // it first. Objects 4 and 5 are the web lines at y = 4.5 and -4.5, trimmed by the same cuts to
  // 4.5 .. 995.5 and -4.5 .. 1004.5.
  ExpectNear(Path(m_dom, 0, 4), {{100, 100}, {-100, -100}, {1100, -100}, {900, 100}, {100, 100}});
  EXPECT_TRUE(
      SameSegments(Lines(m_dom, 4), {{{4.5, 4.5}, {995.5, 4.5}}, {{-4.5, -4.5}, {1004.5, -4.5}}}, 1e-9));
}

TEST_F(MaterialShapes, HPlanIsPlacedAlongTheMember)
{
  CDBMatBeam beam = HBeam200();
  // The local corner (0, 100) turned by 90 degrees becomes (-100, 0), and adding the start point
  // (500, 500) gives the first expected vertex (400, 500).
  m_material.DrawHBeam_Plane(&m_dom, &beam, CDPoint(500, 500), CDPoint(500, 1500), 0, CDPoint(0, 1),
                             CDPoint(0, 1), 1, 0, 0);
  // Square ends, turned onto +y about the start point.
  ExpectNear(Path(m_dom, 0, 4), {{400, 500}, {600, 500}, {600, 1500}, {400, 1500}, {400, 500}});
}

TEST_F(MaterialShapes, CutParallelToTheMemberBecomesSquare)
{
  CDBMatBeam beam = HBeam200();
  // A cut along the member never crosses the flange edges, so there is no corner to compute from
  // it. Both signs of the direction are tried, one at each end.
  m_material.DrawHBeam_Plane(&m_dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 0, CDPoint(1, 0), CDPoint(-1, 0),
                             1, 0, 0);
  ExpectNear(Path(m_dom, 0, 4), {{0, 100}, {0, -100}, {1000, -100}, {1000, 100}, {0, 100}});
  EXPECT_EQ(m_dom.GetDroppedCount(), 0);
  // The canvas-coordinate view squares a parallel cut too.
  CSkedra other;
  // The end cut is the zero vector, which has no direction at all, and it too must give a square
  // end, here at x = 1000.
  m_material.DrawHBeam_Plane(&other, &beam, CDPoint(0, 0), CDPoint(1000, 0), 2, CDPoint(1, 0), CDPoint(0, 0),
                             1, 0, 0);
  EXPECT_TRUE(SameSegments(Lines(other),
                           {{{0, -100}, {1000, -100}},
                            {{0, 100}, {1000, 100}},
                            {{0, -100}, {0, 100}},
                            {{1000, -100}, {1000, 100}}},
                           1e-9));
}

// View 1 adds the inner flange faces to the four outline lines: half depth 100 less the flange
// thickness 12 puts them at y = 88 and -88. View 7 stops at the outline.
TEST_F(MaterialShapes, HPlanCanvasViewsHaveInnerFlangeLinesOnlyInViewOne)
{
  CDBMatBeam beam = HBeam200();
  m_material.DrawHBeam_Plane(&m_dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 1, CDPoint(0, 1), CDPoint(0, 1),
                             1, 0, 0);
  EXPECT_TRUE(SameSegments(Lines(m_dom),
                           {{{0, -100}, {1000, -100}},
                            {{0, 100}, {1000, 100}},
                            {{0, -100}, {0, 100}},
                            {{1000, -100}, {1000, 100}},
                            {{0, -88}, {1000, -88}},
                            {{0, 88}, {1000, 88}}},
                           1e-9));
  CSkedra view7;
  m_material.DrawHBeam_Plane(&view7, &beam, CDPoint(0, 0), CDPoint(1000, 0), 7, CDPoint(0, 1), CDPoint(0, 1),
                             1, 0, 0);
  EXPECT_EQ(view7.GetObjCount(), 4);
}

TEST_F(MaterialShapes, BearingBeamCutsAlongTheMemberAreSquare)
{
  CDBMatBeam beam = HBeam200();
  // Both cut directions lie on the member's axis, as in the parallel cut test of the H plan, and
  // the ends must again stand at x = 0 and x = 1000.
  m_material.DrawBearingBeam_Plane(&m_dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), CDPoint(1, 0),
                                   CDPoint(-1, 0));
  EXPECT_TRUE(SameSegments(Lines(m_dom),
                           {{{0, 100}, {1000, 100}},
                            {{0, -100}, {1000, -100}},
                            {{0, 100}, {0, -100}},
                            {{1000, 100}, {1000, -100}}},
                           1e-9));
}

// The section is turned by the angle of the web direction less 90 degrees. Direction (1, 0) has
// angle 0 and so turns by -90, which takes the corner (150, 150) to (150, -150).
TEST_F(MaterialShapes, HSectionTurnsWithTheWebDirection)
{
  CDBMatBeam beam = HBeam300();
  struct Case
  {
    const char* name;
    // Its length has no influence on the figure; the case (0, -500) shows that a vector that is
    // not of unit length gives a plain half turn.
    CDPoint web;
    CDPoint topFlangeEnd; // where the local point (B/2, H/2) lands about centre (0, 0)
  };
  const Case cases[] = {
      {"web along +y stays", {0, 1}, {150, 150}},
      {"web along +x turns by -90 degrees", {1, 0}, {150, -150}},
      {"web (0,-500) turns by 180 degrees", {0, -500}, {-150, -150}},
      {"zero direction counts as angle 0", {0, 0}, {150, -150}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    m_material.DrawHBeam_Section(&dom, &beam, CDPoint(0, 0), c.web);
    const auto lines = EntitiesOfKind(dom, ESkedraKind::Line);
    // This check must be fatal, since the first element is read next. The section consists of 13
    // lines and 4 root arcs.
    ASSERT_EQ(lines.size(), 13u);
    // The first line runs from the middle of the top flange to its tip, so its second point alone
    // shows the turn. The test relies on this line being drawn first.
    const CSkLine* first = lines[0]->As<CSkLine>(); // (0, H/2)-(B/2, H/2)
    EXPECT_NEAR(first->p2.x, c.topFlangeEnd.x, 1e-9);
    EXPECT_NEAR(first->p2.y, c.topFlangeEnd.y, 1e-9);
    EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Arc).size(), 4u);
  }
}

TEST_F(MaterialShapes, HSectionRootArcsJoinTheWebAndFlanges)
{
  CDBMatBeam beam = HBeam300();
  m_material.DrawHBeam_Section(&m_dom, &beam, CDPoint(0, 0), CDPoint(0, 1));
  // a = 5, f = 135, r = 18: the upper right arc runs from (23, 135) to (5, 117).
  const CSkArc* arc = EntitiesOfKind(m_dom, ESkedraKind::Arc)[0]->As<CSkArc>();
  // The centre lies one radius away from both the web face and the inner flange face: x = 5 + 18 =
  // 23 and y = 135 - 18 = 117.
  EXPECT_NEAR(arc->c.x, 23.0, 1e-9);
  EXPECT_NEAR(arc->c.y, 117.0, 1e-9);
  EXPECT_NEAR(arc->dStart, 90.0, 1e-9);
  EXPECT_NEAR(arc->dSweep, 90.0, 1e-9);
  // The third arc's negative sweep is the same quarter seen from its other end.
  const CSkArc* third = EntitiesOfKind(m_dom, ESkedraKind::Arc)[2]->As<CSkArc>();
  // From the centre (-23, -117), 270 degrees points at (-23, -135) on the lower flange, and a
  // sweep of 90 ends at (-5, -117) on the web. The stored sweep is positive.
  EXPECT_NEAR(third->c.x, -23.0, 1e-9);
  EXPECT_NEAR(third->c.y, -117.0, 1e-9);
  EXPECT_NEAR(third->dStart, 270.0, 1e-9);
  EXPECT_NEAR(third->dSweep, 90.0, 1e-9);
}

TEST_F(MaterialShapes, StandingHMemberHangsFromTheTopWhateverTheDirection)
{
  CDBMatBeam beam = HBeam300();
  // The two points lie side by side, yet the figure hangs straight down from the first one: their
  // distance, 1000, serves as the length and their direction is ignored.
  m_material.DrawHBeam_Vert(&m_dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 0, 1, 0);
  ASSERT_EQ(m_dom.GetObjCount(), 6);
  ExpectNear(Path(m_dom, 0, 4), {{-150, 0}, {-150, -1000}, {150, -1000}, {150, 0}, {-150, 0}});
  EXPECT_TRUE(SameSegments(Lines(m_dom, 4), {{{-5, 0}, {-5, -1000}}, {{5, 0}, {5, -1000}}}, 1e-9));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(m_dom.GetObj(i).attr.nEnvCode, i < 4 ? 58 : 59);
}

TEST_F(MaterialShapes, ChannelSectionWithoutSizesIsReadAgainIntoALocalRecord)
{
  // Without a catalogue the name finds nothing: the figure is drawn with zero sizes, the record kept.
  CDBMatBeam beam = MakeBeam(4, 0, 0, 0, 0, 0, "C-150x75x6.5x10");
  // Kept to compare with after the call, because the operation receives a pointer to the caller's
  // record and could write to it.
  const CDBMatBeam before = beam;
  m_material.DrawCBeam_Section(&m_dom, &beam, CDPoint(0, 0), CDPoint(1, 0));
  // Zero sizes do not suppress the figure: eight objects are expected on the canvas although the
  // record has no dimensions.
  EXPECT_EQ(m_dom.GetObjCount(), 8);
  EXPECT_EQ(beam.m_strName, before.m_strName);
  EXPECT_EQ(beam.m_dH, 0.0);
}

TEST_F(MaterialShapes, ChannelSectionFlangesPointAlongTheDirection)
{
  CDBMatBeam beam = Channel150();
  // With B = 75, H = 150 and t2 = 10 the local start (37.5, -65) lands at (-37.5, 65). The web's
  // back moves from local x = -37.5 to x = 37.5, leaving the flange tips on the left, where the
  // direction points.
  m_material.DrawCBeam_Section(&m_dom, &beam, CDPoint(0, 0), CDPoint(-1, 0));
  // The outer polyline starts at the lower flange tip (B/2, -(H/2 - t2)), turned by 180 degrees.
  ExpectNear(Path(m_dom, 0, 5),
             {{-37.5, 65}, {-37.5, 75}, {37.5, 75}, {37.5, -75}, {-37.5, -75}, {-37.5, -65}});
}

TEST_F(MaterialShapes, StiffenerAnglesEndOn)
{
  CDBMatBeam beam = Angle75();
  // The far second point leaves no trace: the 75 by 75 angle stays centred on (100, 0), from 62.5
  // to 137.5 in x. The last argument 1 asks for the mirrored form.
  m_material.DrawLBeam_HStiffnerFront(&m_dom, &beam, CDPoint(100, 0), CDPoint(1e9, 1e9), 1);
  // Mirrored about its centre line, then moved: the vertical leg lies on the right.
  ExpectNear(Path(m_dom, 0, 6), {{137.5, 37.5},
                                 {137.5, -37.5},
                                 {62.5, -37.5},
                                 {62.5, -28.5},
                                 {128.5, -28.5},
                                 {128.5, 37.5},
                                 {137.5, 37.5}});
  CSkedra v;
  // Unlike the horizontal stiffener, this one is placed by its outer corner and not by its centre:
  // the legs run 75 from (0, 0) towards -x and +y, each 9 thick.
  m_material.DrawLBeam_VStiffnerFront(&v, &beam, CDPoint(0, 0), CDPoint(0, 1));
  ExpectNear(Path(v, 0, 6), {{0, 0}, {-75, 0}, {-75, 9}, {-9, 9}, {-9, 75}, {0, 75}, {0, 0}});
}

TEST_F(MaterialShapes, PlatesAboutTheirCentre)
{
  CDBMatPlate plate = Plate240();
  m_material.DrawPlate_Section(&m_dom, &plate, CDPoint(10, 20));
  m_material.DrawPlate_Side(&m_dom, &plate, CDPoint(10, 20));
  ASSERT_EQ(m_dom.GetObjCount(), 2);
  // The rectangle encloses both figures, 200 wide and 240 high about (10, 20). The side view must
  // therefore stay within the face's extent. Here top is the smaller y and bottom the larger.
  const CDRect face = m_dom.GetExtRect();
  EXPECT_NEAR(face.left, -90, 1e-9);
  EXPECT_NEAR(face.right, 110, 1e-9);
  EXPECT_NEAR(face.top, -100, 1e-9);
  EXPECT_NEAR(face.bottom, 140, 1e-9);
}

TEST_F(MaterialShapes, EnvironmentOfEachOperation)
{
  // The lambdas below hold these records, the points and the alias m by reference, so all of them
  // must outlive the loop that calls the lambdas.
  CDBMatBeam h = HBeam300();
  CDBMatBeam c = Channel150();
  CDBMatBeam l = Angle75();
  CDBMatSheetPile sp = SheetPile400();
  CDBMatOBeam pipe = Pipe508();
  const CDPoint a(0, 0), b(1000, 0), sq(0, 1);
  auto& m = m_material;
  struct Case
  {
    const char* name;
    std::function<void(CSkedra*)> draw;
    // A set ignores how many entities share a code and in which order they come, but it must match
    // in full: a case listing 31 and 59 fails if either is absent or a third code turns up.
    std::set<int> envs; // the codes of the entities drawn
  };
  const Case cases[] = {
      {"H plan style kind 0", [&](CSkedra* d) { m.DrawHBeam_Plane(d, &h, a, b, 0, sq, sq, 1, 1, 0); }, {35}},
      {"H plan style kind 1", [&](CSkedra* d) { m.DrawHBeam_Plane(d, &h, a, b, 0, sq, sq, 1, 1, 1); }, {47}},
      {"H plan style kind 2 keeps the caller's",
       [&](CSkedra* d) { m.DrawHBeam_Plane(d, &h, a, b, 0, sq, sq, 1, 1, 2); },
       {4}},
      {"H plan plain layer", [&](CSkedra* d) { m.DrawHBeam_Plane(d, &h, a, b, 0, sq, sq, 1, 0, 0); }, {58}},
      {"H plan without flags keeps the caller's",
       [&](CSkedra* d) { m.DrawHBeam_Plane(d, &h, a, b, 0, sq, sq, 0, 0, 0); },
       {4}},
      {"channel plan layer flag 0", [&](CSkedra* d) { m.DrawCBeam_Plane(d, &c, a, b, 0, 0, 0); }, {58}},
      {"channel plan second flag 0", [&](CSkedra* d) { m.DrawCBeam_Plane(d, &c, a, b, 0, 1, 0); }, {47}},
      {"channel plan both flags", [&](CSkedra* d) { m.DrawCBeam_Plane(d, &c, a, b, 0, 1, 1); }, {4}},
      {"angle plan layer flag 0", [&](CSkedra* d) { m.DrawLBeam_Plane(d, &l, a, b, 0, 0); }, {58}},
      {"angle plan kind 0", [&](CSkedra* d) { m.DrawLBeam_Plane(d, &l, a, b, 1, 0); }, {47}},
      {"angle plan kind 1", [&](CSkedra* d) { m.DrawLBeam_Plane(d, &l, a, b, 1, 1); }, {34}},
      {"angle plan kind 2", [&](CSkedra* d) { m.DrawLBeam_Plane(d, &l, a, b, 1, 2); }, {4}},
      {"standing H style", [&](CSkedra* d) { m.DrawHBeam_Vert(d, &h, a, b, 1, 1, 1); }, {31}},
      {"standing H plain layer", [&](CSkedra* d) { m.DrawHBeam_Vert(d, &h, a, b, 1, 1, 0); }, {58}},
      {"standing H view 0 web lines", [&](CSkedra* d) { m.DrawHBeam_Vert(d, &h, a, b, 0, 0, 1); }, {31, 59}},
      {"sheet pile", [&](CSkedra* d) { m.DrawSheetHBeam_Vert(d, &sp, a, b, 0); }, {20}},
      {"steel pipe keeps the caller's", [&](CSkedra* d) { m.DrawOBeam_Vert(d, &pipe, a, b, 0); }, {4}},
      {"horizontal stiffener front", [&](CSkedra* d) { m.DrawLBeam_HStiffnerFront(d, &l, a, b, 0); }, {47}},
      {"vertical stiffener front", [&](CSkedra* d) { m.DrawLBeam_VStiffnerFront(d, &l, a, sq); }, {48}},
      {"H section keeps the caller's", [&](CSkedra* d) { m.DrawHBeam_Section(d, &h, a, sq); }, {4}},
      {"bearing beam keeps the caller's",
       [&](CSkedra* d) { m.DrawBearingBeam_Plane(d, &h, a, b, sq, sq); },
       {4}},
  };
  // Inside the loop c names the case and hides the channel record declared above; the lambdas
  // still refer to the record.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    // Code 4 is made current before the drawing, so finding 4 afterwards means that the operation
    // selected no environment of its own.
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    c.draw(&dom);
    ASSERT_GT(dom.GetObjCount(), 0);
    std::set<int> envs;
    for (const CSkedraEntity& e : dom.GetEntities())
      envs.insert(e.attr.nEnvCode);
    EXPECT_EQ(envs, c.envs);
  }
}

// Covers two ways to get no figure: a null record, and a record whose type or view has no drawing.
// In both the call must return normally and leave the canvas empty.
TEST_F(MaterialShapes, NullRecordsAndViewsWithoutAFigureMergeNothing)
{
  CDBMatBeam i = MakeBeam(1, 300, 150, 8, 13, 12);
  CDBMatBeam pile = MakeBeam(6, 300, 300, 10, 15, 18);
  CDBMatBeam h = HBeam300();
  CDBMatBeam c = Channel150();
  CDBMatOBeam pipe = Pipe508();
  const CDPoint a(0, 0), b(1000, 0), sq(0, 1);
  auto& m = m_material;
  const std::pair<const char*, std::function<void(CSkedra*)>> cases[] = {
      {"null H plan", [&](CSkedra* d) { m.DrawHBeam_Plane(d, nullptr, a, b, 0, sq, sq, 1, 0, 0); }},
      {"null beam plan", [&](CSkedra* d) { m.DrawBeam_Plane(d, nullptr, a, b, 0); }},
      {"null channel plan", [&](CSkedra* d) { m.DrawCBeam_Plane(d, nullptr, a, b, 0, 0, 0); }},
      {"null angle plan", [&](CSkedra* d) { m.DrawLBeam_Plane(d, nullptr, a, b, 0, 0); }},
      {"null bearing beam", [&](CSkedra* d) { m.DrawBearingBeam_Plane(d, nullptr, a, b, sq, sq); }},
      {"null standing H", [&](CSkedra* d) { m.DrawHBeam_Vert(d, nullptr, a, b, 0, 1, 0); }},
      {"null sheet pile", [&](CSkedra* d) { m.DrawSheetHBeam_Vert(d, nullptr, a, b, 0); }},
      {"null pipe", [&](CSkedra* d) { m.DrawOBeam_Vert(d, nullptr, a, b, 0); }},
      {"null H section", [&](CSkedra* d) { m.DrawHBeam_Section(d, nullptr, a, sq); }},
      {"null channel section", [&](CSkedra* d) { m.DrawCBeam_Section(d, nullptr, a, sq); }},
      {"null stiffener fronts",
       [&](CSkedra* d)
       {
         // Both calls draw on the same canvas, so an object left by either one makes the case
         // fail.
         m.DrawLBeam_HStiffnerFront(d, nullptr, a, b, 0);
         m.DrawLBeam_VStiffnerFront(d, nullptr, a, sq);
       }},
      {"null plates",
       [&](CSkedra* d)
       {
         m.DrawPlate_Section(d, nullptr, a);
         m.DrawPlate_Side(d, nullptr, a);
       }},
      {"I section plan", [&](CSkedra* d) { m.DrawBeam_Plane(d, &i, a, b, 0); }},
      {"H pile plan", [&](CSkedra* d) { m.DrawBeam_Plane(d, &pile, a, b, 0); }},
      {"channel plan view 2", [&](CSkedra* d) { m.DrawCBeam_Plane(d, &c, a, b, 2, 0, 0); }},
      {"standing H view 2", [&](CSkedra* d) { m.DrawHBeam_Vert(d, &h, a, b, 2, 1, 0); }},
      {"pipe view 2", [&](CSkedra* d) { m.DrawOBeam_Vert(d, &pipe, a, b, 2); }},
  };
  for (const auto& [name, draw] : cases)
  {
    SCOPED_TRACE(name);
    CSkedra dom;
    draw(&dom);
    EXPECT_EQ(dom.GetObjCount(), 0);
  }
}

// The line count tells which plan was chosen: 6 for H, 5 for the channel, 4 for both kinds of
// angle. The entry point takes no layer or style flags, and its lines must carry the plain code
// 58.
TEST_F(MaterialShapes, BeamPlanDispatchesByType)
{
  const struct
  {
    const char* name;
    CDBMatBeam beam;
    int lines;
  } cases[] = {
      {"H: outline and two web lines", HBeam200(), 6},
      {"angle: outline", Angle75(), 4},
      {"unequal angle: outline", MakeBeam(3, 90, 75, 9, 9, 8), 4},
      {"channel: outline and the web line", Channel150(), 5},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    // The table is const while the operation takes a pointer to a modifiable record, hence the
    // copy.
    CDBMatBeam beam = c.beam;
    m_material.DrawBeam_Plane(&dom, &beam, CDPoint(0, 0), CDPoint(1000, 0), 0);
    EXPECT_EQ(static_cast<int>(EntitiesOfKind(dom, ESkedraKind::Line).size()), c.lines);
    // Together with the count of lines above, this shows that nothing but lines was drawn.
    EXPECT_EQ(dom.GetObjCount(), c.lines);
    for (const CSkedraEntity& e : dom.GetEntities())
      EXPECT_EQ(e.attr.nEnvCode, 58);
  }
}

} // namespace
