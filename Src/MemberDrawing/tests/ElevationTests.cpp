// The developed elevation on the drawing site: the developed coordinates, the wales and their cut-out
// rectangles, the walls, side piles and lagging, the supports, the top and level chains and marks,
// nothing carried from one drawing to the next, and the review image of the sheet sequence.
#include "DrawingPurity.h"
#include "ElevationSequence.h"
#include "ElevationSite.h"

#include "Elevation/DevelopedWalls.h"
#include "Elevation/ElevationOptions.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "PelmoOptionStd.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

// Reduces a chain to its step lengths and upper texts, in chain order, so a test can compare the
// whole chain with one literal list. The lengths are compared exactly, without a tolerance, so
// this suits positions in whole millimetres.
std::vector<std::pair<double, CString>> Steps(const CSkChain& chain)
{
  std::vector<std::pair<double, CString>> out;
  for (const CSkChainStep& s : chain.steps)
    out.emplace_back(s.dLength, s.strUpper);
  return out;
}

// Returns the first chain with this title in drawing order, or nullptr when there is none; callers
// also use the nullptr to prove that a chain was not drawn. The pointer refers to an entity of the
// canvas, so the canvas must outlive it.
const CSkChain* ChainTitled(const CSkedraBase& dom, const CString& title)
{
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->strTitle == title)
      return c;
  return nullptr;
}

// Collects the chains of one side in the order they were drawn. The level-chain tests rely on that
// order when they pick a wall and a row by index.
std::vector<const CSkChain*> ChainsOf(const CSkedraBase& dom, ESkedraSide side)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side)
      out.push_back(c);
  return out;
}

} // namespace

// Calls each drawing and dimension method on a group without walls and expects an untouched canvas
// and row counter.
TEST(ElevationFrame, EmptyKeyListDrawsNothingAndLeavesTheRow)
{
  CElevationSite s;
  // The zone has to be laid before the list is emptied, because AddZone finds its wall through
  // that list. It stays on the site afterwards, so the grouting calls have a zone they could draw
  // if they did not go by the key list.
  AddZone(s, 0, {0.0, 8000.0}, 1.0, "직접입력");
  s.Gen().m_arrKeyRetWall.RemoveAll();
  using Call = std::function<void(CKsarDrawGen&, CSkedra&, LONG&)>;
  // The lambdas bring differing signatures to one call type. The row is handed on just where the
  // method takes one; the other lambdas leave the parameter unnamed.
  const std::vector<std::pair<const char*, Call>> calls = {
      {"wales", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawSideWale_Exp(&d, -1); }},
      {"walls", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawSoilWall_Exp(&d, -1, 1); }},
      {"side piles", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawSidePile_Exp(&d, -1, 0); }},
      {"single stands", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawSingleStand_Exp(&d, -1, 1); }},
      {"double stands", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawDoubleStand_Exp(&d, -1, 1); }},
      {"side-pile chain", [](CKsarDrawGen& g, CSkedra& d, LONG& r) { g.DimSidePile_Exp(&d, -1, r); }},
      {"anchor chain", [](CKsarDrawGen& g, CSkedra& d, LONG& r) { g.DimAnchor_Exp(&d, -1, r); }},
      {"wall chains", [](CKsarDrawGen& g, CSkedra& d, LONG& r) { g.DimSoilWall_ExpTop(&d, -1, r); }},
      {"wall texts", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimTextSoilWall_Exp(&d, -1, -1, 1, 1, 0); }},
      {"left levels", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimSoilWale_ExpLeft(&d, -1, -1); }},
      {"right levels", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimSoilWale_ExpRight(&d, -1); }},
      {"level marks", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimELSoilWall_Exp(&d, -1, 1, 0); }},
      {"point circles", [](CKsarDrawGen& g, CSkedra& d, LONG& r) { g.DimTextSoilWallIP_Exp(&d, -1, r); }},
      {"grouting", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DrawGrouting(&d, -1); }},
      {"grouting marks", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimGroutingEL(&d, -1, -1); }},
      {"grouting sides", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimGroutingSide(&d, -1); }},
      {"grouting lengths", [](CKsarDrawGen& g, CSkedra& d, LONG&) { g.DimGrouting(&d, -1); }},
  };
  for (const auto& [name, call] : calls)
  {
    // A new canvas and row for each call tie a failure to one name, while the site is shared by
    // the whole table.
    CSkedra dom = CElevationSite::Canvas();
    LONG nRow = 3;
    call(s.Gen(), dom, nRow);
    EXPECT_EQ(dom.GetObjCount(), 0) << name;
    EXPECT_EQ(nRow, 3) << name;
  }
}

