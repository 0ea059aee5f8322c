// The excavation-stage analysis page: its template, the analysis list and the run commands.
#include "ExcavationStage/InputFemExcavation.h"

#include "ExcavationStage/DefaultElasticData.h"
#include "ExcavationStage/DlgRailLoadSheet.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "ExcavationStage/ExcavationRunEverySide.h"
#include "ExcavationStage/LoadPictures.h"

#include "AnalysisResult/DlgAnalysisResult.h"
#include "AnalysisRun/AnalysisRun.h"
#include "AnalysisRun/TextFileOpen.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridNotify.h"
#include "Model/TDM_Manager.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
const CSize kPageSize{594, 330};
constexpr int kListWidth = 190;
// The position in this list is what gets stored and passed on: the combo's index goes into
// m_nStepItem and from there to the runner, the default 2 being "300 mm". Inserting or reordering
// entries changes the meaning of an index without any other line noticing.
constexpr const char* kSteps[] = {"100 mm", "200 mm", "300 mm", "400 mm", "500 mm",
                                  "600 mm", "700 mm", "800 mm", "900 mm", "1 Meter"};
// The embedment header spans two merged columns and the grid draws the line between them through
// its text, so the first column holds the text whole.
constexpr int kListColumnWidths[] = {110, 80, 30, 30, 50, 40};
constexpr int kReasonColumnWidth = 80; // the verdict column once it names a failing check
constexpr int kHeaderRowHeight = 60;   // three header lines
constexpr int kVerdictLineHeight = 16; // one line of a verdict that names its check
// clang-format on

// The bar of the tabs' settings at the grid's right: the design and layer checks with the load
// count, then the earth-pressure settings, rows of (id, kind, caption, width); as wide as its widest
// row. Its five rows, closer than the template's gap, stand between the tab strip and the bottom bar
// in the docked input pane.
struct SSideItem
{
  // 0 marks an unused slot. The rows below are arrays of three, so a row with fewer items is
  // filled up with zeroed ones, and the loops over the rows skip them by this id.
  UINT nID;
  DialogItemKind kind;
  const char* pszCaption;
  int cx;
};
// A fixed number, not computed from the rows. The bar starts this far left of the page's right
// margin and its items run rightwards from there, so a row made wider than this needs a larger
// value here or it passes the margin.
constexpr int kSideBarWidth = 152;
constexpr int kSideBarRowGap = 2;
constexpr SSideItem kSideBarRows[][3] = {
    {{IDC_FEM_MANUAL_DESIGN, DialogItemKind::AutoCheckBox, "지보재 설계변수 수동입력", 88}},
    {{IDC_FEM_LAYER_THICK, DialogItemKind::AutoCheckBox, "지반토층 두께 변경", 66},
     {IDC_FEM_LOAD_COUNT_LABEL, DialogItemKind::StaticLeft, "하중개수", 32},
     {IDC_FEM_LOAD_COUNT, DialogItemKind::ComboBox, "", 40}},
    {{IDC_FEM_FORMULA_LABEL, DialogItemKind::StaticLeft, "※적용 토압", 40},
     {IDC_FEM_FORMULA, DialogItemKind::ComboBox, "", 56}},
    {{IDC_FEM_FRICTION_LABEL, DialogItemKind::StaticLeft, "벽면마찰각", 38},
     {IDC_FEM_FRICTION, DialogItemKind::ComboBox, "", 56},
     {IDC_FEM_FRICTION_RATIO, DialogItemKind::Edit, "", 30}},
    {{IDC_FEM_EMPIRICAL, DialogItemKind::AutoCheckBox, "경험토압 적용시 토질정수", 92},
     {IDC_FEM_SOIL_APPLY, DialogItemKind::ComboBox, "", 56}},
};

