// Wale quantities: installation per layer, steel in H-beam pieces (9-11m, M = 11), joints by the
// joint interval, and brackets by the current bracket entry, with the zero intervals that give notes.
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

using Pieces = std::vector<std::pair<std::string, double>>; // (class text, count)

// A wale without a wall, along x on the fixture's level. nBeams is the number of layers, 2 for a
// double wale.
CKsarWale* AddWale(CQuantityTestSite& s, double dLength, int nBeams = 1)
{
  CKsarWale* p = s.f.AddWale(nullptr, 0, dLength, CVector(0, 0, 8), CVector(dLength, 0, 8));
  p->SetBeamCount(nBeams);
  return p;
}

// Installation records in "m" and piece records in "본" share code 19, and this picks one kind in
// the order given. It copies pointers only, so the result is good no longer than the records
// themselves.
std::vector<const CBMDataTemp*> ByUnit(const std::vector<const CBMDataTemp*>& records, const char* unit)
{
  std::vector<const CBMDataTemp*> out;
  for (const CBMDataTemp* r : records)
    if (r->m_strUnit == unit)
      out.push_back(r);
  return out;
}

TEST(BMWale, InstallationAndPiecesByLength)
{
  struct Case
  {
    const char* name;
    double dLength;
    int nBeams;
    int nInstallations;
    Pieces pieces;
  };
  // A remainder below 3 m still goes to class 3-5m: 12.0 - 11.0 = 1.0 m does, and so does the
  // whole 0.1001 m wale. The lower limit is strict, so exactly 0.1 m gives nothing. A double wale
  // repeats each record and keeps its count.
  const Case cases[] = {
      {"9.5 m single", 9.5, 1, 1, {{"9-11m", 1}}},
      {"12.0 m: a piece and a remainder", 12.0, 1, 1, {{"9-11m", 1}, {"3-5m", 1}}},
      {"25.0 m: two pieces and a remainder", 25.0, 1, 1, {{"9-11m", 2}, {"3-5m", 1}}},
      {"22.0 m: two pieces", 22.0, 1, 1, {{"9-11m", 2}}},
      {"double 12.0 m measures both layers",
       12.0,
       2,
       2,
       {{"9-11m", 1}, {"9-11m", 1}, {"3-5m", 1}, {"3-5m", 1}}},
      {"0.1 m is too short", 0.1, 1, 0, {}},
      {"0.1001 m counts", 0.1001, 1, 1, {{"3-5m", 1}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddWale(s, c.dLength, c.nBeams);
    s.Compute();
    const auto records = s.Records(0, 19);
    const auto metres = ByUnit(records, "m");
    ASSERT_EQ(metres.size(), static_cast<std::size_t>(c.nInstallations));
    for (const CBMDataTemp* r : metres)
    {
      CString f;
      // The formula shows the length of one layer. A double 12.0 m wale has two records with
      // "12.000", not one with 24.
      f.Format("%.3f", c.dLength);
      EXPECT_EQ(r->m_strShowFormula, f);
      EXPECT_EQ(r->m_strSize[0], "H-300x300x10x15");
      EXPECT_EQ(r->m_strSize[2], "1단");
      EXPECT_EQ(r->m_nLevelMerge, 2);
    }
    Pieces pieces;
    for (const CBMDataTemp* r : ByUnit(records, "본"))
    {
      pieces.emplace_back(r->m_strSize[0].GetString(), r->m_dMultiplier);
      EXPECT_EQ(r->m_strSection, "H-300x300x10x15");
      // Only the metre records name the level; the piece records leave that field empty.
      EXPECT_TRUE(r->m_strSize[2].IsEmpty());
    }
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST(BMWale, JointsByTheInterval)
{
  struct Case
  {
    const char* name;
    double dLength;
    int nBeams;
    double dInterval;
    int nRecords;
    double dJoints;
    const char* formula;
    bool bNote;
  };
  // The quotient is rounded down: 25 / 10 = 2.5 gives 2, and 22.4 / 7.5 = 2.99 gives 2, where
  // dividing by 7 would give 3. A length of 10.00001 m is too little above the interval to get a
  // joint. The double wale has two records of 2, not one of 4.
  const Case cases[] = {
      {"just over the interval", 10.00001, 1, 10.0, 0, 0, "", false},
      {"25 m: two joints", 25.0, 1, 10.0, 1, 2, "25.000 / 10.000", false},
      {"double wale: twice", 25.0, 2, 10.0, 2, 2, "25.000 / 10.000", false},
      {"7.5 m interval divides by 7.5, not by 7", 22.4, 1, 7.5, 1, 2, "22.400 / 7.500", false},
      {"interval below 1 m", 25.0, 1, 0.5, 1, 50, "25.000 / 0.500", false},
      {"zero interval: a note, no record", 25.0, 1, 0.0, 0, 0, "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    // The interval belongs to the site's options, not to the wale, and has to be set before
    // Compute.
    s.f.site.GetPtrTmpOptBMData()->m_dWaleJointLen = c.dInterval;
    AddWale(s, c.dLength, c.nBeams);
    s.Compute();
    const auto joints = s.Records(0, 20);
    ASSERT_EQ(joints.size(), static_cast<std::size_t>(c.nRecords));
    for (const CBMDataTemp* r : joints)
    {
      EXPECT_EQ(r->GetResult(), c.dJoints);
      EXPECT_EQ(r->m_strShowFormula, c.formula);
      CString remark;
      remark.Format("L = %.3fm 마다 1개소", c.dInterval);
      EXPECT_EQ(r->m_strRemark, remark);
      EXPECT_EQ(r->m_nResultType, 2);
      EXPECT_EQ(r->m_nLevelTotal, 2);
    }
    // A zero interval cannot be divided by, so the run leaves one note in place of the record.
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.bNote ? 1 : 0);
  }
}

TEST(BMWale, BracketsByTheCurrentEntry)
{
  struct Case
  {
    const char* name;
    double dLength;
    double dSpacing;
    LONG nMaterial;
    int nRecords;
    double dCount;
    const char* sizeText;
  };
  // Brackets round to the nearest whole with halves going up, 4.5 to 5 and 4.45 to 4, whereas
  // joints round down.
  const Case cases[] = {
      {"9.0 m at 2.0: 4.5 rounds up", 9.0, 2.0, 0, 1, 5, "D22"},
      {"8.9 m at 2.0: 4.45 rounds down", 8.9, 2.0, 0, 1, 4, "D22"},
      {"angle material names its section", 9.0, 2.0, 1, 1, 5, "L-75x75x6"},
      {"zero spacing: a note, no record", 9.0, 0.0, 0, 0, 0, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarDBDefault* pDefault = GetDBDefaultOfTemp(&s.f.site);
    ASSERT_NE(pDefault, nullptr);
    ASSERT_GE(pDefault->GetBogeoliSize(), 1);
    // The run reads the entry that m_nSelBogeoli points to, so the test changes that one and not
    // simply the first.
    CKsarDBBogeoli* pEntry = pDefault->GetBogeoli(pDefault->m_nSelBogeoli);
    // Despite its name, the value works as a spacing: the wale's length is divided by it, 9.0 /
    // 2.0 = 4.5.
    pEntry->m_dPerMetre = c.dSpacing;
    pEntry->m_nMaterial = c.nMaterial;
    // Both the bar diameter and the section name are set in every case, so the material alone
    // decides between "D22" and "L-75x75x6".
    pEntry->m_dRebarDia = 22.0;
    pEntry->m_pBeam->m_strName = "L-75x75x6";
    // The wale is double, yet one record with the count for a single length is expected: brackets
    // are not counted per layer.
    AddWale(s, c.dLength, 2);
    s.Compute();
    const auto brackets = s.Records(0, 22);
    ASSERT_EQ(brackets.size(), static_cast<std::size_t>(c.nRecords));
    for (const CBMDataTemp* r : brackets)
    {
      EXPECT_EQ(r->GetResult(), c.dCount);
      EXPECT_EQ(r->m_strSize[0], c.sizeText);
      EXPECT_EQ(r->m_strUnit, "개소");
    }
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), c.nRecords == 0 ? 1 : 0);
  }
}

TEST(BMWale, ConnectedLengthCountsEachWaleOnce)
{
  CQuantityTestSite s;
  CKsarWale* pWale = AddWale(s, 9.0);
  CStringArray keys;
  // No wale gives a length of 0.0 and not a failure.
  EXPECT_EQ(s.pObj->GetLengthConnectedWale(keys, nullptr), 0.0);
  EXPECT_EQ(s.pObj->GetLengthConnectedWale(keys, pWale), 9.0);
  // Measuring the length has not marked the wale as counted. The check turns true only once the
  // key is in the list, which the test adds itself.
  EXPECT_FALSE(CKsarOutBMObj::CheckWaleCalcBM(pWale, keys));
  keys.Add(pWale->GetKey());
  EXPECT_TRUE(CKsarOutBMObj::CheckWaleCalcBM(pWale, keys));
  // A null wale never counts as done, even when the list has entries.
  EXPECT_FALSE(CKsarOutBMObj::CheckWaleCalcBM(nullptr, keys));
}

} // namespace
