// The support-level page: its template, the transposed level table, the recommendation, the
// insert and delete buttons and the level entities.
#include "StructureLayout/InputLayoutSppStep.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Commands/SupportLevelEntities.h"
#include "Controls/ControlExchange.h"
#include "Grid/GridNotify.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// clang-format off
const CSize kPageSize{300, 200};
constexpr int kHeaderWidth = 130;
constexpr int kLevelWidth = 80;
constexpr int kRowHeight = 20;
// These indices must keep the order of kRowHeaders, because OnCellChangedData recognises the
// edited row by comparing its header text with kRowHeaders[kRowHeightDiff].
constexpr int kRowStep = 0, kRowHeightDiff = 1, kRowElevation = 2;
constexpr const char* kRowHeaders[] = {"단수", "단차(m)", "EL.(m)"};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutSppStep::IDD;
  t.strCaption = "지보단수 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  layout.Place(
      TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
      CRect(kTemplateMargin, nTop, kTemplateMargin + 80, nTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  const int nButtonsTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  // The rows are stacked from the bottom up: the buttons first, then two legend lines above them.
  // The grid gets whatever height is left between the combo row and the legend, so a taller legend
  // shrinks the grid.
  const int nLegendTop = nButtonsTop - kTemplateGap - 2 * kTemplateLabelHeight;
  const int nGridTop = nTop + kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, nRight, nLegendTop - kTemplateGap));
  layout.Place(TemplateItem(IDC_SPPSTEP_LEGEND_AA, DialogItemKind::StaticLeft, "* 권고안(AA) : 복공있음"),
               CRect(kTemplateMargin, nLegendTop, kTemplateMargin + 120, nLegendTop + kTemplateLabelHeight));
  layout.Place(TemplateItem(IDC_SPPSTEP_LEGEND_BB, DialogItemKind::StaticLeft, "* 권고안(BB) : 복공없음"),
               CRect(kTemplateMargin, nLegendTop + kTemplateLabelHeight, kTemplateMargin + 120,
                     nLegendTop + 2 * kTemplateLabelHeight));
  int nLeft = kTemplateMargin;
  for (const auto& [nID, pszCaption] : {std::pair<UINT, const char*>{IDC_INPUT_BUTTON_BB, "권고안(BB)"},
                                        {IDC_SPPSTEP_INSERT, "삽 입"},
                                        {IDC_SPPSTEP_DELETE, "삭 제"}})
  {
    layout.Place(
        TemplateItem(nID, DialogItemKind::PushButton, pszCaption),
        CRect(nLeft, nButtonsTop, nLeft + kTemplateButtonWidth, nButtonsTop + kTemplateButtonHeight));
    nLeft += kTemplateButtonWidth + kTemplateGap;
  }
  layout.BottomBar();
  // The default button is looked up among the items already placed, so this loop has to stay after
  // BottomBar and before the template is registered.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.strCaption = "권고안(AA)";
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Gives null when the level has no entity or the entity is of another type, so callers test the
// result before using it.
CSmartMemberEntity* EntityOf(CCmdManage& manage, const CKsarSppStep& step)
{
  return dynamic_cast<CSmartMemberEntity*>(manage.GetEtt(step.GetKeyEtt()));
}
} // namespace

const CMessageMap* CInputLayoutSppStep::GetThisMessageMap()
{
  // The default button runs ExecuteActionAA directly, so a click on it skips the first-time check
  // that SetDataDefault makes. Messages not listed here go on to the base class map.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutSppStep>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_SPPSTEP_INSERT, &CInputLayoutSppStep::OnButtonInsert)
          .OnBnClicked(IDC_SPPSTEP_DELETE, &CInputLayoutSppStep::OnButtonDelete)
          .OnBnClicked(IDC_BUTTON_DEFAULT, &CInputLayoutSppStep::ExecuteActionAA)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutSppStep::ExecuteActionBB)
          .Build();
  return &map;
}

CInputLayoutSppStep::CInputLayoutSppStep() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLayoutSppStep::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

// The grid is tied to two opposite corners and stretches with the page, while the buttons and
// legend keep their distance from the bottom left corner. The site combo is handed over before
// LoadPage.
void CInputLayoutSppStep::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_SPPSTEP_INSERT, IDC_SPPSTEP_DELETE, IDC_INPUT_BUTTON_BB, IDC_SPPSTEP_LEGEND_AA,
                   IDC_SPPSTEP_LEGEND_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

std::vector<CKsarSppStep*> CInputLayoutSppStep::GetLevels() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? GetLevelsInOrder(*pSite) : std::vector<CKsarSppStep*>();
}

// Ground level in metres, converted from the millimetres of the soil groups; 0.0 without a site.
// It is the reference from which the first level's height difference is measured.
double CInputLayoutSppStep::GetTopElevation() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? pSite->GetELMaxSoilGroup(-1, FALSE) * kMPerMm : 0.0;
}

// ---- the table ------------------------------------------------------------------------------------

