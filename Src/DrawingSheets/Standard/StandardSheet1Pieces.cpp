// The pieces of the first standard sheet: the standard plan, the cross section of a design section,
// and the external DXF files placed into them.
#include "Standard/KsarPagePyojun.h"

#include "DxfCanvasReader.h"
#include "Entry/KsarDBDrawStd.h"
#include "General/PlanComposer.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "PelmoOptionStd.h"
#include "Sections/KsarDrawGen.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Skedra/Skedra.h"

#include <cmath>

namespace
{
// clang-format off
constexpr DWORD kSectionDetailBits[] = {0x2, 0x4, 0x8};
constexpr LONG  kEnvSection       = 40;
// clang-format on
} // namespace

// Draws the plan at its own scale p, then redraws it by S / p and merges it at the origin of the
// sheet's canvas; with S = 100 and p = 200 the factor is 0.5. The returned extent is what
// MeasureFirstSheet uses to place the sections right of the plan, so a plan without width leaves
// them the sheet's left edge.
CDRect CKsarPagePyojun::DrawStandardPlan(CSkedra* pDom)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pOpt || !GetSite())
    return CDRect();
  CKsarOptionLayer option;
  option.m_strName = "표준 평면도";
  BOOL bAny = FALSE;
  for (INT_PTR i = 0; i < pOpt->m_arrPlanLevel.GetSize(); ++i)
  {
    // A null entry still adds a 0.0, so layer indices stay in step with the option's levels. Only
    // a level of exactly 1.0 makes the plan worth drawing.
    const double v = pOpt->m_arrPlanLevel[i] ? *pOpt->m_arrPlanLevel[i] : 0.0;
    option.m_arrLayer.Add(v);
    bAny |= v == 1.0;
  }
  if (!bAny)
    return CDRect();
  const double S = GetScalePyojun(-1);
  const double p = GetScalePyojun(1);
  CSkedra plan(pDom);
  plan.SetScaleDim(p);
  CKsarPlanComposer composer(*GetSet(), m_nTemp, pOpt);
  composer.DrawOptionOverlay(plan, option, CString(), S / p);
  // The plan's external files in the plan's own units, redrawn with it.
  DrawExternalDxf(&plan, 0);
  plan.RedrawByScale(S / p, TRUE);
  return MergeAtOrigin(plan, *pDom);
}

CDRect CKsarPagePyojun::DrawStandardSection(CSkedra* pDom, LONG i)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return CDRect();
  const double a = GetScalePyojun(-1);
  const double b = GetScalePyojun(2);
  CSkedra C(pDom);
  C.SetScaleDim(b);
  CKsarDBDrawStd entry(set.m_pPelmoOptionStd, set.m_pDataStd, set.m_pDBDataStd, -1, 1, 0, 1);
  entry.m_nObj = m_nTemp;
  entry.m_bFirstFlag = 0;
  entry.m_bStandardSection = 1;
  entry.m_pDrawGen->m_dBraceCutLength = pOpt->m_dBraceCutLength;
  const DWORD dwSection = pOpt->m_dwSection;
  // Each masked bit is reduced to 1 or 0: a section word of 0x6 passes 1, 1, 0.
  pSite->SetDomDanDetailCalc(i, (dwSection & kSectionDetailBits[0]) ? 1 : 0,
                             (dwSection & kSectionDetailBits[1]) ? 1 : 0,
                             (dwSection & kSectionDetailBits[2]) ? 1 : 0);
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  gen.DrawCrossSection(&C, m_nTemp, i);
  entry.m_pPelmoOptionStd->SetEnvType(&C, kEnvSection, 0, -1);
  gen.DimCrossSection(&C, m_nTemp, i);
  // Measured after the dimensions and before the borings, so the borings get limits 1000 units
  // outside everything drawn so far: an extent of -2000 to 5000 gives -3000 and 6000.
  C.SetCalcExtRect();
  const CDRect e = C.GetExtRect();
  gen.DrawCrossSection_Boring(&C, m_nTemp, i, e.left - 1000.0, e.right + 1000.0);
  DrawExternalDxf(&C, i + 1);
  C.RedrawByScale(a / b, TRUE);
  return MergeAtOrigin(C, *pDom);
}

// Target k is 0 for the plan and i + 1 for design section i. Paths and positions pair by index, so
// lists of unequal length draw nothing.
void CKsarPagePyojun::DrawExternalDxf(CSkedra* pDom, LONG k)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pOpt || pOpt->m_arrDxfPath.GetSize() != pOpt->m_arrDxfPos.GetSize())
    return;
  for (INT_PTR j = 0; j < pOpt->m_arrDxfPath.GetSize(); ++j)
  {
    const CVector* pPos = pOpt->m_arrDxfPos[j];
    const CString& path = pOpt->m_arrDxfPath[j];
    // A position's z holds its target, truncated to an integer: 2.7 matches k = 2, section 1. The
    // finite test comes first because casting NaN or infinity to an integer is undefined.
    if (!pPos || path.IsEmpty() || !std::isfinite(pPos->z) || static_cast<LONG>(pPos->z) != k)
      continue;
    CSkedra file(pDom);
    CString error;
    // Each file has its own canvas, so a failed read leaves the target untouched and the remaining
    // files are still tried.
    if (!DxfIn(file, path, nullptr, &error))
    {
      CString text;
      text.Format("외부 DXF를 읽을 수 없습니다: %s", path.GetString());
      SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, text);
      continue;
    }
    // Shifted before merging, so the offset moves this file alone; it is in the target's units,
    // ahead of the caller's rescale.
    file.Move(pPos->x, pPos->y);
    *pDom << file;
  }
}
