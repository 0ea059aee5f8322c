// The soil-nail and rock-bolt figures: the socket in closed form, the nail plan and side view with
// their socket, thread and band stations, the mirror image of the side view, the socket and rock
// anchor detail sheets, the rock bolt on a section and in plan, purity and damaged values.
#include "Members/KsarDrawDBData.h"

#include "Entry/DetailSection.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "PelmoOptionStd.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

// Absolute tolerance, in drawing units, for coordinates worked out by hand from the pinned record
// sizes.
constexpr double kTol = 1e-6;

// An env of -2 means lines of every environment. The result points into dom, so dom must outlive
// it: keep the drawing in a variable rather than calling this on a temporary and storing the
// result.
std::vector<const CSkLine*> Lines(const CSkedraBase& dom, int env = -2)
{
  std::vector<const CSkLine*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>(); l && (env == -2 || e.attr.nEnvCode == env))
      out.push_back(l);
  return out;
}

int CountHatches(const CSkedraBase& dom)
{
  return static_cast<int>(EntitiesOfKind(dom, ESkedraKind::Hatch).size());
}

// The lines of one direction: those whose end points differ by (dx, dy) up to sign.
std::vector<const CSkLine*> LinesAlong(const CSkedraBase& dom, double dx, double dy, double tol = 1e-6)
{
  // The difference of the end points carries the length as well as the direction, so (25, 25)
  // matches a line drawn either way round but not one twice as long.
  std::vector<const CSkLine*> out;
  for (const CSkLine* l : Lines(dom))
  {
    const CDPoint d = l->p2 - l->p1;
    if ((std::fabs(d.x - dx) <= tol && std::fabs(d.y - dy) <= tol) ||
        (std::fabs(d.x + dx) <= tol && std::fabs(d.y + dy) <= tol))
      out.push_back(l);
  }
  return out;
}

// The starts of the socket figures (environment 57): their first end-plate line, 90 long across the
// axis at the socket's start.
std::vector<CDPoint> SocketStarts(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  // The stride of 38 is the line count of the closed-form outline: 4 for the first plate, 3 for
  // the next box, 4 x 3 for the rings, 3 x 4 for the pieces between them, then 3 and 4. It works
  // only while sockets alone draw lines in environment 57 and each draws its starting plate first;
  // an extra line would shift every later start.
  const std::vector<const CSkLine*> lines = Lines(dom, 57);
  // Each socket has 38 lines; the first is its starting plate.
  for (size_t i = 0; i < lines.size(); i += 38)
    out.push_back((lines[i]->p1 + lines[i]->p2) * 0.5);
  return out;
}

std::vector<CString> LeaderTexts(const CSkedraBase& dom)
{
  // Only the upper text of a leader is collected; a lower one, such as the rock anchor's "D25",
  // has to be read from the entity.
  std::vector<CString> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
      out.push_back(l->strUpper);
  return out;
}

bool HasLeader(const CSkedraBase& dom, const CString& text)
{
  return FindLeader(dom, text) != nullptr;
}

std::vector<const CSkChain*> Chains(const CSkedraBase& dom)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>())
      out.push_back(c);
  return out;
}

} // namespace

// GoogleTest builds a new fixture object for each test, so every test has its own project and
// catalogue. That is why tests may change a grade or diameter, or empty the nail table, without
// putting anything back for the next one.
class NailBoltFigures : public ::testing::Test
{
protected:
  // Pinning these fields keeps the expected coordinates independent of the catalogue's defaults.
  // They reappear throughout as halves and offsets: 12.5 is half the bar, 100 half the nail plate,
  // and -10 to -22 the plate's thickness of 12.
  void SetUp() override
  {
    // The examples' records: nail grade 0, d 25, plate 200 × 12; bolt d 25, plate 700 × 300 × 12.
    CKsarDBSoilNail& nail = Nail();
    nail.m_nGrade = 0;
    nail.m_dDiameter = 25.0;
    nail.m_pPlate->m_dH = nail.m_pPlate->m_dB = 200.0;
    nail.m_pPlate->m_dT = 12.0;
    CKsarDBRockBolt& bolt = Bolt();
    bolt.m_nGrade = 0;
    bolt.m_dDiameter = 25.0;
    bolt.m_dAngle = 0.0;
    // In the drawings m_dH is the plate's extent along the wall, x from -350 to 350 in plan, and
    // m_dB its height, y from 150 to -150 on the section. Swapping the two would break both sets
    // of expected lines.
    bolt.m_pPlate->m_dH = 700.0;
    bolt.m_pPlate->m_dB = 300.0;
    bolt.m_pPlate->m_dT = 12.0;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  // The record is looked up at each call and dereferenced at once, so this must not be called
  // after a test has emptied the nail table.
  CKsarDBSoilNail& Nail() { return *Catalogue().GetSoilNail(0); }
  CKsarDBRockBolt& Bolt() { return *Catalogue().GetRockBolt(0); }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }
  LONG PileId() { return KsarDraw::DetailSectionByName(&Catalogue(), 0, "H-300x300x10x15").m_nID; }

