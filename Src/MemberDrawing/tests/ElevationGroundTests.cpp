// The ground, strata and ground water on the developed elevation: where the level marks go along the
// ground line and the stratum and water lines, the reference end of a wall met by the one before it,
// the wall-count limit of the strata, the walls' stored records left alone, and the marks of a
// ground-information record.
#include "DrawingPurity.h"
#include "PlanReviewImage.h"

#include "Elevation/DevelopedWalls.h"
#include "Elevation/LevelLineMarks.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/GroundFixture.h"
#include "Fixture/PointRows.h"
#include "Fixture/TinyProject.h"

#include "Ground/KsarGroundInfo.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "DumpGolden.h"
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

constexpr double kScale = 100.0;

CSkedra Canvas()
{
  CSkedra dom;
  dom.SetScaleDim(kScale);
  return dom;
}

// The texts of a name sorted by x, with their alignment (0 left: a mark at a segment start, 2 right:
// a closing mark).
std::vector<CSkText> SortedTexts(const CSkedraBase& dom, const CString& text)
{
  std::vector<CSkText> out = TextsEqual(dom, text);
  std::sort(out.begin(), out.end(), [](const CSkText& a, const CSkText& b) { return a.p.x < b.p.x; });
  return out;
}

// The drawing site with its four walls in their development order.
struct CGroundSite
{
  CTinyProject project;
  CKsarDBDrawStd std;
  CGroundSite() : std(nullptr, &project.Root(), 1, 1, 0, 1)
  {
    AddDrawingSite(project, 1);
    Gen().m_arrKeyRetWall.RemoveAll();
    Site().GetSoilGroup(-1, &Gen().m_arrKeyRetWall, TRUE);
  }
  CKsarObj& Site() { return *project.Site(1); }
  CKsarDrawGen& Gen() { return *std.m_pDrawGen; }
  CKsarRetainingWall& Wall(INT_PTR i) { return *Site().GetRetainingWall(Gen().m_arrKeyRetWall[i]); }
};

// A wall of the ground model's triangle (columns at (0, 0), (10, 0), (0, 10), top 50 m) from a to b in
// plan, 50 m down to 40 m, with one segment.
CKsarRetainingWall& AddModelWall(CKsarObj& site, const CVector& a, const CVector& b)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetArrBasicPosUpper(Points({CVector(a.x, a.y, 50), CVector(b.x, b.y, 50)}));
  pWall->SetArrBasicPosLower(Points({CVector(a.x, a.y, 40), CVector(b.x, b.y, 40)}));
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(Points({CVector(a.x, a.y, 50), CVector(b.x, b.y, 50)}));
  pBit->SetBoundaryLower(Points({CVector(a.x, a.y, 40), CVector(b.x, b.y, 40)}));
  return *pWall;
}

// A site over the ground model with two walls meeting at (4, 2): (1, 2)-(4, 2) and (4, 2)-(4, 5).
struct CModelSite
{
  CTinyProject project{1};
  CKsarDBDrawStd std;
  CKsarRetainingWall* pFirst = nullptr;
  CKsarRetainingWall* pSecond = nullptr;
  CModelSite() : std(nullptr, &project.Root(), 0, 1, 0, 1)
  {
    AddGroundModel(project.Root());
    pFirst = &AddModelWall(Site(), CVector(1, 2, 0), CVector(4, 2, 0));
    pSecond = &AddModelWall(Site(), CVector(4, 2, 0), CVector(4, 5, 0));
  }
  CKsarObj& Site() { return *project.Site(0); }
  CKsarDrawGen& Gen() { return *std.m_pDrawGen; }
  void SetKeys(std::initializer_list<const CKsarRetainingWall*> walls)
  {
    Gen().m_arrKeyRetWall.RemoveAll();
    for (const CKsarRetainingWall* p : walls)
      Gen().m_arrKeyRetWall.Add(p->GetKey());
  }
};

} // namespace

