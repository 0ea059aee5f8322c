// The grid printers of the quantity report's previews: summary rows and basis lines into a grid.
#include "Base/QnBaseBMStd.h"

#include "Record/BMString.h"

#include "Grid/GridCtrlMng.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr COLORREF kHeadingBk  = RGB(228, 236, 250); // a work group's heading line
// The three row colours equal the fills of the workbook printer, so a change here alone makes
// preview and sheet differ.
constexpr COLORREF kSubtotalBk = RGB(240, 240, 240); // "소 계" lines
constexpr COLORREF kTotalBk    = RGB(222, 222, 222); // "합 계" lines
// clang-format on
constexpr UINT kTextFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCentreFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kNumberFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

CString Quantity(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}

// Holds the grid's drawing until the fill is complete.
class CRedrawBatch
{
public:
  // Binds to a live grid, so the printers test their pointers before they create it. The
  // destructor turns drawing on again on every way out of the fill, an exception included.
  explicit CRedrawBatch(CGridCtrl& grid) : m_grid(grid) { m_grid.SetRedraw(FALSE); }
  ~CRedrawBatch() { m_grid.SetRedraw(TRUE); }
  // A copy would turn drawing back on when it is destroyed, while the fill is still running.
  CRedrawBatch(const CRedrawBatch&) = delete;
  CRedrawBatch& operator=(const CRedrawBatch&) = delete;

private:
  CGridCtrl& m_grid;
};
} // namespace

void CQnBaseBMStd::PrintBMSumListToGrid(CGridCtrlMng* pGrid, const CBMSumStringList* pList,
                                        int bTitleRow) const
{
  if (!pGrid || !pList)
    return;
  CRedrawBatch batch(*pGrid);
  // Rows may hold different numbers of quantities, so the widest one sets the column count: with
  // at most 3 quantities the grid has 4 + 3 = 7 columns.
  INT_PTR nQuantities = 0;
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    nQuantities = std::max(nQuantities, pList->GetAt(i)->m_dArrQuantity.GetSize());
  const int nFirst = bTitleRow ? 1 : 0;
  const int nRows = nFirst + static_cast<int>(pList->GetSize());
  const int nCols = 4 + static_cast<int>(nQuantities);
  pGrid->SetGridDefault(nRows, nCols, nFirst, 0);
  for (int c = 0; c < nCols && bTitleRow; ++c)
    pGrid->SetTextMatrix(0, c, CString(), kCentreFormat);
  // No row is dropped here, unlike in the workbook printer: list element i is found at grid row
  // nFirst + i, blank or all-zero rows included.
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
  {
    const CBMSumString& row = *pList->GetAt(i);
    const int r = nFirst + static_cast<int>(i);
    pGrid->SetTextMatrix(r, 0, row.m_strBigClass, kTextFormat);
    pGrid->SetTextMatrix(r, 1, row.m_strMidClass, kTextFormat);
    pGrid->SetTextMatrix(r, 2, row.m_strSize, kTextFormat);
    pGrid->SetTextMatrix(r, 3, row.m_strUnit, kCentreFormat);
    for (INT_PTR q = 0; q < nQuantities; ++q)
    {
      // A blank row, or a column past the row's own quantities, shows an empty cell and not
      // "0.000". With 3 columns and a row of 2 quantities, the third cell stays empty.
      const bool bHas = !row.IsBlank() && q < row.m_dArrQuantity.GetSize();
      pGrid->SetTextMatrix(r, 4 + static_cast<int>(q), bHas ? Quantity(row.m_dArrQuantity[q]) : CString(),
                           kNumberFormat);
    }
  }
}

void CQnBaseBMStd::PrintBMListToGrid(CGridCtrlMng* pGrid, const CBMStringList* pList) const
{
  if (!pGrid || !pList)
    return;
  static const char* const kTitles[] = {"공 종", "규 격", "산 출 식", "수 량", "단 위", "비 고"};
  constexpr int nCols = 6;
  CRedrawBatch batch(*pGrid);
  // One title row is added to the lines, so an empty list still gives a grid with its titles, and
  // line i stands at row i + 1.
  pGrid->SetGridDefault(1 + static_cast<int>(pList->GetSize()), nCols, 1, 0);
  for (int c = 0; c < nCols; ++c)
    pGrid->SetTextMatrix(0, c, kTitles[c], kCentreFormat);
  for (INT_PTR i = 0; i < pList->GetSize(); ++i)
  {
    const CBMString& line = *pList->GetAt(i);
    const int r = 1 + static_cast<int>(i);
    const bool bHeading = line.m_nKind == CBMString::Kind::Heading;
    pGrid->SetTextMatrix(r, 0, line.m_strBigClass, kTextFormat);
    pGrid->SetTextMatrix(r, 1, line.GetJoinedSize(), kTextFormat);
    pGrid->SetTextMatrix(r, 2, line.m_strShowFormula, kTextFormat);
    // A heading carries no quantity of its own; printing its result would show a number that
    // belongs to no work item.
    pGrid->SetTextMatrix(r, 3, bHeading ? CString() : Quantity(line.m_dResult), kNumberFormat);
    pGrid->SetTextMatrix(r, 4, line.m_strUnit, kCentreFormat);
    pGrid->SetTextMatrix(r, 5, line.m_strRemark, kTextFormat);
    // CLR_DEFAULT doubles as the mark for "no colour": an ordinary line keeps it, and the
    // colouring loop below then ends before its first cell.
    COLORREF clr = CLR_DEFAULT;
    if (bHeading)
      clr = kHeadingBk;
    else if (line.m_nKind == CBMString::Kind::Subtotal)
      clr = kSubtotalBk;
    else if (line.m_nKind == CBMString::Kind::Total)
      clr = kTotalBk;
    for (int c = 0; c < nCols && clr != CLR_DEFAULT; ++c)
      pGrid->SetItemBkColour(r, c, clr);
  }
}