  // The dropped count is checked here and in NailFront, so each test that draws through these
  // helpers also proves that the drawing refused no entity.
  CSkedra NailPlan(double L, CDPoint B = CDPoint(1, 0), int bPlain = 0)
  {
    CSkedra dom;
    Figures().DrawSoilNailPlan(&dom, 0, CDPoint(0, 0), B, L, 0, bPlain);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CSkedra NailFront(double L, double a = 15.0, int side = 0, int label = 0, int facing = 0, int plain = 0,
                    int keep = 0)
  {
    CSkedra dom;
    // The scale has to be set before the figure is drawn. It matters when keep is 1, where the
    // annotations take this 10 instead of their own 20.
    dom.SetScaleDim(10);
    Figures().DrawSoilNailFront(&dom, 0, CDPoint(0, 0), a, L, side, label, facing, plain, keep);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // Members are built in declaration order, and m_std is given a pointer to m_project's root, so
  // m_project has to stay first.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// --- the socket ---------------------------------------------------------------------------------------

TEST_F(NailBoltFigures, SocketOutlineInClosedForm)
{
  CSkedra dom;
  // The socket has no environment of its own. Setting 57 beforehand lets the loop below show that
  // the figure leaves the caller's choice alone, which SocketStarts relies on when it picks
  // sockets out of a nail.
  m_std.m_option.SetEnvType(&dom, 57);
  Figures().DrawSoilNailSocket(&dom, CDPoint(0, 0), CDPoint(1, 0));
  for (const CSkedraEntity& e : dom.GetEntities())
    EXPECT_EQ(e.attr.nEnvCode, 57) << "the socket draws in the caller's environment";
  // The extent rectangle's top is its least y.
  const CDRect ext = dom.GetExtRect();
  EXPECT_NEAR(ext.left, 0.0, kTol);
  EXPECT_NEAR(ext.right, 150.0, kTol);
  EXPECT_NEAR(ext.top, -45.0, kTol);
  EXPECT_NEAR(ext.bottom, 45.0, kTol);

  std::vector<Segment> expected;
  // Adds the two long sides at +h and -h and, where flagged, the end lines. An end flagged false
  // has no line of its own because a taller neighbour's line stands at that station: at 7 the
  // plate of half height 45 already closes the box of half height 31.
  const auto box = [&](double a1, double a2, double h, bool bStart, bool bEnd)
  {
    expected.push_back({CDPoint(a1, h), CDPoint(a2, h)});
    expected.push_back({CDPoint(a1, -h), CDPoint(a2, -h)});
    if (bStart)
      expected.push_back({CDPoint(a1, h), CDPoint(a1, -h)});
    if (bEnd)
      expected.push_back({CDPoint(a2, h), CDPoint(a2, -h)});
  };
  box(0, 7, 45, true, true);
  box(7, 29.5, 31, false, true);
  // Each ring is 19 long and followed by a piece of 5, so the starts lie 24 apart. The last ring
  // ends at 101.5 + 19 = 120.5, where the next box begins, hence only three pieces between four
  // rings. In all 7 + 22.5 + 4 x 19 + 3 x 5 + 22.5 + 7 = 150, the extent checked above.
  const double rings[4] = {29.5, 53.5, 77.5, 101.5};
  for (int i = 0; i < 4; ++i)
  {
    box(rings[i], rings[i] + 19, 20, false, true);
    if (i < 3)
      box(rings[i] + 19, rings[i] + 24, 29, true, true);
  }
  box(120.5, 143, 31, true, false);
  box(143, 150, 45, true, true);
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(dom)), expected, kTol));

  // Backwards it runs to −x; upwards its +45 side lies at x = −45.
  CSkedra back, up;
  Figures().DrawSoilNailSocket(&back, CDPoint(0, 0), CDPoint(-1, 0));
  EXPECT_NEAR(back.GetExtRect().left, -150.0, kTol);
  EXPECT_NEAR(back.GetExtRect().right, 0.0, kTol);
  Figures().DrawSoilNailSocket(&up, CDPoint(0, 0), CDPoint(0, 1));
  // The positive side lies to the left of the direction: at +y for (1, 0), and so at -x for (0,
  // 1).
  EXPECT_TRUE(HasLine(up, CDPoint(-45, 0), CDPoint(-45, 7), kTol));
  EXPECT_NEAR(up.GetExtRect().bottom, 150.0, kTol);

  // Both counts have to be 0. An empty drawing alone could also come from bad entities being
  // handed over and refused; the dropped count rules that out.
  CSkedra damaged;
  Figures().DrawSoilNailSocket(&damaged, CDPoint(0, 0), CDPoint(std::numeric_limits<double>::quiet_NaN(), 0));
  EXPECT_EQ(damaged.GetObjCount(), 0);
  EXPECT_EQ(damaged.GetDroppedCount(), 0);
}

// --- the soil nail in plan ------------------------------------------------------------------------------

