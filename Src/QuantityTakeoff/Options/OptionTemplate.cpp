// Templates of the quantity option dialog and pages.
#include "Options/OptionTemplate.h"

#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{
// Both heights are in dialog units; Label centres the smaller one within the larger.
constexpr int kControlHeight = 12;
constexpr int kLabelHeight = 8;

CDialogItem MakeItem(UINT nID, DialogItemKind kind, const char* pszCaption, const CRect& rect,
                     DWORD dwStyle = 0, DWORD dwStyleOff = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = pszCaption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  item.dwStyleOff = dwStyleOff;
  return item;
}
} // namespace

// A given dwStyle replaces WS_CHILD instead of being added to it, so a caller passing one must
// name the complete window style.
COptionTemplate::COptionTemplate(UINT nIDD, const char* pszCaption, int cx, int cy, DWORD dwStyle)
{
  m_tmpl.nIDD = nIDD;
  m_tmpl.strCaption = pszCaption;
  m_tmpl.size = CSize(cx, cy);
  m_tmpl.strFontFace = "굴림";
  m_tmpl.dwStyle = dwStyle ? dwStyle : WS_CHILD;
}

// The other builder calls end here. Items keep the order of the calls, which in a dialog template
// is also the tab order, and returning the object lets calls be chained.
COptionTemplate& COptionTemplate::Item(CDialogItem item)
{
  m_tmpl.items.push_back(std::move(item));
  return *this;
}

COptionTemplate& COptionTemplate::Group(const char* pszCaption, const CRect& rect)
{
  return Item(MakeItem(static_cast<UINT>(-1), DialogItemKind::GroupBox, pszCaption, rect));
}

// The text starts 2 units lower so that it sits level with a control of the same y: for y = 7 the
// control spans 7 to 19 and the label 9 to 17. The default id of -1 suits texts that are never
// looked up.
COptionTemplate& COptionTemplate::Label(const char* pszCaption, int x, int y, int cx, UINT nID,
                                        DWORD dwStyleOff)
{
  return Item(MakeItem(nID, DialogItemKind::StaticLeft, pszCaption,
                       CRect(x, y + 2, x + cx, y + 2 + kLabelHeight), 0, dwStyleOff));
}

COptionTemplate& COptionTemplate::Check(UINT nID, const char* pszCaption, int x, int y, int cx,
                                        DWORD dwStyleOff)
{
  return Item(MakeItem(nID, DialogItemKind::AutoCheckBox, pszCaption, CRect(x, y, x + cx, y + kControlHeight),
                       0, dwStyleOff));
}

// Fields are right-aligned, as suits numbers.
COptionTemplate& COptionTemplate::Edit(UINT nID, int x, int y, int cx, DWORD dwStyleOff)
{
  return Item(
      MakeItem(nID, DialogItemKind::Edit, "", CRect(x, y, x + cx, y + kControlHeight), ES_RIGHT, dwStyleOff));
}

COptionTemplate& COptionTemplate::Combo(UINT nID, int x, int y, int cx, DWORD dwStyle)
{
  // The template's height includes the list.
  return Item(
      MakeItem(nID, DialogItemKind::ComboBox, "", CRect(x, y, x + cx, y + 80), CBS_DROPDOWNLIST | dwStyle));
}

COptionTemplate& COptionTemplate::Radios(std::initializer_list<std::pair<UINT, const char*>> radios, int x,
                                         int y, int cx)
{
  bool bFirst = true;
  for (const auto& [nID, pszCaption] : radios)
  {
    // WS_GROUP on the first button alone makes the row one exclusive choice; on each button it
    // would split them into groups of one. With x = 10 and cx = 50 the buttons start at 10, 60 and
    // 110.
    Item(MakeItem(nID, DialogItemKind::AutoRadioButton, pszCaption, CRect(x, y, x + cx, y + kControlHeight),
                  bFirst ? WS_GROUP : 0));
    bFirst = false;
    x += cx;
  }
  return *this;
}

COptionTemplate& COptionTemplate::CheckValue(UINT nCheck, const char* pszCaption, UINT nEdit,
                                             const char* pszUnit, int x, int y, int cx)
{
  Check(nCheck, pszCaption, x, y, cx);
  // With x = 10 and cx = 150 the field spans 162 to 202 and the unit text starts at 204. A null or
  // empty unit adds no label.
  Edit(nEdit, x + cx + 2, y, kOptEditWidth);
  if (pszUnit && *pszUnit)
    Label(pszUnit, x + cx + 4 + kOptEditWidth, y, 30);
  return *this;
}

void COptionTemplate::Register()
{
  // The items collected so far reach the resource table here, so this call comes last in a chain.
  CResourceTable::Get().RegisterDialogTemplate(m_tmpl);
}
