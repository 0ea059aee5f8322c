// Stable page keys: a block offset stays on its sheet when sites and levels are added before it and
// across a store and load; equal items get distinct keys.
#include "DrawingSetHarness.h"

#include "Pages/KsarPageInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace ksar::test;

namespace
{
LONG FindPage(CDrawingSetHarness& h, const CString& strSite, const char* szTitle)
{
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
  {
    const CKsarPageInfo* pInfo = h.set.GetPageInfo(p);
    const CKsarObj* pSite = h.project.Site(pInfo->m_nTemp);
    if (pSite && pSite->GetName() == strSite && pInfo->m_strTitle == szTitle)
      return p;
  }
  return -1;
}
} // namespace

TEST(DrawingSetPageKeys, OffsetStaysOnItsSheet)
{
  CDrawingSetHarness h;
  for (LONG s = 0; s < 2; ++s)
  {
    for (LONG step : {0, 1})
      h.project.Site(s)->AddDataSppStep("")->SetStep(step);
    h.Option(s).m_dwGeneral = 0x1;
  }
  h.set.MakePageInfo();
  const LONG nPage = FindPage(h, "가시설2", "2단 평면도");
  const CString strKey = h.set.GetPageKey(nPage);
  h.set.GetMovePointStore().Set(strKey, 1800, CDPoint(1000.0, 0.0), "plan");

  // A site inserted before B and a level added below: B's second plan keeps its key.
  CKsarObj* pNew = h.project.Root().AddTempObj();
  pNew->SetName("새 가시설");
  ASSERT_TRUE(h.project.Root().SwapTmpObj(0, 2));
  ASSERT_TRUE(h.project.Root().SwapTmpObj(1, 2));
  h.project.Site(2)->AddDataSppStep("")->SetStep(2);
  h.options.MakeDrawingOption(-1);
  for (LONG s = 0; s < 3; ++s)
    h.Option(s).m_dwGeneral = 0x1;
  h.set.MakePageInfo();
  const LONG nMoved = FindPage(h, "가시설2", "2단 평면도");
  ASSERT_NE(nMoved, nPage);
  EXPECT_EQ(h.set.GetPageKey(nMoved), strKey);

  // And after a store and load.
  const std::vector<BYTE> bytes = h.Store();
  CDrawingSetHarness other;
  other.Load(bytes);
  EXPECT_NE(other.set.GetMovePointStore().Find(strKey, 1800), nullptr);
}

TEST(DrawingSetPageKeys, EveryPageKeyIsUnique)
{
  CDrawingSetHarness h;
  for (LONG s = 0; s < 2; ++s)
  {
    for (int k = 0; k < 2; ++k)
    {
      CKsarMapSoilAnalysis* pSection = h.project.Site(s)->AddDesignSec();
      pSection->m_strSectionName = "A-A"; // equal names
      pSection->GetDanmyun()->m_nSideIndex[0] = 0;
    }
    h.Option(s).m_dwSection = 0x1;
  }
  h.project.Site(1)->SetName("가시설1"); // two sites of one name
  h.set.MakePageInfo();
  std::set<std::string> keys;
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
    EXPECT_TRUE(keys.insert(h.set.GetPageKey(p).str()).second) << h.set.GetPageKey(p);
  EXPECT_EQ(keys.count("표지목차|가시설1#2|표 지"), 1u);
}
