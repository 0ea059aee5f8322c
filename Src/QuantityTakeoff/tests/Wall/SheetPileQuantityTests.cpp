// Sheet-pile quantities: driving per pile, corners where two sheet-pile walls meet, joints by the
// joint length, and guide piles and beams per installation length, with the zero lengths that give
// notes instead of records.
#include "Site/QuantityTestSite.h"

#include "Fixture/PointRows.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatSheetPile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

// A sheet-pile wall from (x0, y0) to (x1, y1), top 10 m and bottom 0, on catalogue record nRecord.
CKsarRetainingWall* AddSheetWall(CQuantityTestSite& s, CVector a, CVector b, LONG nRecord = 0)
{
  CKsarRetainingWall* pWall = s.f.site.AddRetainingWall();
  // The record index must be set on the wall because the segment below gets none of its own. Index
  // 0 is the default record, and a test that passes 1 has to append that record to the catalogue
  // first.
  pWall->SetIdxDBLast(nRecord);
  pWall->SetArrBasicPosUpper(Points({CVector(a.x, a.y, 10), CVector(b.x, b.y, 10)}));
  pWall->SetArrBasicPosLower(Points({CVector(a.x, a.y, 0), CVector(b.x, b.y, 0)}));
  // One segment covers the whole wall face, since it takes the very rows just stored on the wall.
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
  pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
  return pWall;
}

// Turns an existing catalogue record into a sheet-pile one in place. The section sizes are in
// millimetres: 400 gives the 0.4 m pile pitch behind the expected pile counts, and the three sizes
// appear in the text U-400x150x13.1. Call it before Compute.
void MakeSheetRecord(CKsarDBRetainingWall& db)
{
  db.m_nWallKind = 6;
  db.m_nSectionKind = 2;
  db.m_pSheetPile->m_nBoxType = 0;
  db.m_pSheetPile->m_dB = 400.0;
  db.m_pSheetPile->m_dH = 150.0;
  db.m_pSheetPile->m_dT = 13.1;
}

CKsarDBDefault& Catalogue(CQuantityTestSite& s)
{
  return *GetDBDefaultOfTemp(&s.f.site);
}

} // namespace

// One wall with untouched options. The pile count comes from 45 / 0.4 = 112.5, where the half pile
// counts as a whole one, so 113 driving records are expected, one per pile.
TEST(BMSheetPile, FortyFiveMetreWallWithDefaults)
{
  CQuantityTestSite s;
  MakeSheetRecord(*Catalogue(s).GetRetainingWall(0, 0));
  CKsarRetainingWall* pWall = AddSheetWall(s, CVector(0, 0, 0), CVector(45, 0, 0));
  // The counts below divide this length, so a wrong wall set-up stops the test here and not in a
  // less telling count.
  ASSERT_DOUBLE_EQ(pWall->GetLength(1), 45.0);
  s.Compute();

  // 45 m of 0.4 m piles: 113 piles of 11.5 m (10 m of wall and the default extensions).
  const auto driving = s.Records(0, 7);
  ASSERT_EQ(driving.size(), 113u);
  for (const CBMDataTemp* r : driving)
  {
    EXPECT_EQ(r->m_strSize[0], "U-400x150x13.1");
    EXPECT_EQ(r->m_strMidClass, s.f.site.GetPtrTmpOptBMData()->GetTypeSheetPile());
    EXPECT_EQ(r->m_strShowFormula, "11.500");
    EXPECT_TRUE(r->m_strCalcFormula.IsEmpty());
    EXPECT_DOUBLE_EQ(r->GetResult(), 11.5);
    EXPECT_EQ(r->m_strUnit, "m");
    EXPECT_EQ(r->m_nUnitCode, 5);
    EXPECT_EQ(r->m_strMemberKey, pWall->GetKey());
  }
  EXPECT_TRUE(s.Records(0, 8).empty()) << "no corner";
  EXPECT_TRUE(s.Records(0, 9).empty()) << "11.5 m piles are below the 15 m joint length";

  const auto piles = s.Records(0, 10);
  // The formula text keeps the plain quotient while the result is a whole number of times: 45 /
  // 300 = 0.15 counts as 1.
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(piles[0]->m_strShowFormula, "45.000 / 300.000");
  EXPECT_EQ(piles[0]->GetResult(), 1.0);
  EXPECT_EQ(piles[0]->m_strRemark, "300.00m당 1회");
  EXPECT_EQ(piles[0]->m_strUnit, "회");
  EXPECT_EQ(piles[0]->m_strMemberKey, pWall->GetKey());
  const auto beams = s.Records(0, 11);
  // By the same rule 45 / 10 = 4.5 counts as 5.
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->m_strShowFormula, "45.000 / 10.000");
  EXPECT_EQ(beams[0]->GetResult(), 5.0);
  EXPECT_EQ(beams[0]->m_strRemark, "10.00m당 1회");
  EXPECT_TRUE(s.pObj->GetNotes().IsEmpty());
}

