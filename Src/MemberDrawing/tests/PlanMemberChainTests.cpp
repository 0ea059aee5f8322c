// The strut and tie-cable spacing chains in plan on the drawing site with its struts: one wall and the
// groups of parallel walls, the row counter, levels without members; the golden dump and review image.
#include "DumpGolden.h"
#include "FigureContactSheet.h"
#include "PlanReviewImage.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"

#include "CanvasQuery.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "CanvasRender.h"
#include "PngCompare.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace ksar::test;

namespace
{

constexpr double kScale = 100.0;

// The drawing site with its struts and a second level (from the deck) without struts.
struct CStrutSite
{
  CTinyProject project;
  CKsarDBDrawStd std;
  CStrutSite() : std(nullptr, &project.Root(), 1, 1, 0, 1)
  {
    AddDrawingSite(project, 1);
    AddDrawingStruts(project, 1);
    AddDrawingDeck(project, 1);
    std.SetStd();
  }
  CKsarObj& Site() { return *std.GetSite(); }
  CString Level(LONG n = 0) { return Site().GetDataSppStep(n)->GetKey(); }
  CStringArray Walls()
  {
    CStringArray walls;
    Site().GetSoilGroup(-1, &walls, FALSE);
    return walls;
  }
  CKsarDrawDoubleStand& Plan() { return *std.m_pDrawDoubleStand; }
  static CSkedra Canvas()
  {
    CSkedra dom;
    dom.SetScaleDim(kScale);
    return dom;
  }
};

std::vector<const CSkChain*> Chains(const CSkedraBase& dom)
{
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Chain))
    out.push_back(e->As<CSkChain>());
  return out;
}

double ChainLength(const CSkChain& chain)
{
  double d = 0.0;
  for (const CSkChainStep& step : chain.steps)
    d += std::fabs(step.dLength);
  return d;
}

} // namespace

TEST(PlanStrutChains, OneWallRunsFromTheWallStartOverItsStrutsToItsEnd)
{
  CStrutSite site;
  const CStringArray walls = site.Walls();
  const CString level = site.Level();
  LONG row = 0;
  LONG nWithStruts = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    SCOPED_TRACE(walls[i].GetString());
    CVectorArray points;
    site.Site().GetDataSppStepKey(level)->GetVPosStrutSoil(walls[i], &points, 1);
    CSkedra dom = CStrutSite::Canvas();
    const LONG before = row;
    site.Plan().DimStrut_Plane(&dom, walls[i], level, row);
    const std::vector<const CSkChain*> chains = Chains(dom);
    if (points.GetSize() == 0)
    {
      // A wall no strut meets: nothing, the counter stays.
      EXPECT_TRUE(chains.empty());
      EXPECT_EQ(row, before);
      continue;
    }
    ++nWithStruts;
    EXPECT_EQ(row, before + 1);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0]->strTitle, "STRUT");
    EXPECT_EQ(chains[0]->nRow, before);
    // The spacings add up to the wall's plan length (the chain holds the wall's ends).
    const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(walls[i]);
    EXPECT_NEAR(ChainLength(*chains[0]), wall.GetLength(1) * 1000.0, 1.0);
  }
  // Both long walls and the side wall of the corner strut.
  EXPECT_EQ(nWithStruts, 3);

  // Names that name nothing leave the counter.
  CSkedra dom = CStrutSite::Canvas();
  site.Plan().DimStrut_Plane(&dom, "no wall", level, row);
  site.Plan().DimStrut_Plane(&dom, walls[0], "no level", row);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

TEST(PlanStrutChains, AllWallsOneRowPerCallAndLevelsWithoutStruts)
{
  CStrutSite site;
  CStringArray walls = site.Walls();
  CStringArray one;
  one.Add(site.Level());
  CSkedra dom = CStrutSite::Canvas();
  LONG row = 2;
  site.Plan().DimStrut_Plane_All(&dom, &walls, &one, row);
  EXPECT_EQ(row, 3);
  // Four walls turning at every corner: one chain per wall that a strut meets, all on row 2.
  const std::vector<const CSkChain*> chains = Chains(dom);
  ASSERT_EQ(chains.size(), 3u);
  for (const CSkChain* pChain : chains)
  {
    EXPECT_EQ(pChain->strTitle, "STRUT");
    EXPECT_EQ(pChain->nRow, 2);
  }

  // The strutless second level adds neither the ends of its walls nor a chain for the wall no strut
  // meets: the same chains as the first level alone.
  CStringArray both = one;
  both.Add(site.Level(1));
  ASSERT_EQ(site.Site().GetDataSppStepKey(both[1])->GetSizeDataStrut(), 0);
  CSkedra again = CStrutSite::Canvas();
  row = 2;
  site.Plan().DimStrut_Plane_All(&again, &walls, &both, row);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(DumpSkedra(again), DumpSkedra(dom));

  // Levels holding no strut, an empty level list and a missing list leave the counter.
  CStringArray strutless;
  strutless.Add(site.Level(1));
  strutless.Add("no level");
  CStringArray none;
  CSkedra empty = CStrutSite::Canvas();
  site.Plan().DimStrut_Plane_All(&empty, &walls, &strutless, row);
  site.Plan().DimStrut_Plane_All(&empty, &walls, &none, row);
  site.Plan().DimStrut_Plane_All(&empty, &walls, nullptr, row);
  site.Plan().DimStrut_Plane_All(&empty, nullptr, &one, row);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(empty.GetObjCount(), 0);

  // Walls that name nothing, on a level with struts: no group, the counter still rises once.
  CStringArray unknown;
  unknown.Add("no wall");
  site.Plan().DimStrut_Plane_All(&empty, &unknown, &one, row);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(empty.GetObjCount(), 0);
}