// A key that finds no wall must take up neither an entry nor any length: of three keys, two walls
// remain, and the second starts where the first ends.
TEST(ElevationFrame, DevelopedOffsetsSkipMissingKeysAndComputeTheGroupLevel)
{
  CElevationSite s;
  // This is a copy, not a reference: the group's list is emptied further down and refilled from
  // it.
  const CStringArray keys = s.Gen().m_arrKeyRetWall;
  ASSERT_EQ(keys.GetSize(), 4);
  CStringArray gapped;
  gapped.Add(keys[0]);
  gapped.Add("no such wall");
  gapped.Add(keys[1]);
  const CDevelopedWalls walls(s.Site(), gapped);
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_DOUBLE_EQ(walls[0].dOffset, 0.0);
  // Wall lengths come in metres and developed offsets in millimetres, hence the factor 1000.
  EXPECT_DOUBLE_EQ(walls[1].dOffset, 1000.0 * s.Wall(0).GetLength(1));
  // The walls touch: drawn with the gap they give the same figure as without it.
  s.Gen().m_arrKeyRetWall.RemoveAll();
  s.Gen().m_arrKeyRetWall.Add(keys[0]);
  s.Gen().m_arrKeyRetWall.Add(keys[1]);
  CSkedra plain = CElevationSite::Canvas();
  s.Gen().DrawSoilWall_Exp(&plain, -1, 1);
  s.Gen().m_arrKeyRetWall.Copy(gapped);
  CSkedra withGap = CElevationSite::Canvas();
  s.Gen().DrawSoilWall_Exp(&withGap, -1, 1);
  EXPECT_EQ(DumpSkedra(plain), DumpSkedra(withGap));
  // The figure starts at 0 and its walls follow one another without gaps, so its right edge is the
  // sum of the wall lengths.
  EXPECT_NEAR(plain.GetExtRect().right, walls.GetTotalLength(), 1e-6);
  // The group level left at 0.0 is the group's highest wall top.
  EXPECT_DOUBLE_EQ(GroupTopLevel(s.Site(), 0.0, -1), s.Site().GetELMaxSoilGroup(-1, 1));
  // A level other than 0.0 comes back unchanged; 0.0 stands for "not given" and makes the function
  // look the level up.
  EXPECT_DOUBLE_EQ(GroupTopLevel(s.Site(), 1234.0, -1), 1234.0);
}

// Drawing the wales also fills m_mapCutOut, keyed by wall, with one rectangle per drawn member.
// The rectangles are in developed coordinates, so they are checked against the wall's offset and
// not against 0.
TEST(ElevationWales, EachMemberLeavesItsBandOnItsWall)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DrawSideWale_Exp(&dom, -1);
  EXPECT_GT(dom.GetObjCount(), 0);
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  ASSERT_EQ(s.Gen().m_mapCutOut.size(), walls.size());
  for (const CDevelopedWall& w : walls)
  {
    const std::vector<CDRect>& rects = s.Gen().m_mapCutOut.at(w.strKey);
    // The site's wales have a single member as built, hence one band per wall. The check must stop
    // the test here, since front() on an empty list is undefined.
    ASSERT_EQ(rects.size(), 1u) << w.strKey;
    const CDRect& r = rects.front();
    // The band of a 300 × 300 wale at the level, within the reach of its wall.
    EXPECT_NEAR(r.top, kDrawingSiteLevel * 1000.0 + 150.0, 1e-6);
    // Levels grow upwards, so top is the larger value: the band is 300 mm high, 150 mm to each
    // side of the level.
    EXPECT_NEAR(r.bottom, kDrawingSiteLevel * 1000.0 - 150.0, 1e-6);
    EXPECT_LT(r.left, r.right);
    EXPECT_LE(r.right, w.dOffset + w.dLength + 1e-6);
  }
}

