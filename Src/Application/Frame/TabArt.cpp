// The workspace's tab art over the children's tab colours.
#include "Frame/TabArt.h"

#include "Frame/ChildFrame.h"
#include "Frame/TabColours.h"

#include <array>

namespace
{
// clang-format off
// Blue, yellow, green, red, purple, cyan, orange, magenta: light enough for black tab texts.
constexpr std::array<unsigned, 8> kTabColourRgb = {
    0x94AEE6, 0xFFDB75, 0xBDCE9F, 0xF09E9F, 0xBAA6E1, 0x9ABFB4, 0xF7B683, 0xD8ABC0};
// clang-format on
} // namespace

wxColour TabColourToWx(DWORD dwColour)
{
  if (dwColour < kFirstTabColour || dwColour > kLastTabColour)
    return wxColour();
  const unsigned rgb = kTabColourRgb[dwColour - kFirstTabColour];
  return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

wxAuiTabArt* CColourTabArt::Clone()
{
  return new CColourTabArt(*this);
}

void CColourTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                            int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
  const auto* pChild = dynamic_cast<const CMDIChildWndEx*>(page.window);
  const wxColour colour = pChild ? TabColourToWx(pChild->GetTabColour()) : wxColour();
  if (!colour.IsOk())
  {
    wxAuiGenericTabArt::DrawTab(dc, wnd, page, inRect, closeButtonState, outTabRect, outButtonRect, xExtent);
    return;
  }
  // The base art draws an inactive tab in its base colour and the active one in its active colour:
  // both are the child's for this tab, then the art's own again.
  const wxColour base = m_baseColour;
  const wxColour active = m_activeColour;
  SetColour(colour);
  SetActiveColour(colour);
  wxAuiGenericTabArt::DrawTab(dc, wnd, page, inRect, closeButtonState, outTabRect, outButtonRect, xExtent);
  SetColour(base);
  SetActiveColour(active);
}
