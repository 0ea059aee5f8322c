// The drains at the excavation bottom, the boring columns and the rock lines of the cross section on
// the fixture's drawing section.
#include "Sections/SectionGeometry.h"

#include "SectionCase.h"

#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "CanvasQuery.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ksar::test;

namespace
{

constexpr double kLeft = -1500.0;
constexpr double kRight = 16500.0;

// The x of the texts of the canvas that start with the prefix.
std::vector<double> TextXs(const CSkedraBase& dom, const char* prefix)
{
  std::vector<double> xs;
  for (const CSkedraEntity& e : AllParts(dom))
  {
    if (const CSkText* t = e.As<CSkText>(); t && t->strText.Find(prefix) == 0)
      xs.push_back(t->p.x);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

std::vector<CDPoint> InsertPoints(const CSkedraBase& dom, const char* block)
{
  std::vector<CDPoint> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Insert))
  {
    if (const CSkInsert* i = e->As<CSkInsert>(); i->strBlock == block)
      out.push_back(i->p);
  }
  return out;
}

// The horizontal lines of one environment: (left x, right x, y).
std::vector<std::array<double, 3>> LevelLines(const CSkedraBase& dom, int nEnv)
{
  std::vector<std::array<double, 3>> out;
  for (const CSkedraEntity* e : EntitiesOfEnv(dom, nEnv))
  {
    if (const CSkLine* l = e->As<CSkLine>(); l && l->p1.y == l->p2.y)
      out.push_back({std::min(l->p1.x, l->p2.x), std::max(l->p1.x, l->p2.x), l->p1.y});
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct CGroundCase : CSectionCase
{
  CSkedra Draw()
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    DrawWalls(); // the section points the borings and rock lines start from
    std.m_pDrawGen->DrawCrossSection_LowerSoil(&dom, 1, section.nDesignSec);
    std.m_pDrawGen->DrawCrossSection_Boring(&dom, 1, section.nDesignSec, kLeft, kRight);
    std.m_pDrawGen->DrawCrossSection_Rock(&dom, 1, section.nDesignSec, kLeft, kRight);
    return dom;
  }
  CKsarObj& Site() { return *project.Site(1); }
};

} // namespace

TEST(SectionGeometry, RockLineEnvironmentByName)
{
  struct Case
  {
    const char* name;
    LONG nEnv;
  };
  const Case cases[] = {{"연암", 13},       {"경암", 14},      {"풍화암", 11}, {"풍화암(경질)", 11},
                        {"연암(절리)", 13}, {"경암 연암", 13}, {"모래", 9},    {"", 9}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KsarDraw::RockLayerEnv(c.name), c.nEnv);
  }
}

TEST(CrossSectionGround, BoringsAndRockLinesBesideTheOuterSides)
{
  struct Case
  {
    const char* name;
    BOOL bRock;
    double xBoringLeft, xBoringRight; // the columns' centres
  };
  const Case cases[] = {
      {"rock-line flag: borings beyond the rock lines", TRUE, 2.0 * kLeft, kRight + 20.0 * kSectionCaseScale},
      {"no rock lines: borings at the given x", FALSE, kLeft, kRight},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CGroundCase c;
    c.Site().m_bCheckRock = k.bRock;
    const CSkedra dom = c.Draw();
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    const std::vector<double> names = TextXs(dom, "BH-");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NEAR(names[0], k.xBoringLeft, 1e-6);
    EXPECT_NEAR(names[1], k.xBoringRight, 1e-6);
    // The water marks stand 1000 outside each wall at the column's water level.
    const std::vector<CDPoint> water = InsertPoints(dom, "CGWELEV");
    ASSERT_EQ(water.size(), 2u);
    EXPECT_EQ(water[0], CDPoint(-1000.0, kDrawingSectionGround - 1500.0));
    EXPECT_EQ(water[1], CDPoint(16000.0, kDrawingSectionGround - 1500.0));
    // Rock lines at the layer tops 7, 4 and 1 m: sand (9), weathered rock (11), soft rock (13).
    const int envs[] = {9, 11, 13};
    const double tops[] = {7000.0, 4000.0, 1000.0};
    for (int j = 0; j < 3; ++j)
    {
      const std::vector<std::array<double, 3>> lines = LevelLines(dom, envs[j]);
      if (!k.bRock)
      {
        EXPECT_TRUE(lines.empty());
        continue;
      }
      ASSERT_EQ(lines.size(), 2u) << envs[j];
      EXPECT_EQ(lines[0], (std::array<double, 3>{1.5 * kLeft, 0.0, tops[j]}));
      EXPECT_EQ(lines[1], (std::array<double, 3>{15000.0, kRight + 10.0 * kSectionCaseScale, tops[j]}));
    }
  }
}

TEST(CrossSectionGround, OneSidedSectionDrawsTheLeftOnly)
{
  CGroundCase c;
  c.Danmyun().RemoveAnalysisSoilInfo(1);
  const CSkedra dom = c.Draw();
  EXPECT_EQ(TextXs(dom, "BH-").size(), 1u);
  EXPECT_EQ(InsertPoints(dom, "CGWELEV").size(), 1u);
  const std::vector<std::array<double, 3>> lines = LevelLines(dom, 11);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0][0], 0.0);
  // One drain, at the left, with its text.
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Leader).size(), 1u);
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Circle).size(), 2u);
}

TEST(CrossSectionGround, DrainsAtBothEndsTheLeftOneLabelled)
{
  CGroundCase c;
  const CSkedra dom = c.Draw();
  const std::vector<const CSkedraEntity*> leaders = EntitiesOfKind(dom, ESkedraKind::Leader);
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_EQ(leaders[0]->As<CSkLeader>()->p, CDPoint(150.0 + 250.0, kDrawingSectionBottom - 250.0));
  // The right trench ends 150 short of the last bottom point (15 m).
  std::vector<CDPoint> pipes;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Circle))
    pipes.push_back(e->As<CSkCircle>()->c);
  ASSERT_EQ(pipes.size(), 4u);
  EXPECT_EQ(pipes.back(), CDPoint(15000.0 - 150.0 - 250.0, kDrawingSectionBottom - 250.0));

  CGroundCase off;
  off.Site().m_bCheckDrain = 0;
  CSkedra none;
  off.std.m_pDrawGen->DrawCrossSection_LowerSoil(&none, 1, off.section.nDesignSec);
  EXPECT_TRUE(EntitiesOfKind(none, ESkedraKind::Circle).empty());
  EXPECT_TRUE(EntitiesOfKind(none, ESkedraKind::Line).empty());
}

TEST(CrossSectionGround, NoGroundWaterNoWaterMark)
{
  CGroundCase c;
  // The water cell moved away from the pit: the columns built at the sides have no water.
  for (CKsarGeologicColSecGroup& group :
       SmartItems<CKsarGeologicColSecGroup>(c.project.Root().m_mapGeoColSecGroup))
    for (POSITION pos = group.GetListKeyWaterCell().GetHeadPosition(); pos;)
    {
      CVectorArray far;
      for (const CVector& v : {CVector(1000, 1000, 0), CVector(1001, 1000, 0), CVector(1000, 1001, 0)})
        far.Add(v);
      group.GetGroundWaterCell(group.GetListKeyWaterCell().GetNext(pos))->SetVecArrShape(far);
    }
  const CSkedra dom = c.Draw();
  EXPECT_EQ(TextXs(dom, "BH-").size(), 2u);
  EXPECT_TRUE(InsertPoints(dom, "CGWELEV").empty());
}
