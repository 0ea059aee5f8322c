// The construction-stage analysis page: its template, preparation, side controls, the edit and
// step buttons and the run commands.
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionStage/ConstructionAnalysisRunner.h"
#include "ConstructionStage/ConstructionStageEdits.h"
#include "ConstructionStage/DlgStagePreview.h"
#include "ConstructionStage/DlgWaterStepAdd.h"

#include "AnalysisResult/DlgAnalysisResult.h"
#include "AnalysisRun/AnalysisRun.h"
#include "AnalysisRun/TextFileOpen.h"
#include "ExcavationStage/DlgRecommendScope.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Construction/ConstructionDefaults.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Driver/KsarCalcStd.h"
#include "Grid/GridNotify.h"
#include "InputDocument.h"
#include "MessageBox.h"
#include "Model/TDM_Manager.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CSize kPageSize{594, 230};
// m_nTab indexes this list and both caption lists below, so a new or moved tab has to be changed
// in all three.
constexpr const char* kTabs[] = {"구조물 입력", "지보재입력", "시공단계", "지하수위", "합벽,비합벽"};
// The position is the support kind: GetShownSupportType compares it with ConstructionStandKind and
// FillKindCombo switches on it. Reordering these strings would list the wrong kinds under a type.
constexpr const char* kSupportTypes[] = {"버팀보", "타이케이블", "앵커", "레이커", "락볼트", "소일네일"};
constexpr const char* kPeckMethods[] = {"토층별 적용", "평균치 적용"};
// The second entry, index 1, is what the site stores as m_nStructDepthType 1; the first stands for
// 0.
constexpr const char* kLevelForms[] = {"GL.로 표기", "EL.로 표기"};
// The captions of the add and delete buttons per tab.
constexpr const char* kAddCaptions[] = {"구조물 추가", "지보재 추가", "시공단계 추가", "지하수위 추가", "지하수위 추가"};
constexpr const char* kDeleteCaptions[] = {"구조물 삭제", "지보재 삭제", "시공단계 삭제", "지하수위 삭제", "지하수위 삭제"};
// Fixed widths of the side list on the left, the step list and the side bar on the right; the main
// grid takes the width left between them.
constexpr int kSideWidth = 130, kStepWidth = 60, kSideBarWidth = 110;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputFemConstruction::IDD;
  t.strCaption = "";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CTemplateLayout layout(t);
  const int nTop = layout.GetNextTop();
  const int nH = kTemplateButtonHeight;
  int nLeft = kTemplateMargin;
  // Lays the top row from left to right. Each call moves nLeft on by the control's width and one
  // gap, so the order of the calls is the order on the page.
  const auto place = [&](UINT nID, DialogItemKind kind, const char* pszText, int cx, DWORD dwStyle = 0)
  {
    layout.Place(TemplateItem(nID, kind, pszText, dwStyle), CRect(nLeft, nTop, nLeft + cx, nTop + nH));
    nLeft += cx + kTemplateGap;
  };
  const DWORD dwDrop = CBS_DROPDOWNLIST | WS_VSCROLL;
  place(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", 100, dwDrop);
  place(IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "", 10);
  place(IDC_CONS_STEP_COMBO, DialogItemKind::ComboBox, "", 50, dwDrop);
  place(IDC_CONS_STEP_SPIN, DialogItemKind::Spin, "", 10);
  place(IDC_CONS_GROUND_WATER, DialogItemKind::AutoCheckBox, "지하수위 적용", 60);
  // WS_GROUP on the first of the three radio buttons starts their group. DDX_Radio counts from it,
  // which gives m_nView 0 for this button, 1 for the next and 2 for the third.
  place(IDC_CONS_VIEW_OUTPUT, DialogItemKind::AutoRadioButton, "출력단면도", 55, WS_GROUP);
  place(IDC_CONS_VIEW_STAGES, DialogItemKind::AutoRadioButton, "시공단계단면도", 65);
  place(IDC_CONS_VIEW_SECTION, DialogItemKind::AutoRadioButton, "해석단면도", 55);
  place(IDC_CONS_LEVEL_LABEL, DialogItemKind::StaticRight, "구조물 설치깊이 ", 60);
  place(IDC_CONS_LEVEL_FORM, DialogItemKind::ComboBox, "", 60, dwDrop);

  const int nBodyTop = nTop + nH + kTemplateGap;
  // Heights are worked out from the bottom: the button row sits on the lower edge of the area, and
  // the grids end one gap above it.
  const int nButtonTop = layout.GetAreaBottom() - nH;
  const int nBodyBottom = nButtonTop - kTemplateGap;
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nBarLeft = nRight - kSideBarWidth;
  // Columns are worked out from the right edge: first the side bar, then the step list to its
  // left. The main grid later ends one gap before the step list.
  const int nStepLeft = nBarLeft - kTemplateGap - kStepWidth;
  const int nMainLeft = kTemplateMargin + kSideWidth + kTemplateGap;
  layout.Place(TemplateItem(IDC_CONS_SIDE_LIST, DialogItemKind::Grid),
               CRect(kTemplateMargin, nBodyTop, kTemplateMargin + kSideWidth, nBodyBottom));
  layout.Place(TemplateItem(IDC_CONS_TAB, DialogItemKind::TabStrip, "Tab1"),
               CRect(nMainLeft, nBodyTop, nStepLeft - kTemplateGap, nBodyTop + 14));
  layout.Place(TemplateItem(IDC_CONS_MAIN_GRID, DialogItemKind::Grid),
               CRect(nMainLeft, nBodyTop + 16, nStepLeft - kTemplateGap, nBodyBottom));
  // The step list has its own column here even though only one tab shows it; LayoutForTab lets the
  // main grid cover that column on the other tabs.
  layout.Place(TemplateItem(IDC_CONS_STEP_LIST, DialogItemKind::Grid),
               CRect(nStepLeft, nBodyTop + 16, nStepLeft + kStepWidth, nBodyBottom));

  // The side bar: support type and kind, the Peck switches.
  int y = nBodyTop;
  // Stacks the side bar downwards, 2 units apart: after a label of height 10 the next control
  // starts 12 lower.
  const auto bar = [&](UINT nID, DialogItemKind kind, const char* pszText, int cy, DWORD dwStyle = 0)
  {
    layout.Place(TemplateItem(nID, kind, pszText, dwStyle), CRect(nBarLeft, y, nRight, y + cy));
    y += cy + 2;
  };
  bar(IDC_CONS_SUPPORT_GROUP, DialogItemKind::GroupBox, "지보재", 10);
  bar(IDC_CONS_TYPE_LABEL, DialogItemKind::StaticLeft, "※ 타입", 10);
  bar(IDC_CONS_SUPPORT_TYPE, DialogItemKind::ComboBox, "", nH, dwDrop);
  bar(IDC_CONS_KIND_LABEL, DialogItemKind::StaticLeft, "※ 종류", 10);
  bar(IDC_CONS_SUPPORT_KIND, DialogItemKind::ComboBox, "", nH, dwDrop);
  bar(IDC_CONS_PECK_GROUP, DialogItemKind::GroupBox, "경험토압(Peck) 적용", 10);
  bar(IDC_CONS_PECK_EXCAV, DialogItemKind::AutoCheckBox, "굴착최종단계", nH);
  bar(IDC_CONS_PECK_EXCAV_METHOD, DialogItemKind::ComboBox, "", nH, dwDrop);
  bar(IDC_CONS_PECK_DISMANTLE, DialogItemKind::AutoCheckBox, "해체최종단계", nH);
  bar(IDC_CONS_PECK_DISMANTLE_METHOD, DialogItemKind::ComboBox, "", nH, dwDrop);

  // The top row has moved nLeft far to the right, so it goes back to the margin before the bottom
  // row is laid.
  nLeft = kTemplateMargin;
  const struct
  {
    UINT nID;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_CONS_PREVIEW, "미리보기", 35},
                 {IDC_CONS_RUN_ALL, "해석 자동실행", 55},
                 {IDC_CONS_INPUT_FILE, "해석 입력 생성", 60},
                 {IDC_CONS_OUTPUT_FILE, "해석 결과 보기", 65},
                 {IDC_CONS_LOAD_OUTPUT, "Output 불러들이기", 60},
                 {IDC_CONS_SUMMARY, "해석결과 요약보기", 60},
                 {IDC_CONS_ADD, "", 45},
                 {IDC_CONS_DELETE, "", 45},
                 {IDC_CONS_STEP_ADD, "STEP 추가", 38},
                 {IDC_CONS_STEP_DELETE, "STEP 삭제", 38}};
  // The add and delete buttons are placed with empty captions, because SetButtonCaptions writes
  // the text that fits the current tab.
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + nH));
    nLeft += b.cx + kTemplateGap;
  }
  // The bottom bar brings "권고안(&D)" (17501), which this page answers with its scope popup.
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Empties the combo before filling it, so that preparing the page again does not double the
// entries. nSel is the zero-based entry to select.
void Fill(CComboBox& combo, std::initializer_list<const char*> items, int nSel)
{
  combo.ResetContent();
  for (const char* psz : items)
    combo.AddString(psz);
  combo.SetCurSel(nSel);
}

} // namespace