TEST_F(NailBoltFigures, NailPlanStationsFollowTheLength)
{
  // The inner-end socket starts at L - 54.74, or 3945.26 for 4000, and the band ends 150 before
  // it, at 3795.26. The other sockets stand at steps of 500 back from there, 3295.26 down to
  // 1295.26. At 1000 only the end socket is left, at 945.26.
  struct Case
  {
    const char* name;
    double L;
    int bPlain;
    std::vector<double> sockets; // socket starts along x, the inner-end one last
    int nThreadGroups;
    int nHatches;
  };
  const Case cases[] = {
      {"4000", 4000, 0, {1295.26, 1795.26, 2295.26, 2795.26, 3295.26, 3945.26}, 80, 1},
      {"plain", 4000, 1, {}, 0, 0},
      {"1000", 1000, 0, {945.26}, 8, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedra dom = NailPlan(c.L, CDPoint(1, 0), c.bPlain);
    const std::vector<CDPoint> starts = SocketStarts(dom);
    ASSERT_EQ(starts.size(), c.sockets.size());
    for (size_t i = 0; i < starts.size(); ++i)
    {
      EXPECT_NEAR(starts[i].x, c.sockets[i], 1e-9);
      EXPECT_NEAR(starts[i].y, 0.0, 1e-9);
    }
    // Each thread line runs at 45° from the upper bar edge to the lower one, 2r back.
    EXPECT_EQ(LinesAlong(dom, 25, 25).size(), size_t(3 * c.nThreadGroups));
    EXPECT_EQ(CountHatches(dom), c.nHatches);
    EXPECT_TRUE(HasLine(dom, CDPoint(-110, 12.5), CDPoint(-22, 12.5), kTol)) << "outer bar part";
    EXPECT_TRUE(HasLine(dom, CDPoint(0, 12.5), CDPoint(c.L - 54.74, 12.5), kTol)) << "inner bar part";
    EXPECT_TRUE(HasLine(dom, CDPoint(0, 62.5), CDPoint(c.L, 62.5), kTol)) << "bore hole";
    EXPECT_TRUE(HasLine(dom, CDPoint(-10, 100), CDPoint(-10, -100), kTol)) << "plate";
    EXPECT_TRUE(HasLine(dom, CDPoint(-22, 100), CDPoint(-22, -100), kTol));
    EXPECT_TRUE(HasLine(dom, CDPoint(-22, 18.75), CDPoint(-92, 18.75), kTol)) << "nut";
  }
  const CSkedra full = NailPlan(4000);
  EXPECT_TRUE(HasLine(full, CDPoint(84, 12.5), CDPoint(59, -12.5), kTol)) << "first thread line";
  EXPECT_TRUE(HasLine(full, CDPoint(3412, 12.5), CDPoint(3387, -12.5), kTol)) << "last thread line";
  // The plain flag leaves out sockets, thread and hatch, yet the band is still split at 1295.26,
  // the first socket's station. The stations are therefore worked out even when no socket is
  // drawn.
  const CSkedra plain = NailPlan(4000, CDPoint(1, 0), 1);
  EXPECT_TRUE(HasLine(plain, CDPoint(0, 18.75), CDPoint(1295.26, 18.75), kTol));
  EXPECT_TRUE(HasLine(plain, CDPoint(1295.26, 18.75), CDPoint(3795.26, 18.75), kTol));
  EXPECT_TRUE(HasLine(NailPlan(1000), CDPoint(0, 18.75), CDPoint(795.26, 18.75), kTol)) << "band to sF";
}

TEST_F(NailBoltFigures, NailPlanTurnsWithItsDirectionAndStaysWithinAShortNail)
{
  const CSkedra right = NailPlan(4000);
  const CSkedra down = NailPlan(4000, CDPoint(0, -1));
  // A quarter turn clockwise takes (x, y) to (y, -x), which carries the direction (1, 0) onto (0,
  // -1). Only lines are compared this way; the mouth rectangle is a polyline and is checked by its
  // extremes below.
  std::vector<Segment> turned;
  for (const CSkLine* l : Lines(right))
    turned.push_back({CDPoint(l->p1.y, -l->p1.x), CDPoint(l->p2.y, -l->p2.x)});
  std::vector<Segment> lines;
  for (const CSkLine* l : Lines(down))
    lines.push_back({l->p1, l->p2});
  EXPECT_TRUE(SameSegments(lines, turned, 1e-6));
  // The mouth rectangle stays axis-parallel through its two corners.
  const std::vector<const CSkedraEntity*> rects = EntitiesOfKind(down, ESkedraKind::Polyline);
  ASSERT_EQ(rects.size(), 1u);
  const CSkPolyline* poly = rects[0]->As<CSkPolyline>();
  ASSERT_NE(poly, nullptr);
  // Taking the extremes makes the check independent of the corner the polyline starts from and of
  // its sense. The mouth is 125 wide, the bore's diameter, and 10 deep.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const auto& v : poly->vertices)
  {
    minX = std::min(minX, v.p.x), maxX = std::max(maxX, v.p.x);
    minY = std::min(minY, v.p.y), maxY = std::max(maxY, v.p.y);
  }
  EXPECT_EQ(poly->vertices.size(), 4u);
  EXPECT_NEAR(minX, -62.5, kTol);
  EXPECT_NEAR(maxX, 62.5, kTol);
  EXPECT_NEAR(minY, 0.0, kTol);
  EXPECT_NEAR(maxY, 10.0, kTol);

  // A nail too short for a socket draws nothing beyond its end.
  const CSkedra shortNail = NailPlan(500);
  EXPECT_LE(shortNail.GetExtRect().right, 500.0 + kTol);
  EXPECT_EQ(SocketStarts(shortNail).size(), 1u);
}

// --- the soil nail in side view ---------------------------------------------------------------------------

namespace
{

// The station point s along a nail a° below the horizontal pointing to +x, t above its axis.
CDPoint Station(double s, double t, double a = 15.0)
{
  // The axis direction is (cos a, -sin a) and the normal above it (sin a, cos a). At 15°,
  // Station(100, 0) is about (96.59, -25.88), so s grows to the right and downwards.
  const double r = a * M_PI / 180.0;
  return CDPoint(s * std::cos(r) + t * std::sin(r), -s * std::sin(r) + t * std::cos(r));
}

// The thread lines of a nail of bar diameter d: from the upper edge along e(145) to the lower edge.
std::vector<const CSkLine*> FrontThreads(const CSkedraBase& dom, double d, double a = 15.0)
{
  // A line at 145° to the axis has to be d / sin 145° long to cross a bar d deep. For d = 25 that
  // is about 43.59: 25 down across the bar and 35.70 back along it. Passing the wrong diameter
  // finds no thread at all.
  const double len = d / std::sin(145.0 * M_PI / 180.0);
  const CDPoint e = Station(std::cos(145.0 * M_PI / 180.0), -std::sin(145.0 * M_PI / 180.0), a) * len;
  return LinesAlong(dom, e.x, e.y, 1e-6);
}

bool HasChainText(const CSkedraBase& dom, const CString& text)
{
  for (const CSkChain* c : Chains(dom))
    for (const CString& t : ChainStepTexts(*c))
      if (t == text)
        return true;
  return false;
}

} // namespace

// The sockets stand at steps of 500 back from L9 = 0.9 L, and the first is not nearer than 0.1 L.
// At 4000, 3600 - 6 x 500 = 600. The pair 624 and 625 brackets the limit: 561.6 - 500 = 61.6 is
// below 62.4, so there is no socket, while 562.5 - 500 = 62.5 just reaches 62.5.
TEST_F(NailBoltFigures, NailFrontStationsFollowTheLength)
{
  struct Case
  {
    const char* name;
    double L;
    std::vector<double> sockets;
    bool bPvc;
  };
  const Case cases[] = {
      {"4000", 4000, {600, 1100, 1600, 2100, 2600, 3100}, true},
      {"2000", 2000, {300, 800, 1300}, false},
      {"624", 624, {}, false},
      {"625", 625, {62.5}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedra dom = NailFront(c.L, 15.0, 0, 1, 0, 0, 0);
    const std::vector<CDPoint> starts = SocketStarts(dom);
    ASSERT_EQ(starts.size(), c.sockets.size());
    for (size_t i = 0; i < starts.size(); ++i)
      EXPECT_TRUE(Near(starts[i], Station(c.sockets[i], 0), 1e-9)) << i;
    EXPECT_EQ(HasLeader(dom, "P.V.C PIPE"), c.bPvc);
    EXPECT_EQ(HasChainText(dom, "500"), c.bPvc) << "the 500 dimension stands with the label";
    EXPECT_EQ(HasChainText(dom, "150"), !c.sockets.empty()) << "the last socket's 150";
    EXPECT_EQ(HasLeader(dom, "고정자 소켓"), !c.sockets.empty());
    // At 4000 these are L1 = 400, L9 = 3600 and Lb = 3640: the bore reaches a tenth of L1 beyond
    // the bar's end, and the bar sticks out 400 in front of the wall.
    const double L1 = 0.1 * c.L, L9 = c.L - L1, Lb = c.L - 0.9 * L1;
    EXPECT_TRUE(HasLine(dom, Station(L9, 12.5), Station(L9, -12.5), 1e-6)) << "bar end";
    EXPECT_TRUE(HasLine(dom, Station(-L1, 12.5), Station(-L1, -12.5), 1e-6)) << "outer bar end";
    EXPECT_TRUE(HasLine(dom, Station(Lb, 62.5), Station(Lb, -62.5), 1e-6)) << "bore end, 125 wide";
    // The quotient is truncated before 2 is taken off: 4000 / 42 gives 95, so 93 groups of three,
    // 279 lines; 625 gives 14, so 12 groups and 36 lines.
    EXPECT_EQ(FrontThreads(dom, 25).size(), size_t(3 * (int(c.L / 42) - 2)));
  }
  const CSkedra full = NailFront(4000, 15.0, 0, 1);
  EXPECT_TRUE(HasChainText(full, "600")) << "the first dimension";
  // The bar's upper edge is 12.5 from the axis measured square to it, so it meets the vertical
  // wall face higher up, at 12.5 / cos 15° = 12.94.
  EXPECT_TRUE(HasLine(full, CDPoint(0, 12.5 / std::cos(15 * M_PI / 180)), Station(3600, 12.5), 1e-6));
  EXPECT_TRUE(HasLeader(full, "NAIL D25 나선철근"));
  EXPECT_EQ(CountHatches(full), 1);
  // The band up to the first socket without sockets: from the face to s0 with the end piece at L9.
  const CSkedra bare = NailFront(624);
  EXPECT_TRUE(HasLine(bare, CDPoint(0, 18.75 / std::cos(15 * M_PI / 180)), Station(561.6, 18.75), 1e-6));

  // The leader's letter follows the record's grade, D for 0 and H for 1, and its number the
  // record's diameter, so both are changed together here.
  Nail().m_nGrade = 1;
  Nail().m_dDiameter = 29.0;
  EXPECT_TRUE(HasLeader(NailFront(4000, 15.0, 0, 1), "NAIL H29 나선철근"));
}

TEST_F(NailBoltFigures, NailFrontFlagsChooseTheirParts)
{
  const CSkedra plain = NailFront(4000, 15.0, 0, 0, 0, 1);
  EXPECT_TRUE(Lines(plain, 57).empty()) << "no sockets";
  EXPECT_TRUE(FrontThreads(plain, 25).empty());
  EXPECT_EQ(CountHatches(plain), 0);

  // Facing without label: the facing adds a second hatch and the break marks, but leaders and
  // dimensions depend on the label flag alone.
  const CSkedra facing = NailFront(4000, 15.0, 0, 0, 1);
  EXPECT_EQ(CountHatches(facing), 2) << "plate and facing";
  EXPECT_FALSE(EntitiesOfEnv(facing, 56).empty()) << "break marks";
  EXPECT_TRUE(LeaderTexts(facing).empty());
  EXPECT_TRUE(Chains(facing).empty());
  EXPECT_TRUE(HasLine(facing, CDPoint(50, 750), CDPoint(50, -750), kTol)) << "wire mesh";

  const CSkedra labelled = NailFront(4000, 15.0, 0, 1, 1);
  for (const char* text : {"SHOTCRETE", "WIRE MESH", "NUT", "GROUTING PIPE", "PL-200x200x12"})
    EXPECT_TRUE(HasLeader(labelled, text)) << text;
  EXPECT_TRUE(HasChainText(labelled, "100"));

  // The angle mark: 20 × and 5 × the annotation's scale, 20 unless kept.
  const double y = 12.5 / std::cos(15 * M_PI / 180);
  for (const auto& [keep, scale] : {std::pair{0, 20.0}, std::pair{1, 10.0}})
  {
    SCOPED_TRACE(keep);
    const CSkedra dom = NailFront(4000, 15.0, 0, 1, 0, 0, keep);
    EXPECT_TRUE(HasLine(dom, CDPoint(0, y), CDPoint(20 * scale, y), 1e-6));
    bool found = false;
    for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Arc))
      if (const CSkArc* a = e->As<CSkArc>(); a && Near(a->c, CDPoint(0, y), 1e-6))
        found = std::fabs(a->r - 5 * scale) < 1e-6;
    EXPECT_TRUE(found) << "arc of radius " << 5 * scale;
  }
}

