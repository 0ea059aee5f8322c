// The single-stand members of a level in plan on the drawing site: which wall call draws each member,
// what the figures are handed (the anchor head behind the wale and the wall, the wall-section size,
// the nail and bolt lengths), the leaders, the raker base rectangle, and the cases that draw nothing.
#include "PlanLevelSite.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "PlanLines.h"

#include "Entry/DrawUnits.h"
#include "Entry/FigureCallLog.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The upper texts come back in the order the leaders stand on the canvas, repeats kept, so a
// caller that doesn't care about drawing order sorts them first.
std::vector<CString> Uppers(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    out.push_back(e->As<CSkLeader>()->strUpper);
  return out;
}

// The result points at entries of the log itself, so the log must outlive it. The pointers keep
// the order of the calls, which lets a test take the first as the first figure drawn.
std::vector<const CKsarFigureCall*> Calls(const CKsarFigureCallLog& log, const char* pszName)
{
  std::vector<const CKsarFigureCall*> out;
  for (const CKsarFigureCall& c : log.GetCalls())
    if (c.strName == pszName)
      out.push_back(&c);
  return out;
}

// Every wall's single-stand call on one canvas, labelled.
CSkedra DrawAllWalls(CLevelSite& site, int bLabel = 1)
{
  CSkedra dom = CLevelSite::Canvas();
  const CStringArray walls = site.Walls();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    site.Single().DrawSingleStand_Plane(&dom, walls[i], site.Level(), bLabel);
  return dom;
}

// Reverses the plan part of the wall's excavation direction and drops z: a wall dug towards (0, 1)
// gives (0, -1). The length is left as it comes, so distances multiplied by it count on a unit
// vector.
CDPoint IntoGround(const CKsarRetainingWall& wall)
{
  const CVector v = wall.GetVDirExcave();
  return CDPoint(-v.x, -v.y);
}

} // namespace

TEST(PlanSingleStands, EachMemberIsDrawnOnceFromItsOwnWallWithOneLeaderPerKind)
{
  CLevelSite site;
  CKsarFigureCallLog log;
  site.std.m_pFigureLog = &log;
  const CSkedra dom = DrawAllWalls(site);
  EXPECT_EQ(Calls(log, "DrawAnchorPlan").size(), 2u);
  EXPECT_EQ(Calls(log, "DrawRockBolt").size(), 1u);
  EXPECT_EQ(Calls(log, "DrawSoilNailPlan").size(), 2u);
  const CKsarDBRaker& raker = *site.std.GetDBDefault()->GetRaker(0);
  std::vector<CString> uppers = Uppers(dom);
  // Both lists are sorted, so the test fixes which labels appear and how often, but not the order
  // of the walls.
  std::sort(uppers.begin(), uppers.end());
  const CString nail = "SoilNail-" + site.std.GetDBDefault()->GetSoilNail(0)->m_strName;
  const CString strRaker = raker.IsSingle() ? "Raker(single)" : "Raker(double)";
  // Labels don't follow the figure count: the two anchor calls share one leader, the bolt call has
  // none, and the two nail calls give the same text twice.
  std::vector<CString> expected = {"Anchor(single)", strRaker, nail, nail};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(uppers, expected);

  // The plan sheet's switch 0 labels nothing and draws the same members.
  CKsarFigureCallLog quiet;
  // A second log leaves the first one's count as it was, so the two runs can be compared below.
  site.std.m_pFigureLog = &quiet;
  EXPECT_TRUE(Uppers(DrawAllWalls(site, 0)).empty());
  EXPECT_EQ(quiet.GetCalls().size(), log.GetCalls().size());
}

