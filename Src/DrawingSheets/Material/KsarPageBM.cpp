// The material-table sheets: the take-off lists of a site in side-by-side tables.
#include "Material/KsarPageBM.h"

#include "Material/MaterialSheetLayout.h"

#include "Cover/ContentsScale.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "Skedra/Skedra.h"
#include "Units/MassUnits.h"
#include "Units/PercentUnits.h"
#include "ZorazBorder.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr LONG   kScaleKindSteel  = 8;
constexpr LONG   kDefaultRows     = 30;
// clang-format on

struct SSheetKind
{
  LONG nFirstId;
  const char* szName; // followed by the table's number from 1
};
// The first block id and the block name of each sheet kind; tables are numbered from 0 on their sheet.
const SSheetKind kSheetKinds[] = {
    {1000, "강재재료(제원목록)-"},
    {2010, "강재재료(부재별)-"},
    {3011, "강재재료(규격별)-"},
    {4021, "강재재료(길이별)-"},
};

CString AddRateText(double factor)
{
  CString text;
  if (std::isfinite(factor))
    text.Format("Add %d%%", static_cast<int>(std::lround((factor - 1.0) * kPercentPerShare)));
  return text;
}

CString BlockName(const char* szPrefix, LONG nNumber)
{
  CString number;
  number.Format("%d", static_cast<int>(nNumber));
  return CString(szPrefix) + number;
}

} // namespace

double CKsarPageBM::GetScaleByKind(LONG nKind, LONG nTemp) const
{
  CKsarOutDrawStd* pSet = GetSet();
  const COutDrawingOptionData* pOpt =
      pSet && pSet->m_pOptionStd && nTemp >= 0 ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  if (!pOpt)
    return 100.0;
  const double scales[] = {pOpt->m_dScaleGeneral, pOpt->m_dScaleGenPlan,    pOpt->m_dScaleJuPlan,
                           pOpt->m_dScaleTelPlan, pOpt->m_dScaleProfile,    pOpt->m_dScaleGrouting,
                           pOpt->m_dScaleKeyPlan, pOpt->m_dScalePileTable,  pOpt->m_dScaleGenTable,
                           pOpt->m_dScaleSteel,   pOpt->m_dScaleMidPilePlan};
  if (nKind < -1 || nKind > 9)
    return 100.0;
  return GetDrawingScale(scales[nKind + 1], 100.0);
}

double CKsarPageBM::GetSheetScale(const CKsarPageInfo& info) const
{
  return GetScaleByKind(kScaleKindSteel, info.m_nTemp);
}

void CKsarPageBM::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  // The sheet shows tables only, no scaled figure: its title block says what the drawing list says.
  for (int i = 0; i < page.GetObjCount(); ++i)
    if (CSkInsert* pInsert = page.GetObj(i).As<CSkInsert>())
      for (CSkAttribute& a : pInsert->attributes)
        if (a.strTag == kZorazTagScale)
          a.strValue = ContentsScaleText(0.0);
  CSkedra child = NewPieceCanvas(page, page.GetScaleDim());
  DrawMaterialTables(child, info);
  page << child;
}

void CKsarPageBM::DrawMaterialTables(CSkedra& target, const CKsarPageInfo& info)
{
  CKsarOutDrawStd* pSet = GetSet();
  CKsarObj* pSite = pSet && pSet->m_pDataStd ? pSet->m_pDataStd->GetTempObj(info.m_nTemp) : nullptr;
  m_pOption = pSite && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(info.m_nTemp) : nullptr;
  if (!pSite || !m_pOption)
    return;
  const LONG nKind = info.m_nKind;
  if (nKind < 0 || nKind > 3)
    return;
  m_dRowHeight = RowHeight(*m_pOption, target.GetScaleDim());
  DrawTableSeries(target, nKind, BuildMaterialList(*pSite, nKind), info.m_nIndex);
  m_pOption = nullptr;
}

