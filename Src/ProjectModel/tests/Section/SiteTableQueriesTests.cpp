// The site's table queries (members by length, beam-type codes, counts per level, wall lists by
// name, stiffener group names, level keys, middle-pile keys) and the raker geometry against the
// designed ground line of a design section.
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/RakerInclination.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Fixture/TinyProject.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace ksar::test;

namespace
{

class SiteTables : public ::testing::Test
{
protected:
  // m_site refers into m_project, so the project has to be declared first: members are initialised
  // in the order of declaration.
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);

  CKsarStrut* AddStrut(CKsarSppStep& step, double dLength)
  {
    CKsarStrut* p = step.AddDataStrut(CString());
    // The strut has no length of its own to set; the tables measure the beam, so a strut left
    // without this call has no length to list.
    m_project.AddBeam(p, CVector(0, 0, 0), CVector(dLength, 0, 0));
    return p;
  }
};

TEST_F(SiteTables, StrutsAndGirdersShortestFirst)
{
  CKsarSppStep* pA = m_site.AddDataSppStep(CString());
  CKsarSppStep* pB = m_site.AddDataSppStep(CString());
  ASSERT_NE(AddStrut(*pA, 8.0)->GetDBStrut(), nullptr);
  CKsarStrut* pFirst5 = AddStrut(*pA, 5.0);
  // At 2.0 this would be the shortest strut, so it would head the table if a strut out of use were
  // counted.
  AddStrut(*pA, 2.0)->SetUse(0);
  CKsarStrut* pSecond5 = AddStrut(*pB, 5.0);
  pA->AddDataStrut(CString()); // no beam
  CDoubleArray lengths;
  CStringArray steps, struts;
  // A stale entry shows that the call clears the arrays before filling them; otherwise the size
  // below would be 4.
  lengths.Add(99.0);
  m_site.GetLengthMinStrut(lengths, steps, struts);
  ASSERT_EQ(lengths.GetSize(), 3);
  EXPECT_DOUBLE_EQ(lengths[0], 5.0);
  EXPECT_EQ(struts[0], pFirst5->GetKey()) << "equal lengths keep the order met";
  EXPECT_EQ(struts[1], pSecond5->GetKey());
  EXPECT_EQ(steps[1], pB->GetKey());
  EXPECT_DOUBLE_EQ(lengths[2], 8.0);
  // A reinforcement type is no strut of the table.
  pFirst5->GetDBStrut()->m_bReinForce = TRUE;
  // The flag was set through one strut, yet the whole table empties and not just that strut's row:
  // the struts added here share one type record.
  m_site.GetLengthMinStrut(lengths, steps, struts);
  EXPECT_EQ(lengths.GetSize(), 0);

  CKsarLinning* pDeck = m_site.AddBokgong();
  CKsarMainGirder* pLong = pDeck->AddMainGirder();
  m_project.AddBeam(pLong, CVector(0, 0, 0), CVector(12.3456, 0, 0));
  CKsarMainGirder* pShort = pDeck->AddMainGirder();
  // The length is taken along the beam, not along x: 3 and 4 give 5. The longer girder shows the
  // rounding to three decimals, 12.3456 to 12.346.
  m_project.AddBeam(pShort, CVector(0, 0, 0), CVector(3.0, 4.0, 0));
  CKsarMainGirder* pOff = pDeck->AddMainGirder();
  m_project.AddBeam(pOff, CVector(0, 0, 0), CVector(1.0, 0, 0));
  // The shortest girder is left out of the take-off, so it must not appear in front of the 5.0.
  pOff->SetTakeOff(FALSE);
  CStringArray decks, girders;
  CPtrArray members;
  // The arrays run in parallel: entry i of each describes the same girder. The member list is
  // optional, and the call further down passes null for it.
  m_site.GetLengthMinJuhyeung(lengths, decks, girders, &members);
  ASSERT_EQ(lengths.GetSize(), 2);
  EXPECT_EQ(lengths[0], 5.0);
  EXPECT_EQ(lengths[1], 12.346);
  EXPECT_EQ(girders[1], pLong->GetKey());
  EXPECT_EQ(decks[0], pDeck->GetKey());
  EXPECT_EQ(members[0], pShort);
  // Switching the deck off drops all its girders, though the girders themselves are unchanged.
  pDeck->SetUse(FALSE);
  m_site.GetLengthMinJuhyeung(lengths, decks, girders, nullptr);
  EXPECT_EQ(lengths.GetSize(), 0);
}

