// The analysis options popup: its template, opening, the working copy, registry defaults, option
// files, folder choice and OK.
#include "AnalysisOptions/DlgAnalysisOption.h"

#include "AnalysisOptions/AnalysisOptionFile.h"
#include "AnalysisOptions/AnalysisOptionTable.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Root/KsarDataStd.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "FileDialogService.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "WinApp.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
using D = CDlgAnalysisOption;

// clang-format off
constexpr int kGridWidth = 366;   // dialog units: the 709 pixels of the columns and a scroll bar
constexpr int kGridHeight = 378;  // the 35 rows of 20 pixels
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 14;
constexpr char kUseDefaults[] =
    "레지스트리에 해석옵션에 대한 기본값들이 저장되어져 있습니다.\n그 값들을 사용하시겠습니까?";
constexpr char kNoDefaults[] =
    "레지스트리에 해석옵션에 대한 기본값들이 저장되어져 있지 않습니다.\n현재 값들을 기본값으로 저장하시겠습니까?";
constexpr char kFolderTitle[] = " 디렉토리를 선택하십시요.";
// The position is the design code: SetGridData shows the name at index m_nDesignStandard, so the
// default 2 selects the third name, and SetDataSave turns the chosen name back into its position.
// Reordering the names would change the meaning of stored codes.
const char* const kDesignStandards[] = {"도로교 설계기준", "지하철 설계기준(2005)", "철도교 설계기준(일반)",
                                        "철도교 설계기준(철도하중 직접지지)"};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "해석옵션";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // 380 by 430 dialog units: the grid has a margin of 7 left and right, and the 52 extra units of
  // height hold the top margin and the two rows of controls under the grid.
  t.size = {kGridWidth + 14, kGridHeight + 52};
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(D::IDC_GRID, DialogItemKind::Grid), CRect(7, 7, 7 + kGridWidth, 7 + kGridHeight));
  // The button row starts at 392 and the bottom row at 411, which ends at 425 and so leaves 5
  // units to the lower edge.
  const int y1 = kGridHeight + 14;
  const int y2 = y1 + kButtonHeight + 5;
  const struct
  {
    UINT nID;
    const char* pszCaption;
  } kButtons[] = {{D::IDC_EXPORT, "옵션 저장하기"},
                  {D::IDC_IMPORT, "옵션 불러오기"},
                  {D::IDC_RESTORE, "초기값으로 복원"},
                  {D::IDC_SET_DEFAULT, "기본값으로 설정하기"},
                  {D::IDC_GET_DEFAULT, "기본값 가져오기"}};
  // Five buttons of 70 with gaps of 4 start at 7, 81, 155, 229 and 303. The last ends at 373,
  // flush with the right edge of the grid; a sixth would not fit.
  int x = 7;
  for (const auto& button : kButtons)
  {
    layout.Place(TemplateItem(button.nID, DialogItemKind::PushButton, button.pszCaption),
          CRect(x, y1, x + kButtonWidth, y1 + kButtonHeight));
    x += kButtonWidth + 4;
  }
  layout.Place(
        TemplateItem(D::IDC_IS_CHECK, DialogItemKind::AutoCheckBox,
                     "해석옵션 창 열때 레지스트리 기본값 체크 여부"),
        CRect(7, y2, 7 + 250, y2 + 12));
  // Counted from the right edge: 380 - 7 - 100 - 4 = 269 for OK, then Cancel from 323 to 373. The
  // check box ends at 257, so its text cannot run under the buttons.
  const int xOk = t.size.cx - 7 - 2 * 50 - 4;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인(&O)"),
        CRect(xOk, y2, xOk + 50, y2 + kButtonHeight));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소(&C)"),
        CRect(xOk + 54, y2, xOk + 104, y2 + kButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CProfileStore& Profile()
{
  return AfxGetApp()->GetProfileStore();
}
} // namespace

