// The customise sheet's three read-only pages, each a list of lines made from the frame's tables.
#include "Frame/CustomizeSheet.h"

#include "Frame/AccelTable.h"
#include "Frame/RibbonTable.h"

#include "Controls/ListBox.h"
#include "Dialog/DataExchange.h"
#include "Dialog/PropertyPage.h"
#include "Dialog/PropertySheet.h"
#include "Resources/ResourceTable.h"
#include "Window/Messages.h"
#include "Window/Styles.h"

#include <vector>

namespace
{

// clang-format off
constexpr UINT IDD_CUSTOMIZE_COMMANDS = 35011, IDD_CUSTOMIZE_KEYBOARD = 35012, IDD_CUSTOMIZE_OPTIONS = 35013;
constexpr UINT IDC_CUSTOMIZE_LIST = 35021;
// clang-format on

void RegisterPageTemplate(UINT nIDD, const char* pszCaption)
{
  // The resource table outlives one showing of the sheet, so a later call finds the id already
  // registered and keeps the first template with its caption.
  if (CResourceTable::Get().FindDialogTemplate(nIDD))
    return;
  CDialogItem list;
  list.nID = IDC_CUSTOMIZE_LIST;
  list.kind = DialogItemKind::ListBox;
  // With a page size of 300 by 200, the right and bottom edges at 293 and 193 leave the same
  // margin of 7 as the left and top.
  list.rect = {7, 7, 293, 193};
  list.dwStyle = WS_VSCROLL;
  CDialogTemplate page;
  page.nIDD = nIDD;
  page.strCaption = pszCaption;
  page.size = CSize(300, 200);
  page.strFontFace = "굴림";
  page.dwStyle = WS_CHILD;
  page.items = {list};
  CResourceTable::Get().RegisterDialogTemplate(page);
}

// Modifiers come first, in the fixed order Ctrl, Alt, Shift, and then the key: kAccelControl with
// kAccelShift and 'Z' gives "Ctrl+Shift+Z".
CString KeyText(const CAccelKey& key)
{
  CString strText;
  if (key.fModifiers & kAccelControl)
    strText += "Ctrl+";
  if (key.fModifiers & kAccelAlt)
    strText += "Alt+";
  if (key.fModifiers & kAccelShift)
    strText += "Shift+";
  switch (key.nKey)
  {
  case VK_BACK:
    strText += "Backspace";
    break;
  case VK_DELETE:
    strText += "Delete";
    break;
  case VK_INSERT:
    strText += "Insert";
    break;
  case VK_LEFT:
    strText += "Left";
    break;
  case VK_RIGHT:
    strText += "Right";
    break;
  case VK_UP:
    strText += "Up";
    break;
  case VK_DOWN:
    strText += "Down";
    break;
  default:
    // The twelve function keys have consecutive codes, so VK_F1 + 4 prints as F5. Other codes are
    // appended as a character, which suits letters and digits because their virtual-key codes are
    // their ASCII codes.
    if (key.nKey >= VK_F1 && key.nKey < VK_F1 + 12)
      strText.AppendFormat("F%u", key.nKey - VK_F1 + 1);
    else
      strText += static_cast<char>(key.nKey);
  }
  return strText;
}

class CListPage : public CPropertyPage
{
public:
  CListPage(UINT nIDD, std::vector<CString> lines) : CPropertyPage(nIDD), m_lines(std::move(lines)) {}

  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_CUSTOMIZE_LIST, m_list); }
  BOOL OnInitDialog() override
  {
    // The base class runs the data exchange that ties m_list to the list control, so it must come
    // before the first AddString.
    CPropertyPage::OnInitDialog();
    for (const CString& strLine : m_lines)
      m_list.AddString(strLine);
    return TRUE;
  }

private:
  std::vector<CString> m_lines;
  CListBox m_list;
};

std::vector<CString> CommandLines()
{
  std::vector<CString> lines;
  for (const CRibbonTab& tab : GetRibbonTabs())
    for (const CRibbonGroup& group : tab.groups)
      for (const CRibbonControl& control : group.controls)
      {
        CString strLine;
        strLine.Format("%s > %s: %s (%u)", tab.pszCaption, group.pszCaption, control.pszCaption, control.nId);
        lines.push_back(strLine);
      }
  return lines;
}

std::vector<CString> KeyboardLines()
{
  std::vector<CString> lines;
  for (const CAccelKey& key : GetFrameAccelTable())
  {
    CString strLine;
    // GetString passes a plain char pointer, which %s needs. The temporary from KeyText lives
    // until the end of the statement.
    strLine.Format("%s\t%u", KeyText(key).GetString(), key.nCmd);
    lines.push_back(strLine);
  }
  return lines;
}

std::vector<CString> OptionLines(int nColourTheme)
{
  const char* const kThemes[] = {"블루", "시닉", "블랙", "화이트"};
  CString strTheme;
  // An index outside 0 to 3 names theme 0, the same fallback GetColourTheme uses for the colours.
  strTheme.Format("테마: %s", kThemes[nColourTheme >= 0 && nColourTheme < 4 ? nColourTheme : 0]);
  return {strTheme, "리본: 탭 9개, 큰 단추", "도구 설명: 0.9초 후 표시"};
}

} // namespace

void ShowCustomizeSheet(int nPage, int nColourTheme)
{
  RegisterPageTemplate(IDD_CUSTOMIZE_COMMANDS, "명령");
  RegisterPageTemplate(IDD_CUSTOMIZE_KEYBOARD, "키보드");
  RegisterPageTemplate(IDD_CUSTOMIZE_OPTIONS, "옵션");
  // The sheet is given pointers to these local pages. They are declared before it and so destroyed
  // after it, and DoModal returns before any of them goes away.
  CListPage commands(IDD_CUSTOMIZE_COMMANDS, CommandLines());
  CListPage keyboard(IDD_CUSTOMIZE_KEYBOARD, KeyboardLines());
  CListPage options(IDD_CUSTOMIZE_OPTIONS, OptionLines(nColourTheme));
  CPropertySheet sheet("사용자 지정", nullptr, static_cast<UINT>(nPage));
  sheet.AddPage(&commands);
  sheet.AddPage(&keyboard);
  sheet.AddPage(&options);
  sheet.DoModal();
}
