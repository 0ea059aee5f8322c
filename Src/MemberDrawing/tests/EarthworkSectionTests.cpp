// The earthwork section on the fixture's sections across the drawing site's pit and on variations of
// them: the walls with their side piles and materials, the stored section points, the chains, the
// earth symbols, the borings with the caller's text scale, the ground-information lines and areas.
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"
#include "Sections/SectionGeometry.h"

#include "DrawingPurity.h"
#include "SectionCase.h"
#include "Fixture/DrawingEarthworkFixture.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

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

// The fixture's earthwork sections on a fresh project (the cases change walls and records).
struct CEarthworkCase : CSectionCase
{
  // The base class is constructed first, so project and section are ready when this initializer
  // uses them. The pointers refer to sections of this case's own project.
  std::vector<CKsarTogongDanmyun*> sections = AddDrawingEarthwork(project, 1, section);
  CKsarTogongDanmyun& Sec() { return *sections.at(sections.size() / 2); }
  CString Key() { return Sec().GetKeyDataEarthWork(); }
  CKsarObj& Site() { return *project.Site(1); }
  // The side record of the earthwork section on the left long wall.
  CKsarAnalysisSoilInfo& LeftSide() { return *Sec().GetAnalysisSoilInfo(section.pWallLeft->GetKey()); }
  // Drawing also writes the section points into the side records, so some tests call this for that
  // effect alone and drop the canvas.
  CSkedra Draw(BOOL bGroundInfo = FALSE)
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    std.m_pDrawGen->DrawTogongSection(&dom, 1, Key(), bGroundInfo);
    return dom;
  }
};

// Whether every segment of the expected canvas is drawn on the canvas.
bool DrawsAll(const CSkedraBase& dom, const CSkedraBase& expected)
{
  const std::vector<Segment> drawn = SegmentsOf(AllParts(dom));
  // Each expected segment is looked for on its own, within 1e-6. Further segments on the canvas
  // are allowed, so a material can be checked inside a whole section.
  for (const Segment& e : SegmentsOf(AllParts(expected)))
  {
    bool bFound = false;
    for (const Segment& s : drawn)
      bFound = bFound || SameSegments({s}, {e}, 1e-6);
    if (!bFound)
      return false;
  }
  // An expected canvas without segments counts as a failure. Otherwise a material that draws
  // nothing would pass every comparison.
  return !SegmentsOf(AllParts(expected)).empty();
}

// The segment's levels (mm) at the side's plan point.
std::pair<double, double> Levels(const CKsarRetainingWallBit& bit, const CKsarAnalysisSoilInfo& side)
{
  CVectorArray upper, lower;
  bit.GetVecArrUpperApplyDepth(upper);
  bit.GetVecArrLowerApplyDepth(lower);
  // The levels are read where the side's plan point falls on the segment's upper and lower lines.
  // The point has to lie within the segment, since the results are dereferenced directly.
  return {*SegmentLevelAtPoint(upper, SidePlanPoint(side)), *SegmentLevelAtPoint(lower, SidePlanPoint(side))};
}

const CSkChain* ChainOfSide(const CSkedraBase& dom, ESkedraSide side)
{
  // The side chains are looked up with 1 as the last argument, whereas the tests look up the top
  // chain with 0.
  return FindChain(dom, side, 1);
}

} // namespace

