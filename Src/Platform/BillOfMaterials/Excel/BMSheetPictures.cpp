// Drawings of the 2-D canvas placed on the sheets of the quantity workbook.
#include "Base/QnBaseBMStd.h"

#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Skedra/SkedraBase.h"

#include <algorithm>
#include <cmath>

namespace
{
// Zero-based and inclusive: a drawing that starts in column 25 still gets one column, one that
// starts in column 0 gets 26.
constexpr LONG kLastPrintColumn = 25;
} // namespace

double CQnBaseBMStd::GetScale(const CSkedraBase& canvas, double dWidth, double dHeight) const
{
  const CSkedraExtent& extent = canvas.GetExtent();
  if (extent.bEmpty)
    return 0.0;
  const CDRect r = canvas.GetExtRect();
  const double dw = std::fabs(r.right - r.left);
  const double dh = std::fabs(r.bottom - r.top);
  if (dw <= 0.0 && dh <= 0.0)
    return 0.0;
  // A 200 by 100 drawing in a 100 by 80 box gives 0.5 and 0.8, and the smaller, 0.5, fits both
  // ways. A flat side has no ratio of its own and takes the other's.
  const double sw = dw > 0.0 ? dWidth / dw : dHeight / dh;
  const double sh = dh > 0.0 ? dHeight / dh : sw;
  return std::min(sw, sh);
}

void CQnBaseBMStd::SetSkedraValue(CSkedraBase& canvas, double dScaleDim) const
{
  // Zero, which GetScale returns for an empty drawing, leaves the canvas's scale unchanged.
  if (std::isfinite(dScaleDim) && dScaleDim > 0.0)
    canvas.SetScaleDim(dScaleDim);
}

void CQnBaseBMStd::InsertSkedra(const CSkedraBase& canvas, LONG nRow, LONG nCol)
{
  if (!m_pXL || nCol < 0 || nCol > kLastPrintColumn)
    return;
  CXLFormatText text(m_pXL, 0, 0);
  text.SetAutoDivePage(FALSE);
  text.GoPosition(nRow, nCol + 1);
  const LONG nRowsLeft = kExcelPageRows - nRow % kExcelPageRows;
  text.InsertSkedra(&canvas, nullptr, nRowsLeft, static_cast<int>(kLastPrintColumn - nCol + 1));
}
