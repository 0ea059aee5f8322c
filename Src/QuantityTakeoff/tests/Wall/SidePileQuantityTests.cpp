// Side-pile quantities on one wall of H piles: driving, refilling with the net-length text, head
// trimming, pulling and joints by the joint length, with the options and zero lengths that change
// them.
#include "Site/BMRecord.h"
#include "Site/QuantityTestSite.h"
#include "Wall/WallTestSite.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/PointRows.h"
#include "Ground/KsarGeologicColSec.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "BoringData.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace ksar::test;

namespace
{

// A 10 m wall along x, top 10 m and bottom 0, on the default record (lagging with H piles).
CKsarRetainingWall* AddHPileWall(CQuantityTestSite& s)
{
  CKsarRetainingWall* pWall = s.f.site.AddRetainingWall();
  pWall->SetArrBasicPosUpper(Points({CVector(0, 0, 10), CVector(10, 0, 10)}));
  pWall->SetArrBasicPosLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
  pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
  return pWall;
}

// nPiles piles from the wall top down, dLength long, 1 m apart.
void AddPiles(CQuantityTestSite& s, CKsarRetainingWall& wall, int nPiles, double dLength, bool bUse = true)
{
  // Pile i stands at 0.5 + i metres, so up to ten piles fit on the 10 m wall, the last at 9.5 m.
  for (int i = 0; i < nPiles; ++i)
  {
    CKsarSidePile* pPile = wall.AddSidePile();
    // The distance along the wall is in millimetres and the entity's x below is in metres. Both
    // must name the same place: for i = 2 they are 2500 and 2.5.
    pPile->SetDistance(500.0 + 1000.0 * i);
    pPile->SetUse(bUse);
    const double x = 0.5 + i;
    // The beam entity gives the pile its length. A 20 m pile runs from z = 10 to z = -10, well
    // below the wall's bottom at 0.
    s.f.project.AddBeam(pPile, CVector(x, 0, 10), CVector(x, 0, 10 - dLength));
  }
}

std::string Formula(const CBMDataTemp* r)
{
  return r->m_strShowFormula.GetString();
}

} // namespace

