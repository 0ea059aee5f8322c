// The navigation bar's items and their pane windows.
#include "Frame/NavigationBar.h"

#include "Panes/NavigationPanes.h"

#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

namespace
{

// The table ties each command id to its UTF-8 caption, and its order is the order of the bar's
// pages and buttons. The constructor builds one page and one button per entry, and later lookups
// turn an id into an index that serves the book and the button list alike. A click goes through
// UserSelect, which selects first and then calls the handler, while SelectItem alone stays silent.
struct CNavItem
{
  UINT nId;
  const char* pszCaption;
};

// clang-format off
const CNavItem kItems[] = {
  {50067, "시작"}, {50072, "세부입력"}, {50066, "입력트리"}, {50065, "도면"}, {50321, "렌더설정"}, {50322, "수량"},
};
// clang-format on

} // namespace

const std::vector<UINT>& CNavigationBar::GetItemIds()
{
  // Built on the first call and shared by every later one, so the returned reference stays valid.
  static const std::vector<UINT> ids = []
  {
    std::vector<UINT> v;
    for (const CNavItem& item : kItems)
      v.push_back(item.nId);
    return v;
  }();
  return ids;
}

CString CNavigationBar::GetItemCaption(UINT nId)
{
  for (const CNavItem& item : kItems)
    if (item.nId == nId)
      return item.pszCaption;
  return CString();
}

CNavigationBar::CNavigationBar(wxWindow* pParent) : wxPanel(pParent, wxID_ANY)
{
  auto* pSizer = new wxBoxSizer(wxVERTICAL);
  m_pBook = new wxSimplebook(this);
  // Pages go in by hand in the order of kItems; a page added or moved here without its table entry
  // would show the wrong pane for a button.
  m_pBook->AddPage(new CStartPaneWindow(m_pBook), "");
  m_pBook->AddPage(new CSupportDetailPaneWindow(m_pBook), "");
  m_pBook->AddPage(new CInputTreePaneWindow(m_pBook), "");
  m_pBook->AddPage(new CDrawingListPaneWindow(m_pBook), "");
  m_pBook->AddPage(new CRenderSettingPaneWindow(m_pBook), "");
  m_pBook->AddPage(new CQuantityPaneWindow(m_pBook), "");
  pSizer->Add(m_pBook, 1, wxEXPAND);
  for (const CNavItem& item : kItems)
  {
    const wxString strCaption = wxString::FromUTF8(item.pszCaption);
    auto* pButton = new wxToggleButton(this, wxID_ANY, strCaption);
    pButton->SetToolTip(strCaption);
    pButton->Bind(wxEVT_TOGGLEBUTTON, [this, nId = item.nId](wxCommandEvent&) { UserSelect(nId); });
    pSizer->Add(pButton, 0, wxEXPAND | wxTOP, 1);
    m_buttons.push_back(pButton);
  }
  SetSizer(pSizer);
  // Comes last because it needs the pages and buttons made above.
  SelectItem(kItems[0].nId);
}

void CNavigationBar::UserSelect(UINT nId)
{
  SelectItem(nId);
  if (m_fnUserSelect)
    m_fnUserSelect(nId, GetItemCaption(nId));
}

BOOL CNavigationBar::SelectItem(UINT nId)
{
  for (size_t i = 0; i < std::size(kItems); ++i)
    if (kItems[i].nId == nId)
    {
      m_nSelected = nId;
      m_pBook->ChangeSelection(i);
      // Setting every button, the clicked one too, keeps exactly one pressed: a click on the
      // selected item releases its button and this presses it again. SetValue sends no toggle
      // event, so UserSelect is not entered again.
      for (size_t j = 0; j < m_buttons.size(); ++j)
        m_buttons[j]->SetValue(j == i);
      return TRUE;
    }
  return FALSE;
}

wxWindow* CNavigationBar::GetItemWindow(UINT nId) const
{
  for (size_t i = 0; i < std::size(kItems); ++i)
    if (kItems[i].nId == nId)
      return m_pBook->GetPage(i);
  return nullptr;
}

void CNavigationBar::SetThemeColour(const wxColour& background)
{
  SetBackgroundColour(background);
  // 100 would leave the colour as it is and 200 give white, so the panes get a clearly lighter
  // shade than the bar: a channel of 100 becomes 193.
  for (size_t i = 0; i < m_pBook->GetPageCount(); ++i)
    m_pBook->GetPage(i)->SetBackgroundColour(background.ChangeLightness(160));
  Refresh();
}