TEST(PlanTieCableChains, NothingWithoutCables)
{
  CStrutSite site;
  CStringArray walls = site.Walls();
  CStringArray levels;
  levels.Add(site.Level());
  CSkedra dom = CStrutSite::Canvas();
  LONG row = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Plan().DimTieCable_Plane(&dom, walls[i], site.Level(), row);
  site.Plan().DimTieCable_Plane(&dom, "no wall", site.Level(), row);
  site.Plan().DimTieCable_Plane_All(&dom, &walls, &levels, row);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

// The walls, wales and strut chains of the level: the golden dump and the review image.
TEST(PlanStrutChains, StrutChainsMatchTheirDumpAndRender)
{
  CStrutSite site;
  CStringArray walls = site.Walls();
  CStringArray levels;
  levels.Add(site.Level());
  CSkedra dom = CStrutSite::Canvas();
  CKsarDrawSoilWall& wall = *site.std.m_pDrawSoilWall;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    wall.DrawSoilWall_Plane(&dom, walls[i], site.Level(), 0, CKsarDrawSoilWall::kCutDeck);
    wall.DrawSoilWale_Plane(&dom, walls[i], site.Level(), 1, CKsarDrawSoilWall::kCutDeck);
  }
  site.std.m_pPelmoOptionStd->SetEnvType(&dom, 40, 0, -1);
  LONG row = 0;
  site.Plan().DimStrut_Plane_All(&dom, &walls, &levels, row);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Plan().DimStrut_Plane(&dom, walls[i], site.Level(), row);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  ExpectDumpGolden("DimStrut_Plane-site", dom);

  ExpectPlanReviewImage(dom, "strut-chains", 0.005);
}

namespace
{

// Members of the kind on the first wale of the wall, each with a beam from its point on the wall line
// 3 m into the ground behind it, at the given distances (m) from the wall's start.
template <class TMember, class FAdd>
void AddOnWall(CStrutSite& site, const CString& strWall, const std::vector<double>& distances, FAdd add)
{
  CKsarSppStep& level = *site.Site().GetDataSppStepKey(site.Level());
  CStringList wales;
  level.GetWaleKeyArray(wales, strWall);
  const CString waleEtt = level.GetWale(wales.GetHead())->GetKeyEtt();
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(strWall);
  const CVector a = wall.GetIPUpper(1);
  const CVector b = wall.GetIPUpper(0);
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  const CVector u((b.x - a.x) / len, (b.y - a.y) / len, 0.0);
  const CVector out = -wall.GetVDirExcave();
  for (const double d : distances)
  {
    TMember* pMember = add(level);
    const CVector p(a.x + u.x * d, a.y + u.y * d, kDrawingSiteLevel);
    const CVector q(p.x + out.x * 3.0, p.y + out.y * 3.0, kDrawingSiteLevel - 1.0);
    if constexpr (requires { pMember->SetDistance(d); })
      pMember->SetDistance(d);
    site.project.AddBeam(pMember, p, q)->SetEttKeyRef(waleEtt, CString());
  }
}

} // namespace

