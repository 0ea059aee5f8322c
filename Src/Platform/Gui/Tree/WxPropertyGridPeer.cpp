// The realised property grid.
#include "Tree/WxPropertyGridPeer.h"

#include "Peers/PeerEvents.h"
#include "FrontEnd/WxText.h"
#include "Grid/WxGridLook.h"
#include "PropertyGrid/PropertyGrid.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
// The property of one model item (its children are added by the caller).
wxPGProperty* MakeProperty(const CXTPPropertyGridItem& item, const wxString& name)
{
  const wxString caption = ToWx(item.GetCaption());
  switch (item.GetKind())
  {
  case PropertyItemKind::Category: return new wxPropertyCategory(caption, name);
  case PropertyItemKind::Number:
  {
    auto* property = new wxIntProperty(caption, name, item.GetNumber());
    // The spin editor exists only after RegisterAdditionalEditors, which the peer's constructor
    // calls before its first sync.
    property->SetEditor(wxPGEditor_SpinCtrl);
    return property;
  }
  case PropertyItemKind::Bool:
  {
    auto* property = new wxBoolProperty(caption, name, item.GetBool() != FALSE);
    property->SetAttribute(wxPG_BOOL_USE_CHECKBOX, item.IsCheckBoxStyle() != FALSE);
    return property;
  }
  case PropertyItemKind::Color:
  {
    return new wxColourProperty(caption, name, ToWxColour(item.GetColor()));
  }
  // A decimal shows the model's text with its fixed decimals; the model reads what is typed.
  case PropertyItemKind::Double: return new wxStringProperty(caption, name, ToWx(item.GetValue()));
  case PropertyItemKind::List:
  {
    wxArrayString choices;
    for (const CString& choice : item.GetConstraints())
      choices.Add(ToWx(choice));
    // The flag separates a closed list, where one of the choices is picked, from a text field that
    // offers the choices but also accepts other text.
    if (item.GetFlags() & XTP_PGI_DROPDOWN_LIST)
    {
      // No values are given for the choices, so each choice's value is its index. ValueText relies
      // on this when it turns the number back into a label.
      auto* property = new wxEnumProperty(caption, name, choices);
      property->SetChoiceSelection(choices.Index(ToWx(item.GetValue())));
      return property;
    }
    auto* property = new wxEditEnumProperty(caption, name, choices, wxArrayInt(), ToWx(item.GetValue()));
    return property;
  }
  case PropertyItemKind::Text:
  default: return new wxStringProperty(caption, name, ToWx(item.GetValue()));
  }
}

// The user's new value of a property as the text the model reads for the item's kind.
CString ValueText(const CXTPPropertyGridItem& item, wxPGProperty& property, const wxVariant& value)
{
  switch (item.GetKind())
  {
  case PropertyItemKind::Number:
  {
    CString text;
    text.Format("%ld", value.GetLong());
    return text;
  }
  case PropertyItemKind::Bool: return value.GetBool() ? "True" : "False";
  case PropertyItemKind::Color:
  {
    wxColourPropertyValue colour;
    // The colour is unpacked from the variant and written as decimal channels: an orange of 255,
    // 128, 0 becomes "255; 128; 0".
    colour << value;
    CString text;
    text.Format("%d; %d; %d", static_cast<int>(colour.m_colour.Red()), static_cast<int>(colour.m_colour.Green()),
                static_cast<int>(colour.m_colour.Blue()));
    return text;
  }
  case PropertyItemKind::List:
    // A closed list reports the index of the choice, an editable one the text itself. With the
    // choices Low and High, index 1 gives "High" and an index outside the list gives an empty
    // text.
    if (value.GetType() == "long")
    {
      const wxPGChoices& choices = property.GetChoices();
      const long index = value.GetLong();
      return index >= 0 && static_cast<unsigned>(index) < choices.GetCount()
                 ? FromWx(choices.GetLabel(static_cast<unsigned>(index)))
                 : CString();
    }
    return FromWx(value.GetString());
  default: return FromWx(value.GetString());
  }
}
} // namespace

