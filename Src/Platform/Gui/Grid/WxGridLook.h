// How a model cell looks in the realised grid: the alignment of its DrawText flags, its colours,
// and the renderers that draw check, radio and button cells and single-line texts.
#pragma once

#include "Types.h"

#include <wx/colour.h>
#include <wx/bitmap.h>
#include <wx/grid.h>

#include <map>

// COLORREF (0x00BBGGRR) as the toolkit's colour.
wxColour ToWxColour(COLORREF clr);

// The toolkit's horizontal and vertical alignment of a cell format (DT_CENTER, DT_RIGHT,
// DT_VCENTER, DT_BOTTOM; left and top otherwise).
struct CWxCellAlignment
{
  int horizontal = wxALIGN_LEFT;
  int vertical = wxALIGN_TOP;
};
CWxCellAlignment ToWxAlignment(UINT nFormat);
// Without DT_SINGLELINE a text wraps at its "\n" line breaks.
bool IsSingleLineFormat(UINT nFormat);

// A text cell; a single-line format shows the text's line breaks as spaces.
class CWxGridTextRenderer : public wxGridCellStringRenderer
{
public:
  explicit CWxGridTextRenderer(bool bSingleLine) : m_bSingleLine(bSingleLine) {}
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new CWxGridTextRenderer(m_bSingleLine); }

private:
  bool m_bSingleLine;
};

// Check, radio and button cells: the cell's background, then the toolkit's own check box, radio
// circle or push button (with the cell's text) centred in the cell. A check or radio cell is on
// when its text is "1".
class CWxGridControlRenderer : public wxGridCellStringRenderer
{
public:
  enum class Kind
  {
    Check,
    Radio,
    Button
  };
  explicit CWxGridControlRenderer(Kind kind) : m_kind(kind) {}
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
  wxGridCellRenderer* Clone() const override { return new CWxGridControlRenderer(m_kind); }

private:
  Kind m_kind;
};

// A picture cell: the cell's background, then the picture of its bitmap resource fitted into the
// cell (aspect kept, centred). Pictures are read once per renderer; a missing one draws nothing.
class CWxGridPictureRenderer : public wxGridCellStringRenderer
{
public:
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new CWxGridPictureRenderer; }

private:
  struct CPicture
  {
    wxBitmap original;
    wxBitmap fitted; // the last size drawn
  };
  std::map<unsigned, CPicture> m_pictures;
};