TEST(ElevationWales, MemberCountGivesTheBands)
{
  struct Case
  {
    int nCount;
    double dGap;
    std::vector<double> centres; // band centres relative to the level (mm)
  };
  // The gap is the clear distance between members, not the distance of their centres. Two 300 mm
  // members 600 mm apart have centres 600 + 300 = 900 mm apart, so they lie at +450 and -450; with
  // no gap the distance is 300 mm and they lie at +150 and -150. Three members leave no band.
  const Case cases[] = {{2, 600.0, {450.0, -450.0}}, {2, 0.0, {150.0, -150.0}}, {3, 600.0, {}}};
  for (const Case& c : cases)
  {
    CElevationSite s;
    // Wales() hands out pointers to the site's own objects, so the change is seen by the drawing
    // that follows.
    for (CKsarWale* pWale : s.Wales())
    {
      pWale->SetBeamCount(c.nCount);
      pWale->SetBeamSpace(c.dGap);
    }
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DrawSideWale_Exp(&dom, -1);
    for (const auto& [key, rects] : s.Gen().m_mapCutOut)
    {
      ASSERT_EQ(rects.size(), c.centres.size()) << c.nCount;
      for (std::size_t i = 0; i < rects.size(); ++i)
      {
        // The bands are compared by index, so the upper member has to come first.
        EXPECT_NEAR((rects[i].top + rects[i].bottom) / 2.0 - kDrawingSiteLevel * 1000.0, c.centres[i], 1e-6);
        EXPECT_NEAR(rects[i].top - rects[i].bottom, 300.0, 1e-6);
      }
    }
  }
}

// The side piles read the cut-outs that the wale drawing left in the same object, so the wales
// must be drawn first. Emptying the map gives the uncut piles to compare with.
TEST(ElevationWales, PilesAreCutByTheirWallsBands)
{
  CElevationSite s;
  CSkedra wales = CElevationSite::Canvas();
  s.Gen().DrawSideWale_Exp(&wales, -1);
  // A copy is needed because the member map is cleared for the uncut drawing, while its rectangles
  // are used again for the inside check and for the walls.
  const auto cutOuts = s.Gen().m_mapCutOut;
  CSkedra cut = CElevationSite::Canvas();
  s.Gen().DrawSidePile_Exp(&cut, -1, 0);
  s.Gen().m_mapCutOut.clear();
  CSkedra uncut = CElevationSite::Canvas();
  s.Gen().DrawSidePile_Exp(&uncut, -1, 0);
  // The pile lines crossing a band are split at it, and nothing of them is left inside it (the
  // lagging detail, drawn over the wall, is not cut).
  EXPECT_GT(cut.GetObjCount(), uncut.GetObjCount());
  int nInside = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(cut, ESkedraKind::Line))
  {
    const CSkLine* l = e->As<CSkLine>();
    const CDPoint mid = (l->p1 + l->p2) * 0.5;
    // Vertical lines alone are tested, as the bands cut across the height of the piles; lines with
    // differing x are passed over.
    if (std::fabs(l->p1.x - l->p2.x) > 1e-6)
      continue;
    for (const auto& [key, rects] : cutOuts)
      for (const CDRect& r : rects)
        nInside += mid.x > r.left + 1 && mid.x < r.right - 1 && mid.y < r.top - 1 && mid.y > r.bottom + 1;
  }
  EXPECT_EQ(nInside, 0);
  // A wall end lying on a band's edge is not inside it: the outlines stay whole.
  CSkedra walls = CElevationSite::Canvas();
  // The cut-outs are put back, as the uncut drawing needed them gone. A split outline would give
  // more than the 16 entities expected for the four walls.
  s.Gen().m_mapCutOut = cutOuts;
  s.Gen().DrawSoilWall_Exp(&walls, -1, 1);
  EXPECT_EQ(walls.GetObjCount(), 16);
}