const CMessageMap* CInputFemConstruction::GetThisMessageMap()
{
  using P = CInputFemConstruction;
  // Both Peck method combos share one handler, which stores both values, and the three view
  // buttons share another. Controls not listed here are left to the base page's map.
  static const CMessageMap map =
      CMessageMapBuilder<P>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnNotify(TCN_SELCHANGE, IDC_CONS_TAB, &P::OnSelchangeTab)
          .OnCbnSelChange(IDC_CONS_SUPPORT_TYPE, &P::OnSelchangeSupportType)
          .OnCbnSelChange(IDC_CONS_PECK_EXCAV_METHOD, &P::OnSelchangePeckMethod)
          .OnCbnSelChange(IDC_CONS_PECK_DISMANTLE_METHOD, &P::OnSelchangePeckMethod)
          .OnBnClicked(IDC_CONS_PECK_EXCAV, &P::OnCheckPeckExcavation)
          .OnBnClicked(IDC_CONS_PECK_DISMANTLE, &P::OnCheckPeckDismantle)
          .OnBnClicked(IDC_CONS_GROUND_WATER, &P::OnCheckGroundWater)
          .OnCbnSelChange(IDC_CONS_LEVEL_FORM, &P::OnSelchangeLevelForm)
          .OnBnClicked(IDC_CONS_ADD, &P::OnButtonAdd)
          .OnBnClicked(IDC_CONS_DELETE, &P::OnButtonDelete)
          .OnBnClicked(IDC_CONS_STEP_ADD, &P::OnButtonStepAdd)
          .OnBnClicked(IDC_CONS_STEP_DELETE, &P::OnButtonStepDelete)
          .OnBnClicked(IDC_CONS_RECOMMEND, &P::OnButtonRecommend)
          .OnBnClicked(IDC_CONS_RUN_ALL, &P::OnButtonAutoRun)
          .OnBnClicked(IDC_CONS_INPUT_FILE, &P::OnButtonMakeInput)
          .OnBnClicked(IDC_CONS_OUTPUT_FILE, &P::OnButtonViewOutput)
          .OnBnClicked(IDC_CONS_LOAD_OUTPUT, &P::OnButtonLoadOutput)
          .OnBnClicked(IDC_CONS_PREVIEW, &P::OnButtonPreview)
          .OnBnClicked(IDC_CONS_VIEW_OUTPUT, &P::OnSelectView)
          .OnBnClicked(IDC_CONS_VIEW_STAGES, &P::OnSelectView)
          .OnBnClicked(IDC_CONS_VIEW_SECTION, &P::OnSelectView)
          .OnBnClicked(IDC_CONS_SUMMARY, &P::OnButtonSummary)
          .OnCbnSelChange(IDC_CONS_STEP_COMBO, &P::OnSelchangeStepCombo)
          .OnNotify(UDN_DELTAPOS, IDC_CONS_STEP_SPIN, &P::OnDeltaposStepSpin)
          .OnNotify(GVN_BUTTONCLICK, IDC_CONS_SIDE_LIST, &P::OnSideButtonClick)
          .OnNotify(GVN_SELCHANGING, IDC_CONS_SIDE_LIST, &P::OnSelchangingSide)
          .OnNotify(GVN_ROWCHANGED, IDC_CONS_SIDE_LIST, &P::OnSideRowChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_CONS_MAIN_GRID, &P::OnMainCellChangedData)
          .OnNotify(GVN_CHECKCLICK, IDC_CONS_MAIN_GRID, &P::OnMainCheckClick)
          .OnNotify(GVN_CELLCLICK, IDC_CONS_MAIN_GRID, &P::OnMainCellClick)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_CONS_STEP_LIST, &P::OnStepCellChangedData)
          .Build();
  return &map;
}

