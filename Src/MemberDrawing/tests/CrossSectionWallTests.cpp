// The walls, side piles, ground lines and grouting zones of the cross section, on the drawing
// section of the fixture and on small variations of it, and the level of a wall segment at the
// section point.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"
#include "Sections/SectionGeometry.h"

#include "DrawingPurity.h"
#include "SectionCase.h"
#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/VectorArray.h"
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

// The closed rectangles (as extents) of the canvas in one environment.
std::vector<CDRect> RectsOfEnv(const CSkedraBase& dom, int nEnv)
{
  std::vector<CDRect> out;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, nEnv))
    if (const CSkPolyline* p = e->As<CSkPolyline>(); p && p->bClosed)
    {
      CDRect r(1e300, 1e300, -1e300, -1e300);
      for (const auto& v : p->vertices)
        r = CDRect(std::min(r.left, v.p.x), std::min(r.top, v.p.y), std::max(r.right, v.p.x),
                   std::max(r.bottom, v.p.y));
      out.push_back(r);
    }
  return out;
}

std::vector<const CSkText*> TextsStarting(const CSkedraBase& dom, const char* prefix)
{
  std::vector<const CSkText*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find(prefix) == 0)
      out.push_back(t);
  return out;
}

std::vector<const CSkInsert*> InsertsOf(const CSkedraBase& dom, const char* block)
{
  std::vector<const CSkInsert*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Insert))
  {
    if (const CSkInsert* i = e->As<CSkInsert>(); i->strBlock == block)
      out.push_back(i);
  }
  return out;
}

int LinesBetween(const CSkedraBase& dom, const CDPoint& a, const CDPoint& b)
{
  int n = 0;
  for (const Segment& s : SegmentsOf(AllParts(dom)))
    if (((s.a - a).GetLength() < 1e-6 && (s.b - b).GetLength() < 1e-6) ||
        ((s.a - b).GetLength() < 1e-6 && (s.b - a).GetLength() < 1e-6))
      ++n;
  return n;
}

} // namespace

TEST(SectionGeometry, SegmentLevelAtThePerpendicularFoot)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> outline; // m
    CDPoint P;                    // mm
    std::optional<double> level;  // mm
  };
  const Case cases[] = {
      {"wall along plan x, point in front of it", {{0, 0, 5}, {10, 0, 7}}, {5000, -3000}, 6000.0},
      {"wall along plan y (a fixed (0, 1) direction finds nothing)",
       {{0, 0, 5}, {0, 10, 7}},
       {-2000, 2500},
       5500.0},
      {"oblique wall: level at the foot, not at the point's x",
       {{0, 0, 5}, {10, 10, 7}},
       {4000, 6000},
       6000.0},
      {"second edge met after the first is missed", {{0, 0, 5}, {4, 0, 5}, {10, 0, 8}}, {7000, 1000}, 6500.0},
      {"point beyond the wall's end", {{0, 0, 5}, {10, 0, 7}}, {12000, 0}, std::nullopt},
      {"a single point", {{0, 0, 5}}, {0, 0}, std::nullopt},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVectorArray outline;
    for (const CVector& v : c.outline)
      outline.Add(v);
    const std::optional<double> level = SegmentLevelAtPoint(outline, c.P);
    ASSERT_EQ(level.has_value(), c.level.has_value());
    if (level)
    {
      EXPECT_NEAR(*level, *c.level, 1e-9);
    }
  }
  // The closed outline of a segment 10 m long from 7 m down to 0 m: both crossings at the section.
  CVectorArray boundary;
  for (const CVector& v : {CVector(0, 0, 7), CVector(10, 0, 7), CVector(10, 0, 0), CVector(0, 0, 0)})
    boundary.Add(v);
  std::vector<double> levels = OutlineLevelsAtPoint(boundary, CDPoint(4000, 500));
  std::sort(levels.begin(), levels.end());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_NEAR(levels[0], 0.0, 1e-9);
  EXPECT_NEAR(levels[1], 7000.0, 1e-9);
}

