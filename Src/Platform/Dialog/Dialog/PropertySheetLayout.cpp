// The property-sheet layout computation.
#include "Dialog/PropertySheetLayout.h"

// Stacks margin, tab strip, page area, margin, button row and margin downwards, so the client size
// follows from the largest page alone.
CPropertySheetLayout ComputePropertySheetLayout(CSize largestPage, const std::vector<UINT>& buttonIds)
{
  CPropertySheetLayout layout;
  layout.rcTab = CRect(kSheetMargin, kSheetMargin, kSheetMargin + largestPage.cx, kSheetMargin + kSheetTabHeight);
  layout.rcPage = CRect(CPoint(kSheetMargin, layout.rcTab.bottom), largestPage);
  const int clientWidth = layout.rcPage.right + kSheetMargin;
  const int buttonTop = layout.rcPage.bottom + kSheetMargin;
  int right = clientWidth - kSheetMargin;
  layout.buttons.resize(buttonIds.size());
  // Filled from the last button leftwards: a page 300 wide ends at 307, so the last button spans
  // 232 to 307 and its neighbour 151 to 226.
  for (std::size_t i = buttonIds.size(); i-- > 0;)
  {
    layout.buttons[i] = {buttonIds[i], CRect(right - kSheetButtonWidth, buttonTop, right, buttonTop + kSheetButtonHeight)};
    right -= kSheetButtonWidth + kSheetButtonGap;
  }
  layout.sizeClient = CSize(clientWidth, buttonTop + kSheetButtonHeight + kSheetMargin);
  return layout;
}