TEST(ElevationGround, StratumAndWaterMarksAtLongSegmentsAndTheLineEnds)
{
  // Plan lengths 5.0, 6.0 and 2.0 m: only the 6.0 m segment is longer than 5.0.
  const CVectorArray line = Points({CVector(0, 0, 1), CVector(3, 4, 2), CVector(9, 4, 3), CVector(9, 6, 4)});
  struct Case
  {
    const char* name;
    bool bFirst, bClosing;
    std::vector<double> startX;
    bool bClosed;
  };
  const Case cases[] = {
      {"a middle line", false, false, {3}, false},
      {"the first segment marked", true, false, {0, 3}, false},
      {"closed at its last point", false, true, {3}, true},
  };
  for (const Case& c : cases)
  {
    const std::vector<CLevelLineMark> marks = LevelLineMarks(line, c.bFirst, c.bClosing);
    std::vector<double> starts;
    bool bClosed = false;
    for (const CLevelLineMark& m : marks)
      if (m.nSide == 1)
        starts.push_back(m.vPoint.x);
      else
      {
        bClosed = true;
        EXPECT_EQ(m.vPoint.z, 4.0) << c.name;
      }
    EXPECT_EQ(starts, c.startX) << c.name;
    EXPECT_EQ(bClosed, c.bClosed) << c.name;
  }
  EXPECT_TRUE(LevelLineMarks(Points({CVector(0, 0, 1)}), true, true).empty()) << "one point is no line";
  // A three-point line of a wall's only water record: marked at its start and closed at its end.
  const std::vector<CLevelLineMark> water =
      LevelLineMarks(Points({CVector(0, 0, 1), CVector(1, 0, 1), CVector(2, 0, 1)}), true, true);
  ASSERT_EQ(water.size(), 2u);
  EXPECT_EQ(water[0].nSide, 1);
  EXPECT_EQ(water[1].vPoint.x, 2.0);
  EXPECT_EQ(water[1].nSide, 0);
}

TEST(ElevationGround, GroundMarksKeepTwoMetresAcrossWallsAndCloseTheLastWall)
{
  CGroundSite s;
  ASSERT_EQ(s.Gen().m_arrKeyRetWall.GetSize(), 4);
  // The first two walls get a ground line with vertices 1.5 m apart along the wall at level 7.0.
  std::vector<double> expected;
  for (INT_PTR i = 0; i < 2; ++i)
  {
    CKsarRetainingWall& wall = s.Wall(i);
    const CVector U1 = wall.GetIPUpper(1);
    const CVector U0 = wall.GetIPUpper(0);
    const double L = wall.GetLength(1);
    CVectorArray& P = wall.GetArrGroundPoint();
    P.RemoveAll();
    for (double d = 0.0; d <= L + 1e-9; d += 1.5)
      P.Add(CVector(U1.x + (U0.x - U1.x) * d / L, U1.y + (U0.y - U1.y) * d / L, 7.0));
  }
  // The same rule by hand on the developed points: the first vertex, then every vertex at least 2000
  // from the last mark, each wall's first vertex against the marks of the wall before.
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  double last = -1e9;
  for (std::size_t i = 0; i < 2; ++i)
  {
    const CVectorArray& P = walls[i].pWall->GetArrGroundPoint();
    for (INT_PTR j = 0; j + 1 < P.GetSize(); ++j)
      if (const double x = walls[i].X(P[j]); x - last >= 2000.0 - 1e-6)
      {
        expected.push_back(x);
        last = x;
      }
  }
  ASSERT_GE(expected.size(), 4u) << "several marks 3 m apart on vertices 1.5 m apart";
  // Only the walls with ground lines: the second wall is the last key, so its line is closed.
  CStringArray keys;
  keys.Add(s.Gen().m_arrKeyRetWall[0]);
  keys.Add(s.Gen().m_arrKeyRetWall[1]);
  s.Gen().m_arrKeyRetWall.Copy(keys);
  CSkedra dom = Canvas();
  s.Gen().DrawGround_Exp(&dom, -1, 0);
  const std::vector<CSkText> texts = SortedTexts(dom, "지반선");
  std::vector<double> starts;
  int nClosing = 0;
  for (const CSkText& t : texts)
    if (t.nAlignH == 0)
      starts.push_back(t.p.x);
    else
      ++nClosing;
  ASSERT_EQ(starts.size(), expected.size());
  for (std::size_t k = 1; k < starts.size(); ++k)
    EXPECT_NEAR(starts[k] - starts[0], expected[k] - expected[0], 1e-6) << k;
  EXPECT_EQ(nClosing, 1);
  EXPECT_EQ(TextsEqual(dom, "EL.7.000").size(), texts.size()) << "each mark writes its level";
  ASSERT_FALSE(EntitiesOfEnv(dom, 6).empty());

  // With a third key (a wall without ground points) the line is no longer the last key's: no close.
  keys.Add("no such wall");
  s.Gen().m_arrKeyRetWall.Copy(keys);
  CSkedra later = Canvas();
  s.Gen().DrawGround_Exp(&later, -1, 0);
  for (const CSkText& t : TextsEqual(later, "지반선"))
    EXPECT_EQ(t.nAlignH, 0);
}