CInputFemConstruction::CInputFemConstruction()
    : CKsarInputBaseDlg(IDD), m_pCalcStd(std::make_unique<CKsarCalcStd>())
{
  // Registered in the constructor so that the template exists by the time the page window is
  // created from IDD.
  RegisterTemplate();
}

// Defined here because the page holds objects through unique_ptr, and deleting them needs their
// complete types, which the headers above supply.
CInputFemConstruction::~CInputFemConstruction() = default;

void CInputFemConstruction::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_CONS_STEP_COMBO, m_cbResultStep);
  DDX_Control(pDX, IDC_CONS_SUPPORT_TYPE, m_cbSupportType);
  DDX_Control(pDX, IDC_CONS_SUPPORT_KIND, m_cbSupportKind);
  DDX_Control(pDX, IDC_CONS_PECK_EXCAV_METHOD, m_cbPeckExcavMethod);
  DDX_Control(pDX, IDC_CONS_PECK_DISMANTLE_METHOD, m_cbPeckDismantleMethod);
  DDX_Control(pDX, IDC_CONS_LEVEL_FORM, m_cbLevelForm);
  DDX_Control(pDX, IDC_CONS_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_CONS_SIDE_LIST, m_gridSection);
  DDX_GridControl(pDX, IDC_CONS_MAIN_GRID, m_gridMain);
  DDX_GridControl(pDX, IDC_CONS_STEP_LIST, m_gridStep);
  DDX_Check(pDX, IDC_CONS_PECK_EXCAV, m_bPeckExcavation);
  DDX_Check(pDX, IDC_CONS_PECK_DISMANTLE, m_bPeckDismantling);
  DDX_Check(pDX, IDC_CONS_GROUND_WATER, m_bGroundWater);
  // Named by the first button of the group; m_nView is the zero-based position of the checked
  // button.
  DDX_Radio(pDX, IDC_CONS_VIEW_OUTPUT, m_nView);
}

// Points the page's one calculation object at the current site and side, then wraps it in a
// short-lived edit object. Call it anew for each edit, since an older one would not follow a
// change of m_nAnalysis. GetDataStd() and GetCurrentSite() are dereferenced, so neither may be
// null.
CConstructionStageEdits CInputFemConstruction::MakeEdits()
{
  m_pCalcStd->m_pDBDataStd = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  m_pCalcStd->PointAt(GetDataStd(), m_pStd ? m_pStd->m_nCurTempObj : 0, m_nAnalysis);
  return CConstructionStageEdits(*GetDataStd(), *GetCurrentSite(), *m_pCalcStd);
}