// Environments 40 and 56 are filtered out of both drawings before comparing, so a new part drawn
// in either would escape the mirror check. What remains must match after x changes sign, with and
// without labels.
TEST_F(NailBoltFigures, NailFrontSideOneIsTheMirrorImage)
{
  for (const int label : {0, 1})
  {
    SCOPED_TRACE(label);
    const CSkedra right = NailFront(4000, 15.0, 0, label, 1);
    const CSkedra left = NailFront(4000, 15.0, 1, label, 1);
    // The annotations are not mirrored, nor are the break marks' zigzags, drawn from the wall face.
    std::vector<CSkedraEntity> r, l;
    for (const CSkedraEntity& e : AllParts(right))
      if (e.attr.nEnvCode != 40 && e.attr.nEnvCode != 56)
        r.push_back(e);
    for (const CSkedraEntity& e : AllParts(left))
      if (e.attr.nEnvCode != 40 && e.attr.nEnvCode != 56)
        l.push_back(e);
    std::vector<Segment> mirrored = SegmentsOf(r);
    for (Segment& s : mirrored)
      s.a.x = -s.a.x, s.b.x = -s.b.x;
    EXPECT_TRUE(SameSegments(SegmentsOf(l), mirrored, 1e-6));
  }
  // The exceptions: the angle reads 180 − a, the leader codes change, the dimensions run negative.
  const CSkedra left = NailFront(4000, 15.0, 1, 1);
  EXPECT_EQ(TextsEqual(left, "165˚").size(), 1u);
  EXPECT_EQ(TextsEqual(NailFront(4000, 15.0, 0, 1), "15˚").size(), 1u);
  const CSkedraEntity* nut = FindLeader(left, "NUT");
  ASSERT_NE(nut, nullptr);
  EXPECT_EQ(nut->As<CSkLeader>()->nCode, 4);
  for (const CSkChain* c : Chains(left))
    for (const CSkChainStep& s : c->steps)
      EXPECT_LT(s.dLength, 0.0);
}

