// The ribbon's pages, panels and buttons from the ribbon table, and its images.
#include "Frame/RibbonRealiser.h"

#include "Frame/RibbonTable.h"

#include "FrontEnd/WxFonts.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>

namespace
{

// One colour per tab for the drawn images.
const wxColour kTabColours[] = {{0x2F, 0x6F, 0xB5}, {0x3A, 0x8F, 0x4E}, {0x8E, 0x4F, 0xA8},
                                {0xC0, 0x7A, 0x1E}, {0x1F, 0x8C, 0x9A}, {0xB5, 0x3A, 0x3A},
                                {0x4F, 0x5F, 0xA8}, {0x6B, 0x7D, 0x2A}, {0x7A, 0x5A, 0x3A}};

// Stock images of the desktop theme where one fits the command.
const wxArtID StockArtOf(UINT nId)
{
  // An id without a case yields an empty art id, which ImageOf takes as the sign to draw a glyph
  // instead.
  switch (nId)
  {
  case 50371:
    return wxART_UNDO;
  case 50372:
    return wxART_REDO;
  case 50357:
    return wxART_COPY;
  case 50365:
    return wxART_DELETE;
  case 50146:
    return wxART_PRINT;
  case 50334:
    return wxART_HELP;
  default:
    return wxArtID();
  }
}

// A rounded square in the tab's colour with the caption's first character.
wxBitmap DrawGlyph(const wxColour& colour, const wxString& strCaption, int nSize)
{
  // The 32-bit depth and the alpha channel let the corners outside the rounded square stay
  // transparent.
  wxBitmap bitmap(nSize, nSize, 32);
  bitmap.UseAlpha();
  {
    // The inner block ends the graphics context and then the DC before the bitmap is returned, so
    // nothing is still drawing into it when it is used.
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
      return bitmap;
    gc->SetBrush(wxBrush(colour));
    gc->SetPen(wxPen(colour.ChangeLightness(70)));
    // The inset of one pixel leaves room for the outline. The corner radius grows with the image:
    // 6.4 at 32 pixels, 3.2 at 16.
    gc->DrawRoundedRectangle(1, 1, nSize - 2, nSize - 2, nSize / 5.0);
    wxString strGlyph = strCaption.Strip(wxString::both);
    // A blank caption has no first character, so a question mark takes its place.
    strGlyph = strGlyph.IsEmpty() ? wxString("?") : strGlyph.Left(1);
    wxFont font = GetDialogFont();
    // Width 0 lets the font choose its own proportions; the height is five eighths of the image,
    // so 20 pixels at 32 and 10 at 16.
    font.SetPixelSize(wxSize(0, nSize * 5 / 8));
    font.SetWeight(wxFONTWEIGHT_BOLD);
    gc->SetFont(font, *wxWHITE);
    double w = 0, h = 0;
    gc->GetTextExtent(strGlyph, &w, &h);
    gc->DrawText(strGlyph, (nSize - w) / 2, (nSize - h) / 2);
  }
  return bitmap;
}

// Tries the theme's stock image first. The theme may not supply one even for a listed id, so the
// result is checked and the drawn glyph is the fallback.
wxBitmap ImageOf(UINT nId, const wxColour& colour, const wxString& strCaption, int nSize)
{
  const wxArtID art = StockArtOf(nId);
  if (!art.empty())
  {
    const wxBitmap stock = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(nSize, nSize));
    if (stock.IsOk())
      return stock;
  }
  return DrawGlyph(colour, strCaption, nSize);
}

} // namespace

