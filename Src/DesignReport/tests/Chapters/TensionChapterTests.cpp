// The tension-member chapters on section B: the anchor chapter's seven sections and its legend's
// safety factor by the project's choice, the tie cable's figure with the wall's catalogue type, and the
// soil-nail and rock-bolt chapters' guards.
#include "Chapters/ChapterRun.h"

#include "Driver/KsarCalcStd.h"
#include "Entry/FigureCallLog.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(TensionChapters, AnchorChapterHasSevenSectionsAndTheChecksSafetyFactor)
{
  CChapterRun& run = CChapterRun::B();
  ASSERT_TRUE(run.Calc().m_pCalcDanmyeon && run.Calc().m_pCalcDanmyeon->m_pCalcAnchor);
  CKsarDataStd& root = *run.Run().m_std.m_pDataStd;
  const LONG nCase = root.m_nAnchorSafetyCase;
  const double dOwn = root.m_dUserAnchorSafety;
  struct CCase
  {
    LONG nChoice;
    double dOwn;
    const char* legend;
  };
  const CCase cases[] = {
      {1, 2.5, "안전율=2.5"},
      {0, 2.5, "안전율=1.5"},
      {2, 2.5, "안전율=2.0"},
      {3, 3.2, "안전율=3.2"},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.nChoice);
    root.m_nAnchorSafetyCase = c.nChoice;
    root.m_dUserAnchorSafety = c.dOwn;
    const CChapterCells cells = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                          { w.SetExcelAnchor(&t, 0, run.Side(), 12, 1, 1); });
    for (const char* heading :
         {"12.1 설 계 제 원", "12.2 GROUND ANCHOR의 자유장 산정", "12.3 JACKING FORCE 계산",
          "12.4 GROUND ANCHOR의 정착장 검토", "12.5 GROUND ANCHOR 소요장 집계", "12.6 GROUND ANCHOR 일람표",
          "12.7 강선의 허용인장력(Jacking Force) 검토"})
      EXPECT_TRUE(cells.Has(heading)) << heading;
    EXPECT_FALSE(cells.Has("12.8 "));
    EXPECT_TRUE(cells.Has(c.legend));
    for (const CString& v : cells.verdicts)
      EXPECT_TRUE(cells.Has(v.str())) << v.str();
  }
  root.m_nAnchorSafetyCase = nCase;
  root.m_dUserAnchorSafety = dOwn;
}

// Section B's anchor design data end at row 31; its free-length section, heading to the last of its
// two levels' rows, takes rows 32 to 43 (12 rows). On pages of 46 rows it follows on the first page;
// on pages of 40 rows only 8 are left there, and it starts the second page whole at its heading.
TEST(TensionChapters, TheFreeLengthSectionFollowsTheDesignDataWhereItFits)
{
  CChapterRun& run = CChapterRun::B();
  struct CCase
  {
    int nPageRows;
    bool bBreakAtHeading;
  };
  for (const CCase& c : {CCase{46, false}, CCase{40, true}})
  {
    SCOPED_TRACE(c.nPageRows);
    const CChapterCells cells = run.Write(
        [&](COutDesignWriter& w, CXLFormatText& t)
        {
          t.SetRowPerPage(c.nPageRows);
          w.SetExcelAnchor(&t, 0, run.Side(), 12, 1, 1);
        });
    const LONG nHeading = cells.Find("12.2 GROUND ANCHOR의 자유장 산정").first;
    const LONG nNext = cells.Find("12.3 JACKING FORCE 계산").first;
    ASSERT_EQ(nHeading, 32);
    ASSERT_EQ(nNext, 44);
    std::vector<LONG> inside;
    for (const LONG nBreak : cells.breaks)
      if (nBreak > cells.Find("12.1.4 GROUND ANCHOR의 설치 제원").first && nBreak < nNext)
        inside.push_back(nBreak);
    EXPECT_EQ(inside, c.bBreakAtHeading ? std::vector<LONG>{nHeading} : std::vector<LONG>{});
  }
}

TEST(TensionChapters, SoilNailIndexBeyondTheListWritesNothing)
{
  CChapterRun& run = CChapterRun::B();
  const CKsarCalcDanmyeon* pSupport = run.Calc().m_pCalcDanmyeon.get();
  ASSERT_TRUE(pSupport);
  const LONG n = pSupport->GetSoilNailCalcSize();
  ASSERT_GT(n, 0);
  EXPECT_FALSE(run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                         { w.SetExcelSoilNail(&t, 0, run.Side(), 12, 1, 1, n - 1); })
                   .cells.empty());
  EXPECT_TRUE(run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                        { w.SetExcelSoilNail(&t, 0, run.Side(), 12, 1, 1, n); })
                  .cells.empty());
  // A side without rock bolts, tie cables or anchors writes none of their chapters.
  CChapterRun& a = CChapterRun::A();
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(a.Write(
                     [&](COutDesignWriter& w, CXLFormatText& t)
                     {
                       if (k == 0)
                         w.SetExcelRockBolt(&t, 0, a.Side(), 12, 1, 1);
                       else if (k == 1)
                         w.SetExcelTieCable(&t, 0, a.Side(), 12, 1, 1);
                       else
                         w.SetExcelAnchor(&t, 0, a.Side(), 12, 1, 1);
                     })
                    .cells.empty());
}

TEST(TensionChapters, TieFigureDrawsTheWallsCatalogueType)
{
  // The figure is given the catalogue index of the wall's top part (not its kind) for both walls.
  CChapterRun& run = CChapterRun::B();
  CKsarFigureCallLog log;
  const CChapterCells cells = run.Write(
      [&](COutDesignWriter& w, CXLFormatText& t)
      {
        w.m_pFigureLog = &log;
        w.SetExcelTieCable(&t, 0, run.Side(), 12, 1, 1);
      });
  EXPECT_EQ(cells.pictures, 1u);
  const std::vector<CKsarFigureCall> calls = log.GetCalls("DrawTieFront");
  ASSERT_EQ(calls.size(), 1u);
  CCalcSection& section = run.Run().Section();
  const CKsarRetainingWall* pWall = section.Site().GetRetainingWall(section.Side().GetGUID());
  ASSERT_NE(pWall, nullptr);
  const CString top = pWall->GetBitKeyOfTopElev();
  const LONG nType = pWall->GetBitDBIndex(top);
  ASSERT_NE(pWall->GetDBDataBit(top), nullptr);
  ASSERT_NE(nType, pWall->GetDBDataBit(top)->m_nWallKind) << "the case must tell index and kind apart";
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[3], nType);
  EXPECT_DOUBLE_EQ(calls[0].arrNumbers[4], nType);
}