// Builds a runner on the same calculation object as MakeEdits. GetDataStd() is dereferenced, so
// callers test it first.
CConstructionAnalysisRunner CInputFemConstruction::MakeRunner()
{
  CKsarInputStd* pStd = m_pStd;
  CKsarObj* pSite = GetCurrentSite();
  // Turns the index of a side into the path of its input deck. The two pointers are captured by
  // value, so the function does not refer to this method's locals after it returns.
  auto deckPathOf = [pStd, pSite](LONG g)
  {
    const IInputDocument* pDoc = pStd ? pStd->GetDocument() : nullptr;
    // A document without a path has never been saved, so there is no place for a deck; the empty
    // string says so.
    if (!pDoc || pDoc->GetPathName().IsEmpty() || !pSite)
      return CString();
    // The name is built from the index of the side's section and its soil index.
    // OnButtonViewOutput builds it the same way, and the two must agree or the results of a run
    // would not be found.
    return pStd->GetFemFileName(pSite, pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(g)),
                                pSite->GetAnalysisSoilInfoIndex(g), TRUE);
  };
  m_pCalcStd->m_pDBDataStd = pStd ? pStd->GetDBDataStd() : nullptr;
  return CConstructionAnalysisRunner(*GetDataStd(), pStd ? pStd->m_nCurTempObj : 0, *m_pCalcStd, deckPathOf);
}

// Null without a site or when the site has no elastic analysis at m_nAnalysis. The edit handlers
// use it as their guard before they touch anything.
CKsarAnaysisConstruction* CInputFemConstruction::GetCurrentModel() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite && pSite->GetSoilElasticAnalySis(m_nAnalysis) ? pSite->GetConstructionByEla(m_nAnalysis)
                                                             : nullptr;
}

void CInputFemConstruction::OnPreInitDialog()
{
  // Each control is tied by its upper left and lower right corners. The main grid grows both ways,
  // while the step list keeps its width, moves with the right edge and grows only in height.
  SetResize(IDC_CONS_SIDE_LIST, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_CONS_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_CONS_MAIN_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_CONS_STEP_LIST, SZ_TOP_RIGHT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_CONS_SUPPORT_GROUP, IDC_CONS_TYPE_LABEL, IDC_CONS_SUPPORT_TYPE, IDC_CONS_KIND_LABEL,
                   IDC_CONS_SUPPORT_KIND, IDC_CONS_PECK_GROUP, IDC_CONS_PECK_EXCAV,
                   IDC_CONS_PECK_EXCAV_METHOD, IDC_CONS_PECK_DISMANTLE, IDC_CONS_PECK_DISMANTLE_METHOD})
    SetResize(nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID :
       {IDC_CONS_PREVIEW, IDC_CONS_RUN_ALL, IDC_CONS_INPUT_FILE, IDC_CONS_OUTPUT_FILE, IDC_CONS_LOAD_OUTPUT,
        IDC_CONS_SUMMARY, IDC_CONS_ADD, IDC_CONS_DELETE, IDC_CONS_STEP_ADD, IDC_CONS_STEP_DELETE})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  Fill(m_cbPeckExcavMethod, {kPeckMethods[0], kPeckMethods[1]}, 0);
  Fill(m_cbPeckDismantleMethod, {kPeckMethods[0], kPeckMethods[1]}, 0);
  Fill(m_cbLevelForm, {kLevelForms[0], kLevelForms[1]}, 0);
  // Only filled here; the selection depends on the side and is made in LoadSideControls.
  m_cbSupportType.ResetContent();
  for (const char* psz : kSupportTypes)
    m_cbSupportType.AddString(psz);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  CKsarObj* pSite = GetCurrentSite();
  // The lists above are fixed and can be filled without data. What follows reads the site, so the
  // page stops here without one.
  if (!GetDataStd() || !pSite)
    return;
  // The index may come from a site with more sides. With 2 sides, an old index of 2 or more falls
  // back to the first.
  if (m_nAnalysis >= pSite->GetAnalysisSize())
    m_nAnalysis = 0;
  // Set before LoadSideControls, whose UpdateData(FALSE) carries it to the radio buttons.
  m_nView = 0;
  InitTabCtrl();
  LoadSideControls();
  SetButtonCaptions();
  // Applied before SetGridData, so the grids are filled from levels already in the site's chosen
  // form.
  MakeEdits().ApplyLevelForms(-1);
  FillStepCombo();
  SetGridData();
  SetDataInit();
  LayoutForTab();
}

void CInputFemConstruction::InitTabCtrl()
{
  // The page can be prepared more than once, so the old tabs go first. m_nTab is kept, and the
  // user returns to the same tab.
  m_ctlTab.DeleteAllItems();
  for (int i = 0; i < static_cast<int>(std::size(kTabs)); ++i)
    m_ctlTab.InsertItem(i, kTabs[i]);
  m_ctlTab.SetCurSel(m_nTab);
}

