// The start pane's task panel.
#include "Panes/StartPanel.h"

#include "Panes/PaneIcons.h"
#include "Panes/StartPane.h"

#include "FrontEnd/WxImages.h"

#include <wx/hyperlink.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{
// Shows the pane's groups as headings over rows of icon and link. Rebuild throws away all child
// windows and makes them again from the pane, noting the recent-file links in m_recentLinks so
// that FitRecentLinks can set their width there and on every resize. A click finds its item in the
// pane's current groups and hands a copy to the pane once the click event is over.
const wxColour kPanelBack(253, 250, 255);
const wxColour kHeadingBack(214, 223, 247);
const wxColour kHeadingText(33, 66, 140);
const wxColour kLinkText(0, 51, 153);
constexpr int kMargin = 8;
constexpr int kGroupGap = 15;
} // namespace

// m_icons is passed to LoadPaneIcons while m_pIcons is being initialised, so it must stay declared
// before m_pIcons in the class.
CStartPanel::CStartPanel(wxWindow* pParent, CStartPane& pane)
    : wxScrolledWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL, "StartPane"),
      m_pane(pane), m_pIcons(MakeWxImageList(LoadPaneIcons(m_icons, kStartPaneIconsBitmap)))
{
  SetBackgroundColour(kPanelBack);
  SetScrollRate(0, 10);
  Bind(wxEVT_SIZE, &CStartPanel::OnSize, this);
  Rebuild();
}

// Defined here because the unique_ptr needs the complete wxImageList, which the header only
// declares.
CStartPanel::~CStartPanel() = default;

void CStartPanel::Rebuild()
{
  Freeze();
  DestroyChildren();
  // These pointers are not owned and their windows have just been destroyed; a resize would
  // otherwise touch dead links.
  m_recentLinks.clear();
  auto* pSizer = new wxBoxSizer(wxVERTICAL);
  for (const CStartPaneGroup& group : m_pane.GetGroups())
  {
    auto* pHeading = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(group.strCaption.GetString()));
    pHeading->SetBackgroundColour(kHeadingBack);
    pHeading->SetForegroundColour(kHeadingText);
    pHeading->SetFont(pHeading->GetFont().Bold());
    pSizer->Add(pHeading, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kMargin);
    for (std::size_t i = 0; i < group.items.size(); ++i)
    {
      const CStartPaneItem& item = group.items[i];
      auto* pLink = new wxGenericHyperlinkCtrl(this, wxID_ANY, wxString::FromUTF8(item.strCaption.GetString()), "",
                                               wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_LEFT);
      pLink->SetNormalColour(kLinkText);
      pLink->SetVisitedColour(kLinkText);
      if (!item.strToolTip.IsEmpty())
        pLink->SetToolTip(wxString::FromUTF8(item.strToolTip.GetString()));
      // The item is looked up again at the click: the groups may have been refilled meanwhile.
      pLink->Bind(wxEVT_HYPERLINK,
                  [this, nGroup = group.nId, i](wxHyperlinkEvent&)
                  {
                    for (const CStartPaneGroup& g : m_pane.GetGroups())
                      if (g.nId == nGroup && i < g.items.size())
                      {
                        const CStartPaneItem clicked = g.items[i];
                        // Deferred because a Rebuild set off by the click would destroy the link
                        // while its own event is still running. The copy keeps the item valid if
                        // the groups are refilled before the call.
                        CallAfter([this, clicked] { m_pane.OnItemClicked(clicked); });
                      }
                  });
      // The icon before the link; a row without one keeps its text in line with the others.
      auto* pRow = new wxBoxSizer(wxHORIZONTAL);
      if (m_pIcons && item.nIcon >= 0 && item.nIcon < m_pIcons->GetImageCount())
        pRow->Add(new wxStaticBitmap(this, wxID_ANY, m_pIcons->GetBitmap(item.nIcon)), 0, wxALIGN_CENTER_VERTICAL);
      else
        pRow->AddSpacer(kPaneIconSize);
      pRow->Add(pLink, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
      pSizer->Add(pRow, 0, wxLEFT | wxRIGHT | wxTOP, kMargin + 4);
      if (group.nId == CStartPane::kRecentGroup && item.nId != CStartPane::kOtherFiles)
        m_recentLinks.push_back(pLink);
    }
    // The next heading brings its own top border of 8, so a spacer of 15 - 8 = 7 makes the whole
    // gap 15.
    pSizer->AddSpacer(kGroupGap - kMargin);
  }
  SetSizer(pSizer);
  FitRecentLinks();
  FitInside();
  Thaw();
}

void CStartPanel::FitRecentLinks()
{
  const int nGroupWidth = GetClientSize().GetWidth() - 2 * kMargin;
  for (wxWindow* pLink : m_recentLinks)
    pLink->SetMinSize(wxSize(CStartPane::GetRecentLinkWidth(nGroupWidth), CStartPane::kRecentLinkHeight));
}

void CStartPanel::OnSize(wxSizeEvent& event)
{
  // The minimum widths come first, since Layout places the rows by them and FitInside then takes
  // the scroll range from the result.
  FitRecentLinks();
  Layout();
  FitInside();
  event.Skip();
}
