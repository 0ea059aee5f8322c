// The property grid control: its categories and the user's entry of a value, which notifies the owner.
#include "PropertyGrid/PropertyGrid.h"

#include "Dialog/EntryCheck.h"

#include "MessageBox.h"

#include <algorithm>
#include <limits>

namespace {

// The bounds matter only for OutOfRange; other callers may pass 0 for both. Any check other than
// NotWhole and OutOfRange shows the not-a-number message.
void ShowRefusal(EntryCheck check, long long minValue, long long maxValue)
{
  CString text = NotANumberMessage();
  if (check == EntryCheck::NotWhole)
    text = NotWholeMessage();
  else if (check == EntryCheck::OutOfRange)
  {
    CString lo, hi;
    lo.Format("%lld", minValue);
    hi.Format("%lld", maxValue);
    text = RangeMessage(lo, hi);
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// "r; g; b" (',' also separates), each a whole number 0-255.
BOOL ReadColor(const CString& text, COLORREF& color)
{
  int parts[3] = {0, 0, 0};
  int start = 0;
  int count = 0;
  // Tokenize sets start to -1 when no part is left, which ends the loop. "10;20,30" gives the
  // parts 10, 20 and 30.
  for (CString part = text.Tokenize(";,", start); start >= 0; part = text.Tokenize(";,", start))
  {
    long long value = 0;
    // The count is tested first, so a fourth part is refused before it could be written past the
    // array.
    if (count == 3 || CheckWholeEntry(part, 0, 255, value) != EntryCheck::Accepted)
      return FALSE;
    parts[count++] = static_cast<int>(value);
  }
  if (count != 3)
    return FALSE;
  // The caller's colour is written only once three valid parts are in, so a refused text leaves it
  // as it was.
  color = RGB(parts[0], parts[1], parts[2]);
  return TRUE;
}

BOOL ReadBool(CString text, BOOL& value)
{
  // The text is a by-value copy, so trimming does not touch the caller's string.
  text.Trim();
  if (text.CompareNoCase("True") == 0 || text == "1")
    value = TRUE;
  else if (text.CompareNoCase("False") == 0 || text == "0")
    value = FALSE;
  else
    return FALSE;
  return TRUE;
}

// Sets the item from the text by its kind; FALSE, with the item unchanged, when the kind refuses it.
BOOL ApplyText(CXTPPropertyGridItem& item, const CString& text)
{
  switch (item.GetKind())
  {
  case PropertyItemKind::Category:
    return FALSE;
  case PropertyItemKind::Text:
    item.SetValue(text);
    return TRUE;
  case PropertyItemKind::Number:
  {
    // Limiting the entry to the range of LONG keeps the cast below from changing the value.
    constexpr long long lo = std::numeric_limits<LONG>::min();
    constexpr long long hi = std::numeric_limits<LONG>::max();
    long long value = 0;
    const EntryCheck check = CheckWholeEntry(text, lo, hi, value);
    if (check != EntryCheck::Accepted)
    {
      ShowRefusal(check, lo, hi);
      return FALSE;
    }
    item.SetNumber(static_cast<LONG>(value));
    return TRUE;
  }
  case PropertyItemKind::Double:
  {
    double value = 0.0;
    if (CheckRealEntry(text, value) != EntryCheck::Accepted)
    {
      // Whatever the check's reason, a refused real number gets the not-a-number message.
      ShowRefusal(EntryCheck::NotANumber, 0, 0);
      return FALSE;
    }
    item.SetDouble(value);
    return TRUE;
  }
  case PropertyItemKind::Bool:
  {
    BOOL value = FALSE;
    // Unlike the two number kinds, a refused check value, colour or list text shows no message.
    if (!ReadBool(text, value))
      return FALSE;
    item.SetBool(value);
    return TRUE;
  }
  case PropertyItemKind::Color:
  {
    COLORREF color = 0;
    if (!ReadColor(text, color))
      return FALSE;
    item.SetColor(color);
    return TRUE;
  }
  case PropertyItemKind::List:
  {
    const std::vector<CString>& choices = item.GetConstraints();
    // The text must equal one of the choices only when the drop-down flag is set; without it a
    // list item takes any text.
    if ((item.GetFlags() & XTP_PGI_DROPDOWN_LIST) && std::find(choices.begin(), choices.end(), text) == choices.end())
      return FALSE;
    item.SetValue(text);
    return TRUE;
  }
  }
  return FALSE;
}

} // namespace

CXTPPropertyGrid::CXTPPropertyGrid() = default;

CXTPPropertyGrid::~CXTPPropertyGrid() = default;

BOOL CXTPPropertyGrid::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
  return CWnd::Create("XTPPropertyGrid", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CXTPPropertyGrid::ResetContent()
{
  // The categories own their subtrees, so every item pointer handed out earlier dangles after
  // this.
  m_categories.clear();
  NotifyPeer(WndAspect::Content);
}

CXTPPropertyGridItem* CXTPPropertyGrid::AddCategory(const CString& strCaption)
{
  // The vector holds pointers to the items, so those returned earlier stay valid when it grows.
  m_categories.push_back(std::make_unique<CXTPPropertyGridItem>(PropertyItemKind::Category, 0, strCaption));
  NotifyPeer(WndAspect::Content);
  return m_categories.back().get();
}

CXTPPropertyGridItem* CXTPPropertyGrid::GetCategory(INT_PTR i) const
{
  if (i < 0 || i >= GetCategoryCount())
    return nullptr;
  return m_categories[static_cast<std::size_t>(i)].get();
}

CXTPPropertyGridItem* CXTPPropertyGrid::FindItem(UINT nID) const
{
  // Categories are searched in the order they were added, so the first one wins when an id occurs
  // twice.
  for (const auto& category : m_categories)
    if (CXTPPropertyGridItem* found = category->FindItem(nID))
      return found;
  return nullptr;
}

BOOL CXTPPropertyGrid::Holds(const CXTPPropertyGridItem* pItem) const
{
  // Climbs to the topmost ancestor and compares addresses with the grid's categories. An item
  // never added to a category is its own top and is not found; a null item is not found either.
  const CXTPPropertyGridItem* pTop = pItem;
  while (pTop && pTop->GetParentItem())
    pTop = pTop->GetParentItem();
  for (const auto& category : m_categories)
    if (category.get() == pTop)
      return TRUE;
  return FALSE;
}

BOOL CXTPPropertyGrid::UserSetValue(CXTPPropertyGridItem* pItem, const CString& strText)
{
  // ApplyText comes last because it changes the item and may show a message; an item of another
  // grid must be turned away before that.
  if (!pItem || !Holds(pItem) || !ApplyText(*pItem, strText))
    return FALSE;
  NotifyPeer(WndAspect::Content);
  // The message is sent after the value is set, and SendMessage returns only when the owner has
  // handled it, so the owner already reads the new value from the item.
  if (CWnd* pOwner = GetOwner())
    pOwner->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_ITEMVALUE_CHANGED, reinterpret_cast<LPARAM>(pItem));
  return TRUE;
}

void CXTPPropertyGrid::TakeOverFrom(CWnd& standIn)
{
  if (auto* pGrid = dynamic_cast<CXTPPropertyGrid*>(&standIn); pGrid && pGrid != this)
  {
    m_categories = std::move(pGrid->m_categories);
    m_bVariableHeight = pGrid->m_bVariableHeight;
  }
  CWnd::TakeOverFrom(standIn);
}