// Every case starts from a fresh site with one 10 m wall and changes a single thing before
// Compute, so a differing count points at that change.
TEST(BMSheetPile, CornersJointsAndZeroLengths)
{
  struct Case
  {
    const char* name;
    std::function<void(CQuantityTestSite&)> setUp; // after one 10 m sheet-pile wall along x
    size_t nCorners;
    size_t nJoints;
    size_t nGuidePiles;
    size_t nGuideBeams;
    int nNotes;
  };
  // Builds a set-up step for one joint length. The inner lambda copies d because it runs long
  // after this call has returned.
  const auto jointLength = [](double d)
  { return [d](CQuantityTestSite& s) { s.f.site.GetPtrTmpOptBMData()->m_dSheetPileJointLen = d; }; };
  // The 10 m wall holds 10 / 0.4 = 25 piles of 11.5 m. A joint length of 11.5 gives 25 joints, one
  // per pile, so an equal length counts as reached; 11.51 gives none.
  const Case cases[] = {
      {"a pile of exactly the joint length", jointLength(11.5), 0, 25, 1, 1, 0},
      {"piles 0.01 m shorter than the joint length", jointLength(11.51), 0, 0, 1, 1, 0},
      {"joint length 0: no joints, a note", jointLength(0.0), 0, 0, 1, 1, 1},
      {"two sheet-pile walls meeting end to start",
       [](CQuantityTestSite& s) { AddSheetWall(s, CVector(10, 0, 0), CVector(10, 10, 0)); }, 1, 0, 1, 1, 0},
      {"a sheet-pile wall meeting a wall of H piles",
       [](CQuantityTestSite& s)
       {
         // Record 0 carries the sheet piles, so the H-pile type goes to index 1 and the second
         // wall is put on it. The walls still meet at x = 10, which shows that the meeting point
         // alone makes no corner.
         CKsarDBRetainingWall* pH = Catalogue(s).AddTempSoilWall(1);
         ASSERT_NE(pH, nullptr);
         pH->m_nWallKind = 0;
         pH->m_nSectionKind = 0;
         AddSheetWall(s, CVector(10, 0, 0), CVector(10, 10, 0), 1);
       },
       0, 0, 1, 1, 0},
      {"guide-pile length 0 on the wall's record: no guide piles, a note",
       [](CQuantityTestSite& s) { Catalogue(s).GetRetainingWall(0, 0)->m_dGuideSpace = 0.0; }, 0, 0, 0, 1, 1},
      {"guide-beam interval 0: no guide beams, a note",
       [](CQuantityTestSite& s) { s.f.site.GetPtrTmpOptBMData()->m_dGuideBeamPerMeter = 0.0; }, 0, 0, 1, 0,
       1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    MakeSheetRecord(*Catalogue(s).GetRetainingWall(0, 0));
    const CKsarRetainingWall* pWall = AddSheetWall(s, CVector(0, 0, 0), CVector(10, 0, 0));
    // The joint cases are set exactly at this length and 0.01 m above it, so they mean something
    // only while the pile is 11.5 m long: 10 m of wall and 1.5 m of extensions.
    ASSERT_DOUBLE_EQ(pWall->GetLenSheetPile(200.0), 11.5);
    c.setUp(s);
    s.Compute();
    EXPECT_EQ(s.Records(0, 8).size(), c.nCorners);
    const auto joints = s.Records(0, 9);
    EXPECT_EQ(joints.size(), c.nJoints);
    for (const CBMDataTemp* r : joints)
    {
      // The remark prints the joint length in force with two decimals. The fixed text fits because
      // the case with 11.5 is the one that expects joints.
      EXPECT_EQ(r->m_strRemark, "11.50m이상");
      EXPECT_EQ(r->GetResult(), 1.0);
      EXPECT_EQ(r->m_strUnit, "개소");
    }
    // These are numbers of records, not results. With two sheet-pile walls there is still one
    // guide-pile and one guide-beam record, not one per wall.
    EXPECT_EQ(s.Records(0, 10).size(), c.nGuidePiles);
    EXPECT_EQ(s.Records(0, 11).size(), c.nGuideBeams);
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.nNotes);
  }
}

TEST(BMSheetPile, SiteWithoutSheetPileWallsGetsNoRecord)
{
  CQuantityTestSite s;
  AddSheetWall(s, CVector(0, 0, 0), CVector(10, 0, 0)); // the default record: lagging with H piles
  s.Compute();
  // Codes 7 to 11 are driving, corners, joints, guide piles and guide beams, so the loop covers
  // every sheet-pile item checked above.
  for (int nCode = 7; nCode <= 11; ++nCode)
    EXPECT_TRUE(s.Records(0, nCode).empty()) << nCode;
}
