// The grouting zones on the developed elevation: their columns, and their labels, level marks, side
// chains and lengths.
#include "ElevationSite.h"

#include "Elevation/DevelopedWalls.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

// The level-mark texts of the canvas.
std::vector<CSkText> LevelTexts(const CSkedraBase& dom)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Left(3) == "EL.")
      out.push_back(*t);
  return out;
}

const CSkText* LabelOf(const CSkedraBase& dom)
{
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find("C.T.C") >= 0)
      return t;
  return nullptr;
}

std::vector<double> StepLengths(const CSkChain& chain)
{
  std::vector<double> out;
  for (const CSkChainStep& s : chain.steps)
    out.push_back(s.dLength);
  return out;
}

} // namespace

TEST(ElevationGrouting, ColumnCountsFollowTheLayout)
{
  struct Case
  {
    double dLength;
    double dSpan;
    const char* layout;
    std::size_t nColumns;
  };
  const Case cases[] = {
      {5000.0, 1.0, "직접입력", 5}, {5000.4, 1.0, "직접입력", 5}, {5001.0, 1.0, "직접입력", 6},
      {5000.0, 0.0, "직접입력", 0}, {5000.0, 1.0, "없는배치", 0},
  };
  for (const Case& c : cases)
  {
    CElevationSite s;
    AddZone(s, 2, {0.0, c.dLength}, c.dSpan, c.layout);
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DrawGrouting(&dom, -1);
    const std::vector<const CSkHatch*> hatches = HatchesOf(dom);
    ASSERT_EQ(hatches.size(), c.nColumns) << c.dLength << " " << c.dSpan << " " << c.layout;
    if (c.nColumns == 0)
      continue;
    // The first column is centred on the third wall's start, one span wide.
    const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
    const CDRect ext = dom.GetExtRect();
    EXPECT_NEAR(ext.left, walls[2].dOffset - 500.0, 1e-6);
    EXPECT_NEAR(ext.top, 1000.0, 1e-6);
    EXPECT_NEAR(ext.bottom, 6000.0, 1e-6);
  }
}

TEST(ElevationGrouting, TangentRowsCloseWithOneMoreColumnAndLongListsAreNotHatched)
{
  CElevationSite s;
  const double p = s.Wall(0).GetWidthSidePile(1);
  ASSERT_GT(p, 0.0);
  AddZone(s, 0, {0.0, 4.0 * p}, 0.8, "접선배치");
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DrawGrouting(&dom, -1);
  EXPECT_EQ(HatchesOf(dom).size(), 5u);
  const CDRect ext = dom.GetExtRect();
  EXPECT_NEAR(ext.left, -p / 2.0 - 400.0, 1e-6);
  EXPECT_NEAR(ext.right, 4.0 * p - p / 2.0 + 400.0, 1e-6);
  // Ten keys in the list (missing ones included): outlines only.
  for (int i = 0; i < 6; ++i)
    s.Gen().m_arrKeyRetWall.Add("no such wall");
  CSkedra plain = CElevationSite::Canvas();
  s.Gen().DrawGrouting(&plain, -1);
  EXPECT_TRUE(HatchesOf(plain).empty());
  EXPECT_EQ(EntitiesOfKind(plain, ESkedraKind::Line).size(), 20u);
}

