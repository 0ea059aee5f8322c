// The file browser on screen: a path row with an "up" button over a report list of the folder's
// entries (name, size, modified) with folder and file icons; the user's moves go to the model.
#include "FrontEnd/WxText.h"
#include "Peers/StandardPeers.h"
#include "Controls/FileBrowserCtrl.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/datetime.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
// Builds one panel out of an up button, a path field and a report list, and keeps all three in
// step with the browser model. The user's actions go through After, which calls the model and then
// runs OnContentChanged, so the parts show the folder and selection the model settled on.
// OnContentChanged refills the list only when the entries or the folder differ from the copy kept
// in m_shown and m_shownFolder; the selection is compared on every run.
constexpr int kIconSize = 16;
// The two image numbers are positions in the icon list and must match the order of the Add calls
// in the constructor.
constexpr int kFolderImage = 0;
constexpr int kFileImage = 1;

CString SizeText(const CFileBrowserEntry& entry)
{
  if (entry.bFolder)
    return CString();
  CString text;
  // Rounds up to whole kilobytes, so a small file does not read as empty: 1 byte gives 1 KB, 1024
  // bytes give 1 KB, 1025 bytes give 2 KB, and only 0 bytes give 0 KB.
  text.Format("%llu KB", static_cast<unsigned long long>((entry.nSize + 1023) / 1024));
  return text;
}

CString ModifiedText(const CFileBrowserEntry& entry)
{
  // A time of zero or below leaves the cell blank instead of showing a date around 1970.
  if (entry.nModified <= 0)
    return CString();
  return FromWx(wxDateTime(static_cast<time_t>(entry.nModified)).Format("%Y-%m-%d %H:%M"));
}

class CWxFileBrowserPeer : public CWxPeer
{
public:
  CWxFileBrowserPeer(CFileBrowserCtrl& browser, wxWindow* pParent)
      : CWxPeer(browser, new wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL))
  {
    wxWindow* pPanel = GetWidget();
    m_pUp = new wxBitmapButton(pPanel, wxID_ANY, wxArtProvider::GetBitmap(wxART_GO_DIR_UP, wxART_BUTTON));
    m_pUp->SetToolTip(wxString::FromUTF8("상위 폴더"));
    m_pPath =
        new wxTextCtrl(pPanel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    m_pList = new wxListCtrl(pPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pList->InsertColumn(0, wxString::FromUTF8("이름"), wxLIST_FORMAT_LEFT, 220);
    m_pList->InsertColumn(1, wxString::FromUTF8("크기"), wxLIST_FORMAT_RIGHT, 70);
    m_pList->InsertColumn(2, wxString::FromUTF8("수정한 날짜"), wxLIST_FORMAT_LEFT, 120);
    auto* pIcons = new wxImageList(kIconSize, kIconSize, true, 2);
    pIcons->Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_LIST, wxSize(kIconSize, kIconSize)));
    pIcons->Add(wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wxSize(kIconSize, kIconSize)));
    // AssignImageList hands the icons to the list control, which deletes them; with SetImageList
    // they would stay ours to free.
    m_pList->AssignImageList(pIcons, wxIMAGE_LIST_SMALL);

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(m_pUp, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    pRow->Add(m_pPath, 1, wxALIGN_CENTER_VERTICAL);
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(pRow, 0, wxEXPAND | wxBOTTOM, 4);
    pColumn->Add(m_pList, 1, wxEXPAND);
    pPanel->SetSizer(pColumn);

    BindPart(m_pList, wxEVT_LIST_ITEM_SELECTED, &CWxFileBrowserPeer::OnUserSelect);
    BindPart(m_pList, wxEVT_LIST_ITEM_ACTIVATED, &CWxFileBrowserPeer::OnUserActivate);
    BindPart(m_pUp, wxEVT_BUTTON, &CWxFileBrowserPeer::OnUserUp);
    BindPart(m_pPath, wxEVT_TEXT_ENTER, &CWxFileBrowserPeer::OnUserPath);
  }

  void OnUserSelect(wxListEvent& event)
  {
    // Filling the list and setting its selection can raise these same events, so those arriving
    // during a push are not taken for the user's.
    if (!IsPushing())
      After([&] { Browser().UserSelect(static_cast<int>(event.GetIndex())); });
  }
  void OnUserActivate(wxListEvent& event)
  {
    if (!IsPushing())
      After([&] { Browser().UserActivate(static_cast<int>(event.GetIndex())); });
  }
  void OnUserUp(wxCommandEvent&)
  {
    After([&] { Browser().UserUp(); });
  }
  void OnUserPath(wxCommandEvent&)
  {
    // Runs on Enter only. If the model keeps another folder, the refresh in After puts that folder
    // back into the field.
    After([&] { Browser().UserSetFolder(FromWx(m_pPath->GetValue()).GetString()); });
  }

