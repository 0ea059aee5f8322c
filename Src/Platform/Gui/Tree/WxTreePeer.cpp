// The realised tree control.
#include "Tree/WxTreePeer.h"

#include "Peers/PeerEvents.h"
#include "FrontEnd/WxImages.h"
#include "FrontEnd/WxText.h"
#include "Grid/WxGridLook.h"
#include "Resources/ImageList.h"
#include "Tree/CustomOptionsTreeCtrl.h"
#include "Tree/XTTreeCtrl.h"
#include "Window/Input.h"
#include "Window/Messages.h"

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/generic/dragimgg.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

namespace
{
// The model item a widget item shows.
class CTreeItemData : public wxTreeItemData
{
public:
  // The widget deletes this object with its item, so DeleteAllItems in a sync frees it.
  explicit CTreeItemData(HTREEITEM hItem) : m_hItem(hItem) {}
  HTREEITEM m_hItem;
};

long TreeStyle(DWORD dwStyle)
{
  // The root is hidden because the model's top-level items have no common visible parent, while
  // the widget needs a single root.
  long style = wxTR_HIDE_ROOT | wxTR_SINGLE;
  if (dwStyle & TVS_HASBUTTONS)
    style |= wxTR_HAS_BUTTONS;
  else
    style |= wxTR_NO_BUTTONS;
  if (dwStyle & TVS_LINESATROOT)
    style |= wxTR_LINES_AT_ROOT;
  // The sense is reversed here: the widget draws lines unless told not to, so the missing model
  // style sets the flag.
  if (!(dwStyle & TVS_HASLINES))
    style |= wxTR_NO_LINES;
  if (dwStyle & TVS_EDITLABELS)
    style |= wxTR_EDIT_LABELS;
  if (dwStyle & TVS_FULLROWSELECT)
    style |= wxTR_FULL_ROW_HIGHLIGHT;
  return style;
}

// The state images of check-box trees: the clear and the ticked check box of the toolkit's theme,
// then the clear and the chosen radio button (the look of an option tree's radio items).
constexpr int kRadioStateOffset = 2;

wxImageList* MakeCheckStateImages(wxWindow* pWindow)
{
  const wxSize size = wxRendererNative::Get().GetCheckBoxSize(pWindow);
  auto* list = new wxImageList(size.x, size.y, true, 4);
  // The loops give the indexes 0 clear box, 1 ticked box, 2 clear radio button and 3 chosen radio
  // button. kRadioStateOffset relies on the radio pair following the box pair.
  for (const bool bRadio : {false, true})
    for (int flags : {0, static_cast<int>(wxCONTROL_CHECKED)})
    {
      wxBitmap bitmap(size.x, size.y);
      {
        // The drawing context must end before the bitmap is added, since it holds the bitmap while
        // it lives.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (bRadio)
          wxRendererNative::Get().DrawRadioBitmap(pWindow, dc, wxRect(size), flags);
        else
          wxRendererNative::Get().DrawCheckBox(pWindow, dc, wxRect(size), flags);
      }
      list->Add(bitmap);
    }
  return list;
}

// Whether the item shows a radio item of an option tree, which gets the radio look.
bool IsOptionRadioItem(const CTreeCtrl& tree, HTREEITEM hItem)
{
  // For a tree of another class the cast gives null, and so no item of it gets the radio look.
  const auto* pOptionTree = dynamic_cast<const CCustomOptionsTreeCtrl*>(&tree);
  const CCustomOptions* pOptions = pOptionTree ? pOptionTree->GetOptions() : nullptr;
  if (!pOptions)
    return false;
  const auto& items = pOptions->GetItems();
  // Searches the options for the one shown by hItem. An item that belongs to no option runs
  // through the loop and counts as not radio.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (pOptionTree->GetItemOfOption(i) == hItem)
      return items[i].IsRadio() != FALSE;
  return false;
}

// The images of a model list, or nullptr.
wxImageList* ImagesOf(const CImageList* pList)
{
  // The caller receives the new list and must hand it on; Sync does so with the Assign calls,
  // which make the widget its owner.
  return pList && pList->IsCreated() ? MakeWxImageList(*pList) : nullptr;
}

} // namespace

