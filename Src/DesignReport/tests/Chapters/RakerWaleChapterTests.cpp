// The raker-block level list, the raker chapter's verdicts, the wale chapter's numbering when a
// wale's member is gone, and its title naming the level whose force it checks.
#include "Chapters/ChapterRun.h"
#include "Chapters/RakerBlockLevels.h"

#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcWale.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

TEST(RakerWaleChapters, RakerBlockLevelList)
{
  const struct
  {
    std::vector<double> levels;
    const char* text;
  } cases[] = {
      {{2, 3}, "( 지보단수 : 2단,3단 )"},
      {{4}, "( 지보단수 :4단 )"},
      {{}, ""},
      {{1, 2, 5}, "( 지보단수 : 1단,2단 ,5단 )"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RakerBlockLevelText(c.levels).str(), c.text);
}

TEST(RakerWaleChapters, RakerAndBlockChaptersCarryTheirFiguresAndVerdicts)
{
  CChapterRun& run = CChapterRun::B();
  const CChapterCells raker = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                        { w.SetExcelRaker(&t, 0, run.Side(), 13, 1, 1, 0); });
  EXPECT_EQ(raker.pictures, 1u);
  EXPECT_TRUE(raker.Has("13.5 응력검토"));
  const CChapterCells block = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                        { w.SetExcelRakerBlock(&t, 0, run.Side(), 14, 1, 1, 0); });
  EXPECT_EQ(block.pictures, 2u);
  EXPECT_TRUE(block.Has("14.6 받침블럭 검토"));
  EXPECT_TRUE(block.Has("( 지보단수 :"));
  for (const CChapterCells* p : {&raker, &block})
  {
    EXPECT_FALSE(p->verdicts.empty());
    for (const CString& v : p->verdicts)
      EXPECT_TRUE(p->Has(v.str())) << v.str();
    EXPECT_FALSE(p->HasNonFinite());
  }
}

// A raker the analysis gives no force (in no stage) prints its member data and one not-judged line:
// no section forces, stresses or allowables of zeros, and three "검토 불가" verdicts.
TEST(RakerWaleChapters, RakerInNoStageWritesTheNotJudgedLineOnly)
{
  CChapterRun& run = CChapterRun::B();
  ASSERT_GE(run.Calc().m_pCalcDanmyeon->GetRakerCalcSize(), 1);
  CKsarCalcRaker& check = *run.Calc().m_pCalcDanmyeon->GetRakerCalc(0);
  const CKsarSppStep* pStep = run.Run().Section().Site().GetDataSppStepKey(check.m_strStepKey);
  const CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(check.m_strRakerKey) : nullptr;
  ASSERT_NE(pRaker, nullptr);
  const CKsarDBRaker* pType = run.Calc().GetDBDefault()->GetRaker(pRaker->GetIdxDB());
  ASSERT_NE(pType, nullptr);
  CRakerInputs in;
  in.dLengthHor = 4.0;
  in.dLengthVer = 3.0;
  in.dSpacing = 2.0;
  in.dForce = 0; // never installed in an analysis stage
  check.Calculate(*run.Calc().m_pDataStd, *pType, in);
  ASSERT_TRUE(check.IsInNoStage());
  const CChapterCells raker = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                        { w.SetExcelRaker(&t, 0, run.Side(), 13, 1, 1, 0); });
  check.CalculateAll();
  EXPECT_TRUE(raker.Has("13.1 설 계 제 원"));
  EXPECT_TRUE(raker.Has("13.2 응력검토"));
  EXPECT_TRUE(raker.Has(std::string("검토 불가 : ") + "해석 축력이 없어"));
  for (const char* szZero : {"단면력 산정", "작용응력 산정", "허용응력 산정", "최대축력", "Rmax", "휨응력"})
    EXPECT_FALSE(raker.Has(szZero)) << szZero;
  ASSERT_EQ(raker.verdicts.size(), 3u);
  for (const CString& v : raker.verdicts)
    EXPECT_EQ(v, "검토 불가");
}