TEST_F(NailBoltFigures, NailFrontSkipsThreadLinesThatMissTheLowerEdge)
{
  // At diameter 90 a thread line runs back 90 / tan 35°, about 128.5, instead of 35.7, so one that
  // starts close to the wall no longer ends on the lower edge. Such lines are left out whole: of
  // the 279, at least one and at most five may be missing.
  Nail().m_dDiameter = 90.0;
  const CSkedra dom = NailFront(4000);
  const std::vector<const CSkLine*> threads = FrontThreads(dom, 90);
  const size_t all = 3 * (int(4000 / 42) - 2);
  EXPECT_LT(threads.size(), all);
  EXPECT_GT(threads.size(), all - 6);
  for (const CSkLine* l : threads)
  {
    // Both ends on the bar's edges at ±45 and within the bar.
    const double r = 15.0 * M_PI / 180.0;
    // The inverse of Station: s is a point's distance along the axis and t its height above it.
    // Each remaining line must span the full depth from -45 to 45 and must not start before the
    // outer bar end at s = -400.
    const auto s = [&](const CDPoint& p) { return p.x * std::cos(r) - p.y * std::sin(r); };
    const auto t = [&](const CDPoint& p) { return p.x * std::sin(r) + p.y * std::cos(r); };
    EXPECT_NEAR(std::min(t(l->p1), t(l->p2)), -45.0, 1e-6);
    EXPECT_NEAR(std::max(t(l->p1), t(l->p2)), 45.0, 1e-6);
    EXPECT_GE(std::min(s(l->p1), s(l->p2)), -400.0 - 1e-6);
  }
}

// --- the socket detail sheet ------------------------------------------------------------------------------

namespace
{

std::vector<const CSkArc*> ArcsOf(const CSkedraBase& dom)
{
  std::vector<const CSkArc*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkArc* a = e.As<CSkArc>())
      out.push_back(a);
  return out;
}

// Because of the short-circuit, nth is counted down only on chains whose side and row both match,
// so it numbers the matches and not all chains. Null is returned when there are too few, so check
// the result before using it.
const CSkChain* ChainAt(const CSkedraBase& dom, ESkedraSide side, int row, size_t nth = 0)
{
  for (const CSkChain* c : Chains(dom))
    if (c->eSide == side && c->nRow == row && nth-- == 0)
      return c;
  return nullptr;
}

std::vector<CString> Texts(std::initializer_list<const char*> list)
{
  std::vector<CString> out;
  for (const char* t : list)
    out.push_back(t);
  return out;
}

} // namespace