int CInputFemConstruction::GetShownSupportType() const
{
  // The kind of the model's first support, else of the cross-section's first support stand; the
  // raker only where the side has no support to show.
  constexpr int kNoSupport = static_cast<int>(ConstructionStandKind::Raker);
  // Gives the combo position for a support kind, or -1 when the kind has none. The old strut kind
  // counts as the strut; the six entries allow 0 to 5, so a kind of 6 gives -1.
  const auto shown = [](LONG nKind)
  {
    if (nKind == static_cast<LONG>(ConstructionStandKind::StrutOld))
      nKind = static_cast<LONG>(ConstructionStandKind::Strut);
    return nKind >= 0 && nKind < static_cast<LONG>(std::size(kSupportTypes)) ? static_cast<int>(nKind) : -1;
  };
  // Supports whose kind has no entry are passed over, so the result is the first one that can be
  // shown, not simply the first in the model.
  if (const CKsarAnaysisConstruction* pModel = GetCurrentModel())
    for (LONG i = 0; i < pModel->GetStandSize(); ++i)
      if (const CConstructionStand* pStand = pModel->GetStand(i); pStand && shown(pStand->m_nType) >= 0)
        return shown(pStand->m_nType);
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarMapSoilAnalysis* pSection =
      pSite && pSite->GetSoilElasticAnalySis(m_nAnalysis) ? pSite->GetAnalysisByElas(m_nAnalysis) : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  // The cross-section is asked only when the model gave no answer. Its stand types are a different
  // numbering and are converted by GetConstructionStandKind first. A null cross-section ends the
  // loop at once.
  for (INT_PTR i = 0; pDanmyun && i < pDanmyun->GetDanmyunStandSize(); ++i)
    if (const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(static_cast<LONG>(i)))
      if (const int nShown = shown(GetConstructionStandKind(pStand->GetType())); nShown >= 0)
        return nShown;
  return kNoSupport;
}

void CInputFemConstruction::LoadSideControls()
{
  // The type must be selected before FillKindCombo, which reads this selection to choose the list
  // of kinds.
  m_cbSupportType.SetCurSel(GetShownSupportType());
  FillKindCombo();
  const CKsarAnaysisConstruction* pModel = GetCurrentModel();
  // The check boxes take 0 or 1, so any non-zero value in the model becomes 1. Without a model
  // they are unticked and both methods show their first entry.
  m_bPeckExcavation = pModel && pModel->m_nPeckExcav ? 1 : 0;
  m_bPeckDismantling = pModel && pModel->m_nPeckDismantle ? 1 : 0;
  m_bGroundWater = pModel && pModel->m_nGroundWater ? 1 : 0;
  m_cbPeckExcavMethod.SetCurSel(pModel ? static_cast<int>(pModel->m_nPeckMethodExcav) : 0);
  m_cbPeckDismantleMethod.SetCurSel(pModel ? static_cast<int>(pModel->m_nPeckMethodDismantle) : 0);
  const CKsarObj* pSite = GetCurrentSite();
  m_cbLevelForm.SetCurSel(pSite && pSite->m_nStructDepthType == 1 ? 1 : 0);
  // Carries the check and radio members to the window; the combos were set directly above.
  UpdateData(FALSE);
}

void CInputFemConstruction::FillKindCombo()
{
  // Cleared before the database is looked up, so a missing database leaves an empty list instead
  // of the kinds of the previous type.
  m_cbSupportKind.ResetContent();
  const CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  const CKsarDBDefault* pDef = pDB ? pDB->m_pDBDefault.get() : nullptr;
  if (pDef)
  {
    // The six catalogues have different element types, so the getter is passed as a generic
    // lambda; all that is needed of an element is its m_strName.
    const auto add = [this](LONG nSize, auto get)
    {
      for (LONG i = 0; i < nSize; ++i)
        if (const auto* p = get(i))
          m_cbSupportKind.AddString(p->m_strName);
    };
    // The cases are positions in kSupportTypes. No selection gives -1, which falls to the default
    // and leaves the list empty.
    switch (m_cbSupportType.GetCurSel())
    {
    case 0:
      add(pDef->GetStrutSize(), [pDef](LONG i) { return pDef->GetStrut(i); });
      break;
    case 1:
      add(pDef->GetTieRodSize(), [pDef](LONG i) { return pDef->GetTieRod(i); });
      break;
    case 2:
      add(pDef->GetAnchorSize(), [pDef](LONG i) { return pDef->GetAnchor(i); });
      break;
    case 3:
      add(pDef->GetRakerSize(), [pDef](LONG i) { return pDef->GetRaker(i); });
      break;
    case 4:
      add(pDef->GetRockBoltSize(), [pDef](LONG i) { return pDef->GetRockBolt(i); });
      break;
    case 5:
      add(pDef->GetSoilNailSize(), [pDef](LONG i) { return pDef->GetSoilNail(i); });
      break;
    default:
      break;
    }
  }
  // On an empty list this leaves nothing selected, and GetCurSel then returns -1; OnButtonAdd
  // turns that into 0.
  m_cbSupportKind.SetCurSel(0);
}

// m_nTab is used as an array index without a test, so it must already be within the tab range;
// OnSelchangeTab clamps it.
void CInputFemConstruction::SetButtonCaptions()
{
  SetDlgItemText(IDC_CONS_ADD, kAddCaptions[m_nTab]);
  SetDlgItemText(IDC_CONS_DELETE, kDeleteCaptions[m_nTab]);
}

