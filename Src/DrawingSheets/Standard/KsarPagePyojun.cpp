// The standard page class: the scales, the kinds of the sheets and the design-method box.
#include "Standard/KsarPagePyojun.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"

namespace
{
// clang-format off
constexpr LONG   kKindSheet1   = 0;
constexpr LONG   kKindSheet2   = 1;
constexpr LONG   kKindPileSheet = 2;
constexpr double kDefaultScale = 100.0;
constexpr LONG   kEnvTable     = 40;
constexpr LONG   kEnvFrame     = 53;
// clang-format on

double ScaleOfMode(const COutDrawingOptionData* pOpt, LONG nMode, double current)
{
  // Without an option record the caller's value passes through: the page's present scale from
  // GetScalePyojun, 100 from GetStandardSheetScale.
  if (!pOpt)
    return current;
  switch (nMode)
  {
  case -1:
    return GetDrawingScale(pOpt->m_dScaleStandard, kDefaultScale);
  case 1:
    return GetDrawingScale(pOpt->m_dScaleStdPlan, kDefaultScale);
  case 2:
    return GetDrawingScale(pOpt->m_dScaleStdSection, kDefaultScale);
  // Mode 0 and any unlisted mode keep the present scale and do not read the record.
  default:
    return current;
  }
}
} // namespace

const COutDrawingOptionData* CKsarPagePyojun::GetOption() const
{
  CKsarOutDrawStd* pSet = GetSet();
  // A negative site reads record 0 here, whereas GetSite gives null for it.
  const LONG nTemp = m_nTemp < 0 ? 0 : m_nTemp;
  return pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
}

CKsarObj* CKsarPagePyojun::GetSite() const
{
  CKsarOutDrawStd* pSet = GetSet();
  return pSet && pSet->m_pDataStd && m_nTemp >= 0 ? pSet->m_pDataStd->GetTempObj(m_nTemp) : nullptr;
}

double CKsarPagePyojun::GetScalePyojun(LONG nMode)
{
  // The change to site 0 stays on the page, so GetSite looks up site 0 from then on.
  if (m_nTemp < 0)
    m_nTemp = 0;
  const double scale = ScaleOfMode(GetOption(), nMode, m_dScale);
  // Only mode -1 stores its result. Asking for the plan or section scale leaves the page scale
  // alone, so a sheet can use both side by side.
  if (nMode == -1)
    m_dScale = scale;
  return scale;
}

double CKsarPagePyojun::GetStandardSheetScale(const COutDrawingOptionData* pOpt)
{
  return ScaleOfMode(pOpt, -1, kDefaultScale);
}

// Takes the site from the record passed in, not from the page, and changes nothing, so it can be
// asked before the page is drawn.
double CKsarPagePyojun::GetSheetScale(const CKsarPageInfo& info) const
{
  CKsarOutDrawStd* pSet = GetSet();
  const LONG nTemp = info.m_nTemp < 0 ? 0 : info.m_nTemp;
  return GetStandardSheetScale(pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp)
                                                          : nullptr);
}

void CKsarPagePyojun::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  // Must come before the sheets: it stores the sheet scale as the page scale and turns a negative
  // site into 0.
  GetScalePyojun(-1);
  // The record's index counts from 0 and DrawStandardPileSheet from 1, hence the + 1 below: index
  // 0 is pile sheet 1.
  if (info.m_nKind == kKindSheet1)
    DrawStandardSheet1(&page);
  else if (info.m_nKind == kKindSheet2)
    DrawStandardSheet2(&page);
  else if (info.m_nKind == kKindPileSheet)
    DrawStandardPileSheet(&page, info.m_nIndex + 1);
}

// Called before a grid is filled, with FinishGrid as its closing step. The page's set and its
// option set must exist by then, as both methods use them directly.
void CKsarPagePyojun::StartGrid(CGridSkedraEx& grid, const CSkedra& target) const
{
  grid.SetScaleDim(target.GetScaleDim());
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvTable, 0, -1);
}

void CKsarPagePyojun::FinishGrid(CGridSkedraEx& grid, CSkedra& target) const
{
  // The cells are drawn and merged under the table environment before the frame environment is
  // selected for the outline. The grid is left in the frame environment.
  grid.Draw(0, 1);
  target << grid;
  GetSet()->m_pPelmoOptionStd->SetEnvType(&grid, kEnvFrame, 0, -1);
  grid.DrawOutLine();
  target << grid;
}

void CKsarPagePyojun::DrawDesignMethod(CSkedra* pDom)
{
  const double s = pDom->GetScaleDim();
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  // The row and column counts come first because the texts and sizes that follow address those
  // cells.
  grid.SetRowCount(2);
  grid.SetColumnCount(1);
  grid.SetTextMatrix(0, 0, "허용 응력 설계법", 9);
  grid.SetTextMatrix(1, 0, "강종 : SY 295, SS 400", 9);
  // Two rows of 8 and a column of 50, each times s: at s = 100 the box is 5000 wide and 1600 high.
  for (int r = 0; r < 2; ++r)
    grid.SetRowHeight(r, 8.0 * s);
  grid.SetColumnWidth(0, 50.0 * s);
  grid.SetGridLines(3);
  FinishGrid(grid, *pDom);
}
