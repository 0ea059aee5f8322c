// The take-off of sheet-pile walls per station, of the horizontal bracing between struts with its
// side selector and of raker base wales from the level's raker-base geometry, and the length a
// soil group's side piles cover.
#include "Site/KsarObj.h"
#include "Fixture/PointRows.h"

#include "Fixture/TinyProject.h"
#include "TakeOffTestRecords.h"
#include "TakeOff/TakeOffKinds.h"

#include "Deck/KsarLinning.h"
#include "Site/TempJewon.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/VectorArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using ksar::test::Catalogue;
using ksar::test::CTinyProject;
using ksar::test::Records;

namespace
{

using ksar::test::Points;

// A straight wall along x from 0 to dLength, top 10, bottom 0, one segment covering it.
CKsarRetainingWall& AddWall(CKsarObj& site, double dLength)
{
  // The wall line and the outline of its one segment use the same points, so the segment leaves no
  // stretch of the wall without a type. Tests that need another section change the wall's record
  // or catalogue type afterwards.
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  pWall->SetArrBasicPosUpper(Points({CVector(0, 0, 10), CVector(dLength, 0, 10)}));
  pWall->SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(dLength, 0, 0)}));
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(Points({CVector(0, 0, 10), CVector(dLength, 0, 10)}));
  pBit->SetBoundaryLower(Points({CVector(0, 0, 0), CVector(dLength, 0, 0)}));
  return *pWall;
}

// The number of stations follows from the pile width: 2.0 m of 400 mm piles gives 5 and 3.2 m
// gives 8. Box type 2 adds a record at every second station (2 of 5), type 3 at two of every four
// (4 of 8).
TEST(SheetPileTakeOff, OneWallPilePerStationAndBoxPilesByBoxType)
{
  struct Case
  {
    const char* name;
    LONG nBoxType;
    double dWallLength; // m, of 400 mm piles
    INT_PTR nStations;
    INT_PTR nRecords;
  };
  const Case cases[] = {
      {"plain U piles", 0, 2.0, 5, 5},
      {"alternate box, five stations", 2, 2.0, 5, 5 + 2},
      {"alternate double box, eight stations", 3, 3.2, 8, 8 + 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarRetainingWall& wall = AddWall(site, c.dWallLength);
    CKsarDBRetainingWall* pRecord = wall.GetDBDataLast();
    ASSERT_NE(pRecord, nullptr);
    // Section kind 2 makes the wall's side piles sheet piles; with kind 0 the same wall lists
    // none.
    pRecord->m_nSectionKind = 2;
    CDBMatSheetPile& section = *pRecord->m_pSheetPile;
    section.m_dB = 400;
    section.m_dH = 170;
    section.m_dT = 15.5;
    // 76.17 kg/m is 0.07617 t/m, cut to 0.0761 at four decimals. Rounding to nearest would give
    // 0.0762 and fail the weight count below.
    section.m_dWeightPile = 76.17; // rounded down to the box's wall pile weight
    section.m_nBoxType = c.nBoxType;
    // The box's two U piles by their ids in the U-pile table of the section database.
    CKsarDBDefault& db = Catalogue(project);
    // The ids below come out of the section database, so it has to be open before they are looked
    // up.
    ASSERT_TRUE(db.m_DBControl.IsOpenDB());
    section.m_nLeft = db.SetCalcDataSheetPile("U-400x170x15.5", 0, 0)->m_nID;
    section.m_nRight = db.SetCalcDataSheetPile("U-400x100x10.5", 0, 0)->m_nID;
    ASSERT_GT(section.m_nLeft, 0);
    ASSERT_GT(section.m_nRight, 0);
    CDoubleArray stations;
    // The expected lengths are taken at the wall's own stations, so the test follows the wall's
    // geometry instead of repeating it.
    ASSERT_TRUE(wall.GetDefaultSidePileDistSheet(stations));
    ASSERT_EQ(stations.GetSize(), c.nStations);
    std::vector<double> expected;
    for (INT_PTR i = 0; i < stations.GetSize(); ++i)
      expected.push_back(std::round(wall.GetLenSheetPile(stations[i]) * 1000.0) / 1000.0);
    ASSERT_GT(expected[0], 0.0);

    ASSERT_TRUE(site.MakeJewonListAll(0));
    const auto piles = Records(site.m_arrJewon, TakeOffKind::SheetPile);
    ASSERT_EQ(static_cast<INT_PTR>(piles.size()), c.nRecords);
    for (const CTempJewon* p : piles)
    {
      EXPECT_EQ(p->m_nSectionType, 5);
      EXPECT_EQ(p->m_nGroupIndex, 0) << "sheet-pile walls count from 0";
      // Sheet piles use extra rate 4; horizontal bracing uses rate 3 and deck plates rate 1.
      EXPECT_EQ(p->m_dExtraFactor, 1.0 + site.m_dExtraRate4 * 0.01);
      EXPECT_NE(std::find(expected.begin(), expected.end(), p->m_dLength), expected.end())
          << "the wall's sheet-pile length at a station, rounded at 3 decimals";
      ASSERT_EQ(p->m_arrKey.GetSize(), 1);
      EXPECT_EQ(p->m_arrKey[0], wall.GetKey());
    }
    // Wall piles weigh 76.1 kg/m (rounded down to 0.0761 t/m), box piles 48.0 kg/m (not rounded).
    INT_PTR nWallPiles = 0;
    INT_PTR nBoxPiles = 0;
    for (const CTempJewon* p : piles)
    {
      // The two kinds of record share section type, group and wall key, so the unit weight is what
      // separates them.
      nWallPiles += p->m_dUnitWeight == 0.0761 ? 1 : 0;
      nBoxPiles += p->m_dUnitWeight == 0.048 ? 1 : 0;
    }
    EXPECT_EQ(nWallPiles, c.nStations);
    // With the wall piles counted above, this also shows that no record has a third weight.
    EXPECT_EQ(nBoxPiles, c.nRecords - c.nStations);
    if (c.nBoxType == 0)
    {
      EXPECT_EQ(piles[0]->m_dJewonH, 170);
      EXPECT_EQ(piles[0]->m_dJewonB, 400);
      EXPECT_EQ(piles[0]->m_dJewonT1, 15.5);
      // A sheet pile has a single thickness, so the second one stays 0.
      EXPECT_EQ(piles[0]->m_dJewonT2, 0);
    }
  }
}

TEST(SheetPileTakeOff, WallsOfOtherSidePileKindsGiveNoSheetPiles)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall& wall = AddWall(site, 2.0);
  wall.GetDBDataLast()->m_nSectionKind = 0;
  // The sheet-pile width is filled in on purpose: the list must stay empty because of the section
  // kind, not because a width is missing.
  wall.GetDBDataLast()->m_pSheetPile->m_dB = 400;
  ASSERT_TRUE(site.MakeJewonListAll(0));
  EXPECT_TRUE(Records(site.m_arrJewon, TakeOffKind::SheetPile).empty());
}

