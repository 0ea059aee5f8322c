// The second standard sheet: the design-method box, the material table, the anchor drilling tables,
// the anchor length tally (each with its title), the anchor material table, and the pile drilling
// tables with their title when they fit it; the sheets of their own of the pile drilling tables.
#include "Standard/KsarPagePyojun.h"
#include "Standard/StandardPileSheets.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD kStandardDesign      = 0x1;
constexpr DWORD kStandardAnchorTally = 0x100;
constexpr DWORD kStandardAnchorBM    = 0x200;
// clang-format on

// clang-format off
constexpr double kAnchorDrillX = 320.0; // paper mm
constexpr double kPileDrillX   = 530.0; // paper mm
constexpr double kTablesGap    = 10.0;  // paper mm
// clang-format on

// The tables drawn on their canvas merged into the sheet, with the title centred 20 mm above their
// extent (the empty extent when there are none, unless bTablesOnly). Returns the right edge of the
// tables in paper mm, or the given one when there are none.
double MergeWithTitle(CKsarOutDrawStd& set, CSkedra& sheet, CSkedra& tables, const CString& title, double S, LONG id,
                      const CString& name, double dRight, bool bTablesOnly = false)
{
  const bool bTables = tables.GetObjCount() > 0;
  tables.SetCalcExtRect();
  const CDRect E = tables.GetExtRect();
  sheet << tables;
  if (!bTables && bTablesOnly)
    return dRight;
  CSkedra canvas = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, canvas, title, -1.0, 0, CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 20.0), S,
                  id, name);
  return bTables ? E.right / S : dRight;
}

// The pile drilling tables of a sheet with their title, which names the first soil group whichever
// groups the tables cover; nothing without tables.
void MergePileTables(CKsarOutDrawStd& set, CSkedra& sheet, CSkedra& tables, const CKsarObj& site, double S)
{
  MergeWithTitle(set, sheet, tables, CString("파일 천공표") + site.GetSoilGroupName(0), S, 22410,
                 "파일천공표 제목", 0.0, true);
}
} // namespace

void CKsarPagePyojun::DrawStandardSheet2(CSkedra* pDom)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !GetSite() || !pOpt)
    return;
  const double S = GetScalePyojun(-1);
  if (pOpt->m_dwStandard & kStandardDesign)
  {
    CSkedra box = NewPieceCanvas(*pDom, S);
    DrawDesignMethod(&box);
    PlaceStandardBlock(*GetSet(), *pDom, box, S, CDPoint(770.0, 570.0), 20000, "설계법");
  }
  CKsarOutDrawStd& set = *GetSet();
  // The right edge (paper mm) of the tables drawn along the top so far: the drilling tables start
  // at their own place or, when the tables before reach further, 10 mm right of them.
  double dRight = 0.0;
  if (pOpt->m_dwStandard & kStandardMaterial)
  {
    CSkedra tables = NewPieceCanvas(*pDom, S);
    DrawMaterialTable(&tables);
    dRight = MergeWithTitle(set, *pDom, tables, "재 료 표", S, 22010, "재료표 제목", dRight);
  }
  CKsarObj& site = *GetSite();
  const BOOL bAnchors = site.IsAnchor(-1);
  if ((pOpt->m_dwStandard & kStandardAnchorDrill) && bAnchors)
  {
    CSkedra tables = NewPieceCanvas(*pDom, S);
    DrawAnchorDrillTable(&tables, 0, std::max(kAnchorDrillX, dRight + kTablesGap));
    dRight = MergeWithTitle(set, *pDom, tables, "앵커 천공표", S, 22110, "앵커천공표 제목", dRight, true);
  }
  if ((pOpt->m_dwStandard & kStandardAnchorTally) && bAnchors)
  {
    CSkedra tally = NewPieceCanvas(*pDom, S);
    DrawAnchorLengthTally(&tally);
    const CDRect E = PlaceMovedPiece(set, *pDom, tally, CDPoint(530.0 * S, 250.0 * S), 22200, "Anchor 소요장 집계");
    CSkedra title = NewPieceCanvas(*pDom, S);
    PlaceSheetTitle(set, *pDom, title, "Anchor 소요장 집계", -1.0, 0,
                    CDPoint((E.left + E.right) / 2.0 / S, E.bottom / S + 20.0), S, 22210, "Anchor 소요장 제목");
  }
  if ((pOpt->m_dwStandard & kStandardAnchorBM) && bAnchors)
  {
    CSkedra table = NewPieceCanvas(*pDom, S);
    DrawAnchorMaterialTable(&table);
    PlaceStandardBlock(set, *pDom, table, S, CDPoint(530.0, 150.0), 22300, "앵커재료표");
  }
  if (pOpt->m_dwStandard & kStandardPileDrill)
  {
    // Only when every table fits the corner right of the top row; else they have sheets of their own.
    CSkedra tables = NewPieceCanvas(*pDom, S);
    const double dShift = std::max(kPileDrillX, dRight + kTablesGap) - kPileDrillX;
    DrawPileDrillTable(&tables, RebuildAndPlanPileTables(site, *pOpt, S), 0, CDPoint(dShift * S, 0.0));
    MergePileTables(set, *pDom, tables, site, S);
  }
}

void CKsarPagePyojun::DrawStandardPileSheet(CSkedra* pDom, LONG nSheet)
{
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !GetSite() || !pOpt)
    return;
  const double S = GetScalePyojun(-1);
  CKsarObj& site = *GetSite();
  CSkedra tables = NewPieceCanvas(*pDom, S);
  DrawPileDrillTable(&tables, RebuildAndPlanPileTables(site, *pOpt, S), nSheet, CDPoint());
  MergePileTables(*GetSet(), *pDom, tables, site, S);
}