void CInputFemConstruction::LayoutForTab()
{
  // The step list and its two buttons belong to the step tab alone, and the level form controls to
  // the structure tab.
  const int nShowStep = m_nTab == kTabStep ? SW_SHOW : SW_HIDE;
  for (UINT nID : {IDC_CONS_STEP_LIST, IDC_CONS_STEP_ADD, IDC_CONS_STEP_DELETE})
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->ShowWindow(nShowStep);
  const int nShowLevel = m_nTab == kTabStructure ? SW_SHOW : SW_HIDE;
  for (UINT nID : {IDC_CONS_LEVEL_LABEL, IDC_CONS_LEVEL_FORM})
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->ShowWindow(nShowLevel);
  CWnd* pMain = GetDlgItem(IDC_CONS_MAIN_GRID);
  CWnd* pStep = GetDlgItem(IDC_CONS_STEP_LIST);
  if (!pMain || !pStep)
    return;
  // GetWindowRect gives screen coordinates, but MoveWindow on a child expects those of the
  // parent's client area, hence the conversion of both rectangles.
  CRect rcMain, rcStep;
  pMain->GetWindowRect(&rcMain);
  pStep->GetWindowRect(&rcStep);
  ScreenToClient(&rcMain);
  ScreenToClient(&rcStep);
  // The step list keeps its rectangle while hidden, so it can serve as the measure on every tab.
  // If it spans 500 to 560, the main grid ends at 495 on the step tab and at 558 on the others.
  rcMain.right = m_nTab == kTabStep ? rcStep.left - 5 : rcStep.right - 2;
  pMain->MoveWindow(rcMain);
}

// Fills the grids again from the data. Entries still only in the cells would be lost, so the edit
// handlers call SetDataSave before they change the model and then come here.
void CInputFemConstruction::Refresh()
{
  SetGridData();
  SetDataInit();
  SetDataInit();
}

// Reads the controls and all three grids back into the data they are bound to. Handlers that edit
// or run call it first, so the work is done on what the user has typed.
void CInputFemConstruction::SetDataSave()
{
  CKsarInputBaseDlg::SetDataSave();
  UpdateData(TRUE);
  m_gridSection.UpdateData(TRUE);
  m_gridMain.UpdateData(TRUE);
  m_gridStep.UpdateData(TRUE);
}

void CInputFemConstruction::SetDataDefault()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  // Without a request only the construction models are brought in line with the sides.
  MakeEdits().BringModelsInLine();
}

void CInputFemConstruction::ApplyRecommended(BOOL bAll, LONG nScope)
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  // bAll and nScope are passed on as given; m_nAnalysis names the side that counts when not all
  // are asked for.
  MakeEdits().ApplyRecommended(m_nAnalysis, bAll, nScope);
  Refresh();
  // The side controls show values from the model, so they are loaded again after the
  // recommendation has been applied to it.
  LoadSideControls();
  DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::OnButtonRecommend()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CDlgRecommendScope dlg;
  dlg.m_nMode = CDlgRecommendScope::kModeConstruction;
  // The popup counts its entries from 1 and the page its tabs from 0. Tab 2 is offered as entry 3,
  // and if the user leaves it there, it comes back as scope 2.
  dlg.m_nEntry = m_nTab + 1;
  if (dlg.DoModal() != IDOK)
    return;
  ApplyRecommended(dlg.m_bSelectedOnly ? FALSE : TRUE, dlg.m_nEntry - 1);
}

void CInputFemConstruction::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The tab control returns -1 when nothing is selected, which becomes 0. The clamp matters
  // because m_nTab indexes the caption arrays in the next call.
  m_nTab = std::clamp(m_ctlTab.GetCurSel(), 0, static_cast<int>(kTabHapWall));
  SetButtonCaptions();
  LayoutForTab();
  Refresh();
}

// Changes only the list of kinds. The model stays as it is; type and kind are read when a support
// is added.
void CInputFemConstruction::OnSelchangeSupportType()
{
  FillKindCombo();
}

// Stores both methods whichever combo changed, so one handler is enough. An empty selection, -1,
// is stored as 0.
void CInputFemConstruction::OnSelchangePeckMethod()
{
  if (CKsarAnaysisConstruction* pModel = GetCurrentModel())
  {
    pModel->m_nPeckMethodExcav = std::max(0, m_cbPeckExcavMethod.GetCurSel());
    pModel->m_nPeckMethodDismantle = std::max(0, m_cbPeckDismantleMethod.GetCurSel());
  }
}

void CInputFemConstruction::OnCheckPeckExcavation()
{
  // Brings the new tick into m_bPeckExcavation; without this the edit would get the state from
  // before the click.
  UpdateData(TRUE);
  if (!GetCurrentModel())
    return;
  // Unlike the dismantling switch, this one goes through the edit object, and the grids are filled
  // again afterwards.
  MakeEdits().SwitchPeckExcavation(m_nAnalysis, m_bPeckExcavation);
  Refresh();
}

void CInputFemConstruction::OnCheckPeckDismantle()
{
  UpdateData(TRUE);
  // For dismantling only the flag in the model changes, so no grid is refilled.
  if (CKsarAnaysisConstruction* pModel = GetCurrentModel())
    pModel->m_nPeckDismantle = m_bPeckDismantling ? 1 : 0;
}

void CInputFemConstruction::OnCheckGroundWater()
{
  // The tick has to be read before it is handed to SwitchGroundWater, as with the Peck switch.
  UpdateData(TRUE);
  if (!GetCurrentModel())
    return;
  MakeEdits().SwitchGroundWater(m_nAnalysis, m_bGroundWater);
  Refresh();
}

void CInputFemConstruction::OnSelchangeLevelForm()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // The grids are read back while their levels are still in the old form. Only then does the form
  // change, the levels get converted and the grids show them again.
  SetDataSave();
  pSite->m_nStructDepthType = m_cbLevelForm.GetCurSel() == 1 ? 1 : 0;
  MakeEdits().ApplyLevelForms(-1);
  SetGridData();
  SetDataInit();
}