TEST(ElevationFrame, NothingOfAnEarlierDrawingReachesTheNext)
{
  // Group A with every switch on, then group B with the wale and side-pile switches off: B's figures
  // and chains are those of a fresh object.
  CElevationSite s;
  // The first drawing leaves cut-outs and pile distances in the draw object, and the two checks
  // below make sure of it; otherwise finding them empty later would prove nothing.
  CSkedra first = s.DrawFigures();
  s.DrawDims(first);
  EXPECT_FALSE(s.Gen().m_mapCutOut.empty());
  EXPECT_GT(s.Gen().m_arrDistSidePile.GetSize(), 0);
  // The switches sit in the project root, so the fresh object created below on the same root reads
  // the same settings.
  s.project.Root().m_nInputOption[kElevationWaleOption] = 0;
  s.project.Root().m_nInputOption[kElevationSidePileOption] = 0;
  // Dropping the fourth wall also changes the developed length, so an offset or total kept from
  // the first drawing would show in the dump.
  s.Gen().m_arrKeyRetWall.RemoveAt(3);
  CSkedra second = s.DrawFigures();
  s.DrawDims(second);
  // With the wales and piles switched off nothing refills these two, so they are empty only if the
  // sequence itself resets them.
  EXPECT_TRUE(s.Gen().m_mapCutOut.empty());
  EXPECT_EQ(s.Gen().m_arrDistSidePile.GetSize(), 0);
  EXPECT_EQ(ChainTitled(second, "SIDEPILE"), nullptr);

  CKsarDBDrawStd fresh(nullptr, &s.project.Root(), 1, 1, 0, 1);
  // The group's key list belongs to the draw object and not to the project, so the fresh one must
  // be given the shortened list.
  fresh.m_pDrawGen->m_arrKeyRetWall.Copy(s.Gen().m_arrKeyRetWall);
  CSkedra expected = CElevationSite::Canvas();
  DrawElevationFigures(fresh, expected, -1, 1);
  DrawElevationSheetDims(fresh, expected, -1);
  EXPECT_EQ(DumpSkedra(second), DumpSkedra(expected));
}

TEST(ElevationSidePiles, PilesAndWallEndsAreListedSortedWithTheLaggingDetail)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DrawSidePile_Exp(&dom, -1, 0);
  const CDoubleArray& list = s.Gen().m_arrDistSidePile;
  // There are four walls, so more than four entries means that piles are listed along with the
  // wall ends.
  ASSERT_GT(list.GetSize(), 4);
  // Equal neighbours are allowed: a pile may stand exactly at a wall's end.
  for (INT_PTR i = 1; i < list.GetSize(); ++i)
    EXPECT_LE(list[i - 1], list[i]);
  // Every wall's end is in the list.
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  for (const CDevelopedWall& w : walls)
  {
    const double end = w.X(w.L0);
    bool bFound = false;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      bFound = bFound || std::fabs(list[i] - end) < 1e-6;
    EXPECT_TRUE(bFound) << w.strKey;
  }
  // The walls are longer than 4 m: one lagging leader per wall.
  int nLeaders = 0;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper == "토류판")
      ++nLeaders;
  EXPECT_EQ(nLeaders, static_cast<int>(walls.size()));
  EXPECT_EQ(dom.GetDroppedCount(), 0);
}

TEST(ElevationSidePiles, PilesStandInTheSidePileEnvironmentWhateverTheCanvasHolds)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  // Another environment is set beforehand, so piles that merely took over the canvas's current one
  // would turn up with code 40.
  s.std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  s.Gen().DrawSidePile_Exp(&dom, -1, 0);
  // The piles' outlines in the side-pile environment, their hidden flanges in the hidden-line one.
  int nPileLines = 0;
  for (const CSkedraEntity& e : AllParts(dom))
    if (e.attr.nColour == 6)
    {
      // Both codes are accepted for a part of colour 6, but code 10 is counted separately: hidden
      // lines alone would satisfy the check below and still leave the outlines unproven.
      nPileLines += e.attr.nEnvCode == 10 ? 1 : 0;
      EXPECT_TRUE(e.attr.nEnvCode == 10 || e.attr.nEnvCode == 59) << e.attr.nEnvCode;
    }
  EXPECT_GT(nPileLines, 0);
}