const CMessageMap* CDlgAnalysisOption::GetThisMessageMap()
{
  // Built once, on the first call, and shared by all popups of this class; it is chained to the
  // map of CDialog.
  static const CMessageMap map = CMessageMapBuilder<CDlgAnalysisOption>(CDialog::GetThisMessageMap())
                                     .OnNotify(GVN_BUTTONCLICK, IDC_GRID, &D::OnGridButtonClick)
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &D::OnGridEndEdit)
                                     .OnBnClicked(IDC_IS_CHECK, &D::OnCheckIsCheck)
                                     .OnBnClicked(IDC_RESTORE, &D::OnRestore)
                                     .OnBnClicked(IDC_SET_DEFAULT, &D::OnSetDefault)
                                     .OnBnClicked(IDC_GET_DEFAULT, &D::OnGetDefault)
                                     .OnBnClicked(IDC_EXPORT, &D::OnExport)
                                     .OnBnClicked(IDC_IMPORT, &D::OnImport)
                                     .Build();
  return &map;
}

CDlgAnalysisOption::CDlgAnalysisOption(CWnd* pParent) : CDialog(IDD, pParent)
{
  // The template is made in code, so it must be in the resource table under IDD before the popup
  // is opened.
  RegisterTemplate();
}

// Null when the opener set no m_pStd or it has no data. The callers test for it, and the popup
// then works on its own values without a project.
CKsarDataStd* CDlgAnalysisOption::Root() const
{
  return m_pStd ? m_pStd->GetDataStd() : nullptr;
}

// The working copy is not exchanged here; SetGridData and SetDataSave move it.
void CDlgAnalysisOption::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_Check(pDX, IDC_IS_CHECK, m_nIsCheck);
}

BOOL CDlgAnalysisOption::OnInitDialog()
{
  // Emptied first, so that opening the same object again does not list the names twice. They must
  // be there before the grid is built, since the combo of row 3 is filled from them.
  m_sArrDesignStandard.RemoveAll();
  for (const char* pszName : kDesignStandards)
    m_sArrDesignStandard.Add(pszName);
  // The timber popup is opened from a grid cell and not by a handler of this class, so it gets its
  // project in advance.
  m_dlgTimber.m_pStd = m_pStd;
  // Both flags are read before the base call, whose data exchange puts m_nIsCheck into the check
  // box. An absent entry keeps the member's present value.
  m_nIsSave = static_cast<int>(Profile().GetInt(kOptionSection, kOptionIsSave, m_nIsSave));
  m_nIsCheck = static_cast<int>(Profile().GetInt(kOptionSection, kOptionIsCheck, m_nIsCheck));
  CDialog::OnInitDialog();
  // The project's values go in first and the defaults over them, so an option without a stored
  // default keeps the project's value.
  SetDataInit();
  if (m_nIsSave && m_nIsCheck && AfxMessageBox(kUseDefaults, MB_YESNO | MB_ICONINFORMATION) == IDYES)
    LoadRegistryDefault();
  Refill();
  return TRUE;
}

// SetGridData creates the cells anew, and SetCellState derives colours and states from their
// texts, so the order cannot be exchanged.
void CDlgAnalysisOption::Refill()
{
  SetGridData();
  SetCellState(TRUE);
}

// Without a root the copy keeps what it holds, which for a new popup is the defaults of
// CAnalysisOptionValues.
void CDlgAnalysisOption::SetDataInit()
{
  if (CKsarDataStd* pRoot = Root())
    SetOptionsFromRoot(m_values, *pRoot);
}

void CDlgAnalysisOption::SetDataToProject()
{
  if (CKsarDataStd* pRoot = Root())
    SetOptionsToRoot(m_values, *pRoot);
}

void CDlgAnalysisOption::SaveRegistryDefault()
{
  m_nIsSave = 1;
  if (!SaveOptionRegistry(m_values, m_nIsCheck, Profile()))
    AfxMessageBox(Profile().GetLastWriteError(), MB_OK | MB_ICONWARNING);
}

void CDlgAnalysisOption::LoadRegistryDefault()
{
  // The load may have changed m_nIsCheck, so the check box is brought up to date. The option cells
  // are not: the callers follow with Refill.
  if (LoadOptionRegistry(m_values, m_nIsCheck, Profile()))
    UpdateData(FALSE);
}