TEST(ElevationGround, AWallMetByThePreviousOneIsMeasuredFromItsUpperEnd)
{
  CModelSite s;
  // Listed second-then-first: the first wall's end (4, 2) meets the second wall listed before it.
  s.SetKeys({s.pSecond, s.pFirst});
  const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
  ASSERT_EQ(walls.size(), 2u);
  const auto [R0, d0] = GroundLineReference(s.Site(), s.Gen().m_arrKeyRetWall, walls[0]);
  EXPECT_EQ(d0, 1) << "the first key";
  EXPECT_EQ(R0.x, walls[0].U1.x);
  const auto [R1, d1] = GroundLineReference(s.Site(), s.Gen().m_arrKeyRetWall, walls[1]);
  EXPECT_EQ(d1, 0);
  EXPECT_EQ(R1.x, walls[1].U0.x);
  EXPECT_EQ(R1.y, walls[1].U0.y);
  // In their own order each wall starts from its upper start again.
  s.SetKeys({s.pFirst, s.pSecond});
  const CDevelopedWalls forward(s.Site(), s.Gen().m_arrKeyRetWall);
  EXPECT_EQ(GroundLineReference(s.Site(), s.Gen().m_arrKeyRetWall, forward[1]).second, 1);
}

TEST(ElevationGround, StrataAndWaterAreDrawnFromLocalRecordsAndStrataStopBeyondFiftyWalls)
{
  CModelSite s;
  s.SetKeys({s.pFirst, s.pSecond});
  // Stored records that the drawing must not replace.
  s.pFirst->MakeSoilInformatinAtRet(3);
  s.pSecond->MakeWaterInformatinAtRet(0);
  CSkedra strata = Canvas();
  CSkedra water = Canvas();
  ExpectDrawingLeavesDataUnchanged(s.project, [&] {
    s.Gen().DrawGroundSoil_Exp(&strata, -1, 0);
    s.Gen().DrawWater_Exp(&water, -1, 0);
  });
  EXPECT_FALSE(EntitiesOfEnv(strata, 8).empty()) << "the stratum crossings of both walls";
  EXPECT_FALSE(EntitiesOfEnv(water, 15).empty());
  // Each wall's water line is its only record: a start and a closing mark on both walls.
  const std::vector<CSkText> marks = SortedTexts(water, "지하수");
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](const CSkText& t) { return t.nAlignH == 2; }), 2);
  EXPECT_EQ(s.pFirst->GetSoilInformatinAtRetSize(), 3);
  EXPECT_EQ(s.pSecond->GetWaterInformatinAtRetSize(), 0);

  // 51 keys (the rest missing): ground and water still drawn, the strata not.
  for (int i = 0; i < 49; ++i)
    s.Gen().m_arrKeyRetWall.Add("no such wall");
  CSkedra many = Canvas();
  s.Gen().DrawGroundSoil_Exp(&many, -1, 0);
  EXPECT_EQ(many.GetObjCount(), 0);
  CSkedra manyWater = Canvas();
  s.Gen().DrawWater_Exp(&manyWater, -1, 0);
  EXPECT_FALSE(EntitiesOfEnv(manyWater, 15).empty());
}