// Builds the page's dialog template in code and registers it under the page's IDD. The controls
// are placed from the top row down, with nLeft as a running cursor that each new row has to set
// back first.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputFemExcavation::IDD;
  t.strCaption = "";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nTop = layout.GetNextTop();
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nLeft = kTemplateMargin;
  // Places one item of the top row and moves nLeft past it, so the order of the calls is the order
  // on screen: the first item starts at the margin, the second at the margin + 80 + the gap.
  const auto place = [&](CDialogItem item, int cx)
  {
    layout.Place(item, CRect(nLeft, nTop, nLeft + cx, nTop + kTemplateButtonHeight));
    nLeft += cx + kTemplateGap;
  };
  place(TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL), 80);
  place(TemplateItem(IDC_FEM_OPTIMISE, DialogItemKind::AutoCheckBox, "해석 개별 수행시 근입장 최적화"), 120);
  place(TemplateItem(IDC_FEM_STEP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL), 50);
  place(TemplateItem(IDC_FEM_STAGE, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL), 50);
  place(TemplateItem(IDC_FEM_STAGE_SPIN, DialogItemKind::Spin, ""), 10);
  place(TemplateItem(IDC_FEM_SHOW_SECTION, DialogItemKind::AutoCheckBox, "단면도"), 40);
  place(TemplateItem(IDC_FEM_SHOW_RESULT, DialogItemKind::AutoCheckBox, "해석결과보기"), 60);
  place(TemplateItem(IDC_FEM_DEPTH_FREE, DialogItemKind::AutoCheckBox, "지보재와 무관하게 굴착깊이 입력"),
        98);

  const int nListTop = nTop + kTemplateButtonHeight + kTemplateGap;
  // The run buttons are measured up from the bottom of the layout's area, while the rows above are
  // measured down from the top. The list and the main grid end one gap above this line and so take
  // whatever height is left between.
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_FEM_ANALYSIS_LIST, DialogItemKind::Grid),
               CRect(kTemplateMargin, nListTop, kTemplateMargin + kListWidth, nButtonTop - kTemplateGap));
  const int nMainLeft = kTemplateMargin + kListWidth + kTemplateGap;
  // The tab strip across the main area with its grid right below it, filling the pane as the other
  // pages' tabs do; the tabs' settings in a bar at the grid's right, under the strip.
  const int nBarLeft = nRight - kSideBarWidth;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(nMainLeft, nListTop, nRight, nListTop + kTemplateButtonHeight));
  const int nGridTop = nListTop + kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(nMainLeft, nGridTop, nBarLeft - kTemplateGap, nButtonTop - kTemplateGap));
  int nRowTop = nGridTop + kSideBarRowGap;
  for (const auto& row : kSideBarRows)
  {
    nLeft = nBarLeft;
    for (const SSideItem& item : row)
    {
      if (item.nID == 0)
        continue;
      const BOOL bCombo = item.kind == DialogItemKind::ComboBox;
      const BOOL bLabel = item.kind == DialogItemKind::StaticLeft;
      // A label starts 3 units lower than the control beside it but keeps the same bottom edge,
      // which brings its text down towards the text inside the combo. A combo also gets its
      // drop-down style here, as the row table holds no styles.
      layout.Place(
          TemplateItem(item.nID, item.kind, item.pszCaption, bCombo ? CBS_DROPDOWNLIST | WS_VSCROLL : 0),
          CRect(nLeft, nRowTop + (bLabel ? 3 : 0), nLeft + item.cx, nRowTop + kTemplateButtonHeight));
      nLeft += item.cx + kTemplateGap;
    }
    nRowTop += kTemplateButtonHeight + kSideBarRowGap;
  }
  // The picture of the focused load row, below the load table (placed by the load tab).
  for (const CLoadPictureId& picture : kLoadPictures)
    for (UINT nID : {picture.nSI, picture.nGravity})
    {
      // The file name is the bitmap's id itself, so id 1234 would be read from
      // res\bitmap\1234.png. Both unit variants of a picture are registered here, and the load tab
      // can switch between them by id alone.
      CString strFile;
      strFile.Format("res\\bitmap\\%u.png", nID);
      CResourceTable::Get().RegisterBitmap(nID, strFile);
    }
  // The factors have the form of the pixel-to-dialog-unit rule (4 over the base width, 8 over the
  // base height) for a font of 6 by 12, so 300 becomes 200. The multiplication has to come first:
  // 4 / 6 alone is 0 in integers. The picture overlaps the grid's area until the load tab lays it
  // out.
  layout.Place(TemplateItem(IDC_FEM_LOAD_PICTURE, DialogItemKind::Picture),
               CRect(nMainLeft, nGridTop, nMainLeft + kLoadPictureWidth * 4 / 6,
                     nGridTop + kLoadPictureHeight * 8 / 12));
  nLeft = kTemplateMargin;
  const struct
  {
    UINT nID;
    DialogItemKind kind;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_FEM_RUN, DialogItemKind::PushButton, "해석 자동실행 (전체)", 80},
                 {IDC_FEM_INPUT_FILE, DialogItemKind::PushButton, "해석 입력 생성", 70},
                 {IDC_FEM_OUTPUT_FILE, DialogItemKind::PushButton, "해석 결과 보기", 75},
                 {IDC_FEM_LOAD_OUTPUT, DialogItemKind::PushButton, "Output불러들이기", 65},
                 {IDC_FEM_SUMMARY, DialogItemKind::PushButton, "해석결과 요약보기", 70}};
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, b.kind, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  // The run option beside "권고안(&D)" of the bottom bar, so that the settings bar may reach down
  // past the run buttons.
  const int nBarTop = kPageSize.cy - kTemplateMargin - kTemplateButtonHeight;
  // The option stands in the bottom bar's row but is placed by hand, so this offset skips the
  // width of the bar's first button. It has to follow if that button is moved or widened.
  const int nOptionLeft = kTemplateMargin + kTemplateButtonWidth + kTemplateGap;
  layout.Place(TemplateItem(IDC_FEM_RUN_DAVOR, DialogItemKind::AutoCheckBox, "해석시 Davor 실행"),
               CRect(nOptionLeft, nBarTop, nOptionLeft + 70, nBarTop + kTemplateButtonHeight));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

