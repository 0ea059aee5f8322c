// Alignment, colours and the drawing of the control-like cells of the realised grid.
#include "Grid/WxGridLook.h"

#include "Grid/GridCell.h"
#include "FrontEnd/WxImages.h"
#include "Grid/WxGridTable.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/renderer.h>

#include <algorithm>

namespace
{
constexpr UINT kDrawTextBottom = 0x08;
} // namespace

wxColour ToWxColour(COLORREF clr)
{
  // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
  return wxColour(static_cast<unsigned char>(clr & 0xFF), static_cast<unsigned char>((clr >> 8) & 0xFF),
                  static_cast<unsigned char>((clr >> 16) & 0xFF));
}

CWxCellAlignment ToWxAlignment(UINT nFormat)
{
  CWxCellAlignment alignment;
  // Centre wins when both horizontal flags are set, as vertical centring wins over bottom below;
  // with no flag the struct's left and top defaults stay.
  if (nFormat & DT_CENTER)
    alignment.horizontal = wxALIGN_CENTRE;
  else if (nFormat & DT_RIGHT)
    alignment.horizontal = wxALIGN_RIGHT;
  if (nFormat & DT_VCENTER)
    alignment.vertical = wxALIGN_CENTRE;
  else if (nFormat & kDrawTextBottom)
    alignment.vertical = wxALIGN_BOTTOM;
  return alignment;
}

bool IsSingleLineFormat(UINT nFormat) { return (nFormat & DT_SINGLELINE) != 0; }

void CWxGridTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                               bool isSelected)
{
  if (!m_bSingleLine)
  {
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    return;
  }
  // The base class of the string renderer is called directly because it paints only the
  // background; the string renderer would draw the text as well.
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  SetTextColoursAndFont(grid, attr, dc, isSelected);
  wxString text = grid.GetCellValue(row, col);
  // Carriage returns go first, so that a "\r\n" pair becomes one space and not two.
  text.Replace("\r", "");
  text.Replace("\n", " ");
  int hAlign = wxALIGN_LEFT, vAlign = wxALIGN_TOP;
  attr.GetAlignment(&hAlign, &vAlign);
  grid.DrawTextRectangle(dc, text, rect.Deflate(2, 1), hAlign, vAlign);
}

void CWxGridControlRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                  int col, bool isSelected)
{
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  wxRendererNative& renderer = wxRendererNative::Get();
  const wxString text = grid.GetCellValue(row, col);
  if (m_kind == Kind::Button)
  {
    const wxRect face = rect.Deflate(1, 1);
    renderer.DrawPushButton(&grid, dc, face, 0);
    // The text colours are set as for an unselected cell, because the button face covers the
    // selection background.
    SetTextColoursAndFont(grid, attr, dc, false);
    dc.SetTextForeground(attr.GetTextColour());
    grid.DrawTextRectangle(dc, text, face, wxALIGN_CENTRE, wxALIGN_CENTRE);
    return;
  }
  const wxSize box = renderer.GetCheckBoxSize(&grid);
  const auto* pTable = dynamic_cast<const CWxGridTable*>(grid.GetTable());
  // The label comes from the table, apart from the cell's value, which carries the on or off
  // state. With another kind of table the box is drawn bare.
  const wxString label = pTable ? pTable->GetCheckLabel(row, col) : wxString();
  // A labelled box sits at the left with its label after it; a bare box is centred.
  constexpr int kLabelGap = 3;
  const int x = label.empty() ? rect.x + (rect.width - box.x) / 2 : rect.x + kLabelGap;
  const wxRect mark(x, rect.y + (rect.height - box.y) / 2, box.x, box.y);
  const int flags = text == "1" ? static_cast<int>(wxCONTROL_CHECKED) : 0;
  if (m_kind == Kind::Check)
    renderer.DrawCheckBox(&grid, dc, mark, flags);
  else
    renderer.DrawRadioBitmap(&grid, dc, mark, flags);
  if (label.empty())
    return;
  SetTextColoursAndFont(grid, attr, dc, false);
  dc.SetTextForeground(attr.GetTextColour());
  // GetRight is the last pixel inside a rectangle, hence the + 1. In a cell 100 wide at x = 0 with
  // a box of 16, the mark covers 3 to 18 and the label gets 22 to 99.
  const wxRect textRect(mark.GetRight() + 1 + kLabelGap, rect.y,
                        rect.GetRight() - mark.GetRight() - kLabelGap, rect.height);
  grid.DrawTextRectangle(dc, label, textRect, wxALIGN_LEFT, wxALIGN_CENTRE);
}

wxSize CWxGridControlRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col)
{
  // Leaves 2 pixels on each side of the box; a label adds its width in the cell's font, plus the
  // gaps before and after it.
  wxSize size = wxRendererNative::Get().GetCheckBoxSize(&grid) + wxSize(4, 4);
  const auto* pTable = dynamic_cast<const CWxGridTable*>(grid.GetTable());
  if (const wxString label = pTable ? pTable->GetCheckLabel(row, col) : wxString(); !label.empty())
  {
    dc.SetFont(attr.GetFont());
    size.x += dc.GetTextExtent(label).x + 6;
  }
  return size;
}

void CWxGridPictureRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                  int col, bool isSelected)
{
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  const auto* pTable = dynamic_cast<const CWxGridTable*>(grid.GetTable());
  const unsigned nID = pTable ? pTable->GetCellBitmap(row, col) : 0;
  if (nID == 0)
    return;
  auto it = m_pictures.find(nID);
  // Whatever the load returns is stored, even the empty bitmap of an unknown id, so each id is
  // loaded once per renderer. The scaled copy starts out invalid and is made below.
  if (it == m_pictures.end())
    it = m_pictures.emplace(nID, CPicture{MakeResourceBitmap(nID), wxBitmap()}).first;
  const wxBitmap& picture = it->second.original;
  const wxRect box = rect.Deflate(2, 2);
  if (!picture.IsOk() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0 || box.width <= 0 ||
      box.height <= 0)
    return;
  // The smaller ratio makes both sides fit, and small pictures are enlarged too. A 64 x 32 picture
  // in a 40 x 40 box has ratios 0.625 and 1.25, so it is drawn 40 x 20 with 10 pixels free above
  // and below.
  const double dScale = std::min(static_cast<double>(box.width) / picture.GetWidth(),
                                 static_cast<double>(box.height) / picture.GetHeight());
  // Truncation could give 0 for a very flat or narrow picture, and scaling needs at least one
  // pixel: 200 x 1 at ratio 0.1 becomes 20 x 1.
  const int w = std::max(1, static_cast<int>(picture.GetWidth() * dScale));
  const int h = std::max(1, static_cast<int>(picture.GetHeight() * dScale));
  wxBitmap& fitted = it->second.fitted;
  // Scaling is the costly step, so it is repeated only when the target size differs from the last
  // one. It starts from the original each time, so that quality is not lost over several resizes.
  if (!fitted.IsOk() || fitted.GetWidth() != w || fitted.GetHeight() != h)
    fitted = wxBitmap(picture.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_HIGH));
  dc.DrawBitmap(fitted, box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, true);
}
