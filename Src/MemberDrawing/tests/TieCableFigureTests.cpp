// The tie-cable figures: the anchorage table, the side view, the plan in sheet and plan mode, the
// plan detail sheet, the report form's independence of earlier drawings, purity and damaged values.
#include "Members/KsarDrawDBData.h"
#include "Members/TieCables/TieParts.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

// Wide enough for expected values written to three decimals, such as 1966.667 for 300 + 5000/3,
// yet far below the 0.108 between the link radius 10.714 and the strand radius 10.823.
constexpr double kTol = 1e-3;

// Radius is what tells the cable's elements apart: the tests look up links by half the link pitch,
// strand twists by half the stretched pitch and end loops by 6.5. Arcs nested inside other
// entities are found too, because AllParts is walked.
std::vector<CSkArc> Arcs(const CSkedraBase& dom, double r, double tol = kTol)
{
  std::vector<CSkArc> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkArc* a = e.As<CSkArc>(); a && std::fabs(a->r - r) <= tol)
      out.push_back(*a);
  return out;
}

// The default -2 turns the layer filter off; with another value an entity is kept when its
// environment code matches. The filter runs on whole entities, before they are split into
// segments, since it needs their attributes.
std::vector<Segment> Segments(const CSkedraBase& dom, int env = -2)
{
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : AllParts(dom))
    if (env == -2 || e.attr.nEnvCode == env)
      parts.push_back(e);
  return SegmentsOf(parts);
}

std::vector<double> StepLengths(const CSkChain& chain)
{
  std::vector<double> out;
  for (const CSkChainStep& s : chain.steps)
    out.push_back(s.dLength);
  return out;
}

// The ASSERTs leave only this helper, not the calling test. They come before the loop so that a
// missing chain is not dereferenced and a chain with too few steps is not indexed past its end.
void ExpectLengths(const CSkChain* chain, const std::vector<double>& expected)
{
  ASSERT_NE(chain, nullptr);
  const std::vector<double> got = StepLengths(*chain);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], expected[i], kTol) << "step " << i;
}

} // namespace

// googletest builds a new fixture for each TEST_F, so a test may change the tie or the walls in
// the catalogue without restoring them for the next one.
class TieCableFigures : public ::testing::Test
{
protected:
  // The expected numbers in the tests follow from these values: half the plate is 175, the gap's
  // 0.3 and 0.45 parts are 39 and 58.5, and walls given as 0.5 and 0.6 appear as 500 and 600 in
  // the dimension chains.
  void SetUp() override
  {
    // The examples' tie: "F100T", H 300 wales, gap 130, plate 350 × 32.
    CKsarDBTieRod& t = Tie();
    t.m_strName = "F100T";
    t.m_dPlateD = 130.0;
    t.m_pPlateH->m_dB = 350.0;
    t.m_pPlateH->m_dT = 32.0;
    t.m_nTieValue = 0;
    // Walls of kinds 3 and 4, 500 and 600 thick, piles at 1.5 m.
    Wall(3).m_dThick = 0.5;
    Wall(3).m_dSpace = 1.5;
    Wall(4).m_dThick = 0.6;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBTieRod& Tie(LONG n = 0) { return *Catalogue().GetTieRod(n); }
  CKsarDBRetainingWall& Wall(LONG n) { return *Catalogue().GetRetainingWall(n, 0); }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }

