// Kinds 1 and 8: the girder plan and the deck-plate plan with their titles and, with "JUTABLE",
// the deck quantity table under its title.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD kGeneralDeckTable = 1u << 12;
constexpr LONG  kKindDeckPlate    = 8;
// clang-format on
} // namespace

// One routine serves both kinds: bDeckPlate picks the figure, the titles, the piece ids and the
// row count. The set, the site and the option record are dereferenced without a test, so all three
// must exist before the call.
void CKsarPageGeneral::DrawDeckSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj& site = *GetSite();
  const BOOL bDeckPlate = info.m_nKind == kKindDeckPlate;
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double H = SheetHeight();

  // The larger scale number wins: 100 configured with a fit scale of 150 draws at 150.
  // FitDrawnSheetScale measures by the same rule, so a change here has to be made there too, or
  // the figure handed over no longer matches this canvas.
  const double s = std::max(GetScaleByKind(kScaleKindGirder), m_dFitScale);
  CSkedra plan = NewPieceCanvas(sheet, s);
  // The test asks whether a figure was handed over, not whether its rectangle is filled; for these
  // two kinds DrawPlanFigure returns an empty one.
  if (!PutMeasuredFigure(info, plan))
  {
    CDRect rc;
    if (bDeckPlate)
      DrawDeckPlatePlan(&plan);
    else
      DrawGirderPlan(rc, &plan);
  }
  const CDRect rcPlan = PlaceSheetPiece(set, sheet, plan, s, S, CDPoint(70.0, 260.0), 10160, "주형 평면도");
  CString strTitle;
  if (bDeckPlate)
    strTitle.Format("%s 복공판 평면도", site.GetName().GetString());
  else
    strTitle.Format("%s 주형 평면도", site.GetName().GetString());
  // The title a third across at H - 200, raised above the plan where the plan reaches it.
  CSkedra title = NewPieceCanvas(sheet, S);
  // The y axis points up, so bottom is the plan's upper edge. Dividing by S gives paper mm: 55000
  // at scale 100 is 550. An empty plan gives 0.
  const double yClear = rcPlan.bottom > rcPlan.top ? rcPlan.bottom / S : 0.0;
  PlaceSheetTitleAbove(set, sheet, title, strTitle, s, 1, CDPoint(W / 3.0, H - 200.0), yClear, S, 11060,
                       "주형 평면도 제목");

  if (!(GetOption()->m_dwGeneral & kGeneralDeckTable))
    return;
  const double t = GetScaleByKind(kScaleKindTable);
  set.m_nTableScale = static_cast<LONG>(t);
  CSkedra tableTitle = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, tableTitle, bDeckPlate ? "복공판 평면도 재료표" : "주형 평면도 재료표", -1.0, 2,
                  CDPoint(250.0, 150.0), S, bDeckPlate ? 11090 : 11080, "재료표 제목");
  // One row more than the entries is asked for: 4 and 6 entries of the girder table make 11 rows,
  // and none still make 1.
  const LONG nRows =
      bDeckPlate ? site.GetBokgongTableSize() + 1 : site.GetLinningTableSu() + site.GetBokgongSize() + 1;
  CSkedra table = NewPieceCanvas(sheet, t);
  set.DrawBokgongPlanTable(&table, m_nTemp, 0, nRows, CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  PlaceSheetPiece(set, sheet, table, t, S, CDPoint(130.0, 130.0), bDeckPlate ? 10090 : 10080,
                  bDeckPlate ? "복공판 평면도 재료표" : "주형 평면도 재료표");
}