// Builds the whole ribbon once from the table. The windows belong to their wx parents; m_buttons
// and m_controls only point to them, keyed by command id, for the later updates.
CRibbonRealiser::CRibbonRealiser(wxFrame* pFrame) : m_pFrame(pFrame)
{
  m_pBar = new wxRibbonBar(pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                               wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS | wxRIBBON_BAR_SHOW_TOGGLE_BUTTON);
  const int nLarge = pFrame->FromDIP(32);
  const int nSmall = pFrame->FromDIP(16);
  size_t nTab = 0;
  for (const CRibbonTab& tab : GetRibbonTabs())
  {
    // The colours repeat when the tabs outnumber them: with nine entries, a tenth tab (index 9)
    // takes the first colour again.
    const wxColour& colour = kTabColours[nTab++ % std::size(kTabColours)];
    auto* pPage = new wxRibbonPage(m_pBar, wxID_ANY, wxString::FromUTF8(tab.pszCaption));
    for (const CRibbonGroup& group : tab.groups)
    {
      auto* pPanel = new wxRibbonPanel(pPage, wxID_ANY, wxString::FromUTF8(group.pszCaption), wxNullBitmap,
                                       wxDefaultPosition, wxDefaultSize, wxRIBBON_PANEL_DEFAULT_STYLE);
      auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
      // The button bar and the field column are each made when the first control of their sort
      // turns up, so a group has at most one of each, placed in the order of those first controls.
      wxRibbonButtonBar* pButtons = nullptr;
      wxBoxSizer* pFields = nullptr;
      for (const CRibbonControl& control : group.controls)
      {
        const wxString strCaption = wxString::FromUTF8(control.pszCaption);
        if (control.kind == RibbonControlKind::Combo || control.kind == RibbonControlKind::Edit)
        {
          if (!pFields)
          {
            pFields = new wxBoxSizer(wxVERTICAL);
            pSizer->Add(pFields, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
          }
          auto* pRow = new wxBoxSizer(wxHORIZONTAL);
          // One fixed label width makes the fields below each other start at the same x.
          auto* pLabel = new wxStaticText(pPanel, wxID_ANY, strCaption, wxDefaultPosition,
                                          wxSize(pFrame->FromDIP(56), -1));
          wxWindow* pField = nullptr;
          // A copy for the handlers below, which capture it by value and run long after this loop
          // has ended.
          const UINT nId = control.nId;
          if (control.kind == RibbonControlKind::Combo)
          {
            auto* pChoice =
                new wxChoice(pPanel, wxID_ANY, wxDefaultPosition, wxSize(pFrame->FromDIP(130), -1));
            pChoice->Bind(wxEVT_CHOICE,
                          [this, nId](wxCommandEvent& event)
                          {
                            // The handler is looked up when the event comes, not when it is bound,
                            // so it may be set after construction.
                            if (m_fieldHandler)
                              m_fieldHandler(nId, event.GetString(), event.GetSelection());
                          });
            pField = pChoice;
          }
          else
          {
            // Without wxTE_PROCESS_ENTER the box would not send wxEVT_TEXT_ENTER. Typing alone
            // reports nothing; the value goes out on Enter, with -1 because a text box has no item
            // index.
            auto* pEdit = new wxTextCtrl(pPanel, wxID_ANY, "", wxDefaultPosition,
                                         wxSize(pFrame->FromDIP(60), -1), wxTE_PROCESS_ENTER);
            pEdit->Bind(wxEVT_TEXT_ENTER,
                        [this, nId, pEdit](wxCommandEvent&)
                        {
                          if (m_fieldHandler)
                            m_fieldHandler(nId, pEdit->GetValue(), -1);
                        });
            pField = pEdit;
          }
          pField->SetToolTip(strCaption);
          pRow->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL);
          pRow->Add(pField, 0, wxALIGN_CENTER_VERTICAL);
          pFields->Add(pRow, 0, wxBOTTOM, 2);
          m_controls[control.nId] = pField;
          continue;
        }
        if (!pButtons)
        {
          pButtons = new wxRibbonButtonBar(pPanel);
          pSizer->Add(pButtons, 0, wxEXPAND);
          pButtons->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED,
                         [this](wxRibbonButtonBarEvent& event)
                         {
                           // A ribbon click is passed on as a menu command with the same id, so
                           // the frame's ordinary menu handlers serve the ribbon too.
                           wxCommandEvent menu(wxEVT_MENU, event.GetId());
                           menu.SetEventObject(m_pFrame);
                           m_pFrame->GetEventHandler()->ProcessEvent(menu);
                         });
        }
        const wxBitmap large = ImageOf(control.nId, colour, strCaption, nLarge);
        const wxBitmap small = ImageOf(control.nId, colour, strCaption, nSmall);
        const bool bToggle = control.kind == RibbonControlKind::Toggle;
        pButtons->AddButton(static_cast<int>(control.nId), strCaption, large, small, wxNullBitmap,
                            wxNullBitmap, bToggle ? wxRIBBON_BUTTON_TOGGLE : wxRIBBON_BUTTON_NORMAL,
                            strCaption);
        // The two flags, enabled and not checked, are the state of a newly added button.
        // UpdateStates compares against them, so they must match what the bar shows at the start.
        m_buttons[control.nId] = {pButtons, bToggle, true, false};
      }
      // A panel of buttons only lays its button bar out itself, at the large size where it fits.
      if (pFields)
        pPanel->SetSizer(pSizer);
      else
        delete pSizer;
    }
  }
  // Must follow the last page, panel and button: it lays out what has been added to the bar.
  m_pBar->Realize();
}