// Positions are measured from 0 and turned into steps between neighbours; equal steps in a row
// merge into "n@step=sum". Positions 1000, 3000, 5000, 6000 give 1000, 2000, 2000, 1000, which
// become 1000, 2@2,000=4,000 and 1000. The two outer steps stay apart because they are not
// adjacent. A last negative step of the full length leads back to the start.
TEST(ElevationChains, PositionChainsGroupRunsAndCloseBack)
{
  struct Case
  {
    const char* title;
    std::vector<double> positions;
    std::vector<std::pair<double, CString>> steps;
  };
  const Case cases[] = {
      {"SIDEPILE", {1500, 3000, 4500, 6000}, {{6000, "4@1,500=6,000"}, {-6000, "-6,000"}}},
      {"ANCHOR", {2000, 4000, 6000, 8000}, {{8000, "4@2,000=8,000"}, {-8000, "-8,000"}}},
      {"ANCHOR", {3000}, {{3000, "3,000"}, {-3000, "-3,000"}}},
      {"SIDEPILE",
       {1000, 3000, 5000, 6000},
       {{1000, "1,000"}, {4000, "2@2,000=4,000"}, {1000, "1,000"}, {-6000, "-6,000"}}},
  };
  for (const Case& c : cases)
  {
    CElevationSite s;
    // The list is filled by hand in place of the drawing that normally supplies it, so the chain
    // is tested for exact positions.
    CDoubleArray& list = CString(c.title) == "ANCHOR" ? s.Gen().m_arrDistAnchor : s.Gen().m_arrDistSidePile;
    for (const double x : c.positions)
      list.Add(x);
    CSkedra dom = CElevationSite::Canvas();
    LONG nRow = 2;
    if (CString(c.title) == "ANCHOR")
      s.Gen().DimAnchor_Exp(&dom, -1, nRow);
    else
      s.Gen().DimSidePile_Exp(&dom, -1, nRow);
    // The chain is drawn in the row passed in, and the counter then moves on by one for the next
    // chain.
    EXPECT_EQ(nRow, 3) << c.title;
    const CSkChain* pChain = ChainTitled(dom, c.title);
    ASSERT_NE(pChain, nullptr);
    EXPECT_EQ(pChain->nRow, 2);
    EXPECT_DOUBLE_EQ(pChain->start.y, s.Site().GetELMaxSoilGroup(-1, 1));
    EXPECT_EQ(Steps(*pChain), c.steps) << c.title;
  }
}

TEST(ElevationChains, WallChainsAlongTheTop)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  LONG nRow = 1;
  s.Gen().DimSoilWall_ExpTop(&dom, -1, nRow);
  // Two chains are drawn, the walls in row 1 and the total in row 2, so the counter ends at 3.
  EXPECT_EQ(nRow, 3);
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  const CSkChain* pWalls = ChainTitled(dom, "흙막이벽");
  const CSkChain* pTotal = ChainTitled(dom, "TOTAL");
  ASSERT_TRUE(pWalls && pTotal);
  // The wall chain has steps of zero length around the walls, two before and one after: four walls
  // give seven steps.
  std::vector<double> expected{0.0, 0.0};
  for (const CDevelopedWall& w : walls)
    expected.push_back(w.dLength);
  expected.push_back(0.0);
  std::vector<double> lengths;
  for (const CSkChainStep& step : pWalls->steps)
    lengths.push_back(step.dLength);
  EXPECT_EQ(lengths, expected);
  ASSERT_EQ(pTotal->steps.size(), 1u);
  EXPECT_DOUBLE_EQ(pTotal->steps[0].dLength, walls.GetTotalLength());
  EXPECT_EQ(pWalls->nRow, 1);
  EXPECT_EQ(pTotal->nRow, 2);
}