TEST_F(SiteTables, BeamTypeCodeOfASectionName)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&m_site);
  ASSERT_NE(pDB, nullptr);
  // The angle cases need the open database: only a lookup tells L-25x25x3x3 (3) from L-1x2x3 (2),
  // as both names begin alike.
  ASSERT_TRUE(pDB->m_DBControl.IsOpenDB());
  struct Case
  {
    const char* name;
    const char* section;
    LONG nCode;
  };
  // HL-100 holds both letters and gets the code of H. A name that fits no kind also gets 0, so
  // code 0 alone does not prove an H section.
  for (const Case& c :
       {Case{"rolled H", "H-300x300x10x15", 0}, Case{"H before L", "HL-100", 0},
        Case{"equal angle of the database", "L-25x25x3x3", 3}, Case{"other angle", "L-1x2x3", 2},
        Case{"channel", "ㄷ-150x75", 4}, Case{"I section", "I-200x100", 1}, Case{"other", "P-100", 0}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_site.SetBeamType(c.section), c.nCode);
  }
}

TEST_F(SiteTables, CountsGroupNamesAndLevelKeys)
{
  CKsarSppStep* pA = m_site.AddDataSppStep(CString());
  CKsarSppStep* pB = m_site.AddDataSppStep(CString());
  pA->SetStep(0);
  pB->SetStep(1);
  AddStrut(*pA, 1.0);
  AddStrut(*pB, 1.0);
  AddStrut(*pB, 1.0);
  CStringArray keys;
  keys.Add(pA->GetKey());
  keys.Add("no level");
  keys.Add(pB->GetKey());
  // One strut on pA, none for the unknown key and two on pB make 3. An unknown key is passed over
  // and does not end the count.
  EXPECT_EQ(m_site.GetSizeStrut(&keys), 3);
  EXPECT_EQ(m_site.GetSizeStrut(nullptr), 0);
  EXPECT_EQ(m_site.GetSizeRaker(&keys), 0);
  // The argument is the number given with SetStep; a number that no level carries gives an empty
  // key.
  EXPECT_EQ(m_site.GetSppKeyFromDan(1), pB->GetKey());
  EXPECT_EQ(m_site.GetSppKeyFromDan(7), "");
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand("no level", CDPoint(0, 0), CDPoint(1000, 0), 0), "");
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand(pA->GetKey(), CDPoint(0, 0), CDPoint(1000, 0), 1), "") << "no wale";

  // Two groups already named with 2 and 3: 3 is taken, 4 is free.
  pA->AddDataHStiffner(CString(), "수평보강재 그룹-2");
  pA->AddDataHStiffner(CString(), "수평보강재 그룹-3");
  // Number 1 is free as well, but the answer is 4, so the search does not start from 1 and gaps
  // below the start stay unused.
  EXPECT_EQ(m_site.GetStiffnerGroupName(pA->GetKey(), 0), "수평보강재 그룹-4");
  // The second argument picks the kind of group, and each kind is numbered by itself: the two
  // horizontal groups do not push the vertical number up.
  EXPECT_EQ(m_site.GetStiffnerGroupName(pA->GetKey(), 1), "수직보강재 그룹-1");
  EXPECT_EQ(m_site.GetStiffnerGroupName("no level", 0), "수평보강재 그룹-1");

  CStringArray piles;
  m_site.GetMidPileGroupSort(nullptr);
  piles.Add("stale");
  // A list passed in is emptied even when the site has no middle piles, and a null list in the
  // call before is accepted.
  m_site.GetMidPileGroupSort(&piles);
  EXPECT_EQ(piles.GetSize(), 0);
}