TEST_F(NailBoltFigures, SocketSheetSizesAndChains)
{
  for (const double k : {1.0, 2.0})
  {
    SCOPED_TRACE(k);
    CSkedra dom;
    dom.SetScaleDim(10);
    Figures().DrawSangseSocket(&dom, k, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // The sheet draws the socket at 5 times its size, times k. The end view's circle is centred so
    // that its lowest point, 195 f + 100 - 45 f, clears the side view's top at 150 f by 100
    // whatever k is; for k = 1 the centre is at y = 1075.
    const double f = 5 * k;
    const CDPoint C(0, 195 * f + 100);
    const std::vector<const CSkArc*> arcs = ArcsOf(dom);
    ASSERT_EQ(arcs.size(), 6u);
    // Each outer arc's middle lies on the outer circle halfway between the grooves it joins.
    const double middles[3] = {150.0, 270.0, 30.0};
    // The checks go by drawing order: the three outer arcs come first, then the three grooves.
    // Reordering the figure's arcs would fail here although the picture stays the same.
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_TRUE(Near(arcs[i]->c, C, 1e-6));
      EXPECT_NEAR(arcs[i]->r, 45 * f, 1e-6);
      // Adding 720 before the remainder brings negative starts and sweeps into 0 to 360: a middle
      // of -210 becomes 510 and then 150.
      const double mid = std::fmod(arcs[i]->dStart + arcs[i]->dSweep / 2.0 + 720.0, 360.0);
      EXPECT_NEAR(mid, middles[i], 1e-6) << "outer arc " << i;
    }
    for (int i = 3; i < 6; ++i)
    {
      EXPECT_NEAR((arcs[i]->c - C).GetLength(), 40.9999995 * f, 1e-6);
      EXPECT_NEAR(arcs[i]->r, 7.5 * f, 1e-6);
      EXPECT_NEAR((arcs[i]->c - C).GetLength() - arcs[i]->r, 33.4999995 * f, 1e-6) << "groove bottom";
    }
    EXPECT_TRUE(HasLine(dom, CDPoint(-45 * f, 0), CDPoint(45 * f, 0), 1e-6));
    EXPECT_TRUE(HasLine(dom, CDPoint(-45 * f, 150 * f), CDPoint(45 * f, 150 * f), 1e-6));
  }

  CSkedra dom;
  // The caller's scale of 7 differs from the annotation's 10, so the checks can tell them apart:
  // the chain reports 10, while the leader's rise of 14 comes from 2 x 7.
  dom.SetScaleDim(7);
  Figures().DrawSangseSocket(&dom, 1.0, 0);
  const CSkChain* chain = ChainAt(dom, ESkedraSide::Right, 0);
  ASSERT_NE(chain, nullptr);
  // The dimension texts give the true sizes although the lines are drawn five times larger. The
  // thirteen steps add up to the 150 of the next row, and below, 14 + 11 + 20 = 45 is half of 90.
  EXPECT_EQ(ChainStepTexts(*chain),
            Texts({"7", "17.5", "5", "19", "5", "19", "5", "19", "5", "19", "5", "17.5", "7"}));
  EXPECT_NEAR(chain->style.dScale, 10.0, kTol) << "the annotation's scale";
  ASSERT_NE(ChainAt(dom, ESkedraSide::Right, 1), nullptr);
  EXPECT_EQ(ChainStepTexts(*ChainAt(dom, ESkedraSide::Right, 1)), Texts({"150"}));
  EXPECT_EQ(ChainStepTexts(*ChainAt(dom, ESkedraSide::Bottom, 0)), Texts({"14", "11", "20"}));
  EXPECT_EQ(ChainStepTexts(*ChainAt(dom, ESkedraSide::Bottom, 1)), Texts({"45"}));
  EXPECT_EQ(ChainStepTexts(*ChainAt(dom, ESkedraSide::Bottom, 2)), Texts({"90"}));
  const CSkedraEntity* leader = FindLeader(dom, "D25");
  ASSERT_NE(leader, nullptr) << "the first record's grade 0";
  EXPECT_NEAR(leader->As<CSkLeader>()->dRise, 14.0, kTol) << "twice the caller's scale";
  for (const char* text : {"D29", "D40", "D90", "D15", "Grouting 주입호스(D13)"})
    EXPECT_TRUE(HasLeader(dom, text)) << text;

  // Only the letter follows the grade of record 0; the sizes in the texts stay the same.
  Nail().m_nGrade = 1;
  CSkedra graded;
  Figures().DrawSangseSocket(&graded, 1.0, 1);
  for (const char* text : {"H25", "H29", "H40", "H90", "H15", "Grouting 주입호스(H13)"})
    EXPECT_TRUE(HasLeader(graded, text)) << text;

  // A loaded catalogue without nails still gives the letters of grade 0.
  Catalogue().MakeTempSoilNail(0);
  CSkedra empty;
  Figures().DrawSangseSocket(&empty, 1.0, 1);
  EXPECT_TRUE(HasLeader(empty, "D25"));
  EXPECT_TRUE(HasLeader(empty, "Grouting 주입호스(D13)"));
}

// --- rock bolts -------------------------------------------------------------------------------------------

TEST_F(NailBoltFigures, RockBoltOnASection)
{
  const auto draw = [&](int side, double L)
  {
    CSkedra dom;
    Figures().DrawRockBoltDanmyeon(&dom, 0, CDPoint(0, 0), L, side, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  };
  const CSkedra right = draw(0, 5000);
  // The bar is drawn d √3 / 2 = 21.65 deep, hanging from y = 25, so its lower edge is at 3.349 and
  // it does not lie centred on the axis.
  const double yBot = 25 - 25 * std::sqrt(3.0) / 2;
  EXPECT_TRUE(HasLine(right, CDPoint(0, 150), CDPoint(0, -150), kTol));
  EXPECT_TRUE(HasLine(right, CDPoint(-12, 150), CDPoint(-12, -150), kTol));
  EXPECT_EQ(CountHatches(right), 1);
  // The length counts from the bar's outer end, three plate thicknesses in front of the wall at x
  // = -36, so a bolt of 5000 ends at 4964 and not at 5000.
  EXPECT_TRUE(HasLine(right, CDPoint(-36, 25), CDPoint(4964, 25), kTol));
  EXPECT_TRUE(HasLine(right, CDPoint(-36, yBot), CDPoint(4964, yBot), kTol));
  EXPECT_NEAR(yBot, 3.349, 1e-3);
  EXPECT_TRUE(HasLine(right, CDPoint(4964, 25), CDPoint(4964, yBot), kTol));

  std::vector<Segment> mirrored = SegmentsOf(AllParts(right));
  for (Segment& s : mirrored)
    s.a.x = -s.a.x, s.b.x = -s.b.x;
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(draw(1, 5000))), mirrored, kTol));

  // At 30° the upper edge turns about its outer end (-36, 25): it runs 5000 cos 30° = 4330.1
  // across and 2500 down. The angle has to go back to 0 before the zero-length case, which expects
  // an upright end line.
  Bolt().m_dAngle = 30.0;
  EXPECT_TRUE(
      HasLine(draw(0, 5000), CDPoint(-36, 25), CDPoint(-36 + 2500 * std::sqrt(3.0), 25 - 2500), kTol));
  Bolt().m_dAngle = 0.0;
  // A zero length leaves the front end line as the bar's only line of any length (its far end line
  // lies on it).
  int barLines = 0;
  const CSkedra zero = draw(0, 0);
  // The length test skips the long edges, which have shrunk to points, and x below -20 leaves out
  // the plate's lines at 0 and -12.
  for (const CSkLine* l : Lines(zero))
    if ((l->p2 - l->p1).GetLength() > 0 && l->p1.x < -20)
    {
      ++barLines;
      EXPECT_TRUE(SameSegments({{l->p1, l->p2}}, {{CDPoint(-36, 25), CDPoint(-36, yBot)}}, kTol));
    }
  EXPECT_GE(barLines, 1);
}

