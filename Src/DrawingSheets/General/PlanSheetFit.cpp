// The scale of a plan sheet from what its plan draws: the plan is drawn, without progress reports, on
// a throw-away sheet at each candidate scale as its sheet would draw it, and the first scale at which
// its drawn extent (dimension chains, leaders and labels included) fits the plan's room is the sheet's.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "General/PlanComposer.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "PelmoOptionStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr LONG kKindPlan = 0, kKindGirderPlan = 1, kKindInstrument = 2, kKindDeckPlate = 8;
constexpr LONG kEnvSheetFrame = 45;
// The plans' rooms on the A1 sheet (paper mm) for what they draw. The support-level plan: from its
// corner (70, 200) to the note boxes (710 mm) and to 3 mm below the sheet title's bubble (531 mm).
constexpr CSheetPlace kLevelPlanRoom{640.0, 331.0};
// The girder and deck-plate plans: from their corner (70, 260) to 3 mm inside the frame's right side
// (825 mm) and up to 555 mm, under the room its title takes when it has to stand above the plan.
constexpr CSheetPlace kGirderPlanRoom{755.0, 295.0};
// The instrumentation plan: hung from (100, 514) to 3 mm inside the frame's right side and 300 mm down,
// above the instrument table.
constexpr CSheetPlace kInstrumentPlanRoom{725.0, 300.0};
// clang-format on
} // namespace

double CKsarPageGeneral::FitPlanSheetScale(const CKsarPageInfo& info, double S0) const
{
  CKsarOutDrawStd* pSet = GetSet();
  const LONG nTemp = info.m_nTemp < 0 ? 0 : info.m_nTemp;
  const COutDrawingOptionData* pOpt =
      pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  if (!pSet || !pOpt || !pSet->m_pPelmoOptionStd)
    return S0;
  const LONG nKind = info.m_nKind;
  const LONG nPieceKind = nKind == kKindPlan         ? kScaleKindPlan
                          : nKind == kKindInstrument ? kScaleKindTelemeter
                                                     : kScaleKindGirder;
  const CSheetPlace& room = nKind == kKindPlan         ? kLevelPlanRoom
                            : nKind == kKindInstrument ? kInstrumentPlanRoom
                                                       : kGirderPlanRoom;
  const double p0 = GeneralScaleOfKind(pOpt, nPieceKind, S0);
  const CDrawPageMng::CProgressMute mute(pSet->GetPageMng());
  return FitDrawnScale(S0, room,
                       [&](double c)
                       {
                         // A sheet stepped up to c draws its plan at c at least, as DrawSheet does.
                         const double q = std::max(p0, c > S0 ? c : 0.0);
                         CSkedra sheet;
                         pSet->m_pPelmoOptionStd->SetEnvType(&sheet, kEnvSheetFrame, 0, -1);
                         sheet.SetScaleDim(c);
                         CSkedra plan = NewPieceCanvas(sheet, q);
                         CKsarPlanComposer composer(*pSet, info.m_nTemp, pOpt);
                         CDRect rc;
                         if (nKind == kKindPlan)
                           composer.DrawGeneralPlan(&plan, info.m_strKey, info.m_bOption, info.m_nIndex);
                         else if (nKind == kKindGirderPlan)
                           composer.DrawGirderPlan(rc, &plan);
                         else if (nKind == kKindDeckPlate)
                           composer.DrawDeckPlatePlan(&plan);
                         else
                           composer.DrawInstrumentFigure(&plan, info.m_strKey);
                         if (plan.GetObjCount() == 0)
                           return CDPoint(0.0, 0.0);
                         plan.RedrawByScale(c / q, 1);
                         plan.SetCalcExtRect();
                         const CDRect e = plan.GetExtRect();
                         return CDPoint((e.right - e.left) / c, (e.bottom - e.top) / c);
                       });
}
