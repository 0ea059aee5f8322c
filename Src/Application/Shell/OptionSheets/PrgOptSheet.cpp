// The program-settings sheet.
#include "OptionSheets/PrgOptSheet.h"

#include "Startup/ShellSettings.h"

#include "Dialog/DataExchange.h"
#include "EnvRegist.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{

// One table, kFields, drives the whole page: it lays out the dialog template, loads the stored
// values, exchanges them with the controls and writes them back on OK. A row's index ties
// everything together, being the offset of its edit and label ids and the position of its value in
// the three value vectors. Values travel from the profile to the vectors in OnInitDialog, between
// vectors and controls in DoDataExchange, and back to the profile in OnOK. The sheet only holds
// the page and adds it.
inline constexpr UINT kIdPage = 29411;
inline constexpr UINT kIdFirstField = 1010;
// Label ids start 30 above the edit ids, so the table can grow to 30 rows before the two ranges
// meet.
inline constexpr UINT kIdFirstLabel = 1040;

enum class FieldKind : int
{
  EnvInt,
  EnvDouble,
  ShellText,
  ShellInt,
};

// The kind decides which members count: n for the numbered settings, setting for the shell's, nMin
// and nMax just for the two integer kinds. The zeros elsewhere are fillers.
struct CFieldDef
{
  const char* pszLabel;
  FieldKind kind;
  int n;                 // the numbered setting (EnvInt, EnvDouble)
  CShellSetting setting; // the shell's value (ShellText, ShellInt)
  int nMin;
  int nMax;
};

using namespace ShellSettings;

// clang-format off
const CFieldDef kFields[] = {
  {"0  폴더 준비 (0: 다음 설정 때 프로그램 폴더를 다시 준비)", FieldKind::EnvInt, 0, {}, 0, 1},
  {"1  도면 화면 표시 (0 끔, 1 켬)", FieldKind::EnvInt, 1, {}, 0, 1},
  {"2  도면 화면 배율", FieldKind::EnvDouble, 2, {}, 0, 0},
  {"3  십자선 크기 (화면 폭 절반의 %, 0: 기본, 100: 숨김)", FieldKind::EnvInt, 3, {}, 0, 100},
  {"4  도구 설명 표시 (0 끔, 1 켬)", FieldKind::EnvInt, 4, {}, 0, 1},
  {"5  예비 설정", FieldKind::EnvInt, 5, {}, -2147483647, 2147483647},
  {"6  도면 작업 상태 메시지 (0 끔, 1 켬)", FieldKind::EnvInt, 6, {}, 0, 1},
  {"15 자동 저장 (0 끔, 1 켬: 5분마다)", FieldKind::EnvInt, 15, {}, 0, 1},
  {"업데이트 서버 (비우면 버전 확인 안 함)", FieldKind::ShellText, 0, UPDATE_SERVER, 0, 0},
  {"업데이트 제품 번호", FieldKind::ShellInt, 0, UPDATE_PRODUCT_NO, 0, 2147483647},
  {"홈페이지 주소", FieldKind::ShellText, 0, HOME_PAGE, 0, 0},
  {"선형 프로그램 경로", FieldKind::ShellText, 0, ALIGNMENT_PROGRAM, 0, 0},
  {"업데이트 도구 폴더", FieldKind::ShellText, 0, UPDATE_TOOL_DIRECTORY, 0, 0},
};
// clang-format on
inline constexpr int kFieldCount = static_cast<int>(std::size(kFields));
// The 13 rows fill 7 places in the left column and 6 in the right; a table of more than 14 would
// run below the page's height.
inline constexpr int kRowsPerColumn = 7;

