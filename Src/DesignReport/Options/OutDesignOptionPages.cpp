// The report option pages: their templates, the check-box lists and the environment fields.
#include "Options/OutDesignOptionPages.h"

#include "Dialog/ReportTemplateItem.h"
#include "Options/OutDesignOptionEdit.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/OutDesignItemList.h"

#include "Controls/ComboBox.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <vector>

namespace
{
using K = DialogItemKind;

// clang-format off
constexpr int kPageWidth = 200;         // dialog units
constexpr int kPageHeight = 170;
constexpr int kListColumnWidth = 250;   // pixels
// Shared by the labels, the group box and the notes, so none of them can be looked up by its ID.
constexpr UINT IDC_STATIC_ITEM = static_cast<UINT>(-1);

// The environment page's controls.
constexpr UINT IDC_COMBO_EXTENSION = 5029;
// The IDs of these controls equal the EOptionField values, so a refused field also gives its
// control; change both together.
constexpr UINT IDC_COMBO_FONT      = 5022;
constexpr UINT IDC_COMBO_SIZE      = 5023;
constexpr UINT IDC_EDIT_ROWS       = 12001;
constexpr UINT IDC_EDIT_MARGIN[4]  = {5025, 5026, 5027, 5028}; // top, bottom, left, right
constexpr UINT IDC_CHECK_DEFAULT   = 5024;
// Entry i reads as the number i, which lets the edit copy use the index as the font size.
constexpr int kSizeCount = 21;          // "0" .. "20"

// Has to contain "굴림체", the font ClickUseDefault puts into the edit copy, since the drop-down list
// takes no free text.
const char* const kFonts[] = {"굴림", "굴림체", "궁서", "궁서체", "돋움", "돋움체", "바탕", "바탕체"};
const char* const kMarginLabels[4] = {"위쪽 여백", "아래쪽 여백", "왼쪽 여백", "오른쪽 여백"};
const char* const kNotes[] = {"주) 사용자 글꼴 및 글자크기,여백을 사용한 경우", "출력물의 페이지설정 및 출력형태가 잘못",
                              "될 수 있습니다.", "주) 여백을 조정하시면 출력속도가 저하됩니다."};
// clang-format on

void RegisterPage(UINT nIDD, const char* pszCaption, std::vector<CDialogItem> items)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = pszCaption;
  t.size = CSize(kPageWidth, kPageHeight);
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  t.items = std::move(items);
  // The page constructors come through here, so the template is known under its ID before the
  // page's window is created from it.
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A list page: the check-box list over its two buttons, then the page's own items.
std::vector<CDialogItem> ListPageItems(UINT nListID)
{
  CDialogItem list = ReportItem(nListID, K::Custom, "", CRect(6, 6, kPageWidth - 6, 130),
                          LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  // A custom item is created from a window class given by name, here the common list view.
  list.strClassName = "SysListView32";
  // Both list pages use the same two button IDs, so the message map of COutDesignListPage serves
  // them both.
  return {list, ReportItem(COutDesignListPage::IDC_BUTTON_ALL, K::PushButton, "전체선택", CRect(6, 134, 56, 148)),
          ReportItem(COutDesignListPage::IDC_BUTTON_NONE, K::PushButton, "전체해제", CRect(60, 134, 110, 148))};
}

void RegisterItemsPage()
{
  std::vector<CDialogItem> items = ListPageItems(COutDesignXLPropPage::IDC_LIST);
  items.push_back(ReportItem(COutDesignXLPropPage::IDC_CHECK_APPENDIX, K::AutoCheckBox, "InPut, OutPut 부록처리",
                       CRect(6, 152, 130, 164)));
  RegisterPage(COutDesignXLPropPage::IDD, "출력 항목", std::move(items));
}

void RegisterExcelPage()
{
  const int x = 84;
  // A combo box's rectangle includes its dropped list: the font box spans 22 to 120 although the
  // next row starts at 38.
  std::vector<CDialogItem> items = {
      ReportItem(IDC_STATIC_ITEM, K::StaticLeft, "Excel 출력 확장자", CRect(8, 8, x - 4, 16)),
      ReportItem(IDC_COMBO_EXTENSION, K::ComboBox, "", CRect(x, 6, x + 70, 60), CBS_DROPDOWNLIST),
      ReportItem(IDC_STATIC_ITEM, K::StaticLeft, "출력 글꼴", CRect(8, 24, x - 4, 32)),
      ReportItem(IDC_COMBO_FONT, K::ComboBox, "", CRect(x, 22, x + 70, 120), CBS_DROPDOWNLIST),
      ReportItem(IDC_STATIC_ITEM, K::StaticLeft, "글자크기", CRect(8, 40, x - 4, 48)),
      ReportItem(IDC_COMBO_SIZE, K::ComboBox, "", CRect(x, 38, x + 40, 140), CBS_DROPDOWNLIST | WS_VSCROLL),
      ReportItem(IDC_STATIC_ITEM, K::StaticLeft, "페이지당 줄수", CRect(8, 56, x - 4, 64)),
      ReportItem(IDC_EDIT_ROWS, K::Edit, "", CRect(x, 54, x + 40, 66), ES_RIGHT),
      ReportItem(IDC_STATIC_ITEM, K::GroupBox, "여백 설정", CRect(6, 72, kPageWidth - 6, 114))};
  for (int i = 0; i < 4; ++i)
  {
    // Two by two: i = 2, the left margin, gets left 12 and top 98, the first place of the second
    // row.
    const int left = i % 2 == 0 ? 12 : 104;
    const int top = i < 2 ? 84 : 98;
    items.push_back(
        ReportItem(IDC_STATIC_ITEM, K::StaticLeft, kMarginLabels[i], CRect(left, top + 2, left + 44, top + 10)));
    items.push_back(ReportItem(IDC_EDIT_MARGIN[i], K::Edit, "", CRect(left + 46, top, left + 84, top + 12), ES_RIGHT));
  }
  items.push_back(
      ReportItem(IDC_CHECK_DEFAULT, K::AutoCheckBox, "Norvik 기본설정 사용", CRect(8, 118, 120, 130)));
  // Four notes at steps of 9 start at 134, 143, 152 and 161; the last ends at 169, just inside the
  // page height of 170.
  int y = 134;
  for (const char* pszNote : kNotes)
  {
    items.push_back(ReportItem(IDC_STATIC_ITEM, K::StaticLeft, pszNote, CRect(8, y, kPageWidth - 6, y + 8)));
    y += 9;
  }
  RegisterPage(COutDesignXLProPage_Exel::IDD, "Excel 출력환경", std::move(items));
}

template <class TControl> TControl* Control(CWnd& page, UINT nID)
{
  // Null when the control is missing or of another type, so callers test the result before use.
  return dynamic_cast<TControl*>(page.GetDlgItem(nID));
}
} // namespace

// ---- the list pages -------------------------------------------------------------------------

const CMessageMap* COutDesignListPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<COutDesignListPage>(CPropertyPage::GetThisMessageMap())
                                     .OnBnClicked(IDC_BUTTON_ALL, &COutDesignListPage::OnButtonAll)
                                     .OnBnClicked(IDC_BUTTON_NONE, &COutDesignListPage::OnButtonNone)
                                     .Build();
  return &map;
}

