// The position of a support among the model's supports of its kind, with the deck strut first.
#include "Fem/SupportOrdinal.h"

#include "Fixture/CalcSection.h"

#include "Deck/KsarMainGirder.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

// Digging points of the example's three stands, optionally below a deck point.
CDPointArray Digging(bool bDeck)
{
  // In each point x holds the stand's index, with -1 for the deck point, and y runs 2000, 4500,
  // 7000. The deck point goes in first, which keeps y ascending and moves stand i to position i +
  // 1.
  CDPointArray out;
  if (bDeck)
    out.Add(CDPoint(-1.0, 500.0));
  for (int i = 0; i < 3; ++i)
    out.Add(CDPoint(i, 2000.0 + 2500.0 * i));
  return out;
}

TEST(SupportOrdinal, CountsTheStandsOfOneKindInDiggingOrder)
{
  CCalcSection fx;
  CKsarDanmyun& section = fx.Danmyun();
  // Stands 0..2: strut, earth anchor, strut.
  section.GetDanmyunStand(1)->SetType(2);
  const CDPointArray digging = Digging(false);

  struct Case
  {
    const char* name;
    LONG nStand, nType, nExpected;
  };
  // Ordinals count from 0 within one kind: strut stand 2 has strut stand 0 before it and skips the
  // anchor, giving 1. A kind that doesn't match and a stand that isn't there both give -1.
  const Case cases[] = {
      {"first strut", 0, 0, 0},
      {"second strut after an anchor", 2, 0, 1},
      {"an anchor counted from 0", 1, 2, 0},
      {"asked for another kind than the stand's", 1, 0, -1},
      {"a stand the section lacks", 9, 0, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetModelSupportOrdinal(section, digging, c.nStand, c.nType), c.nExpected);
  }
}

TEST(SupportOrdinal, AStandOffTheAnalysedWallHasNoOrdinal)
{
  CCalcSection fx;
  CDPointArray digging = Digging(false);
  digging.RemoveAt(1); // stand 1 stands on the other wall
  EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 1, 0), -1);
  // Stand 1 no longer counts, so stand 2 drops from ordinal 2 to 1. It is found by its x value,
  // since the array now has no position 2.
  EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 2, 0), 1);
}

// The deck strut comes first for struts only, and only when every condition holds; each case
// breaks one of them.
TEST(SupportOrdinal, DeckStrutFirstOnlyWhenEveryConditionHolds)
{
  struct Case
  {
    const char* name;
    bool bDeckPoint;
    std::function<void(CCalcSection&)> breakIt;
    bool bDeckStrut;
  };
  const Case cases[] = {
      {"deck point, deck and girder present", true, [](CCalcSection&) {}, true},
      {"no deck point in the digging data", false, [](CCalcSection&) {}, false},
      {"no regular-deck record", true, [](CCalcSection& fx) { fx.Danmyun().RemoveRegularLinning(0); }, false},
      {"the record crosses no main girder", true,
       [](CCalcSection& fx) { fx.Example().pDeckRecord->m_arrMainGirderKey.RemoveAll(); }, false},
      {"the deck is not in the site", true,
       [](CCalcSection& fx) { fx.Example().pDeckRecord->m_strLinningKey = "NO-DECK"; }, false},
      {"the first girder is not in the deck", true,
       [](CCalcSection& fx) { fx.Example().pDeckRecord->m_arrMainGirderKey[0] = "NO-GIRDER"; }, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Built anew for each case, because breakIt and the SetType below both change the section.
    CCalcSection fx;
    // The last case writes element 0, and the case that empties the array shows nothing if it
    // starts empty.
    ASSERT_GT(fx.Example().pDeckRecord->m_arrMainGirderKey.GetSize(), 0);
    c.breakIt(fx);
    const CDPointArray digging = Digging(c.bDeckPoint);
    EXPECT_EQ(FindDeckStrutGirder(fx.Danmyun(), digging) != nullptr, c.bDeckStrut);
    // With the deck strut in front, stands 0 and 2 get 1 and 3, and stand 2 falls to 2 once stand
    // 1 is a raker. Without it they get 0, 2 and then 1.
    const LONG nShift = c.bDeckStrut ? 1 : 0;
    EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 0, 0), nShift);
    EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 2, 0), 2 + nShift);
    fx.Danmyun().GetDanmyunStand(1)->SetType(3);
    EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 1, 3), 0)
        << "the first raker at 0: rakers never count the deck";
    EXPECT_EQ(GetModelSupportOrdinal(fx.Danmyun(), digging, 2, 0), 1 + nShift);
  }
}

} // namespace