// Adds the page's handlers to those of the base dialog; the map is built once and shared by the
// page's instances. Both grids send the same notification codes, so the control id decides whether
// the main grid's handler or the analysis list's "Section" handler runs. The site combo has no
// entry here: its handler is an override of a base virtual.
const CMessageMap* CInputFemExcavation::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputFemExcavation>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnSize(&CInputFemExcavation::OnSize)
          .OnBnClicked(IDC_FEM_RUN, &CInputFemExcavation::OnButtRunAnalysis)
          .OnBnClicked(IDC_FEM_LOAD_OUTPUT, &CInputFemExcavation::OnButtLoadOutput)
          .OnBnClicked(IDC_FEM_INPUT_FILE, &CInputFemExcavation::OnButtInputFile)
          .OnBnClicked(IDC_FEM_OUTPUT_FILE, &CInputFemExcavation::OnButtOutputFile)
          .OnBnClicked(IDC_FEM_SUMMARY, &CInputFemExcavation::OnButtSummary)
          .OnBnClicked(IDC_FEM_OPTIMISE, &CInputFemExcavation::OnCheckOptimizeEmbedment)
          .OnBnClicked(IDC_FEM_RUN_DAVOR, &CInputFemExcavation::OnCheckDavorRun)
          .OnBnClicked(IDC_FEM_SHOW_RESULT, &CInputFemExcavation::OnCheckShowResult)
          .OnBnClicked(IDC_FEM_SHOW_SECTION, &CInputFemExcavation::OnCheckShowSection)
          .OnCbnSelChange(IDC_FEM_STAGE, &CInputFemExcavation::OnSelchangeComboStep)
          .OnNotify(UDN_DELTAPOS, IDC_FEM_STAGE_SPIN, &CInputFemExcavation::OnDeltaposSpinStep)
          .OnCbnSelChange(IDC_FEM_LOAD_COUNT, &CInputFemExcavation::OnSelchangeComboLoadCount)
          .OnCbnSelChange(IDC_FEM_FORMULA, &CInputFemExcavation::OnSelchangeComboFormula)
          .OnCbnSelChange(IDC_FEM_FRICTION, &CInputFemExcavation::OnSelchangeComboFriction)
          .OnEnChange(IDC_FEM_FRICTION_RATIO, &CInputFemExcavation::OnChangeEditFriction)
          .OnCbnSelChange(IDC_FEM_SOIL_APPLY, &CInputFemExcavation::OnSelchangeComboSoilApply)
          .OnBnClicked(IDC_FEM_EMPIRICAL, &CInputFemExcavation::OnCheckEmpiricalSoil)
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputFemExcavation::OnTabSelchange)
          .OnNotify(GVN_BUTTONCLICK, IDC_INPUT_GRID, &CInputFemExcavation::OnCellButtonClick)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID, &CInputFemExcavation::OnCellChangedData)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID, &CInputFemExcavation::OnCellChangedRow)
          .OnBnClicked(IDC_FEM_DEPTH_FREE, &CInputFemExcavation::OnCheckRefresh)
          .OnBnClicked(IDC_FEM_LAYER_THICK, &CInputFemExcavation::OnCheckRefresh)
          .OnBnClicked(IDC_FEM_MANUAL_DESIGN, &CInputFemExcavation::OnCheckRefresh)
          .OnNotify(GVN_BUTTONCLICK, IDC_FEM_ANALYSIS_LIST, &CInputFemExcavation::OnCellButtonClickSection)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_FEM_ANALYSIS_LIST,
                    &CInputFemExcavation::OnCellChangedDataSection)
          .OnNotify(GVN_SELCHANGING, IDC_FEM_ANALYSIS_LIST, &CInputFemExcavation::OnSelchangingSection)
          .OnNotify(GVN_ROWCHANGED, IDC_FEM_ANALYSIS_LIST, &CInputFemExcavation::OnCellChangedRowSection)
          .Build();
  return &map;
}

CInputFemExcavation::CInputFemExcavation()
    : CKsarInputBaseDlg(IDD), m_pRoadbedSheet(std::make_unique<CDlgRailLoadRoadbed>()),
      m_pHandbookSheet(std::make_unique<CDlgRailLoadHandbook>()), m_pCalc(std::make_unique<CKsarCalcStd>())
{
  // The base has been given only the id by now, so registering here is early enough as long as the
  // window is created after construction.
  RegisterTemplate();
  m_bShowDetail = TRUE; // the tabs and the main grid are the page's input, always shown
}

// Defaulted here and not in the header, which only forward-declares the two sheets and the
// calculator: unique_ptr needs their complete types to delete them.
CInputFemExcavation::~CInputFemExcavation() = default;