void RegisterPageTemplate()
{
  // The template is shared by id, so a second page object finds it registered and adds nothing.
  if (CResourceTable::Get().FindDialogTemplate(kIdPage))
    return;
  CDialogTemplate t;
  t.nIDD = kIdPage;
  t.strCaption = "프로그램 설정";
  t.size = {420, 7 + kRowsPerColumn * 28};
  t.dwStyle = WS_CHILD;
  for (int i = 0; i < kFieldCount; ++i)
  {
    const int x = i < kRowsPerColumn ? 7 : 214;
    // Row 12, for example, goes to the right column at y = 7 + (12 % 7) * 28 = 147.
    const int y = 7 + (i % kRowsPerColumn) * 28;
    CDialogItem label;
    label.nID = kIdFirstLabel + static_cast<UINT>(i);
    label.kind = DialogItemKind::StaticLeft;
    label.rect = {x, y, x + 199, y + 10};
    label.strCaption = kFields[i].pszLabel;
    CDialogItem edit;
    edit.nID = kIdFirstField + static_cast<UINT>(i);
    edit.kind = DialogItemKind::Edit;
    edit.rect = {x, y + 11, x + 199, y + 25};
    edit.dwStyle = ES_AUTOHSCROLL | WS_BORDER;
    t.items.push_back(label);
    t.items.push_back(edit);
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

CPrgOptPage::CPrgOptPage()
    : CPropertyPage(kIdPage), m_nValues(kFieldCount, 0), m_dValues(kFieldCount, 0.0), m_strValues(kFieldCount)
{
  // The base has received only the id so far; the template must be registered before the dialog
  // window is created from it.
  RegisterPageTemplate();
}

int CPrgOptPage::GetFieldCount()
{
  return kFieldCount;
}

int CPrgOptPage::FieldOfEnvSetting(int n)
{
  // The kind is tested first because shell rows carry a filler n of 0. Setting 15 gives field 7,
  // setting 7 gives -1.
  for (int i = 0; i < kFieldCount; ++i)
    if ((kFields[i].kind == FieldKind::EnvInt || kFields[i].kind == FieldKind::EnvDouble) &&
        kFields[i].n == n)
      return i;
  return -1;
}

BOOL CPrgOptPage::OnInitDialog()
{
  const CEnvRegist env;
  for (int i = 0; i < kFieldCount; ++i)
  {
    const CFieldDef& f = kFields[i];
    switch (f.kind)
    {
    case FieldKind::EnvInt:
      m_nValues[i] = env.LoadEnvInt(f.n);
      break;
    case FieldKind::EnvDouble:
      m_dValues[i] = env.LoadEnvDouble(f.n);
      break;
    case FieldKind::ShellText:
      m_strValues[i] = GetShellSetting(f.setting, "");
      break;
    case FieldKind::ShellInt:
      m_nValues[i] = GetShellSettingInt(f.setting, 0);
      break;
    }
  }
  // The base call comes last because its first data exchange copies the vectors into the controls.
  return CPropertyPage::OnInitDialog();
}

void CPrgOptPage::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < kFieldCount; ++i)
  {
    const int nID = static_cast<int>(kIdFirstField) + i;
    switch (kFields[i].kind)
    {
    case FieldKind::EnvInt:
    case FieldKind::ShellInt:
      DDX_Text(pDX, nID, m_nValues[i]);
      // The range check must directly follow the exchange of the same field, since a failure
      // refers to the control exchanged last.
      DDV_MinMaxInt(pDX, m_nValues[i], kFields[i].nMin, kFields[i].nMax);
      break;
    case FieldKind::EnvDouble:
      DDX_Text(pDX, nID, m_dValues[i]);
      break;
    case FieldKind::ShellText:
      DDX_TextAny(pDX, nID, m_strValues[i]);
      break;
    }
  }
}

// Saves the vectors, not the controls, so the exchange must have run before; every field is
// written, changed or not.
void CPrgOptPage::OnOK()
{
  CEnvRegist env;
  for (int i = 0; i < kFieldCount; ++i)
  {
    const CFieldDef& f = kFields[i];
    switch (f.kind)
    {
    case FieldKind::EnvInt:
      env.SaveEnvInt(f.n, m_nValues[i]);
      break;
    case FieldKind::EnvDouble:
      env.SaveEnvDouble(f.n, m_dValues[i]);
      break;
    case FieldKind::ShellText:
      WriteShellSetting(f.setting, m_strValues[i].GetString());
      break;
    case FieldKind::ShellInt:
      WriteShellSettingInt(f.setting, m_nValues[i]);
      break;
    }
  }
  CPropertyPage::OnOK();
}

CPrgOptSheet::CPrgOptSheet(CWnd* pParentWnd) : CPropertySheet("설정", pParentWnd)
{
  // The page is a member, so it exists only once the base is constructed; the sheet keeps its
  // address and does not own a separate object.
  AddPage(&m_page);
}