TEST(RakerWaleChapters, WaleWhoseMemberIsGoneIsSkippedAndTheNextKeepsItsNumber)
{
  CChapterRun& run = CChapterRun::B();
  CObArray& arr = run.Calc().m_arrCalcWale;
  ASSERT_GE(arr.GetSize(), 2);
  auto* pFirst = static_cast<CKsarCalcWale*>(arr[0]);
  const auto write = [&](BOOL bContinuous)
  {
    return run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                     { w.SetExcelWale(&t, 0, run.Side(), 20, 1, 2, bContinuous); });
  };
  const CChapterCells whole = write(TRUE);
  EXPECT_TRUE(whole.Has("20.1 "));
  EXPECT_TRUE(whole.Has("20.2 "));
  EXPECT_TRUE(whole.Has("연속보로 설계"));
  EXPECT_FALSE(whole.Has("단순보로 설계"));
  const CString strKey = pFirst->m_strWaleKey;
  pFirst->m_strWaleKey = "사라진 띠장";
  const CChapterCells skipped = write(TRUE);
  pFirst->m_strWaleKey = strKey;
  EXPECT_FALSE(skipped.Has("20.1 "));
  EXPECT_FALSE(skipped.Has("20.1.1 설계제원"));
  EXPECT_TRUE(skipped.Has("20.2.1 설계제원"));
  const CChapterCells simple = write(FALSE);
  EXPECT_TRUE(simple.Has("단순보로 설계"));
  EXPECT_FALSE(simple.Has("연속보로 설계"));
}

TEST(RakerWaleChapters, AStrutWaleIsTitledAfterTheLevelWhoseForceItTakes)
{
  // Section A's four strut stands share one strut type and one support level, here numbered as
  // the third level of the site: the wale is checked with the force of the stand that carries the
  // most (found here from the analysis itself), and its chapter names that stand's level, not the
  // strut check's place in its list (the first).
  CChapterRun& run = CChapterRun::A();
  const CKsarDanmyun& section = run.Run().Section().Danmyun();
  double dMost = 0;
  CKsarSppStep* pLevel = nullptr;
  for (LONG i = 0; i < static_cast<LONG>(section.GetDanmyunStandSize()); ++i)
  {
    const CKsarDanmyunStand* pStand = section.GetDanmyunStand(i);
    CKsarSppStep* pStep = pStand ? run.Run().Site().GetDataSppStepKey(pStand->GetStepKey()) : nullptr;
    const double dForce = std::fabs(run.Calc().GetStrutAxialForce(i));
    if (pStep && pStand->GetType() == 0 && dForce > dMost)
    {
      dMost = dForce;
      pLevel = pStep;
    }
  }
  ASSERT_NE(pLevel, nullptr);
  const LONG nSaved = pLevel->GetStep();
  const auto recalculate = [&]
  {
    for (CObArray* pList : {&run.Calc().m_arrCalcWale, &run.Calc().m_arrCalcWaleSimple})
      for (INT_PTR i = 0; i < pList->GetSize(); ++i)
        static_cast<CKsarCalcWale*>((*pList)[i])->CalculateAll();
  };
  pLevel->SetStep(2);
  recalculate();
  for (const BOOL bContinuous : {TRUE, FALSE})
  {
    const CChapterCells cells = run.Write([&](COutDesignWriter& w, CXLFormatText& t)
                                          { w.SetExcelWale(&t, 0, run.Side(), 20, 1, 2, bContinuous); });
    EXPECT_TRUE(cells.Has("20.1 Strut-3 띠장설계"));
    EXPECT_FALSE(cells.Has("Strut-1"));
    // The axial force the wale takes is that stand's.
    EXPECT_TRUE(cells.Has(Fixed(dMost, 3))) << dMost;
  }
  pLevel->SetStep(nSaved);
  recalculate();
}