TEST_F(SiteTables, WallListsByName)
{
  CKsarRetainingWall* pW1 = m_site.AddRetainingWall();
  CKsarRetainingWall* pW2 = m_site.AddRetainingWall();
  CKsarRetainingWall* pW3 = m_site.AddRetainingWall();
  pW1->SetWallName("A");
  pW2->SetWallName("B");
  pW3->SetWallName("A"); // the later wall of a name is listed
  CStringArray keys, names;
  // The flag chooses what is listed, 1 for keys and 0 for names. Both lists must come in the same
  // order, since the loop below pairs them by index.
  m_site.GetKeyRetWallByName(keys, 1);
  m_site.GetKeyRetWallByName(names, 0);
  ASSERT_EQ(keys.GetSize(), 2);
  ASSERT_EQ(names.GetSize(), 2);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    EXPECT_EQ(m_site.GetRetainingWall(keys[i])->GetWallName(), names[i]);
    // Key, name and list index have to lead to each other, as the index is the only thing a
    // selection in such a list hands back.
    EXPECT_EQ(m_site.GetKeyRetWallByCombo(static_cast<LONG>(i), 1), keys[i]);
    EXPECT_EQ(m_site.GetReWallComboByString(names[i]), i);
  }
  // Each side is 0 for W3's key and 1 for another, so they differ only if exactly one of the two
  // keys is W3's. W1 shares its name and must not take that place.
  EXPECT_NE(keys[0] == pW3->GetKey() ? 0 : 1, keys[1] == pW3->GetKey() ? 0 : 1) << "W3 once";
  EXPECT_EQ(m_site.GetKeyRetWallByCombo(2, 1), "");
  EXPECT_EQ(m_site.GetReWallComboByString("no such wall"), -1);
}

// The angle at D from straight down to the base point: the inclination of the raker line.
double InclinationAt(const CDPoint& d, const CDPoint& base)
{
  // The absolute run makes the angle the same on either side of the point. Equal run and drop give
  // 45 degrees, and a zero run with a drop gives 90 without a division by zero.
  return std::atan2(d.y - base.y, std::fabs(base.x - d.x)) * 180.0 / std::numbers::pi;
}

TEST(RakerGeometry, LengthAndInclinationToTheDesignedLine)
{
  const RakerSizes sizes{300.0, 300.0, 300.0, 3000.0};
  const CDPoint pt(0.0, 5000.0);
  struct Case
  {
    const char* name;
    std::vector<CDPoint> surface;
    double s;     // side of the base
    CDPoint foot; // where the vertical meets the line
  };
  // The base is sought at 3000 ahead first; with ground on the negative side only, it goes to
  // -3000. With no line at all the foot is the origin, and the side is still -1.
  for (const Case& c :
       {Case{"ground ahead", {CDPoint(-10000, 0), CDPoint(10000, 0)}, 1.0, CDPoint(3000, 0)},
        Case{"ground behind only", {CDPoint(-5000, -200), CDPoint(-1000, -200)}, -1.0, CDPoint(-3000, -200)},
        Case{"no ground met", {}, -1.0, CDPoint(0, 0)}})
  {
    SCOPED_TRACE(c.name);
    CDPointArray surface;
    for (const CDPoint& p : c.surface)
      surface.Add(p);
    const CDPoint top(pt.x + c.s * 300.0, pt.y - 150.0);
    // The depth term follows the side but the 12 does not: ahead, 3000 - 450 - 12 = 2538; behind,
    // -3000 + 450 - 12 = -2562. Mirroring the first result would be wrong by 24.
    const CDPoint base(c.foot.x - 1.5 * c.s * 300.0 - 12.0, c.foot.y);
    EXPECT_NEAR(GetRakerAngleOnSurface(surface, pt, sizes, 1), (top - base).GetLength(), 1e-9);
    // The refined inclination is the slope seen from the point half the raker depth down its
    // sloped face.
    const double q = GetRakerAngleOnSurface(surface, pt, sizes, 0);
    // The sign of the result is left out of the comparison; the check concerns the slope only.
    const double a = std::fabs(q);
    // The point d itself depends on the angle, so there is no closed value to compare with. The
    // returned angle is put back in and must reproduce itself within 0.002 degrees.
    const CDPoint d(pt.x + c.s * 300.0, pt.y - 300.0 / (2.0 * std::cos(a * std::numbers::pi / 180.0)));
    EXPECT_NEAR(a, std::fabs(InclinationAt(d, base)), 0.002);
  }
}

