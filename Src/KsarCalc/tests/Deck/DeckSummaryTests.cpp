// The deck table of the check summary: one block of three rows per deck check in deck order,
// signed safety factors, the governing part of a bearing beam, and a check that could not be
// computed shown failing with its reason.

#include "ChapterCells.h"
#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Fixture/DeckRun.h"
#include "Summary/KsarCalcSummary.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBolt.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The example deck's girders, its bearing beam of record 0 and one middle pile in the driver's lists.
struct CDeckSummary : CDeckRun
{
  CKsarCalcSummary summary;
  CChapterSheet sheet;

  CDeckSummary() : CDeckRun(true, 0, 10.0, 2.0)
  {
    CDBMatBolt& bolt = *Bracket().m_pBolt;
    bolt.m_nID = 1;
    bolt.m_dDia = 20;
    bolt.m_dAllowShear = 150;
    CKsarLMidPile* pPile = AddMidPile(10, 1);
    RunGirders();
    auto* pBearing = new CKsarCalcBearingBeam;
    Fill(*pBearing, 0);
    pBearing->CalculateAll();
    calc.m_arrCalcBearingBeam.Add(pBearing);
    auto* pMid = new CKsarCalcBokgongMid;
    pMid->m_pCalcStd = &calc;
    pMid->m_nSection = fx.SideIndex();
    pMid->m_strLinning = Deck().GetKey();
    pMid->m_strMidPile = pPile->GetKey();
    pMid->m_strBearing = Record().m_arrText2[1];
    pMid->m_dSpanLeft = pMid->m_dSpanRight = 10.0;
    pMid->CalculateAll();
    calc.m_arrCalcBokgongMid.Add(pMid);
    summary.m_pCalcStd = &calc;
  }
  CKsarCalcBearingBeam& Bearing()
  {
    return *static_cast<CKsarCalcBearingBeam*>(calc.m_arrCalcBearingBeam[0]);
  }
  CKsarCalcBokgongMid& Pile() { return *static_cast<CKsarCalcBokgongMid*>(calc.m_arrCalcBokgongMid[0]); }
  void Write() { summary.WriteSummaryRegularLinning(sheet.text.get(), 3, 1, 4, 1); }
  // The verdict of the row named szName in the block whose label is szLabel.
  CString Verdict(const char* szLabel, const char* szName) const
  {
    const auto labels = sheet.Find(szLabel);
    if (labels.size() != 1)
      return "no block";
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.strText == szName && pos.first >= labels[0].first && pos.first < labels[0].first + 3)
        for (const auto& [pos2, cell2] : sheet.Sheet().GetCells())
          if (pos2.first == pos.first && (cell2.strText == "O.K" || cell2.strText == "N.G"))
            return cell2.strText;
    return "no row";
  }
};

} // namespace

TEST(DeckSummary, OneBlockOfThreeRowsPerCheckInDeckOrder)
{
  CDeckSummary s;
  s.Write();
  s.sheet.ExpectNoMarkup();
  for (const char* sz : {"주형보1", "주형보2", "주형\n받침보1", "중간\n파일1"})
    EXPECT_EQ(s.sheet.Find(sz).size(), 1u) << sz;
  EXPECT_LT(s.sheet.Find("주형보2")[0].first, s.sheet.Find("주형\n받침보1")[0].first);
  EXPECT_LT(s.sheet.Find("주형\n받침보1")[0].first, s.sheet.Find("중간\n파일1")[0].first);
  EXPECT_EQ(s.sheet.Find("휨응력").size(), 4u);
  EXPECT_EQ(s.sheet.Find("볼트갯수").size(), 1u);
  EXPECT_EQ(s.sheet.Find("조합응력").size(), 1u);
  EXPECT_EQ(s.Verdict("주형보1", "휨응력"), "O.K");
  // The signed factor allowable / acting of the girder's bending row.
  const CKsarCalcJuHyeung& g = *static_cast<CKsarCalcJuHyeung*>(s.calc.m_arrCalcJuHyeung[0]);
  EXPECT_TRUE(s.sheet.HasNumber(g.m_dFba / g.m_dFb, 0.005)) << "shown to two decimals";
}

TEST(DeckSummary, FailingPartsAndChecksThatCouldNotBeComputed)
{
  {
    SCOPED_TRACE("a bearing beam whose stresses pass but whose right part lacks bolts");
    CDeckSummary s;
    CCalcArrayBearingBeam& right = *s.Bearing().m_pArrayRight;
    right.m_dBoltUse = right.m_dBoltReq / 2;
    s.Write();
    EXPECT_EQ(s.Verdict("주형\n받침보1", "전단응력"), "O.K");
    EXPECT_EQ(s.Verdict("주형\n받침보1", "볼트갯수"), "N.G");
  }
  {
    SCOPED_TRACE("a pile that could not be computed fails with its reason");
    CDeckSummary s;
    s.Pile().m_strReason = "하중분배계수 n이 0 이하입니다";
    s.Write();
    s.sheet.ExpectNoMarkup();
    EXPECT_EQ(s.Verdict("중간\n파일1", "휨응력"), "N.G");
    EXPECT_EQ(s.Verdict("중간\n파일1", "압축응력"), "N.G");
    EXPECT_EQ(s.sheet.Find("하중분배계수 n이 0 이하입니다").size(), 1u);
  }
}