CWxPropertyGridPeer::CWxPropertyGridPeer(CXTPPropertyGrid& grid, wxWindow* pParent)
    : CWxPeer(grid, new wxPropertyGrid(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxPG_SPLITTER_AUTO_CENTER | wxPG_DEFAULT_STYLE | wxBORDER_SIMPLE))
{
  // A static initialiser runs once in the process, so further grids do not register the editors
  // again. It has to come before the first sync, which may already create a property with a spin
  // editor.
  static const bool editors = [] {
    wxPropertyGrid::RegisterAdditionalEditors();
    return true;
  }();
  (void)editors;
  BindToPeer(PropertyGrid(), wxEVT_PG_CHANGED, &CWxPropertyGridPeer::OnChanged);
  BindToPeer(PropertyGrid(), wxEVT_CHAR_HOOK, &CWxPropertyGridPeer::OnEditorKey);
  m_sync.Run();
}

// The cast holds because the constructor hands the base class a wxPropertyGrid.
wxPropertyGrid* CWxPropertyGridPeer::PropertyGrid() const { return static_cast<wxPropertyGrid*>(GetWidget()); }

CXTPPropertyGrid& CWxPropertyGridPeer::Model() const { return static_cast<CXTPPropertyGrid&>(GetWnd()); }

void CWxPropertyGridPeer::OnContentChanged() { m_sync.Schedule(GetWidget()); }

void CWxPropertyGridPeer::Sync()
{
  wxPropertyGrid* widget = PropertyGrid();
  if (!widget || !Model().GetSafeHwnd())
    return;
  // While this scope lives, IsPushing lets OnChanged tell the rebuild's own changes from the
  // user's.
  CPushScope push(*this);
  widget->Freeze();
  widget->Clear();
  // The names start again at item0, which is possible because Clear has just removed the
  // properties that bore them. A category with two items takes item0, item1 and item2 in every
  // rebuild.
  m_nProperties = 0;
  for (INT_PTR i = 0; i < Model().GetCategoryCount(); ++i)
    if (CXTPPropertyGridItem* category = Model().GetCategory(i))
      AddItem(*category, nullptr);
  widget->Thaw();
}

// Adds the item first and then its children, since AppendIn needs a parent that is already in the
// grid.
void CWxPropertyGridPeer::AddItem(CXTPPropertyGridItem& item, wxPGProperty* pParent)
{
  wxPropertyGrid* widget = PropertyGrid();
  const wxString name = wxString::Format("item%d", m_nProperties++);
  wxPGProperty* property = MakeProperty(item, name);
  property = pParent ? widget->AppendIn(pParent, property) : widget->Append(property);
  // This is a plain pointer which the grid does not own. OnChanged reads it back, so the model
  // item has to live as long as its property.
  property->SetClientData(&item);
  for (INT_PTR i = 0; i < item.GetChildCount(); ++i)
    if (CXTPPropertyGridItem* child = item.GetChild(i))
      AddItem(*child, property);
  // Expansion is set once the children are in place. For a category that the model holds collapsed
  // both calls run, and the collapse wins because it comes last.
  if (item.GetChildCount() > 0)
  {
    if (item.IsExpanded() || item.GetKind() == PropertyItemKind::Category)
      widget->Expand(property);
    if (!item.IsExpanded())
      widget->Collapse(property);
  }
}

void CWxPropertyGridPeer::OnChanged(wxPropertyGridEvent& event)
{
  wxPGProperty* property = event.GetProperty();
  if (IsPushing() || !property)
    return;
  auto* item = static_cast<CXTPPropertyGridItem*>(property->GetClientData());
  if (!item || item->GetKind() == PropertyItemKind::Category)
    return;
  // UserSetValue can run the owner's code, which may destroy this peer. The flag is fetched
  // beforehand and read afterwards, so that no member is touched once the peer is gone.
  const auto alive = m_sync.Alive();
  // The model reads and stores (or refuses) the value; the grid then shows what it holds.
  Model().UserSetValue(item, ValueText(*item, *property, event.GetValue()));
  // The refresh is scheduled and not run here, because Sync clears the grid and with it the
  // property this event is about. It is asked for after a refusal too, which brings the old value
  // back.
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxPropertyGridPeer::OnEditorKey(wxKeyEvent& event)
{
  wxPropertyGrid* widget = PropertyGrid();
  const int code = event.GetKeyCode();
  // The dialog takes Enter for itself; in an open editor it commits the typed value.
  if (!widget || !widget->GetEditorControl() || (code != WXK_RETURN && code != WXK_NUMPAD_ENTER))
  {
    event.Skip();
    return;
  }
  // The event is not skipped, so Enter goes no further. Committing a changed value raises
  // wxEVT_PG_CHANGED, which leads to OnChanged.
  widget->CommitChangesFromEditor();
}