TEST(ElevationChains, LevelChainsDivideTheWallAtItsWales)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DimSoilWale_ExpLeft(&dom, -1, -1);
  s.Gen().DimSoilWale_ExpRight(&dom, -1);
  const std::vector<const CSkChain*> left = ChainsOf(dom, ESkedraSide::Left);
  const std::vector<const CSkChain*> right = ChainsOf(dom, ESkedraSide::Right);
  // Walls 1 to 3 at their starts (two rows each), wall 4 at the end.
  ASSERT_EQ(left.size(), 6u);
  ASSERT_EQ(right.size(), 2u);
  const double top = 1000.0 * s.Wall(0).GetIPUpper(1).z;
  const double bottom = 1000.0 * s.Wall(0).GetIPLower(1).z;
  const double level = kDrawingSiteLevel * 1000.0;
  // The bottom extension is already in millimetres, unlike the levels above, which are multiplied
  // by 1000.
  const double e = s.Wall(0).GetBottomExtension();
  std::vector<double> row0, row1;
  for (const CSkChainStep& step : left[0]->steps)
    row0.push_back(step.dLength);
  for (const CSkChainStep& step : left[1]->steps)
    row1.push_back(step.dLength);
  // The steps are negative because the chain runs downwards: from the top to the wale, from the
  // wale to the wall's foot, then over the extension. The second row spans top to foot in one step
  // and leaves the extension out.
  EXPECT_EQ(row0, (std::vector<double>{-(top - level), -(level - bottom), -e}));
  EXPECT_EQ(row1, (std::vector<double>{-(top - bottom)}));
  // From the second wall on the chains are obliqued.
  EXPECT_DOUBLE_EQ(left[0]->style.dOblique, 0.0);
  EXPECT_DOUBLE_EQ(left[2]->style.dOblique, 30.0);
  EXPECT_DOUBLE_EQ(left[4]->style.dOblique, 30.0);
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  EXPECT_DOUBLE_EQ(right[0]->start.x, walls.GetTotalLength());
}

TEST(ElevationChains, WithoutWalesOnlyTheLeftChainsRemain)
{
  CElevationSite s;
  for (CKsarWale* pWale : s.Wales())
    pWale->SetbUse(FALSE);
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DimSoilWale_ExpLeft(&dom, -1, -1);
  s.Gen().DimSoilWale_ExpRight(&dom, -1);
  const std::vector<const CSkChain*> left = ChainsOf(dom, ESkedraSide::Left);
  // Without a wale the first row already shows the full height, so there is one row for each of
  // walls 1 to 3 in place of two, and the right side has no chain.
  ASSERT_EQ(left.size(), 3u);
  const double h = 1000.0 * (s.Wall(0).GetIPUpper(1).z - s.Wall(0).GetIPLower(1).z);
  std::vector<double> row0;
  for (const CSkChainStep& step : left[0]->steps)
    row0.push_back(step.dLength);
  EXPECT_EQ(row0, (std::vector<double>{-h, -s.Wall(0).GetBottomExtension()}));
  EXPECT_TRUE(ChainsOf(dom, ESkedraSide::Right).empty());
}

TEST(ElevationMarks, PointCirclesSitInTheirRowAndSkipWallsOffTheOutline)
{
  CElevationSite s;
  // Emptying the wall's point list takes it off the outline while its key stays in the group; the
  // next check confirms this through the index -1.
  s.Wall(1).SetArrIP(CDoubleArray());
  ASSERT_EQ(s.Wall(1).GetSoilIP(1), -1);
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DimTextSoilWallIP_Exp(&dom, -1, 2);
  const std::vector<const CSkedraEntity*> circles = EntitiesOfKind(dom, ESkedraKind::TextCircle);
  ASSERT_EQ(circles.size(), 3u);
  // This is the height of one row on the drawing. Row 2 therefore reaches from 2h to 3h above the
  // highest wall top, and the circle centres must lie strictly between.
  const double h = kScale * dom.GetDimExo();
  const double base = s.Site().GetELMaxSoilGroup(-1, 1);
  for (const CSkedraEntity* e : circles)
  {
    const double y = e->As<CSkTextCircle>()->c.y;
    EXPECT_GT(y, base + 2 * h);
    EXPECT_LT(y, base + 3 * h);
  }
  // The level marks: one per wall start and one at the end, top and bottom.
  CSkedra marks = CElevationSite::Canvas();
  s.Gen().DimELSoilWall_Exp(&marks, -1, 1, 0);
  // At least one text is asked for, not an exact number, because marks at the same level carry the
  // same text.
  EXPECT_EQ(TextsEqual(marks, s.std.GetStrEL(s.Wall(0).GetIPUpper(1).z, 0)).size() >= 1u, true);
}