TEST(PlanSingleStands, RakerLeaderSitsHalfwayIntoThePitAndItsBaseIsABlockAcrossTheFoot)
{
  CLevelSite site;
  const CKsarRaker& raker = *ksar::site::MapMembers<CKsarRaker>(site.Step().m_mapRaker).front();
  const CKsarRakerBase& base = *ksar::site::MapMembers<CKsarRakerBase>(site.Step().m_mapRakerBase).front();
  // The raker is tied to its wall through its wale, so the wall key is looked up in two steps.
  const CString wall = site.Step().GetWale(raker.GetKeyDataWale())->GetKeyRWall();
  CSkedra dom = CLevelSite::Canvas();
  site.Single().DrawSingleStand_Plane(&dom, wall, site.Level(), 1);
  const CDPoint S = GetPointInMm(raker.GetPositionStt());
  const CDPoint E = GetPointInMm(raker.GetPositionEnd());
  const auto leaders = EntitiesOfKind(dom, ESkedraKind::Leader);
  ASSERT_EQ(leaders.size(), 1u);
  const CSkLeader& leader = *leaders.front()->As<CSkLeader>();
  // The leader point must be the midpoint of the raker in plan: ends at (0, 0) and (4000, 0) put
  // it at (2000, 0).
  EXPECT_NEAR((leader.p - (S + E) * 0.5).GetLength(), 0.0, 1e-6);
  EXPECT_EQ(leader.strLower, site.std.GetDBDefault()->GetRaker(0)->m_pBeam->m_strName);

  const double W = site.std.GetDBDefault()->GetRakerPile(0)->m_dBlockWidth * 1000.0;
  const CDPoint bs = GetPointInMm(base.GetPositionStt());
  const CDPoint be = GetPointInMm(base.GetPositionEnd());
  const CDPoint u = (be - bs).GetUnitVector();
  // Half the block width, square to the base's axis. With u = (1, 0) and W = 600 this is (0, 300),
  // so bs + p and bs - p are the two corners at the start. The lines checked are both short ends
  // and the long side on the -p side.
  const CDPoint p(-u.y * W / 2.0, u.x * W / 2.0);
  EXPECT_TRUE(HasLine(dom, bs + p, bs - p));
  EXPECT_TRUE(HasLine(dom, be + p, be - p));
  EXPECT_TRUE(HasLine(dom, bs - p, be - p));

  // A base of no length collapses onto its start point.
  ksar::site::MapMembers<CKsarRakerBase>(site.Step().m_mapRakerBase)
      .front()
      ->SetPositionEnd(base.GetPositionStt());
  CSkedra flat = CLevelSite::Canvas();
  site.Single().DrawRakerBase_Plane(&flat, wall, site.Level());
  // Only the end was moved, so bs from before still holds; the expected line starts and ends
  // there.
  EXPECT_TRUE(HasLine(flat, bs, bs));
}

TEST(PlanSingleStands, AnchorHeadSitsBehindTheWaleAndIntoTheWallByItsType)
{
  struct SCase
  {
    const char* pszName;
    LONG nWallKind;
    double dThick;   // m
    double dInWall;  // m behind the wale
    double dSection; // passed to the figure
  };
  // The section handed on is the thickness in mm, except for kind 0, which gets 0 although its
  // thickness is 0.5 m. The depth into the wall is 0.35 m for the 0.5 m walls of kinds 3 and 4,
  // but half the thickness for kind 5.
  const SCase cases[] = {
      {"H-pile wall", 0, 0.5, 0.0, 0.0},
      {"CIP 0.5 m", 3, 0.5, 0.35, 500.0},
      {"SCW 0.5 m", 4, 0.5, 0.35, 500.0},
      {"slurry wall 0.8 m", 5, 0.8, 0.4, 800.0},
  };
  for (const SCase& c : cases)
  {
    SCOPED_TRACE(c.pszName);
    // Each case overwrites the wall's section record, so it starts from a site of its own.
    CLevelSite site;
    const CKsarEarthAnchor& anchor =
        *ksar::site::MapMembers<CKsarEarthAnchor>(site.Step().m_mapEarthAnchor).front();
    CKsarRetainingWall& wall = *site.Site().GetRetainingWall(anchor.GetKeyDataRWall());
    // The section is the one at the step's elevation; it has to be changed before the drawing call
    // that reads it.
    CKsarDBRetainingWall* pSection = wall.GetDBDataBit(wall.GetBitKeyByElev(site.Step().GetElevation()));
    ASSERT_NE(pSection, nullptr);
    pSection->m_nWallKind = c.nWallKind;
    pSection->m_dThick = c.dThick;
    CKsarFigureCallLog log;
    site.std.m_pFigureLog = &log;
    CSkedra dom = CLevelSite::Canvas();
    site.Single().DrawEarthAnchor_Plane(&dom, wall.GetKey(), site.Level(), -1, 0);
    const auto calls = Calls(log, "DrawAnchorPlan");
    // Stops here on a wrong count, since front() on an empty list is undefined.
    ASSERT_EQ(calls.size(), 2u);
    const std::vector<double>& n = calls.front()->arrNumbers;
    const double w = wall.GetWidthWale(site.Level(), anchor.GetKeyDataWale());
    const CDPoint d = IntoGround(wall);
    // The wale width is already in mm, while the table's depth is in metres. For the CIP row and a
    // wale of 300 the head lies 300 + 350 = 650 mm from the anchor's start, away from the pit.
    const CDPoint H = GetPointInMm(anchor.GetPositionStt()) + d * (w + c.dInWall * 1000.0);
    EXPECT_NEAR(n.at(0), H.x, 1e-6);
    EXPECT_NEAR(n.at(1), H.y, 1e-6);
    EXPECT_NEAR(n.at(2), d.x, 1e-12);
    EXPECT_NEAR(n.at(3), d.y, 1e-12);
    // The three lengths are compared exactly, because they are passed on without conversion.
    EXPECT_EQ(n.at(5), anchor.GetLenBond());
    EXPECT_EQ(n.at(6), anchor.GetLenFree());
    EXPECT_EQ(n.at(7), anchor.GetLenExtra());
    EXPECT_NEAR(n.at(9), c.dSection, 1e-9);
  }
}