TEST_F(NailBoltFigures, RockBoltInPlanTurnsOntoItsDirection)
{
  const auto draw = [&](CDPoint dir)
  {
    CSkedra dom;
    Figures().DrawRockBolt(&dom, 0, PileId(), CDPoint(0, 0), dir, 5000, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  };
  const CSkedra up = draw(CDPoint(0, 1));
  EXPECT_TRUE(HasLine(up, CDPoint(-350, 0), CDPoint(350, 0), kTol));
  EXPECT_TRUE(HasLine(up, CDPoint(-350, -12), CDPoint(350, -12), kTol));
  // The bars stand at -200 and 200, half the pile's 300 plus 50. Each spans from 12.5 left of its
  // station to 6.25 right of it, 18.75 wide, so the two are shifted copies and not mirror images;
  // the nuts reach 25 to either side.
  EXPECT_TRUE(HasLine(up, CDPoint(-212.5, -36), CDPoint(-212.5, 4964), kTol));
  EXPECT_TRUE(HasLine(up, CDPoint(-193.75, -36), CDPoint(-193.75, 4964), kTol));
  EXPECT_TRUE(HasLine(up, CDPoint(187.5, -36), CDPoint(187.5, 4964), kTol)) << "right bar at 200";
  EXPECT_TRUE(HasLine(up, CDPoint(-225, -12), CDPoint(-225, -24), kTol));
  EXPECT_TRUE(HasLine(up, CDPoint(225, -12), CDPoint(225, -24), kTol));
  EXPECT_TRUE(HasLine(up, CDPoint(175, -12), CDPoint(175, -24), kTol));

  // Turns the (0, 1) drawing counterclockwise by deg, so a turn to the right is negative.
  const auto turned = [&](double deg)
  {
    const double r = deg * M_PI / 180.0;
    std::vector<Segment> out = SegmentsOf(AllParts(up));
    for (Segment& s : out)
      for (CDPoint* p : {&s.a, &s.b})
        *p = CDPoint(p->x * std::cos(r) - p->y * std::sin(r), p->x * std::sin(r) + p->y * std::cos(r));
    return out;
  };
  struct Case
  {
    CDPoint dir;
    double turn;
  };
  // Two of these cases are edge cases: a zero direction is drawn as if it were (1, 0), and (0, 3)
  // gives the same picture as (0, 1), so the direction's length does not stretch the figure.
  for (const Case& c : {Case{CDPoint(1, 0), -90}, Case{CDPoint(0, -1), 180}, Case{CDPoint(0, 0), -90},
                        Case{CDPoint(0, 3), 0}})
  {
    SCOPED_TRACE(c.turn);
    EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(draw(c.dir))), turned(c.turn), 1e-6));
  }
}

TEST_F(NailBoltFigures, RockAnchorSheetViews)
{
  const auto draw = [&](LONG view, double domScale = 10, int keep = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(domScale);
    Figures().DrawSangseRockBolt(&dom, 0, PileId(), view, 1.0, keep);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  };
  const CSkedra front = draw(0);
  ASSERT_NE(ChainAt(front, ESkedraSide::Top, 0), nullptr);
  // Both rows divide the plate's 700 along the wall: 200 + 300 + 200 by the pile's edges on top,
  // and 150 + 50 + 300 + 50 + 150 by bars and pile edges at the bottom. The bars thus stand 150 +
  // 50 = 200 from the middle.
  EXPECT_EQ(ChainStepTexts(*ChainAt(front, ESkedraSide::Top, 0)), Texts({"200", "300", "200"}));
  EXPECT_EQ(ChainStepTexts(*ChainAt(front, ESkedraSide::Top, 1)), Texts({"700"}));
  EXPECT_EQ(ChainStepTexts(*ChainAt(front, ESkedraSide::Bottom, 0)),
            Texts({"150", "50", "300", "50", "150"}));
  const CSkChain* right = ChainAt(front, ESkedraSide::Right, 0);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(Near(right->start, CDPoint(350, 150), kTol));
  ASSERT_EQ(right->steps.size(), 1u);
  EXPECT_NEAR(right->steps[0].dLength, -300, kTol);
  EXPECT_TRUE(HasLeader(front, "φ25"));
  EXPECT_FALSE(EntitiesOfEnv(front, 36).empty()) << "web faces";
  EXPECT_FALSE(EntitiesOfEnv(front, 56).empty()) << "break marks";

  const CSkedra section = draw(1);
  // The pile is shown 2.5 x 300 = 750 long with the plate centred on it at -300. The bar's upper
  // edge is 25 above that centre, at -275, and here it is 18.75 deep, not the 21.65 of the plain
  // section figure.
  EXPECT_TRUE(HasLine(section, CDPoint(0, 0), CDPoint(0, -750), kTol)) << "the pile, 2.5 Hs";
  EXPECT_TRUE(HasLine(section, CDPoint(0, -150), CDPoint(0, -450), kTol)) << "the plate";
  EXPECT_TRUE(HasLine(section, CDPoint(-36, -275), CDPoint(-36, -293.75), kTol)) << "the bar's start";
  // The second end is shifted by 18.75 / √3 = 10.825, so the thread line leans 30° from the
  // upright while it crosses the bar.
  EXPECT_TRUE(HasLine(section, CDPoint(-36 + 12, -275), CDPoint(-24 + 10.825317547, -293.75), 1e-6))
      << "pitch 12";
  const CSkedraEntity* label = FindLeader(section, "ROCK ANCHOR");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->As<CSkLeader>()->p.x, 330, kTol);
  EXPECT_EQ(label->As<CSkLeader>()->strLower, CString("D25"));
  EXPECT_EQ(CountHatches(section), 1);

  const CSkedra plan = draw(2);
  const CSkedraEntity* planLabel = FindLeader(plan, "ROCK ANCHOR");
  ASSERT_NE(planLabel, nullptr);
  EXPECT_TRUE(Near(planLabel->As<CSkLeader>()->p, CDPoint(-212.5, 171.5), kTol));
  // The same stations as in the plan figure, moved back by 150 to the pile's outer face: the bar
  // starts at -150 - 36 = -186 and the nut lies between -162 and -174.
  EXPECT_TRUE(HasLine(plan, CDPoint(-212.5, -186), CDPoint(-193.75, -186), kTol)) << "the left bar's start";
  EXPECT_TRUE(HasLine(plan, CDPoint(-225, -162), CDPoint(-225, -174), kTol)) << "nut";
  EXPECT_TRUE(HasLine(plan, CDPoint(175, -162), CDPoint(175, -174), kTol));
  // The half circles of the thread have a radius of half a pitch, so 6.5 shows a pitch of 13 in
  // plan, against 12 on the section.
  bool pitch13 = false;
  for (const CSkArc* a : ArcsOf(plan))
    pitch13 = pitch13 || std::fabs(a->r - 6.5) < kTol;
  EXPECT_TRUE(pitch13);

  // Only views 0, 1 and 2 exist; a number on either side of that range draws nothing.
  EXPECT_EQ(draw(3).GetObjCount(), 0);
  EXPECT_EQ(draw(-1).GetObjCount(), 0);
  // A caller's dimension scale of 0 kept as it is still gives leaders 100 long.
  const CSkedra keptScale = draw(0, 0, 1);
  const CSkedraEntity* kept = FindLeader(keptScale, "φ25");
  ASSERT_NE(kept, nullptr);
  EXPECT_NEAR(kept->As<CSkLeader>()->dRise, 100, kTol);
}

