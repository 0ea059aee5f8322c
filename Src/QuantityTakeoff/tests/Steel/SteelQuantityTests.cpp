// Withdrawn and buried steel from the site's steel take-off list: the closed forms of the weights,
// the unit weight rounded half up at four decimals and shown so, deck plates by their area, and the
// grouping by take-off key.
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "TakeOff/TakeOffKinds.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// Feeds hand-made take-off lines to a quantity site and checks the steel records computed from
// them. AddLine appends to the site's list, Compute turns that list into records, and the tests
// read the withdrawn steel under code 65 and the buried steel under code 66. A line's buried
// length splits it between the two groups, so one line can give a record in both. Lines must be
// complete before Compute runs.
constexpr double kTol = 1e-12; // t

// Gives each line the same H-300x300x10x15 section; a test that needs another one edits the
// returned object. The list receives the released pointer, so the caller only borrows it and must
// not delete it.
CTempJewon* AddLine(CKsarObj& site, TakeOffKind kind, double dLength, double dCount, double dUnitWeight,
                    double dFactor, double dBuried)
{
  auto p = std::make_unique<CTempJewon>();
  p->m_nClassBig = static_cast<LONG>(kind);
  p->m_nSectionType = 0;
  p->m_dJewonH = 300;
  p->m_dJewonB = 300;
  p->m_dJewonT1 = 10;
  p->m_dJewonT2 = 15;
  p->m_dLength = dLength;
  p->m_dCount = dCount;
  p->m_dUnitWeight = dUnitWeight;
  p->m_dExtraFactor = dFactor;
  p->m_dLengthBurying = dBuried;
  CTempJewon* raw = p.get();
  site.m_arrJewon.Add(p.release());
  return raw;
}