TEST(PlanSingleStandChains, SpacingsStartTextsAndGroups)
{
  CStrutSite site;
  CStringArray walls = site.Walls();
  // Rakers 1 m from the start of the first wall and then every 2 m; anchors on the second wall.
  AddOnWall<CKsarRaker>(site, walls[0], {1, 3, 5, 7, 9, 11, 13, 15, 17, 19},
                        [](CKsarSppStep& l) { return l.AddDataRaker(CString(), 0); });
  AddOnWall<CKsarEarthAnchor>(site, walls[1], {2, 4},
                              [](CKsarSppStep& l) { return l.AddDataEarthAnchor(CString(), 0); });
  CKsarDrawSingleStand& plan = *site.std.m_pDrawSingleStand;
  CSkedra dom = CStrutSite::Canvas();
  LONG row = 0;
  plan.DimRaker_Plane(&dom, walls[0], site.Level(), row);
  EXPECT_EQ(row, 1);
  std::vector<const CSkChain*> chains = Chains(dom);
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(chains[0]->strTitle, "RAKER");
  ASSERT_EQ(chains[0]->steps.size(), 3u);
  EXPECT_EQ(chains[0]->steps[0].strUpper, "1,000");
  EXPECT_EQ(chains[0]->steps[1].strUpper, "9@2,000=18,000");
  EXPECT_EQ(chains[0]->steps[2].strUpper, "1,000");

  // Walls without members of the kind, kinds without members, unknown names: nothing, counter kept.
  CSkedra none = CStrutSite::Canvas();
  plan.DimRaker_Plane(&none, walls[1], site.Level(), row);
  plan.DimEarthAnchor_Plane(&none, walls[0], site.Level(), row);
  plan.DimRockBolt_Plane(&none, walls[0], site.Level(), row);
  plan.DimSoilNail_Plane(&none, walls[0], site.Level(), row);
  plan.DimRaker_Plane(&none, walls[0], "no level", row);
  plan.DimRaker_Plane(&none, "no wall", site.Level(), row);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(none.GetObjCount(), 0);

  CSkedra anchor = CStrutSite::Canvas();
  plan.DimEarthAnchor_Plane(&anchor, walls[1], site.Level(), row);
  EXPECT_EQ(row, 2);
  ASSERT_EQ(Chains(anchor).size(), 1u);
  EXPECT_EQ(Chains(anchor)[0]->strTitle, "ANCHOR");

  // All walls: each kind's chain only where its members are, the other walls of the list do not drop
  // it; "EARTH_ANCHOR" for the anchors; one row per call.
  CStringArray levels;
  levels.Add(site.Level());
  levels.Add("no level");
  struct SCase
  {
    LONG nKind;
    const char* pszTitle;
    std::size_t nChains;
    LONG nRise;
  };
  for (const SCase& c : {SCase{CKsarDrawSingleStand::kRaker, "RAKER", 1, 1},
                         SCase{CKsarDrawSingleStand::kEarthAnchor, "EARTH_ANCHOR", 1, 1},
                         SCase{CKsarDrawSingleStand::kRockBolt, "", 0, 0},
                         SCase{CKsarDrawSingleStand::kSoilNail, "", 0, 0}, SCase{4, "", 0, 0}})
  {
    SCOPED_TRACE(c.nKind);
    CSkedra all = CStrutSite::Canvas();
    LONG r = 5;
    plan.Dim_Plane_All(&all, &walls, &levels, r, c.nKind);
    EXPECT_EQ(r, 5 + c.nRise);
    const std::vector<const CSkChain*> rows = Chains(all);
    ASSERT_EQ(rows.size(), c.nChains);
    for (const CSkChain* pChain : rows)
    {
      EXPECT_EQ(pChain->strTitle, c.pszTitle);
      EXPECT_EQ(pChain->nRow, 5);
    }
  }

  // The wales with the raker and anchor chains of one call each.
  CSkedra review = CStrutSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&review, walls[i], site.Level(), 1,
                                                 CKsarDrawSoilWall::kCutNone);
  site.std.m_pPelmoOptionStd->SetEnvType(&review, 40, 0, -1);
  LONG r = 0;
  plan.Dim_Plane_All(&review, &walls, &levels, r, CKsarDrawSingleStand::kRaker);
  plan.Dim_Plane_All(&review, &walls, &levels, r, CKsarDrawSingleStand::kEarthAnchor);
  EXPECT_EQ(review.GetDroppedCount(), 0);
  ExpectDumpGolden("Dim_Plane_All-rakers-anchors", review);
  ExpectPlanReviewImage(review, "single-stand-chains", 0.005);
}

TEST(PlanDoubleStand, LevelEntryLeavesItsEnvironmentAndDrawsTheSupportPiles)
{
  CStrutSite site;
  CKsarDrawDoubleStand& plan = site.Plan();
  // Without piles: only the environment, in force for the line drawn next.
  CSkedra entry = CStrutSite::Canvas();
  plan.DrawDoubleStand_Plane(&entry, site.Level(), 1, 0, 1);
  EXPECT_EQ(entry.GetObjCount(), 0);
  entry.LineTo(0.0, 0.0, 1000.0, 0.0);
  CSkedra manual = CStrutSite::Canvas();
  site.std.m_pPelmoOptionStd->SetEnvType(&manual, 58, 0, -1);
  manual.LineTo(0.0, 0.0, 1000.0, 0.0);
  EXPECT_EQ(DumpSkedra(entry), DumpSkedra(manual));

  // With piles: the support piles alone, labelled.
  CSkedra piles = CStrutSite::Canvas();
  plan.DrawDoubleStand_Plane(&piles, site.Level(), 1, 1, 0);
  CSkedra support = CStrutSite::Canvas();
  site.std.m_pPelmoOptionStd->SetEnvType(&support, 58, 0, -1);
  plan.DrawMiddlePile_Plane(&support, CString(), 1, 1, 0);
  EXPECT_GT(piles.GetObjCount(), 0);
  EXPECT_EQ(DumpSkedra(piles), DumpSkedra(support));
  EXPECT_FALSE(TextsEqual(piles, "중간파일").empty());

  // No canvas: nothing happens.
  plan.DrawDoubleStand_Plane(nullptr, site.Level(), 1, 1, 1);
}