TEST(RakerGeometry, VerticalRakerStopsAtNinetyDegrees)
{
  // The base right below the raker's top: w = Hr + 1.5 Hp + 12.
  CDPointArray surface;
  surface.Add(CDPoint(-10000, 0));
  surface.Add(CDPoint(10000, 0));
  // The width is 300 + 450 + 12 = 762, which puts the base at x = 300, exactly under the top.
  const double q =
      GetRakerAngleOnSurface(surface, CDPoint(0, 5000), RakerSizes{300.0, 300.0, 300.0, 762.0}, 0);
  // At 90 degrees the cosine in the half-depth term goes to zero, so the refinement must end on a
  // finite value here.
  EXPECT_FALSE(std::isnan(q));
  EXPECT_DOUBLE_EQ(q, 90.0);
}

TEST(RakerGeometry, ProjectionsOfTheRakerLine)
{
  const CDPoint pt(0.0, 5000.0);
  // At 45 degrees both projections are 2600 and a mix-up of the flags would pass; at 30 degrees
  // they part, 2600 along and about 1501 down.
  for (double dAngle : {45.0, 30.0})
  {
    SCOPED_TRACE(dAngle);
    const double dRun = 3000.0 - 400.0;
    EXPECT_NEAR(GetRakerProjection(pt, dAngle, 400.0, 3000.0, 0), dRun, 1e-9);
    EXPECT_NEAR(GetRakerProjection(pt, dAngle, 400.0, 3000.0, 1),
                dRun * std::tan(dAngle * std::numbers::pi / 180.0), 1e-9);
  }
}

TEST_F(SiteTables, RakerWithoutDesignSectionTakesItsDefaults)
{
  CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
  CKsarRaker* pRaker = pStep->AddDataRaker(CString(), 0);
  ASSERT_NE(pRaker->GetDBRaker(), nullptr);
  const CDPoint pt(0.0, 5000.0);
  EXPECT_EQ(GetRakerAngAndLen(*pRaker, 0, pStep->GetKey(), pt, 1), 3000.0);
  // Without a design section there is no line to measure to, so the angle comes from the type
  // record. An unknown level gives 0.0 instead of these defaults.
  EXPECT_EQ(GetRakerAngAndLen(*pRaker, 0, pStep->GetKey(), pt, 0), pRaker->GetDBRaker()->m_dAngle);
  EXPECT_EQ(GetRakerAngAndLen(*pRaker, 0, "no level", pt, 1), 0.0);
  EXPECT_EQ(GetRakerHorOrVerLength(*pRaker, 0, pStep->GetKey(), pt, 0), 0.0) << "no design section";
}

