// The start-up test's steps on the input pane's page.
#include "Frame/InputPaneSteps.h"

#include "Frame/PanePointerSteps.h"
#include "Peers/WxTabStrip.h"

#include <wx/grid.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace
{

// The first window of the type under the window (itself included) that is shown on screen.
template <class Window> const Window* FindShown(const wxWindow& window)
{
  if (!window.IsShownOnScreen())
    return nullptr;
  if (const auto* pFound = dynamic_cast<const Window*>(&window))
    return pFound;
  for (const wxWindow* pChild : window.GetChildren())
    if (const Window* pFound = FindShown<Window>(*pChild))
      return pFound;
  return nullptr;
}

wxPoint Centre(const wxRect& rect)
{
  return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

} // namespace

wxPoint GetPaneTabPoint(const wxWindow& pane, int nTab)
{
  const CWxTabStrip* pStrip = FindShown<CWxTabStrip>(pane);
  const wxRect rect = pStrip ? pStrip->GetTabRect(nTab) : wxRect();
  if (rect.IsEmpty())
    return wxDefaultPosition;
  return pStrip->ClientToScreen(Centre(rect));
}

wxPoint GetPaneGridCellPoint(const wxWindow& pane, int nRow, int nCol)
{
  // The page lays its grid out once the steps before it have been handled.
  Settle(20);
  const wxGrid* pGrid = FindShown<wxGrid>(pane);
  if (!pGrid || nRow < 0 || nCol < 0 || nRow >= pGrid->GetNumberRows() || nCol >= pGrid->GetNumberCols())
    return wxDefaultPosition;
  // Cells lie beyond the labels; the frozen rows and columns do not scroll.
  const wxPoint scroll = pGrid->CalcUnscrolledPosition(wxPoint(0, 0));
  wxPoint point =
      Centre(pGrid->CellToRect(nRow, nCol)) + wxPoint(pGrid->GetRowLabelSize(), pGrid->GetColLabelSize());
  if (nCol >= pGrid->GetNumberFrozenCols())
    point.x -= scroll.x;
  if (nRow >= pGrid->GetNumberFrozenRows())
    point.y -= scroll.y;
  return pGrid->ClientToScreen(point);
}

wxString DescribePaneGrid(const wxWindow& pane)
{
  const wxGrid* pGrid = FindShown<wxGrid>(pane);
  wxString strText;
  for (int r = 0; pGrid && r < pGrid->GetNumberRows(); ++r)
    for (int c = 0; c < pGrid->GetNumberCols(); ++c)
      strText << (c ? "|" : r ? ";" : "") << pGrid->GetCellValue(r, c);
  return strText;
}

void TypeText(const wxString& strText, bool bReturn)
{
  wxUIActionSimulator keys;
  keys.Text(strText.utf8_str());
  Settle(20);
  if (!bReturn)
    return;
  keys.Char(WXK_RETURN);
  Settle(40);
}

void PressControlKey(char chKey, bool bShift)
{
  wxUIActionSimulator keys;
  keys.Char(chKey, wxMOD_CONTROL | (bShift ? wxMOD_SHIFT : 0));
  Settle(40);
}
