// The drawing-environment sheet and its pages.
#include "OptionSheets/PelmoOptionSheet.h"

#include "EntryLinks/DrawingSetLink.h"

#include "Controls/ListBox.h"
#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "PelmoOptionStd.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>
#include <vector>

namespace
{

// Edits the drawing environments through up to four property pages that work on one table held by
// the sheet. The sheet copies the option object's table when it is built; a page shows one row of
// that copy, with Load and Store moving values between row and members, and DoDataExchange between
// members and controls. A page stores its row when the selection changes or the page is left. OK
// stores the active page first, and then ApplyChanges takes the changed rows into the option
// object. The order of kPageDefs must match the values of EnvPageKind, since both are used as the
// same index.
inline constexpr UINT kIdFirstPage = 29401;
inline constexpr UINT kIdList = 1001;
// Field i has the edit id 1010 + i and the label id 1030 + i, so a page has room for 20 fields
// before the two ranges meet.
inline constexpr UINT kIdFirstField = 1010;
inline constexpr UINT kIdFirstLabel = 1030;

enum class FieldType : int
{
  Text,
  Int,
  Double,
};

// The position of a field in its page also serves as its index in m_strText, m_nValue or m_dValue,
// whichever fits its type: the colour, second on the layer page, is m_nValue[1]. Moving a field
// therefore means changing Load and Store as well.
struct CEnvFieldDef
{
  const char* pszLabel;
  FieldType type;
  int nMin; // whole-number fields: the allowed range
  int nMax;
};

struct CEnvPageDef
{
  const char* pszCaption;
  std::vector<CEnvFieldDef> fields;
};

// clang-format off
const CEnvPageDef kPageDefs[] = {
  {"도면층", {{"도면층 이름", FieldType::Text, 0, 0}, {"색상 (1-255)", FieldType::Int, 1, 255}, {"선 종류", FieldType::Int, 0, 99}}},
  {"치수 스타일", {{"끝 기호 (0 채운 화살표, 1 사선, 2 점, 3 열린 화살표)", FieldType::Int, 0, 3}, {"끝 기호 크기 (mm)", FieldType::Double, 0, 0},
                   {"문자 간격 (mm)", FieldType::Double, 0, 0}, {"연장선 길이 (mm)", FieldType::Double, 0, 0}, {"치수선 간격 (mm)", FieldType::Double, 0, 0}}},
  {"문자 스타일", {{"글꼴 (gothic, myeongjo, technical)", FieldType::Text, 0, 0}, {"높이 (mm)", FieldType::Double, 0, 0}, {"폭 비율", FieldType::Double, 0, 0}}},
  {"선 두께", {{"선 두께 (mm)", FieldType::Double, 0, 0}}},
};
// clang-format on

const CEnvPageDef& DefOf(EnvPageKind kind)
{
  return kPageDefs[static_cast<int>(kind)];
}

CDialogItem Item(UINT nID, DialogItemKind kind, CRect rect, const char* pszCaption, DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.rect = rect;
  item.strCaption = pszCaption;
  item.dwStyle = dwStyle;
  return item;
}

// The page templates: the list of environments on the left, the fields on the right.
void RegisterPageTemplates()
{
  for (int k = 0; k < 4; ++k)
  {
    const CEnvPageDef& def = kPageDefs[k];
    CDialogTemplate t;
    t.nIDD = kIdFirstPage + static_cast<UINT>(k);
    // The resource table outlives the sheet, so a sheet opened again finds its templates already
    // registered.
    if (CResourceTable::Get().FindDialogTemplate(t.nIDD))
      continue;
    t.strCaption = def.pszCaption;
    t.size = {330, 200};
    t.dwStyle = WS_CHILD;
    t.items.push_back(
        Item(kIdList, DialogItemKind::ListBox, {7, 7, 127, 193}, "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER));
    for (std::size_t i = 0; i < def.fields.size(); ++i)
    {
      // Rows are 34 units apart: the fifth field starts at y = 145 and its edit box ends at 171. A
      // sixth would end at 205, beyond the page height of 200.
      const int y = 9 + static_cast<int>(i) * 34;
      t.items.push_back(Item(kIdFirstLabel + static_cast<UINT>(i), DialogItemKind::StaticLeft,
                             {135, y, 323, y + 10}, def.fields[i].pszLabel));
      t.items.push_back(Item(kIdFirstField + static_cast<UINT>(i), DialogItemKind::Edit,
                             {135, y + 12, 323, y + 26}, "", ES_AUTOHSCROLL | WS_BORDER));
    }
    CResourceTable::Get().RegisterDialogTemplate(t);
  }
}

CString ListLine(int nCode, const CPelmoEnvDef& def)
{
  CString s;
  s.Format("%d  %s", nCode, def.strLayer);
  return s;
}

} // namespace

// ---- the page --------------------------------------------------------------------------------------

const CMessageMap* CPelmoEnvPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPelmoEnvPage>(CPropertyPage::GetThisMessageMap())
                                     .OnLbnSelChange(kIdList, &CPelmoEnvPage::OnSelChange)
                                     .Build();
  return &map;
}

CPelmoEnvPage::CPelmoEnvPage(CPelmoOptionSheet& sheet, EnvPageKind kind)
    : CPropertyPage(kIdFirstPage + static_cast<UINT>(kind)), m_sheet(sheet), m_kind(kind),
      m_pList(std::make_unique<CListBox>())
{
}

// Defined here, where CListBox is a complete type, as deleting the list through its smart pointer
// requires.
CPelmoEnvPage::~CPelmoEnvPage() = default;

BOOL CPelmoEnvPage::OnInitDialog()
{
  // The first row is loaded before the base call, since that call's data exchange copies the
  // members into the controls.
  const CPelmoEnvTable& table = m_sheet.GetWorkingTable();
  if (!table.empty())
  {
    m_nCurrent = 0;
    Load(table[0]);
  }
  const BOOL bResult = CPropertyPage::OnInitDialog(); // the controls take the members
  // The list can be filled only now, because DDX_Control attaches m_pList during the base call.
  for (std::size_t i = 0; i < table.size(); ++i)
    m_pList->AddString(ListLine(static_cast<int>(i), table[i]));
  m_pList->SetCurSel(m_nCurrent);
  return bResult;
}

void CPelmoEnvPage::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kIdList, *m_pList);
  const CEnvPageDef& def = DefOf(m_kind);
  for (std::size_t i = 0; i < def.fields.size(); ++i)
  {
    const int nID = static_cast<int>(kIdFirstField + i);
    switch (def.fields[i].type)
    {
    case FieldType::Text:
      DDX_Text(pDX, nID, m_strText[i]);
      break;
    case FieldType::Int:
      DDX_Text(pDX, nID, m_nValue[i]);
      // The check must directly follow the transfer of the same field. When it fails on saving,
      // for instance for colour 300 against a maximum of 255, UpdateData returns FALSE and the row
      // is not stored.
      DDV_MinMaxInt(pDX, m_nValue[i], def.fields[i].nMin, def.fields[i].nMax);
      break;
    case FieldType::Double:
      DDX_Text(pDX, nID, m_dValue[i]);
      break;
    }
  }
}