const CObArray& CKsarPageBM::BuildMaterialList(CKsarObj& site, LONG nKind)
{
  // Every list is derived from the full take-off, which is built once.
  if (site.m_arrJewon.GetSize() == 0)
    site.MakeJewonListAll(0);
  switch (nKind)
  {
  case 1:
    site.MakeJewonListBuje();
    return site.m_arrJewonBuje;
  case 2:
    site.MakeJewonListJewon();
    return site.m_arrJewonJewon;
  case 3:
    site.MakeJewonListLength();
    return site.m_arrJewonLength;
  default:
    return site.m_arrJewon;
  }
}

double CKsarPageBM::RowHeight(const COutDrawingOptionData& option, double s)
{
  return GetDrawingScale(option.m_dSteelTableHeight, 500.0) / GetDrawingScale(option.m_dScaleSteel, 100.0) *
         s;
}

SMaterialSheetPlan CKsarPageBM::PlanSheets(const COutDrawingOptionData& option, LONG nKind,
                                           const CObArray& list)
{
  const LONG rowsByKind[] = {option.m_nIndicatorRows, option.m_nBujeRows, option.m_nJewonRows,
                             option.m_nLengthRows};
  if (nKind < 0 || nKind > 3)
    return SMaterialSheetPlan();
  const bool bGrouped = nKind <= 1;
  const LONG nTotal = static_cast<LONG>(list.GetSize()) + (bGrouped ? CountMaterialGroups(list) : 0);
  const double S = GetDrawingScale(option.m_dScaleSteel, 100.0);
  return PlanMaterialSheets(S, RowHeight(option, S), GetTableCount(rowsByKind[nKind], 1, kDefaultRows),
                            nTotal);
}

void CKsarPageBM::SetupGrid(CSheetTable& table, LONG nRows) const
{
  CGridSkedraEx& grid = table.Grid();
  table.SetColumns({30, 50, 30, 30, 30, 30, 30, 30});
  grid.SetRowCount(static_cast<int>(nRows));
  for (int r = 0; r < grid.GetRowCount(); ++r)
    grid.SetRowHeight(r, m_dRowHeight);
  grid.SetGridLines(3);
}

LONG CKsarPageBM::DrawTableHeader(CSkedra& target, LONG nKind, CDPoint& cursor)
{
  CSheetTable table(*GetSet(), target, target.GetScaleDim(), cursor);
  SetupGrid(table, 1);
  const char* const szLength = "길    이\n( M )";
  const char* const szSize = "규    격";
  const char* const szWork = "공    종";
  const char* first[3] = {szWork, szSize, szLength};
  if (nKind == 2)
    first[0] = szSize, first[1] = szLength, first[2] = szWork;
  else if (nKind == 3)
    first[0] = szLength, first[1] = szSize, first[2] = szWork;
  table.SetHeader({first[0], first[1], first[2], "수    량\n( E A )", "단위중량\n( Kg/m )",
                   "중    량\n( Ton )", "할 증 률", "매몰수량"});
  table.FinishLined();
  cursor.y -= m_dRowHeight;
  return 8;
}

void CKsarPageBM::SetRecordRow(CGridSkedraEx& grid, int row, const CTempJewon& rec, LONG nKind) const
{
  const CString strClass = rec.GetStringClassBig();
  const CString strSize = rec.GetStringJewon();
  const CString strLength = FormatFixed3(rec.m_dLength);
  const CString* first[3] = {&strClass, &strSize, &strLength};
  if (nKind == 2)
    first[0] = &strSize, first[1] = &strLength, first[2] = &strClass;
  else if (nKind == 3)
    first[0] = &strLength, first[1] = &strSize, first[2] = &strClass;
  for (int c = 0; c < 3; ++c)
    grid.SetTextMatrix(row, c, *first[c]);
  grid.SetTextMatrix(row, 3, FormatFixed3(rec.m_dCount));
  grid.SetTextMatrix(row, 4, FormatFixed3(rec.m_dUnitWeight * kKgPerTon));
  grid.SetTextMatrix(row, 5, FormatFixed3(rec.m_dWeight));
  grid.SetTextMatrix(row, 6, AddRateText(rec.m_dExtraFactor));
  grid.SetTextMatrix(row, 7, FormatFixed3(rec.m_dLengthBurying));
}

