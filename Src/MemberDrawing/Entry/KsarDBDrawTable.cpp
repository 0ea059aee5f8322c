// CKsarDBDrawStd: the result table of a deck check.
#include "Entry/KsarDBDrawStd.h"

#include "Entry/DrawFrame.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Table/GridSkedraEx.h"

#include <vector>

using namespace KsarDraw;

namespace
{

// The rows of the table by kind and mode: the headings, then column 0 of each following row.
std::vector<std::vector<CString>> TableRows(LONG nKind, LONG nMode, bool bSI)
{
  // The unit changes only the wording of the two headings; no value is converted here.
  const CString occurring = bSI ? "발생응력\n(kN/㎡)" : "발생응력\n(tonf/㎡)";
  const CString allowed = bSI ? "허용응력\n(kN/㎡)" : "허용응력\n(tonf/㎡)";
  const std::vector<CString> stresses = {"구 분", occurring, allowed, "판 정"};
  if (nMode == 0)
  {
    // Kind 3 gets a heading and three rows in mode 0, the other kinds a heading and two.
    if (nKind == 3)
      return {stresses, {"휨응력"}, {"압축응력"}, {"합성응력"}};
    return {stresses, {"휨응력"}, {"전단응력"}};
  }
  // Any other mode gives no rows at all, so the caller must cope with a row count of 0.
  if (nMode != 1)
    return {};
  if (nKind == 0 || nKind == 1)
    return {{"구 분", "발생처짐", "허용처짐", "판 정"}, {"중앙부"}};
  // The empty text still counts as a row, so the table keeps one blank line under its heading.
  if (nKind == 2)
    return {{"구 분", "소요수량", "사용수량", "판 정"}, {""}};
  return {{"구 분", "최대축방향력", "허용지지력", "판 정"}, {"지지력"}};
}

CString TitleOf(LONG nKind, LONG nMode)
{
  // Mode 0 has one title for all kinds; the kind decides only in the other modes.
  if (nMode == 0)
    return "단면검토";
  switch (nKind)
  {
  case 0:
  case 1:
    return "처짐검토";
  case 2:
    return "볼트수량산정";
  case 3:
    return "지지력검토";
  default:
    return "";
  }
}

} // namespace

void CKsarDBDrawStd::DrawBokgongCalcResultTable(CSkedra* pDom, LONG nSite, LONG nDesignSec,
                                                CString strDeckKey, LONG nKind, LONG nMode, LONG bLargeScale)
{
  // Every check comes before the first drawing call, so a refused call leaves the canvas
  // untouched. The design section and the lining only have to exist: none of their values enters
  // the table.
  if (!pDom || nSite < 0 || !m_pDataStd)
    return;
  CKsarObj* pSite = m_pDataStd->GetTempObj(nSite);
  if (!pSite || !pSite->GetDesingSec(nDesignSec) || !pSite->GetLining(strDeckKey))
    return;
  CGridSkedraEx table(pDom);
  table.SetScaleDim(bLargeScale ? 150.0 : 20.0);
  SelectEnv(this, &table, 55);
  table.SetTextAlignHorz(2);
  const double h = table.GetTextHeight(1);
  // An unknown kind skips the whole grid setup, yet the drawing calls below still run, with an
  // empty title in modes other than 0.
  const bool known = nKind >= 0 && nKind <= 3;
  if (known)
  {
    table.SetColumnCount(4);
    const double widths[] = {15 * h, 25 * h, 25 * h, 15 * h};
    for (int c = 0; c < 4; ++c)
      table.SetColumnWidth(c, widths[c]);
    const std::vector<std::vector<CString>> rows = TableRows(nKind, nMode, m_pDataStd->IsSI() != FALSE);
    table.SetRowCount(static_cast<int>(rows.size()));
    // Rows after the heading hold only their column 0 text, so columns 1 to 3 are filled with
    // empty strings instead of reading past the end of the row.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < 4; ++c)
        table.SetTextMatrix(r, c, c < static_cast<int>(rows[r].size()) ? rows[r][c] : CString(), 9);
    // The heading height has to be set after this loop, which would overwrite it. With four rows
    // the table is 9h + 3 × 5h = 24h high.
    for (int r = 0; r < table.GetRowCount(); ++r)
      table.SetRowHeight(r, 5 * h);
    if (table.GetRowCount() > 0)
      table.SetRowHeight(0, 9 * h);
  }
  if (m_pPelmoOptionStd->GetEnvCount() > 55)
    if (const CPelmoEnvDef* pEnv = m_pPelmoOptionStd->GetEnv(55))
      table.SetTextWidthFactor(pEnv->text.dWidthFactor);
  table.Draw(0, 1);
  // The cells are drawn with alignment 2; the title needs 0, so the switch comes after the table
  // is drawn.
  table.SetTextAlignHorz(0);
  table.TextOut(h, 3 * h, TitleOf(nKind, nMode));
  *pDom << table;
  SelectEnv(this, &table, 53);
  table.DrawOutLine();
  table.DrawOutLineShade(255);
  *pDom << table;
}