TEST(ElevationGroutingDims, LabelsAndMarksNeedTheZoneLongAndHighEnough)
{
  struct Case
  {
    double dLength;
    double dTop; // m
    std::size_t nMarks;
    bool bLabel;
  };
  const Case cases[] = {
      {4999.0, 6.0, 0, false},
      {5000.0, 6.0, 4, true},
      {5000.0, 2.0, 4, false}, // 1000 high at the middle
      {5000.0, 2.001, 4, true},
  };
  for (const Case& c : cases)
  {
    CElevationSite s;
    AddZone(s, 1, {1000.0, c.dLength, c.dTop, 1.0}, 1.2, "직접입력");
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DimGroutingEL(&dom, -1, -1);
    const std::vector<CSkText> marks = LevelTexts(dom);
    EXPECT_EQ(marks.size(), c.nMarks) << c.dLength << " " << c.dTop;
    const CSkText* pLabel = LabelOf(dom);
    ASSERT_EQ(pLabel != nullptr, c.bLabel) << c.dLength << " " << c.dTop;
    if (!pLabel)
      continue;
    const CKsarDBGrouting& type = *s.project.Catalogue().m_pDBDefault->GetGrouting(0);
    CString text;
    text.Format("  %s (Φ 500, C.T.C 1200)  ", static_cast<const char*>(type.m_strMethod));
    EXPECT_EQ(pLabel->strText, text);
    const CDevelopedWalls walls(s.Site(), s.Gen().m_arrKeyRetWall);
    const double h = 1000.0 * (c.dTop - 1.0);
    EXPECT_NEAR(pLabel->p.x, walls[1].dOffset + 1000.0 + c.dLength / 2.0, 1e-6);
    EXPECT_NEAR(pLabel->p.y, 1000.0 + h * 2.0 / 3.0, 1e-6);
  }
}

TEST(ElevationGroutingDims, AZoneJoiningThePreviousOneSkipsTheSharedMarks)
{
  struct Case
  {
    double dSecondTop; // m
    std::size_t nMarks;
  };
  // The second zone starts where the first ends: its first lower mark is the first zone's last, and
  // its first upper one too when the tops meet.
  const Case cases[] = {{6.0, 6}, {5.0, 7}};
  for (const Case& c : cases)
  {
    CElevationSite s;
    AddZone(s, 0, {0.0, 6000.0}, 1.0, "직접입력");
    AddZone(s, 0, {6000.0, 6000.0, c.dSecondTop, 1.0}, 1.0, "직접입력");
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DimGroutingEL(&dom, -1, -1);
    EXPECT_EQ(LevelTexts(dom).size(), c.nMarks) << c.dSecondTop;
    EXPECT_EQ(TextsEqual(dom, "EL.1.000 m").size(), 3u) << c.dSecondTop;
  }
}

TEST(ElevationGroutingDims, SideChainsRunThroughTheWallTopsAndToes)
{
  struct Case
  {
    INT_PTR nWall;
    double dStart;     // mm along the wall
    double dEndBefore; // mm short of the wall's end
    bool bRight;
    bool bJoint; // the zone starts where two walls meet
  };
  const Case cases[] = {
      {0, 2000.0, 2000.0, false, false},
      {1, 0.0, 2000.0, false, true},
      {3, 2000.0, 30.0, true, false},
      {3, 2000.0, 60.0, false, false},
  };
  for (const Case& c : cases)
  {
    CElevationSite s;
    const double len = 1000.0 * s.Wall(c.nWall).GetLength(1);
    AddZone(s, c.nWall, {c.dStart, len - c.dStart - c.dEndBefore}, 1.0, "직접입력");
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DimGroutingSide(&dom, -1);
    const CSkChain* pLeft = FindChain(dom, ESkedraSide::Left, 0);
    ASSERT_NE(pLeft, nullptr) << c.nWall << " " << c.dStart;
    const std::vector<double> steps = StepLengths(*pLeft);
    const CKsarRetainingWall& wall = s.Wall(c.nWall);
    CVectorArray top, toe;
    wall.GetSoilWallIpPoint_Exp_Gen(top, toe);
    // From the toe up: 0, to the zone's bottom, the zone (5 m), to the wall top.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_DOUBLE_EQ(steps.front(), 0.0);
    double sum = 0.0;
    for (const double d : steps)
      sum += d;
    EXPECT_NEAR(sum, 1000.0 * (top[0].z - toe[0].z), 1e-6) << c.nWall;
    EXPECT_NEAR(pLeft->start.y, 1000.0 * toe[0].z, 1e-6) << c.nWall;
    // Two walls' lines at the joint: each point twice, zero steps between them.
    const auto nZero = std::count(steps.begin() + 1, steps.end(), 0.0);
    EXPECT_EQ(nZero > 0, c.bJoint) << c.nWall << " " << c.dStart;
    EXPECT_EQ(FindChain(dom, ESkedraSide::Right, 0) != nullptr, c.bRight) << c.dEndBefore;
  }
}

