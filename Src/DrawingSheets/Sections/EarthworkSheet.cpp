// The earthwork-section sheet: the key plan with the cut lines of the page's earthwork sections and,
// per section, its title, its figure and its quantity table, in slots two to a row.
#include "Sections/KsarPageDanmyun.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageFrame.h"
#include "Pages/BlockPlacement.h"
#include "Pages/SheetFit.h"
#include "Sections/SectionScales.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "DrawZoraz.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace
{
// clang-format off
constexpr LONG   kDefaultTogongPerPage = 4;
constexpr double kKeyPlanRatio         = 1.0 / 3.0;
constexpr double kTogongBoringMargin   = 1000.0; // mm beyond the section's extent
constexpr double kFigureDrop           = 20.0;   // paper mm from the slot's top to the figure
constexpr double kBlockGap             = 5.0;    // paper mm a slot keeps from the key plan
// The key plan's room in the frame's upper-right corner (paper mm).
constexpr CSheetPlace kKeyPlanRoom{300.0, 200.0};
// clang-format on

double Width(const CDRect& r)
{
  return r.right - r.left;
}
double Height(const CDRect& r)
{
  return r.bottom - r.top;
}

CDRect ExtentOf(CSkedra& canvas)
{
  canvas.SetCalcExtRect();
  return canvas.GetExtRect();
}

// "<text> - %2d" of n.
CString Numbered(const char* szText, LONG n)
{
  CString text;
  text.Format("%s - %2d", szText, static_cast<int>(n));
  return text;
}

// Where the slots of one row end: the right edge the next slot of the row starts from, the right edge
// its blocks reach to and the lowest bottom of the row.
struct SSlotRow
{
  double top = 0.0;
  double right = 0.0;
  double blocksRight = 0.0;
  double bottom = std::numeric_limits<double>::max(); // max: no slot of the row drawn yet
};

// One earthwork section's blocks redrawn onto the sheet, and its slot on the sheet: the left edge
// (its figure's), the right edge its blocks reach to and the top (drawing units of the sheet).
struct SSlot
{
  LONG i = 0;
  bool bSingleSided = false;
  CSkedra figure, title, table;
  CDRect eFigure, eTitle, eTable;
  double left = 0.0, right = 0.0, top = 0.0;
};

// From the slot's top down to its figure: 20 mm; to its table when the section draws no figure: the
// title's height and the row's 0.6 mm.
double Drop(const SSlot& slot, double u)
{
  return slot.figure.GetObjCount() > 0 ? kFigureDrop * u : Height(slot.eTitle) + 0.6 * u;
}

// Slot i: row i / 2, column i % 2; the first row starts at firstTop, each further row 90 mm below the
// lowest bottom of the row above. A slot's left edge is its figure's: the title's point stands there and
// the table keeps its place under the figure, so the slot spans from the leftmost to the rightmost of
// its blocks; a slot of the second column starts 50 mm right of the first (100 mm after a single-sided
// section), or closer, never nearer than the block gap to the first's blocks, when that keeps it
// inside the frame.
void LayOutSlotsFrom(std::vector<SSlot>& slots, const CDRect& rcSheet, double u, double firstTop)
{
  std::vector<SSlotRow> rows;
  for (SSlot& slot : slots)
  {
    // The blocks' span relative to the slot's left edge.
    const double a = slot.eFigure.left;
    const double x1 = std::min(0.0, slot.eTable.left - a);
    const double x2 = std::max({Width(slot.eFigure), slot.eTable.right - a, slot.eTitle.right});
    const double h = Height(slot.eTitle) + Height(slot.eFigure) + Height(slot.eTable) + 0.6 * u;
    const std::size_t nRow = static_cast<std::size_t>(slot.i / 2);
    while (rows.size() <= nRow)
    {
      // A row whose sections are all missing passes its own top on.
      const SSlotRow* pAbove = rows.empty() ? nullptr : &rows.back();
      if (!pAbove)
      {
        rows.push_back({firstTop});
        continue;
      }
      const double above =
          pAbove->bottom < std::numeric_limits<double>::max() ? pAbove->bottom : pAbove->top + 90.0 * u;
      rows.push_back({above - 90.0 * u});
    }
    slot.top = rows[nRow].top;
    double left = slot.i % 2 == 0 ? rcSheet.left + 50.0 * u - x1 : rows[nRow].right + 50.0 * u - x1;
    // The title's bubble stands left of its point, the slot's left edge: a slot of the first column
    // moves right until the bubble keeps the corner gap inside the frame.
    if (slot.i % 2 == 0)
      left += std::max(0.0, (kZorazFrameLeft + kFrameCornerGap) * u - (left + slot.eTitle.left));
    else
      left -= std::clamp(
          left + x2 - (kZorazSheetWidth - kZorazFrameMargin - kFrameCornerGap) * u, 0.0,
          std::max(0.0, left + std::min(x1, slot.eTitle.left) - (rows[nRow].blocksRight + kBlockGap * u)));
    slot.left = left;
    slot.right = left + x2;
    rows[nRow].right = slot.right + (slot.bSingleSided ? 50.0 * u : 0.0);
    rows[nRow].blocksRight = slot.right;
    rows[nRow].bottom = std::min(rows[nRow].bottom, slot.top - h);
  }
}

// The title, figure and table of the slot where DrawTogongSheet places them (extent order).
std::vector<CDRect> SlotBlocks(const SSlot& slot, double u)
{
  const double dx = slot.left - slot.eFigure.left;
  const double drop = Drop(slot, u);
  const double figureTop = slot.top - drop;
  const double tableTop = figureTop - Height(slot.eFigure);
  std::vector<CDRect> blocks{
      CDRect(slot.left + slot.eTitle.left, slot.top - Height(slot.eTitle), slot.left + slot.eTitle.right,
             slot.top),
      CDRect(slot.eTable.left + dx, tableTop - Height(slot.eTable), slot.eTable.right + dx, tableTop)};
  if (slot.figure.GetObjCount() > 0)
    blocks.emplace_back(slot.left, tableTop, slot.left + Width(slot.eFigure), figureTop);
  return blocks;
}

// Whether a block of the slot comes closer than the gap to the rectangle (extent order).
bool SlotMeets(const SSlot& slot, const CDRect& keep, double u, double gap)
{
  const std::vector<CDRect> blocks = SlotBlocks(slot, u);
  return std::any_of(blocks.begin(), blocks.end(),
                     [&](const CDRect& r)
                     {
                       return r.left < keep.right + gap && r.right > keep.left - gap &&
                              r.top < keep.bottom + gap && r.bottom > keep.top - gap;
                     });
}

// The slots 90 mm below the sheet's top or, when a block of one of them would meet the kept rectangle
// (the key plan), with the first row's top the block gap below the rectangle's lower side.
void LayOutSlots(std::vector<SSlot>& slots, const CDRect& rcSheet, double u, const CDRect* pKeep)
{
  LayOutSlotsFrom(slots, rcSheet, u, rcSheet.bottom - 90.0 * u);
  if (pKeep && std::any_of(slots.begin(), slots.end(),
                           [&](const SSlot& slot) { return SlotMeets(slot, *pKeep, u, kBlockGap * u); }))
    LayOutSlotsFrom(slots, rcSheet, u, std::min(rcSheet.bottom - 90.0 * u, pKeep->top - kBlockGap * u));
}

// Every block of every slot inside the frame and clear of the title block on the sheet at 1 : S.
bool SlotsFit(const std::vector<SSlot>& slots, double S)
{
  const double tol = 1e-6 * S;
  for (const SSlot& slot : slots)
    for (const CDRect& r : SlotBlocks(slot, S)) // left, lower, right, upper
    {
      const bool bInFrame = r.left >= kZorazFrameLeft * S - tol &&
                            r.right <= (kZorazSheetWidth - kZorazFrameMargin) * S + tol &&
                            r.top >= kZorazFrameMargin * S - tol;
      const bool bOnTitleBlock =
          r.right > kZorazTitleBlockLeft * S + tol && r.top < kZorazTitleBlockTop * S - tol;
      if (!bInFrame || bOnTitleBlock)
        return false;
    }
  return true;
}

// Slot i of the section: its figure at sf and its title (carrying that scale) and quantity table at
// s, redrawn onto the sheet: the title and table by r, the figure by r s / sf.
SSlot MakeSlot(CKsarPageDanmyun& page, const CSkedra& sheet, CKsarTogongDanmyun& section,
               const CString& strKey, LONG i, double s, double sf, double r)
{
  CKsarOutDrawStd& set = *page.GetSet();
  section.UpdateLowerSoil();
  SSlot slot;
  slot.i = i;
  slot.bSingleSided = section.m_nSideIndex[0] == -1;
  slot.figure = NewPieceCanvas(sheet, sf);
  page.DrawTogongFigure(slot.figure, strKey);
  slot.title = NewPieceCanvas(sheet, s);
  set.AddTitleOnDom(&slot.title, 0, section.m_strName, CDPoint(0.0, 0.0), 0, sf, 1);
  slot.table = NewPieceCanvas(sheet, s);
  CString strName = section.m_strName;
  set.DrawTogongTalbe(&slot.table, strName, page.m_nTemp, strKey);
  slot.figure.RedrawByScale(r * s / sf, 1);
  slot.title.RedrawByScale(r, 1);
  slot.table.RedrawByScale(r, 1);
  slot.eFigure = ExtentOf(slot.figure);
  slot.eTitle = ExtentOf(slot.title);
  slot.eTable = ExtentOf(slot.table);
  return slot;
}
} // namespace