// Here the length is rounded before it is tested against 0.1 m, so 0.1004 becomes 0.1 and drops
// out. A strut of 0.1001 m is still listed, because struts are tested before rounding.
TEST(HBracingTakeOff, LengthRoundedFirstAndTheSideSelectorTravelsWithTheRecord)
{
  struct Case
  {
    const char* name;
    double dLength;
    int nSide;
    bool bListed;
    double dListed;
  };
  const Case cases[] = {
      {"3.0004 m is listed as 3.0", 3.0004, 0, true, 3.0},
      {"second side selector", 2.5, 1, true, 2.5},
      {"0.1004 m rounds to 0.1 and is not listed", 0.1004, 0, false, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarSppStep* pLevel = site.AddDataSppStep("");
    CKsarStrutBracing* pBracing = pLevel->AddDataHBracing("");
    ASSERT_NE(pBracing, nullptr);
    // The side selector must reach the record's value array, since the level and bracing keys
    // alone do not say which side is meant.
    pBracing->SetType(c.nSide);
    const CDBMatBeam* pBeam = pBracing->GetDBMatBeam();
    ASSERT_NE(pBeam, nullptr);
    project.AddBeam(pBracing, CVector(0, 0, 5), CVector(c.dLength, 0, 5));
    ASSERT_TRUE(site.MakeJewonListAll(0));
    const auto records = Records(site.m_arrJewon, TakeOffKind::HBracing);
    ASSERT_EQ(records.size(), c.bListed ? 1u : 0u);
    if (!c.bListed)
      continue;
    const CTempJewon& r = *records[0];
    EXPECT_EQ(r.m_dLength, c.dListed);
    // Converts kg/m to t/m and cuts after four decimals, always downwards.
    const double dUnit = std::floor(pBeam->m_dWeight * 0.001 * 10000.0) / 10000.0;
    EXPECT_NEAR(r.m_dUnitWeight, dUnit, 1e-12);
    EXPECT_EQ(r.m_dExtraFactor, 1.0 + site.m_dExtraRate3 * 0.01);
    ASSERT_EQ(r.m_arrValue.GetSize(), 1) << "the write-back needs the side selector";
    EXPECT_EQ(r.m_arrValue[0], c.nSide);
    EXPECT_EQ(r.m_nGroupIndex, pLevel->GetStep());
  }
}

TEST(RakerBaseWaleTakeOff, NoBaseWaleWithoutTwoBasePoints)
{
  // The level's raker-base geometry gives the two wale points only in its outline modes; where it
  // gives another number of points the base wale has length 0 and is not listed.
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CKsarRaker* pRaker = pLevel->AddDataRaker("", 0);
  project.AddBeam(pRaker, CVector(0, 0, 10), CVector(0, 8.5, 10));
  CVectorArray points;
  pLevel->GetVPosRakerBase(pRaker->GetKey(), 2, &points);
  // States the precondition: were the level to give two points here, the rest of the test would
  // check nothing useful.
  ASSERT_NE(points.GetSize(), 2);
  ASSERT_TRUE(site.MakeJewonListAll(0));
  // The missing wale must not take the raker itself out of the list.
  EXPECT_EQ(Records(site.m_arrJewon, TakeOffKind::Raker).size(), 1u);
  EXPECT_TRUE(Records(site.m_arrJewon, TakeOffKind::RakerBaseWale).empty());
  EXPECT_EQ(site.m_arrJewonRakerB.GetSize(), 0);
  // The builder is also run alone, without the full rebuild around it, and must add nothing to the
  // list that is already there.
  site.MakeJowonList_RakerWale(0);
  EXPECT_TRUE(Records(site.m_arrJewon, TakeOffKind::RakerBaseWale).empty());
}

// The length is the largest distance less the smallest among the piles in use, in millimetres:
// 7000 - 1000 = 6000.
TEST(SidePileLength, FromTheFirstToTheLastPileInUse)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetSidePileLen(0), 0.0) << "no wall";
  CKsarRetainingWall& wall = AddWall(site, 10.0);
  wall.GetDBDataLast()->m_nSectionKind = 0;
  // Added out of order, so taking the first and last pile as stored would give 3000.
  for (double dMM : {4000.0, 1000.0, 7000.0})
    wall.AddSidePile()->SetDistance(dMM);
  CKsarSidePile* pUnused = wall.AddSidePile();
  pUnused->SetDistance(9500.0);
  // If this pile were counted, the result would be 8500.
  pUnused->SetUse(FALSE);
  EXPECT_NEAR(site.GetSidePileLen(0), 6000.0, 1e-6);
  EXPECT_EQ(site.GetSidePileLen(-1), 0.0);
  // A group number out of range, negative or too high, gives 0 just as a site without walls does.
  EXPECT_EQ(site.GetSidePileLen(3), 0.0) << "no such soil group";
}

