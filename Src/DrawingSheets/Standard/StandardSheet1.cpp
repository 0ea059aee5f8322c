// The first standard sheet: the design-method box, the standard plan with its title and note, the
// cross sections of the design sections marked for drawing with their titles and notes, the
// general notes, and the external DXF files placed into the plan and the sections.
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardPileSheets.h"

#include "DxfCanvasReader.h"
#include "Entry/KsarDBDrawStd.h"
#include "General/PlanComposer.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "PelmoOptionStd.h"
#include "ProgramSettingMng.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/KsarDrawGen.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr DWORD kStandardDesign   = 0x1;
constexpr DWORD kStandardPlan     = 0x2;
constexpr DWORD kStandardSections = 0x4;
constexpr DWORD kStandardNotes    = 0x10;
constexpr DWORD kSectionDetailBits[] = {0x2, 0x4, 0x8};
constexpr LONG  kMaxSectionBlocks = 100; // 21000 + i and 21100 + i stay apart
constexpr LONG  kEnvSection       = 40;
constexpr LONG  kNotePlan         = 1;
constexpr LONG  kNoteGeneral      = 0;
constexpr LONG  kNoteFirstSection = 2;
constexpr double kSectionX        = 450.0; // paper mm
constexpr double kPieceGap        = 10.0;  // paper mm
constexpr double kSheetLeft       = 40.0;  // paper mm
// clang-format on

double Height(const CDRect& r)
{
  return r.bottom - r.top;
}
} // namespace

void CKsarPagePyojun::DrawStandardSheet1(CSkedra* pDom)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return;
  const DWORD W = pOpt->m_dwStandard;
  const double S = GetScalePyojun(-1);
  LONG nTitle = 0;
  // The leftmost place of the sections: right of the plan when it is drawn.
  double dSectionMinX = kSheetLeft;
  if (W & kStandardDesign)
  {
    CSkedra box = NewPieceCanvas(*pDom, S);
    DrawDesignMethod(&box);
    PlaceStandardBlock(set, *pDom, box, S, CDPoint(770.0, 570.0), 20000, "설계법");
  }
  if (W & kStandardPlan)
  {
    CSkedra plan = NewPieceCanvas(*pDom, S);
    DrawStandardPlan(&plan);
    const CDRect E = PlaceMovedPiece(set, *pDom, plan, CDPoint(40.0 * S, 270.0 * S), 20001, "평면도");
    CSkedra title = NewPieceCanvas(*pDom, S);
    PlaceSheetTitle(set, *pDom, title, "평 면 도", GetScalePyojun(1), 0,
                    CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 15.0), S, 20100, "평면도 제목");
    nTitle = 1;
    if (E.right > E.left)
      dSectionMinX = E.right / S + kPieceGap;
    if (W & kStandardNotes)
    {
      CSkedra note = NewPieceCanvas(*pDom, S);
      DrawNotes(&note, CDPoint(), kNotePlan);
      PlaceMovedPiece(set, *pDom, note, CDPoint(E.left, E.top - 20.0 * S), 25100, "NOTE2");
    }
  }
  if (W & kStandardSections)
  {
    double L = 0.0; // the lower edge of the last placed section
    LONG nPlaced = 0;
    for (LONG i = 0; i < pSite->GetDesignSecSize() && nPlaced < kMaxSectionBlocks; ++i)
    {
      const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i);
      if (!pSection || !pSection->IsOutSkedra())
        continue;
      const CString name = pSection->GetName();
      CSkedra section = NewPieceCanvas(*pDom, S);
      const CDRect R = DrawStandardSection(&section, i);
      // The first section drawn at 330 mm, whichever design section it is, each next one below.
      const double y = nPlaced == 0 ? 330.0 * S : L - Height(R) - 50.0 * S;
      // At 450 mm, or further left as far as the plan allows, so that it ends inside the frame.
      const double dWidth = (R.right - R.left) / S;
      const double x =
          std::max(dSectionMinX, std::min(kSectionX, kStandardFrameRight - kStandardFrameClearance - dWidth));
      const CDRect e = PlaceMovedPiece(set, *pDom, section, CDPoint(x * S, y), 21000 + i, name);
      L = e.top;
      ++nPlaced;
      CSkedra title = NewPieceCanvas(*pDom, S);
      PlaceSheetTitle(set, *pDom, title, name, GetScalePyojun(2), nTitle++,
                      CDPoint((e.left + e.right) / 2.0 / S, e.bottom / S + 10.0), S, 21100 + i, name + "제목");
      if (W & kStandardNotes)
      {
        CSkedra note = NewPieceCanvas(*pDom, S);
        DrawNotes(&note, CDPoint(), kNoteFirstSection + i);
        PlaceMovedPiece(set, *pDom, note, CDPoint(e.left, e.top - 25.0 * S), 25203 + i,
                        "NOTE" + CProgramSettingMng::Comma(static_cast<double>(i + 3)));
      }
    }
  }
  if (W & kStandardNotes)
  {
    CSkedra note = NewPieceCanvas(*pDom, S);
    DrawNotes(&note, CDPoint(), kNoteGeneral);
    PlaceStandardBlock(set, *pDom, note, S, CDPoint(50.0, 80.0), 25000, "NOTE1");
  }
}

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
  pSite->SetDomDanDetailCalc(i, (dwSection & kSectionDetailBits[0]) ? 1 : 0,
                             (dwSection & kSectionDetailBits[1]) ? 1 : 0, (dwSection & kSectionDetailBits[2]) ? 1 : 0);
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  gen.DrawCrossSection(&C, m_nTemp, i);
  entry.m_pPelmoOptionStd->SetEnvType(&C, kEnvSection, 0, -1);
  gen.DimCrossSection(&C, m_nTemp, i);
  C.SetCalcExtRect();
  const CDRect e = C.GetExtRect();
  gen.DrawCrossSection_Boring(&C, m_nTemp, i, e.left - 1000.0, e.right + 1000.0);
  DrawExternalDxf(&C, i + 1);
  C.RedrawByScale(a / b, TRUE);
  return MergeAtOrigin(C, *pDom);
}

void CKsarPagePyojun::DrawExternalDxf(CSkedra* pDom, LONG k)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pOpt || pOpt->m_arrDxfPath.GetSize() != pOpt->m_arrDxfPos.GetSize())
    return;
  for (INT_PTR j = 0; j < pOpt->m_arrDxfPath.GetSize(); ++j)
  {
    const CVector* pPos = pOpt->m_arrDxfPos[j];
    const CString& path = pOpt->m_arrDxfPath[j];
    if (!pPos || path.IsEmpty() || !std::isfinite(pPos->z) || static_cast<LONG>(pPos->z) != k)
      continue;
    CSkedra file(pDom);
    CString error;
    if (!DxfIn(file, path, nullptr, &error))
    {
      CString text;
      text.Format("외부 DXF를 읽을 수 없습니다: %s", path.GetString());
      SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, text);
      continue;
    }
    file.Move(pPos->x, pPos->y);
    *pDom << file;
  }
}
