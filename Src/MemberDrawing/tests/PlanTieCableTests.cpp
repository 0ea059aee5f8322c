// The tie cables of a level in plan on the drawing site: what the wall calls and the level plan pass to
// the tie-cable figure (wale rows, simplified switch, wall thickness), the labels, the corner rule and
// names that name nothing; the chains' counter with cables.
#include "PlanLevelSite.h"

#include "CanvasQuery.h"
#include "DumpGolden.h"
#include "PlanLines.h"

#include "Entry/FigureCallLog.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "SmartEntity.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "VxManage.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

CKsarTieCable& Cable(CLevelSite& site)
{
  return *ksar::site::MapMembers<CKsarTieCable>(site.Step().m_mapTieCable).front();
}

// The logged arguments after the wale row: tie rod, value, start, end, simplified, thickness.
struct SCall
{
  int nRow = 0;
  double dTieRod = 0, dValue = 0, sx = 0, sy = 0, ex = 0, ey = 0, dSimplified = 0, dThick = 0;
};

SCall Read(const CKsarFigureCall& call)
{
  SCall c;
  c.nRow = static_cast<int>(call.arrNumbers.at(0));
  const std::size_t i = 1 + 2 * c.nRow;
  c.dTieRod = call.arrNumbers.at(i);
  c.dValue = call.arrNumbers.at(i + 1);
  c.sx = call.arrNumbers.at(i + 2);
  c.sy = call.arrNumbers.at(i + 3);
  c.ex = call.arrNumbers.at(i + 4);
  c.ey = call.arrNumbers.at(i + 5);
  c.dSimplified = call.arrNumbers.at(i + 6);
  c.dThick = call.arrNumbers.at(i + 7);
  return c;
}

std::size_t Leaders(const CSkedraBase& dom, const CString& upper)
{
  std::size_t n = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    n += e->As<CSkLeader>()->strUpper == upper ? 1 : 0;
  return n;
}

// Of the cable's two walls, the one the site holds later: the plans call the walls in the site's
// order, and the cable is drawn by the later call only.
CString LaterWall(CLevelSite& site, const CKsarTieCable& cable)
{
  CString later;
  for (const CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(site.Site().m_mapRetainingWall))
    if (wall.GetKey() == cable.GetKeyDataRWall1() || wall.GetKey() == cable.GetKeyDataRWall2())
      later = wall.GetKey();
  return later;
}

} // namespace

// Both walls the cable joins label it; the later of them in the site's order draws it, once.
TEST(PlanTieCables, EachWallTheCableJoinsDrawsAndLabelsIt)
{
  CLevelSite site;
  CKsarFigureCallLog log;
  site.std.m_pFigureLog = &log;
  const CKsarTieCable& cable = Cable(site);
  const CStringArray walls = site.Walls();
  const CString name = site.std.GetDBDefault()->GetTieRod(cable.GetIdxDB())->m_strName;
  int nCalls = 0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    SCOPED_TRACE(walls[i].GetString());
    log.Clear();
    CSkedra dom = CLevelSite::Canvas();
    site.Double().DrawTieCable_Plane_SoilWall(&dom, walls[i], site.Level(), 1);
    const bool bJoins = cable.GetKeyDataRWall1() == walls[i] || cable.GetKeyDataRWall2() == walls[i];
    const bool bDraws = walls[i] == LaterWall(site, cable);
    const std::vector<CKsarFigureCall> calls = log.GetCalls("DrawTiePlanCable");
    ASSERT_EQ(calls.size(), bDraws ? 1u : 0u);
    EXPECT_EQ(Leaders(dom, "TIECABLE"), bJoins ? 1u : 0u);
    if (bJoins)
    {
      EXPECT_FALSE(TextsEqual(dom, name).empty());
    }
    if (!bDraws)
      continue;
    ++nCalls;
    const SCall c = Read(calls[0]);
    EXPECT_EQ(c.nRow, 4);
    EXPECT_EQ(c.dTieRod, cable.GetIdxDB());
    EXPECT_EQ(c.dValue, 0.0);
    // The thickness of the first wall's section at the level, in millimetres.
    const CKsarRetainingWall& wall1 = *site.Site().GetRetainingWall(cable.GetKeyDataRWall1());
    const CKsarDBRetainingWall* pRecord = wall1.GetDBDataBit(wall1.GetBitKeyByElev(kDrawingSiteLevel));
    EXPECT_DOUBLE_EQ(c.dThick, pRecord ? pRecord->m_dThick * 1000.0 : 0.0);
    // The project's option is on when created.
    EXPECT_EQ(c.dSimplified, 1.0);
  }
  EXPECT_EQ(nCalls, 1);
}

