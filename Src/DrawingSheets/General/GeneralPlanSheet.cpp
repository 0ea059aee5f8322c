// Kind 0: the plan of a support level or of a support-group option with its title, the two note
// boxes in the upper-right corner of the sheet and the steel-size table with its title.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Root/RootRecords.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD kGeneralNote1 = 1u << 3;
constexpr DWORD kGeneralNote2 = 1u << 4;
constexpr DWORD kGeneralTable = 1u << 5;
// clang-format on

// "%s 평면도-%d" on an option page (options on, the site has options), else "%s %d단 평면도".
CString PlanTitle(const CKsarObj& site, const COutDrawingOptionData& opt, const CKsarPageInfo& info,
                  const char* szTail)
{
  // All three conditions must hold for the option form; otherwise the page is titled as a level.
  // Index 0 gives "-1" in the first form and "1단" in the second. The tail lets the steel table
  // reuse the plan's title.
  const BOOL bOption = opt.m_bOptionLayer && site.GetOptLayerSize() > 0 && info.m_bOption;
  CString title;
  const int n = static_cast<int>(info.m_nIndex + 1);
  if (bOption)
    title.Format("%s 평면도-%d%s", site.GetName().GetString(), n, szTail);
  else
    title.Format("%s %d단 평면도%s", site.GetName().GetString(), n, szTail);
  return title;
}

// An index past the end or an entry of another type gives an empty name. Only the upper bound is
// tested, so the index must not be negative; DrawNoteBoxes passes 0 and 1.
CString NoteName(const CKsarObj& site, LONG nIndex)
{
  const auto* pNote = nIndex < site.m_arrDrawingNote.GetSize()
                          ? dynamic_cast<const CKsarNote*>(site.m_arrDrawingNote.GetAt(nIndex))
                          : nullptr;
  return pNote ? pNote->m_strTitle : CString();
}
} // namespace

void CKsarPageGeneral::DrawPlanSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj& site = *GetSite();
  const COutDrawingOptionData& opt = *GetOption();
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double H = SheetHeight();

  const double p = std::max(GetScaleByKind(kScaleKindPlan), m_dFitScale);
  CSkedra plan = NewPieceCanvas(sheet, p);
  // The measured figure was drawn by a composer of its own, so the plan extent that came with it
  // has to be taken over into m_rcPlan here. Without a kept figure the plan is drawn now.
  if (const std::optional<CDRect> measured = PutMeasuredFigure(info, plan))
    m_rcPlan = *measured;
  else
    DrawGeneralPlan(&plan, info.m_strKey);
  PlaceSheetPiece(set, sheet, plan, p, S, CDPoint(70.0, 200.0), 10000, "평면도");
  CSkedra title = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, title, PlanTitle(site, opt, info, ""), p, 1, CDPoint(W / 2.0, H - 50.0), S,
                  11000, "평면도 제목");
  DrawNoteBoxes(sheet);
  if (opt.m_dwGeneral & kGeneralTable)
    DrawSteelTable(sheet, info);
  if (info.m_arrExtraction.GetSize() > 0)
  {
    CSkedra partial = NewPieceCanvas(sheet, S);
    // The offset is given in sheet units, hence the factor S: at scale 100 it is (2000, -5000), a
    // point below the sheet's origin. The canvas is added as it stands, without PlaceSheetPiece.
    DrawPartialPlans(&partial, CDPoint(20.0 * S, -50.0 * S));
    sheet << partial;
  }
}

void CKsarPageGeneral::DrawSteelTable(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj& site = *GetSite();
  const COutDrawingOptionData& opt = *GetOption();
  const double S = m_dSheetScale;
  const LONG k = info.m_nIndex;
  const double t = GetScaleByKind(kScaleKindTable);
  // On an option page the index names a support group and the rows are counted by it; on a level
  // page the key decides. DrawGenPlanTable is given both, and one row more than the count.
  const LONG nRows =
      info.m_bOption ? site.GetGenPlanTableRowsAtGroup(k) : site.GetGenPlanTableRows(info.m_strKey);
  CSkedra title = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, title, PlanTitle(site, opt, info, " 사용강재규격"), -1.0, 2,
                  CDPoint(250.0, 150.0), S, 11031, "재료표 제목");
  // The cast drops a fraction, so 62.5 is stored as 62, while the canvas below keeps the exact t.
  set.m_nTableScale = static_cast<LONG>(t);
  CSkedra table = NewPieceCanvas(sheet, t);
  set.DrawGenPlanTable(&table, m_nTemp, 0, nRows + 1, CDPoint(0.0, 0.0), 1, CString(), nullptr, 1,
                       info.m_strKey, k);
  PlaceSheetPiece(set, sheet, table, t, S, CDPoint(130.0, 130.0), 10031, "강재규격테이블");
}

void CKsarPageGeneral::DrawNoteBoxes(CSkedra& sheet)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj& site = *GetSite();
  const DWORD dwGeneral = GetOption()->m_dwGeneral;
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double H = SheetHeight();
  // The boxes are drawn at the sheet scale and not redrawn.
  for (LONG nNote = 0; nNote < 2; ++nNote)
  {
    // Each box has its own option bit. Its place does not depend on the other box, so the second
    // stays where it is when the first is switched off.
    if (!(dwGeneral & (nNote == 0 ? kGeneralNote1 : kGeneralNote2)))
      continue;
    CSkedra box = NewPieceCanvas(sheet, S);
    CDRect rc;
    DrawNoteBox(rc, &box, nullptr, nNote);
    const double w = (rc.right - rc.left) / S;
    const double h = (rc.bottom - rc.top) / S;
    // A box that drew nothing has no extent and is skipped, so no empty piece reaches the sheet.
    if (w <= 0.0 || h <= 0.0)
      continue;
    // 5 mm inside the frame's right side.
    const double x = W - kZorazFrameMargin - w - 5.0;
    // The lower-left corner in paper mm, from the box's own height. With H 594 and both boxes 100
    // high, the first spans 454 to 554 and the second 334 to 434.
    const CDPoint paper = nNote == 0 ? CDPoint(x, H - h - 40.0) : CDPoint(x, H - 2.5 * h - 10.0);
    // PlaceMovedPiece is given sheet units, so the mm are multiplied by S; PlaceSheetPiece above
    // is given mm.
    PlaceMovedPiece(set, sheet, box, CDPoint(paper.x * S, paper.y * S), nNote == 0 ? 10011 : 10021,
                    NoteName(site, nNote));
  }
}
