// The status bar's fields and its unit-system box.
#include "Frame/KsarStatusBar.h"

#include "Frame/FrameSurface.h"

#include <wx/choice.h>
#include <wx/menu.h>

#include <algorithm>
#include <iterator>

namespace
{

// clang-format off
const UINT kFieldPanes[] = {kStatusPaneMessage, kStatusPaneUnitSystem, kStatusPaneProject, kStatusPaneDesigner,
                            kStatusPaneDirection, kStatusPaneVersion};
// clang-format on
constexpr int kPadding = 8;
// The fields in order, in pixels; -1 lets the message field take what the others leave. In a bar
// 900 wide the fixed fields use 108 + 180 + 180 + 90 + 110 = 668, so about 232 remain, less the
// borders.
constexpr int kWidths[] = {-1, 100 + kPadding, 180, 180, 90, 110};

// Each pane's caption (in the bar's menu) and tooltip; the message pane has neither.
struct CPaneText
{
  const char* pszCaption;
  const char* pszTip;
};
// Indexed by field number, so the order has to match kFieldPanes and kWidths. The strings are
// UTF-8 and are converted where they are used.
const CPaneText kPaneTexts[] = {{nullptr, nullptr},
                                {"단위계(&U)", "현재 사용중인 단위계 입니다."},
                                {"사업명(&P)", "사업명"},
                                {"설계사명(&C)", "설계사명"},
                                {"방향(&D)", "현재 지정된 방향 입니다."},
                                {"버전(&V)", "프로그램 버전"}};

} // namespace

CKsarStatusBar::CKsarStatusBar(wxWindow* pParent)
    // The panes' tooltips are set by the bar itself: the toolkit's own tips for cut texts would
    // refuse them (an assertion).
    : wxStatusBar(pParent, wxID_ANY, wxSTB_DEFAULT_STYLE & ~(wxSTB_SIZEGRIP | wxSTB_SHOW_TIPS))
{
  const int styles[] = {wxSB_FLAT, wxSB_FLAT, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
  SetFieldsCount(6, kWidths);
  SetStatusStyles(6, styles);

  // The box is a child window of the bar, which therefore destroys it.
  m_pUnitBox = new wxChoice(this, kUnitBoxId);
  m_pUnitBox->Append(wxString::FromUTF8("CGS 단위계"));
  m_pUnitBox->Append(wxString::FromUTF8("SI 단위계"));
  m_pUnitBox->SetSelection(1);
  m_pUnitBox->SetToolTip(wxString::FromUTF8("현재 사용중인 단위계 입니다."));
  m_pUnitBox->Disable();
  // The bar has to be tall enough for the box: with a best height of 28 the minimum is 32, while a
  // box of 18 leaves it at 24 on an unscaled display.
  SetMinHeight(std::max(FromDIP(24), m_pUnitBox->GetBestSize().y + 4));
  Bind(wxEVT_SIZE, &CKsarStatusBar::OnSize, this);
  Bind(wxEVT_MOTION, &CKsarStatusBar::OnMotion, this);
  Bind(wxEVT_RIGHT_UP, &CKsarStatusBar::OnRightUp, this);
  // Places the box once directly, without waiting for the first size event.
  PlaceUnitBox();
}

// Gives -1 for a point on a border or gap between fields, so callers have to test the result
// before indexing.
int CKsarStatusBar::FieldAt(const wxPoint& point) const
{
  for (int i = 0; i < GetFieldsCount(); ++i)
    if (wxRect field; GetFieldRect(i, field) && field.Contains(point))
      return i;
  return -1;
}

wxPoint CKsarStatusBar::GetFieldCentre(int nField) const
{
  wxRect field;
  return GetFieldRect(nField, field) ? ClientToScreen(field.GetPosition() + field.GetSize() / 2)
                                     : wxDefaultPosition;
}

void CKsarStatusBar::OnMotion(wxMouseEvent& event)
{
  event.Skip();
  const int nField = FieldAt(event.GetPosition());
  // Motion events come in quick succession; the tooltip is touched only when the pointer enters
  // another field, so it is not reset at every move.
  if (nField == m_nTipField)
    return;
  m_nTipField = nField;
  const char* pszTip = nField >= 0 ? kPaneTexts[nField].pszTip : nullptr;
  if (pszTip)
    SetToolTip(wxString::FromUTF8(pszTip));
  else
    UnsetToolTip();
}

void CKsarStatusBar::OnRightUp(wxMouseEvent& event)
{
  wxMenu menu;
  // The menu ids are the field numbers. Counting starts at 1 because the message field has no
  // caption, so this menu cannot hide it.
  for (int i = 1; i < static_cast<int>(std::size(kPaneTexts)); ++i)
    menu.AppendCheckItem(i, wxString::FromUTF8(kPaneTexts[i].pszCaption))->Check(m_bShown[i]);
  const int nChosen = GetPopupMenuSelectionFromUser(menu, event.GetPosition());
  // Closing the menu without a choice gives a negative id, which ends here.
  if (nChosen <= 0 || nChosen >= static_cast<int>(std::size(kPaneTexts)))
    return;
  m_bShown[nChosen] = !m_bShown[nChosen];
  ApplyWidths();
}

// A hidden field gets width 0 instead of being removed, so the field numbers stay the same for the
// tables and for FieldAt.
void CKsarStatusBar::ApplyWidths()
{
  int widths[std::size(kWidths)];
  for (std::size_t i = 0; i < std::size(kWidths); ++i)
    widths[i] = m_bShown[i] ? kWidths[i] : 0;
  SetStatusWidths(static_cast<int>(std::size(widths)), widths);
  m_pUnitBox->Show(m_bShown[1]);
  // Hiding or showing any field changes the width of the message field and so moves the unit
  // field, which the box has to follow.
  PlaceUnitBox();
}

// Gives -1 for an id that has no field in this bar.
int CKsarStatusBar::FieldOfPane(UINT nPaneId)
{
  for (int i = 0; i < static_cast<int>(std::size(kFieldPanes)); ++i)
    if (kFieldPanes[i] == nPaneId)
      return i;
  return -1;
}

void CKsarStatusBar::OnSize(wxSizeEvent& event)
{
  PlaceUnitBox();
  event.Skip();
}

void CKsarStatusBar::PlaceUnitBox()
{
  wxRect field;
  if (!GetFieldRect(1, field))
    return;
  // The box is never taller than its field. In a field at x 300, 24 high, a box of height 20 goes
  // to x 304, 2 below the top, and its width of 100 leaves 4 pixels on either side of the 108.
  const int nHeight = std::min(field.height, m_pUnitBox->GetBestSize().y);
  m_pUnitBox->SetSize(field.x + kPadding / 2, field.y + (field.height - nHeight) / 2, 100, nHeight);
}