// --- purity, missing records and damaged values
// --------------------------------------------------------------

TEST_F(NailBoltFigures, FiguresLeaveDataUnchangedAndSkipMissingRecords)
{
  const LONG pile = PileId();
  ExpectDrawingLeavesDataUnchanged(
      m_project,
      [&]
      {
        CSkedra dom;
        // Each bit feeds one flag, bit 1 both side and keep, so 7 is a mirrored, labelled nail
        // with facing at the kept scale. The masked values reach the figure as 2, 4 or 8, so it
        // has to treat a flag as set when it is not zero.
        for (const int flags : {0, 1, 2, 3, 4, 7, 15})
          Figures().DrawSoilNailFront(&dom, 0, CDPoint(0, 0), 15, 4000, flags & 1, flags & 2, flags & 4,
                                      flags & 8, flags & 1);
        Figures().DrawSoilNailPlan(&dom, 0, CDPoint(0, 0), CDPoint(1, 0), 4000, 0, 0);
        Figures().DrawSoilNailPlan(&dom, 0, CDPoint(0, 0), CDPoint(1, 0), 4000, 0, 1);
        Figures().DrawSangseSocket(&dom, 1, 0);
        Figures().DrawRockBoltDanmyeon(&dom, 0, CDPoint(0, 0), 5000, 1, 0);
        Figures().DrawRockBolt(&dom, 0, pile, CDPoint(0, 0), CDPoint(0, 1), 5000, 0);
        for (const LONG view : {0, 1, 2})
          Figures().DrawSangseRockBolt(&dom, 0, pile, view, 1, 0);
      });

  CKsarFigureCallLog log;
  // The entry object outlives the local log, so the pointer is cleared again once the count is
  // read; left set, it would dangle after the test body ends. The five entries show that a call is
  // logged even when its record is missing.
  m_std.m_pFigureLog = &log;
  CSkedra dom;
  Figures().DrawSoilNailFront(&dom, -1, CDPoint(0, 0), 15, 4000, 0, 1, 1, 0, 0);
  Figures().DrawSoilNailPlan(&dom, -1, CDPoint(0, 0), CDPoint(1, 0), 4000, 0, 0);
  Figures().DrawRockBoltDanmyeon(&dom, -1, CDPoint(0, 0), 5000, 0, 0);
  Figures().DrawRockBolt(&dom, -1, pile, CDPoint(0, 0), CDPoint(0, 1), 5000, 0);
  Figures().DrawSangseRockBolt(&dom, -1, pile, 0, 1, 0);
  EXPECT_EQ(dom.GetObjCount(), 0) << "no record draws nothing";
  EXPECT_EQ(log.GetCalls().size(), 5u) << "every call is logged";
  m_std.m_pFigureLog = nullptr;

  // A section id the table lacks collapses the pile and keeps the plate.
  CSkedra collapsed;
  Figures().DrawSangseRockBolt(&collapsed, 0, -7, 0, 1, 0);
  EXPECT_EQ(collapsed.GetDroppedCount(), 0);
  EXPECT_TRUE(HasLine(collapsed, CDPoint(-350, 150), CDPoint(-350, -150), kTol));
}

TEST_F(NailBoltFigures, DamagedLengthsAndAnglesStayBounded)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The number of threads and sockets grows with the length, so 1e12 finishes in reasonable time
  // only if the figures bound their loops. The value a serves as angle in one call and as part of
  // a direction in the other, so NaN reaches both.
  for (const double L : {1e12, nan, -1.0, 0.0})
    for (const double a : {15.0, 90.0, nan})
    {
      SCOPED_TRACE(testing::Message() << L << " " << a);
      CSkedra dom;
      Figures().DrawSoilNailFront(&dom, 0, CDPoint(0, 0), a, L, 0, 1, 1, 0, 0);
      Figures().DrawSoilNailPlan(&dom, 0, CDPoint(0, 0), CDPoint(a, 1), L, 0, 0);
      EXPECT_EQ(dom.GetDroppedCount(), 0);
    }
  // A vertical nail keeps its plate, nut and facing and leaves out the face-point parts.
  CSkedra vertical;
  // At 90° the division by the cosine that places edges on the wall face gives about 2e17 for
  // 12.5. The extent limit of 1e6 catches such a point, and the two hatches show that plate and
  // facing are still there.
  Figures().DrawSoilNailFront(&vertical, 0, CDPoint(0, 0), 90, 4000, 0, 0, 1, 0, 0);
  EXPECT_EQ(vertical.GetDroppedCount(), 0);
  EXPECT_EQ(CountHatches(vertical), 2);
  EXPECT_LT(vertical.GetExtRect().bottom, 1e6);
  // A damaged diameter stops the whole figure, unlike a damaged length or angle above: even the
  // plate, which does not depend on it, must be absent, and nothing may have been refused.
  Nail().m_dDiameter = nan;
  CSkedra damaged;
  Figures().DrawSoilNailFront(&damaged, 0, CDPoint(0, 0), 15, 4000, 0, 1, 1, 0, 0);
  EXPECT_EQ(damaged.GetObjCount(), 0);
  EXPECT_EQ(damaged.GetDroppedCount(), 0);
}