TEST(CrossSectionWalls, SectionPointsAreThePureFunctionsAndTheOnlyWrite)
{
  CSectionCase c;
  const std::pair<CDPoint, CDPoint> before[] = {{c.Side(0).m_ptWallTop, c.Side(0).m_ptWallBottom},
                                                {c.Side(1).m_ptWallTop, c.Side(1).m_ptWallBottom}};
  const Bytes catalogue = StoreCatalogue(c.project);
  const Bytes project = StoreProject(c.project);
  const CSkedra dom = c.DrawWalls();
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  for (LONG i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    CKsarAnalysisSoilInfo& side = c.Side(i);
    CKsarRetainingWall* pWall = i == 0 ? c.section.pWallLeft : c.section.pWallRight;
    const CKsarSidePile* pPile = FindSidePileOfSide(*pWall, side);
    ASSERT_NE(pPile, nullptr);
    CVector top, toe;
    ASSERT_TRUE(pWall->GetVPosSidePileMade(pPile->GetKey(), top, toe));
    const CSectionPoints expected = ComputeSectionPoints(SideSectionX(side, c.Side(0)), top, toe);
    EXPECT_EQ(side.m_ptWallTop, expected.top);
    EXPECT_EQ(side.m_ptWallBottom, expected.toe);
    EXPECT_NEAR(side.m_ptWallTop.x, i == 0 ? 0.0 : 15000.0, 1e-6);
  }
  EXPECT_TRUE(StoreCatalogue(c.project) == catalogue);
  // A second pass writes the same points: the project is unchanged by it.
  const Bytes drawn = StoreProject(c.project);
  c.DrawWalls();
  EXPECT_TRUE(StoreProject(c.project) == drawn);
  // With the points put back, the project is what it was before drawing.
  for (LONG i = 0; i < 2; ++i)
  {
    c.Side(i).m_ptWallTop = before[i].first;
    c.Side(i).m_ptWallBottom = before[i].second;
  }
  EXPECT_TRUE(StoreProject(c.project) == project);
}