TEST(ElevationGroutingDims, LengthsAlongTheTopAndTheOuterEndsHeights)
{
  CElevationSite s;
  AddZone(s, 0, {0.0, 5000.0, 6.0, 1.0}, 1.0, "직접입력");
  AddZone(s, 0, {0.0, 8000.0, 4.0, 1.0}, 1.0, "직접입력");
  CSkedra dom = CElevationSite::Canvas();
  s.Gen().DimGrouting(&dom, -1);
  std::vector<double> tops;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* pChain = e.As<CSkChain>(); pChain && pChain->eSide == ESkedraSide::Top)
      tops.push_back(pChain->steps.at(0).dLength);
  EXPECT_EQ(tops, (std::vector<double>{5000.0, 8000.0}));
  // Both zones start at station 0: the later one gives the left chain; the right is the longer's end.
  const CSkChain* pLeft = FindChain(dom, ESkedraSide::Left, 0);
  const CSkChain* pRight = FindChain(dom, ESkedraSide::Right, 0);
  ASSERT_NE(pLeft, nullptr);
  ASSERT_NE(pRight, nullptr);
  EXPECT_EQ(StepLengths(*pLeft), std::vector<double>{3000.0});
  EXPECT_NEAR(pRight->start.x, 8000.0, 1e-6);
  EXPECT_EQ(StepLengths(*pRight), std::vector<double>{3000.0});
}

TEST(ElevationGroutingDims, MarksStandAtTheRowsEndStationsOnly)
{
  // Rows along the second wall (m from its start, level m); the marks count for each case.
  struct Case
  {
    const char* name;
    std::vector<std::pair<double, double>> upper, lower;
    std::size_t nMarks;
  };
  const Case cases[] = {
      {"a middle point of the top is no station", {{1, 6}, {4, 6.5}, {7, 6}}, {{1, 1}, {7, 1}}, 4},
      {"a middle point of the bottom is no station", {{1, 6}, {7, 6}}, {{1, 1}, {4, 1.5}, {7, 1}}, 4},
      // The lower row starts at 2 and ends at 6 but reaches back to 0.5 and on to 7.5.
      {"lower ends elsewhere: four stations", {{1, 6}, {7, 6}}, {{2, 1}, {0.5, 1}, {7.5, 1}, {6, 1}}, 8},
      {"lower row shorter: the boundaries differ", {{1, 6}, {7, 6}}, {{2, 1}, {6, 1}}, 0},
  };
  for (const Case& c : cases)
  {
    CElevationSite s;
    CKsarGrouting& zone = AddZone(s, 1, {1000.0, 6000.0}, 1.0, "직접입력");
    const CKsarRetainingWall& wall = s.Wall(1);
    const CVector S = wall.GetIPUpper(1);
    const CVector u = (wall.GetIPUpper(0) - S) * (1.0 / (wall.GetIPUpper(0) - S).GetLength());
    auto row = [&](const std::vector<std::pair<double, double>>& points)
    {
      CVectorArray out;
      for (const auto& [d, z] : points)
        out.Add(CVector(S.x + u.x * d, S.y + u.y * d, z));
      return out;
    };
    zone.SetVecArrayUpper(row(c.upper));
    zone.SetVecArrayLower(row(c.lower));
    CSkedra dom = CElevationSite::Canvas();
    s.Gen().DimGroutingEL(&dom, -1, -1);
    EXPECT_EQ(LevelTexts(dom).size(), c.nMarks) << c.name;
  }
}
