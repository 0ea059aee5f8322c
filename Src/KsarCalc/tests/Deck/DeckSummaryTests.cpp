// The deck table of the check summary: one block of three rows per deck check in deck order,
// signed safety factors, the rows that show no factor (bolts, deflections), the governing part of
// a bearing beam, and a check that could not be computed shown failing with its reason.

#include "ChapterCells.h"
#include "GoldenFile.h"
#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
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

#include <map>

using namespace ksar::test;

namespace
{

// The example deck's plate (built-in "B-1-750", 43.2 tonf, share 0.222), girders, its bearing beam
// of record 0 and one middle pile in the driver's lists; the plate judged by the member angle
// (criterion 0) or the allowable deflection (1); SI or gravitational units.
struct CDeckSummary : CDeckRun
{
  CKsarCalcSummary summary;
  CChapterSheet sheet;

  explicit CDeckSummary(LONG nPlateCriterion = 0, bool bSI = true) : CDeckRun(bSI, 0, 10.0, 2.0)
  {
    Deck().SetIdxBokgong(0);
    Deck().SetWeightTotal(43.2);
    Deck().SetWeightRatio(0.222);
    Deck().SetDeflectionCriterion(nPlateCriterion);
    auto* pPlate = new CKsarCalcBokgong;
    pPlate->m_pCalcStd = &calc;
    pPlate->m_nSection = fx.SideIndex();
    pPlate->m_strLinning = Deck().GetKey();
    pPlate->CalculateAll();
    calc.m_arrCalcBokgong.Add(pPlate);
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
  CKsarCalcBokgong& Plate() { return *static_cast<CKsarCalcBokgong*>(calc.m_arrCalcBokgong[0]); }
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
          if (pos2.first == pos.first &&
              (cell2.strText == "O.K" || cell2.strText == "N.G" || cell2.strText == "검토 불가"))
            return cell2.strText;
    return "no row";
  }
  // The cells of the row named szName in the block labelled szLabel, by column: a text, or a number
  // with two decimals.
  std::map<LONG, CString> RowCells(const char* szLabel, const char* szName) const
  {
    std::map<LONG, CString> out;
    const auto labels = sheet.Find(szLabel);
    if (labels.size() != 1)
      return out;
    LONG nRow = -1;
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.strText == szName && pos.first >= labels[0].first && pos.first < labels[0].first + 3)
        nRow = pos.first;
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (pos.first == nRow)
      {
        CString s = cell.strText;
        if (cell.kind == ESheetCellKind::Number)
          s.Format("%.2f", cell.dValue);
        out[pos.second] = s;
      }
    return out;
  }
};

// Sheet columns of a summary row written from column 1: unit, acting, allowable, factor, verdict.
constexpr LONG kUnitCol = 5;
constexpr LONG kActingCol = 7;
constexpr LONG kAllowCol = 10;
constexpr LONG kFactorCol = 13;
constexpr LONG kVerdictCol = 17;

} // namespace

TEST(DeckSummary, OneBlockOfThreeRowsPerCheckInDeckOrder)
{
  CDeckSummary s;
  s.Write();
  s.sheet.ExpectNoMarkup();
  for (const char* sz : {"복공판1", "주형보1", "주형보2", "주형\n받침보1", "중간\n파일1"})
    EXPECT_EQ(s.sheet.Find(sz).size(), 1u) << sz;
  EXPECT_LT(s.sheet.Find("복공판1")[0].first, s.sheet.Find("주형보1")[0].first);
  EXPECT_LT(s.sheet.Find("주형보2")[0].first, s.sheet.Find("주형\n받침보1")[0].first);
  EXPECT_LT(s.sheet.Find("주형\n받침보1")[0].first, s.sheet.Find("중간\n파일1")[0].first);
  EXPECT_EQ(s.sheet.Find("휨응력").size(), 5u);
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
    SCOPED_TRACE("a pile that could not be computed is not judged, with its reason");
    CDeckSummary s;
    s.Pile().m_strReason = "하중분배계수 n이 0 이하입니다";
    s.Write();
    s.sheet.ExpectNoMarkup();
    EXPECT_EQ(s.Verdict("중간\n파일1", "휨응력"), "검토 불가");
    EXPECT_EQ(s.Verdict("중간\n파일1", "압축응력"), "검토 불가");
    EXPECT_EQ(s.Verdict("중간\n파일1", "조합응력"), "검토 불가");
    EXPECT_EQ(s.sheet.FindRemark("하중분배계수 n이 0 이하입니다").size(), 1u);
  }
}

