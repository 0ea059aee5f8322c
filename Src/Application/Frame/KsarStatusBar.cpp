// The status bar's fields and its unit-system box.
#include "Frame/KsarStatusBar.h"

#include "Frame/FrameSurface.h"

#include <wx/choice.h>

#include <algorithm>

namespace
{

// clang-format off
const UINT kFieldPanes[] = {kStatusPaneMessage, kStatusPaneUnitSystem, kStatusPaneProject, kStatusPaneDesigner,
                            kStatusPaneDirection, kStatusPaneVersion};
// clang-format on
constexpr int kPadding = 8;

} // namespace

CKsarStatusBar::CKsarStatusBar(wxWindow* pParent)
    : wxStatusBar(pParent, wxID_ANY, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP)
{
  const int widths[] = {-1, 100 + kPadding, 180, 180, 90, 110};
  const int styles[] = {wxSB_FLAT, wxSB_FLAT, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL, wxSB_NORMAL};
  SetFieldsCount(6, widths);
  SetStatusStyles(6, styles);

  m_pUnitBox = new wxChoice(this, kUnitBoxId);
  m_pUnitBox->Append(wxString::FromUTF8("CGS 단위계"));
  m_pUnitBox->Append(wxString::FromUTF8("SI 단위계"));
  m_pUnitBox->SetSelection(1);
  m_pUnitBox->SetToolTip(wxString::FromUTF8("현재 사용중인 단위계 입니다."));
  m_pUnitBox->Disable();
  SetMinHeight(std::max(FromDIP(24), m_pUnitBox->GetBestSize().y + 4));
  Bind(wxEVT_SIZE, &CKsarStatusBar::OnSize, this);
  PlaceUnitBox();
}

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
  const int nHeight = std::min(field.height, m_pUnitBox->GetBestSize().y);
  m_pUnitBox->SetSize(field.x + kPadding / 2, field.y + (field.height - nHeight) / 2, 100, nHeight);
}
