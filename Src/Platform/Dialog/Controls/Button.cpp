// Check states and clicks of buttons, and the radio group a click clears.
#include "Controls/Button.h"

#include "Controls/RadioGroup.h"
#include "Controls/StandIn.h"

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// StoreCheck relies on this list: a button of any other kind is held at unchecked, whatever it is
// told to store.
bool CButton::IsCheckable() const
{
  switch (Kind())
  {
  case BS_CHECKBOX:
  case BS_AUTOCHECKBOX:
  case BS_3STATE:
  case BS_AUTO3STATE:
  case BS_RADIOBUTTON:
  case BS_AUTORADIOBUTTON:
    return true;
  default:
    return false;
  }
}

BOOL CButton::IsRadioButton() const
{
  return Kind() == BS_RADIOBUTTON || Kind() == BS_AUTORADIOBUTTON;
}

int CButton::GetCheck() const
{
  return Exists("GetCheck") ? static_cast<int>(m_state.nCheck) : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
  // The change goes out as a message, which DefWindowProc passes to StoreCheck, so calls and
  // messages obey the same rules.
  if (Exists("SetCheck"))
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

HBITMAP CButton::SetBitmap(HBITMAP hBitmap)
{
  if (!Exists("SetBitmap"))
    return nullptr;
  // The old handle is read before the assignment below replaces it, because it is the return
  // value.
  const HBITMAP previous = const_cast<HBITMAP>(m_state.pBitmap.get());
  m_state.pBitmap = CBitmap::SharePicture(hBitmap);
  NotifyPeer(WndAspect::Content);
  return previous;
}

HBITMAP CButton::GetBitmap() const
{
  return Exists("GetBitmap") ? const_cast<HBITMAP>(m_state.pBitmap.get()) : nullptr;
}

UINT CButton::GetState() const
{
  if (!Exists("GetState"))
    return 0;
  // The check value uses the two low bits and the flags the bits above: checked, pressed and
  // focused is 1 + 4 + 8 = 13.
  return m_state.nCheck | (m_state.bHighlight ? BST_PUSHED : 0) | (GetFocus() == this ? BST_FOCUS : 0);
}

void CButton::SetState(BOOL bHighlight)
{
  if (Exists("SetState"))
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}

UINT CButton::GetButtonStyle() const
{
  return Exists("GetButtonStyle") ? Kind() : 0;
}

void CButton::SetButtonStyle(UINT nStyle, BOOL /*bRedraw*/)
{
  // Only the type bits change, so other style bits passed in nStyle are ignored.
  if (Exists("SetButtonStyle"))
    ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
}

// Brings the value into the range the kind allows before storing it: 2 becomes 1 on a two-state
// button, 5 becomes 1 on any checkable one, and a push button gets 0.
void CButton::StoreCheck(UINT nCheck)
{
  if (!IsCheckable())
    nCheck = BST_UNCHECKED;
  else if (nCheck == BST_INDETERMINATE && Kind() != BS_3STATE && Kind() != BS_AUTO3STATE)
    nCheck = BST_CHECKED;
  else if (nCheck > BST_INDETERMINATE)
    nCheck = BST_CHECKED;
  // An unchanged value sends no notice to the peer.
  if (m_state.nCheck == nCheck)
    return;
  m_state.nCheck = nCheck;
  NotifyPeer(WndAspect::Content);
}

// Returns the radio buttons in the same group as button, itself included if it is one, in the
// order of the parent's children. With bStartsGroup the button counts as the start of a group even
// without WS_GROUP. Without a parent the list is empty.
std::vector<CButton*> RadioButtonsOfGroup(CButton& button, bool bStartsGroup)
{
  std::vector<CButton*> radios;
  CWnd* pParent = button.GetParent();
  if (!pParent)
    return radios;
  const std::vector<CWnd*>& siblings = pParent->GetChildren();
  std::vector<bool> startsGroup;
  int self = -1;
  for (CWnd* pSibling : siblings)
  {
    // The flag for this sibling is not added yet, so the current size is its index.
    if (pSibling == &button)
      self = static_cast<int>(startsGroup.size());
    startsGroup.push_back((bStartsGroup && pSibling == &button) || (pSibling->GetStyle() & WS_GROUP) != 0);
  }
  const CGroupSpan span = GroupSpanAround(startsGroup, self);
  // The span includes its last index, and a negative first index ends the loop at once. Other
  // controls within the span are passed over.
  for (int i = span.first; i >= 0 && i <= span.last; ++i)
    if (auto* pRadio = dynamic_cast<CButton*>(siblings[i]); pRadio && pRadio->IsRadioButton())
      radios.push_back(pRadio);
  return radios;
}

void CButton::ClearOtherRadios()
{
  // The others are cleared through StoreCheck, so the parent gets no BN_CLICKED for them.
  for (CButton* pRadio : RadioButtonsOfGroup(*this))
    if (pRadio != this)
      pRadio->StoreCheck(BST_UNCHECKED);
}

void CButton::UserClick()
{
  if (!Exists("UserClick") || !IsWindowEnabled())
    return;
  switch (Kind())
  {
  case BS_AUTOCHECKBOX:
    StoreCheck(m_state.nCheck == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
    break;
  case BS_AUTO3STATE:
    // Steps through 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
    StoreCheck((m_state.nCheck + 1) % 3);
    break;
  case BS_AUTORADIOBUTTON:
    StoreCheck(BST_CHECKED);
    ClearOtherRadios();
    break;
  // Kinds without automatic checking keep their state, and the parent decides what to do on the
  // click.
  default:
    break;
  }
  // Sent after the state is stored, so a handler that asks for the check sees the new value.
  NotifyParentCommand(BN_CLICKED);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case BM_GETCHECK:
    return m_state.nCheck;
  case BM_SETCHECK:
    StoreCheck(static_cast<UINT>(wParam));
    return 0;
  case BM_GETSTATE:
    return GetState();
  case BM_SETSTATE:
    // Any nonzero wParam is stored as TRUE.
    m_state.bHighlight = wParam ? TRUE : FALSE;
    NotifyPeer(WndAspect::Content);
    return 0;
  case BM_CLICK:
    UserClick();
    return 0;
  case WM_DESTROY:
    // A window made again starts unchecked, as a new control does.
    m_state = CState{};
    break;
  default:
    break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

void CButton::TakeOverFrom(CWnd& standIn)
{
  // Check, highlight and picture all sit in m_state, so naming that one member covers them.
  TakeOverState(*this, standIn, &CButton::m_state);
}