TEST_F(SiteTables, RakerBaseWidthInMetresMeetsTheLineInMillimetres)
{
  CKsarMapSoilAnalysis* pSection = m_site.AddDesignSec();
  CKsarDanmyun* pDanmyun = pSection->GetDanmyun();
  pDanmyun->AddAnalysisSoilInfo(-1);
  pSection->AddElasticAnalySis(-1);
  pDanmyun->m_arrDesignedSurface.Add(CDPoint(-10000, 0));
  pDanmyun->m_arrDesignedSurface.Add(CDPoint(10000, 0));
  CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
  CKsarRaker* pRaker = pStep->AddDataRaker(CString(), 0);
  ASSERT_EQ(pRaker->GetRakerBaseWidth(), 3.0);
  const CDPoint pt(0.0, 5000.0);
  // The sizes are put together by hand in millimetres: the base width of 3.0 becomes 3000, while
  // the section depths go in as they are. A base without a section counts as depth 0.
  RakerSizes sizes;
  sizes.dHr = pRaker->GetDBMatBeam()->m_dH;
  sizes.dBr = pRaker->GetDBMatBeam()->m_dB;
  sizes.dHp = pRaker->GetDBMatBeamBase() ? pRaker->GetDBMatBeamBase()->m_dH : 0.0;
  sizes.dWidth = 3000.0;
  // Exact equality is meant: both sides run the same calculation, so any difference would come
  // from the sizes or the line passed on.
  EXPECT_EQ(GetRakerAngAndLen(*pRaker, 0, pStep->GetKey(), pt, 1),
            GetRakerAngleOnSurface(pDanmyun->m_arrDesignedSurface, pt, sizes, 1));
  const double q = GetRakerAngAndLen(*pRaker, 0, pStep->GetKey(), pt, 0);
  // The drop is close to 5000 and the run stays below 3000, so the line must be steeper than 45
  // degrees. A width left at 3.0 would not give this geometry.
  EXPECT_GT(q, 45.0);
  EXPECT_LT(q, 90.0);

  // The raker's own members answer the same for each flag.
  for (int bFlag = 0; bFlag < 2; ++bFlag)
  {
    SCOPED_TRACE(bFlag);
    EXPECT_EQ(pRaker->GetRakerAngAndLen(0, pStep->GetKey(), pt, bFlag),
              GetRakerAngAndLen(*pRaker, 0, pStep->GetKey(), pt, bFlag));
    EXPECT_EQ(pRaker->GetRakerHorOrVerLength(0, pStep->GetKey(), pt, bFlag),
              GetRakerHorOrVerLength(*pRaker, 0, pStep->GetKey(), pt, bFlag));
  }
}

class LengthTables : public ::testing::Test
{
protected:
  CTinyProject m_project{1};
  CKsarObj& m_site = *m_project.Site(0);

  // A wall from a to b (plan, m) with its top at dTop and one segment, and a built side pile at
  // dDist (m) along it.
  CKsarRetainingWall& AddWallWithPile(const CDPoint& a, const CDPoint& b, double dTop, double dDist)
  {
    CKsarRetainingWall* pWall = m_site.AddRetainingWall();
    CVectorArray upper, lower;
    upper.Add(CVector(a.x, a.y, dTop));
    upper.Add(CVector(b.x, b.y, dTop));
    lower.Add(CVector(a.x, a.y, 0.0));
    lower.Add(CVector(b.x, b.y, 0.0));
    pWall->SetArrBasicPosUpper(upper);
    pWall->SetArrBasicPosLower(lower);
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    // The segment repeats the wall's own lines, so wall and segment cover the same stretch.
    pBit->SetBoundaryUpper(upper);
    pBit->SetBoundaryLower(lower);
    const CDPoint p = a + (b - a).GetUnitVector() * dDist;
    CKsarSidePile* pPile = pWall->AddSidePile();
    // The distance is stored in millimetres while the geometry is in metres: 2.0 along the wall is
    // set as 2000.
    pPile->SetDistance(dDist * 1000.0);
    m_project.AddBeam(pPile, CVector(p.x, p.y, dTop), CVector(p.x, p.y, dTop - 15.0));
    return *pWall;
  }
};