COutDesignListPage::COutDesignListPage(UINT nIDD, UINT nListID, BOOL bNumbered)
    : CPropertyPage(nIDD), m_nListID(nListID), m_bNumbered(bNumbered)
{
}

COutDesignOptionEdit* COutDesignListPage::GetEdit() const
{
  // Null while no sheet is set; the exchanges and handlers then leave the edit copies alone.
  return m_pSheet ? m_pSheet->GetEdit() : nullptr;
}

void COutDesignListPage::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(m_nListID), m_list);
  COutDesignItemList* pItems = GetItems();
  if (!pItems)
    return;
  if (pDX->m_bSaveAndValidate)
  {
    // Bounded by both counts: rows not yet in the control leave their items' checks unchanged.
    for (int i = 0; i < pItems->GetItemSize() && i < m_list.GetItemCount(); ++i)
      pItems->SetItemCheck(i, m_list.GetCheck(i));
    return;
  }
  // The exchange towards the controls can run more than once, so the styles and the column are set
  // up only the first time, while the rows are rebuilt on each run.
  if (m_list.GetColumnCount() == 0)
  {
    m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    m_list.InsertColumn(0, "출력항목", LVCFMT_LEFT, kListColumnWidth);
  }
  m_list.DeleteAllItems();
  for (int i = 0; i < pItems->GetItemSize(); ++i)
  {
    CString strRow;
    // The number is padded to two places, so the names line up: " 9. " under an extra blank, "10.
    // " without it.
    if (m_bNumbered)
      strRow.Format(" %2d. %s", i + 1, pItems->GetItemName(i).str());
    else
      strRow = pItems->GetItemName(i);
    m_list.SetCheck(m_list.InsertItem(i, strRow), pItems->GetItemCheck(i));
  }
}

// Changes the control only; the edit copy takes the checks over at the next saving exchange.
void COutDesignListPage::SetAllChecks(BOOL bCheck)
{
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    m_list.SetCheck(i, bCheck);
}

void COutDesignListPage::OnButtonAll()
{
  SetAllChecks(TRUE);
}

void COutDesignListPage::OnButtonNone()
{
  SetAllChecks(FALSE);
}

const CMessageMap* COutDesignXLPropPage::GetThisMessageMap()
{
  // Chained to the list page's map, not straight to CPropertyPage's, so that the two buttons keep
  // working here.
  static const CMessageMap map = CMessageMapBuilder<COutDesignXLPropPage>(COutDesignListPage::GetThisMessageMap())
                                     .OnBnClicked(IDC_CHECK_APPENDIX, &COutDesignXLPropPage::OnCheckAppendix)
                                     .Build();
  return &map;
}

COutDesignXLPropPage::COutDesignXLPropPage() : COutDesignListPage(IDD, IDC_LIST, TRUE)
{
  RegisterItemsPage();
}