// Ties the controls to the members in both directions. A member set in code reaches its control
// only with UpdateData(FALSE), which SetDataInit calls; an UpdateData(TRUE) before that would
// overwrite it with the control's old state. The stage, load count, formula, friction and soil
// combos are bound as controls only, without a value member here.
void CInputFemExcavation::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_FEM_STEP, m_cbStep);
  DDX_Control(pDX, IDC_FEM_STAGE, m_cbStage);
  DDX_Control(pDX, IDC_FEM_LOAD_COUNT, m_cbLoadCount);
  DDX_Control(pDX, IDC_FEM_LOAD_PICTURE, m_stLoadPicture);
  DDX_Control(pDX, IDC_FEM_FORMULA, m_cbFormula);
  DDX_Control(pDX, IDC_FEM_FRICTION, m_cbFriction);
  DDX_Control(pDX, IDC_FEM_SOIL_APPLY, m_cbSoilApply);
  DDX_Text(pDX, IDC_FEM_FRICTION_RATIO, m_dWallFriction);
  DDX_Check(pDX, IDC_FEM_EMPIRICAL, m_bEmpiricalSoil);
  DDX_GridControl(pDX, IDC_FEM_ANALYSIS_LIST, m_GridSection);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Control(pDX, IDC_INPUT_TAB, m_Tab);
  DDX_Check(pDX, IDC_FEM_DEPTH_FREE, m_bDepthFree);
  DDX_Check(pDX, IDC_FEM_LAYER_THICK, m_bLayerThickness);
  DDX_Check(pDX, IDC_FEM_MANUAL_DESIGN, m_bManualDesign);
  DDX_Check(pDX, IDC_FEM_OPTIMISE, m_bOptimizeEmbed);
  DDX_Check(pDX, IDC_FEM_RUN_DAVOR, m_bDavorRun);
  DDX_Check(pDX, IDC_FEM_SHOW_SECTION, m_bShowSection);
  DDX_Check(pDX, IDC_FEM_SHOW_RESULT, m_bShowResult);
  DDX_CBIndex(pDX, IDC_FEM_STEP, m_nStepItem);
}

// Prepares the page before it is shown: resize anchors first, then the combos, the site's data,
// and last the grids. The steps from the site's data on follow the same order as a change of site.
void CInputFemExcavation::OnPreInitDialog()
{
  SetResize(IDC_FEM_ANALYSIS_LIST, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  for (const auto& row : kSideBarRows)
    for (const SSideItem& item : row)
      if (item.nID != 0)
        SetResize(item.nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_FEM_RUN, IDC_FEM_INPUT_FILE, IDC_FEM_OUTPUT_FILE, IDC_FEM_SUMMARY, IDC_FEM_LOAD_OUTPUT,
                   IDC_FEM_RUN_DAVOR})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  m_cbStep.ResetContent();
  for (const char* psz : kSteps)
    m_cbStep.AddString(psz);
  m_cbStep.SetCurSel(m_nStepItem);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  if (CKsarObj* pSite = GetCurrentSite())
  {
    // The site's own flag replaces the member's default of 1. The check box shows it once the
    // members are next written to the controls.
    m_bDavorRun = pSite->m_bUseDavor ? 1 : 0;
    SetDefaultElasticData(*pSite);
  }
  // An index left over from a longer list falls back to the first analysis: with 3 analyses, 4
  // becomes 0. On an empty list it stays 0 and names no analysis, which is why its users still
  // test the looked-up pointer for null.
  if (m_nCurAnalysis >= GetAnalysisCount())
    m_nCurAnalysis = 0;
  SetCaptions();
  ResizeDlg();
  InitTabCtrl();
  SetSideControls();
  // Has to come before SetGridData, which reads the verdict texts from the arrays filled here and
  // does not run the checks itself.
  RefreshVerdicts();
  SetComboStep();
  SetGridData();
  LoadPage();
}