TEST_F(LengthTables, SidePileRowsWithoutGroundTakeTheirOwnWallsLevels)
{
  CKsarRetainingWall& wallA = AddWallWithPile(CDPoint(0, 0), CDPoint(10, 0), 10.0, 2.0);
  CKsarRetainingWall& wallB = AddWallWithPile(CDPoint(10, 0), CDPoint(10, 8), 12.0, 3.0);
  ASSERT_EQ(m_site.ComputePile(-1), 2);
  ASSERT_EQ(m_site.GetPileSize(), 2);
  const CKsarPile* pA = static_cast<const CKsarPile*>(m_site.m_arrPile[0]);
  const CKsarPile* pB = static_cast<const CKsarPile*>(m_site.m_arrPile[1]);
  // The order of the rows is not assumed. Stations run on from wall to wall, so the row of the
  // second wall is offset by the length of the first, 10 or 8.
  const bool bAFirst = pA->GetKeyDataRWall() == wallA.GetKey();
  const CKsarPile* pRowA = bAFirst ? pA : pB;
  const CKsarPile* pRowB = bAFirst ? pB : pA;
  const double dLengthFirst = bAFirst ? 10.0 : 8.0;
  EXPECT_NEAR(pRowA->m_dStation, bAFirst ? 2.0 : 2.0 + dLengthFirst, 1e-9);
  EXPECT_NEAR(pRowB->m_dStation, bAFirst ? 3.0 + dLengthFirst : 3.0, 1e-9);
  // The second wall's row reads its own wall at the pile, not a station beyond its end.
  const double dGroundB = wallB.GetDistVectorByType(1, 3.0, 1.0).z;
  // Zero would also be the value of a level never filled in, so the next comparison only counts
  // with a ground level other than 0.
  EXPECT_NE(dGroundB, 0.0);
  EXPECT_EQ(pRowB->m_dElevGround, dGroundB);
  EXPECT_EQ(pRowA->m_dElevGround, wallA.GetDistVectorByType(1, 2.0, 1.0).z);
  EXPECT_EQ(pRowB->GetKeyDataPile(), "") << "no geological column: no pile key and no lengths";
  EXPECT_EQ(pRowB->m_dCount, 0.0);
  EXPECT_EQ(pRowB->m_dLength[4], 0.0);

  // Sheet-pile walls add nothing; the rows stay.
  wallA.GetDBDataLast()->m_nSectionKind = 2;
  wallB.GetDBDataLast()->m_nSectionKind = 2;
  // The return value is the number of rows held, not the number added by this call.
  EXPECT_EQ(m_site.ComputePile(-1), 2);
}

TEST_F(LengthTables, AnchorsWithoutWallOrColumnAddNoRow)
{
  CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
  pStep->AddDataEarthAnchor(CString(), 0);
  EXPECT_EQ(m_site.ComputeAnchor(), 0);
  EXPECT_EQ(m_site.GetAnchorSize(), 0);
}