TEST(PlanSingleStands, NailsAndBoltsAreHandedTheirLengthAndTheWallSection)
{
  CLevelSite site;
  CKsarFigureCallLog log;
  site.std.m_pFigureLog = &log;
  DrawAllWalls(site);
  const CKsarRockBolt& bolt = *ksar::site::MapMembers<CKsarRockBolt>(site.Step().m_mapRockBolt).front();
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(bolt.GetKeyDataRWall());
  const CKsarDBRetainingWall* pSection = wall.GetDBDataBit(wall.GetBitKeyByElev(site.Step().GetElevation()));
  // The list from Calls is a temporary, but the numbers belong to the log's entry, so the
  // reference stays good after this statement.
  const std::vector<double>& b = Calls(log, "DrawRockBolt").at(0)->arrNumbers;
  EXPECT_EQ(b.at(1), pSection->m_pBeam->m_nID);
  EXPECT_NEAR(b.at(2), bolt.GetPositionStt().x * 1000.0, 1e-6);
  EXPECT_NEAR(b.at(4), IntoGround(wall).x, 1e-12);
  // The bolt's length comes from its catalogue record, not from the member, and is turned from
  // metres into mm.
  EXPECT_NEAR(b.at(6), site.std.GetDBDefault()->GetRockBolt(bolt.GetIdxDB())->m_dLength * 1000.0, 1e-9);
  for (const CKsarFigureCall* pCall : Calls(log, "DrawSoilNailPlan"))
    EXPECT_EQ(pCall->arrNumbers.at(5), 10000.0);
}

TEST(PlanSingleStands, DrawingWritesNothingIntoTheModel)
{
  CLevelSite site;
  // The whole project is compared around the drawing; the canvas is thrown away.
  ExpectDrawingLeavesDataUnchanged(site.project, [&] { DrawAllWalls(site); });
}

TEST(PlanSingleStands, NothingForAWaleOutOfUseOrKeysNamingNothing)
{
  {
    CLevelSite site;
    for (CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(site.Step().m_mapWale))
      pWale->SetbUse(FALSE);
    CKsarFigureCallLog log;
    site.std.m_pFigureLog = &log;
    const CSkedra dom = DrawAllWalls(site);
    // Switching off the wales removes the nails, while both anchors are still drawn.
    EXPECT_TRUE(Calls(log, "DrawSoilNailPlan").empty());
    EXPECT_EQ(Calls(log, "DrawAnchorPlan").size(), 2u);
  }
  {
    CLevelSite site;
    CSkedra dom = CLevelSite::Canvas();
    // One key is wrong in each call and the other valid, so each lookup is tested alone. Both draw
    // on one canvas, which must stay empty.
    site.Single().DrawSingleStand_Plane(&dom, "no wall", site.Level(), 1);
    site.Single().DrawSingleStand_Plane(&dom, site.Walls()[0], "no level", 1);
    EXPECT_TRUE(AllParts(dom).empty());
  }
}