CWxTreePeer::CWxTreePeer(CTreeCtrl& tree, wxWindow* pParent)
    : CWxPeer(tree, new wxTreeCtrl(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   TreeStyle(tree.GetStyle()) | wxBORDER_SIMPLE))
{
  wxTreeCtrl* widget = Tree();
  BindToPeer(widget, wxEVT_TREE_SEL_CHANGING, &CWxTreePeer::OnSelChanging);
  BindToPeer(widget, wxEVT_TREE_ITEM_EXPANDING, &CWxTreePeer::OnExpanding);
  // Collapsing shares the handler of expanding, because the model is asked to toggle in both
  // cases.
  BindToPeer(widget, wxEVT_TREE_ITEM_COLLAPSING, &CWxTreePeer::OnExpanding);
  BindToPeer(widget, wxEVT_TREE_STATE_IMAGE_CLICK, &CWxTreePeer::OnStateImageClick);
  BindToPeer(widget, wxEVT_TREE_ITEM_ACTIVATED, &CWxTreePeer::OnActivated);
  BindToPeer(widget, wxEVT_TREE_ITEM_RIGHT_CLICK, &CWxTreePeer::OnRightClick);
  BindToPeer(widget, wxEVT_TREE_BEGIN_LABEL_EDIT, &CWxTreePeer::OnBeginLabelEdit);
  BindToPeer(widget, wxEVT_TREE_END_LABEL_EDIT, &CWxTreePeer::OnEndLabelEdit);
  BindToPeer(widget, wxEVT_TREE_BEGIN_DRAG, &CWxTreePeer::OnBeginDrag);
  BindToPeer(widget, wxEVT_CHAR_HOOK, &CWxTreePeer::OnEditorKey);
  m_sync.Run();
}

// A peer destroyed during a drag still holds the mouse and has handlers bound to it; both are
// given back here.
CWxTreePeer::~CWxTreePeer() { EndDragImage(); }

wxTreeCtrl* CWxTreePeer::Tree() const { return static_cast<wxTreeCtrl*>(GetWidget()); }

CTreeCtrl& CWxTreePeer::Model() const { return static_cast<CTreeCtrl&>(GetWnd()); }

wxTreeItemId CWxTreePeer::FindWxItem(HTREEITEM hItem) const
{
  const auto found = m_wxItems.find(hItem);
  return found == m_wxItems.end() ? wxTreeItemId() : wxTreeItemId(found->second);
}

// The hidden root carries no data and therefore gives null, as an invalid id does.
HTREEITEM CWxTreePeer::ModelItem(const wxTreeItemId& item) const
{
  const auto* data = item.IsOk() && Tree() ? static_cast<CTreeItemData*>(Tree()->GetItemData(item)) : nullptr;
  return data ? data->m_hItem : nullptr;
}

void CWxTreePeer::OnContentChanged() { m_sync.Schedule(GetWidget()); }

// Rebuilds the widget from nothing each time, so every wxTreeItemId from before the call is
// invalid afterwards. Code that has to recognise an item across a sync keeps the HTREEITEM.
void CWxTreePeer::Sync()
{
  wxTreeCtrl* widget = Tree();
  if (!widget || !Model().GetSafeHwnd())
    return;
  CPushScope push(*this);
  widget->Freeze();
  widget->DeleteAllItems();
  m_wxItems.clear();
  // OnSelChanging compares this count before and after a flush to learn whether the items were
  // rebuilt.
  ++m_nBuilds;
  // The image lists are set before any item is added, because ShowState checks indexes against
  // them. AssignImageList passes ownership to the widget.
  if (wxImageList* images = ImagesOf(Model().GetImageList(TVSIL_NORMAL)))
    widget->AssignImageList(images);
  else
    widget->SetImageList(nullptr);
  // Check boxes take precedence: with this style the model's own state images are not looked at.
  if (Model().GetStyle() & TVS_CHECKBOXES)
    widget->AssignStateImageList(MakeCheckStateImages(widget));
  else if (wxImageList* states = ImagesOf(Model().GetImageList(TVSIL_STATE)))
    widget->AssignStateImageList(states);
  // The value -1 means that the model sets no background, and the widget then keeps its own.
  if (const COLORREF bk = Model().GetBkColor(); bk != static_cast<COLORREF>(-1))
    widget->SetBackgroundColour(ToWxColour(bk));
  const wxTreeItemId root = widget->AddRoot(wxString());
  AddChildren(TVI_ROOT, root);
  // Selecting raises wxEVT_TREE_SEL_CHANGING, which OnSelChanging lets through because the push
  // scope is still open.
  if (const wxTreeItemId selected = FindWxItem(Model().GetSelectedItem()); selected.IsOk())
    widget->SelectItem(selected);
  widget->Thaw();
}