void CDlgAnalysisOption::OnOK()
{
  // A refused cell keeps the popup open and the project untouched; the root is written only after
  // the whole grid was read.
  if (!SetDataSave())
    return;
  SetDataToProject();
  EndDialog(IDOK);
}

// The flag is stored as soon as the box is clicked, so leaving the popup with Cancel does not take
// it back.
void CDlgAnalysisOption::OnCheckIsCheck()
{
  UpdateData(TRUE);
  Profile().WriteInt(kOptionSection, kOptionIsCheck, m_nIsCheck);
}

void CDlgAnalysisOption::OnRestore()
{
  // Resets the listed values only. The solver, its folders and the choices apart from back
  // analysis stay, as do the increase and decrease factors, the wall earth-pressure factor and the
  // wall division.
  CAnalysisOptionValues& v = m_values;
  v.m_dFckCompress = 0.4;
  v.m_dFckShear = 0.08;
  v.m_dFyTension = 0.5;
  v.m_dFyCompress = 0.4;
  v.m_dAllowDisplace = 0.0;
  v.m_dAllowSettle = 50.0;
  v.m_dAllowAngle = 0.004;
  v.m_dAnchorSF = 2.5;
  v.m_dRockBoltSF = 2.0;
  v.m_dSoilNailSF = 2.0;
  v.m_dPileSF = 2.0;
  v.m_dSoilWallDepthSF = 1.2;
  v.m_dHeavingBigSF = 1.2;
  v.m_dHeavingSmallSF = 1.5;
  v.m_dBoilingSFWithLoss = 2.0;
  v.m_dBoilingSFNoLoss = 1.2;
  v.m_dRakerSlideSF = 1.2;
  v.m_dRakerOverturnSF = 2.0;
  v.m_dRakerBearingSF = 2.0;
  v.m_dSheetPileZ = 1.0; // the restored ratio, not the 0.6 of a new project
  v.m_nBackAnalysis = 1;
  Refill();
}

void CDlgAnalysisOption::OnSetDefault()
{
  // The registry is written from the working copy, so the grid has to be read into it first.
  if (SetDataSave())
    SaveRegistryDefault();
}

void CDlgAnalysisOption::OnGetDefault()
{
  // Asked again from the profile, with 0 for an absent entry, instead of relying on the value read
  // at opening.
  m_nIsSave = static_cast<int>(Profile().GetInt(kOptionSection, kOptionIsSave, 0));
  // On Yes the present values are stored and then loaded back. On No the load finds no saved flag
  // and changes nothing, so Refill shows the copy as it was.
  if (m_nIsSave == 0 && AfxMessageBox(kNoDefaults, MB_YESNO | MB_ICONINFORMATION) == IDYES)
    OnSetDefault();
  LoadRegistryDefault();
  Refill();
}

void CDlgAnalysisOption::OnExport()
{
  if (SetDataSave())
    ExportAnalysisOptions(m_values, this);
}

void CDlgAnalysisOption::OnImport()
{
  // Only a completed import replaces the copy, so a cancelled or failed one leaves the grid, with
  // any unsaved typing, alone.
  if (ImportAnalysisOptions(m_values, this))
    Refill();
}

void CDlgAnalysisOption::OnGridButtonClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  *pResult = 0;
  // Only the folder buttons of the two solver rows are served. Rows 13 and 33 have a button in the
  // same column, but their cells carry their own popup.
  if ((pGrid->iRow != 1 && pGrid->iRow != 2) || pGrid->iColumn != 5)
    return;
  // Starts as the folder shown in the row and takes the chosen one. The result goes into the cell
  // only; SetDataSave carries it into the working copy.
  CString strFolder = m_Grid.GetTextMatrix(pGrid->iRow, 4);
  if (GetFileDialogService().BrowseForFolder(kFolderTitle, CString(), strFolder))
    m_Grid.SetTextMatrix(pGrid->iRow, 4, strFolder);
}