BOOL CPelmoEnvPage::SelectEnv(int nEnv)
{
  CPelmoEnvTable& table = m_sheet.GetWorkingTable();
  // Also refuses the -1 that a list without a selection reports.
  if (nEnv < 0 || static_cast<std::size_t>(nEnv) >= table.size())
    return FALSE;
  // The entries are read before anything changes, so a bad one leaves row, members and selection
  // as they were. Without a window the members already hold the current values.
  if (GetSafeHwnd() && !UpdateData(TRUE))
    return FALSE;
  // The old row must be stored before Load overwrites the members that hold its edits.
  if (m_nCurrent >= 0)
  {
    Store(table[static_cast<std::size_t>(m_nCurrent)]);
    RefreshListLine(m_nCurrent);
  }
  m_nCurrent = nEnv;
  Load(table[static_cast<std::size_t>(nEnv)]);
  if (GetSafeHwnd())
  {
    UpdateData(FALSE);
    m_pList->SetCurSel(nEnv);
  }
  return TRUE;
}

BOOL CPelmoEnvPage::OnKillActive()
{
  // The base call reads the controls into the members; when it refuses, the page stays active and
  // the row keeps its old values.
  if (!CPropertyPage::OnKillActive())
    return FALSE;
  if (m_nCurrent >= 0)
  {
    Store(m_sheet.GetWorkingTable()[static_cast<std::size_t>(m_nCurrent)]);
    RefreshListLine(m_nCurrent);
  }
  return TRUE;
}

void CPelmoEnvPage::OnSelChange()
{
  const int nSel = m_pList->GetCurSel();
  if (nSel != m_nCurrent && !SelectEnv(nSel))
    m_pList->SetCurSel(m_nCurrent); // an entry that is not a number keeps its environment shown
}

void CPelmoEnvPage::Load(const CPelmoEnvDef& def)
{
  switch (m_kind)
  {
  case EnvPageKind::Layer:
    m_strText[0] = def.strLayer;
    m_nValue[1] = def.nColour;
    m_nValue[2] = def.nLineType;
    break;
  case EnvPageKind::DimStyle:
    m_nValue[0] = static_cast<int>(def.dim.eTerminator);
    m_dValue[1] = def.dim.dTerminatorSize;
    m_dValue[2] = def.dim.dTextGap;
    m_dValue[3] = def.dim.dOvershoot;
    m_dValue[4] = def.dim.dRowPitch;
    break;
  case EnvPageKind::TextStyle:
    m_strText[0] = def.text.strFontKey;
    m_dValue[1] = def.text.dHeight;
    m_dValue[2] = def.text.dWidthFactor;
    break;
  case EnvPageKind::Weight:
    m_dValue[0] = def.dLineWeight;
    break;
  }
}