void CKsarPageBM::DrawTableBodyGrouped(CSkedra& target, LONG nRows, const CObArray& list,
                                       SMaterialSeries& series, LONG nKind, CDPoint& cursor)
{
  CSheetTable table(*GetSet(), target, target.GetScaleDim(), cursor);
  SetupGrid(table, nRows);
  FillGroupedMaterialRows(table.Grid(), static_cast<int>(nRows), list, series,
                          [&](int row, const CTempJewon& rec)
                          { SetRecordRow(table.Grid(), row, rec, nKind); });
  table.FinishLined();
  cursor.y -= m_dRowHeight * static_cast<double>(nRows);
}

void CKsarPageBM::DrawTableBody(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext, LONG nKind,
                                CDPoint& cursor)
{
  CSheetTable table(*GetSet(), target, target.GetScaleDim(), cursor);
  SetupGrid(table, nRows);
  LONG j = 0;
  for (; j < nRows && nNext + j < static_cast<LONG>(list.GetSize()); ++j)
    if (const CTempJewon* pRec = MaterialRecordAt(list, nNext + j))
      SetRecordRow(table.Grid(), static_cast<int>(j), *pRec, nKind);
  nNext += j;
  table.FinishLined();
  cursor.y -= m_dRowHeight * static_cast<double>(nRows);
}

void CKsarPageBM::DrawTableBodyBySize(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext,
                                      CDPoint& cursor)
{
  DrawTableBody(target, nRows, list, nNext, 2, cursor);
}

void CKsarPageBM::DrawTableBodyByLength(CSkedra& target, LONG nRows, const CObArray& list, LONG& nNext,
                                        CDPoint& cursor)
{
  DrawTableBody(target, nRows, list, nNext, 3, cursor);
}

void CKsarPageBM::DrawTableSeries(CSkedra& target, LONG nKind, const CObArray& list, LONG nSheet)
{
  if (list.GetSize() == 0)
    return;
  const bool bGrouped = nKind <= 1;
  const LONG nTotal = static_cast<LONG>(list.GetSize()) + (bGrouped ? CountMaterialGroups(list) : 0);
  const SMaterialSheetPlan plan = PlanSheets(*m_pOption, nKind, list);
  const LONG nFirstTable = std::max(LONG{0}, nSheet) * plan.nTablesPerSheet;
  const double s = target.GetScaleDim();
  CKsarOutDrawStd& set = *GetSet();
  double x = kMaterialFirstTableX;
  SMaterialSeries series;
  for (LONG nDone = 0, t = 0; nDone < nTotal && t < nFirstTable + plan.nTablesPerSheet; ++t)
  {
    const LONG nRows = std::min(plan.nRowsPerTable, nTotal - nDone);
    // The tables of the sheets before are drawn only for the sums and the class they carry over.
    CSkedra piece = NewPieceCanvas(target, s);
    CDPoint cursor(0.0, 0.0);
    DrawTableHeader(piece, nKind, cursor);
    if (bGrouped)
      DrawTableBodyGrouped(piece, nRows, list, series, nKind, cursor);
    else if (nKind == 2)
      DrawTableBodyBySize(piece, nRows, list, series.nNext, cursor);
    else
      DrawTableBodyByLength(piece, nRows, list, series.nNext, cursor);
    nDone += nRows;
    if (t < nFirstTable)
      continue;
    const LONG nSlot = t - nFirstTable;
    const CDRect extent =
        PlaceMovedPiece(set, target, piece, CDPoint(x, kMaterialTableTop * s),
                        kSheetKinds[nKind].nFirstId + nSlot, BlockName(kSheetKinds[nKind].szName, t + 1));
    x = NextMaterialTableX(extent.right, s);
  }
}