TEST(ElevationGround, GroundInformationMarksAlongTheRecordsOwnLines)
{
  CGroundSite s;
  s.Site().MakeBoring(2);
  s.Site().GetBoring(1)->m_nIndex = 3;
  CKsarGroundInfoEx* pInfo = s.Site().AddGroundInfoEx(-1);
  pInfo->m_ptArrGround.RemoveAll();
  pInfo->m_ptArrGround.Add(CDPoint(0.0, 7.0));
  pInfo->m_ptArrGround.Add(CDPoint(4.0, 6.5));
  pInfo->m_ptArrWater.RemoveAll();
  pInfo->m_ptArrWater.Add(CDPoint(2.0, 3.0));
  pInfo->MakeGroundInfo(2);
  pInfo->GetGroundInfo(0)->m_nIndex = 1;
  pInfo->GetGroundInfo(0)->m_ptArrLine.RemoveAll();
  pInfo->GetGroundInfo(0)->m_ptArrLine.Add(CDPoint(1.0, 5.0));
  pInfo->GetGroundInfo(0)->m_ptArrLine.Add(CDPoint(1.0, 4.0));
  pInfo->GetGroundInfo(1)->m_nIndex = 9; // no such soil entry: no marks
  const LONG a = s.Site().GetGroundInfoExSize() - 1;

  CSkedra dom = Canvas();
  s.Gen().DimGroundWaterEL(&dom, a, -1, 0);
  const std::vector<CSkText> ground = SortedTexts(dom, "지반선");
  ASSERT_EQ(ground.size(), 2u);
  EXPECT_EQ(ground[0].nAlignH, 0);
  EXPECT_EQ(ground[1].nAlignH, 2) << "the last pair closes the line";
  EXPECT_EQ(TextsEqual(dom, "EL.6.500").size(), 1u);
  const std::vector<CSkText> water = TextsEqual(dom, "지하수");
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(water[0].nAlignH, 2) << "a single pair is the line's last";
  EXPECT_NEAR(ground[1].p.x - water[0].p.x, 2000.0, 1e-6) << "runs summed from 0 for each line";

  CSkedra soil = Canvas();
  s.Gen().DimGroundSoilEL(&soil, a, -1, 0);
  EXPECT_EQ(TextsEqual(soil, "EL.5.000").size(), 1u);
  EXPECT_EQ(TextsEqual(soil, "EL.4.000").size(), 1u);
  EXPECT_EQ(TextsEqual(soil, "EL.4.000").size() + TextsEqual(soil, "EL.5.000").size(), 2u)
      << "the layer without its soil entry has none";

  CSkedra none = Canvas();
  s.Gen().DimGroundWaterEL(&none, a + 1, -1, 0);
  s.Gen().DimGroundSoilEL(&none, -1, -1, 0);
  EXPECT_EQ(none.GetObjCount(), 0) << "a missing record draws nothing";
}

TEST(ElevationGround, TheGroundFiguresOfTwoWallsAreReviewed)
{
  CModelSite s;
  s.SetKeys({s.pFirst, s.pSecond});
  for (CKsarRetainingWall* pWall : {s.pFirst, s.pSecond})
  {
    const CVector a = pWall->GetIPUpper(1);
    const CVector b = pWall->GetIPUpper(0);
    pWall->GetArrGroundPoint().RemoveAll();
    pWall->GetArrGroundPoint().Add(CVector(a.x, a.y, 50.0));
    pWall->GetArrGroundPoint().Add(CVector((a.x + b.x) / 2, (a.y + b.y) / 2, 50.4));
    pWall->GetArrGroundPoint().Add(CVector(b.x, b.y, 50.0));
  }
  // Each routine alone against its dump, then all of them over the developed walls as one image.
  const struct
  {
    const char* szName;
    void (CKsarDrawGen::*draw)(CSkedra*, LONG, LONG);
  } routines[] = {{"DrawGround_Exp-two-walls", &CKsarDrawGen::DrawGround_Exp},
                  {"DrawGroundSoil_Exp-two-walls", &CKsarDrawGen::DrawGroundSoil_Exp},
                  {"DrawWater_Exp-two-walls", &CKsarDrawGen::DrawWater_Exp}};
  for (const auto& r : routines)
  {
    CSkedra alone = Canvas();
    alone.SetScaleDim(20.0);
    (s.Gen().*r.draw)(&alone, -1, 0);
    EXPECT_GT(alone.GetObjCount(), 0) << r.szName;
    ExpectDumpGolden(r.szName, alone);
  }
  CSkedra dom = Canvas();
  dom.SetScaleDim(20.0);
  s.Gen().DrawSoilWall_Exp(&dom, -1, 1);
  for (const auto& r : routines)
    (s.Gen().*r.draw)(&dom, -1, 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  EXPECT_FALSE(TextsEqual(dom, "지반선").empty());
  ExpectPlanReviewImage(dom, "developed-ground", 0.002);
}