// Deck plates weigh count times the weight of one plate, with no length in the product: three
// plates of 0.28 t give 0.84 t although each is 1.99 m long.
TEST(DeckPlateTakeOff, CountOfBoardsTimesThePlateWeight)
{
  struct Case
  {
    const char* name;
    double dWidth; // mm
    int nBoards;
  };
  const Case cases[] = {
      {"three plates", 750.0, 3},
      {"a plate without width still weighs count x unit weight", 0.0, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarDBBokgong& plate = *Catalogue(project).GetBokgong(0);
    // Dimensions 0, 1 and 2 are width, length and height in mm, and 4 is the weight of one plate
    // in kg. A width of 0 brings the area to 0 but leaves the weight alone.
    plate.m_dDim[0] = c.dWidth;
    plate.m_dDim[1] = 1990.0;
    plate.m_dDim[2] = 200.0;
    plate.m_dDim[4] = 280.0;
    CKsarLinning* pDeck = site.AddBokgong();
    ASSERT_NE(pDeck, nullptr);
    pDeck->SetIdxBokgong(0);
    // Each board adds one to the count of a single record; boards are not listed one by one.
    for (int i = 0; i < c.nBoards; ++i)
      pDeck->AddLinningBoard();
    ASSERT_TRUE(site.MakeJewonListAll(0));
    const auto plates = Records(site.m_arrJewon, TakeOffKind::DeckPlate);
    ASSERT_EQ(plates.size(), 1u);
    const CTempJewon& r = *plates[0];
    EXPECT_EQ(r.m_nSectionType, 7);
    EXPECT_EQ(r.m_dLength, 1.99);
    EXPECT_EQ(r.m_dCount, c.nBoards);
    EXPECT_EQ(r.m_dUnitWeight, 0.28);
    EXPECT_NEAR(r.m_dWeight, c.nBoards * 0.28, 1e-12);
    EXPECT_NEAR(r.m_dWeightTotal, c.nBoards * 0.28 * (1.0 + site.m_dExtraRate1 * 0.01), 1e-12);
    // At a width of 750 the area is 1.4925 square metres, halfway between two values at three
    // decimals, so the order of these multiplications can decide which way it rounds.
    const double dArea = std::round(1990.0 * c.dWidth * 1e-6 * 1000.0) / 1000.0;
    EXPECT_NEAR(r.m_dAreaUnit, dArea, 1e-12);
    EXPECT_NEAR(r.m_dAreaTotal, c.nBoards * dArea, 1e-12);
    EXPECT_EQ(r.m_dPlateL, 1990.0);
    EXPECT_EQ(r.m_dPlateH, 200.0);
    EXPECT_EQ(r.m_nGroupIndex, 0);
  }
}

TEST(SidePileTakeOff, PilesKeepTheBuriedLengthOfTheirLastRecord)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall& wall = AddWall(site, 10.0);
  // Ties the segment to catalogue type (0, 0), the entry whose section kind is set on the next
  // line. The kind is set in the wall's own record as well, so that both sources agree.
  wall.SetBitDBIndex(wall.GetBitKeyOfTopElev(), 0); // the single segment's type gives the section
  Catalogue(project).GetRetainingWall(0, 0)->m_nSectionKind = 0;
  wall.GetDBDataLast()->m_nSectionKind = 0;
  ASSERT_EQ(wall.GetSidePileBeamType(), 0);
  CKsarSidePile* pListed = wall.AddSidePile();
  // From z = 10 down to z = -2, hence the listed 12.0 m.
  project.AddBeam(pListed, CVector(2, 0, 10), CVector(2, 0, -2));
  CKsarSidePile* pShort = wall.AddSidePile();
  project.AddBeam(pShort, CVector(4, 0, 10), CVector(4, 0, 9.9)); // rounds to 0.1: no record
  // Both piles start with the same value that is not 0, so the one changed by the rebuild can be
  // told from the one left alone.
  pListed->SetTakeOffValue(1.25);
  pShort->SetTakeOffValue(1.25);
  ASSERT_TRUE(site.MakeJewonListAll(0));
  const auto piles = Records(site.m_arrJewon, TakeOffKind::SidePile);
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(piles[0]->m_dLength, 12.0);
  EXPECT_EQ(piles[0]->m_nGroupIndex, 0);
  // A wall without a soil-cement or cast-in-place part has no buried length: 0 is written back.
  EXPECT_EQ(piles[0]->m_dLengthBurying, 0.0);
  // The rebuild also writes back to the pile, so the old 1.25 is replaced by the value of its new
  // record.
  EXPECT_EQ(pListed->GetTakeOffValue(), 0.0);
  EXPECT_EQ(pShort->GetTakeOffValue(), 1.25) << "a pile without a record is left as it was";
}

