// Middle-pile quantities of the support system and of the decks: boring per ground class (per pile
// or summed), driving, casing, refilling, head trimming, pulling and joints, over the ground model.
#include "Site/QuantityTestSite.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Fixture/GroundFixture.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarTMidPile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace ksar::test;

namespace
{

// A middle pile of the site from (x, 1, top) down to bottom; its geology given.
CKsarTMidPile* AddMidPile(CQuantityTestSite& s, double x, double top, double bottom)
{
  // The ground top stays at 50 m whatever top is passed, so a test can place a pile partly or
  // wholly above the ground. The length is top less bottom.
  CKsarTMidPile* pPile = s.f.site.AddDataMidPile("");
  pPile->SetKeyDataGeo("TP");
  pPile->SetGroundTopEL(50.0);
  s.f.project.AddBeam(pPile, CVector(x, 1, top), CVector(x, 1, bottom));
  return pPile;
}

// The pile is made by the deck, not by the site, and its quantities are therefore looked for in
// list 1 instead of list 0. At y = 2 it stays apart from a site pile with the same x.
CKsarLMidPile* AddDeckPile(CQuantityTestSite& s, CKsarLinning& deck, double x, double top, double bottom)
{
  CKsarLMidPile* pPile = deck.AddMidPile();
  pPile->SetKeyDataGeo("TP");
  pPile->SetGroundTopEL(50.0);
  s.f.project.AddBeam(pPile, CVector(x, 2, top), CVector(x, 2, bottom));
  return pPile;
}

std::string Text(const CString& s)
{
  return s.GetString();
}

} // namespace

TEST(BMMiddlePile, SmallClassListsHoldEachSectionOnce)
{
  CQuantityTestSite s;
  CStringArray list;
  // The old entry shows that the list is emptied first, even when there is no pile to put into it.
  list.Add("stale");
  EXPECT_EQ(s.pObj->GetStringMidPileSmallClass(list), 0);
  EXPECT_EQ(list.GetSize(), 0);
  AddMidPile(s, 1, 50, 40);
  AddMidPile(s, 2, 50, 40);
  ASSERT_EQ(s.pObj->GetStringMidPileSmallClass(list), 1);
  ASSERT_EQ(list.GetSize(), 1);
  // rfind with position 0 can only match at the start, so this tests for the prefix without fixing
  // the whole section name.
  EXPECT_EQ(Text(list[0]).rfind("H-", 0), 0u) << Text(list[0]);

  CKsarLinning* pDeck = s.f.site.AddBokgong();
  ASSERT_NE(pDeck, nullptr);
  AddDeckPile(s, *pDeck, 1, 50, 40);
  EXPECT_EQ(s.pObj->GetStringBokgongMidPileSmallClass(list), 1);
  pDeck->SetUse(FALSE);
  EXPECT_EQ(s.pObj->GetStringBokgongMidPileSmallClass(list), 0) << "a deck not in use has no piles";
}