void CInputFemConstruction::OnButtonAdd()
{
  if (!GetCurrentModel())
    return;
  SetDataSave();
  // A ground-water record needs a step of its own, so this tab asks for it in a popup. The popup
  // inserts the record itself, and the page only refreshes after OK.
  if (m_nTab == kTabWater)
  {
    CDlgWaterStepAdd dlg;
    dlg.m_pSite = GetCurrentSite();
    dlg.m_pStd = m_pStd;
    dlg.m_nAnalysis = m_nAnalysis;
    if (dlg.DoModal() == IDOK)
      Refresh();
    return;
  }
  // An empty combo selection is -1 and is passed as 0, so the edit never receives a negative type
  // or kind.
  MakeEdits().Add(m_nAnalysis, m_nTab, m_nStep, std::max(0, m_cbSupportType.GetCurSel()),
                  std::max(0, m_cbSupportKind.GetCurSel()));
  Refresh();
}

void CInputFemConstruction::OnButtonDelete()
{
  if (!GetCurrentModel())
    return;
  SetDataSave();
  // The row to delete is the focused one in the main grid. It is read after SetDataSave and before
  // Refresh, while the grid still shows the rows the user chose from.
  MakeEdits().Delete(m_nAnalysis, m_nTab, m_nStep, m_gridMain.GetFocusCell().row);
  Refresh();
}

void CInputFemConstruction::OnButtonStepAdd()
{
  // The button is hidden on the other tabs; this test keeps the same rule for the handler itself.
  if (!GetCurrentModel() || m_nTab != kTabStep)
    return;
  SetDataSave();
  MakeEdits().AddStep(m_nAnalysis, m_nStep);
  Refresh();
}

void CInputFemConstruction::OnButtonStepDelete()
{
  if (!GetCurrentModel() || m_nTab != kTabStep)
    return;
  SetDataSave();
  MakeEdits().DeleteStep(m_nAnalysis, m_nStep);
  const CKsarAnaysisConstruction* pModel = GetCurrentModel();
  // Keeps the current step within the list. Deleting the last of 4 steps leaves 3, so index 3
  // becomes 2; deleting the only step gives 0, not -1.
  if (m_nStep >= pModel->GetStepSize())
    m_nStep = std::max(0, static_cast<int>(pModel->GetStepSize()) - 1);
  Refresh();
}

void CInputFemConstruction::OnCellChangedData(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  if (!GetCurrentSite())
    return;
  // Saved first because everything after it reads from the data. This handler also reloads the
  // side controls and the result steps, which a change in the step list does not need.
  SetDataSave();
  LoadSideControls();
  Refresh();
  FillStepCombo();
}

void CInputFemConstruction::OnStepCellChangedData(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  SetDataSave();
  Refresh();
}

void CInputFemConstruction::OnSelchangeStepCombo()
{
  DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::OnDeltaposStepSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // Changing a combo's selection from code sends no CBN_SELCHANGE, so the handler is called
  // directly, and only if StepComboBySpin reports success.
  if (StepComboBySpin(m_cbResultStep, pNMHDR))
    OnSelchangeStepCombo();
}

void CInputFemConstruction::OnButtonPreview()
{
  if (!m_pStd || !GetCurrentModel())
    return;
  // The preview is modeless. Its object is made at the first press and kept, and its window is
  // created only when there is none, so later presses reuse both.
  if (!m_pPreview)
    m_pPreview = std::make_unique<CDlgStagePreview>();
  if (!m_pPreview->GetSafeHwnd() && !m_pPreview->Create(CDlgStagePreview::IDD, this))
    return;
  // Site and side are set again at every press, because they may have changed since the last one.
  // This comes before FillGrids and DrawPicture, which work on the preview's own members.
  m_pPreview->m_pStd = m_pStd;
  m_pPreview->m_nSite = m_pStd->m_nCurTempObj;
  m_pPreview->m_nAnalysis = m_nAnalysis;
  m_pPreview->ShowWindow(SW_SHOW);
  m_pPreview->FillGrids();
  m_pPreview->DrawPicture();
}

// Hides the preview instead of destroying it, so that the next press can show the same window
// again.
void CInputFemConstruction::SetDlgDestoryData()
{
  if (m_pPreview && m_pPreview->GetSafeHwnd())
    m_pPreview->ShowWindow(SW_HIDE);
}

void CInputFemConstruction::FillStepCombo()
{
  m_cbResultStep.ResetContent();
  CKsarObj* pSite = GetCurrentSite();
  const CTDM_Manager* pModel = pSite && pSite->GetSoilElasticAnalySis(m_nAnalysis)
                                   ? pSite->GetSoilTDMManager(m_nAnalysis, TRUE)
                                   : nullptr;
  // Only a model that holds results has steps to offer; otherwise the combo stays empty.
  if (!pModel || !pModel->m_bResult)
    return;
  // The excavation solver keeps its steps in an array of its own, so the count must come from the
  // one that belongs to the solver used.
  const INT_PTR nSteps = pModel->m_nSolver == CTDM_Manager::kSolverExcav ? pModel->m_arrStepEXCAV.GetSize()
                                                                         : pModel->m_arrResultStep.GetSize();
  for (INT_PTR i = 0; i < nSteps; ++i)
  {
    CString text;
    text.Format("STEP %d", static_cast<int>(i + 1));
    m_cbResultStep.AddString(text);
  }
  // The last step is preselected: with 6 steps index 5, shown as "STEP 6". With none the index is
  // -1, which means no selection.
  m_cbResultStep.SetCurSel(static_cast<int>(nSteps) - 1);
}

