// CTemplateLayout: writes the dialog-unit rectangles of a template's items, so templates whose
// positions nobody gave are cheap and look alike: label/control rows from the top, a body area
// for tab strips and grids, and the standard bottom bar (Default at the bottom left; Previous,
// Next and Apply at the bottom right). Rectangles given elsewhere are placed as given.
#pragma once

#include "Resources/DialogTemplate.h"

// The id of labels, which nothing addresses.
inline constexpr UINT IDC_STATIC = static_cast<UINT>(-1);

// The standard bottom bar's buttons.
inline constexpr UINT IDC_BUTTON_DEFAULT = 17501; // "권고안(&D)"
inline constexpr UINT IDC_BUTTON_PREV = 14204;    // "이전(&P)"
inline constexpr UINT IDC_BUTTON_NEXT = 14206;    // "다음(&N)"
inline constexpr UINT IDC_BUTTON_APPLY = 14207;   // "적용(&A)"

// clang-format off
inline constexpr int kTemplateMargin = 7;         // dialog units from every edge
inline constexpr int kTemplateGap = 4;            // between neighbouring items
inline constexpr int kTemplateRowHeight = 12;     // an edit or a combo box's closed height
inline constexpr int kTemplateLabelHeight = 8;
inline constexpr int kTemplateButtonWidth = 50;
inline constexpr int kTemplateButtonHeight = 14;
// clang-format on

enum class TemplateBottomBar : int { None = 0, Standard = 1 };

class CTemplateLayout
{
public:
  // Lays out the items of tmpl (its size set, in dialog units) from the top, keeping the bottom
  // row free for the standard bar unless bar is None.
  explicit CTemplateLayout(CDialogTemplate& tmpl, TemplateBottomBar bar = TemplateBottomBar::Standard);

  // Width of the labels of the rows that follow (60 at the start).
  CTemplateLayout& SetLabelWidth(int cx);
  // The next row: a left-aligned label (IDC_STATIC) and the control to its right, cx wide (0: to
  // the right margin) and cy high, the label centred on the control's first line.
  CTemplateLayout& Row(const CString& label, CDialogItem control, int cx = 0, int cy = kTemplateRowHeight);
  // The next row: one control from the left margin, cx wide (0: to the right margin).
  CTemplateLayout& Line(CDialogItem control, int cx = 0, int cy = kTemplateRowHeight);
  // The rest of the template below the rows, down to the bottom bar (or the bottom margin).
  CTemplateLayout& Body(CDialogItem item);
  // An item at the rectangle given.
  CTemplateLayout& Place(CDialogItem item, const CRect& rect);
  // The standard bar's four buttons in the bottom row; called last, they come last in tab order.
  CTemplateLayout& BottomBar();

  // Top of the next row, and the bottom of the area rows and body may fill.
  int GetNextTop() const { return m_nTop; }
  int GetAreaBottom() const;

private:
  void Add(CDialogItem item, const CRect& rect);

  CDialogTemplate& m_tmpl;
  TemplateBottomBar m_bar;
  int m_nTop = kTemplateMargin;
  int m_nLabelWidth = 60;
};