  // The optional arguments are not in the order of DrawTieFront: bReport comes first here, then
  // the walls, then bKeep. The default walls differ in thickness, so a mix-up of left and right
  // shows in the chains. The dropped count is checked with EXPECT because ASSERT cannot be used in
  // a function that returns a value.
  CSkedra Front(double L, int bNameOnly, int bWalls, int bReport = 0, LONG w1 = 3, LONG w2 = 4, int bKeep = 0)
  {
    CSkedra dom;
    Figures().DrawTieFront(&dom, CDPoint(0, 0), 0, w1, w2, L, bNameOnly, bWalls, 1.0, bKeep, bReport);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  // Two ways to call it: a span with equal S and E gives the sheet form lying along x, and span 0
  // with distinct S and E gives the plan form along the line between them.
  CSkedra Plan(const CDPointArray& outline, double span, CDPoint S, CDPoint E, int bOutline = 0)
  {
    CSkedra dom;
    Figures().DrawTiePlanCable(&dom, outline, 0, span, S, E, bOutline, 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  CSkedra Sheet(LONG w1 = 3, LONG w2 = 4, int bKeep = 0)
  {
    CSkedra dom;
    Figures().DrawTiePlanSangse(&dom, CDPoint(0, 0), 0, w1, w2, 5000, 1.0, bKeep);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  // Must stay declared before m_std, which receives the address of its root: members are
  // constructed in declaration order and destroyed in reverse.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// --- the anchorage table ----------------------------------------------------------------------------

TEST(TieAnchorage, TableRowsExactNamesOnly)
{
  struct SRow
  {
    const char* name;
    double e, n;
  };
  // The last four rows differ from real names by case, a trailing space or a missing letter, or
  // are empty. All must give zeros, so the lookup neither trims, ignores case nor accepts a
  // prefix.
  for (const SRow& r : std::vector<SRow>{{"F50T", 200, 45},
                                         {"F70T", 210, 45},
                                         {"F100T", 260, 60},
                                         {"F130T", 270, 60},
                                         {"F170T", 280, 63},
                                         {"F200T", 290, 66},
                                         {"F230T", 300, 69},
                                         {"F310T", 300, 80},
                                         {"F360T", 300, 92},
                                         {"F500T", 300, 112},
                                         {"f100T", 0, 0},
                                         {"", 0, 0},
                                         {"F100T ", 0, 0},
                                         {"F100", 0, 0}})
  {
    SCOPED_TRACE(r.name);
    const KsarDraw::STieAnchorage a = KsarDraw::GetTieAnchorage(r.name);
    EXPECT_EQ(a.e, r.e);
    EXPECT_EQ(a.n, r.n);
  }
  // 13.0 is twice the loop radius 6.5 that the side view test searches for.
  EXPECT_DOUBLE_EQ(KsarDraw::TieLoopPitch(KsarDraw::GetTieAnchorage("F100T")), 13.0);
  EXPECT_EQ(KsarDraw::TieLoopPitch({}), 0.0) << "no length, no loops";
}

// --- the side view ----------------------------------------------------------------------------------

TEST_F(TieCableFigures, FrontWalesOfBothKindsShareTheOuterExtentAndFaceTheCable)
{
  for (const LONG kind : {0, 1})
  {
    SCOPED_TRACE(kind);
    Tie().m_nWaleKind = kind;
    const CDBMatBeam& wale = kind == 0 ? *Tie().m_pWaleH : *Tie().m_pWaleC;
    const CSkedra dom = Front(5000, 0, 0);
    // The sentinels make an empty selection fail: if no wale segment passes the filter below, lo
    // stays at 1e9 and misses the expected -m_dH.
    double lo = 1e9, hi = -1e9;
    // The left wales above the bracket.
    const double bracket = kind == 0 ? -(wale.m_dB + wale.m_dT1 + 130.0) / 2.0 - wale.m_dB / 2.0
                                     : -(130.0 + wale.m_dT1) / 2.0 - wale.m_dB / 2.0;
    for (const Segment& s : Segments(dom, 35)) // the wale layer
    {
      // Skips segments that start in the right half of the 5000 span and those reaching below the
      // lower wale, so the extents measured are those of the left wales alone.
      if (s.a.x > 2500 || std::min(s.a.y, s.b.y) < bracket - kTol)
        continue;
      lo = std::min({lo, s.a.x, s.b.x});
      hi = std::max({hi, s.a.x, s.b.x});
      // Nothing of a wale lies between the faces towards the cable.
      const double face = (130.0 + wale.m_dT1) / 2.0 - kTol;
      EXPECT_TRUE(std::fabs(s.a.y) >= face && std::fabs(s.b.y) >= face);
    }
    EXPECT_NEAR(lo, -wale.m_dH, kTol);
    EXPECT_NEAR(hi, 0.0, kTol);
  }
}

TEST_F(TieCableFigures, FrontWithoutWallsIsStraightAndUnlabelled)
{
  for (const int bReport : {0, 1})
  {
    const CSkedra dom = Front(5000, 0, 0, bReport);
    // The middle third runs from 1666.667 to 3333.333, and 39 is 0.3 of the gap 130. Without walls
    // a straight line stands there in place of the twisted strand.
    EXPECT_TRUE(HasLine(dom, CDPoint(5000.0 / 3, 39), CDPoint(10000.0 / 3, 39), kTol)) << "straight middle";
    EXPECT_EQ(FindChain(dom, ESkedraSide::Top, 0), nullptr);
    EXPECT_TRUE(TextsEqual(dom, "TIE CABLE").empty());
    EXPECT_TRUE(EntitiesOfKind(dom, ESkedraKind::Leader).empty()) << "no leader without names or walls";
    EXPECT_TRUE(EntitiesOfEnv(dom, 45).empty()) << "no wall";
  }
  // The two labelled forms take their texts from different places: the name-only form uses the
  // section names of plate and wale, the full form uses fixed captions and the tie's composition
  // string.
  const CSkedra named = Front(5000, 1, 0);
  EXPECT_NE(FindLeader(named, Tie().m_pPlateH->m_strName), nullptr);
  EXPECT_NE(FindLeader(named, Tie().m_pWaleH->m_strName), nullptr);
  const CSkedra full = Front(5000, 0, 1);
  EXPECT_NE(FindLeader(full, "BEARING PLATE"), nullptr);
  EXPECT_NE(FindLeader(full, "띠장"), nullptr);
  EXPECT_NE(FindLeader(full, Tie().m_strComposition), nullptr);
}

TEST_F(TieCableFigures, FrontTwistedStrandCountsItsElements)
{
  // L/3 = 1666.667 over d = 300/14: 77 elements of pitch 21.645.
  const double q = (5000.0 / 3.0) / 77.0;
  const CSkedra dom = Front(5000, 0, 1);
  int upper = 0;
  for (const CSkArc& a : Arcs(dom, q / 2.0))
    upper += std::fabs(a.c.y - 39.0) < kTol ? 1 : 0;
  // 1666.667 / 21.429 is 77.8, which is rounded down to 77 and the pitch stretched so that the
  // elements fill the third exactly. Counting only centres at y = 39 leaves out the lower arcs of
  // the same radius.
  EXPECT_EQ(upper, 77);
  EXPECT_EQ(TextsEqual(dom, "TIE CABLE").size(), 1u);
}

TEST_F(TieCableFigures, FrontWallsOnlyFromPlainEntries)
{
  // Kinds 3 and 4 carry the pattern: 2 faces and 8 pattern lines each.
  EXPECT_EQ(EntitiesOfEnv(Front(5000, 0, 1), 45).size(), 20u);
  // Used as an index, the size is the first entry past the list, so neither side has a wall to
  // draw.
  const LONG past = Catalogue().GetSoilWallSize();
  const CSkedra none = Front(5000, 0, 1, 0, past, past);
  EXPECT_TRUE(EntitiesOfEnv(none, 45).empty());
  EXPECT_TRUE(EntitiesOfEnv(none, 56).empty()) << "no cut marks without a wall";
  // The slurry wall has its faces only and no diameter in its label.
  const CSkedra slurry = Front(5000, 0, 1, 0, 5, 5);
  EXPECT_EQ(EntitiesOfEnv(slurry, 45).size(), 4u);
  EXPECT_NE(FindLeader(slurry, Wall(5).m_strName), nullptr);
  // The thickness 0.6 is printed as 600 after the name. The slurry wall's leader above is looked
  // up by its bare name.
  CString label;
  label.Format("%s φ600", Wall(4).m_strName.GetString());
  EXPECT_NE(FindLeader(Front(5000, 0, 1), label), nullptr);
}

TEST_F(TieCableFigures, FrontSidesMirrorEachOtherAndIgnoreEarlierDrawings)
{
  const double L = 5000;
  const CSkedra dom = Front(L, 0, 0);
  // The wale sections' own outlines split their edges where the section routine does; the rest is
  // compared segment by segment.
  std::vector<CSkedraEntity> parts;
  for (const CSkedraEntity& e : AllParts(dom))
    if (e.attr.nEnvCode != 35)
      parts.push_back(e);
  std::vector<Segment> outer, mirrored;
  for (const Segment& s : SegmentsOf(parts))
  {
    // Leaves out what lies between 1665.667 and 3433.333, the strand and its right-hand end, which
    // is not symmetrical. Only segments wholly inside are skipped; one that reaches out of the
    // range is still compared.
    if (std::min(s.a.x, s.b.x) >= L / 3 - 1 && std::max(s.a.x, s.b.x) <= 2 * L / 3 + 100)
      continue;
    outer.push_back(s);
    // Reflects about the middle of the span, x to L - x, so the wale's outer face at -300 has to
    // meet its partner at 5300.
    mirrored.push_back({CDPoint(L - s.a.x, s.a.y), CDPoint(L - s.b.x, s.b.y)});
  }
  EXPECT_FALSE(outer.empty());
  EXPECT_TRUE(SameSegments(outer, mirrored, kTol)) << "brackets, wales, plates and nuts mirror";
  const CString first = DumpSkedra(Front(L, 0, 1));
  // The anchor figure is drawn by the same figures object into another canvas. If it left a style
  // or scale behind in that object, the second dump would differ from the first.
  CSkedra before;
  Figures().DrawAnchorSide(&before, CDPoint(0, 0), 0, 0, 0, 0, 1, 1, 800, 1, 300, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(DumpSkedra(Front(L, 0, 1)), first) << "drawn after an anchor figure";
}

TEST_F(TieCableFigures, FrontUnknownTypeHasNoLoopsAndZeroDepthNoMiddle)
{
  const size_t known = Arcs(Front(5000, 0, 0), 6.5).size();
  EXPECT_EQ(known, 60u) << "15 loops of two arcs at each end";
  Tie().m_strName = "X100T";
  // A name the table does not know gives zero length and zero nut height, hence no loop pitch.
  // What remains beyond the wale is 300 + 32 + 5, the x of -337 expected below.
  const CSkedra unknown = Front(5000, 0, 1);
  EXPECT_TRUE(Arcs(unknown, 6.5).empty());
  // The bulge line stays 5 mm outside the plate.
  EXPECT_TRUE(HasLine(unknown, CDPoint(-337, 58.5), CDPoint(-337, -58.5), kTol));

  Tie().m_strName = "F100T";
  // The element pitch is the wale depth over 14, so depth 0 leaves no pitch to divide the middle
  // third by. The figure must then omit the strand.
  Tie().m_pWaleH->m_dH = 0.0;
  const CSkedra flat = Front(5000, 0, 1);
  for (const CSkedraEntity& e : AllParts(flat))
  {
    if (const CSkArc* a = e.As<CSkArc>())
    {
      // The window 1700 to 3300 lies about 33 inside the middle third at each end, so arcs
      // belonging to the anchorages cannot be mistaken for strand.
      EXPECT_FALSE(a->c.x > 1700 && a->c.x < 3300) << "no middle element";
    }
  }
}

TEST_F(TieCableFigures, FrontChainsUseTheSecondWallOnTheRight)
{
  // The wales stand outside the 5000 span here, so the clear length is 5000 - 500 - 600 = 3900.
  // Each end adds 260 + 32 + 300, which makes the overall row 6184.
  const CSkedra dom = Front(5000, 0, 1);
  const CSkChain* row0 = FindChain(dom, ESkedraSide::Top, 0);
  ExpectLengths(row0, {260, 32, 300, 500, 3900, 600, 300, 32, 260});
  // The wall name may sit above or below the dimension line, so whichever text is filled is
  // compared.
  EXPECT_EQ(row0->steps[5].strUpper.IsEmpty() ? row0->steps[5].strLower : row0->steps[5].strUpper,
            Wall(4).m_strName);
  ExpectLengths(FindChain(dom, ESkedraSide::Top, 1), {2 * 260 + 2 * 32 + 2 * 300 + 5000.0});
  EXPECT_EQ(FindChain(Front(5000, 1, 1, 1), ESkedraSide::Top, 0), nullptr) << "report form";
}

// --- the plan ----------------------------------------------------------------------------------------

TEST_F(TieCableFigures, PlanSheetModeStations)
{
  const CSkedra dom = Plan(CDPointArray(), 5000, CDPoint(0, 0), CDPoint(0, 0));
  const double d = 300.0 / 14.0;
  const std::vector<CSkArc> links = Arcs(dom, d / 2.0);
  // 14 links of two arcs at each of the two ends. ASSERT stops the test here, as the split into
  // start and far end below means little with another total.
  ASSERT_EQ(links.size(), 56u);
  int start = 0;
  for (const CSkArc& a : links)
  {
    const bool bStart = a.c.x < 2500;
    start += bStart ? 1 : 0;
    EXPECT_TRUE(bStart ? a.c.x > 0 && a.c.x < 300 : a.c.x > 4700 && a.c.x < 5000);
    const bool bUpper = a.c.y > 0;
    // Passed as (180, −180) and (360, −180) at the start, (360, 180) and (180, 180) at the far end;
    // the canvas keeps arcs counter-clockwise within one turn.
    EXPECT_EQ(std::make_pair(a.dStart, a.dSweep),
              bUpper ? std::make_pair(0.0, 180.0) : std::make_pair(180.0, 180.0));
  }
  EXPECT_EQ(start, 28);
  // Unlike the side view, the straight part begins at the wale's inner face: 300 + 5000/3 =
  // 1966.667, at half the gap, 65. The same length from the far end leaves 1066.667 for the
  // strand.
  EXPECT_TRUE(HasLine(dom, CDPoint(300, 65), CDPoint(1966.667, 65), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(300, -65), CDPoint(1966.667, -65), kTol));
  // ℓ 1066.667 over d: 49 elements of 21.769.
  int upper = 0;
  for (const CSkArc& a : Arcs(dom, 1066.6667 / 49 / 2))
    upper += a.c.y > 0 ? 1 : 0;
  // 1066.667 / 21.429 is 49.8, rounded down to 49 and stretched to a pitch of 21.769.
  EXPECT_EQ(upper, 49);
  // Nut apexes and the loops' outer ends.
  EXPECT_TRUE(HasLine(dom, CDPoint(-97, 58.5), CDPoint(-97, -58.5), kTol));
  // In the plan the plate starts at the cable end itself: 32 + 60 + 5 = 97 to the nut line and 32
  // + 260 = 292 to the loops' outer end, mirrored to 5097 and 5292.
  EXPECT_TRUE(HasLine(dom, CDPoint(5097, 58.5), CDPoint(5097, -58.5), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(-292, 39), CDPoint(-292, -39), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(5292, 39), CDPoint(5292, -39), kTol));
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Hatch).size(), 2u);
}

TEST_F(TieCableFigures, PlanModeDirectionsSkewAndOutline)
{
  // Upwards: σ −1, every start link sweep changes sign.
  const CSkedra up = Plan(CDPointArray(), 0, CDPoint(0, 0), CDPoint(0, 5000));
  for (const CSkArc& a : Arcs(up, 300.0 / 28.0))
  {
    if (a.c.y < 2500)
    {
      EXPECT_DOUBLE_EQ(a.dSweep, 180.0);
    }
  }

  // Without wall directions the far plate stands square to the cable.
  const CSkedra slant = Plan(CDPointArray(), 0, CDPoint(0, 0), CDPoint(3000, 4000));
  // u is the 3-4-5 direction of the cable and v its left normal. Half the plate, 175 along v, is
  // (-140, 105), so the far plate runs from (2860, 4105) to (3140, 3895).
  const CDPoint u(0.6, 0.8), v(-0.8, 0.6), E(3000, 4000);
  EXPECT_TRUE(HasLine(slant, E + v * 175, E - v * 175, kTol));
  EXPECT_TRUE(HasLine(slant, CDPoint(0, 0) + v * 175, CDPoint(0, 0) - v * 175, kTol));

  CDPointArray outline;
  for (const CDPoint& p : {CDPoint(0, -3000), CDPoint(0, 3000), CDPoint(5600, 3000), CDPoint(4400, -3000)})
    outline.Add(p);
  const CSkedra skew = Plan(outline, 0, CDPoint(0, 0), CDPoint(5000, 0));
  int upper = 0, lower = 0;
  // The radius range starts just above the link radius 10.714, so only stretched strand elements
  // count. The right wall leans by 0.2 per unit of y, so an edge parallel to it lies 15.6 further
  // left at y = -39 than at y = 39, and lower arcs run out first.
  for (const CSkedraEntity& e : AllParts(skew))
    if (const CSkArc* a = e.As<CSkArc>(); a && a->r > 10.75 && a->r < 11.5 && a->c.x > 1900 && a->c.x < 3200)
      (a->c.y > 0 ? upper : lower) += 1;
  EXPECT_GT(upper, 0);
  EXPECT_LT(lower, upper) << "elements cut at the skewed inner edge lose their lower arc";

  const CSkedra outlined = Plan(outline, 0, CDPoint(0, 0), CDPoint(5000, 0), 1);
  EXPECT_TRUE(EntitiesOfKind(outlined, ESkedraKind::Hatch).empty());
  EXPECT_TRUE(Arcs(outlined, 300.0 / 28.0).empty());

  // With span 0 and equal ends there is neither a length nor a direction, so nothing may be drawn.
  // The same equal ends are valid once a span is given.
  EXPECT_EQ(Plan(outline, 0, CDPoint(100, 100), CDPoint(100, 100)).GetObjCount(), 0) << "coincident ends";
}

// --- the plan detail sheet ---------------------------------------------------------------------------

TEST_F(TieCableFigures, SheetSpacingChainsAndWalls)
{
  CKsarFigureCallLog log;
  // The log is a local and is attached for one drawing only; later sheets in this test would
  // otherwise add their own cable calls.
  m_std.m_pFigureLog = &log;
  const CSkedra dom = Sheet();
  m_std.m_pFigureLog = nullptr;
  const std::vector<CKsarFigureCall> cables = log.GetCalls("DrawTiePlanCable");
  ASSERT_EQ(cables.size(), 2u);
  // These heights follow from the left chain below: 500 + 100 = 600 to the first cable, 100 + 2000
  // + 100 more to the second at 2800, and 100 + 500 more to the sheet's lower end at 3400.
  EXPECT_DOUBLE_EQ(cables[0].arrNumbers[4], -600.0);
  EXPECT_DOUBLE_EQ(cables[1].arrNumbers[4], -2800.0);
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 0), CDPoint(0, -3400), kTol));
  EXPECT_TRUE(HasLine(dom, CDPoint(5000, 0), CDPoint(5000, -3400), kTol));
  // Here the wales lie inside the span, unlike the side view: 300 + 500 + 3300 + 600 + 300 = 5000.
  // The plate has no step of its own, and 260 at each end gives 5520.
  ExpectLengths(FindChain(dom, ESkedraSide::Top, 0), {260, 300, 500, 3300, 600, 300, 260});
  ExpectLengths(FindChain(dom, ESkedraSide::Top, 1), {5520});
  ExpectLengths(FindChain(dom, ESkedraSide::Left, 0), {500, 100, 100, 2000, 100, 100, 500});
  // The wall halves: a wall entry past the plain list draws none.
  const LONG past = Catalogue().GetSoilWallSize();
  EXPECT_GT(AllParts(dom).size(), AllParts(Sheet(past, past)).size() + 100);

  // The user's spacing, a wall drawn by its side pile, no first wall.
  Tie().m_nTieValue = 1;
  // A spacing of 2.0 puts the cables 2000 apart, so the middle step is 2000 - 2 * 100 = 1800. The
  // tie value must go back to 0 afterwards, or the next two sheets would use this spacing too.
  Tie().m_dTieSpace = 2.0;
  ExpectLengths(FindChain(Sheet(), ESkedraSide::Left, 0), {500, 100, 100, 1800, 100, 100, 500});
  Tie().m_nTieValue = 0;
  ExpectLengths(FindChain(Sheet(0, 4), ESkedraSide::Left, 0),
                {250, 100, 100, 2000 + 250 - 200 + 200, 100, 100, 250});
  // The second wall is still present, yet the spacing and both margins fall to 0: without a
  // spacing of the user's they come from the first wall.
  ExpectLengths(FindChain(Sheet(past, 4), ESkedraSide::Left, 0), {0, 100, 100, 0, 100, 100, 0});

  // Kept scales stay as the caller's canvas has them.
  CSkedra kept;
  // Values unlike the defaults of a sheet let the check below tell a kept scale from one the
  // figure set; with bKeep 1 each chain must carry the caller's 20.
  kept.SetScaleDim(20);
  kept.SetLTScale(7);
  Figures().DrawTiePlanSangse(&kept, CDPoint(0, 0), 0, 3, 4, 5000, 1.0, 1);
  for (const CSkedraEntity& e : kept.GetEntities())
  {
    if (const CSkChain* c = e.As<CSkChain>())
    {
      EXPECT_DOUBLE_EQ(c->style.dScale, 20.0);
    }
  }
}

// --- lines drawn once ---------------------------------------------------------------------------------

namespace
{
// The cable lines (environment 42) that run straight up and down from y1 to -y1, and the slanted
// ones that fall from y1.
int CableLinesAcross(const CSkedraBase& dom, double y1, bool bSlanted)
{
  int n = 0;
  for (const Segment& s : Segments(dom, 42))
  {
    // A segment may be stored in either direction, so its ends are first ordered by height.
    const CDPoint& upper = s.a.y > s.b.y ? s.a : s.b;
    const CDPoint& lower = s.a.y > s.b.y ? s.b : s.a;
    const bool bVertical = std::fabs(upper.x - lower.x) <= kTol;
    const bool bFalling = upper.y - lower.y > kTol;
    // bVertical != bSlanted picks the vertical lines for false and the slanted ones for true. Only
    // vertical lines must also end at -y1, since a slanted one may be cut short at the end of the
    // strand.
    if (std::fabs(upper.y - y1) <= kTol && bFalling && bVertical != bSlanted &&
        (bSlanted || std::fabs(lower.y + y1) <= kTol))
      ++n;
  }
  return n;
}
} // namespace

// Neighbouring links, loops and twists share their sides, each drawn once: no line of the side view or
// the plan repeats, and every element keeps its sides. The tie: gap g 130, wale H 300, so the link
// pitch d = 300 / 14 = 21.429 and a link's sides run between ±(g/2 − d/2) = ±54.286; the loops between
// ±h/4 = ±39. Each end: 14 links with 15 sides, 15 loops with 15 ends (the first starts at the nut).
// The side view's strand: 77 twists of 21.645 on L/3 = 1666.667, 78 crossings from y = 0.3 g = 39,
// the last on the right third's inner edge (cut to nothing). The plan's middle: 49 twists on
// ℓ 1066.667, 50 crossings straight across between ±0.3 g, as high as the loops.
TEST_F(TieCableFigures, SidesSharedByNeighbouringElementsAreDrawnOnce)
{
  const CSkedra front = Front(5000, 0, 1);
  EXPECT_EQ(RepeatedLines(front), 0);
  EXPECT_EQ(CableLinesAcross(front, 54.286, false), 2 * 15);
  EXPECT_EQ(CableLinesAcross(front, 39.0, false), 2 * 15);
  // Of the 78 crossings the last has no length left and so does not count as falling, which leaves
  // 77.
  EXPECT_EQ(CableLinesAcross(front, 39.0, true), 77);

  const CSkedra plan = Plan(CDPointArray(), 5000, CDPoint(0, 0), CDPoint(0, 0));
  EXPECT_EQ(RepeatedLines(plan), 0);
  EXPECT_EQ(CableLinesAcross(plan, 54.286, false), 2 * 15);
  EXPECT_EQ(CableLinesAcross(plan, 39.0, false), 2 * 15 + 50);

  // The plan detail: two cables.
  EXPECT_EQ(RepeatedLines(Sheet()), 0);
}

// --- the report form, purity, damaged values ---------------------------------------------------------

TEST_F(TieCableFigures, ReportFormIsIndependentOfEarlierDrawings)
{
  // Each report goes to a new canvas with bKeep 1, so anything that differs between two dumps must
  // come from state held by the entry object.
  auto report = [](CKsarDBDrawStd& std)
  {
    CSkedra dom;
    std.m_pDrawDBData->DrawTieFront(&dom, CDPoint(0, 0), 0, 3, 3, 3500, 1, 1, 1.0, 1, 1);
    return DumpSkedra(dom);
  };
  // A second entry object on the same project supplies the reference, because it has drawn nothing
  // before. m_std then draws two figures with other flags first and must still match it.
  CKsarDBDrawStd fresh{nullptr, &m_project.Root(), 0, 1, 0, 1};
  const CString expected = report(fresh);
  CSkedra before;
  Figures().DrawTiePlanSangse(&before, CDPoint(0, 0), 0, 3, 4, 5000, 1.0, 0);
  Figures().DrawTieFront(&before, CDPoint(0, 0), 0, 3, 4, 5000, 0, 1, 1.0, 0, 0);
  EXPECT_EQ(report(m_std), expected);
}

TEST_F(TieCableFigures, FiguresLeaveDataUnchangedAndStayBounded)
{
  CDPointArray outline;
  for (const CDPoint& p : {CDPoint(0, -3000), CDPoint(0, 3000), CDPoint(5600, 3000), CDPoint(4400, -3000)})
    outline.Add(p);
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     CSkedra dom;
                                     // The bits are name-only 1, walls 2, keep 4 and report 8, so
                                     // 7 is all but the report form and 15 is everything. The
                                     // masked values are passed on as they are, for example 8
                                     // rather than 1.
                                     for (const int flags : {0, 1, 2, 3, 7, 15})
                                       Figures().DrawTieFront(&dom, CDPoint(0, 0), 0, 3, 4, 5000, flags & 1,
                                                              flags & 2, 1.0, flags & 4, flags & 8);
                                     Figures().DrawTiePlanCable(&dom, outline, 0, 0, CDPoint(0, 0),
                                                                CDPoint(5000, 0), 0, 0);
                                     Figures().DrawTiePlanSangse(&dom, CDPoint(0, 0), 0, 3, 4, 5000, 1.0, 0);
                                   });

  CKsarFigureCallLog log;
  m_std.m_pFigureLog = &log;
  CSkedra none;
  Figures().DrawTieFront(&none, CDPoint(0, 0), -1, 3, 4, 5000, 0, 1, 1.0, 0, 0);
  Figures().DrawTiePlanCable(&none, outline, -1, 5000, CDPoint(0, 0), CDPoint(0, 0), 0, 0);
  Figures().DrawTiePlanSangse(&none, CDPoint(0, 0), -1, 3, 4, 5000, 1.0, 0);
  m_std.m_pFigureLog = nullptr;
  EXPECT_EQ(none.GetObjCount(), 0) << "a negative index draws nothing";
  // Exactly three also shows that the detail sheet gives up before drawing its cables, as each
  // inner DrawTiePlanCable call would have been logged as well.
  EXPECT_EQ(log.GetCalls().size(), 3u) << "every call is logged";

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Twelve pairs of wale depth and span. At depth 300 a span of 1e12 would need about 15.6 billion
  // twists in its middle third, so the element count has to be limited; NaN, zero and negative
  // values must not reach the canvas as entities it drops.
  for (const double H : {300.0, 0.0, nan})
    for (const double L : {1e12, nan, -1.0, 0.0})
    {
      SCOPED_TRACE(testing::Message() << H << " " << L);
      Tie().m_pWaleH->m_dH = H;
      CSkedra dom;
      Figures().DrawTieFront(&dom, CDPoint(0, 0), 0, 3, 4, L, 0, 1, 1.0, 0, 0);
      Figures().DrawTiePlanCable(&dom, outline, 0, L, CDPoint(0, 0), CDPoint(L, 0), 0, 0);
      Figures().DrawTiePlanSangse(&dom, CDPoint(0, 0), 0, 3, 4, L, 1.0, 0);
      EXPECT_EQ(dom.GetDroppedCount(), 0);
    }
}