TEST_F(SiteTables, GeneralPlanTableRowsTwoNamesARow)
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(&m_site);
  ASSERT_NE(pDB, nullptr);
  CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
  pStep->SetStep(0);
  EXPECT_EQ(m_site.GetGenPlanTableRows("no level"), 0);
  EXPECT_EQ(m_site.GetGenPlanTableRows(pStep->GetKey()), 0);
  // Three struts of two distinct sections.
  const char* strutNames[] = {"H-300x300x10x15", "H-350x350x12x19", "H-300x300x10x15"};
  for (int i = 0; i < 3; ++i)
  {
    CKsarStrut* pStrut = AddStrut(*pStep, 5.0);
    // Each strut needs its own type record before it is renamed; with a shared one the last name
    // would replace the others.
    pStrut->SetIdxDB(i);
    ASSERT_NE(pStrut->GetDBMatBeam(), nullptr);
    pStrut->GetDBMatBeam()->m_strName = strutNames[i];
  }
  EXPECT_EQ(m_site.GetGenPlanTableRows(pStep->GetKey()), 1);
  // A middle-pile section of the site and of a deck is one name: three names, two rows.
  CKsarTMidPile* pSitePile = m_site.AddDataMidPile(CString());
  ASSERT_NE(pSitePile->GetDBMatBeam(), nullptr);
  pSitePile->GetDBMatBeam()->m_strName = "H-250x250x9x14";
  CKsarLMidPile* pDeckPile = m_site.AddBokgong()->AddMidPile();
  ASSERT_NE(pDeckPile->GetDBMatBeam(), nullptr);
  pDeckPile->GetDBMatBeam()->m_strName = "H-250x250x9x14";
  EXPECT_EQ(m_site.GetGenPlanTableRows(pStep->GetKey()), 2);
  // The count is rounded up to full pairs: 1 or 2 names take one row, 3 or 4 take two. The fourth
  // name fills the second row.
  pDeckPile->GetDBMatBeam()->m_strName = "H-200x200x8x12";
  EXPECT_EQ(m_site.GetGenPlanTableRows(pStep->GetKey()), 2) << "four names";

  CKsarOptionLayer* pOption = m_site.AddOptLayer(-1, "opt");
  pOption->m_arrLayer.RemoveAll();
  pOption->m_arrLayer.Add(1.0);
  pOption->m_arrLayer.Add(0.0);
  // The new layer is reached as the last one, whatever the site held before. Its first entry
  // switches the only level here: 1.0 gives that level's two rows, 0.0 gives none.
  EXPECT_EQ(m_site.GetGenPlanTableRowsAtGroup(static_cast<LONG>(m_site.GetOptLayerSize() - 1)), 2);
  pOption->m_arrLayer[0] = 0.0;
  EXPECT_EQ(m_site.GetGenPlanTableRowsAtGroup(static_cast<LONG>(m_site.GetOptLayerSize() - 1)), 0);
  EXPECT_EQ(m_site.GetGenPlanTableRowsAtGroup(99), 0);
}

TEST_F(LengthTables, WaleMetByAStandNearEitherEnd)
{
  CKsarRetainingWall& wall = AddWallWithPile(CDPoint(0, 0), CDPoint(10, 0), 10.0, 5.0);
  CSmartEntity* pWallEtt = m_project.AddPiece(&wall);
  CKsarSppStep* pStep = m_site.AddDataSppStep(CString());
  pStep->SetElevation(8.0);
  CKsarWale* pWale = pStep->AddWale();
  CSmartEntity* pWaleEtt = m_project.AddBeam(pWale, CVector(0, 0, 8), CVector(10, 0, 8));
  // The wale's beam has to name both its wall and its level; the position query below goes through
  // these links.
  pWaleEtt->SetEttKeyRef(pWallEtt->GetKey(), CString());
  pWaleEtt->SetRfKeySppStep(pStep->GetKey());
  CVector vStt, vEnd;
  CDPoint cut1, cut2;
  // This is a precondition as well as a check: vStt places the stand, so a failed query would
  // leave the cases below without meaning.
  ASSERT_TRUE(wall.GetVPosWale(pStep->GetKey(), pWale->GetKey(), 0, vStt, vEnd, cut1, cut2, 0, 0));
  // A stand across the wale's wall-side face, in mm, crossing it a quarter of the way from A.
  const double y = vStt.y * 1000.0;
  const CDPoint a(5000.0, y - 1000.0);
  const CDPoint b(5000.0, y + 3000.0);
  // The crossing lies 1000 from a on a stand of 4000. Flag 1 accepts a wale near the first point
  // and flag 0 one near the second, so swapping the points swaps the flag that finds it.
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand(pStep->GetKey(), a, b, 1), pWale->GetKey());
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand(pStep->GetKey(), a, b, 0), "");
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand(pStep->GetKey(), b, a, 0), pWale->GetKey());
  pWale->SetbUse(FALSE);
  EXPECT_EQ(m_site.GetKeyWaleMeetAtStand(pStep->GetKey(), a, b, 1), "");
}

} // namespace