void CWxTreePeer::AddChildren(HTREEITEM hParent, const wxTreeItemId& parent)
{
  wxTreeCtrl* widget = Tree();
  for (HTREEITEM hItem = Model().GetChildItem(hParent); hItem; hItem = Model().GetNextSiblingItem(hItem))
  {
    const wxTreeItemId item = widget->AppendItem(parent, ToWx(Model().GetItemText(hItem)),
                                                 -1, -1, new CTreeItemData(hItem));
    m_wxItems[hItem] = item.GetID();
    ShowState(hItem, item);
    AddChildren(hItem, item);
    // Expanding follows the recursion, as the item needs its children first.
    if (Model().GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED)
      widget->Expand(item);
  }
}

// Works on an item just created, so it sets what the model asks for and has nothing to clear from
// an earlier state.
void CWxTreePeer::ShowState(HTREEITEM hItem, const wxTreeItemId& item)
{
  wxTreeCtrl* widget = Tree();
  int nImage = 0, nSelected = 0;
  if (widget->GetImageList() && Model().GetItemImage(hItem, nImage, nSelected))
  {
    const int count = widget->GetImageList()->GetImageCount();
    // An index past the end of the list becomes -1, which means no image.
    widget->SetItemImage(item, nImage < count ? nImage : -1, wxTreeItemIcon_Normal);
    widget->SetItemImage(item, nSelected < count ? nSelected : -1, wxTreeItemIcon_Selected);
  }
  // The state image stands in bits 12 to 15 and counts from 1, with 0 for none. A ticked box has
  // 0x2000, which gives 2 and so widget image 1; for a radio item the offset makes it 4 and so
  // image 3, the chosen button.
  UINT stateImage = (Model().GetItemState(hItem, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12;
  if (stateImage > 0 && (Model().GetStyle() & TVS_CHECKBOXES) && IsOptionRadioItem(Model(), hItem))
    stateImage += kRadioStateOffset;
  if (stateImage > 0 && widget->GetStateImageList() &&
      static_cast<int>(stateImage) <= widget->GetStateImageList()->GetImageCount())
    widget->SetItemState(item, static_cast<int>(stateImage) - 1);
  if (Model().GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD)
    widget->SetItemBold(item, true);
  if (const auto* xt = dynamic_cast<const CXTTreeCtrl*>(&Model()))
  {
    // A colour of 0 leaves the widget's text colour as it is.
    if (const COLORREF color = xt->GetItemColor(hItem))
      widget->SetItemTextColour(item, ToWxColour(color));
    if (xt->GetItemBold(hItem))
      widget->SetItemBold(item, true);
  }
}

void CWxTreePeer::OnSelChanging(wxTreeEvent& event)
{
  if (IsPushing())
  {
    event.Skip();
    return;
  }
  // The model selects (its handlers may veto); the widget then shows its selection.
  event.Veto();
  // The clicked item is read before a pending refresh rebuilds the widget's items; it counts while
  // the model still shows it after that refresh.
  const HTREEITEM hItem = ModelItem(event.GetItem());
  // Flush may run Sync. The count tells afterwards whether the item id in this event still names a
  // live item.
  const unsigned nBuilds = m_nBuilds;
  m_sync.Flush();
  // After a rebuild the old id is kept for comparison only, paired with its model item, so that
  // OnActivated can recognise the second half of a double-click. Without a rebuild both are
  // cleared, and no older pair remains.
  m_rebuiltClickItem = m_nBuilds != nBuilds ? event.GetItem().GetID() : nullptr;
  m_hRebuiltClickItem = m_rebuiltClickItem ? hItem : nullptr;
  const auto alive = m_sync.Alive();
  // The handle is looked up before use, because an item that the flush found gone from the model
  // must not be passed to it.
  if (hItem && FindWxItem(hItem).IsOk())
    Model().UserSelect(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::OnExpanding(wxTreeEvent& event)
{
  // Sync's own Expand calls arrive here too and must succeed. A user's click is vetoed instead and
  // toggles the model, and the scheduled rebuild then shows the result.
  if (IsPushing())
  {
    event.Skip();
    return;
  }
  event.Veto();
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(event.GetItem()))
    Model().UserToggleExpand(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::OnStateImageClick(wxTreeEvent& event)
{
  // Model handlers may destroy this peer, so the flag is fetched before the call and read after
  // it.
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(event.GetItem()))
    Model().UserToggleCheck(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::OnActivated(wxTreeEvent& event)
{
  const auto alive = m_sync.Alive();
  // The double-click's first half may have rebuilt the items: its item id names a deleted item.
  const BOOL bRebuilt = event.GetItem().GetID() && event.GetItem().GetID() == m_rebuiltClickItem;
  // The remembered handle is taken without asking the widget, as looking up the data of a deleted
  // item would read freed memory. The test for a non-null id above keeps an empty event from
  // matching an empty record.
  HTREEITEM hItem = bRebuilt ? m_hRebuiltClickItem : ModelItem(event.GetItem());
  // The record serves one double-click; the widget could later reuse the same address for another
  // item.
  m_rebuiltClickItem = nullptr;
  if (hItem && FindWxItem(hItem).IsOk())
    Model().UserDoubleClick(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::OnRightClick(wxTreeEvent& event)
{
  const auto alive = m_sync.Alive();
  if (HTREEITEM hItem = ModelItem(event.GetItem()))
    Model().UserRightClick(hItem);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

// The id is recorded only when the edit really opens. OnEditorKey needs it to end the edit, and
// OnEndLabelEdit clears it.
void CWxTreePeer::OnBeginLabelEdit(wxTreeEvent& event)
{
  HTREEITEM hItem = ModelItem(event.GetItem());
  // The model opens its label edit (its handler may refuse); the widget's editor opens with it.
  if (!hItem || !Model().EditLabel(hItem))
    event.Veto();
  else
    m_editedItem = event.GetItem().GetID();
}

void CWxTreePeer::OnEditorKey(wxKeyEvent& event)
{
  wxTreeCtrl* widget = Tree();
  const int code = event.GetKeyCode();
  const bool enter = code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
  // The dialog takes Enter and Escape for itself; in the open label editor they end the edit.
  if (!widget || !m_editedItem || !widget->GetEditControl() || (!enter && code != WXK_ESCAPE))
  {
    event.Skip();
    return;
  }
  // The second argument discards the text: false for Enter, true for Escape. Both ways lead to
  // OnEndLabelEdit, and since the event is not skipped the dialog does not close.
  widget->EndEditLabel(wxTreeItemId(m_editedItem), !enter);
}

void CWxTreePeer::OnEndLabelEdit(wxTreeEvent& event)
{
  // Cleared before the model is called, so that code run from there no longer finds an open edit.
  m_editedItem = nullptr;
  // The widget's label never changes by itself: the model keeps or refuses the text.
  event.Veto();
  HTREEITEM hItem = ModelItem(event.GetItem());
  const auto alive = m_sync.Alive();
  if (hItem && !event.IsEditCancelled())
    Model().UserEndLabelEdit(hItem, FromWx(event.GetLabel()));
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::OnBeginDrag(wxTreeEvent& event)
{
  HTREEITEM hItem = ModelItem(event.GetItem());
  const auto alive = m_sync.Alive();
  // The order of the tests matters: the flag is read after UserBeginDrag, whose handlers may have
  // destroyed the peer. The event is not allowed explicitly, so the widget starts no drag of its
  // own.
  if (!hItem || !Model().UserBeginDrag(hItem) || !*alive)
    return;
  wxTreeCtrl* widget = Tree();
  // The model took the mouse for its drag: the item's picture follows the pointer until release.
  if (!widget || !CWnd::GetCapture() || m_pDragImage)
    return;
  // The constructor of the drag image takes the id by non-const reference, hence the copy.
  wxTreeItemId dragged = event.GetItem();
  m_pDragImage = std::make_unique<wxGenericDragImage>(*widget, dragged);
  const wxRect row = [&] {
    wxRect rect;
    widget->GetBoundingRect(event.GetItem(), rect, true);
    return rect;
  }();
  const wxPoint pointer = widget->ScreenToClient(wxGetMousePosition());
  // The hot spot is the pointer's place within the label. With the pointer at (50, 45) and the
  // label at (40, 40) it is (10, 5), so the picture stays where it was gripped.
  m_pDragImage->BeginDrag(pointer - row.GetTopLeft(), widget);
  m_pDragImage->Show();
  m_pDragImage->Move(pointer);
  // These two handlers exist only while a drag runs; EndDragImage unbinds them with the same
  // arguments.
  widget->Bind(wxEVT_MOTION, &CWxTreePeer::OnDragMotion, this);
  widget->Bind(wxEVT_LEFT_UP, &CWxTreePeer::OnDragRelease, this);
  // With the capture, movement and release reach the widget outside its bounds as well.
  if (!widget->HasCapture())
    widget->CaptureMouse();
}

// Turns the pointer's place into a mouse message for the model window that holds the capture, in
// that window's client coordinates. A window with a widget converts through it, another through
// its own ScreenToClient. Without a capture nothing is sent.
void CWxTreePeer::DeliverToCapture(UINT message)
{
  CWnd* pCapture = CWnd::GetCapture();
  if (!pCapture)
    return;
  wxPoint pointer = wxGetMousePosition();
  if (wxWindow* target = GetRealisedWindow(pCapture))
    pointer = target->ScreenToClient(pointer);
  else
  {
    CPoint point(pointer.x, pointer.y);
    pCapture->ScreenToClient(&point);
    pointer = wxPoint(point.x, point.y);
  }
  MSG msg;
  msg.hwnd = pCapture->GetSafeHwnd();
  msg.message = message;
  // A move reports the left button as held, a release no longer does.
  msg.wParam = message == WM_MOUSEMOVE ? MK_LBUTTON : 0;
  // Each coordinate keeps its low 16 bits. Left of the window, -5 is packed as 0xFFFB, which reads
  // as -5 again when taken as a signed 16-bit value.
  msg.lParam = MAKELPARAM(static_cast<WORD>(pointer.x), static_cast<WORD>(pointer.y));
  DeliverInput(msg);
}

void CWxTreePeer::OnDragMotion(wxMouseEvent& event)
{
  if (m_pDragImage && Tree())
    m_pDragImage->Move(event.GetPosition());
  const auto alive = m_sync.Alive();
  DeliverToCapture(WM_MOUSEMOVE);
  // The model may give up its capture while it handles the move; the drag is then over and the
  // picture goes. The flag is tested first, since the peer may be gone too.
  if (*alive && !CWnd::GetCapture())
    EndDragImage();
}

void CWxTreePeer::OnDragRelease(wxMouseEvent&)
{
  const auto alive = m_sync.Alive();
  // The picture, the handlers and the mouse are given up before the model sees the release,
  // because its drop code may open windows or destroy this peer.
  EndDragImage();
  DeliverToCapture(WM_LBUTTONUP);
  if (*alive)
    m_sync.Schedule(GetWidget());
}

void CWxTreePeer::EndDragImage()
{
  // Does nothing without a running drag, so the destructor and the drag handlers may call it at
  // any point.
  if (!m_pDragImage)
    return;
  m_pDragImage->Hide();
  m_pDragImage->EndDrag();
  m_pDragImage.reset();
  if (wxTreeCtrl* widget = Tree())
  {
    widget->Unbind(wxEVT_MOTION, &CWxTreePeer::OnDragMotion, this);
    widget->Unbind(wxEVT_LEFT_UP, &CWxTreePeer::OnDragRelease, this);
    // Ending the drag image may already have released the mouse, and releasing a capture that is
    // not held is an error in the toolkit.
    if (widget->HasCapture())
      widget->ReleaseMouse();
  }
}
