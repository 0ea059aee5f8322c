// CSheetTable: the layout every quantity table of the sheets shares: a grid on the target at the
// set's table scale s with its top-left corner at the origin, environment 55 for the texts and 53
// for the outline, column widths and row heights given in multiples of s, and the closing steps
// (text-width factor, cell lines, outline, shade, the title under the right edge).
#pragma once

#include "String.h"
#include "Table/GridSkedraEx.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <initializer_list>

class CKsarOutDrawStd;
class CSkedra;

class CSheetTable
{
public:
  // The grid on the target at scale s, environment 55, right-aligned free texts.
  CSheetTable(CKsarOutDrawStd& set, CSkedra& target, double s, const CDPoint& origin);

  CGridSkedraEx& Grid() { return m_grid; }
  double Scale() const { return m_dScale; }
  const CDPoint& Origin() const { return m_origin; }
  // The columns, each width x s.
  void SetColumns(std::initializer_list<double> widths);
  // Every row rowHeight x s, then row 0 headerHeight x s.
  void SetRowHeights(double rowHeight, double headerHeight);
  // Row 0 from the texts, code 9 unless the code list names another.
  void SetHeader(std::initializer_list<const char*> texts, std::initializer_list<int> codes = {});
  // The grid drawn and merged, the outline (and shade) in environment 53, the title 1.5 text heights
  // below the bottom edge at the right edge, merged again.
  void Finish(int shade, const CString& title);
  // The grid with the lines of its grid-lines mode and its texts, merged, then the outline in
  // environment 53, merged again.
  void FinishLined();

private:
  void SelectEnv(LONG code);

  CKsarOutDrawStd& m_set;
  CSkedra& m_target;
  CGridSkedraEx m_grid;
  double m_dScale;
  CDPoint m_origin;
};

// "%.3f" of a finite value; empty for a non-finite one (a damaged list never prints "nan").
CString FormatFixed3(double value);
// "%.3f" of a finite value above 0; empty otherwise.
CString FormatPositive3(double value);