// Runs the pile work items for one wall, changing the number, length and use of the piles or one
// option at a time.
TEST(BMSidePile, RecordsOfOneWall)
{
  struct Case
  {
    const char* name;
    int nPiles;
    double dLength;
    bool bUse;
    std::function<void(CKsarOptBMData&)> options;
    // Numbers of records, not of piles. Driving, trimming and pulling give one record for the
    // wall's equal piles, while refilling gives one for each pile.
    size_t nDriving, nRefill, nTrim, nPull;
    const char* joints; // formula of the one joint record, null: none
    int nNotes;
  };
  const auto none = [](CKsarOptBMData&) {};
  // A pile needs one joint fewer than the 15 m pieces it takes. 15.0 m is one piece and needs
  // none, 20.0 m is two pieces with one joint, and 30.1 m is three pieces with two. Ten piles of
  // 20.0 m therefore show 10 in their single joint record.
  const Case cases[] = {
      {"ten 20.0 m piles", 10, 20.0, true, none, 1, 10, 1, 1, "10", 0},
      {"15.0 m piles need no joint", 3, 15.0, true, none, 1, 3, 1, 1, nullptr, 0},
      {"a 30.1 m pile gets two joints", 1, 30.1, true, none, 1, 1, 1, 1, "2", 0},
      {"no applied pile gives no record", 4, 20.0, false, none, 0, 0, 0, 0, nullptr, 0},
      {"pulling off", 2, 20.0, true, [](CKsarOptBMData& o) { o.m_bHPilePulling = FALSE; }, 1, 2, 1, 0, "2",
       0},
      {"joint length 0: no joints, a note", 2, 20.0, true,
       [](CKsarOptBMData& o) { o.m_dHPileJointLen = 0.0; }, 1, 2, 1, 1, nullptr, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarRetainingWall* pWall = AddHPileWall(s);
    AddPiles(s, *pWall, c.nPiles, c.dLength, c.bUse);
    // The options are read during Compute, so they have to be changed before it.
    c.options(*s.f.site.GetPtrTmpOptBMData());
    s.Compute();

    const auto driving = s.Records(0, 13);
    // A fatal check, as the loop below would pass silently over an empty list. The case without
    // applied piles expects exactly that empty list.
    ASSERT_EQ(driving.size(), c.nDriving);
    for (const CBMDataTemp* r : driving)
    {
      // Measured as a length: n piles × 1.0 m, shown as such.
      CString f;
      // The text depends on the number of piles and not on their length: ten piles of 20.0 m still
      // show 10 x 1.00 and give 10.0.
      f.Format("%d x 1.00", c.nPiles);
      EXPECT_EQ(r->m_strShowFormula, f);
      EXPECT_EQ(r->GetResult(), c.nPiles * 1.0);
      EXPECT_EQ(r->m_strRemark, "항타길이로 산출");
      EXPECT_EQ(r->m_strMemberKey, pWall->GetKey());
    }
    const auto refill = s.Records(0, 15);
    ASSERT_EQ(refill.size(), c.nRefill);
    for (const CBMDataTemp* r : refill)
    {
      // Every pile top lies on the wall line: the plain mean length.
      CString f;
      f.Format("%.3f", c.dLength);
      EXPECT_EQ(r->m_strShowFormula, f);
      EXPECT_NEAR(r->GetResult(), c.dLength, 1e-9);
      EXPECT_EQ(r->m_strRemark, "총 천공 길이");
    }
    ASSERT_EQ(s.Records(0, 16).size(), c.nTrim);
    for (const CBMDataTemp* r : s.Records(0, 16))
    {
      CString f;
      f.Format("%d", c.nPiles);
      EXPECT_EQ(r->m_strShowFormula, f);
    }
    EXPECT_EQ(s.Records(0, 17).size(), c.nPull);
    const auto joints = s.Records(0, 18);
    // Must be fatal, because joints[0] is read next whenever the case expects a formula.
    ASSERT_EQ(joints.size(), c.joints ? 1u : 0u);
    if (c.joints)
    {
      EXPECT_EQ(Formula(joints[0]), c.joints);
      EXPECT_EQ(joints[0]->m_strRemark, "L = 15.000m 마다");
      EXPECT_TRUE(joints[0]->m_strPartName.IsEmpty());
    }
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.nNotes);
  }
}