void CInputLayoutSppStep::SetGridData()
{
  const std::vector<CKsarSppStep*> levels = GetLevels();
  // The table is transposed: each level is a column and column 0 holds the row headers, so level i
  // sits in column i + 1. Without levels only the header column remains.
  const int nCols = static_cast<int>(levels.size()) + 1;
  m_Grid.SetGridDefault(3, nCols, 1, 1, 1, 0);
  for (int r = 0; r < 3; ++r)
  {
    m_Grid.AddCell(r, 0, kRowHeaders[r]);
    m_Grid.SetRowHeight(r, kRowHeight);
  }
  m_Grid.SetColumnWidth(0, kHeaderWidth);
  for (int c = 1; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, kLevelWidth);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
}

// Rebuilds the table from the model. m_keys, m_heights and m_elevations run parallel, one element
// per level from the top down, and SetDataSave relies on that to match the cells with their
// levels.
void CInputLayoutSppStep::SetDataInit()
{
  const std::vector<CKsarSppStep*> levels = GetLevels();
  m_keys.clear();
  // Both vectors get their full size before any cell is bound, because the grid receives pointers
  // to their elements. Growing them later would leave those pointers dangling.
  m_heights.assign(levels.size(), 0.0);
  m_elevations.assign(levels.size(), 0.0);
  SetGridData();
  double dAbove = GetTopElevation();
  for (size_t i = 0; i < levels.size(); ++i)
  {
    const int col = static_cast<int>(i) + 1;
    m_keys.push_back(levels[i]->GetKey());
    // The height difference is not read from the level but derived from the one above. With the
    // top at 10.0 and levels at 8.5 and 6.0, the row shows 1.5 (10.0 - 8.5) and 2.5 (8.5 - 6.0).
    m_heights[i] = dAbove - levels[i]->GetElevation();
    m_elevations[i] = levels[i]->GetElevation();
    dAbove = levels[i]->GetElevation();
    CString strStep;
    strStep.Format("%d단", col);
    m_Grid.AddCell(kRowStep, col, strStep);
    m_Grid.AddCell(kRowHeightDiff, col, &m_heights[i]);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(kRowElevation, col, &m_elevations[i]);
    m_Grid.SetCellDec(3);
  }
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_Grid.SetRedraw(TRUE);
}

// Only the elevations go back to the model; the height differences are left to OnCellChangedData.
// If the grid rejects its input, the save is refused and no level is changed.
void CInputLayoutSppStep::SetDataSave()
{
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  const CKsarObj* pSite = GetCurrentSite();
  // Levels are found by key rather than by position, so one that has since left the site is
  // skipped.
  for (size_t i = 0; pSite && i < m_keys.size(); ++i)
    if (CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_keys[i]))
      pStep->SetElevation(m_elevations[i]);
  CKsarInputBaseDlg::SetDataSave();
}

// Saving first pulls the typed text into m_heights and m_elevations, which the height branch then
// reads. A refused save returns before the table is rebuilt from the model. An edited elevation
// moves just that level, and SetDataInit then derives the new height differences around it.
void CInputLayoutSppStep::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  SetDataSave();
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite || IsSaveRefused())
    return;
  if (pNotify && m_Grid.GetTextMatrix(pNotify->iRow, 0) == kRowHeaders[kRowHeightDiff])
  {
    // A changed height difference shifts its level and all levels below, since the elevations are
    // summed again from the top. With the top at 10.0 and differences 1.5 and 2.5, changing the
    // first to 2.0 gives 8.0 and 5.5 instead of 8.5 and 6.0.
    double dTop = GetTopElevation();
    for (size_t i = 0; i < m_keys.size(); ++i)
      if (CKsarSppStep* pStep = pSite->GetDataSppStepKey(m_keys[i]))
      {
        dTop -= m_heights[i];
        pStep->SetElevation(dTop);
      }
  }
  SetDataInit();
}

// ---- defaults and the recommendation ------------------------------------------------------------

void CInputLayoutSppStep::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !m_pStd)
    return;
  const LONG nSite = m_pStd->m_nCurTempObj;
  // Outside the first visit and a click on the default button, the levels stay as the user left
  // them.
  if (!IsFirst(nSite) && !IsClickDefaultButton(nSite))
    return;
  RecommendSppStep();
  // Marked only after the recommendation, because RecommendSppStep asks IsFirst again to decide
  // whether existing levels must be moved.
  pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  SetDataInit();
}

// Recommendation for a site with decking, as the legend says. The choice is stored on the site
// before RecommendSppStep runs, and the table is reloaded because the number of levels may have
// changed.
void CInputLayoutSppStep::ExecuteActionAA()
{
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->SetSppStepRecommand(0);
    RecommendSppStep();
    SetDataInit();
  }
}

// Same sequence as ExecuteActionAA, with the choice for a site without decking.
void CInputLayoutSppStep::ExecuteActionBB()
{
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->SetSppStepRecommand(1);
    RecommendSppStep();
    SetDataInit();
  }
}

