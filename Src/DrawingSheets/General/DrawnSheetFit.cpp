// The scale of a plan or longitudinal-section sheet from what its figure draws: the figure is drawn,
// without progress reports and with a drawing context of its own, on a throw-away sheet at each
// candidate scale as its sheet would draw it, and the first scale at which its drawn extent (dimension
// chains, leaders, level labels included) fits the figure's room is the sheet's. The scale found is
// remembered for the page until the set's pages are all to be drawn again, and the figure drawn at it
// is handed to the sheet, which draws it no more.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "General/PlanComposer.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageFrame.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr LONG kKindPlan = 0, kKindGirderPlan = 1, kKindInstrument = 2, kKindProfile = 3, kKindDeckPlate = 8;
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

LONG FigureScaleKind(LONG nKind)
{
  return nKind == kKindPlan         ? kScaleKindPlan
         : nKind == kKindInstrument ? kScaleKindTelemeter
         : nKind == kKindProfile    ? kScaleKindProfile
                                    : kScaleKindGirder;
}

const CSheetPlace& FigureRoom(LONG nKind)
{
  return nKind == kKindPlan         ? kLevelPlanRoom
         : nKind == kKindInstrument ? kInstrumentPlanRoom
         : nKind == kKindProfile    ? kGeneralProfileRoom
                                    : kGirderPlanRoom;
}

// The plan of the page (kinds 0, 1, 2 and 8) on the canvas, as its sheet draws it; the plan extent
// the level plan's composer keeps (kind 0), else an empty rectangle.
CDRect DrawPlanFigure(CKsarOutDrawStd& set, const CKsarPageInfo& info, const COutDrawingOptionData* pOpt,
                      CSkedra& figure)
{
  CKsarPlanComposer composer(set, info.m_nTemp, pOpt);
  CDRect rc;
  if (info.m_nKind == kKindPlan)
  {
    composer.DrawGeneralPlan(&figure, info.m_strKey, info.m_bOption, info.m_nIndex);
    return composer.GetPlanExtent();
  }
  if (info.m_nKind == kKindGirderPlan)
    composer.DrawGirderPlan(rc, &figure);
  else if (info.m_nKind == kKindDeckPlate)
    composer.DrawDeckPlatePlan(&figure);
  else
    composer.DrawInstrumentFigure(&figure, info.m_strKey);
  return CDRect();
}
} // namespace

double CKsarPageGeneral::FitDrawnSheetScale(const CKsarPageInfo& info, double S0, CMeasuredFigure& last) const
{
  CKsarOutDrawStd* pSet = GetSet();
  const COutDrawingOptionData* pOpt = OptionOf(info.m_nTemp);
  if (!pSet || !pOpt)
    return S0;
  const LONG nKind = info.m_nKind;
  const double p0 = GeneralScaleOfKind(pOpt, FigureScaleKind(nKind), S0);
  // The figure measures alike before any page was drawn and in the middle of one.
  const CKsarOutDrawStd::CMeasuringContext context(*pSet);
  return FitDrawnScale(S0, FigureRoom(nKind),
                       [&](double c)
                       {
                         // A sheet stepped up to c draws its figure at c at least, as DrawSheet does.
                         const double q = std::max(p0, c > S0 ? c : 0.0);
                         const CSkedra sheet = MeasuringSheet(*pSet, c);
                         last = CMeasuredFigure{c, NewPieceCanvas(sheet, q), CDRect(), {}};
                         {
                           const CProgressRecorder recorder(pSet->GetPageMng(), last);
                           if (nKind == kKindProfile)
                             DrawProfileOf(info.m_nTemp, &last.figure, 0, info.m_nIndex, info);
                           else
                             last.rect = DrawPlanFigure(*pSet, info, pOpt, last.figure);
                         }
                         if (last.figure.GetObjCount() == 0)
                           return CDPoint(0.0, 0.0);
                         // Drawn at the sheet's scale, the figure is measured as it stands (the
                         // sheet takes it with its extent known); drawn at another, a copy is
                         // redrawn to the sheet's scale first.
                         CDRect e;
                         if (q == c)
                           e = last.figure.GetExtRect();
                         else
                         {
                           CSkedra figure(last.figure);
                           figure.RedrawByScale(c / q, 1);
                           e = figure.GetExtRect();
                         }
                         return CDPoint((e.right - e.left) / c, (e.bottom - e.top) / c);
                       });
}

double CKsarPageGeneral::FittedSheetScale(const CKsarPageInfo& info, double S0) const
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return S0;
  const double p0 = GeneralScaleOfKind(OptionOf(info.m_nTemp), FigureScaleKind(info.m_nKind), S0);
  return m_fitted.Get(*pSet, info, S0, p0,
                      [&](CMeasuredFigure& last) { return FitDrawnSheetScale(info, S0, last); });
}

std::optional<CDRect> CKsarPageGeneral::PutMeasuredFigure(const CKsarPageInfo& info, CSkedra& piece) const
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return std::nullopt;
  const double S0 = ConfiguredSheetScale(info);
  const double p0 = GeneralScaleOfKind(OptionOf(info.m_nTemp), FigureScaleKind(info.m_nKind), S0);
  return m_fitted.PutFigure(*pSet, info, S0, p0, FittedSheetScale(info, S0), piece);
}