COutDesignItemList* COutDesignXLPropPage::GetItems() const
{
  COutDesignOptionEdit* pEdit = GetEdit();
  return pEdit ? &pEdit->m_items : nullptr;
}

void COutDesignXLPropPage::DoDataExchange(CDataExchange* pDX)
{
  // The base exchange fills or reads the list; the appendix switch lies outside it and is
  // exchanged here.
  COutDesignListPage::DoDataExchange(pDX);
  if (COutDesignOptionEdit* pEdit = GetEdit())
    DDX_Check(pDX, IDC_CHECK_APPENDIX, pEdit->m_bAppendix);
}

void COutDesignXLPropPage::OnCheckAppendix()
{
  // Stored at once, without waiting for the next saving exchange.
  if (COutDesignOptionEdit* pEdit = GetEdit())
    pEdit->m_bAppendix = IsDlgButtonChecked(IDC_CHECK_APPENDIX) == BST_CHECKED;
}

COutDesignXLProPage_Etc::COutDesignXLProPage_Etc() : COutDesignListPage(IDD, IDC_LIST, FALSE)
{
  RegisterPage(IDD, "기타 옵션", ListPageItems(IDC_LIST));
}

COutDesignItemList* COutDesignXLProPage_Etc::GetItems() const
{
  COutDesignOptionEdit* pEdit = GetEdit();
  return pEdit ? &pEdit->m_etc : nullptr;
}

// ---- the environment page --------------------------------------------------------------------

const CMessageMap* COutDesignXLProPage_Exel::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<COutDesignXLProPage_Exel>(CPropertyPage::GetThisMessageMap())
                                     .OnBnClicked(IDC_CHECK_DEFAULT, &COutDesignXLProPage_Exel::OnCheckUseDefault)
                                     .Build();
  return &map;
}

COutDesignXLProPage_Exel::COutDesignXLProPage_Exel() : CPropertyPage(IDD)
{
  RegisterExcelPage();
}

BOOL COutDesignXLProPage_Exel::OnInitDialog()
{
  // The order matters: the index is what the edit copy holds, 0 for "*.xls" and 1 for "*.xlsx".
  if (auto* pCombo = Control<CComboBox>(*this, IDC_COMBO_EXTENSION))
  {
    pCombo->AddString("*.xls");
    pCombo->AddString("*.xlsx");
  }
  if (auto* pCombo = Control<CComboBox>(*this, IDC_COMBO_FONT))
    for (const char* pszFont : kFonts)
      pCombo->AddString(pszFont);
  if (auto* pCombo = Control<CComboBox>(*this, IDC_COMBO_SIZE))
    for (int i = 0; i < kSizeCount; ++i)
    {
      CString s;
      s.Format("%d", i);
      pCombo->AddString(s);
    }
  // The combo boxes are filled before this call because the base class runs the first exchange,
  // which selects entries that must already exist.
  CPropertyPage::OnInitDialog();
  // Reads the check box, so it has to follow the exchange that sets it.
  EnableUserFields();
  return TRUE;
}

void COutDesignXLProPage_Exel::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  COutDesignOptionEdit* pEdit = m_pSheet ? m_pSheet->GetEdit() : nullptr;
  if (!pEdit)
    return;
  DDX_CBIndex(pDX, IDC_COMBO_EXTENSION, pEdit->m_nExtension);
  DDX_CBString(pDX, IDC_COMBO_FONT, pEdit->m_strFont);
  DDX_CBIndex(pDX, IDC_COMBO_SIZE, pEdit->m_nSizeIndex);
  // Rows and margins travel as plain text; whether they are numbers in range is judged by
  // COutDesignOptionEdit::Check.
  DDX_TextAny(pDX, IDC_EDIT_ROWS, pEdit->m_strRowsPerPage);
  for (int i = 0; i < 4; ++i)
    DDX_TextAny(pDX, static_cast<int>(IDC_EDIT_MARGIN[i]), pEdit->m_strMargin[i]);
  DDX_Check(pDX, IDC_CHECK_DEFAULT, pEdit->m_bUseDefault);
}

void COutDesignXLProPage_Exel::OnCheckUseDefault()
{
  COutDesignOptionEdit* pEdit = m_pSheet ? m_pSheet->GetEdit() : nullptr;
  if (!pEdit)
    return;
  // Fetches the controls first, so the new switch state is in the edit copy and a changed
  // extension is not lost when the second exchange writes all fields back.
  UpdateData(TRUE);
  pEdit->ClickUseDefault(pEdit->m_bUseDefault);
  UpdateData(FALSE);
  EnableUserFields();
}

void COutDesignXLProPage_Exel::EnableUserFields()
{
  // The user's fields are open only while the default switch is off. The extension box is not
  // among them, as the built-in settings do not cover it.
  const BOOL bEnable = IsDlgButtonChecked(IDC_CHECK_DEFAULT) != BST_CHECKED;
  for (UINT nID : {IDC_COMBO_FONT, IDC_COMBO_SIZE, IDC_EDIT_ROWS})
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->EnableWindow(bEnable);
  for (UINT nID : IDC_EDIT_MARGIN)
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->EnableWindow(bEnable);
}