protected:
  void OnTextChanged() override {}
  void ApplyGeometry() override
  {
    // The base sizes the panel first, then Layout fits the path row and the list into the new
    // size.
    CWxPeer::ApplyGeometry();
    if (GetWidget())
      GetWidget()->Layout();
  }
  void OnContentChanged() override
  {
    CPushScope push(*this);
    CFileBrowserCtrl& browser = Browser();
    const CString folder = browser.GetFolder();
    if (FromWx(m_pPath->GetValue()) != folder)
      m_pPath->ChangeValue(ToWx(folder));
    // There is nowhere to go up to from the root or when no folder is set.
    m_pUp->Enable(!folder.IsEmpty() && folder != "/");
    // A refill would lose the scroll position, so a mere selection change skips it.
    if (browser.GetEntries() != m_shown || folder != m_shownFolder)
    {
      m_pList->DeleteAllItems();
      const auto& entries = browser.GetEntries();
      for (std::size_t i = 0; i < entries.size(); ++i)
      {
        const long at = m_pList->InsertItem(static_cast<long>(i), ToWx(entries[i].strName),
                                            entries[i].bFolder ? kFolderImage : kFileImage);
        m_pList->SetItem(at, 1, ToWx(SizeText(entries[i])));
        m_pList->SetItem(at, 2, ToWx(ModifiedText(entries[i])));
      }
      m_shown = entries;
      m_shownFolder = folder;
    }
    // Selection comes after the refill, which drops the old marks. Only rows whose state differs
    // are touched, and a negative selection matches no row, so it clears them all.
    const long selected = browser.GetSelection();
    for (long i = 0; i < m_pList->GetItemCount(); ++i)
      if ((m_pList->GetItemState(i, wxLIST_STATE_SELECTED) != 0) != (i == selected))
        m_pList->SetItemState(i, i == selected ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
    if (selected >= 0)
      m_pList->EnsureVisible(selected);
  }

private:
  // The parts are children of the peer's panel: their events find the peer through it.
  template <class Event, class Tag>
  static void BindPart(wxWindow* pPart, const Tag& type, void (CWxFileBrowserPeer::*handler)(Event&))
  {
    // The parts have no peer of their own, so the lookup passes true to FromWidget to reach the
    // panel's peer. It happens at each event, and an event that finds no peer is skipped.
    pPart->Bind(type,
                [pPart, handler](Event& event)
                {
                  if (auto* pPeer = dynamic_cast<CWxFileBrowserPeer*>(CWxPeer::FromWidget(pPart, true)))
                    (pPeer->*handler)(event);
                  else
                    event.Skip();
                });
  }
  CFileBrowserCtrl& Browser() const { return static_cast<CFileBrowserCtrl&>(GetWnd()); }
  // The model call, then the widget brought up to date when it is still there.
  template <class F> void After(F call)
  {
    if (StillShownAfter(call))
      OnContentChanged();
  }

  wxBitmapButton* m_pUp = nullptr;
  wxTextCtrl* m_pPath = nullptr;
  wxListCtrl* m_pList = nullptr;
  // The entries the list was last filled with; update it together with m_shownFolder, and only
  // after a refill, or later changes will go unnoticed.
  std::vector<CFileBrowserEntry> m_shown;
  CString m_shownFolder;
};
} // namespace

std::unique_ptr<CWxPeer> MakeFileBrowserPeer(CFileBrowserCtrl& browser, wxWindow* pParent)
{
  return std::make_unique<CWxFileBrowserPeer>(browser, pParent);
}
