// The driver's deck step: which checks it makes, in which order, and that the deck mode runs
// without the wall analysis, on one deck and on two.

#include "Fixture/DeckRun.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "ArchiveBytes.h"
#include "Fixture/TinyProject.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace ksar::test;

// Only the deck step is run here. One of the two girders loses its design flag, which shows that
// the flag filters the girder checks while the bearing beams are still all made.
TEST(DeckStep, DeckModeMakesTheFlaggedChecksOfANeverAnalysedSide)
{
  // The side has never been analysed: its analysis model holds no results.
  CDeckRun run(true, 0, 10.0, 2.0);
  const CKsarDanmyunRegularLinning& record = run.Record();
  // The flag is cleared before CalculateAll, because the driver decides from it which checks to
  // create.
  record.GetMainGirder(1)->m_bDesign = 0;
  run.calc.CalculateAll(1);
  ASSERT_EQ(run.calc.m_arrCalcBokgong.GetSize(), 1);
  ASSERT_EQ(run.calc.m_arrCalcJuHyeung.GetSize(), 1) << "only flagged girders";
  // The count follows the record and not the girder flags, so the span of the unflagged girder
  // still has its bearing beam check.
  ASSERT_EQ(run.calc.m_arrCalcBearingBeam.GetSize(), record.GetBearingBeamSize());
  const auto& girder = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[0]);
  EXPECT_EQ(girder.m_strMainGirder, record.GetMainGirder(0)->m_strKey);
  // A positive moment shows that the check was calculated and not merely created.
  EXPECT_GT(girder.m_dMl, 0);
  const auto& bearing = *static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[0]);
  EXPECT_EQ(bearing.m_nBearingNo, record.GetBearingBeam(0)->m_nId);
  EXPECT_GT(bearing.m_dP1, 0);
}

TEST(DeckStep, MiddlePileSpansFromTheChainOrThePile)
{
  struct CCase
  {
    const char* szName;
    BOOL bRecommend;
    double dLeft, dRight;
    double dExpectLeft, dExpectRight;
  };
  // An expected -1 marks a span that has to equal the computed one. The own spans 7 and 8 are
  // entered in every row where they are not 0, so the first row also proves that the recommend
  // flag overrides them.
  const CCase cases[] = {
      {"computed spans", 1, 7, 8, -1, -1},
      {"the pile's own spans", 0, 7, 8, 7, 8},
      {"an own span of 0 takes the computed one", 0, 0, 8, -1, 8},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckRun run(true, 0, 10.0, 2.0);
    // The pile is added to the deck by hand here, so its spans and the recommend flag can be set
    // before it is listed in the section record.
    CKsarLMidPile* pPile = run.Deck().AddMidPile();
    CKsarLMidPile::CheckInputs& in = pPile->GetCheck();
    in.m_bRecommendSpan = c.bRecommend;
    in.m_dSpanLeft = c.dLeft;
    in.m_dSpanRight = c.dRight;
    // The two arrays run in parallel: the entry at one index names the pile, the entry at the same
    // index of the other names the bearing beam above it. Add to both or the pairs shift.
    run.Record().m_arrMidPileKey.Add(pPile->GetKey());
    run.Record().m_arrMidPileKey2.Add(run.Record().m_arrText2[1]);
    run.calc.CalculateAll(1);
    ASSERT_EQ(run.calc.m_arrCalcBokgongMid.GetSize(), 1);
    const auto& mid = *static_cast<CKsarCalcBokgongMid*>(run.calc.m_arrCalcBokgongMid[0]);
    CDoubleArray chain;
    // The chain holds positions in millimetres, and the difference of two neighbours is a span.
    run.fx.Danmyun().GetDimTopArray(chain, 1);
    // Span k lies between entries k and k + 1; entries 0 and 5000 would give 5.0 m. When the chain
    // is too short the result is 0 and nothing is read past its end.
    const auto computed = [&](INT_PTR k)
    { return k + 1 < chain.GetSize() ? (chain[k + 1] - chain[k]) * 0.001 : 0.0; };
    EXPECT_EQ(mid.m_dSpanLeft, c.dExpectLeft < 0 ? computed(0) : c.dExpectLeft);
    EXPECT_EQ(mid.m_dSpanRight, c.dExpectRight < 0 ? computed(1) : c.dExpectRight);
    EXPECT_EQ(mid.m_strBearing, run.Record().m_arrText2[1]);
    EXPECT_EQ(mid.m_strMidPile, pPile->GetKey());
  }
}

