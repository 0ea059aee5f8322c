// Strut quantities: fabrication, installation in H-beam pieces of the chosen class (9-11m, M = 11),
// joints, double struts, corner braces with their wedges, and jacks.
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

using Pieces = std::vector<std::pair<std::string, double>>; // (class text, count)

// Keeps the order of the records and merges nothing, so a comparison tells one record with count 2
// from two records with count 1.
Pieces PiecesOf(const std::vector<const CBMDataTemp*>& records)
{
  Pieces out;
  for (const CBMDataTemp* r : records)
    out.emplace_back(r->m_strSize[0].GetString(), r->m_dMultiplier);
  return out;
}

// A strut of the length along y on the fixture's level, its type without a jack.
CKsarStrut* AddStrut(CQuantityTestSite& s, double dLength)
{
  // No wales are given, so the strut stands alone and its length is just the distance between the
  // two points.
  CKsarStrut* p = s.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, dLength, 8));
  // Size index 3 means no jack, so the pieces are measured on the whole of dLength.
  p->GetDBStrut()->m_nJackCapacityIndex = 3;
  return p;
}

TEST(BMStrut, InstallationPiecesAndJointsByLength)
{
  struct Case
  {
    const char* name;
    double dLength;
    Pieces pieces;
    int nJoints; // 0: no joint record
  };
  // Pieces are 11 m long and the rest is a record of its own: 31.0 - 2 x 11 = 9.0 m is again class
  // 9-11m but is not merged into a count of 3. Joints are whole 15 m intervals, rounded down: 31.0
  // / 15 = 2.07 gives 2, 25.0 / 15 = 1.67 gives 1, and 14.99 m gives none.
  const Case cases[] = {
      {"9.5 m fits class 9-11m", 9.5, {{"9-11m", 1}}, 0},
      {"15.0 m: one piece and a 4.0 m remainder", 15.0, {{"9-11m", 1}, {"3-5m", 1}}, 1},
      {"25.0 m: two pieces and a 3.0 m remainder", 25.0, {{"9-11m", 2}, {"3-5m", 1}}, 1},
      {"22.0 m: two pieces, no remainder", 22.0, {{"9-11m", 2}}, 1},
      {"31.0 m: two joints", 31.0, {{"9-11m", 2}, {"9-11m", 1}}, 2},
      {"14.99 m: no joint", 14.99, {{"9-11m", 1}, {"3-5m", 1}}, 0},
      {"0.05 m: fabrication only", 0.05, {}, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddStrut(s, c.dLength);
    s.Compute();
    // The fabrication record counts struts, not metres, so its formula is "1" at any length, even
    // for the 0.05 m strut that gets no pieces.
    const auto fab = s.Records(0, 32);
    ASSERT_EQ(fab.size(), 1u);
    EXPECT_EQ(fab[0]->m_strShowFormula, "1");
    EXPECT_EQ(fab[0]->m_strSize[0], "H-300x300x10x15");
    EXPECT_EQ(fab[0]->m_strSize[2], "1단");
    EXPECT_EQ(fab[0]->m_nLevelMerge, 2);
    EXPECT_EQ(fab[0]->m_strUnit, "본");
    EXPECT_EQ(PiecesOf(s.Records(0, 33)), c.pieces);
    for (const CBMDataTemp* r : s.Records(0, 33))
    {
      EXPECT_EQ(r->m_strSection, "H-300x300x10x15");
      EXPECT_EQ(r->m_nLevelTotal, 2);
    }
    const auto joints = s.Records(0, 34);
    // No joints means no record at all, not a record with 0. Otherwise one record carries the
    // whole number, such as 2 for 31.0 m.
    if (c.nJoints == 0)
      EXPECT_TRUE(joints.empty());
    else
    {
      ASSERT_EQ(joints.size(), 1u);
      EXPECT_EQ(joints[0]->GetResult(), c.nJoints);
      EXPECT_EQ(joints[0]->m_strRemark, "L = 15.000m 마다 1개소");
      EXPECT_EQ(joints[0]->m_strUnit, "개소");
    }
    EXPECT_TRUE(s.Records(0, 42).empty());
  }
}

TEST(BMStrut, DoubleStrutDoublesEveryRecordButTheJack)
{
  CQuantityTestSite s;
  // The 0.45 m on top of 25 m is there for the jack, so that the steel comes out at the same 25.0
  // m as in the length test: 2 x 11 m and 3.0 m.
  CKsarStrut* p = s.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, 25.45, 8));
  CKsarDBStrut* pType = p->GetDBStrut();
  // Strut type 1 is the double strut; jack type 0 with size 1 below is the 100 ton screw jack.
  pType->m_nStrutType = 1;
  pType->m_nJackType = 0;
  pType->m_nJackCapacityIndex = 1;
  s.Compute();
  // 25.45 m less the 0.45 m jack: 25.0 m.
  EXPECT_EQ(s.Records(0, 32).size(), 2u);
  // Doubling repeats each record right after itself and leaves its count alone, so the order is
  // both 9-11m records, then both 3-5m records.
  EXPECT_EQ(PiecesOf(s.Records(0, 33)), (Pieces{{"9-11m", 2}, {"9-11m", 2}, {"3-5m", 1}, {"3-5m", 1}}));
  EXPECT_EQ(s.Records(0, 34).size(), 2u);
  const auto jacks = s.Records(0, 42);
  // The jack is the exception: a single record whose multiplier is 2.
  ASSERT_EQ(jacks.size(), 1u);
  EXPECT_EQ(jacks[0]->m_dMultiplier, 2.0);
  EXPECT_EQ(jacks[0]->m_strSize[0], "100 ton");
  EXPECT_EQ(jacks[0]->m_strBigClass, "JACK 설치, 철거(스크류잭)");
}