TEST(SidePileTakeOff, APileGivenItsOwnSectionIsListedInIt)
{
  // The wall type's side piles are of one section; the side-pile page gave one pile H-300 (94.0 kg/m
  // in the section database: 0.0940 t/m), the other keeps the wall type's.
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall& wall = AddWall(site, 10.0);
  wall.SetBitDBIndex(wall.GetBitKeyOfTopElev(), 0);
  CKsarDBRetainingWall& type = *Catalogue(project).GetRetainingWall(0, 0);
  type.m_nSectionKind = 0;
  wall.GetDBDataLast()->m_nSectionKind = 0;
  // If the two sections had the same depth, a pile listed in the wrong one would go unnoticed.
  ASSERT_NE(type.m_pBeam->m_dH, 300.0) << "the wall type's section must differ from the pile's";
  CKsarSidePile* pOwn = wall.AddSidePile();
  project.AddBeam(pOwn, CVector(2, 0, 10), CVector(2, 0, -2));
  const CString strOwn = pOwn->GetKey();
  CKsarSidePile* pTyped = wall.AddSidePile();
  project.AddBeam(pTyped, CVector(4, 0, 10), CVector(4, 0, -2));
  // The section is assigned by pile key and section name; the other pile must not be touched.
  wall.SetSidePileBeam(strOwn, "H-300x300x10x15");
  ASSERT_EQ(pOwn->GetMatBeam().m_strName, "H-300x300x10x15");
  ASSERT_TRUE(site.MakeJewonListAll(0));
  const auto piles = Records(site.m_arrJewon, TakeOffKind::SidePile);
  ASSERT_EQ(piles.size(), 2u);
  for (const CTempJewon* p : piles)
  {
    // Side-pile records hold the wall's key first and the pile's second. The size is checked
    // before the second is read, and a record without it is compared with the wall type's section.
    const bool bOwn = p->m_arrKey.GetSize() > 1 && p->m_arrKey[1] == strOwn;
    SCOPED_TRACE(bOwn ? "own section" : "the wall type's");
    EXPECT_EQ(p->m_dJewonH, bOwn ? 300.0 : type.m_pBeam->m_dH);
    EXPECT_EQ(p->m_dJewonB, bOwn ? 300.0 : type.m_pBeam->m_dB);
    EXPECT_EQ(p->m_dJewonT1, bOwn ? 10.0 : type.m_pBeam->m_dT1);
    EXPECT_EQ(p->m_dJewonT2, bOwn ? 15.0 : type.m_pBeam->m_dT2);
    if (bOwn)
    {
      EXPECT_NEAR(p->m_dUnitWeight, 0.0940, 1e-12);
    }
  }
}

} // namespace