TEST(DeckSummary, CountsAndDeflectionsShowTheirValuesAndVerdictButNoFactor)
{
  for (LONG nCriterion : {0, 1})
  {
    SCOPED_TRACE(nCriterion == 0 ? "plate judged by the member angle" : "plate judged by the deflection");
    CDeckSummary s(nCriterion);
    s.Write();
    s.sheet.ExpectNoMarkup();
    const CKsarCalcBokgong& k = s.Plate();
    ASSERT_TRUE(k.m_strReason.IsEmpty()) << k.m_strReason.GetString();
    const auto plate = s.RowCells("복공판1", "처짐검토");
    ASSERT_FALSE(plate.empty());
    CString strActing;
    CString strAllow;
    BOOL bPass = FALSE;
    if (nCriterion == 0)
    {
      ASSERT_GT(k.m_dDeltaAngle, 0);
      strActing.Format("1/%.0f", 1 / k.m_dDeltaAngle);
      strAllow = "1/300";
      bPass = k.m_dDeltaAngle <= 1.0 / 300;
    }
    else
    {
      strActing.Format("%.2f", k.m_dDeltaMax);
      strAllow.Format("%.2f", k.m_dDeltaAllow);
      bPass = k.m_dDeltaMax <= k.m_dDeltaAllow;
    }
    EXPECT_EQ(plate.at(kActingCol), strActing);
    EXPECT_EQ(plate.at(kAllowCol), strAllow);
    EXPECT_EQ(plate.count(kFactorCol) ? plate.at(kFactorCol) : CString(), "");
    EXPECT_EQ(plate.at(kVerdictCol), bPass ? "O.K" : "N.G");
    // A deflection in mm, a member angle a ratio without a unit.
    EXPECT_EQ(plate.count(kUnitCol) ? plate.at(kUnitCol) : CString(), nCriterion == 0 ? "" : "mm");

    const auto& g = *static_cast<const CKsarCalcJuHyeung*>(s.calc.m_arrCalcJuHyeung[0]);
    const auto girder = s.RowCells("주형보1", "처짐검토");
    CString strDelta;
    strDelta.Format("%.2f", g.m_dDelta);
    EXPECT_EQ(girder.at(kActingCol), strDelta);
    EXPECT_EQ(girder.at(kUnitCol), "mm");
    EXPECT_EQ(girder.count(kFactorCol) ? girder.at(kFactorCol) : CString(), "");
    EXPECT_EQ(girder.at(kVerdictCol), g.m_dDelta <= g.m_dDeltaAllow ? "O.K" : "N.G");

    const auto bolts = s.RowCells("주형\n받침보1", "볼트갯수");
    CString strLeft;
    CString strRight;
    strLeft.Format("%.2f", s.Bearing().m_pArrayLeft->m_dBoltReq);
    strRight.Format("%.2f", s.Bearing().m_pArrayRight->m_dBoltReq);
    EXPECT_TRUE(bolts.at(kActingCol) == strLeft || bolts.at(kActingCol) == strRight);
    EXPECT_EQ(bolts.count(kFactorCol) ? bolts.at(kFactorCol) : CString(), "");
    // The stress rows keep their factor.
    EXPECT_NE(s.RowCells("복공판1", "휨응력").count(kFactorCol), 0u);
  }
}

TEST(DeckSummary, TableMatchesTheReviewedDumps)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nPlateCriterion;
    const char* szGolden;
  };
  const CCase cases[] = {
      {"SI, the plate judged by its deflection", true, 1, "chapters/deck-summary-si.dump"},
      {"gravitational, the plate judged by its member angle", false, 0, "chapters/deck-summary-cgs.dump"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckSummary s(c.nPlateCriterion, c.bSI);
    s.Write();
    s.sheet.ExpectNoMarkup();
    const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, c.szGolden, s.sheet.DumpCells());
    EXPECT_TRUE(result.bMatches) << result.strMessage;
  }
}
