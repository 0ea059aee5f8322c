// CFigureContactSheet (header-only, in KsarCanvasTestSupport): the figures of one topic laid out on one
// canvas for a review image. Each figure is a copy rescaled into its cell and captioned with its name.
#pragma once

#include "Skedra/Skedra.h"
#include "Values/DRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksar::test
{

class CFigureContactSheet
{
public:
  // nColumns cells of dCell x dCell drawing units per row.
  explicit CFigureContactSheet(int nColumns = 5, double dCell = 1000.0) : m_nColumns(nColumns), m_dCell(dCell)
  {
    m_sheet.SetScaleDim(1.0);
    m_sheet.SetTextHeight(m_dCell * kCaption);
    m_sheet.SetTextAlignHorz(1);
  }

  // Adds a copy of the figure to the next cell, rescaled to fit above its caption.
  void Add(const CString& name, const CSkedraBase& figure)
  {
    const int index = static_cast<int>(m_cells.size());
    const double x0 = (index % m_nColumns) * m_dCell;
    const double y0 = -(index / m_nColumns + 1) * m_dCell;
    const CDRect cell(x0, y0, x0 + m_dCell, y0 + m_dCell);
    m_cells.push_back(cell);
    m_sheet.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
    m_sheet.TextOut(x0 + m_dCell / 2.0, y0 + m_dCell * kCaption * 0.6, name);

    CSkedra copy;
    copy = figure;
    const CDRect ext = copy.GetExtRect();
    const double w = ext.right - ext.left;
    const double h = ext.bottom - ext.top;
    const double room = m_dCell * (1.0 - 2.0 * kMargin);
    const double roomH = room - m_dCell * kCaption * 1.5;
    const double f = std::min(w > 0 ? room / w : 1.0, h > 0 ? roomH / h : 1.0);
    copy.RedrawByScale(f, 1);
    const CDRect scaled = copy.GetExtRect();
    copy.Move(x0 + m_dCell / 2.0 - (scaled.left + scaled.right) / 2.0,
              y0 + m_dCell * (kCaption * 1.5 + kMargin) + roomH / 2.0 - (scaled.top + scaled.bottom) / 2.0,
              0.0);
    m_sheet << copy;
  }

  const CSkedra& GetCanvas() const { return m_sheet; }
  // The cells in drawing units (extent order), in the order the figures were added.
  const std::vector<CDRect>& GetCells() const { return m_cells; }

private:
  static constexpr double kCaption = 0.04; // caption height as a share of the cell
  static constexpr double kMargin = 0.05;
  int m_nColumns;
  double m_dCell;
  CSkedra m_sheet;
  std::vector<CDRect> m_cells;
};

} // namespace ksar::test