// ---- runs ----------------------------------------------------------------------------------------

void CInputFemConstruction::OnSideButtonClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // Row 0 is the heading, and rows 1 to m_nListed are the sides, so a click on row 3 runs side 2.
  // Clicks outside that range are ignored.
  if (!pNotify || pNotify->iRow < 1 || pNotify->iRow > m_nListed || !GetDataStd() || !GetCurrentSite())
    return;
  // The grids are read back before m_nAnalysis moves to the clicked side, while page and grids
  // still agree on the current one.
  SetDataSave();
  m_nAnalysis = pNotify->iRow - 1;
  MakeRunner().RunFromList(m_nAnalysis);
  // 2 is the third view button, the analysis section; UpdateData(FALSE) moves the mark to it
  // before the picture is redrawn.
  m_nView = 2;
  UpdateData(FALSE);
  FillStepCombo();
  Refresh();
  DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::OnSelchangingSide(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The old side is deselected while the selection is still changing; OnSideRowChanged then
  // selects the new one.
  m_sectionSelection.Deselect(m_pStd);
}

void CInputFemConstruction::OnSideRowChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The heading takes row 0, so focus on row 1 selects side 0.
  m_sectionSelection.Select(m_pStd, GetCurrentSite(), m_gridSection.GetFocusCell().row - 1);
}

void CInputFemConstruction::OnButtonAutoRun()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  MakeRunner().RunAll();
  // A run can change the number of steps, so the step combo is filled again before the picture is
  // drawn.
  FillStepCombo();
  Refresh();
  m_nView = 2;
  UpdateData(FALSE);
  DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::OnButtonSummary()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!GetDataStd() || !pSite)
    return;
  SetDataSave();
  const CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(m_nAnalysis);
  // The side is tested first, so nothing is recalculated for a missing one. Both failures lead to
  // the same message.
  if (!pInput || !MakeRunner().RecalculateForSummary(m_nAnalysis))
  {
    AfxMessageBox(CDlgAnalysisResult::kNoResultsMessage, MB_ICONINFORMATION);
    return;
  }
  CDlgAnalysisResult dlg(this);
  dlg.m_pStd = m_pStd;
  // The dialog borrows the page's calculation object. That holds because DoModal returns before
  // the page can go away.
  dlg.m_pCalcStd = m_pCalcStd.get();
  dlg.m_nAnalysis = m_nAnalysis;
  dlg.m_strTitle = pInput->m_strName;
  dlg.DoModal();
}

// The lambda receives the file's path and text from OpenTextFile and shows them in a viewer with
// this page as parent.
void CInputFemConstruction::OpenFile(const CString& strPath)
{
  OpenTextFile(strPath, [this](const CString& strFile, const CString& strText)
               { m_viewers.Show(strFile, strText, this); });
}

void CInputFemConstruction::OnButtonMakeInput()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CString strDeck, strMessage;
  const ExcavationRunResult result = MakeRunner().WriteInputDeck(m_nAnalysis, strDeck, strMessage);
  // The message is shown whatever the result, since a deck can be written and still come with a
  // warning. The file is opened only when it was written.
  if (!strMessage.IsEmpty())
    AfxMessageBox(strMessage, MB_ICONWARNING);
  if (result == ExcavationRunResult::DeckWritten)
    OpenFile(strDeck);
  FillStepCombo();
}

void CInputFemConstruction::OnButtonViewOutput()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!GetDataStd() || !pSite || !pSite->GetSoilElasticAnalySis(m_nAnalysis) || !m_pStd)
    return;
  const IInputDocument* pDoc = m_pStd->GetDocument();
  // Without a saved document there is no deck name to derive the result files from, so the user is
  // told to save instead of being shown an empty path.
  if (!pDoc || pDoc->GetPathName().IsEmpty())
  {
    AfxMessageBox(CExcavationAnalysisRunner::kNotSavedMessage, MB_ICONWARNING);
    return;
  }
  const CString strDeck =
      m_pStd->GetFemFileName(pSite, pSite->GetIdxAnalysis(pSite->GetAnalysisByElas(m_nAnalysis)),
                             pSite->GetAnalysisSoilInfoIndex(m_nAnalysis), TRUE);
  // Both result files are named after the deck, so one deck path is enough to open the two.
  OpenFile(CAnalysisRun::GetOutPath(strDeck));
  OpenFile(CAnalysisRun::GetTotPath(strDeck));
}

void CInputFemConstruction::OnButtonLoadOutput()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetDataSave();
  CString strMessage;
  // A failure without a message passes silently. The page is refreshed either way, so the combo
  // and picture show whatever results the side now has.
  if (MakeRunner().LoadOutput(m_nAnalysis, strMessage) != ExcavationRunResult::Read && !strMessage.IsEmpty())
    AfxMessageBox(strMessage, MB_ICONWARNING);
  FillStepCombo();
  Refresh();
  DrawInputSkedraView(TRUE);
}