TEST(CrossSectionWalls, PileOnceLabelOncePerKindGroupAndMaterialOffsets)
{
  // H-250 side piles: H/2 − tf = 111; lagging boards 80 thick.
  struct Case
  {
    const char* name;
    LONG nUpperKind; // -1: the fixture's single lagging segment
    LONG nLowerKind;
    int nLeftLabels;   // leaders on the left wall
    double xLowerLeft; // where the left wall's lower lagging starts (mm)
  };
  const Case cases[] = {
      {"one lagging segment", -1, -1, 1, 111.0},
      {"two lagging segments: one label, both behind the inner flange", 0, 0, 1, 111.0},
      {"lagging under a CIP segment stands on the wall line", 3, 0, 2, 0.0},
      {"lagging under an SCW segment stands on the wall line", 4, 0, 2, 0.0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CSectionCase c;
    if (k.nUpperKind >= 0)
      c.SplitLeftWall(3.0, c.WallTypeOfKind(k.nUpperKind), c.WallTypeOfKind(k.nLowerKind));
    const CSkedra dom = c.DrawWalls();
    // The pile's outer flange lines once per side, however many segments (and one label each).
    EXPECT_EQ(LinesBetween(dom, {125, 7000}, {125, -1500}), 1);
    EXPECT_EQ(LinesBetween(dom, {15125, 7000}, {15125, -1500}), 1);
    EXPECT_EQ(TextsStarting(dom, "SIDE PILE - ").size(), 2u);
    int nLeft = 0;
    for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
      nLeft += e->As<CSkLeader>()->p.x < 7500.0;
    EXPECT_EQ(nLeft, k.nLeftLabels);
    // The left wall's lowest lagging boards and the right wall's boards.
    std::vector<CDRect> boards = RectsOfEnv(dom, 16);
    ASSERT_FALSE(boards.empty());
    double leftRight = -1e300, rightLeft = 1e300;
    for (const CDRect& r : boards)
    {
      if (r.left < 7500.0 && r.top <= 150.0)
        leftRight = std::max(leftRight, r.right);
      if (r.left > 7500.0)
        rightLeft = std::min(rightLeft, r.left);
    }
    EXPECT_NEAR(leftRight, k.xLowerLeft, 1e-6);
    EXPECT_NEAR(rightLeft, 15000.0 - 111.0, 1e-6);
  }
}

TEST(CrossSectionWalls, CIPShelfIsATenthWiderThanItsText)
{
  CSectionCase c;
  c.SplitLeftWall(3.0, c.WallTypeOfKind(3), c.WallTypeOfKind(0));
  const CString strCIP = c.section.pWallLeft->GetStrSoilWallType(
      ksar::site::MapMembers<CKsarRetainingWallBit>(c.section.pWallLeft->GetMapBit()).front()->GetKey(), 1);
  const CSkedra dom = c.DrawWalls();
  CSkedra measure;
  measure.SetScaleDim(kSectionCaseScale);
  c.std.m_pPelmoOptionStd->SetEnvType(&measure, 40, 0, -1);
  int nChecked = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
  {
    const CSkLeader& l = *e->As<CSkLeader>();
    const double w = measure.GetTextWidth(l.strUpper);
    EXPECT_NEAR(l.dShelf, (l.p.x < 7500 ? -1.0 : 1.0) * w * (l.strUpper == strCIP ? 1.1 : 1.0), 1e-6)
        << l.strUpper.str();
    nChecked += l.strUpper == strCIP;
  }
  EXPECT_EQ(nChecked, 1);
}

TEST(CrossSectionWalls, GroundLinesAndEarthSymbolsOnlyAtTheOuterSides)
{
  CSectionCase c;
  // A third side on the left wall 4 m further along: the section's last side.
  CKsarAnalysisSoilInfo* pThird = c.Danmyun().AddAnalysisSoilInfo(-1);
  *pThird = c.Side(0);
  const CVector along =
      (c.section.pWallLeft->GetIPUpper(0) - c.section.pWallLeft->GetIPUpper(1)).GetUnitVector();
  pThird->m_vPos = c.Side(0).m_vPos + along * 4.0;
  pThird->SetSidePileKey(CString());
  pThird->m_ptSideDir = CDPoint(-1.0, 0.0);
  const CSkedra dom = c.DrawWalls();
  const std::vector<const CSkInsert*> earth = InsertsOf(dom, "CGEARTH");
  ASSERT_EQ(earth.size(), 2u);
  EXPECT_NEAR(earth[0]->p.x, -900.0, 1e-6);
  EXPECT_NEAR(earth[1]->p.x, 4000.0 + 900.0, 1e-6);
  EXPECT_NEAR(earth[0]->p.y, kDrawingSectionGround, 1e-6);
  EXPECT_NEAR(earth[0]->dScaleX, kSectionCaseScale, 1e-9);
  EXPECT_EQ(LinesBetween(dom, {-125, kDrawingSectionGround}, {-1800, kDrawingSectionGround}), 1);
  EXPECT_EQ(LinesBetween(dom, {4125, kDrawingSectionGround}, {5800, kDrawingSectionGround}), 1);
  // The middle side (the right wall at 15 m) has none.
  EXPECT_EQ(LinesBetween(dom, {14875, kDrawingSectionGround}, {13200, kDrawingSectionGround}), 0);
}

TEST(CrossSectionWalls, EveryGroutingZoneKeepsItsOwnDiameterAndTexts)
{
  CSectionCase c;
  const CKsarDBDefault& db = *c.project.Catalogue().m_pDBDefault;
  ASSERT_GE(db.GetGroutingSize(), 1);
  const CKsarDBGrouting& type0 = *db.GetGrouting(0);
  const CString strWall = c.section.pGrouting->GetDBNameRWallBit();
  const double D0 = type0.GetDia(strWall) * 1000.0;
  ASSERT_GT(D0, 0.0);
  // A second zone of the same wall, lower down, of a grouting type with another diameter.
  CKsarGrouting* pSecond = c.project.Site(1)->AddGrouting();
  c.project.AddPiece(pSecond)->SetEttKeyRef(c.section.pWallLeft->GetKeyEtt(), CString());
  LONG nOther = -1;
  for (LONG i = 1; i < db.GetGroutingSize(); ++i)
    if (db.GetGrouting(i)->GetDia(strWall) * 1000.0 != D0 && db.GetGrouting(i)->GetDia(strWall) > 0.0)
      nOther = i;
  if (nOther < 0)
    GTEST_SKIP() << "the catalogue has no second grouting diameter for " << strWall.str();
  pSecond->SetIdxDB(nOther);
  pSecond->SetDBNameRWallBit(strWall);
  CVectorArray upper = c.section.pGrouting->GetVecArrayUpper();
  CVectorArray lower = c.section.pGrouting->GetVecArrayLower();
  for (INT_PTR i = 0; i < upper.GetSize(); ++i)
  {
    upper[i].z = 0.5;
    lower[i].z = -1.0;
  }
  pSecond->SetVecArrayUpper(upper);
  pSecond->SetVecArrayLower(lower);
  const double D1 = db.GetGrouting(nOther)->GetDia(strWall) * 1000.0;

  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  c.std.m_pDrawGen->DrawCrossSection_Grouting(&dom, 1, c.section.nDesignSec, 0);
  std::vector<const CSkHatch*> hatches;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Hatch))
    hatches.push_back(e->As<CSkHatch>());
  ASSERT_EQ(hatches.size(), 2u);
  const auto Width = [](const CSkHatch& h)
  {
    double lo = 1e300, hi = -1e300;
    for (const CDPoint& p : h.loops.front())
      lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return hi - lo;
  };
  EXPECT_NEAR(Width(*hatches[0]), D0, 1e-6);
  EXPECT_NEAR(Width(*hatches[1]), D1, 1e-6);
  CString T0, T1;
  T0.Format("(Φ %.0f, C.T.C %.0f)", D0, type0.GetSpan(strWall) * 1000.0);
  T1.Format("(Φ %.0f, C.T.C %.0f)", D1, db.GetGrouting(nOther)->GetSpan(strWall) * 1000.0);
  EXPECT_EQ(TextsEqual(dom, T0).size(), 1u);
  EXPECT_EQ(TextsEqual(dom, T1).size(), 1u);
}