// Piles of one wall built in two sections, each entered on its pile: the work items of each section
// count its own piles. By hand: three 12.0 m piles, two H-300 and one H-350: head trimming 2 and 1,
// driving 2 x 1.00 and 1 x 1.00 m, refilling 2 x 12.0 and 1 x 12.0 m; nothing names the wall type's
// default section, which no pile is built with.
TEST(BMSidePile, EachSectionOfAWallCountsItsOwnPiles)
{
  // The three piles share one wall and one length, so the section is the one thing that can split
  // their records.
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = AddHPileWall(s);
  AddPiles(s, *pWall, 3, 12.0);
  CStringArray keys;
  // Sections are handed out in key order. Which pile gets which does not matter to the sums, as
  // the piles are equally long.
  pWall->GetSortedSidePileKeyArray(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  CKsarDBDefault& db = *GetDBDefaultOfTemp(&s.f.site);
  const char* sections[] = {"H-300x300x10x15", "H-350x350x12x19", "H-300x300x10x15"};
  // Assigning through the returned reference changes the pile's own section and leaves the wall
  // type's record as it was, so the two can differ.
  for (INT_PTR i = 0; i < 3; ++i)
    pWall->GetSidePile(keys[i])->GetMatBeam() = *db.SetCalcData(0, sections[i]);
  // The last check expects nothing under the wall type's section. It would prove nothing if that
  // section were one of the two given to the piles, hence the two comparisons that follow.
  const CString strType = bm::GetSectionText(*pWall->GetDBDataLast()->m_pBeam);
  ASSERT_NE(strType, "H-300x300x10x15");
  ASSERT_NE(strType, "H-350x350x12x19");
  s.Compute();
  // Adds up results by section text, so the checks hold whether a section's piles share one
  // record, as in driving, or have one each, as in refilling.
  const auto sum = [&](LONG nCode, const char* pszSection)
  {
    double d = 0.0;
    for (const CBMDataTemp* r : s.Records(0, nCode))
      d += r->m_strSize[0] == pszSection ? r->GetResult() : 0.0;
    return d;
  };
  EXPECT_EQ(sum(16, "H-300x300x10x15"), 2.0);
  EXPECT_EQ(sum(16, "H-350x350x12x19"), 1.0);
  EXPECT_EQ(sum(13, "H-300x300x10x15"), 2.0);
  EXPECT_EQ(sum(13, "H-350x350x12x19"), 1.0);
  // Two piles of 12.0 m under the first section and one under the second. A tolerance is used
  // because the lengths are computed from coordinates.
  EXPECT_NEAR(sum(15, "H-300x300x10x15"), 24.0, 1e-9);
  EXPECT_NEAR(sum(15, "H-350x350x12x19"), 12.0, 1e-9);
  // A count taken from the wall type instead of from the piles would show up here as a value above
  // zero.
  EXPECT_EQ(sum(16, strType), 0.0);
}

TEST(BMSidePile, NetLengthLeavesOutCastSegments)
{
  // The piles stand in a C.I.P segment 6.0 m high at both ends; with the refilling range 0 that
  // part is not refilled.
  CQuantityTestSite s;
  CKsarRetainingWall* pWall = AddHPileWall(s);
  AddPiles(s, *pWall, 2, 20.0);
  // A second segment over the lower 6 m of the same wall. The first one still covers the full
  // height, so the cast part overlaps it.
  CKsarRetainingWallBit* pCast = pWall->AddBit();
  pCast->SetBoundaryUpper(Points({CVector(0, 0, 6), CVector(10, 0, 6)}));
  pCast->SetBoundaryLower(Points({CVector(0, 0, 0), CVector(10, 0, 0)}));
  // Both ends are checked because the expected 6.0 m holds for the whole wall only when the
  // segment is equally high at either end.
  ASSERT_DOUBLE_EQ(pCast->GetHeight(1), 6.0);
  ASSERT_DOUBLE_EQ(pCast->GetHeight(0), 6.0);
  // The new wall type and the segment are tied by the index 1. The lookup by segment key below
  // confirms the tie before any quantity is read.
  CKsarDBRetainingWall* pCip = GetDBDefaultOfTemp(&s.f.site)->AddTempSoilWall(1);
  ASSERT_NE(pCip, nullptr);
  pCip->m_nWallKind = 3;
  pCast->SetIdxDB(1);
  ASSERT_EQ(pWall->GetDBDataBit(pCast->GetKey()), pCip);
  // Queried directly and before Compute, so a wrong deduction can be told apart from a wrong
  // record.
  EXPECT_DOUBLE_EQ(s.pObj->GetLenExceptPunching(pWall), 6.0);
  s.Compute();
  const auto refill = s.Records(0, 15);
  ASSERT_EQ(refill.size(), 2u);
  // The deducted length stays visible in the formula: 20.000 - 6.000 leaves 14 m for each of the
  // two piles.
  EXPECT_EQ(Formula(refill[0]), "20.000 - 6.000");
  EXPECT_NEAR(refill[0]->GetResult(), 14.0, 1e-9);
}

// Queries a list filled by hand, without Compute, so the sums depend on the six records below and
// not on how boring is calculated.
TEST(BMSidePile, BoringQueriesAndTheAddedCasingLength)
{
  CQuantityTestSite s;
  CBMDataTempList& list = *s.pObj->GetBMDataList(0);
  struct Boring
  {
    int nCode;
    int nClass;
    const char* section;
    const char* key;
    double dLength;
  };
  // Lengths are chosen so that a wrongly included record shows in the sum. The 100 m of class 4
  // and the 50 m of code 19 are there to be left out by the narrower queries.
  for (const Boring& b : {Boring{12, 0, "H-300", "W1", 5.0}, Boring{12, 1, "H-300", "W1", 15.0},
                          Boring{12, 0, "H-300", "W2", 4.0}, Boring{12, 0, "H-250", "W3", 3.0},
                          Boring{12, 4, "H-300", "W1", 100.0}, Boring{19, 0, "H-300", "W1", 50.0}})
  {
    auto p = std::make_unique<CBMDataTemp>();
    p->m_nCode = b.nCode;
    p->m_nIdxSmallClass = b.nClass;
    p->m_strSection = b.section;
    p->m_strMemberKey = b.key;
    p->SetResult(b.dLength);
    // The list takes over the raw pointer; release keeps the unique_ptr from deleting the record
    // at the end of the pass.
    list.Add(p.release());
  }
  CLongArray codes;
  // No record has code 13. Asking for both codes shows that an unused code adds nothing, while
  // code 19 stays out because it is not asked for.
  codes.Add(12);
  codes.Add(13);
  // The last argument chooses what the text is compared with: 1 the section, 0 the member key, 2
  // nothing. Here 5 + 4 = 9, as the 3 m belongs to H-250.
  EXPECT_DOUBLE_EQ(s.pObj->GetDigData(codes, 0, "H-300", 1), 9.0) << "soil of one section";
  EXPECT_DOUBLE_EQ(s.pObj->GetDigData(codes, 0, "W1", 0), 5.0) << "soil of one wall";
  // Class -1 stands for classes 0 to 3 together: 5 + 15 + 4 + 3 = 27, without the 100 m of class
  // 4.
  EXPECT_DOUBLE_EQ(s.pObj->GetDigData(codes, -1, "", 2), 27.0) << "classes 0-3 of every record";
  EXPECT_DOUBLE_EQ(CKsarOutBMObj::GetDigData(&list, codes, 4), 100.0);
  // A null list is a permitted argument and counts as no boring.
  EXPECT_DOUBLE_EQ(CKsarOutBMObj::GetDigData(nullptr, codes, 0), 0.0);

  struct Case
  {
    const char* name;
    BOOL bOption;
    double dOptionLength; // m
    double dStored;       // mm, the root's stored real
    double dExpected;     // count 1 of weathered rock in H-300
  };
  // The option's length counts when the option is on and the length is above zero; otherwise the
  // stored value is used, converted from millimetres, so 500 gives 0.5.
  const Case cases[] = {
      {"defaults: no addition", TRUE, 0.0, 0.0, 0.0},
      {"the option's 1.0 m", TRUE, 1.0, 0.0, 1.0},
      {"the option off: the stored 500 mm", FALSE, 1.0, 500.0, 0.5},
      {"the option on with 0: the stored 500 mm", TRUE, 0.0, 500.0, 0.5},
  };
  // The cases share one site, so each sets all three inputs; a value left out would carry over
  // from the case before.
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarOptBMData& o = *s.f.site.GetPtrTmpOptBMData();
    o.m_bCasingWeatheredRock = c.bOption;
    o.m_dCasingWeatheredRockLen = c.dOptionLength;
    s.root.m_dCasingAddWeatheredRock = c.dStored;
    LONG nCount = 0;
    // The count comes back through the last argument. One record matches, so the added length is
    // the per-record length taken once.
    EXPECT_DOUBLE_EQ(s.pObj->GetDigCaesingAdd(codes, "H-300", 1, nCount), c.dExpected);
    EXPECT_EQ(nCount, 1);
  }
}