void CKsarPageDanmyun::DrawTogongFigure(CSkedra& figure, const CString& strKey)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  if (!pSite)
    return;
  CKsarDBDrawStd entry(set.m_pPelmoOptionStd, set.m_pDataStd, set.m_pDBDataStd, m_nTemp, 1, 0, 1);
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  gen.DrawTogongSection(&figure, m_nTemp, strKey, FALSE);
  gen.DimTogongSection(&figure, m_nTemp, strKey, 1.0);
  const CDRect e = ExtentOf(figure);
  gen.DrawTogongSection_Boring(&figure, m_nTemp, strKey, e.left - kTogongBoringMargin,
                               e.right + kTogongBoringMargin, 1.0);
  gen.DrawTogongSection_GroundInfoArea(&figure, pSite->GetTogong(strKey), 1.0);
}

void CKsarPageDanmyun::DrawTogongSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nPage)
{
  std::optional<CMeasuredFigure> keyPlan = TakeMeasuredFigure(*GetDrawRecord());
  ComposeTogongSheet(pSheet, rcSheet, nPage, true, keyPlan ? &*keyPlan : nullptr);
}

double CKsarPageDanmyun::FitTogongSheetScale(LONG nPage, CMeasuredFigure& last)
{
  // The earthwork scale, or the first larger standard scale at which the page's blocks fit, laid out
  // on a blank sheet of the paper's size.
  const CDrawZoraz& zoraz = GetSet()->GetZoraz();
  return StepUpToFit(GetScaleByKind(kSectionScaleTogong),
                     [&](double c)
                     {
                       CSkedra sheet = MeasuringSheet(*GetSet(), c);
                       m_dSheetScale = c;
                       m_rcSheet =
                           CDRect(0.0, 0.0, zoraz.GetPaperWidthMm() * c, zoraz.GetPaperHeightMm() * c);
                       last = CMeasuredFigure{c, CSkedra(), CDRect(), {}};
                       return ComposeTogongSheet(&sheet, m_rcSheet, nPage, false, &last);
                     });
}