// A wall drawn to a tip it is given (the analysed one, EL. -4000 mm): the left pile's outer flange runs
// from its top at 7000 down to it instead of the laid-out toe 1500 below the bottom at 0, the right
// pile keeps its toe, and the stored section points stay the laid-out ones. Without a pile the
// lowest segment runs to the tip: its 150 mm lagging boards from the top at 7000, as many whole ones
// as fit, 73 (11000 / 150 = 73.3), end at 7000 - 73 x 150 = -3950.
TEST(CrossSectionWalls, AGivenTipMovesTheDrawnWallNotTheSectionPoints)
{
  CSectionCase c;
  c.DrawWalls();
  const CDPoint laidOut = c.Side(0).m_ptWallBottom;
  c.std.m_pDrawGen->SetAnalysedWalls({{c.Side(0).GetGUID(), {-4000.0, 2500.0}}});
  const CSkedra dom = c.DrawWalls();
  EXPECT_EQ(LinesBetween(dom, {125, 7000}, {125, -4000}), 1);
  EXPECT_EQ(LinesBetween(dom, {125, 7000}, {125, -1500}), 0);
  EXPECT_EQ(LinesBetween(dom, {15125, 7000}, {15125, -1500}), 1);
  EXPECT_EQ(c.Side(0).m_ptWallBottom, laidOut);

  CSectionCase d;
  d.Side(0).SetSidePileKey("no such pile");
  d.std.m_pDrawGen->SetAnalysedWalls({{d.Side(0).GetGUID(), {-4000.0, 2500.0}}});
  const CSkedra nopile = d.DrawWalls();
  double dLowest = 1e300;
  for (const CDRect& r : RectsOfEnv(nopile, 16))
    if (r.left < 7500.0)
      dLowest = std::min(dLowest, r.top);
  EXPECT_NEAR(dLowest, -3950.0, 1e-6);
}

TEST(CrossSectionWalls, MissingPiecesAreSkippedSilently)
{
  CSectionCase c;
  CSkedra dom;
  CKsarDrawGen& gen = *c.std.m_pDrawGen;
  gen.DrawCrossSection_RetainingWall(&dom, 1, 99, 0); // no such design section
  gen.DrawCrossSection_RetainingWall(&dom, 7, 0, 0);  // no such site
  EXPECT_EQ(dom.GetObjCount(), 0);
  // A side without its wall draws nothing of that side, no ground line either; the other side draws.
  c.Side(1).SetGUID("no such wall");
  const CSkedra one = c.DrawWalls();
  EXPECT_EQ(InsertsOf(one, "CGEARTH").size(), 1u);
  EXPECT_EQ(TextsStarting(one, "SIDE PILE - ").size(), 1u);
  // A side whose pile cannot be found keeps its section points and still draws its segments.
  CSectionCase d;
  d.Side(0).SetSidePileKey("no such pile");
  const CDPoint top = d.Side(0).m_ptWallTop;
  const CSkedra nopile = d.DrawWalls();
  EXPECT_EQ(d.Side(0).m_ptWallTop, top);
  EXPECT_EQ(TextsStarting(nopile, "SIDE PILE - ").size(), 1u);
  EXPECT_FALSE(RectsOfEnv(nopile, 16).empty());
}