TEST(BMSidePile, BoringPerClassAndCasingOverTheGroundModel)
{
  // Two 6 m piles under the ground model's top of 50 m, all in its one soil stratum.
  struct Case
  {
    const char* name;
    double dOptionLength; // m added per weathered-rock record
    double dCasingDia;    // mm
    const char* casingFormula;
    double dCasing;
    const char* boringRemark;
    const char* zone; // the drilling-vibration zone around the last pile, or none
  };
  // The boring is 2 x 6 = 12 m in every case. The added length is tied to weathered-rock records,
  // and with soil alone the 1.0 m changes nothing.
  const Case cases[] = {
      {"defaults", 0.0, 400.0, "12.000", 12.0, "도면 파일천공표 참조(D400.00㎜)", nullptr},
      {"1.0 m added, but no weathered-rock boring", 1.0, 400.0, "12.000", 12.0,
       "도면 파일천공표 참조(D400.00㎜)", nullptr},
      {"diameter 0", 0.0, 0.0, "12.000", 12.0, "도면 파일천공표 참조", nullptr},
      {"the last pile in a zone", 0.0, 400.0, "12.000", 12.0, "도면 파일천공표 참조(D400.00㎜)", "구간A"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    const CGroundModelKeys keys = AddGroundModel(s.f.project.Root());
    if (c.zone)
    {
      // AddZone hangs the zone under one of the site's tree items, so the tree has to be created
      // first.
      s.f.site.CreateLtObj(s.f.project.Entities().GetRootItem());
      // The zone from 1.5 to 3.0 holds the pile at x = 2 but not the one at x = 1. The single
      // record still carries all 12 m under the zone's name, so the last pile decides.
      AddZone(s, c.zone, 1.5, 3.0);
    }
    CKsarRetainingWall* pWall = s.f.site.AddRetainingWall();
    pWall->SetArrBasicPosUpper(Points({CVector(0, 1, 50), CVector(8, 1, 50)}));
    pWall->SetArrBasicPosLower(Points({CVector(0, 1, 44), CVector(8, 1, 44)}));
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
    for (double x : {1.0, 2.0})
    {
      CKsarSidePile* pPile = pWall->AddSidePile();
      pPile->SetDistance(x * 1000.0);
      pPile->SetKeyDataGeo("TP");
      // The ground level equals the pile top, so the full 6 m down to 44 counts as boring.
      pPile->SetGroundEL(50.0);
      s.f.project.AddBeam(pPile, CVector(x, 1, 50), CVector(x, 1, 44));
    }
    CKsarOptBMData& o = *s.f.site.GetPtrTmpOptBMData();
    o.m_dCasingWeatheredRockLen = c.dOptionLength;
    // The diameter is a label here. With 0 the D text disappears from the boring remark and the
    // casing size, while the 12 m stay.
    o.m_dCasingDiaSidePile = c.dCasingDia;
    s.Compute();

    const auto boring = s.Records(0, 12);
    ASSERT_EQ(boring.size(), 1u);
    EXPECT_EQ(boring[0]->m_strSize[0], "토사 천공");
    EXPECT_EQ(boring[0]->m_nIdxSmallClass, 0);
    EXPECT_NEAR(boring[0]->GetResult(), 12.0, 1e-9);
    EXPECT_EQ(boring[0]->m_strMemberKey, pWall->GetKey());
    EXPECT_EQ(boring[0]->m_strRemark, c.boringRemark);
    // The middle class is 0 with an empty name outside any zone and 1 with the zone's name inside
    // it.
    EXPECT_EQ(boring[0]->m_nIdxMidClass, c.zone ? 1 : 0);
    EXPECT_EQ(boring[0]->m_strMidClass, c.zone ? c.zone : "");
    const auto casing = s.Records(0, 14);
    ASSERT_EQ(casing.size(), 1u);
    EXPECT_EQ(casing[0]->m_strShowFormula, c.casingFormula);
    EXPECT_TRUE(casing[0]->m_strCalcFormula.IsEmpty());
    EXPECT_NEAR(casing[0]->GetResult(), c.dCasing, 1e-9);
    // The casing record repeats the boring record's section in its fourth size text, which shows
    // the two belong together.
    EXPECT_EQ(casing[0]->m_strSize[3], boring[0]->m_strSection);
    EXPECT_EQ(casing[0]->m_strSize[0], c.dCasingDia > 0.0 ? "D400.00㎜" : "");
  }
}
