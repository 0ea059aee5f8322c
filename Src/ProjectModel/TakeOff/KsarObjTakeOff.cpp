// The site's steel take-off: the rebuild of the main list from the builders in their fixed order
// and the three grouped lists derived from it.
#include "Site/KsarObj.h"

#include "TakeOff/TakeOffRun.h"

#include "Site/TempJewon.h"

#include "ObjectContainers.h"
#include "VxProgressBar.h"

#include <algorithm>
#include <memory>

namespace
{

const char* const kProgressText = "강재집계 수량 중...";
constexpr INT_PTR kProgressEnd = 100; // the progress bar's scale

void ReportProgress(CVxProgressBar* pProgress, INT_PTR nStep, INT_PTR nSteps)
{
  if (!pProgress)
    return;
  // Position on a 0-100 scale, never past its end.
  const INT_PTR nPos =
      nSteps > 0 ? std::min<INT_PTR>(kProgressEnd, nStep * kProgressEnd / nSteps) : kProgressEnd;
  pProgress->SetPos(static_cast<LONG>(nPos), CString(kProgressText));
}

void ClearTakeOff(CKsarObj& site)
{
  // The work lists only refer to records of the main list: empty them first, delete nothing.
  site.m_arrJewonRakerA.RemoveAll();
  site.m_arrJewonRakerB.RemoveAll();
  DeleteObArrayEntries<CTempJewon>(site.m_arrJewon);
}

} // namespace

BOOL RunTakeOffSteps(CKsarObj& site, const std::vector<TakeOffStep>& steps, CVxProgressBar* pProgress)
{
  ClearTakeOff(site);
  const INT_PTR nSteps = static_cast<INT_PTR>(steps.size()) + 1;
  ReportProgress(pProgress, 0, nSteps);
  try
  {
    for (INT_PTR i = 0; i < static_cast<INT_PTR>(steps.size()); ++i)
    {
      ReportProgress(pProgress, i + 1, nSteps);
      steps[static_cast<size_t>(i)]();
    }
  }
  catch (...)
  {
    // A partial, unsorted list would be taken for the whole take-off: leave none.
    ClearTakeOff(site);
    ReportProgress(pProgress, nSteps, nSteps);
    return FALSE;
  }
  ShellSortTempJewonList(site.m_arrJewon, &CTempJewon::IsAfterForList);
  ReportProgress(pProgress, nSteps, nSteps);
  return TRUE;
}

void MergeTakeOffList(const CObArray& src, CObArray& dst, TempJewonAfter pOrder)
{
  DeleteObArrayEntries<CTempJewon>(dst);
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
  {
    const auto* pRec = dynamic_cast<const CTempJewon*>(src[i]);
    if (!pRec)
      continue;
    CTempJewon* pSame = nullptr;
    for (INT_PTR j = 0; j < dst.GetSize() && !pSame; ++j)
    {
      auto* pCandidate = static_cast<CTempJewon*>(dst[j]);
      if (pRec->IsSameBuje(pCandidate))
        pSame = pCandidate;
    }
    if (pSame)
    {
      pSame->m_dCount += pRec->m_dCount;
      pSame->m_dWeight += pRec->m_dWeight;
      pSame->m_dWeightTotal += pRec->m_dWeightTotal;
    }
    else
      dst.Add(new CTempJewon(*pRec));
  }
  ShellSortTempJewonList(dst, pOrder);
}

BOOL CKsarObj::MakeJewonListAll(int bReset, CVxProgressBar* pProgress)
{
  const std::vector<TakeOffStep> steps = {
    [&] { MakeJewonList_SheetPile(bReset); },      [&] { MakeJewonList_SidePile(bReset); },
    [&] { MakeJewonList_Raker(bReset); },          [&] { MakeJewonList_Strut(bReset); },
    [&] { MakeJewonList_Strut_Bracket(bReset); },  [&] { MakeJewonList_MiddlePile(bReset); },
    [&] { MakeJewonList_HStiffner(bReset); },      [&] { MakeJewonList_VStiffner(bReset); },
    [&] { MakeJewonList_HBracing(bReset); },       [&] { MakeJewonList_Wale(bReset); },
    [&] { MakeJewonList_Bokgong(bReset); },        [&] { MakeJewonList_Juhyeung(bReset); },
    [&] { MakeJewonList_Juhyeung_Angle(bReset); }, [&] { MakeJewonList_BearingBeam(bReset); },
    [&] { MakeJewonList_BokgongMiddlePile(bReset); }, [&] { MakeJewonList_GirderBracing(bReset); },
  };
  return RunTakeOffSteps(*this, steps, pProgress);
}

void CKsarObj::MakeJewonListBuje()
{
  MergeTakeOffList(m_arrJewon, m_arrJewonBuje, &CTempJewon::IsAfterForList);
}

void CKsarObj::MakeJewonListJewon()
{
  MergeTakeOffList(m_arrJewon, m_arrJewonJewon, &CTempJewon::IsAfterForJewon);
}

void CKsarObj::MakeJewonListLength()
{
  MergeTakeOffList(m_arrJewon, m_arrJewonLength, &CTempJewon::IsAfterForLength);
}

void CKsarObj::RebuildTakeOffOfCopy()
{
  // The copied members still point at the source site until they are linked here.
  SetTempPointer();
  InitSmartData();
  MakeJewonListAll(FALSE);
}