// Finds combo and edit fields only. Ribbon buttons are not windows of their own, so their ids give
// null here, as unknown ids do.
wxWindow* CRibbonRealiser::GetControlWindow(UINT nId) const
{
  const auto it = m_controls.find(nId);
  return it == m_controls.end() ? nullptr : it->second;
}

void CRibbonRealiser::SetFieldText(UINT nId, const wxString& strText)
{
  // The cast also covers a null window, so an unknown id or a combo's id does nothing. Equal text
  // is left alone to spare the user's caret, and ChangeValue sends no text event.
  if (auto* pEdit = dynamic_cast<wxTextCtrl*>(GetControlWindow(nId)); pEdit && pEdit->GetValue() != strText)
    pEdit->ChangeValue(strText);
}

void CRibbonRealiser::SetFieldChoices(UINT nId, const std::vector<wxString>& items, int nSelection)
{
  auto* pChoice = dynamic_cast<wxChoice*>(GetControlWindow(nId));
  if (!pChoice)
    return;
  // The count is compared first, since std::equal would otherwise read past the end of a shorter
  // list. An unchanged list is not rebuilt, only its selection is set.
  const bool bSame = pChoice->GetCount() == items.size() &&
                     std::equal(items.begin(), items.end(), pChoice->GetStrings().begin());
  if (!bSame)
  {
    pChoice->Clear();
    for (const wxString& item : items)
      pChoice->Append(item);
  }
  // With three items 0 to 2 are taken; -1 or 3 leaves nothing selected. Setting it from code sends
  // no choice event, so the field handler is not called.
  pChoice->SetSelection(nSelection >= 0 && nSelection < static_cast<int>(items.size()) ? nSelection
                                                                                       : wxNOT_FOUND);
}

// Asks the frame for the state of each command through update-UI events, as menus do, and applies
// the answers to the buttons and fields.
void CRibbonRealiser::UpdateStates()
{
  for (auto& [nId, slot] : m_buttons)
  {
    wxUpdateUIEvent event(static_cast<int>(nId));
    event.SetEventObject(m_pFrame);
    const bool bHandled = m_pFrame->GetEventHandler()->ProcessEvent(event);
    // A command nobody handles is disabled. A handler that says nothing about enabling leaves it
    // enabled; one that calls Enable(false) disables it.
    const bool bEnabled = bHandled && (!event.GetSetEnabled() || event.GetEnabled());
    const bool bChecked = bHandled && event.GetSetChecked() && event.GetChecked();
    // The slot holds the state last applied, so the bar is only touched on a change and not on
    // each round of updates.
    if (bEnabled != slot.bEnabled)
    {
      slot.pBar->EnableButton(static_cast<int>(nId), bEnabled);
      slot.bEnabled = bEnabled;
    }
    // A check state reported for a normal button is ignored, as it has no pressed look to keep.
    if (slot.bToggle && bChecked != slot.bChecked)
    {
      slot.pBar->ToggleButton(static_cast<int>(nId), bChecked);
      slot.bChecked = bChecked;
    }
  }
  for (auto& [nId, pWindow] : m_controls)
  {
    // Fields follow the same rule as buttons, but the window itself knows whether it is enabled,
    // so no copy of the state is kept.
    wxUpdateUIEvent event(static_cast<int>(nId));
    event.SetEventObject(m_pFrame);
    const bool bHandled = m_pFrame->GetEventHandler()->ProcessEvent(event);
    const bool bEnabled = bHandled && (!event.GetSetEnabled() || event.GetEnabled());
    if (pWindow->IsEnabled() != bEnabled)
      pWindow->Enable(bEnabled);
  }
}

