// CKsarDrawGen: the cross section of a design section drawn in its fixed order, and its dimension
// chains down the sides and along the top.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Sections/SectionChains.h"
#include "Sections/SectionGeometry.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Wall/WallPointLists.h"

#include "Arrays/NumberArrays.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

void CKsarDrawGen::DrawCrossSection(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  CSkedra C(pDom);
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  DrawCrossSection_RetainingWall(&C, nSite, nDesignSec, 0);
  for (INT_PTR i = 0; i < danmyun.GetRegularLinningSize(); ++i)
    if (const CKsarDanmyunRegularLinning* pRec = danmyun.GetRegularLinning(static_cast<LONG>(i)))
      DrawCrossSection_RegularLinning(&C, nSite, nDesignSec, pRec->m_strLinningKey);
  DrawCrossSection_DoubleStand(&C, nSite, nDesignSec);
  DrawCrossSection_SingleStand(&C, nSite, nDesignSec);
  DrawCrossSection_LowerSoil(&C, nSite, nDesignSec);
  DrawCrossSection_HStiff(&C, nSite, nDesignSec);
  DrawCrossSection_VStiff(&C, nSite, nDesignSec);
  DrawCrossSection_MidPile(&C, nSite, nDesignSec, CString(), 1);
  if (danmyun.IsDrawUtility())
    DrawCrossSection_Utility(&C, nSite, nDesignSec);
  DrawCrossSection_MiddleZone(&C, nSite, nDesignSec);
  Merge(pDom, C);
}

namespace
{

// A chain of spans from the point on the row, each written with its number text.
void DimSpans(CSkedra& C, const CDPoint& start, int nRow, const std::vector<double>& spans,
              const CString& strTitle = CString())
{
  C.DimMoveTo(start.x, start.y, nRow, strTitle, 0, 1, strTitle.IsEmpty() ? 0 : 1);
  for (double span : spans)
    C.DimLineTo(span, nRow, CProgramSettingMng::Comma(span), 1);
}

// Two chain levels this close (mm) are one.
constexpr double kSameChainLevel = 1e-6;

// A side's chain levels moved from the laid-out wall (its tip dToe and, dRaise above it, the
// excavation it is embedded below) to the analysed one, in ascending order again.
void MoveToAnalysedWall(CDoubleArray& levels, double dToe, double dRaise, const CAnalysedWall& wall)
{
  for (INT_PTR k = 0; k < levels.GetSize(); ++k)
    if (std::fabs(levels[k] - dToe) < kSameChainLevel)
      levels[k] = wall.dToe;
    else if (dRaise > 0.0 && std::fabs(levels[k] - (dToe + dRaise)) < kSameChainLevel)
      levels[k] = wall.dToe + wall.dEmbedment;
  ksar::wall::SortAscending(levels);
}
} // namespace

void CKsarDrawGen::DimCrossSection(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetAnalysisSoilInfoSize() == 0)
    return;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 40);
  CDoubleArray levels;

  // Down each side: the levels of its wall from the toe up (row 4), then the pile's levels from the
  // toe raised by the embedment (row 5).
  for (INT_PTR i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (!pSide)
      continue;
    C.SetDirection(i == 0 ? "LEFT" : "RIGHT");
    double dRaise = 0.0;
    danmyun.GetDimSoilStand(pSide->GetGUID(), levels, dRaise, 0);
    if (levels.GetSize() == 0)
      continue;
    CDPoint toe = pSide->m_ptWallBottom;
    const auto analysed = m_mapAnalysedWall.find(pSide->GetGUID());
    const CAnalysedWall* pAnalysed = analysed != m_mapAnalysedWall.end() ? &analysed->second : nullptr;
    if (pAnalysed)
      MoveToAnalysedWall(levels, toe.y, dRaise, *pAnalysed);
    DimSpans(C, pAnalysed ? CDPoint(toe.x, pAnalysed->dToe) : toe, 4,
             ChainSpans(levels, kMinChainSpan, true));
    danmyun.GetDimSoilStand(pSide->GetGUID(), levels, dRaise, 1);
    if (pAnalysed)
    {
      MoveToAnalysedWall(levels, toe.y, dRaise, *pAnalysed);
      toe.y = pAnalysed->dToe;
      dRaise = pAnalysed->dEmbedment;
    }
    DimSpans(C, CDPoint(toe.x, toe.y + dRaise), 5, ChainSpans(levels, kMinChainSpan, false));
  }

  // Along the top: the horizontal stiffeners grouped, the middle piles, the overall length.
  const CKsarAnalysisSoilInfo* pFirst = danmyun.GetAnalysisSoilInfo(0);
  if (pFirst)
  {
    C.SetDirection("TOP");
    const CDPoint start(pFirst->m_ptWallTop.x, danmyun.GetTopElevation());
    danmyun.GetDimTopArray(levels, 0);
    if (levels.GetSize() > 2)
    {
      C.DimMoveTo(start.x, start.y, 0, "수평보강재", 0, 1, 1);
      for (const CSpanRun& run : GroupSpanRuns(PositiveSpans(levels)))
        C.DimLineTo(run.nCount * run.dSpan, 0, RunText(run), 1);
    }
    CDoubleArray piles;
    danmyun.GetDimTopArray(levels, 1);
    danmyun.GetDimTopArray(piles, 2);
    const CDoubleArray positions = MergePositions(levels, piles);
    int nRow = 0;
    if (positions.GetSize() > 2)
    {
      DimSpans(C, start, 1, PositiveSpans(positions), "중간파일");
      nRow = 1;
    }
    const double dLength = danmyun.GetLength();
    if (dLength > 0.0)
      DimSpans(C, start, nRow + 1, {dLength});
  }
  Merge(pDom, C);
}
