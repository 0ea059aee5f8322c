// The earthwork-section sheet: the key plan with the cut lines of the page's earthwork sections and,
// per section, its title, its figure and its quantity table, in slots two to a row.
#include "Sections/KsarPageDanmyun.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/SheetFit.h"
#include "Sections/SectionScales.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <limits>

namespace
{
// clang-format off
constexpr LONG   kDefaultTogongPerPage = 4;
constexpr double kKeyPlanRatio         = 1.0 / 3.0;
constexpr double kTogongBoringMargin   = 1000.0; // mm beyond the section's extent
constexpr double kFigureDrop           = 20.0;   // paper mm from the slot's top to the figure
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

// Where the slots of one row end: the right edge the next slot of the row starts from and the
// lowest bottom of the row.
struct SSlotRow
{
  double top = 0.0;
  double right = 0.0;
  double bottom = std::numeric_limits<double>::max(); // max: no slot of the row drawn yet
};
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
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSheet || !pSite || !pOpt)
    return;
  const double S = GetScaleByKind(kSectionScaleSheet);
  const double s = GetScaleByKind(kSectionScaleTogong);
  const double r = S / s;
  const double u = S; // one paper mm on the sheet
  const LONG D = GetTableCount(pOpt->m_nTogongPerPage, 1, kDefaultTogongPerPage, kMaxTogongPerPage);
  CStringArray keys;
  pSite->GetArrKeyEarthWorkByIdx(keys);
  const LONG nCount = static_cast<LONG>(keys.GetSize());
  const LONG nFirst = std::min(nPage * D, nCount);
  const LONG nEnd = std::min((nPage + 1) * D, nCount);

  if (pOpt->m_bTogongKeyPlan)
  {
    CSkedra plan = NewPieceCanvas(*pSheet, S);
    CDRect rc;
    DrawSectionKeyPlan(rc, &plan, -1, FirstLevelKey(), nFirst, nEnd);
    plan.RedrawByScale(kKeyPlanRatio, 1);
    MoveToFrameUpperRight(plan, SheetWidth(), SheetHeight(), S);
    PlaceMovedPiece(set, *pSheet, plan, CDPoint(0.0, 0.0), 10150, "토공단면 KEY PLAN");
  }

  std::vector<SSlotRow> rows;
  for (LONG i = 0; nFirst + i < nEnd; ++i)
  {
    CKsarTogongDanmyun* pSection = pSite->GetTogong(keys[nFirst + i]);
    if (!pSection)
      continue;
    pSection->UpdateLowerSoil();
    CSkedra figure = NewPieceCanvas(*pSheet, s);
    DrawTogongFigure(figure, keys[nFirst + i]);
    CSkedra title = NewPieceCanvas(*pSheet, s);
    set.AddTitleOnDom(&title, 0, pSection->m_strName, CDPoint(0.0, 0.0), 0, s, 1);
    CSkedra table = NewPieceCanvas(*pSheet, s);
    CString strName = pSection->m_strName;
    set.DrawTogongTalbe(&table, strName, m_nTemp, keys[nFirst + i]);
    for (CSkedra* pBlock : {&figure, &title, &table})
      pBlock->RedrawByScale(r, 1);

    const CDRect eFigure = ExtentOf(figure), eTitle = ExtentOf(title), eTable = ExtentOf(table);
    const CDRect* pWidest = &eFigure;
    for (const CDRect* pE : {&eTitle, &eTable})
      if (Width(*pE) > Width(*pWidest))
        pWidest = pE;
    const double x1 = pWidest->left, x2 = pWidest->right;
    const double h = Height(eTitle) + Height(eFigure) + Height(eTable) + 0.6 * u;

    // Slot i: row i / 2, column i % 2; each row starts 90 mm below the lowest bottom of the row above.
    const std::size_t nRow = static_cast<std::size_t>(i / 2);
    while (rows.size() <= nRow)
    {
      // A row whose sections are all missing passes its own top on.
      const SSlotRow* pAbove = rows.empty() ? nullptr : &rows.back();
      const double above = !pAbove ? rcSheet.bottom
                           : pAbove->bottom < std::numeric_limits<double>::max() ? pAbove->bottom
                                                                                 : pAbove->top + 90.0 * u;
      rows.push_back({above - 90.0 * u});
    }
    const double top = rows[nRow].top;
    const double dx = i % 2 == 0 ? rcSheet.left - x1 + 50.0 * u : 50.0 * u + rows[nRow].right;
    const double left = x1 + dx;
    rows[nRow].right = x2 + dx + (pSection->m_nSideIndex[0] == -1 ? 50.0 * u : 0.0);
    rows[nRow].bottom = std::min(rows[nRow].bottom, top - h);

    // The figure stands 20 mm below the slot's top, under the title; the table follows below the
    // figure (directly under the title when the section draws nothing).
    const double figureX = left - eFigure.left;
    const bool bFigure = figure.GetObjCount() > 0;
    const double drop = bFigure ? kFigureDrop * u : 0.0;
    PlaceMovedPiece(set, *pSheet, table,
                    CDPoint(figureX, top - drop - Height(eFigure) - Height(eTable) - eTable.top), 10200 + i,
                    Numbered("토공 단면도 테이블", i));
    PlaceMovedPiece(set, *pSheet, title, CDPoint(left, top - eTitle.bottom), 11090 + i,
                    Numbered("토공 단면도 제목", nPage));
    if (bFigure)
      PlaceMovedPiece(set, *pSheet, figure, CDPoint(figureX, top - eFigure.bottom - drop), 10100 + i,
                      Numbered("토공 단면", nPage));
  }
}