void CRibbonRealiser::SetColours(unsigned nPrimary, unsigned nSecondary, unsigned nTertiary)
{
  // Splits a 0xRRGGBB value: 0x2F6FB5 becomes red 47, green 111, blue 181.
  const auto colour = [](unsigned rgb)
  { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); };
  if (wxRibbonArtProvider* pArt = m_pBar->GetArtProvider())
  {
    // Must come before the single colours below, because setting the scheme recomputes them and
    // would undo them.
    pArt->SetColourScheme(colour(nPrimary), colour(nSecondary), colour(nTertiary));
    // The scheme derives every tab label from the primary colour: on a dark theme the labels of the
    // tabs not shown were dark on their dark-and-light gradient. Those tabs are one colour and each
    // label takes the light or dark text that reads on its tab (a hovered tab looks like the shown one).
    const wxColour tab = pArt->GetColour(wxRIBBON_ART_TAB_HOVER_BACKGROUND_COLOUR);
    // Both ends of the upper gradient get the same colour as the rest of the tab, so one label
    // colour reads on all of it.
    pArt->SetColour(wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_COLOUR, tab);
    pArt->SetColour(wxRIBBON_ART_TAB_HOVER_BACKGROUND_TOP_GRADIENT_COLOUR, tab);
    const auto readableOn = [](const wxColour& back)
    {
      // Weighted brightness from 0 to 255, with green counting most as the eye sees it. For 47,
      // 111, 181 it is about 100, below 128, so the text is light; on white it is 255 and the text
      // dark.
      const double dLuminance = 0.299 * back.Red() + 0.587 * back.Green() + 0.114 * back.Blue();
      return dLuminance < 128 ? wxColour(0xF0, 0xF0, 0xF0) : wxColour(0x20, 0x20, 0x20);
    };
    const wxColour shownLabel = readableOn(pArt->GetColour(wxRIBBON_ART_TAB_ACTIVE_BACKGROUND_COLOUR));
    pArt->SetColour(wxRIBBON_ART_TAB_LABEL_COLOUR, readableOn(tab));
    pArt->SetColour(wxRIBBON_ART_TAB_HOVER_LABEL_COLOUR, shownLabel);
    pArt->SetColour(wxRIBBON_ART_TAB_ACTIVE_LABEL_COLOUR, shownLabel);
  }
  // New colours in the art provider do not repaint the bar by themselves.
  m_pBar->Refresh();
}

// Does from code what a user does in a field. Setting the value raises no event, so the handler is
// called here directly, and once.
void CRibbonRealiser::UserEnterField(UINT nId, const wxString& strValue)
{
  wxWindow* pWindow = GetControlWindow(nId);
  if (auto* pEdit = dynamic_cast<wxTextCtrl*>(pWindow))
  {
    pEdit->ChangeValue(strValue);
    if (m_fieldHandler)
      m_fieldHandler(nId, strValue, -1);
  }
  else if (auto* pChoice = dynamic_cast<wxChoice*>(pWindow))
  {
    // For a combo the value is the item's index as text: "2" picks the third item. Text that is
    // not a number, or an index outside the list, changes nothing and calls no handler.
    int nIndex = -1;
    if (!strValue.ToInt(&nIndex) || nIndex < 0 || nIndex >= static_cast<int>(pChoice->GetCount()))
      return;
    pChoice->SetSelection(nIndex);
    if (m_fieldHandler)
      m_fieldHandler(nId, pChoice->GetString(static_cast<unsigned>(nIndex)), nIndex);
  }
}

// Gives the edit's text, then selection and count for each combo: "12|0/3|-1/5" means the text 12,
// the first of three items, and none of five. An id without a field of the expected kind adds
// nothing, not even its separator.
wxString CRibbonRealiser::DescribeFields(UINT nEdit, UINT nFirstCombo, UINT nSecondCombo) const
{
  wxString strText;
  if (const auto* pEdit = dynamic_cast<const wxTextCtrl*>(GetControlWindow(nEdit)))
    strText << pEdit->GetValue();
  for (const UINT nId : {nFirstCombo, nSecondCombo})
    if (const auto* pChoice = dynamic_cast<const wxChoice*>(GetControlWindow(nId)))
      strText << "|" << pChoice->GetSelection() << "/" << pChoice->GetCount();
  return strText;
}