TEST(BMSteel, WithdrawnAndBuriedWeights)
{
  struct Case
  {
    const char* name;
    TakeOffKind kind;
    // L is the full length with the buried part included, n the count, u the unit weight in t/m
    // before rounding and B the extra factor.
    double L, n, u, B, buried;
    int nWithdrawn, nBuried;
    const char* withdrawnFormula;
    const char* buriedFormula;
  };
  // The partly buried pile shows the split: (12 - 3) x 0.0502 = 0.4518 t withdrawn and 3 x 0.0502
  // = 0.1506 t buried. With all 12 m buried nothing is left to withdraw, and no zero record is
  // expected.
  const Case cases[] = {
      {"strut without buried length", TakeOffKind::Strut, 10.0, 2, 0.0502, 1.05, 0.0, 1, 0,
       "20.000 x 0.0502 x 1.050", ""},
      {"side pile partly buried", TakeOffKind::SidePile, 12.0, 1, 0.0502, 1.0, 3.0, 1, 1,
       "9.000 x 0.0502 x 1.000", "3.000 x 0.0502 x 1.000"},
      {"wholly buried", TakeOffKind::SidePile, 12.0, 1, 0.0502, 1.0, 12.0, 0, 1, "",
       "12.000 x 0.0502 x 1.000"},
      {"unit weight 0.05016 rounds up", TakeOffKind::Strut, 1.0, 1, 0.05016, 1.0, 0.0, 1, 0,
       "1.000 x 0.0502 x 1.000", ""},
      {"unit weight 0.05014 rounds down", TakeOffKind::Strut, 1.0, 1, 0.05014, 1.0, 0.0, 1, 0,
       "1.000 x 0.0501 x 1.000", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new site for each case keeps the record counts free of earlier lines.
    CQuantityTestSite s;
    AddLine(s.f.site, c.kind, c.L, c.n, c.u, c.B, c.buried);
    s.Compute();
    // Only two cases have a fifth decimal to round. The == comparison is exact because both sides
    // come from the same literal.
    const double A = c.u == 0.05016 ? 0.0502 : (c.u == 0.05014 ? 0.0501 : c.u);
    const auto withdrawn = s.Records(CKsarOutBMObj::kWithdrawnSteel, 65);
    ASSERT_EQ(withdrawn.size(), static_cast<std::size_t>(c.nWithdrawn));
    if (c.nWithdrawn)
    {
      EXPECT_EQ(withdrawn[0]->m_strShowFormula, c.withdrawnFormula);
      EXPECT_NEAR(withdrawn[0]->GetResult(), (c.L - c.buried) * c.n * A * c.B, kTol);
      EXPECT_EQ(withdrawn[0]->m_strSize[0], "H-300x300x10x15");
      EXPECT_EQ(withdrawn[0]->m_nKindMember, static_cast<int>(c.kind));
      EXPECT_EQ(withdrawn[0]->m_strUnit, "TON");
      EXPECT_EQ(withdrawn[0]->m_nUnitCode, 2);
    }
    const auto buried = s.Records(CKsarOutBMObj::kBuriedSteel, 66);
    ASSERT_EQ(buried.size(), static_cast<std::size_t>(c.nBuried));
    if (c.nBuried)
    {
      EXPECT_EQ(buried[0]->m_strShowFormula, c.buriedFormula);
      EXPECT_NEAR(buried[0]->GetResult(), c.buried * c.n * A * c.B, kTol);
    }
  }
}

TEST(BMSteel, TheFirstCaseGivesItsPublishedQuantity)
{
  CQuantityTestSite s;
  AddLine(s.f.site, TakeOffKind::Strut, 10.0, 2, 0.0502, 1.05, 0.0);
  s.Compute();
  const auto withdrawn = s.Records(CKsarOutBMObj::kWithdrawnSteel, 65);
  ASSERT_EQ(withdrawn.size(), 1u);
  // 10 x 2 x 0.0502 x 1.05 = 1.0542 t.
  EXPECT_NEAR(withdrawn[0]->GetResult(), 1.0542, kTol);
}

TEST(BMSteel, DeckPlatesByAreaAndAZeroPlateAreaNote)
{
  CQuantityTestSite s;
  CTempJewon* p = AddLine(s.f.site, TakeOffKind::DeckPlate, 2.0, 1, 0.2, 1.0, 0.0);
  // The area ratio 18.0 / 1.5 = 12 takes the place of length times count, so the 2.0 m length does
  // not appear in the formula.
  p->m_dAreaTotal = 18.0;
  p->m_dAreaUnit = 1.5;
  CTempJewon* q = AddLine(s.f.site, TakeOffKind::DeckPlate, 2.0, 1, 0.2, 1.0, 0.0);
  q->m_dPlateL = 1000; // another section text, so another key
  q->m_dAreaTotal = 18.0;
  // A zero unit area leaves no ratio to compute: this line must give a note and no record.
  q->m_dAreaUnit = 0.0;
  s.Compute();
  const auto withdrawn = s.Records(CKsarOutBMObj::kWithdrawnSteel, 65);
  ASSERT_EQ(withdrawn.size(), 1u);
  EXPECT_EQ(withdrawn[0]->m_strShowFormula, "12.000 x 0.2000 x 1.000");
  EXPECT_NEAR(withdrawn[0]->GetResult(), 12 * 0.2, kTol);
  EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
}

TEST(BMSteel, RecordsComeGroupedByKey)
{
  CQuantityTestSite s;
  AddLine(s.f.site, TakeOffKind::Strut, 10.0, 1, 0.05, 1.0, 0.0);
  CTempJewon* other = AddLine(s.f.site, TakeOffKind::Wale, 5.0, 1, 0.05, 1.0, 0.0);
  other->m_dJewonH = 400;
  // Added after the wale, this strut must still come out right behind the first one: 10, 7, 5.
  // Lines with equal keys stay separate records and are not summed to 17 m.
  AddLine(s.f.site, TakeOffKind::Strut, 7.0, 1, 0.05, 1.0, 0.0);
  s.Compute();
  const auto withdrawn = s.Records(CKsarOutBMObj::kWithdrawnSteel, 65);
  ASSERT_EQ(withdrawn.size(), 3u);
  EXPECT_EQ(withdrawn[0]->m_strShowFormula, "10.000 x 0.0500 x 1.000");
  EXPECT_EQ(withdrawn[1]->m_strShowFormula, "7.000 x 0.0500 x 1.000");
  EXPECT_EQ(withdrawn[2]->m_strShowFormula, "5.000 x 0.0500 x 1.000");
}

} // namespace