// Writes only the fields of this page's kind, so edits made to the same row on the other pages
// survive.
void CPelmoEnvPage::Store(CPelmoEnvDef& def) const
{
  switch (m_kind)
  {
  case EnvPageKind::Layer:
    def.strLayer = m_strText[0];
    def.nColour = m_nValue[1];
    def.nLineType = m_nValue[2];
    break;
  case EnvPageKind::DimStyle:
    // The cast needs one of the four terminator values; the clamp turns a 5 into 3 and a negative
    // number into 0.
    def.dim.eTerminator = static_cast<ESkedraTerminator>(std::clamp(m_nValue[0], 0, 3));
    def.dim.dTerminatorSize = m_dValue[1];
    def.dim.dTextGap = m_dValue[2];
    def.dim.dOvershoot = m_dValue[3];
    def.dim.dRowPitch = m_dValue[4];
    break;
  case EnvPageKind::TextStyle:
    def.text.strFontKey = m_strText[0];
    def.text.dHeight = m_dValue[1];
    def.text.dWidthFactor = m_dValue[2];
    break;
  case EnvPageKind::Weight:
    def.dLineWeight = m_dValue[0];
    break;
  }
}

void CPelmoEnvPage::RefreshListLine(int nEnv)
{
  // Only the layer page can change the name shown in the line.
  if (!GetSafeHwnd() || m_kind != EnvPageKind::Layer)
    return;
  const CPelmoEnvTable& table = m_sheet.GetWorkingTable();
  // The line is replaced at its own index, so line numbers and table rows keep matching.
  m_pList->DeleteString(static_cast<UINT>(nEnv));
  m_pList->InsertString(nEnv, ListLine(nEnv, table[static_cast<std::size_t>(nEnv)]));
}

// ---- the sheet -------------------------------------------------------------------------------------

CPelmoOptionSheet::CPelmoOptionSheet(CPelmoOptionStd& option, DWORD dwPageSet, int nFirstPage,
                                     CDrawingSetLink* pDrawings, LPCTSTR pszCaption)
    : CPropertySheet(pszCaption), m_option(option), m_pDrawings(pDrawings), m_table(*option.GetEnvTable())
{
  // Must come before the pages are made, as each one refers to its template by id.
  RegisterPageTemplates();
  int nShown = 0;
  int nStart = 0;
  for (int k = 0; k < 4; ++k)
    if (dwPageSet & (1u << k))
    {
      m_pages[static_cast<std::size_t>(k)] =
          std::make_unique<CPelmoEnvPage>(*this, static_cast<EnvPageKind>(k));
      AddPage(m_pages[static_cast<std::size_t>(k)].get());
      if (k == nFirstPage)
        nStart = nShown;
      ++nShown;
    }
  SetActivePage(nStart);
}

CPelmoOptionSheet::~CPelmoOptionSheet()
{
  // The window goes first, while the page objects attached to it still exist; the members are
  // destroyed after this body.
  if (GetSafeHwnd())
    DestroyWindow();
}

CPelmoEnvPage* CPelmoOptionSheet::GetEnvPage(EnvPageKind kind) const
{
  // Null for a page that was not in the page set.
  return m_pages[static_cast<std::size_t>(kind)].get();
}

BOOL CPelmoOptionSheet::ApplyChanges()
{
  // A trial copy takes the changes first, so a refused one leaves the option object as it was.
  CPelmoOptionStd trial(m_option);
  const CPelmoEnvTable& current = *m_option.GetEnvTable();
  BOOL bChanged = FALSE;
  for (std::size_t i = 0; i < m_table.size() && i < current.size(); ++i)
  {
    if (m_table[i] == current[i])
      continue;
    // Rows accepted before a refused one exist only in the trial copy and are dropped with it.
    if (!trial.SetEnv(static_cast<LONG>(i), m_table[i]))
    {
      CString strName = m_table[i].strLayer;
      // A row without a layer name is reported by its index, such as "2".
      if (strName.IsEmpty())
        strName.Format("%d", static_cast<int>(i));
      CString strMessage;
      strMessage.Format(CString(kMsgEnvRefused), strName);
      AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
      return FALSE;
    }
    bChanged = TRUE;
  }
  // With no row changed, the drawings are not marked modified.
  if (!bChanged)
    return TRUE;
  m_option = trial;
  if (m_pDrawings && m_pDrawings->Exists())
    m_pDrawings->SetModifiedAll();
  return TRUE;
}

void CPelmoOptionSheet::OnOK()
{
  CPropertyPage* pActive = GetActivePage();
  // Only the active page can hold entries not yet stored; a page left earlier stored its own in
  // OnKillActive.
  if (pActive && pActive->GetSafeHwnd() && !pActive->OnKillActive())
    return;
  if (!ApplyChanges())
    return; // the sheet stays open with nothing applied
  CPropertySheet::OnOK();
}
