// Kind 2: the instrumentation sheet of a support level: the plan with its title and, with
// "TABLETEL", the instrument table under it.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "General/PlanComposer.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
constexpr DWORD kGeneralTelemeterTable = 1u << 6;
} // namespace

// The point is in paper mm, while the rectangle comes back in sheet units, both through rc and as
// the result. It is cleared first, so an unknown level key or a null canvas leaves it empty.
CDRect CKsarPageGeneral::DrawInstrumentPlan(CDRect& rc, CSkedra* pDom, const CString& strKey, double x,
                                            double y)
{
  rc = CDRect();
  CKsarObj* pSite = GetSite();
  const CKsarSppStep* pLevel = pSite ? pSite->GetDataSppStepKey(strKey) : nullptr;
  if (!pLevel || !pDom)
    return rc;
  CKsarOutDrawStd& set = *GetSet();
  const double S = m_dSheetScale;
  // The same rule as in FitDrawnSheetScale, which measured the figure with the same composer call;
  // the two must stay in step for the plan to keep to its room.
  const double p = std::max(GetScaleByKind(kScaleKindTelemeter), m_dFitScale);
  CSkedra plan = NewPieceCanvas(*pDom, p);
  MakeComposer().DrawInstrumentFigure(&plan, strKey);
  // The plan hangs below the point: its upper-left corner goes there.
  set.DomMoveOrg(&plan, 0);
  rc = PlaceSheetPiece(set, *pDom, plan, p, S, CDPoint(x, y), 10010, "계측기 평면도");
  CString strTitle;
  // Levels count from 0, so step 0 is titled "1단".
  strTitle.Format("%d단 계측기 평면도", static_cast<int>(pLevel->GetStep() + 1));
  CSkedra title = NewPieceCanvas(*pDom, S);
  PlaceSheetTitle(set, *pDom, title, strTitle, p, 1, CDPoint(SheetWidth() / 2.0, y + 20.0), S, 11110,
                  "계측기 평면도 제목");
  return rc;
}

// The sheet is filled from the top down, with y as the running height in paper mm: first the plan,
// then the table below whatever height the plan took.
void CKsarPageGeneral::DrawInstrumentSheet(CSkedra* pSheet)
{
  const CKsarPageInfo* pInfo = CurrentRecord();
  CKsarObj* pSite = GetSite();
  if (!pInfo || !pSite || !pSheet)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const double S = m_dSheetScale;
  // The sheet's bottom is its upper edge; on a sheet 594 mm high the plan hangs from 514.
  double y = m_rcSheet.bottom / S - 80.0;
  set.GetPageMng().SetProgressData("평면도 출력중....", 40);
  CDRect rc;
  DrawInstrumentPlan(rc, pSheet, pInfo->m_strKey, 100.0, y);
  // A plan 300 mm high moves y from 514 to 154, which leaves room for the table's title 20 mm
  // above the table. An empty plan rectangle lowers y by the 60 mm alone.
  y -= (rc.bottom - rc.top) / S + 60.0;

  if (!(GetOption()->m_dwGeneral & kGeneralTelemeterTable))
    return;
  CStringArray instruments;
  // The keys are fetched only for their number: 5 instruments make a table of 6 rows.
  pSite->GetArrInstruKeyByTypeInSppStep(pInfo->m_strKey, instruments);
  const double t = GetScaleByKind(kScaleKindTable);
  set.m_nTableScale = static_cast<LONG>(t);
  CSkedra table = NewPieceCanvas(*pSheet, t);
  set.DrawTelemeterTable(&table, m_nTemp, pInfo->m_strKey, 0, static_cast<LONG>(instruments.GetSize()) + 1,
                         CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  // Moved like the plan, so that the table hangs below its point instead of rising from it into
  // its title.
  set.DomMoveOrg(&table, 10041);
  PlaceSheetPiece(set, *pSheet, table, t, S, CDPoint(100.0, y), 10041, "계측기 재료표");
  CString strTitle;
  strTitle.Format("%s 계측기표", pSite->GetName().GetString());
  CSkedra title = NewPieceCanvas(*pSheet, S);
  PlaceSheetTitle(set, *pSheet, title, strTitle, -1.0, 1, CDPoint(260.0, y + 20.0), S, 11041,
                  "계측기 재료표 제목");
}
