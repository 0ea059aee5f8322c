// Horizontal bracing and deck plates: the bracing per level above the length threshold, plates per
// lining board, user areas by the shoelace rule and numbered per deck, nothing from a deck not in use.
#include "Site/QuantityTestSite.h"

#include "Site/BMRecord.h"

#include "Deck/KsarLinning.h"
#include "Deck/KsarUserDefLinning.h"
#include "Fixture/PointRows.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// Turns the text into a std::string, so that comparisons go by content and a failure prints both
// texts.
std::string Text(const CString& s)
{
  return s.GetString();
}

} // namespace

// The two short cases lie on either side of the limit after rounding to the millimetre: 0.100 m
// gives no record, 0.101 m gives one. Testing the unrounded length would let 0.1004 through.
TEST(BMDeck, HorizontalBracingAboveTheThreshold)
{
  struct Case
  {
    const char* name;
    double dLength; // m
    bool bRecord;
  };
  const Case cases[] = {
      {"4.0 m", 4.0, true},
      {"0.1004 m rounds to 0.100: none", 0.1004, false},
      {"0.1006 m rounds to 0.101", 0.1006, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarSppStep* pLevel = s.f.site.AddDataSppStep("");
    CKsarStrutBracing* pBracing = pLevel->AddDataHBracing("");
    // The section is read through this pointer further down, so the test stops here if the bracing
    // has none.
    ASSERT_NE(pBracing->GetDBMatBeam(), nullptr);
    s.f.project.AddBeam(pBracing, CVector(0, 0, 5), CVector(c.dLength, 0, 5));
    s.Compute();
    const auto records = s.Records(0, 53);
    ASSERT_EQ(records.size(), c.bRecord ? 1u : 0u);
    if (!c.bRecord)
      continue;
    // The result is the rounded length, not the modelled one: 0.1006 m is expected as 0.101, while
    // 4.0 stays as it is.
    const double l = c.dLength > 1.0 ? c.dLength : 0.101;
    EXPECT_NEAR(records[0]->GetResult(), l, 1e-9);
    EXPECT_EQ(Text(records[0]->m_strSize[2]), Text(bm::LevelText(*pLevel)));
    // The section text without the flange thickness.
    const CDBMatBeam& b = *pBracing->GetDBMatBeam();
    CString section;
    section.Format("%s-%gx%gx%g", b.GetStringBeamType().GetString(), b.m_dH, b.m_dB, b.m_dT1);
    EXPECT_EQ(Text(records[0]->m_strSize[0]), Text(section));
    EXPECT_EQ(records[0]->m_nLevelMerge, 2);
    EXPECT_EQ(records[0]->m_nLevelTotal, 2);
  }
}

// Calls the area function directly, without a site. Both windings of the rectangle must give +50,
// so the sign of the shoelace sum may not show; the triangle gives 4 x 3 / 2 = 6, and two points
// enclose nothing.
TEST(BMDeck, UserAreaByTheShoelaceRule)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> outline;
    double dArea;
  };
  const Case cases[] = {
      {"10 x 5 counter-clockwise",
       {CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 5, 0), CVector(0, 5, 0)},
       50.0},
      {"10 x 5 clockwise", {CVector(0, 0, 0), CVector(0, 5, 0), CVector(10, 5, 0), CVector(10, 0, 0)}, 50.0},
      {"a triangle", {CVector(0, 0, 0), CVector(4, 0, 0), CVector(0, 3, 0)}, 6.0},
      {"fewer than three points", {CVector(0, 0, 0), CVector(4, 0, 0)}, 0.0},
  };
  for (const Case& c : cases)
  {
    CVectorArray outline;
    for (const CVector& v : c.outline)
      outline.Add(v);
    EXPECT_NEAR(CKsarOutBMObj::GetUserDeckArea(outline), c.dArea, 1e-9) << c.name;
  }
}

// The same deck is computed in use and not in use; the second run proves that boards and user
// areas both disappear with the deck.
TEST(BMDeck, PlatesAndUserAreasOfTheDecksInUse)
{
  for (BOOL bUse : {TRUE, FALSE})
  {
    SCOPED_TRACE(bUse ? "in use" : "not in use");
    CQuantityTestSite s;
    CKsarLinning* pDeck = s.f.site.AddBokgong();
    ASSERT_NE(pDeck, nullptr);
    pDeck->SetUse(bUse);
    // Fills up to 12 from whatever number of boards a new deck already has.
    while (pDeck->GetLinningBoardSize() < 12)
      pDeck->AddLinningBoard();
    // The areas are 10 x 5 = 50 and 4 x 5 = 20, the 70 expected in all below.
    for (double w : {10.0, 4.0})
    {
      CKsarUserDefLinning* pArea = pDeck->AddUserDefLinning();
      pArea->GetPolygon() = Points({CVector(0, 0, 0), CVector(0, 5, 0), CVector(w, 5, 0), CVector(w, 0, 0)});
    }
    s.Compute();
    const auto records = s.Records(1, 55);
    // 12 boards and 2 user areas make 14, with the boards first; the indexes below rest on that
    // order.
    ASSERT_EQ(records.size(), bUse ? 14u : 0u);
    if (!bUse)
      continue;
    for (size_t i = 0; i < 12; ++i)
    {
      // The area expected for a plate is 1.5 exactly; the 1990 x 750 of its section text would
      // give 1.4925.
      EXPECT_EQ(Text(records[i]->m_strShowFormula), "1.500");
      EXPECT_NEAR(records[i]->GetResult(), 1.5, 1e-9);
      EXPECT_EQ(Text(records[i]->m_strSection), "1990x750x200");
      EXPECT_EQ(Text(records[i]->m_strUnit), "㎡");
      EXPECT_TRUE(records[i]->m_strCalcFormula.IsEmpty());
    }
    EXPECT_EQ(Text(records[12]->m_strSize[0]), "사용자 정의복공1");
    EXPECT_EQ(Text(records[13]->m_strSize[0]), "사용자 정의복공2") << "areas are numbered per deck";
    EXPECT_EQ(Text(records[12]->m_strSection), "사용자 정의복공1");
    // Only the sum is compared, so the test does not fix which of the two areas comes first.
    EXPECT_NEAR(records[12]->GetResult() + records[13]->GetResult(), 70.0, 1e-9);
    EXPECT_TRUE(records[13]->m_strCalcFormula.IsEmpty());
  }
}