TEST(PlanTieCables, SimplifiedByTheOptionOrTheEntryObjectsSimpleSupports)
{
  const struct Case
  {
    const char* name;
    LONG nOption;
    int bSimpleSupport;
    double dSimplified;
  } cases[] = {
      {"option on", 1, 0, 1.0},
      {"option off", 0, 0, 0.0},
      {"option off, simple supports", 0, 1, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLevelSite site;
    CKsarFigureCallLog log;
    site.std.m_pFigureLog = &log;
    site.project.Root().m_nInputOption[10] = c.nOption;
    site.std.m_bSimpleSupport = c.bSimpleSupport;
    CSkedra dom = CLevelSite::Canvas();
    site.Double().DrawTieCable_Plane_SoilWall(&dom, LaterWall(site, Cable(site)), site.Level(), 1);
    site.Double().DrawTieCable_Plane(&dom, site.Level(), CString(), 1);
    const std::vector<CKsarFigureCall> calls = log.GetCalls("DrawTiePlanCable");
    ASSERT_EQ(calls.size(), 2u);
    for (const CKsarFigureCall& call : calls)
      EXPECT_EQ(Read(call).dSimplified, c.dSimplified);
  }
}

TEST(PlanTieCables, LevelPlanClosesTheRowDrawsTheAxisAndTakesTheCornerWallsThickness)
{
  CLevelSite site;
  CKsarFigureCallLog log;
  site.std.m_pFigureLog = &log;
  CKsarTieCable& cable = Cable(site);
  CSkedra dom = CLevelSite::Canvas();
  site.Double().DrawTieCable_Plane(&dom, site.Level(), CString(), 1);
  std::vector<CKsarFigureCall> calls = log.GetCalls("DrawTiePlanCable");
  ASSERT_EQ(calls.size(), 1u);
  const SCall c = Read(calls[0]);
  ASSERT_EQ(c.nRow, 5);
  EXPECT_EQ(calls[0].arrNumbers[1], calls[0].arrNumbers[9]);
  EXPECT_EQ(calls[0].arrNumbers[2], calls[0].arrNumbers[10]);
  const CDPoint S = CDPoint(site.Step().GetVPosTieCable(cable.GetKey(), 1)) * 1000.0;
  const CDPoint E = CDPoint(site.Step().GetVPosTieCable(cable.GetKey(), 0)) * 1000.0;
  EXPECT_DOUBLE_EQ(c.sx, S.x);
  EXPECT_DOUBLE_EQ(c.ey, E.y);
  EXPECT_TRUE(HasLine(dom, S, E));
  EXPECT_EQ(Leaders(dom, "TIECABLE"), 1u);
  ExpectDumpGolden("DrawTieCable_Plane-level", dom);

  // The first wale on a wall the cable does not reach: the corner rule finds the wale its extended axis
  // meets nearest the start, and that wall's top section gives the thickness.
  const CStringArray walls = site.Walls();
  CString other;
  for (INT_PTR i = 0; i < walls.GetSize() && other.IsEmpty(); ++i)
    if (walls[i] != cable.GetKeyDataRWall1() && walls[i] != cable.GetKeyDataRWall2())
      other = walls[i];
  CStringList wales;
  site.Step().GetWaleKeyArray(wales, other);
  auto* pEtt = dynamic_cast<CSmartEntity*>(site.project.Entities().GetEtt(cable.GetKeyEtt()));
  const CString ownFirst = pEtt->GetEttKeyRefFirst();
  const CString firstWall = cable.GetKeyDataRWall1();
  pEtt->SetEttKeyRef(site.Step().GetWale(wales.GetHead())->GetKeyEtt(), pEtt->GetEttKeyRefSecond());
  log.Clear();
  CSkedra corner = CLevelSite::Canvas();
  site.Double().DrawTieCable_Plane(&corner, site.Level(), CString(), 1);
  calls = log.GetCalls("DrawTiePlanCable");
  ASSERT_EQ(calls.size(), 1u);
  const CKsarRetainingWall& found = *site.Site().GetRetainingWall(firstWall);
  const CKsarDBRetainingWall* pTop =
      site.std.GetDBDefault()->GetRetainingWall(found.GetBitDBIndex(found.GetBitKeyOfTopElev()), 0);
  EXPECT_DOUBLE_EQ(Read(calls[0]).dThick, pTop ? pTop->m_dThick * 1000.0 : 0.0);
  // The first wale line is the found wall's excavation face, not the other wall's axis.
  CVector a, b;
  CDPoint cs, ce;
  CStringList foundWales;
  site.Step().GetWaleKeyArray(foundWales, firstWall);
  ASSERT_TRUE(found.GetVPosWale(site.Level(), foundWales.GetHead(), 1, a, b, cs, ce, 0, 1));
  EXPECT_NEAR(calls[0].arrNumbers[1], a.x * 1000.0, 1e-6);
  EXPECT_NEAR(calls[0].arrNumbers[2], a.y * 1000.0, 1e-6);
  pEtt->SetEttKeyRef(ownFirst, pEtt->GetEttKeyRefSecond());

  // A key naming no cable, or a cable out of use: no figure, no label.
  log.Clear();
  CSkedra none = CLevelSite::Canvas();
  site.Double().DrawTieCable_Plane(&none, site.Level(), "no cable", 1);
  cable.SetUse(0);
  site.Double().DrawTieCable_Plane(&none, site.Level(), CString(), 1);
  site.Double().DrawTieCable_Plane_SoilWall(&none, "no wall", site.Level(), 1);
  EXPECT_TRUE(log.GetCalls().empty());
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(PlanTieCables, ChainsOfTheCableAndOfWallsWithoutCables)
{
  CLevelSite site;
  const CKsarTieCable& cable = Cable(site);
  const CStringArray walls = site.Walls();
  LONG row = 0;
  CSkedra dom = CLevelSite::Canvas();
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    const LONG before = row;
    site.Double().DimTieCable_Plane(&dom, walls[i], site.Level(), row);
    const bool bJoins = cable.GetKeyDataRWall1() == walls[i] || cable.GetKeyDataRWall2() == walls[i];
    EXPECT_EQ(row, before + (bJoins ? 1 : 0)) << walls[i].GetString();
  }
  EXPECT_EQ(row, 2);
}