// The calculation fills some inputs that were left at 0. This test stores the project after the
// run and loads it into another one, so the filled values have to be in the model and not just in
// the check objects.
TEST(DeckStep, ModelWritesSurviveSaveAndLoad)
{
  CDeckRun run(true, 0, 10.0, 2.0);
  CKsarBearingBeamDesign& bearing = *run.Record().GetBearingBeam(0);
  // 0 is replaced during the run, the pile spacing by 3.0 and the bolt count by twice the
  // bracket's rows: 2 × 4 = 8.
  bearing.m_beam1.m_dValue = 0;
  bearing.m_beam1.m_dBracket = 0;
  run.Bracket().m_nBoltRows = 4;
  CKsarLMidPile* pPile = run.AddMidPile(10, 1);
  // Only the weak-axis length is cleared. The strong one keeps its entered 3.0 and shows that the
  // run does not overwrite it.
  pPile->GetCheck().m_dBucklingWeak = 0;
  run.calc.CalculateAll(1);
  const double dWeak =
      run.fx.Site().GetLengthMidPileBokgong(run.fx.SideIndex(), run.Deck().GetKey(), pPile->GetKey(), 0);
  // Asserted before storing, so a later mismatch points to the saving or loading and not to the
  // calculation.
  ASSERT_EQ(pPile->GetCheck().m_dBucklingWeak, dWeak);

  const Bytes stored = StoreBytes([&](CArchive& ar) { run.fx.Root().Serialize(ar); });
  // A separate project receives the bytes, so the values read below cannot come from the objects
  // that were calculated.
  CTinyProject other(0, 5000);
  LoadBytes(stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  CKsarObj& site = *other.Site(0);
  const CKsarDanmyun& danmyun = *site.GetAnalysisByElas(run.fx.SideIndex())->GetDanmyun();
  // The chain of pointers starts at the loaded site and uses the side index and keys of the first
  // project, which therefore have to survive the round trip as well.
  const CKsarBearingBeamDesign& loaded = *danmyun.GetRegularLinning(0)->GetBearingBeam(0);
  EXPECT_EQ(loaded.m_beam1.m_dValue, 3.0) << "pile spacing 0 stored as 3.0";
  EXPECT_EQ(loaded.m_beam1.m_dBracket, 8.0) << "bolt count 0 stored as twice the bracket's rows";
  const CKsarLMidPile& pile = *site.GetLining(run.Deck().GetKey())->GetMidPile(pPile->GetKey());
  EXPECT_EQ(pile.GetCheck().m_dBucklingWeak, dWeak) << "computed buckling length kept";
  EXPECT_EQ(pile.GetCheck().m_dBucklingStrong, 3.0) << "entered buckling length unchanged";
  EXPECT_EQ(danmyun.m_dValue30, run.fx.Danmyun().m_dValue30);
}

TEST(DeckStep, TwoDecksInDeckOrderEveryCheckComputed)
{
  // Both truck directions are run because the direction changes the loads, while the number and
  // order of the checks have to stay the same.
  for (const LONG nDirection : {0, 1})
  {
    SCOPED_TRACE(nDirection == 0 ? "trucks along the girders" : "trucks across the girders");
    CTwoDeckRun run(true, nDirection);
    const CString strFirst = run.Deck().GetKey();
    const CString strSecond = run.SecondDeck().GetKey();
    // The expected lists below rely on four spans in the second deck, so its sizes are asserted
    // first.
    ASSERT_EQ(run.SecondRecord().GetMainGirderSize(), 4);
    ASSERT_EQ(run.SecondRecord().GetBearingBeamSize(), 4);
    run.calc.CalculateAll(1);

    // Each list holds the first deck's checks, then the second's.
    const auto decks = [](const CObArray& arr, auto key)
    {
      std::vector<CString> out;
      for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        out.push_back(key(arr[i]));
      return out;
    };
    using V = std::vector<CString>;
    // The deck key of every entry is compared in order, so a missing check, an extra one or an
    // interleaved one fails. The first deck has two girders and two bearing beam checks, the
    // second four of each.
    EXPECT_EQ(decks(run.calc.m_arrCalcBokgong,
                    [](CObject* p) { return static_cast<CKsarCalcBokgong*>(p)->m_strLinning; }),
              (V{strFirst, strSecond}));
    EXPECT_EQ(decks(run.calc.m_arrCalcJuHyeung,
                    [](CObject* p) { return static_cast<CKsarCalcJuHyeung*>(p)->m_strLinning; }),
              (V{strFirst, strFirst, strSecond, strSecond, strSecond, strSecond}));
    EXPECT_EQ(decks(run.calc.m_arrCalcBearingBeam,
                    [](CObject* p) { return static_cast<CKsarCalcBearingBeam*>(p)->m_strLinning; }),
              (V{strFirst, strFirst, strSecond, strSecond, strSecond, strSecond}));
    // The three middle piles all belong to the second deck.
    EXPECT_EQ(decks(run.calc.m_arrCalcBokgongMid,
                    [](CObject* p) { return static_cast<CKsarCalcBokgongMid*>(p)->m_strLinning; }),
              (V{strSecond, strSecond, strSecond}));

    // Every check of the second deck computed: a verdict and no reason of an undefined input.
    for (INT_PTR i = 2; i < run.calc.m_arrCalcJuHyeung.GetSize(); ++i)
    {
      const auto& g = *static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[i]);
      EXPECT_TRUE(g.m_strReason.IsEmpty()) << g.m_strReason.GetString();
      EXPECT_GT(g.m_dFb, 0) << i;
    }
    for (INT_PTR i = 2; i < run.calc.m_arrCalcBearingBeam.GetSize(); ++i)
    {
      const auto& b = *static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[i]);
      EXPECT_TRUE(b.m_strReason.IsEmpty()) << b.m_strReason.GetString();
      EXPECT_GT(b.m_dP1, 0) << i;
    }
    for (INT_PTR i = 0; i < run.calc.m_arrCalcBokgongMid.GetSize(); ++i)
    {
      const auto& m = *static_cast<CKsarCalcBokgongMid*>(run.calc.m_arrCalcBokgongMid[i]);
      EXPECT_TRUE(m.m_strReason.IsEmpty()) << m.m_strReason.GetString();
      EXPECT_GT(m.m_dFc, 0) << i;
    }
  }
}