bool CKsarPageDanmyun::ComposeTogongSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG nPage, bool bPlace,
                                          CMeasuredFigure* pKeyPlan)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSheet || !pSite || !pOpt)
    return true;
  // The figures are drawn at the sheet scale, the titles (carrying it) and tables at the earthwork
  // scale keep their paper size.
  const double S = m_dSheetScale;
  const double s = GetScaleByKind(kSectionScaleTogong);
  const double r = S / s;
  const double u = S; // one paper mm on the sheet
  const LONG D = GetTableCount(pOpt->m_nTogongPerPage, 1, kDefaultTogongPerPage, kMaxTogongPerPage);
  CStringArray keys;
  pSite->GetArrKeyEarthWorkByIdx(keys);
  const LONG nCount = static_cast<LONG>(keys.GetSize());
  const LONG nFirst = std::min(nPage * D, nCount);
  const LONG nEnd = std::min((nPage + 1) * D, nCount);

  std::optional<CDRect> rcKeyPlan;
  if (pOpt->m_bTogongKeyPlan)
  {
    // Drawn at the sheet scale and redrawn to a third; a key plan larger than its room at 1 : 3S is
    // drawn at the next standard scale that fits.
    const CString strLevel = FirstLevelKey();
    CSkedra plan;
    if (bPlace && pKeyPlan && pKeyPlan->dScale == S)
    {
      // Drawn while the sheet was measured at this scale.
      plan = NewPieceCanvas(*pSheet, pKeyPlan->figure.GetScaleDim());
      plan << pKeyPlan->figure;
      pKeyPlan->ReplayProgress(set.GetPageMng());
    }
    else
    {
      std::optional<CProgressRecorder> recorder;
      if (!bPlace && pKeyPlan)
        recorder.emplace(set.GetPageMng(), *pKeyPlan);
      plan = DrawFittedKeyPlan(*pSheet, S, S / kKeyPlanRatio, 1.0 / kKeyPlanRatio, kKeyPlanRoom,
                               [&](CSkedra& canvas)
                               {
                                 CDRect rc;
                                 DrawSectionKeyPlan(rc, &canvas, -1, strLevel, nFirst, nEnd);
                               });
      if (!bPlace && pKeyPlan)
        pKeyPlan->figure = plan;
    }
    MoveToFrameUpperRight(plan, SheetWidth(), SheetHeight(), S);
    if (plan.GetObjCount() > 0)
      rcKeyPlan = bPlace ? PlaceMovedPiece(set, *pSheet, plan, CDPoint(0.0, 0.0), 10150, "토공단면 KEY PLAN")
                         : ExtentOf(plan);
  }

  // The page's sections, clear of the key plan.
  std::vector<SSlot> slots;
  for (LONG i = 0; nFirst + i < nEnd; ++i)
    if (CKsarTogongDanmyun* pSection = pSite->GetTogong(keys[nFirst + i]))
      slots.push_back(MakeSlot(*this, *pSheet, *pSection, keys[nFirst + i], i, s, S, r));
  LayOutSlots(slots, rcSheet, u, rcKeyPlan ? &*rcKeyPlan : nullptr);
  if (!bPlace)
    return SlotsFit(slots, S);
  for (SSlot& slot : slots)
  {
    // The figure stands 20 mm below the slot's top, under the title; the table follows below the
    // figure (directly under the title when the section draws nothing).
    const double figureX = slot.left - slot.eFigure.left;
    const bool bFigure = slot.figure.GetObjCount() > 0;
    const double drop = Drop(slot, u);
    PlaceMovedPiece(
        set, *pSheet, slot.table,
        CDPoint(figureX, slot.top - drop - Height(slot.eFigure) - Height(slot.eTable) - slot.eTable.top),
        10200 + slot.i, Numbered("토공 단면도 테이블", slot.i));
    PlaceMovedPiece(set, *pSheet, slot.title, CDPoint(slot.left, slot.top - slot.eTitle.bottom),
                    11090 + slot.i, Numbered("토공 단면도 제목", nPage));
    if (bFigure)
      PlaceMovedPiece(set, *pSheet, slot.figure, CDPoint(figureX, slot.top - slot.eFigure.bottom - drop),
                      10100 + slot.i, Numbered("토공 단면", nPage));
  }
  return true;
}