TEST(BMStrut, JackRecordsByTypeAndSize)
{
  struct Case
  {
    const char* name;
    LONG nJackType;
    LONG nSize;
    double dLength; // beam length; the jack is 0.45 m of it
    int nCode;      // 0: no jack record
    const char* sizeText;
    bool bNote;
  };
  // The 2.45 m strut is the edge of the length rule: 2.45 - 0.45 = 2.0 m, which must be above the
  // threshold and not just equal to it. This test leaves m_dJackMinLength as the fixture gives it,
  // so the case depends on that value.
  const Case cases[] = {
      {"screw jack size 1", 0, 1, 10.0, 42, "100 ton", false},
      {"screw jack size 0", 0, 0, 10.0, 42, "50 ton", false},
      {"preload jack size 2", 1, 2, 10.0, 43, "200 ton", false},
      {"no jack (size 3)", 0, 3, 10.0, 0, "", false},
      {"strut not longer than the threshold", 0, 1, 2.45, 0, "", false},
      {"unknown jack type makes a note, no record", 5, 1, 10.0, 0, "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarStrut* p = s.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, c.dLength, 8));
    p->GetDBStrut()->m_nJackType = c.nJackType;
    p->GetDBStrut()->m_nJackCapacityIndex = c.nSize;
    s.Compute();
    // Screw jacks are recorded under code 42 and preload jacks under 43. Both lists are joined so
    // that a jack under the wrong code, or under both, fails the checks below.
    std::vector<const CBMDataTemp*> jacks = s.Records(0, 42);
    const auto preload = s.Records(0, 43);
    jacks.insert(jacks.end(), preload.begin(), preload.end());
    if (c.nCode == 0)
      EXPECT_TRUE(jacks.empty());
    else
    {
      ASSERT_EQ(jacks.size(), 1u);
      EXPECT_EQ(jacks[0]->m_nCode, c.nCode);
      EXPECT_EQ(jacks[0]->m_strSize[0], c.sizeText);
      EXPECT_EQ(jacks[0]->GetResult(), 1.0);
    }
    // Only the unknown type leaves a note. A type without a jack and a strut too short for one are
    // normal cases and pass silently.
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.bNote ? 1 : 0);
  }
}

TEST(BMStrut, ThePiecesLeaveOutTheJackOnlyWhereThereIsOne)
{
  // Jack 0.45 m. Threshold 2.0 m: a 5.2 m span gets its jack (5.2 - 0.45 = 4.75 > 2.0), 4.75 m of
  // steel, class 3-5m. Threshold 6.0 m: the same span gets no jack (4.75 is not above 6.0), so its
  // steel is the whole 5.2 m, class 6-8m (above 5 m); taking the jack off there would class it
  // 3-5m. A type without a jack keeps the whole 5.2 m.
  struct Case
  {
    const char* name;
    LONG nJackSize;
    double dThreshold;
    int nJacks;
    const char* pieceClass;
  };
  const Case cases[] = {
      {"a jack on a strut past its threshold", 1, 2.0, 1, "3-5m"},
      {"too short for its jack", 1, 6.0, 0, "6-8m"},
      {"a type without a jack", 3, 2.0, 0, "6-8m"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarStrut* p = s.f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(0, 5.2, 8));
    p->GetDBStrut()->m_nJackType = 0;
    p->GetDBStrut()->m_nJackCapacityIndex = c.nJackSize;
    // The threshold is set in every case, so these results do not hang on the catalogue's default.
    p->GetDBStrut()->m_dJackMinLength = c.dThreshold;
    s.Compute();
    EXPECT_EQ(s.Records(0, 42).size(), static_cast<std::size_t>(c.nJacks));
    // The class shows which length was used: 4.75 m falls in 3-5m and 5.2 m in 6-8m. The count is
    // 1 either way.
    EXPECT_EQ(PiecesOf(s.Records(0, 33)), (Pieces{{c.pieceClass, 1}}));
  }
}