void CInputFemExcavation::OnSelchangeComboTemp()
{
  if (!m_pStd || m_cbSite.GetCurSel() < 0 || m_cbSite.GetCurSel() == m_pStd->m_nCurTempObj)
    return;
  // Saved while m_nCurTempObj still names the old site: the grids are bound to fields of its
  // analyses, and what was typed last belongs there. After the switch the grids are rebuilt on the
  // new site's fields.
  SetDataSave();
  m_pStd->m_nCurTempObj = m_cbSite.GetCurSel();
  if (CKsarObj* pSite = GetCurrentSite())
    SetDefaultElasticData(*pSite);
  if (m_nCurAnalysis >= GetAnalysisCount())
    m_nCurAnalysis = 0;
  SetSideControls();
  RefreshVerdicts();
  SetComboStep();
  SetGridData();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// Fills the stage combo from the current analysis's model and selects its last stage. Selecting
// from code sends no change notification, so callers that need the figure redrawn do it
// themselves.
void CInputFemExcavation::SetComboStep()
{
  m_cbStage.ResetContent();
  CKsarObj* pSite = GetCurrentSite();
  const CTDM_Manager* pModel = pSite && pSite->GetSoilElasticAnalySis(m_nCurAnalysis)
                                   ? pSite->GetSoilTDMManager(m_nCurAnalysis, FALSE)
                                   : nullptr;
  if (!pModel)
    return;
  // The solver recorded in the model picks the list, not the project's present program, because
  // the two can differ after the program setting is changed.
  const INT_PTR nSteps = pModel->m_nSolver == CTDM_Manager::kSolverExcav ? pModel->m_arrStepEXCAV.GetSize()
                                                                         : pModel->m_arrStepDAVOR.GetSize();
  for (INT_PTR i = 0; i < nSteps; ++i)
  {
    CString strItem;
    strItem.Format("STEP %d", static_cast<int>(i + 1));
    m_cbStage.AddString(strItem);
  }
  // With 5 steps this selects index 4, "STEP 5". With none it passes -1, which leaves the combo
  // without a selection.
  m_cbStage.SetCurSel(static_cast<int>(nSteps) - 1);
}

void CInputFemExcavation::OnSelchangeComboStep()
{
  if (!GetCurrentInput())
    return;
  // The check boxes are read into their members first, as SetDataInit below writes the members
  // back and would otherwise undo a state not yet taken over.
  UpdateData(TRUE);
  SetSideControls();
  SetGridData();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnDeltaposSpinStep(NMHDR* pNMHDR, LRESULT* pResult)
{
  // 0 lets the spin control carry out its change; a non-zero result would refuse it. The combo is
  // then moved by code, which raises no notification, so the handler is called directly.
  if (pResult)
    *pResult = 0;
  if (StepComboBySpin(m_cbStage, pNMHDR))
    OnSelchangeComboStep();
}

// The common end of the commands that run an analysis or read results. The verdicts come first
// because the list takes its text from them, and the stage combo is refilled before the drawing
// because the new results may hold another number of stages.
void CInputFemExcavation::RefreshAfterRun()
{
  RefreshVerdicts();
  SetGridData();
  SetDataInit();
  SetComboStep();
  DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::SetCaptions()
{
  const CKsarDataStd* pRoot = GetDataStd();
  // A missing project counts as not EXCAV, so the page then shows the general captions and the
  // Davor option.
  const BOOL bExcav = pRoot && pRoot->m_nAnalysisProgram == CTDM_Manager::kSolverExcav;
  SetDlgItemText(IDC_FEM_RUN, bExcav ? "해석 실행 (EXCAV)" : "해석 자동실행 (전체)");
  SetDlgItemText(IDC_FEM_INPUT_FILE, bExcav ? "해석 입력 생성 (EXCAV)" : "해석 입력 생성");
  SetDlgItemText(IDC_FEM_OUTPUT_FILE, bExcav ? "해석 결과 읽기 (EXCAV)" : "해석 결과 보기");
  if (CWnd* pCheck = GetDlgItem(IDC_FEM_RUN_DAVOR))
    pCheck->ShowWindow(bExcav ? SW_HIDE : SW_SHOW);
}

void CInputFemExcavation::SetEnableWindow()
{
  if (CWnd* pStep = GetDlgItem(IDC_FEM_STEP))
    pStep->EnableWindow(m_bOptimizeEmbed ? TRUE : FALSE);
}

// Counts by asking for index 0, 1, 2 and so on until a lookup gives null, so the analyses have to
// be stored without holes. The walk is repeated at each call, also where the count stands in a
// loop condition.
LONG CInputFemExcavation::GetAnalysisCount() const
{
  const CKsarObj* pSite = GetCurrentSite();
  LONG n = 0;
  while (pSite && pSite->GetSoilElasticAnalySis(n))
    ++n;
  return n;
}

// Rebuilds the analysis list, one header row and a row per analysis, then the main grid of the
// current tab. The cells are only set up here: SetDataInit has to follow to load the values, merge
// the headers and turn the arrow cells into buttons.
void CInputFemExcavation::SetGridData()
{
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarDataStd* pRoot = GetDataStd();
  const BOOL bExcav = pRoot && pRoot->m_nAnalysisProgram == CTDM_Manager::kSolverExcav;
  const LONG nCount = GetAnalysisCount();
  m_GridSection.SetGridDefault(nCount + 1, 6, 1, 1, 1, 0);
  const CString strRun = bExcav ? "\nExcav\nInput 생성" : "\n탄소성 해석\n자동 실행";
  // Neighbouring columns repeat the same text on purpose: the merge of the header row in
  // SetDataInit joins them into one heading over the two embedment columns and one over the three
  // run columns.
  const CString headers[] = {"단면 명칭", "\n근입장\n(mm)", "\n근입장\n(mm)", strRun, strRun, strRun};
  for (int c = 0; c < 6; ++c)
  {
    m_GridSection.AddCell(0, c, headers[c]);
    m_GridSection.SetColumnWidth(c, kListColumnWidths[c]);
  }
  m_GridSection.SetRowHeight(0, kHeaderRowHeight);
  BOOL bReasons = FALSE;
  for (LONG g = 0; g < nCount; ++g)
  {
    CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(g);
    const int r = static_cast<int>(g) + 1;
    m_GridSection.SetRowHeight(r, 20);
    // The name and the embedment are bound by address, so the grid's UpdateData(TRUE) writes an
    // edit straight into the analysis. An analysis must therefore not be destroyed while the list
    // still holds its row.
    m_GridSection.AddCell(r, kColName, &pInput->m_strName);
    m_GridSection.AddCell(r, kColEmbed, &pInput->m_dEmbedLength);
    m_GridSection.SetCellDec(0);
    m_GridSection.AddCell(r, kColResetRun, "▶");
    // The radio cells share one variable. SetLastCellRangeOfRadio below makes rows 1 to nCount one
    // group whose value is the zero-based analysis index, so a choice in row 3 sets m_nCurAnalysis
    // to 2.
    m_GridSection.AddCell(r, kColCurrent, &m_nCurAnalysis, GRID_FORMAT_DEFAULT, 0, CString(),
                          GRID_KIND_RADIO);
    m_GridSection.AddCell(r, kColRun, "▶");
    const CString strVerdict = GetVerdictText(g, *pInput, bExcav);
    const char* pszVerdict = strVerdict.GetString();
    if (const auto nBreaks = std::count(pszVerdict, pszVerdict + strVerdict.GetLength(), '\n'); nBreaks > 0)
    {
      bReasons = TRUE;
      // Two lines (one break) need 2 * 16 + 4 = 36 and get the minimum of 48; three lines (two
      // breaks) need 3 * 16 + 4 = 52 and get that.
      m_GridSection.SetRowHeight(
          r, std::max(kReasonRowHeight, static_cast<int>(nBreaks + 1) * kVerdictLineHeight + 4));
    }
    m_GridSection.AddCell(r, kColCheck, strVerdict, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  // Widened once after the loop, from 40 to 80, if at least one verdict has several lines. The
  // next rebuild starts again from the narrow width.
  if (bReasons)
    m_GridSection.SetColumnWidth(kColCheck, kReasonColumnWidth);
  m_GridSection.SetLastCellRangeOfRadio(1, kColCurrent, static_cast<int>(nCount), kColCurrent);
  switch (m_nTab)
  {
  case kTabStage:
    SetGridDataStage();
    break;
  case kTabSoil:
    SetGridDataSoil();
    break;
  case kTabLoad:
    SetGridDataLoad();
    break;
  case kTabEarthPressure:
    SetGridDataEarthPressure();
    break;
  case kTabSupport:
    SetGridDataSupport();
    break;
  default:
    SetGridDataHeaving();
  }
}

void CInputFemExcavation::RefreshVerdicts()
{
  // Cleared before the guard, so that without a project or site the arrays are empty and no
  // verdict of an earlier site stays behind. The loop below adds exactly one entry to each array
  // per analysis, which keeps them parallel by analysis index.
  m_arrGoverning.clear();
  m_arrChecked.clear();
  m_arrOutOfDate.clear();
  m_arrGroundChanged.clear();
  m_arrSupportsChanged.clear();
  if (!GetDataStd() || !GetCurrentSite())
    return;
  CExcavationAnalysisRunner runner = MakeRunner();
  for (LONG g = 0; g < GetAnalysisCount(); ++g)
  {
    // Results of inputs changed since their run give no verdict.
    const BOOL bOutOfDate = runner.AreResultsOutOfDate(g);
    const BOOL bChecked = !bOutOfDate && runner.RunChecks(g);
    m_arrOutOfDate.push_back(bOutOfDate);
    // The ground takes precedence: if both the ground and the supports changed, this is TRUE, the
    // supports entry stays FALSE, and the list names the ground.
    const BOOL bGround = bOutOfDate && runner.IsGroundChangedSince(g);
    m_arrGroundChanged.push_back(bGround);
    m_arrSupportsChanged.push_back(bOutOfDate && !bGround && runner.AreSupportsChangedSince(g));
    m_arrChecked.push_back(bChecked);
    // The checks leave their values in the one calculator that the page lends the runner, so the
    // governing check has to be taken out before the next analysis is checked over it.
    m_arrGoverning.push_back(bChecked ? GetGoverningCheck(*m_pCalc) : CGoverningCheck{});
  }
}

// Turns the entries kept by RefreshVerdicts into the cell's text, without running anything. An
// index beyond the arrays reads as not checked and gives an empty text. The order of the tests
// matters: out of date first, then unchecked, then a governing failure, and the embedment last.
CString CInputFemExcavation::GetVerdictText(LONG g, const CKsarSoilElasticAnalySis& input, BOOL bExcav) const
{
  const std::size_t i = static_cast<std::size_t>(g);
  const CGoverningCheck governing = i < m_arrGoverning.size() ? m_arrGoverning[i] : CGoverningCheck{};
  const BOOL bChecked = i < m_arrChecked.size() && m_arrChecked[i];
  // A side is judged only on results of its current inputs.
  if (i < m_arrOutOfDate.size() && m_arrOutOfDate[i])
  {
    if (i < m_arrGroundChanged.size() && m_arrGroundChanged[i])
      return kGroundChangedText;
    return i < m_arrSupportsChanged.size() && m_arrSupportsChanged[i] ? kSupportsChangedText : kOutOfDateText;
  }
  if (!bChecked)
    return CString();
  // A failing side names its governing check; EXCAV has no embedment check of its own.
  if (!governing.IsEmpty())
    return input.m_strNG + "\n" + governing.strLabel + "\n" + governing.strItem;
  if (bExcav)
    return CString();
  // The + binds tighter than the ?:, so the check's name is appended to the failing text only.
  // That makes two lines, and SetGridData then gives the row its larger height.
  return input.m_nCheckEmbed ? input.m_strOK : input.m_strNG + "\n" + kEmbedmentCheckName;
}

// A negative index means the current site; an index past the last site gives null, so callers have
// to test the result.
CKsarObj* CInputFemExcavation::GetSiteAt(LONG nSite) const
{
  if (nSite < 0)
    return GetCurrentSite();
  CKsarDataStd* pRoot = GetDataStd();
  return pRoot && nSite < pRoot->GetTempObjSize() ? pRoot->GetTempObj(nSite) : nullptr;
}

// Second half of a rebuild, to be called after SetGridData: it loads the bound values into the
// cells, merges the headers of the cells just created and writes the page's members to the
// controls.
void CInputFemExcavation::SetDataInit()
{
  m_GridSection.UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_GridSection.MergeGrid(0, 0, 0, kColCheck);
  const BOOL bDavor = !GetDataStd() || GetDataStd()->m_nAnalysisProgram != CTDM_Manager::kSolverExcav;
  if (m_nTab == kTabLoad || m_nTab == kTabHeaving)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
  else if (m_nTab == kTabEarthPressure && bDavor && m_Grid.GetRowCount() >= 3)
  {
    // Joins the first two header cells of row 0, and rows 1 and 2 of column 0. The second merge is
    // why the branch asks for at least three rows.
    m_Grid.MergeGrid(0, 0, 0, 1);
    m_Grid.MergeGrid(1, 2, 0, 0);
  }
  for (int r = 1; r <= GetAnalysisCount(); ++r)
    for (int c : {kColResetRun, kColRun})
      m_GridSection.SetCellType(r, c, GRID_KIND_BUTTON);
  UpdateData(FALSE);
  SetEnableWindow();
  LayoutLoadPicture();
}

// Writes pending edits of both grids into the fields their cells are bound to, including the
// current analysis chosen by radio. The commands call it before they read m_nCurAnalysis or start
// a run.
void CInputFemExcavation::SetDataSave()
{
  CKsarInputBaseDlg::SetDataSave();
  m_GridSection.UpdateData(TRUE);
  m_Grid.UpdateData(TRUE);
}

// Dereferences m_pStd, so callers test GetDataStd() first. The runner is a short-lived object
// working on the page's own calculator, whose values can therefore still be read after the runner
// is gone; OnButtSummary relies on this.
CExcavationAnalysisRunner CInputFemExcavation::MakeRunner()
{
  m_pCalc->m_pDBDataStd = m_pStd->GetDBDataStd();
  return MakeSiteExcavationRunner(*m_pStd, m_pStd->m_nCurTempObj, *m_pCalc);
}

void CInputFemExcavation::OnButtRunAnalysis()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  MakeRunner().RunAll(m_bOptimizeEmbed, m_nStepItem);
  // Result and section view exclude each other, so both members are set together. RefreshAfterRun
  // writes them to the check boxes before the view is drawn.
  m_bShowResult = 1;
  m_bShowSection = 0;
  RefreshAfterRun();
}

void CInputFemExcavation::OnCellButtonClickSection(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || pNotify->iRow < 1 || !GetDataStd() || !GetCurrentSite())
    return;
  // Row 0 is the header, so row 3 is analysis 2. Both arrow columns lead to the same run.
  const LONG g = pNotify->iRow - 1;
  if (g >= GetAnalysisCount() || (pNotify->iColumn != kColResetRun && pNotify->iColumn != kColRun))
    return;
  SetDataSave();
  // Set only after SetDataSave, which writes the radio choice back into this same variable and
  // would undo an earlier assignment. The row that was run thus becomes the current one.
  m_nCurAnalysis = static_cast<int>(g);
  MakeRunner().RunOptimised(g, m_bOptimizeEmbed, m_nStepItem, TRUE);
  m_bShowResult = 1;
  m_bShowSection = 0;
  RefreshAfterRun();
}

void CInputFemExcavation::OnCellChangedDataSection(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarSoilElasticAnalySis* pEdited = GetSiteAt(-1) && pNotify && pNotify->iRow >= 1
                                          ? GetSiteAt(-1)->GetSoilElasticAnalySis(pNotify->iRow - 1)
                                          : nullptr;
  if (!GetCurrentInput())
    return;
  // Taken before the save, which overwrites the field with the typed value. Typing 0 over 3000
  // gives 3000 back, along with the message.
  const double dEmbedWas = pEdited ? pEdited->m_dEmbedLength : 0.0;
  SetDataSave();
  if (pNotify && pNotify->iColumn == kColEmbed)
  {
    // An embedment that is not below the final excavation level is refused and the old one stays.
    if (pEdited && !(pEdited->m_dEmbedLength > 0.0))
    {
      pEdited->m_dEmbedLength = dEmbedWas;
      AfxMessageBox(kEmbedNotPositive, MB_OK | MB_ICONWARNING);
    }
    // The embedment is an input of the analysis, so whether its results still apply has to be
    // judged again before the list is redrawn.
    RefreshVerdicts();
  }
  SetGridData();
  SetDataInit();
  if (pNotify && pNotify->iColumn == kColCurrent)
    SetComboStep();
  // The figure follows the analysis chosen and the embedment of its wall.
  if (pNotify && (pNotify->iColumn == kColCurrent || pNotify->iColumn == kColEmbed))
    DrawInputSkedraView(TRUE);
}

void CInputFemExcavation::OnCheckOptimizeEmbedment()
{
  UpdateData(TRUE);
  SetEnableWindow();
}

void CInputFemExcavation::OnCheckDavorRun()
{
  UpdateData(TRUE);
  // Stored in the site, from where OnPreInitDialog reads it again when the page is next opened.
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->m_bUseDavor = m_bDavorRun ? TRUE : FALSE;
}

void CInputFemExcavation::OnButtLoadOutput()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CString strMessage;
  // A failure without a text stays silent, and the page is refreshed in either case.
  if (MakeRunner().LoadOutput(m_nCurAnalysis, strMessage) != ExcavationRunResult::Read &&
      !strMessage.IsEmpty())
    AfxMessageBox(strMessage, MB_ICONWARNING);
  RefreshAfterRun();
}

void CInputFemExcavation::OpenFile(const CString& strPath)
{
  OpenTextFile(strPath, [this](const CString& strFile, const CString& strText)
               { m_viewers.Show(strFile, strText, this); });
}

void CInputFemExcavation::OnButtInputFile()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CString strDeck, strMessage;
  const ExcavationRunResult result = MakeRunner().WriteInputDeck(m_nCurAnalysis, strDeck, strMessage);
  if (!strMessage.IsEmpty())
    AfxMessageBox(strMessage, MB_ICONWARNING);
  // A message does not rule out a usable deck, so it is the result that decides whether the file
  // is opened.
  if (result == ExcavationRunResult::Read || result == ExcavationRunResult::DeckWritten)
    OpenFile(strDeck);
}

void CInputFemExcavation::OnButtOutputFile()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  if (GetDataStd()->m_nAnalysisProgram == CTDM_Manager::kSolverExcav)
  {
    // EXCAV: the listing the user picks is read, then shown.
    SetDataSave();
    CString strListing, strMessage;
    const ExcavationRunResult result = MakeRunner().LoadExcavListing(m_nCurAnalysis, strListing, strMessage);
    if (!strMessage.IsEmpty())
      AfxMessageBox(strMessage, MB_ICONWARNING);
    RefreshAfterRun();
    // A listing that could not be read is opened as well, so the user can see what it contains.
    // Other results open nothing.
    if (result == ExcavationRunResult::Read || result == ExcavationRunResult::NotRead)
      OpenFile(strListing);
    return;
  }
  CString strDeck, strMessage;
  // Called here for the deck's path, from which the paths of the listing and the summary are
  // derived. Its message is shown only if there is no deck to derive them from.
  const ExcavationRunResult result = MakeRunner().WriteInputDeck(m_nCurAnalysis, strDeck, strMessage);
  if (result == ExcavationRunResult::Missing || strDeck.IsEmpty())
  {
    AfxMessageBox(strMessage, MB_ICONWARNING);
    return;
  }
  OpenFile(CAnalysisRun::GetOutPath(strDeck));
  OpenFile(CAnalysisRun::GetTotPath(strDeck));
}

void CInputFemExcavation::OnButtSummary()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!GetDataStd() || !pSite)
    return;
  SetDataSave();
  const CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(m_nCurAnalysis);
  // The checks have to run again for this analysis: the calculator is shared and, after
  // RefreshVerdicts, holds the values of whichever analysis was checked last. The popup then reads
  // this calculator.
  if (!pInput || !MakeRunner().RunChecks(m_nCurAnalysis))
  {
    AfxMessageBox(kNoResultsMessage, MB_ICONINFORMATION);
    return;
  }
  CDlgAnalysisResult dlg(this);
  dlg.m_pStd = m_pStd;
  // Borrowed, not handed over: the page keeps ownership, and the modal call returns before the
  // page can release it.
  dlg.m_pCalcStd = m_pCalc.get();
  dlg.m_nAnalysis = m_nCurAnalysis;
  dlg.m_strTitle = pInput->m_strName;
  dlg.DoModal();
}