// Each case sets the wall's types and facing, draws the section, and then draws each segment's
// material alone at the expected x. The section must contain those segments.
TEST(EarthworkSection, WallMaterialStandsOnTheWallLineOrAtThePilesInnerFace)
{
  struct Case
  {
    const char* name;
    LONG nUpperKind;
    LONG nLowerKind; // −1: one segment
    bool bFacingPlus;
    // Where each segment's material stands: 0 on the wall line, 1 at the pile's inner face.
    int nUpperAt;
    int nLowerAt;
  };
  const Case cases[] = {
      {"one CIP segment", 3, -1, true, 0, 0},
      {"one lagging segment, facing +x", 0, -1, true, 1, 0},
      {"one lagging segment, facing −x", 0, -1, false, 1, 0},
      {"CIP over CIP", 3, 3, true, 0, 0},
      {"CIP over shotcrete: the lower one at the wall line", 3, 2, true, 0, 0},
      {"lagging over shotcrete: both at the face", 0, 2, true, 1, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CEarthworkCase t;
    // The cases name a wall kind, while a wall segment stores a catalogue index. A negative index
    // means that no wall type of that kind was found, and the test stops.
    const LONG nUpper = t.WallTypeOfKind(c.nUpperKind);
    ASSERT_GE(nUpper, 0);
    // With two kinds the left wall is split into an upper and a lower segment. With one kind the
    // existing segment just gets another catalogue index.
    if (c.nLowerKind >= 0)
      t.SplitLeftWall(3.0, nUpper, t.WallTypeOfKind(c.nLowerKind));
    else
      ksar::site::MapMembers<CKsarRetainingWallBit>(t.section.pWallLeft->GetMapBit())
          .front()
          ->SetIdxDB(nUpper);
    CKsarAnalysisSoilInfo& side = t.LeftSide();
    // The direction must be set before drawing, as it decides on which side of the wall line the
    // pile's inner face lies.
    side.m_ptSideDir = CDPoint(c.bFacingPlus ? 1.0 : -1.0, 0.0);
    const CSkedra dom = t.Draw();

    const CKsarRetainingWall& wall = *t.section.pWallLeft;
    CKsarSidePile& pile = *wall.GetSidePile(side.GetSidePileKey());
    // This is read only after the drawing, because drawing is what stores the wall's section
    // points.
    const double X = side.m_ptWallTop.x;
    // Half the beam's height less m_dT2. With a height of 300 and an m_dT2 of 15 the inset is 135,
    // so the material stands at X + 135 when facing +x and at X − 135 when facing −x.
    const double inset = pile.GetMatBeam().m_dH / 2.0 - pile.GetMatBeam().m_dT2;
    const double xFace = c.bFacingPlus ? X + inset : X - inset;
    const std::vector<CKsarRetainingWallBit*> bits =
        ksar::site::MapMembers<CKsarRetainingWallBit>(wall.GetMapBit());
    for (std::size_t i = 0; i < bits.size(); ++i)
    {
      const CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(bits[i]->GetKey());
      const auto [zu, zl] = Levels(*bits[i], side);
      // Segment 0 is the upper one. A case with one segment never reads nLowerAt.
      const double x = (i == 0 ? c.nUpperAt : c.nLowerAt) == 1 ? xFace : X;
      CSkedra expected;
      expected.SetScaleDim(kSectionCaseScale);
      // The expected lines come from the same material routine, so this checks where the material
      // stands and how far it reaches, not its pattern. The thickness is stored in metres, and max
      // and min put the upper level first.
      t.std.m_pDrawGen->DrawSoilDanmyun_Matrial(&expected, pRecord->m_nWallKind, pRecord->m_dThick * 1000.0,
                                                CDPoint(x, std::max(zu, zl)), CDPoint(x, std::min(zu, zl)),
                                                c.bFacingPlus);
      EXPECT_TRUE(DrawsAll(dom, expected)) << "segment " << i;
    }
  }
}

TEST(EarthworkSection, SidePilesAndSectionPointsComeFromTheNamedPileOnly)
{
  CEarthworkCase t;
  CKsarAnalysisSoilInfo& side = t.LeftSide();
  const CKsarRetainingWall& wall = *t.section.pWallLeft;
  CVector top, toe;
  ASSERT_TRUE(wall.GetVPosSidePileMade(side.GetSidePileKey(), top, toe));
  // The marker −1 shows whether drawing writes the points: they must change when the pile is named
  // and stay −1 when it is not.
  side.m_ptWallTop = side.m_ptWallBottom = CDPoint(-1, -1);
  const CSkedra named = t.Draw();
  // The pile's ends are in metres and the section points in millimetres, with the height as y.
  EXPECT_NEAR(side.m_ptWallTop.y, top.z * 1000.0, 1e-6);
  EXPECT_NEAR(side.m_ptWallBottom.y, toe.z * 1000.0, 1e-6);
  // The section x of a side is worked out relative to the first side record.
  EXPECT_NEAR(side.m_ptWallTop.x, SideSectionX(side, *t.Sec().GetAnalysisSoilInfo(0)), 1e-6);

  // Without the key (a pile would be found at the point) the wall draws nothing and keeps its points.
  side.SetSidePileKey(CString());
  side.m_ptWallTop = side.m_ptWallBottom = CDPoint(-1, -1);
  const CSkedra unnamed = t.Draw();
  EXPECT_EQ(side.m_ptWallTop.x, -1.0);
  EXPECT_EQ(side.m_ptWallBottom.y, -1.0);
  // There are fewer objects but not necessarily none, as the wall on the other side still has its
  // pile key.
  EXPECT_LT(unnamed.GetObjCount(), named.GetObjCount());
}

TEST(EarthworkSection, ASectionWithoutWallsDrawsNothingEvenWithItsGroundLines)
{
  CEarthworkCase t;
  CKsarTogongDanmyun& bare = *t.Site().AddTogongDanmyun();
  // The assignment carries over the ground lines but no side records, which the two assertions
  // below confirm before the test relies on it.
  bare = t.Sec(); // the ground lines, no side records
  ASSERT_EQ(bare.GetAnalysisSoilInfoSize(), 0);
  ASSERT_GT(bare.GetTvArrGroundInfo(4)->GetSize(), 0);
  CSkedra dom;
  // All calls share one canvas, so a single count at the end covers the section, its dimensions,
  // its borings and an unknown key.
  t.std.m_pDrawGen->DrawTogongSection(&dom, 1, bare.GetKeyDataEarthWork(), TRUE);
  t.std.m_pDrawGen->DimTogongSection(&dom, 1, bare.GetKeyDataEarthWork(), 1.0);
  t.std.m_pDrawGen->DrawTogongSection_Boring(&dom, 1, bare.GetKeyDataEarthWork(), 0.0, 1.0, 1.0);
  t.std.m_pDrawGen->DrawTogongSection(&dom, 1, CString("no such section"), TRUE);
  EXPECT_EQ(dom.GetObjCount(), 0);

  // With the ground lines asked for, line k is drawn in environment k.
  const CSkedra drawn = t.Draw(TRUE);
  // The check works both ways: a line with points must appear in its environment, and a line
  // without points must leave that environment empty.
  for (LONG k = 0; k < 7; ++k)
    EXPECT_EQ(!EntitiesOfEnv(drawn, static_cast<int>(k)).empty(),
              t.Sec().GetTvArrGroundInfo(k)->GetSize() > 0)
        << "line " << k;
}

TEST(EarthworkSection, ChainsFaceTheWallsAndTheTopSpansTheSectionOrItsGround)
{
  CEarthworkCase t;
  // The canvas is dropped. The call is needed because the dimensions read the section points that
  // drawing stores.
  t.Draw();
  CKsarTogongDanmyun& sec = t.Sec();
  // These are copies rather than references, since record 1 is removed from the section further
  // down.
  const CKsarAnalysisSoilInfo first = *sec.GetAnalysisSoilInfo(0);
  const CKsarAnalysisSoilInfo last = *sec.GetAnalysisSoilInfo(1);
  {
    SCOPED_TRACE("two walls facing each other");
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    t.std.m_pDrawGen->DimTogongSection(&dom, 1, t.Key(), 1.0);
    const CSkChain* pLeft = ChainOfSide(dom, ESkedraSide::Left);
    const CSkChain* pRight = ChainOfSide(dom, ESkedraSide::Right);
    ASSERT_TRUE(pLeft && pRight);
    EXPECT_NEAR(pLeft->start.x, first.m_ptWallBottom.x, 1e-6);
    EXPECT_NEAR(pRight->start.x, last.m_ptWallBottom.x, 1e-6);
    const CSkChain* pTop = FindChain(dom, ESkedraSide::Top, 0);
    ASSERT_TRUE(pTop);
    ASSERT_EQ(pTop->steps.size(), 1u);
    // Between two walls the top chain has a single step, the distance from wall top to wall top.
    EXPECT_NEAR(pTop->steps[0].dLength, last.m_ptWallTop.x - first.m_ptWallTop.x, 1e-6);
    // A lift line carries its text at both ends, so two equal texts stand for one line.
    EXPECT_EQ(TextsEqual(dom, "4M").size(), 2u) << "the lifts of the pair";
  }
  {
    SCOPED_TRACE("one wall: its chain and the ground's width along the top");
    sec.RemoveAnalysisSoilInfo(1);
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    t.std.m_pDrawGen->DimTogongSection(&dom, 1, t.Key(), 1.0);
    EXPECT_TRUE(ChainOfSide(dom, ESkedraSide::Left));
    EXPECT_FALSE(ChainOfSide(dom, ESkedraSide::Right));
    const CSkChain* pTop = FindChain(dom, ESkedraSide::Top, 0);
    ASSERT_TRUE(pTop);
    const CTwinVectorArray& ground = *sec.GetTvArrGroundInfo(4);
    EXPECT_NEAR(pTop->start.x, ground.GetXyLeft().x, 1e-6);
    EXPECT_NEAR(pTop->steps[0].dLength, ground.GetHorLength(), 1e-6);
  }
  {
    SCOPED_TRACE("a text scale that cannot size texts draws no chains");
    CSkedra dom;
    t.std.m_pDrawGen->DimTogongSection(&dom, 1, t.Key(), 0.0);
    // NaN needs its own call: any ordered comparison with it is false, so a plain test for zero or
    // less would let it through.
    t.std.m_pDrawGen->DimTogongSection(&dom, 1, t.Key(), std::nan(""));
    EXPECT_EQ(dom.GetObjCount(), 0);
  }
}

TEST(EarthworkSection, EarthSymbolsStandBeyondTheOuterWallsOnTheGround)
{
  CEarthworkCase t;
  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  t.std.m_pDrawGen->DrawMivarBlockTogongTopographic(&dom, &t.Site(), &t.Sec());
  const CTwinVectorArray& ground = *t.Sec().GetTvArrGroundInfo(4);
  // The pile width sets where each line starts, which ends 1800 beyond the ground's end. With the
  // left end at 0 and a width of 300 it runs from −300 to −1800.
  const double w = t.section.pWallLeft->GetWidthSidePile(1);
  const CDPoint l = ground.GetXyLeft(), r = ground.GetXyRight();
  const std::vector<Segment> expected = {{{l.x - w, l.y}, {l.x - 1800, l.y}},
                                         {{r.x + w, r.y}, {r.x + 1800, r.y}}};
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(dom)), expected, 1e-6));
  int nEarth = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Insert))
    nEarth += e->As<CSkInsert>()->strBlock == "CGEARTH" ? 1 : 0;
  EXPECT_EQ(nEarth, 2);
  // Lines and block inserts alike must be in environment 45, so its count has to equal the count
  // of all objects.
  EXPECT_EQ(EntitiesOfEnv(dom, 45).size(), static_cast<std::size_t>(dom.GetObjCount()));
}