TEST(BMStrut, LevelTextAndWallLabel)
{
  CQuantityTestSite s;
  // Steps count from 0 and the level text from 1, so step 2 has to read "3단".
  s.f.step.SetStep(2);
  CKsarRetainingWall* pWall1 = s.f.AddLineWall(false);
  CKsarRetainingWall* pWall2 = s.f.AddLineWall(true);
  // Only the wall at the strut's start gets a name. The label "W1:" therefore comes from the wall
  // of the first wale, with the colon as part of the text.
  pWall1->SetWallName("W1");
  CKsarWale* pWale1 = s.f.AddWale(pWall1, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarWale* pWale2 = s.f.AddWale(pWall2, 0, 10, CVector(10, 5, 8), CVector(0, 5, 8));
  CKsarStrut* p = s.f.AddStrut(pWale1, pWale2, CVector(2, 0, 8), CVector(2, 5, 8));
  p->GetDBStrut()->m_nJackCapacityIndex = 3;
  s.Compute();
  const auto fab = s.Records(0, 32);
  ASSERT_EQ(fab.size(), 1u);
  EXPECT_EQ(fab[0]->m_strSize[2], "3단");
  EXPECT_EQ(fab[0]->m_strPartName, "W1:");
}

TEST(BMStrut, CornerBraceWithWedgesAtBothEndsDoubled)
{
  CQuantityTestSite s;
  CKsarRetainingWall* pWall1 = s.f.AddLineWall(false);
  CKsarRetainingWall* pWall2 = s.f.AddLineWall(true);
  CKsarWale* pWale1 = s.f.AddWale(pWall1, 0, 10, CVector(0, 0, 8), CVector(10, 0, 8));
  CKsarWale* pWale2 = s.f.AddWale(pWall2, 0, 10, CVector(10, 0, 8), CVector(0, 0, 8));
  // Along the walls: both ends meet their walls at 0 degrees.
  CKsarStrut* p = s.f.AddStrut(pWale1, pWale2, CVector(1, 0, 8), CVector(6, 0, 8));
  // Ties the brace's entity to the fixture's step by key, before anything is computed.
  s.f.EntityOf(p)->SetRfKeySppStep(s.f.step.GetKey());
  CKsarDBStrut* pType = p->GetDBStrut();
  // This flag makes the strut a corner brace, which moves its records to codes of their own:
  // fabrication to 38 instead of 32, pieces to 39 instead of 33.
  pType->m_bReinForce = 1;
  pType->m_nStrutType = 1;
  pType->m_bHwata = 1;
  pType->m_nJackCapacityIndex = 3;
  ASSERT_NE(p->GetDBHwata(), nullptr);
  // The ends meet the walls at 0 degrees, well apart from the 30 set here, and the wedges are
  // counted.
  p->GetDBHwata()->m_dOmitAngle = 30.0;
  s.Compute();
  EXPECT_TRUE(s.Records(0, 32).empty());
  EXPECT_EQ(s.Records(0, 38).size(), 2u);
  // The brace runs from x = 1 to x = 6. Its 5.0 m, with no jack to take off, is the upper end of
  // class 3-5m, and the double brace repeats the record.
  EXPECT_EQ(PiecesOf(s.Records(0, 39)), (Pieces{{"3-5m", 1}, {"3-5m", 1}}));
  EXPECT_EQ(s.Records(0, 40).size(), 2u);
  const auto wedges = s.Records(0, 41);
  ASSERT_EQ(wedges.size(), 2u);
  // Each of the two records carries 4, so the brace adds up to 8 wedges in all.
  for (const CBMDataTemp* r : wedges)
  {
    EXPECT_EQ(r->m_strShowFormula, "4");
    EXPECT_EQ(r->GetResult(), 4.0);
  }
  // The second record is a plain repeat of the first, not one record for each end of the brace.
  EXPECT_TRUE(*wedges[0] == *wedges[1]);
}

} // namespace
