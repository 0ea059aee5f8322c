// The shared layout of the sheets' quantity tables.
#include "Shared/SheetTable.h"

#include "PelmoOptionStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

#include <cmath>

namespace
{
// clang-format off
constexpr LONG kEnvTableText  = 55;
constexpr LONG kEnvTableFrame = 53;
// clang-format on
} // namespace

// The set and the target are kept by reference and must outlive the table.
CSheetTable::CSheetTable(CKsarOutDrawStd& set, CSkedra& target, double s, const CDPoint& origin)
    : m_set(set), m_target(target), m_grid(&target), m_dScale(s), m_origin(origin)
{
  m_grid.SetScaleDim(s);
  m_grid.SetBasePoint(origin);
  SelectEnv(kEnvTableText);
  m_grid.SetTextAlignHorz(2);
}

// Without an option set this does nothing and the grid keeps the settings it has.
void CSheetTable::SelectEnv(LONG code)
{
  if (m_set.m_pPelmoOptionStd)
    m_set.m_pPelmoOptionStd->SetEnvType(&m_grid, code, 0, -1);
}

void CSheetTable::SetColumns(std::initializer_list<double> widths)
{
  m_grid.SetColumnCount(static_cast<int>(widths.size()));
  int c = 0;
  for (double w : widths)
    m_grid.SetColumnWidth(c++, w * m_dScale);
}

// Works on the rows the grid already has, so the row count must be set first. Row 0 is set twice
// and the header height wins: heights 6 and 10 at scale 2 give 20, 12, 12 for three rows.
void CSheetTable::SetRowHeights(double rowHeight, double headerHeight)
{
  for (int r = 0; r < m_grid.GetRowCount(); ++r)
    m_grid.SetRowHeight(r, rowHeight * m_dScale);
  if (m_grid.GetRowCount() > 0)
    m_grid.SetRowHeight(0, headerHeight * m_dScale);
}

void CSheetTable::SetHeader(std::initializer_list<const char*> texts, std::initializer_list<int> codes)
{
  int c = 0;
  const int* pCode = codes.begin();
  for (const char* szText : texts)
  {
    // A code list shorter than the texts is allowed: three texts with the single code 1 get 1, 9,
    // 9.
    const int code = pCode != codes.end() ? *pCode++ : 9;
    m_grid.SetTextMatrix(0, c++, szText, code);
  }
}

void CSheetTable::Finish(int shade, const CString& title)
{
  // The count is checked before the lookup because the code serves as an index into the
  // environment list.
  const CPelmoOptionStd* pEnvs = m_set.m_pPelmoOptionStd;
  if (pEnvs && pEnvs->GetEnvCount() > kEnvTableText)
    if (const CPelmoEnvDef* pEnv = pEnvs->GetEnv(kEnvTableText))
      m_grid.SetTextWidthFactor(pEnv->text.dWidthFactor);
  m_grid.Draw(0, 1);
  // The cells are merged before the frame environment is selected; the outline, shade and title
  // follow with the second merge.
  m_target << m_grid;
  SelectEnv(kEnvTableFrame);
  m_grid.DrawOutLine();
  if (shade)
    m_grid.DrawOutLineShade(255);
  if (!title.IsEmpty())
  {
    // Column widths and row heights already contain the scale, so their sums are drawing units.
    // With the origin at (0, 0), width 200, height 100 and text height 4, the title goes to (200,
    // -106).
    double width = 0.0, height = 0.0;
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
      width += m_grid.GetColumnWidth(c);
    for (int r = 0; r < m_grid.GetRowCount(); ++r)
      height += m_grid.GetRowHeight(r);
    // The outline left the frame environment selected, so the text settings are chosen again
    // before the title is measured and written.
    SelectEnv(kEnvTableText);
    m_grid.SetTextAlignHorz(2);
    m_grid.TextOut(m_origin.x + width, m_origin.y - height - 1.5 * m_grid.GetTextHeight(1), title);
  }
  m_target << m_grid;
}

// Unlike Finish, this applies no width factor, shade or title.
void CSheetTable::FinishLined()
{
  m_grid.Draw(1, 1);
  m_target << m_grid;
  SelectEnv(kEnvTableFrame);
  m_grid.DrawOutLine();
  m_target << m_grid;
}

CString FormatFixed3(double value)
{
  CString text;
  if (std::isfinite(value))
    text.Format("%.3f", value);
  return text;
}

// The test comes before rounding, so 0.0004 still prints as "0.000" while 0 gives an empty text.
CString FormatPositive3(double value)
{
  return std::isfinite(value) && value > 0.0 ? FormatFixed3(value) : CString();
}