TEST(EarthworkSection, BoringsAtTheOuterRecordsWithTheCallersTextScaleRestored)
{
  struct Case
  {
    const char* name;
    bool bOneRecord;
    double dCallerScale;
    double dScale;
    std::size_t nColumns;
  };
  const Case cases[] = {
      {"two records, two columns", false, 1.0, 1.0, 2},
      {"one record, the left column only", true, 1.0, 1.0, 1},
      {"the caller's 2.0 is back after a call at 3.0", false, 2.0, 3.0, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CEarthworkCase t;
    if (c.bOneRecord)
      t.Sec().RemoveAnalysisSoilInfo(1);
    // The option object holds the text scale for all drawing through this entry object. The call
    // takes its own scale and must put this one back, which shows only when the two differ, as in
    // the third case.
    t.std.m_pPelmoOptionStd->SetScaleText(c.dCallerScale);
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    t.std.m_pDrawGen->DrawTogongSection_Boring(&dom, 1, t.Key(), -5000.0, 20000.0, c.dScale);
    EXPECT_EQ(t.std.m_pPelmoOptionStd->GetScaleText(), c.dCallerScale);
    // One column name text per column: the layers' "N=" texts, three per column.
    std::size_t nN = 0;
    for (const CSkedraEntity& e : AllParts(dom))
      if (const CSkText* p = e.As<CSkText>(); p && p->strText.Find("N=") == 0)
        ++nN;
    // Each column has three layer texts, so two columns give six and one gives three.
    EXPECT_EQ(nN, 3 * c.nColumns);
    const CDRect ext = dom.GetExtRect();
    // The columns are asked for at −5000 and 20000. The limits leave 1000 of play, and the extent
    // passes 19000 only when the right column is drawn.
    EXPECT_LT(ext.left, -4000.0);
    EXPECT_EQ(ext.right > 19000.0, c.nColumns == 2);
  }
}

TEST(EarthworkSection, AreasAreOutlinedWithTheirQuantityTexts)
{
  CEarthworkCase t;
  CKsarTogongDanmyun& sec = t.Sec();
  ASSERT_GT(sec.GetEarthWorkAreaSize(), 0);
  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  t.std.m_pDrawGen->DrawTogongSection_GroundInfoArea(&dom, &sec, 1.0);
  for (INT_PTR i = 0; i < sec.GetEarthWorkAreaSize(); ++i)
  {
    const CKsarEarthWorkArea& area = *sec.GetEarthWorkArea(static_cast<LONG>(i));
    // The expected text is computed by the area itself from the project, so the test holds no
    // quantity of its own.
    const CString strText = area.GetBMAreaForEarthWork(&t.project.Root());
    const std::vector<CSkText> texts = TextsEqual(dom, strText);
    // Exactly one match is required, so no two areas may share a text here.
    ASSERT_EQ(texts.size(), 1u) << strText.str();
    EXPECT_NEAR(texts[0].p.x, area.GetTvArrEarthWork().GetXyCenter().x, 1e-6);
  }
  EXPECT_FALSE(EntitiesOfEnv(dom, 40).empty());
  // The caller's text scale sizes the texts.
  CSkedra doubled;
  doubled.SetScaleDim(kSectionCaseScale);
  t.std.m_pDrawGen->DrawTogongSection_GroundInfoArea(&doubled, &sec, 2.0);
  const CString strFirst = sec.GetEarthWorkArea(0)->GetBMAreaForEarthWork(&t.project.Root());
  const double h = TextsEqual(dom, strFirst).at(0).dHeight;
  EXPECT_GT(h, 0.0);
  // The height must grow in proportion to the caller's scale: at 2.0 it is twice the height at
  // 1.0.
  EXPECT_NEAR(TextsEqual(doubled, strFirst).at(0).dHeight, 2.0 * h, 1e-9);
  CSkedra none;
  // A scale of zero and a null section both leave the canvas empty.
  t.std.m_pDrawGen->DrawTogongSection_GroundInfoArea(&none, &sec, 0.0);
  t.std.m_pDrawGen->DrawTogongSection_GroundInfoArea(&none, nullptr, 1.0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(EarthworkSection, AWallAlongPlanYGetsItsMaterial)
{
  CEarthworkCase t;
  // The pit's short walls run along plan y: a section across them along x, at their middles.
  CStringArray keys;
  t.Site().GetSoilGroup(-1, &keys, FALSE);
  std::vector<CKsarRetainingWall*> walls;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = t.Site().GetRetainingWall(keys[i]);
    const CVector a = pWall->GetIPUpper(1), b = pWall->GetIPUpper(0);
    // Equal x at both ends means that the wall runs along plan y. Two of the pit's walls pass this
    // test.
    if (std::fabs(a.x - b.x) < 1e-9)
      walls.push_back(pWall);
  }
  ASSERT_EQ(walls.size(), 2u);
  // Sorting by x puts the left wall first. The loops below rely on this: index 0 faces +x and
  // index 1 faces −x.
  std::sort(walls.begin(), walls.end(),
            [](auto* l, auto* r) { return l->GetIPUpper(1).x < r->GetIPUpper(1).x; });
  CKsarTogongDanmyun& sec = *t.Site().AddTogongDanmyun();
  // As in the test without walls, this copies the ground lines but no side records, so the two
  // records added below are the only ones.
  sec = t.Sec();
  for (std::size_t i = 0; i < walls.size(); ++i)
  {
    // The piles of these walls get their beams here, one for each pile whose position is found.
    // The inset computed below reads the beam's measures.
    for (CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(walls[i]->GetMapSidePile()))
    {
      CVector top, toe;
      if (walls[i]->GetVPosSidePile(pPile->GetKey(), top, toe))
        t.project.AddBeam(pPile, top, toe);
    }
    const CVector a = walls[i]->GetIPUpper(1), b = walls[i]->GetIPUpper(0);
    CKsarAnalysisSoilInfo* pSide = sec.AddAnalysisSoilInfo(-1);
    pSide->SetGUID(walls[i]->GetKey());
    // The point is the middle of the wall in plan. It has to be set before the next statement,
    // which uses it to find the pile standing there.
    pSide->m_vPos = CVector((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, a.z);
    pSide->SetSidePileKey(walls[i]->GetSidePileSkeyAtPoint(pSide->m_vPos));
    pSide->m_ptSideDir = CDPoint(i == 0 ? 1.0 : -1.0, 0.0);
  }
  CSkedra dom;
  dom.SetScaleDim(kSectionCaseScale);
  t.std.m_pDrawGen->DrawTogongSection(&dom, 1, sec.GetKeyDataEarthWork(), FALSE);
  for (LONG i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    const CKsarAnalysisSoilInfo& side = *sec.GetAnalysisSoilInfo(i);
    const CKsarRetainingWall& wall = *walls[static_cast<std::size_t>(i)];
    const CKsarRetainingWallBit& bit =
        *ksar::site::MapMembers<CKsarRetainingWallBit>(wall.GetMapBit()).front();
    const CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(bit.GetKey());
    CKsarSidePile& pile = *wall.GetSidePile(side.GetSidePileKey());
    const double inset = pile.GetMatBeam().m_dH / 2.0 - pile.GetMatBeam().m_dT2;
    // The inner face lies toward the pit: to the right of the left wall and to the left of the
    // right wall.
    const double x = side.m_ptWallTop.x + (i == 0 ? inset : -inset);
    const auto [zu, zl] = Levels(bit, side);
    CSkedra expected;
    expected.SetScaleDim(kSectionCaseScale);
    t.std.m_pDrawGen->DrawSoilDanmyun_Matrial(&expected, pRecord->m_nWallKind, pRecord->m_dThick * 1000.0,
                                              CDPoint(x, zu), CDPoint(x, zl), i == 0);
    EXPECT_TRUE(DrawsAll(dom, expected));
  }
  // Section x runs in millimetres from the first side record, so the second wall stands 20 m from
  // the first.
  EXPECT_NEAR(sec.GetAnalysisSoilInfo(1)->m_ptWallTop.x, 20000.0, 1e-6);
}

TEST(EarthworkSection, DrawingWritesOnlyTheSectionPoints)
{
  CEarthworkCase t;
  const auto drawAll = [&]
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    CKsarDrawGen& gen = *t.std.m_pDrawGen;
    gen.DrawTogongSection(&dom, 1, t.Key(), TRUE);
    gen.DimTogongSection(&dom, 1, t.Key(), 2.0);
    gen.DrawTogongSection_Boring(&dom, 1, t.Key(), -3000.0, 18000.0, 2.0);
    gen.DrawTogongSection_GroundInfoArea(&dom, &t.Sec(), 2.0);
  };
  // The first pass stores the section points; later passes change nothing.
  drawAll();
  ExpectDrawingLeavesDataUnchanged(t.project, drawAll);
}