// The model's set of levels is settled first, then levels without an entity get one, and on later
// runs the existing levels are moved and redrawn. The steps started in between run while this
// action is open, so it is closed last.
void CInputLayoutSppStep::RecommendSppStep()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  pManage->StartAction(kCmdActionRecommend, "지보단수 권고안", 0);
  pSite->CreateAndRemoveSppStepByDefault();
  CreateSppStepEtt();
  // At the first default the levels were just made at their recommended elevations.
  if (!IsFirst(m_pStd->m_nCurTempObj))
  {
    ModifySppStepEtt();
    RefreshSppStepEtt();
  }
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
  Repaint();
}

// Can be called repeatedly: levels whose entity is still found are passed over, so only new levels
// gain one. RecommendSppStep and OnButtonInsert both depend on this.
void CInputLayoutSppStep::CreateSppStepEtt()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  for (CKsarSppStep* pStep : GetLevels())
  {
    if (pManage->GetEtt(pStep->GetKeyEtt()))
      continue;
    BOOL bNewGroup = FALSE;
    CSmartGrpSppStep* pGroup =
        CSmartPieceSppStep::GetMatchGrpSppStep(*pManage, *pSite, pStep->GetStep(), bNewGroup);
    auto* pEtt = new CSmartPieceSppStep;
    pEtt->SetTempObj(pSite);
    pEtt->SetKeyData(pStep->GetKey());
    // Without a matching group the piece is created with an empty group key.
    pEtt->SetEttKeyRef(pGroup ? pGroup->GetKey() : CString(), CString());
    pEtt->Create();
    GetSupportItem(*pManage, *pSite)->TakeLtEtt(pEtt, pEtt->GetLtName());
    // The key stored here is how EntityOf and the check at the top of this loop find the entity
    // again; without it, the next call would create a second one for the same level.
    pStep->SetKeyEtt(pEtt->GetKey());
    if (bNewGroup)
      pManage->AddObjForNextAction(pGroup);
    pManage->AddObjForNextAction(pEtt);
  }
  // With nothing queued no step is started, so a call that finds every entity present leaves no
  // empty action.
  if (pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionCommit, "지보단수 생성", 0);
}

// Uses the site and the manager unchecked; RecommendSppStep has tested both before calling. The
// entities are queued and their action started before the model's elevations change. The entities
// themselves are remade afterwards by RefreshSppStepEtt.
void CInputLayoutSppStep::ModifySppStepEtt()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  for (CKsarSppStep* pStep : GetLevels())
    if (CSmartMemberEntity* pEtt = EntityOf(*pManage, *pStep))
      pManage->AddObjForNextAction(pEtt);
  if (pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionModify, "지보단수 수정", 0);
  pSite->ModifySppStepByDefault();
}

// Remakes each entity from its level, then its call list, which has to follow Make to show the new
// shape. Levels without an entity are skipped.
void CInputLayoutSppStep::RefreshSppStepEtt()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  for (CKsarSppStep* pStep : GetLevels())
    if (CSmartMemberEntity* pEtt = EntityOf(*pManage, *pStep))
    {
      pEtt->Make();
      pEtt->RecreateCallList(-1);
    }
}

void CInputLayoutSppStep::Repaint()
{
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

// Cell edits already reach the model through OnCellChangedData, but the entities follow only here.
// A failed save stops before anything is redrawn.
void CInputLayoutSppStep::OnButtonApply()
{
  if (!GetCurrentSite() || !SaveIfLoaded())
    return;
  RefreshSppStepEtt();
  Repaint();
}

// ---- insert and delete ----------------------------------------------------------------------------

void CInputLayoutSppStep::OnButtonInsert()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  CKsarSppStep* pStep = pSite->AddDataSppStep(CString());
  // Without a level above, the new one lies where the recommendation puts the first level.
  const CKsarSppStep* pAbove = pSite->GetDataSppStep(pStep->GetStep() - 1);
  // Elevations fall with depth, so the offset is subtracted: below a level at 6.0 with an offset
  // of 2.5, the new one lies at 3.5. This comes before CreateSppStepEtt so that the entity is
  // created at the final elevation.
  pStep->SetElevation(pAbove ? pAbove->GetElevation() - pSite->GetSppStepLevelOffset(FALSE)
                             : GetTopElevation() - pSite->GetSppStepLevelOffset(TRUE));
  CreateSppStepEtt();
  SetDataInit();
}

void CInputLayoutSppStep::OnButtonDelete()
{
  CKsarObj* pSite = GetCurrentSite();
  const std::vector<CKsarSppStep*> levels = GetLevels();
  if (!pSite || !m_pStd || !m_pStd->GetManage() || levels.empty())
    return;
  CStringList keys;
  // The last level in order is removed, whichever cell is selected, so the levels above it keep
  // their places.
  keys.AddTail(levels.back()->GetKey());
  pSite->RemoveDataSppStep(keys);
  SetDataInit();
  Repaint();
}