TEST(BMMiddlePile, RecordsOfTheSupportSystemPiles)
{
  // Piles from the ground model's top of 50 m, every one in its soil.
  struct Case
  {
    const char* name;
    std::vector<double> lengths; // m
    LONG nBoringType;
    // With 0 each pile gets its own boring record; with 1 the piles of a class are summed into
    // one.
    BOOL bCasingOption;
    double dCasingDia;
    std::vector<double> boring; // quantities of the code-46 records in order
    double dSoil;               // the casing's quantity, 0: no record
    const char* casingLine1;
    // One joint is counted for each full 15 m: 15 m gives "1", 30 m gives "2", and piles of 6 m or
    // 14.99 m have no record at all.
    std::vector<const char*> joints; // formula per pile with a joint record
  };
  // In the class totals case 6 + 5 + 4 = 15 m makes one boring record of 15, but no joint, because
  // joints go by the single pile and none reaches 15 m. The diameter cases show that a clear flag
  // gives 400 even with 0 entered, while a set flag with 0 leaves the line empty.
  const Case cases[] = {
      {"no middle piles", {}, 0, TRUE, 400.0, {}, 0.0, "", {}},
      {"per pile and class", {6.0, 15.0}, 0, TRUE, 400.0, {6.0, 15.0}, 21.0, "D400.00㎜", {"1"}},
      {"class totals", {6.0, 5.0, 4.0}, 1, TRUE, 400.0, {15.0}, 15.0, "D400.00㎜", {}},
      {"a diameter of 0 leaves line 1 empty", {6.0}, 0, TRUE, 0.0, {6.0}, 6.0, "", {}},
      {"the flag clear: 400 mm", {6.0}, 0, FALSE, 0.0, {6.0}, 6.0, "D400.00㎜", {}},
      {"the entered diameter", {30.0}, 0, TRUE, 500.0, {30.0}, 30.0, "D500.00㎜", {"2"}},
      {"14.99 m: no joint", {14.99}, 0, TRUE, 400.0, {14.99}, 14.99, "D400.00㎜", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    double x = 1.0;
    // Each pile starts at the ground top and gets its own x. A length of 15 ends at 35 m, so the
    // boring length equals the pile length.
    for (double l : c.lengths)
      AddMidPile(s, x++, 50.0, 50.0 - l);
    CKsarOptBMData& o = *s.f.site.GetPtrTmpOptBMData();
    // The options have to be in place before Compute, which reads them while it builds the
    // records.
    o.m_nTypeMidPileBoring = c.nBoringType;
    o.m_bCasingDiaMidPile = c.bCasingOption;
    o.m_dCasingDiaMidPile = c.dCasingDia;
    s.Compute();

    CStringArray classes;
    // The list stays empty in the case without piles. Its first entry is read only inside loops
    // and branches that have records, so that case never touches it.
    s.pObj->GetStringMidPileSmallClass(classes);
    const auto boring = s.Records(0, 46);
    ASSERT_EQ(boring.size(), c.boring.size());
    for (size_t i = 0; i < boring.size(); ++i)
    {
      EXPECT_NEAR(boring[i]->GetResult(), c.boring[i], 1e-9);
      EXPECT_EQ(Text(boring[i]->m_strSize[0]), "토사 천공");
      EXPECT_EQ(boring[i]->m_nIdxSmallClass, 0);
      EXPECT_EQ(Text(boring[i]->m_strRemark), "도면 중간파일 천공표 참조");
      // The section name is given only for boring per pile; a class total leaves it empty.
      EXPECT_EQ(Text(boring[i]->m_strSection), c.nBoringType == 0 ? Text(classes[0]) : "");
    }
    // Driving, head trimming and pulling are counted per pile even when the boring is summed, so
    // three piles still give three records for each code.
    for (int code : {47, 50, 51})
    {
      const auto each = s.Records(0, code);
      ASSERT_EQ(each.size(), c.lengths.size()) << code;
      for (const CBMDataTemp* r : each)
      {
        EXPECT_EQ(Text(r->m_strShowFormula), "1");
        EXPECT_EQ(Text(r->m_strUnit), "본");
        EXPECT_EQ(Text(r->m_strSize[0]), Text(classes[0]));
      }
    }
    const auto joints = s.Records(0, 52);
    ASSERT_EQ(joints.size(), c.joints.size());
    for (size_t i = 0; i < joints.size(); ++i)
    {
      EXPECT_EQ(Text(joints[i]->m_strShowFormula), c.joints[i]);
      EXPECT_EQ(Text(joints[i]->m_strUnit), "개소");
      EXPECT_EQ(Text(joints[i]->m_strRemark), "L = 15m 마다");
    }
    const auto casing = s.Records(0, 48);
    const auto refill = s.Records(0, 49);
    // Casing is one record for the whole soil boring, however many piles there are, and without
    // any boring it is left out instead of written as 0. Refilling follows it.
    ASSERT_EQ(casing.size(), c.dSoil > 0.0 ? 1u : 0u);
    ASSERT_EQ(refill.size(), casing.size());
    if (!casing.empty())
    {
      EXPECT_NEAR(casing[0]->GetResult(), c.dSoil, 1e-9);
      EXPECT_EQ(Text(casing[0]->m_strSize[0]), c.casingLine1);
      EXPECT_EQ(Text(casing[0]->m_strSize[3]), Text(classes[0]));
      EXPECT_EQ(Text(casing[0]->m_strRemark), "토사 천공 길이");
      EXPECT_NEAR(refill[0]->GetResult(), c.dSoil, 1e-9) << "all the boring is soil";
      EXPECT_EQ(Text(refill[0]->m_strSize[0]), Text(classes[0]));
      EXPECT_EQ(Text(refill[0]->m_strRemark), "총 천공 길이");
    }
    EXPECT_TRUE(s.Records(1, 46).empty()) << "support-system piles stay in the general list";
  }
}

TEST(BMMiddlePile, APileAboveTheGroundIsDrivenButNotBored)
{
  CQuantityTestSite s;
  AddGroundModel(s.f.project.Root());
  // The pile runs from 70 m down to 51 m and so ends 1 m above the ground top of 50 m. It has no
  // length to bore, case or refill, while its own 19 m still count for the joint.
  AddMidPile(s, 1.0, 70.0, 51.0);
  s.Compute();
  EXPECT_TRUE(s.Records(0, 46).empty());
  EXPECT_TRUE(s.Records(0, 48).empty());
  EXPECT_TRUE(s.Records(0, 49).empty());
  EXPECT_EQ(s.Records(0, 47).size(), 1u);
  EXPECT_EQ(s.Records(0, 50).size(), 1u);
  EXPECT_EQ(s.Records(0, 51).size(), 1u);
  EXPECT_EQ(s.Records(0, 52).size(), 1u) << "19 m of pile: one joint";
}

// Uses a site pile of 6 m next to deck piles of 6 m and 7 m, so the expected sums of 6 and 13 show
// at once if the two lists get mixed.
TEST(BMMiddlePile, DeckPilesGoToTheDeckListWithoutADiameter)
{
  struct Case
  {
    const char* name;
    LONG nBoringType;
    BOOL bDeckInUse;
    size_t nBoring; // deck list records of code 46
    double dSoil;
  };
  const Case cases[] = {
      {"per pile", 0, TRUE, 2, 13.0},
      {"class totals", 1, TRUE, 1, 13.0},
      {"deck not in use", 0, FALSE, 0, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    AddMidPile(s, 1.0, 50.0, 44.0);
    CKsarLinning* pDeck = s.f.site.AddBokgong();
    ASSERT_NE(pDeck, nullptr);
    pDeck->SetUse(c.bDeckInUse);
    AddDeckPile(s, *pDeck, 1.0, 50.0, 44.0);
    AddDeckPile(s, *pDeck, 2.0, 50.0, 43.0);
    CKsarOptBMData& o = *s.f.site.GetPtrTmpOptBMData();
    o.m_nTypeMidPileBoring = c.nBoringType;
    o.m_dCasingDiaMidPile = 500.0;
    s.Compute();

    EXPECT_EQ(s.Records(0, 46).size(), 1u) << "the site's own pile";
    ASSERT_EQ(s.Records(0, 48).size(), 1u);
    EXPECT_NEAR(s.Records(0, 48)[0]->GetResult(), 6.0, 1e-9) << "deck piles add nothing to the site's casing";
    EXPECT_EQ(s.Records(1, 46).size(), c.nBoring);
    // A deck that is not in use keeps its two piles, yet adds no record to the list.
    const size_t nPiles = c.bDeckInUse ? 2 : 0;
    for (int code : {47, 50, 51})
      EXPECT_EQ(s.Records(1, code).size(), nPiles) << code;
    // The longer deck pile has only 7 m, so this does not tell what a deck pile of 15 m or more
    // would give.
    EXPECT_TRUE(s.Records(1, 52).empty());
    const auto casing = s.Records(1, 48);
    ASSERT_EQ(casing.size(), c.dSoil > 0.0 ? 1u : 0u);
    if (!casing.empty())
    {
      CStringArray classes;
      s.pObj->GetStringBokgongMidPileSmallClass(classes);
      EXPECT_NEAR(casing[0]->GetResult(), c.dSoil, 1e-9);
      EXPECT_EQ(Text(casing[0]->m_strSize[0]), Text(classes[0])) << "never a diameter";
      EXPECT_TRUE(casing[0]->m_strSize[3].IsEmpty());
      ASSERT_EQ(s.Records(1, 49).size(), 1u);
      EXPECT_NEAR(s.Records(1, 49)[0]->GetResult(), c.dSoil, 1e-9);
    }
  }
}

// Runs single operations again on a computed object to show that they append records and do not
// replace those already there.
TEST(BMMiddlePile, SingleItemOperations)
{
  // Two piles of 6 m and 15 m in soil; each operation on its own after the whole computation adds
  // what its table row says.
  struct Case
  {
    const char* name;
    // The operations share one signature, so a table row can name the member function to be
    // called.
    void (CKsarOutBMObj::*op)();
    LONG nCode;
    size_t nAdded;
  };
  const Case cases[] = {
      {"boring", &CKsarOutBMObj::AddMidPilePunching, 46, 2},
      {"driving: one per pile with a section", &CKsarOutBMObj::AddMidPilePunchingGround, 47, 2},
      {"casing: one record of the soil boring", &CKsarOutBMObj::AddMidPileCasingTube, 48, 1},
      {"refilling: one record of all boring", &CKsarOutBMObj::AddMidPileRefill, 49, 1},
      {"head trimming", &CKsarOutBMObj::AddMidPileCopping, 50, 2},
      {"pulling", &CKsarOutBMObj::AddMidPilePicking, 51, 2},
      {"deck piles: none without a deck", &CKsarOutBMObj::AddBokgongMidPilePunchingGround, 47, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    AddGroundModel(s.f.project.Root());
    AddMidPile(s, 1.0, 50.0, 44.0);
    AddMidPile(s, 2.0, 50.0, 35.0);
    s.Compute();
    // Holds pointers to the records, not copies. They are read again after the operation, so the
    // earlier records have to survive the appending.
    const auto before = s.Records(0, c.nCode);
    (s.pObj->*c.op)();
    const auto after = s.Records(0, c.nCode);
    // The deck row expects 0 added: the two driving records of the site's piles are there before
    // and must be the only ones afterwards.
    ASSERT_EQ(after.size(), before.size() + c.nAdded);
    for (size_t i = 0; i < c.nAdded; ++i)
    {
      // New records stand behind the old ones, so the first added one has the index of the old
      // count.
      const CBMDataTemp& added = *after[before.size() + i];
      if (c.nCode == 48)
      {
        // The soil boring of both piles, 6 + 15 = 21 m, in one record.
        EXPECT_NEAR(added.GetResult(), 21.0, 1e-9);
        EXPECT_EQ(Text(added.m_strSize[0]), Text(before[0]->m_strSize[3]))
            << "the first section, no diameter";
        EXPECT_TRUE(added.m_strSize[3].IsEmpty());
      }
      else
      {
        EXPECT_EQ(Text(added.m_strShowFormula), Text(before[i]->m_strShowFormula));
        // The same calculation on the same piles must give the identical value, so no tolerance is
        // used here.
        EXPECT_EQ(added.GetResult(), before[i]->GetResult());
      }
    }
  }
}
