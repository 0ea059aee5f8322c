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
  // IsShownOnScreen takes the parents into account, so a hidden window rules out its whole
  // subtree. This keeps the search away from the controls of pages that are not showing.
  if (!window.IsShownOnScreen())
    return nullptr;
  if (const auto* pFound = dynamic_cast<const Window*>(&window))
    return pFound;
  // Depth first in child order: everything below one child is searched before its next sibling.
  for (const wxWindow* pChild : window.GetChildren())
    if (const Window* pFound = FindShown<Window>(*pChild))
      return pFound;
  return nullptr;
}

// Halves are rounded down: a rectangle at (10, 20) of size 31 by 10 gives (25, 25).
wxPoint Centre(const wxRect& rect)
{
  return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

} // namespace

wxPoint GetPaneTabPoint(const wxWindow& pane, int nTab)
{
  const CWxTabStrip* pStrip = FindShown<CWxTabStrip>(pane);
  const wxRect rect = pStrip ? pStrip->GetTabRect(nTab) : wxRect();
  // A missing strip also yields an empty rectangle, so past this test pStrip is not null.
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
  // CellToRect knows nothing of labels or scrolling. With a cell at (200, 50) of size 80 by 20,
  // row labels 40 wide and column labels 20 high, the point is (280, 80); scrolled right by 100
  // pixels, it becomes (180, 80).
  wxPoint point =
      Centre(pGrid->CellToRect(nRow, nCol)) + wxPoint(pGrid->GetRowLabelSize(), pGrid->GetColLabelSize());
  // Each axis is tested by itself, since a cell in a frozen column still scrolls vertically, and
  // one in a frozen row horizontally.
  if (nCol >= pGrid->GetNumberFrozenCols())
    point.x -= scroll.x;
  if (nRow >= pGrid->GetNumberFrozenRows())
    point.y -= scroll.y;
  return pGrid->ClientToScreen(point);
}

wxPoint GetPaneGridPoint(const wxWindow& pane)
{
  Settle(20);
  const wxGrid* pGrid = FindShown<wxGrid>(pane);
  // The grid window holds the cells without the labels, so its centre does not fall on a label.
  return pGrid ? Centre(pGrid->GetGridWindow()->GetScreenRect()) : wxDefaultPosition;
}

wxPoint GetPageBackgroundPoint(const wxWindow& view)
{
  Settle(20);
  const wxRect shown = view.GetScreenRect();
  const wxWindow* pPage = nullptr;
  // The loop does not stop at a match, so the last shown child counts as the page.
  for (const wxWindow* pChild : view.GetChildren())
    if (pChild->IsShown())
      pPage = pChild;
  if (!pPage)
    return wxDefaultPosition;
  // Points on a coarse grid over the view, from its middle row outwards, until one misses every control.
  constexpr int kStep = 6;
  // For a view 100 high the rows tried are 50, then 56 and 44, then 62 and 38, and so on, counted
  // from its top.
  for (int dy = 0; dy <= shown.height / 2; dy += kStep)
    for (const int y : {shown.y + shown.height / 2 + dy, shown.y + shown.height / 2 - dy})
      for (int x = shown.x + kStep; x < shown.GetRight() - kStep; x += kStep)
      {
        const wxPoint point(x, y);
        bool bOnControl = false;
        for (const wxWindow* pControl : pPage->GetChildren())
          bOnControl = bOnControl || (pControl->IsShown() && pControl->GetScreenRect().Contains(point));
        // The page may reach beyond the view, so the point is also checked against the visible
        // part. With a height of 96 the last step, 48, gives row 96, one past the bottom, and is
        // turned down here.
        if (!bOnControl && shown.Contains(point))
          return point;
      }
  return wxDefaultPosition;
}

// Hidden controls leave no empty entry. Two controls give, for example, "10,20,80,24;10,50,80,24".
wxString DescribePageControls(const wxWindow& page)
{
  wxString strText;
  for (const wxWindow* pControl : page.GetChildren())
    if (pControl->IsShown())
    {
      const wxRect rect = pControl->GetScreenRect();
      strText << (strText.empty() ? "" : ";") << rect.x << "," << rect.y << "," << rect.width << ","
              << rect.height;
    }
  return strText;
}

wxString DescribePaneGridScroll(const wxWindow& pane)
{
  const wxGrid* pGrid = FindShown<wxGrid>(pane);
  if (!pGrid)
    return wxString();
  const wxPoint start = pGrid->GetViewStart();
  return wxString::Format("%d,%d", start.x, start.y);
}

wxString DescribePaneGrid(const wxWindow& pane)
{
  const wxGrid* pGrid = FindShown<wxGrid>(pane);
  wxString strText;
  // The grid is tested in the loop condition, so without one the text stays empty. A grid of two
  // rows and two columns gives "a|b;c|d"; the cell texts are not escaped, so a "|" or ";" inside
  // one reads like a separator.
  for (int r = 0; pGrid && r < pGrid->GetNumberRows(); ++r)
    for (int c = 0; c < pGrid->GetNumberCols(); ++c)
      strText << (c ? "|" : r ? ";" : "") << pGrid->GetCellValue(r, c);
  return strText;
}

void TypeText(const wxString& strText, bool bReturn)
{
  wxUIActionSimulator keys;
  keys.Text(strText.utf8_str());
  // The typed characters are handled before Return is sent, so Return acts on the complete text.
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