TEST(ElevationStands, StrutsStandAtBothOfTheirWalls)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DrawStrut_Exp(&dom, -1, 1);
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  int nEnds = 0;
  // A strut adds 0, 1 or 2, one for each end that names a wall. The sum shows that the site gives
  // the drawing something to place.
  for (CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(s.Site().m_mapSppStep))
    for (CKsarStrut* pStrut : ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut))
      nEnds += !pStrut->GetKeyDataRWall1().IsEmpty() + !pStrut->GetKeyDataRWall2().IsEmpty();
  ASSERT_GT(nEnds, 0);
  EXPECT_GT(dom.GetObjCount(), 0);
  // Every section lies within the elevation.
  const CDRect ext = dom.GetExtRect();
  // The margin of 1000 mm leaves room for a section at the first or last wall end to reach past
  // it.
  EXPECT_GE(ext.left, -1000.0);
  EXPECT_LE(ext.right, walls.GetTotalLength() + 1000.0);
}

TEST(ElevationStands, DoubleStandsLeaveTheMainLineEnvironmentAndDrawTheirSectionsAsStruts)
{
  CElevationSite s;
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DrawDoubleStand_Exp(&dom, -1, 1);
  // The strut sections take the strut environment of their catalogue figure; nothing of the stands
  // is drawn in environment 58, which stays set for what the caller draws next.
  EXPECT_FALSE(EntitiesOfEnv(dom, 37).empty());
  EXPECT_TRUE(EntitiesOfEnv(dom, 58).empty());
  // This probe line takes whatever environment is current. As nothing was in 58 before it, a count
  // of exactly one shows that the method left 58 set, so the emptiness check has to come first.
  dom.LineTo(0.0, 0.0, 1000.0, 0.0);
  EXPECT_EQ(EntitiesOfEnv(dom, 58).size(), 1u);
}

TEST(ElevationSheet, TheSheetAndQuantitySequencesDrawTheSameTwice)
{
  using Draw = std::function<void(CKsarDBDrawStd&, CSkedra&)>;
  const std::vector<std::pair<const char*, Draw>> pages = {
      {"sheet", [](CKsarDBDrawStd& std, CSkedra& dom) { DrawElevationSheet(std, dom); }},
      {"quantity", [](CKsarDBDrawStd& std, CSkedra& dom) { DrawElevationQuantityPage(std, dom, 2); }},
  };
  for (const auto& [name, page] : pages)
  {
    // Each run builds its own project, site and draw object, so equal dumps show that the result
    // depends on no state left by the run before. The canvas is returned by value and is read
    // after its site is gone.
    auto draw = [&page]
    {
      CElevationSite s;
      CSkedra dom = CElevationSite::Canvas();
      page(s.std, dom);
      return dom;
    };
    const CSkedra dom = draw();
    EXPECT_EQ(DumpSkedra(dom), DumpSkedra(draw())) << name;
    EXPECT_EQ(dom.GetDroppedCount(), 0) << name;
    // Two empty drawings would also be equal, so both chains are required as proof that the page
    // was really drawn.
    EXPECT_NE(ChainTitled(dom, "SIDEPILE"), nullptr) << name;
    EXPECT_NE(ChainTitled(dom, "TOTAL"), nullptr) << name;
  }
}