// Every bearing beam of every deck record is judged by exactly one sheet: the later span's under
// both spans' reactions, the deck's end beams by their own span's, and, where a span's girder has
// no result, the neighbour's sheet under its own reactions; only a beam no computed span rests on
// is judged by none.
TEST(DeckStep, EveryBearingBeamIsJudgedByExactlyOneSheet)
{
  struct CCase
  {
    const char* szName;
    LONG nDirection;
    LONG nBrokenGirder; // the girder check (of the second deck) given no result; -1 none
  };
  // The broken girder is an index into the driver's whole girder list, where 0 and 1 are the first
  // deck's. Index 2 is thus the second deck's first span and 3 its second span.
  const CCase cases[] = {
      {"trucks along the girders", 0, -1},
      {"trucks across the girders", 1, -1},
      {"the second deck's second span without a girder result", 0, 3},
      {"the second deck's first span without a girder result", 1, 2},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CTwoDeckRun run(true, c.nDirection);
    run.calc.CalculateAll(1);
    if (c.nBrokenGirder >= 0)
    {
      // A text in the reason field marks the girder as having no result. It is set after the full
      // run, on a check that had computed normally.
      static_cast<CKsarCalcJuHyeung*>(run.calc.m_arrCalcJuHyeung[c.nBrokenGirder])->m_strReason =
          "주형 지간이 0 이하입니다";
      // Only the bearing beam checks are calculated again, so they read the girder with the
      // injected reason.
      for (INT_PTR i = 0; i < run.calc.m_arrCalcBearingBeam.GetSize(); ++i)
        static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[i])->CalculateAll();
    }
    // Per beam: the sheets that judge it, and whether a span with girder reactions rests on it.
    std::map<std::pair<CString, CString>, int> judged;
    std::map<std::pair<CString, CString>, bool> carried;
    for (INT_PTR i = 0; i < run.calc.m_arrCalcBearingBeam.GetSize(); ++i)
    {
      const auto& b = *static_cast<CKsarCalcBearingBeam*>(run.calc.m_arrCalcBearingBeam[i]);
      // The deck's key is part of the map key, which keeps the beams of the two decks apart. A
      // missing entry starts at 0, so the increment counts the sheets that judge the beam.
      for (const CString& strBeam : b.GetJudgedBeams())
        ++judged[{b.m_strLinning, strBeam}];
      // An inner beam is the right end of one span and the left end of the next. The values are
      // joined with "or", so it counts as carried when either span has reactions.
      for (const CString& strBeam : {b.m_strBearingLeft, b.m_strBearingRight})
        carried[{b.m_strLinning, strBeam}] = carried[{b.m_strLinning, strBeam}] || b.m_bReactions;
    }
    // Two spans rest on three beams and four spans on five, 8 in all. The set is needed because
    // inner beams are visited twice. Without the second deck's first span its end beam has no
    // other span, which leaves 7; without the second span both of its beams are still held by
    // neighbours.
    std::set<std::pair<CString, CString>> beams;
    for (CKsarDanmyunRegularLinning* pRecord : {&run.Record(), &run.SecondRecord()})
      for (LONG j = 0; j < pRecord->GetBearingBeamSize(); ++j)
        for (const CString& strBeam :
             {pRecord->GetBearingBeam(j)->m_beam1.m_strKey, pRecord->GetBearingBeam(j)->m_beam2.m_strKey})
        {
          SCOPED_TRACE(strBeam.GetString());
          const std::pair<CString, CString> key{pRecord->m_strLinningKey, strBeam};
          // The expected count is 0 for a beam no computed span rests on. Reading a key that was
          // never counted creates it with 0, so such a beam compares correctly.
          EXPECT_EQ(judged[key], carried[key] ? 1 : 0);
          if (carried[key])
            beams.insert(key);
        }
    // The example deck's three beams and the second deck's five, less the end beam of a span
    // without reactions.
    EXPECT_EQ(beams.size(), c.nBrokenGirder == 2 ? 7u : 8u);
  }
}
