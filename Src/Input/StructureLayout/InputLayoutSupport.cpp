// The support placement page: its template, the combos of alignment, level, wall and geological
// column, the site's placement settings, the kind from the input tree and its commands.
#include "StructureLayout/InputLayoutSupport.h"

#include "KsarInputStd.h"
#include "ProjectSetup/InputBasePlan.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/DlgPicture.h"
#include "StructureLayout/LayoutStatusText.h"
#include "StructureLayout/LayoutTreeKind.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/SupportLevelEntities.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Tree/XTTreeCtrl.h"
#include "VxEntityObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Ground/KsarGeologicColSec.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

namespace
{
// clang-format off
const CSize kPageSize{330, 230};
// One support kind: its name, the entity kind it is drawn as, the command that places it with the
// command's name, and the help texts of the AA and BB buttons.
struct CKindRow
{
  const char* pszName;
  VxEttKind kind;
  LONG nAction;
  const char* pszAction;
  const char* pszHelpAA;
  const char* pszHelpBB;
};
// The row number is the kind, shared with kTreeTexts and with constants such as kStrut and
// kEarthAnchor, so rows must not be reordered on their own. The names are kept apart from the tree
// texts because the spellings differ: the second row is "레이커" here and "래이커" in the tree.
const CKindRow kKinds[] = {
    {"버팀보",     kEttKindStrut,       10039, "Strut",        "버팀보 설치",     "버팀보 선형 설치"},
    {"레이커",     kEttKindRaker,       10041, "Raker",        "래이커 설치",     "래이커 선형 설치"},
    {"타이케이블", kEttKindTieCable,    10044, "Tilcable",     "타이케이블 설치", "타이케이블 선형 설치"},
    {"어스앵커",   kEttKindEarthAnchor, 10040, "Earth Anghor", "어스앵커 설치",   "어스앵커 선형 설치"},
    {"록볼트",     kEttKindRockBolt,    10042, "RockBolt",     "록볼트 설치",     "록볼트 선형 설치"},
    {"소일네일",   kEttKindSoilNail,    10043, "SoilNail",     "소일네일 설치",   "소일네일 선형 설치"},
};
constexpr LONG kKindCount = static_cast<LONG>(std::size(kKinds));
// The tree texts of the kinds, in kind order.
constexpr const char* kTreeTexts[] = {"버팀보", "래이커", "타이케이블", "어스앵커", "록볼트", "소일네일"};
// Guards just the number of entries, 6 on both sides; that the order agrees has to be checked by
// hand.
static_assert(std::size(kTreeTexts) == std::size(kKinds));
// For this table and the next two, the combo index is itself the value stored on the site, so
// reordering the texts would change the meaning of settings already stored.
constexpr const char* kSortTexts[] = {"시점부터 배치", "중앙부터 배치", "종점부터 배치"};
constexpr const char* kBaseTexts[] = {"흙막이벽 기준", "띠장 기준"};
constexpr const char* kPhiTexts[] = {"거리별 가중치", "최근접 주상도", "사용자 정의"};
// Index of "사용자 정의" in kPhiTexts; with this setting the geological column combo can be used.
constexpr LONG kPhiUserColumn = 2;
// Started by the CC button, which applies to struts alone; it is therefore kept outside the kind
// table.
constexpr LONG kActionStrutBracing = 10104;
// clang-format on

struct CTopItem
{
  // One label and control pair of a row; a label width of 0 means that no label is placed and
  // nLabel and pszLabel are ignored.
  UINT nLabel;
  const char* pszLabel;
  int cxLabel;
  UINT nID;
  DialogItemKind kind;
  int cx;
};

void PlaceRow(CTemplateLayout& layout, int y, std::initializer_list<CTopItem> items)
{
  // x moves along the row as items are placed. A label of 36 and a control of 66 put the control
  // 38 to the right of the label's start, and the next item begins 104 plus the gap from it.
  int x = kTemplateMargin;
  for (const CTopItem& item : items)
  {
    if (item.cxLabel > 0)
    {
      layout.Place(TemplateItem(item.nLabel, DialogItemKind::StaticLeft, item.pszLabel),
                   CRect(x, y + 2, x + item.cxLabel, y + 2 + kTemplateLabelHeight));
      x += item.cxLabel + 2;
    }
    // Combos are drop-down lists, so the user can pick an entry but not type one; the handlers can
    // then work with the selected index.
    const DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
    layout.Place(TemplateItem(item.nID, item.kind, "", dwStyle),
                 CRect(x, y, x + item.cx, y + kTemplateRowHeight));
    x += item.cx + kTemplateGap;
  }
}

void RegisterTemplate()
{
  // Builds the page from the top down and registers it under its IDD, which has to happen before
  // the window is created; the constructor calls this.
  CDialogTemplate t;
  t.nIDD = CInputLayoutSupport::IDD;
  t.strCaption = "지보재";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int y = layout.GetNextTop();
  PlaceRow(layout, y,
           {{IDC_STATIC, "", 0, IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, 100},
            {IDC_STATIC, "", 0, IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, 10}});
  // The picture button and the check box are measured from the right margin, each 60 wide with 4
  // between them, and share the row of the site combo.
  layout.Place(TemplateItem(IDC_SUPPORT_ANCHOR_PICTURE, DialogItemKind::PushButton, "앵커 길이참조"),
               CRect(nRight - 124, y, nRight - 64, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, y, nRight, y + kTemplateButtonHeight));
  // The first row advances by the button height, not the row height, because it also holds the
  // push button and the check box.
  y += kTemplateButtonHeight + kTemplateGap;
  PlaceRow(layout, y,
           {{IDC_STATIC, "배치 옵션", 36, IDC_SUPPORT_SORT, DialogItemKind::ComboBox, 66},
            {IDC_STATIC, "배치 기준", 36, IDC_SUPPORT_BASE, DialogItemKind::ComboBox, 66},
            {IDC_STATIC, "배치간격(m)", 44, IDC_SUPPORT_SPAN, DialogItemKind::Edit, 40}});
  y += kTemplateRowHeight + kTemplateGap;
  PlaceRow(layout, y,
           {{IDC_STATIC, "선형파일", 36, IDC_SUPPORT_LINE, DialogItemKind::ComboBox, 66},
            {IDC_STATIC, "Stt.Sta(m)", 36, IDC_SUPPORT_STA_STT, DialogItemKind::Edit, 66},
            {IDC_STATIC, "End.Sta(m)", 44, IDC_SUPPORT_STA_END, DialogItemKind::Edit, 40}});
  y += kTemplateRowHeight + kTemplateGap;
  PlaceRow(layout, y,
           {{IDC_STATIC, "지보단", 24, IDC_SUPPORT_LEVEL, DialogItemKind::ComboBox, 40},
            {IDC_SUPPORT_WALL_LABEL, "흙막이벽", 32, IDC_SUPPORT_WALL, DialogItemKind::ComboBox, 50},
            {IDC_SUPPORT_PHI_LABEL, "Phi", 14, IDC_SUPPORT_PHI, DialogItemKind::ComboBox, 66},
            {IDC_SUPPORT_GEOCOL_LABEL, "주상도", 24, IDC_SUPPORT_GEOCOL, DialogItemKind::ComboBox, 50}});
  y += kTemplateRowHeight + kTemplateGap;
  // The two extra buttons sit at the bottom of the free area, and the grid ends one gap above
  // them, so it takes up whatever height the rows leave.
  const int nButtonsTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, y, nRight, nButtonsTop - kTemplateGap));
  layout.Place(
      TemplateItem(IDC_INPUT_BUTTON_BB, DialogItemKind::PushButton, "선형배치권고안(BB)"),
      CRect(kTemplateMargin, nButtonsTop, kTemplateMargin + 80, nButtonsTop + kTemplateButtonHeight));
  layout.Place(
      TemplateItem(IDC_SUPPORT_CC, DialogItemKind::PushButton, "사보강동일간격배치(CC)"),
      CRect(kTemplateMargin + 84, nButtonsTop, kTemplateMargin + 174, nButtonsTop + kTemplateButtonHeight));
  layout.BottomBar();
  // Has to run after the last item was added, since it looks for the default button in the
  // finished list and changes its caption.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.strCaption = "권고안(AA)";
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Refills a combo and selects nSel; a value outside the list falls back to entry 0. With three
// texts, 2 is kept, while 3 and -1 both select the first. The fallback changes the display, not
// the site.
void FillTexts(CComboBox& combo, std::initializer_list<const char*> texts, int nSel)
{
  combo.ResetContent();
  for (const char* psz : texts)
    combo.AddString(psz);
  combo.SetCurSel(nSel >= 0 && nSel < static_cast<int>(texts.size()) ? nSel : 0);
}
} // namespace

// Built once on first use and chained to the base page's map. The BB and CC buttons call the same
// methods that run their commands, so there is no separate click handler.
const CMessageMap* CInputLayoutSupport::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutSupport>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_SUPPORT_SORT, &CInputLayoutSupport::OnSelchangeSort)
          .OnCbnSelChange(IDC_SUPPORT_BASE, &CInputLayoutSupport::OnSelchangeBase)
          .OnCbnSelChange(IDC_SUPPORT_PHI, &CInputLayoutSupport::OnSelchangePhi)
          .OnCbnSelChange(IDC_SUPPORT_GEOCOL, &CInputLayoutSupport::OnSelchangeGeoCol)
          .OnCbnSelChange(IDC_SUPPORT_LINE, &CInputLayoutSupport::OnSelchangeLine)
          .OnCbnSelChange(IDC_SUPPORT_LEVEL, &CInputLayoutSupport::OnSelchangeLevel)
          .OnCbnSelChange(IDC_SUPPORT_WALL, &CInputLayoutSupport::OnSelchangeWall)
          .OnEnKillFocus(IDC_SUPPORT_SPAN, &CInputLayoutSupport::OnKillFocusSpan)
          .OnBnClicked(IDC_SUPPORT_ANCHOR_PICTURE, &CInputLayoutSupport::OnButtonAnchorPicture)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutSupport::ExecuteActionBB)
          .OnBnClicked(IDC_SUPPORT_CC, &CInputLayoutSupport::ExecuteActionCC)
          .Build();
  return &map;
}

CInputLayoutSupport::CInputLayoutSupport() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

// The combos and the grid are attached as controls, while the span, the stations and the check box
// are copied as values. A change to one of these members becomes visible after UpdateData(FALSE).
void CInputLayoutSupport::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_SUPPORT_SORT, m_cbSort);
  DDX_Control(pDX, IDC_SUPPORT_BASE, m_cbBase);
  DDX_Control(pDX, IDC_SUPPORT_LINE, m_cbLine);
  DDX_Control(pDX, IDC_SUPPORT_LEVEL, m_cbLevel);
  DDX_Control(pDX, IDC_SUPPORT_WALL, m_cbWall);
  DDX_Control(pDX, IDC_SUPPORT_PHI, m_cbPhi);
  DDX_Control(pDX, IDC_SUPPORT_GEOCOL, m_cbGeoCol);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_SUPPORT_SPAN, m_dSpan);
  DDX_Text(pDX, IDC_SUPPORT_STA_STT, m_dStaStt);
  DDX_Text(pDX, IDC_SUPPORT_STA_END, m_dStaEnd);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

// The combos are filled before LoadPage. The ResizeDlg override also runs SetEnableControls, so
// the enabled state is first set here, while the combos are still empty.
void CInputLayoutSupport::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_INPUT_SHOW_DETAIL, IDC_SUPPORT_ANCHOR_PICTURE})
    SetResize(nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_INPUT_BUTTON_BB, IDC_SUPPORT_CC})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  FillCombos();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

// ---- the combos ------------------------------------------------------------------------------------

void CInputLayoutSupport::FillCombos()
{
  // Without a site each setting combo shows its first entry.
  const CKsarObj* pSite = GetCurrentSite();
  FillTexts(m_cbSort, {kSortTexts[0], kSortTexts[1], kSortTexts[2]},
            pSite ? static_cast<int>(pSite->GetStandTypeSort()) : 0);
  FillTexts(m_cbBase, {kBaseTexts[0], kBaseTexts[1]},
            pSite ? static_cast<int>(pSite->GetStandTypeBase()) : 0);
  FillTexts(m_cbPhi, {kPhiTexts[0], kPhiTexts[1], kPhiTexts[2]},
            pSite ? static_cast<int>(pSite->GetStandCalcTypePhi()) : 0);
  m_cbLine.ResetContent();
  const CKsarDataStd* pData = GetDataStd();
  // The alignments come from the first Talvane object; when there is none, the combo holds just
  // the "no line" entry.
  const CLineInfoApp* pLines = pData && pData->GetTalvaneSize() > 0 ? pData->GetTalvane(0) : nullptr;
  for (LONG i = 0; pLines && i < pLines->GetLinesu(); ++i)
    m_cbLine.AddString(pLines->GetLine(i)->GetName());
  // Added behind the alignments, so that combo index i stays the alignment index i and
  // GetCurrentLine finds no line for this last entry.
  m_cbLine.AddString(kNoLine);
  m_cbLine.SetCurSel(0);
  // Selecting an entry from code sends no selection message, so the handler is called directly to
  // bring the station edits in line.
  OnSelchangeLine();
  FillLevelCombo();
  FillWallCombo();
  FillGeoColCombo();
}

void CInputLayoutSupport::FillLevelCombo()
{
  // Read before the combo is emptied, because emptying it loses the selection. The index is
  // restored if it still exists: index 3 is dropped for 0 when just three entries remain.
  const int nSel = m_cbLevel.GetCurSel();
  m_cbLevel.ResetContent();
  if (const CKsarObj* pSite = GetCurrentSite())
    for (const CKsarSppStep* pStep : GetLevelsInOrder(*pSite))
    {
      CString s;
      // Steps count from 0 and are shown from 1, so step 0 reads "1단".
      s.Format("%d단", static_cast<int>(pStep->GetStep() + 1));
      m_cbLevel.AddString(s);
    }
  m_cbLevel.AddString(kAllLevels);
  m_cbLevel.SetCurSel(nSel >= 0 && nSel < m_cbLevel.GetCount() ? nSel : 0);
}

// Refills the walls and keeps the selection by key, not by index, so the chosen wall stays
// selected even if its place in the list changes. If it is gone, the first wall takes over;
// without walls the key is emptied and nothing is selected.
void CInputLayoutSupport::FillWallCombo()
{
  const CKsarObj* pSite = GetCurrentSite();
  CInputBasePlan::GetArrKeyRetainingWallByName(pSite, this, m_arrKeyWall);
  m_cbWall.ResetContent();
  int nSel = 0;
  for (INT_PTR i = 0; pSite && i < m_arrKeyWall.GetSize(); ++i)
  {
    m_cbWall.AddString(pSite->GetRetainingWall(m_arrKeyWall[i])->GetWallName());
    if (m_arrKeyWall[i] == m_strKeyWall)
      nSel = static_cast<int>(i);
  }
  m_strKeyWall = m_arrKeyWall.GetSize() > 0 ? m_arrKeyWall[nSel] : CString();
  m_cbWall.SetCurSel(m_arrKeyWall.GetSize() > 0 ? nSel : -1);
}

void CInputLayoutSupport::FillGeoColCombo()
{
  // The keys, the names and the combo entries are rebuilt together and must keep the same order,
  // since OnSelchangeGeoCol turns the combo index into a key.
  m_arrKeyGeoCol.RemoveAll();
  m_arrNameGeoCol.RemoveAll();
  m_cbGeoCol.ResetContent();
  const CKsarDataStd* pData = GetDataStd();
  CKsarObj* pSite = GetCurrentSite();
  if (!pData)
    return;
  pData->GetArrKeyGeoColSec(m_arrKeyGeoCol);
  int nSel = 0;
  for (INT_PTR i = 0; i < m_arrKeyGeoCol.GetSize(); ++i)
  {
    const CKsarGeologicColSec* pCol = pData->GetGeoColSec(m_arrKeyGeoCol[i]);
    // A key without a column still gets an entry with an empty name; leaving it out would shift
    // the indexes of those behind it.
    m_arrNameGeoCol.Add(pCol ? pCol->GetName() : CString());
    m_cbGeoCol.AddString(m_arrNameGeoCol[i]);
    if (pSite && m_arrKeyGeoCol[i] == pSite->GetStandKeyGeoColSec())
      nSel = static_cast<int>(i);
  }
  // Without columns the site's stored key is left as it is.
  if (m_arrKeyGeoCol.GetSize() == 0)
    return;
  m_cbGeoCol.SetCurSel(nSel);
  // A site without a known column takes the first one; a column it names is kept.
  if (pSite)
    pSite->SetStandKeyGeoColSec(m_arrKeyGeoCol[nSel]);
}

CLineInfo* CInputLayoutSupport::GetCurrentLine() const
{
  const CKsarDataStd* pData = GetDataStd();
  const CLineInfoApp* pLines = pData && pData->GetTalvaneSize() > 0 ? pData->GetTalvane(0) : nullptr;
  const int nSel = m_cbLine.GetCurSel();
  // The "no line" entry has the index GetLinesu(), which this range test rejects, so it gives null
  // just like a missing alignment list or an empty selection.
  return pLines && nSel >= 0 && nSel < pLines->GetLinesu() ? pLines->GetLine(nSel) : nullptr;
}

// Maps the "all levels" entry at the end of the combo to -1. With three levels there are four
// entries: 0 to 2 are returned as they are and 3 gives -1. An empty selection also gives -1, so
// callers cannot tell the two apart.
int CInputLayoutSupport::GetCurrentLevelIndex() const
{
  const int nSel = m_cbLevel.GetCurSel();
  return nSel >= 0 && nSel < m_cbLevel.GetCount() - 1 ? nSel : -1;
}

// ---- the site settings -----------------------------------------------------------------------------

void CInputLayoutSupport::OnSelchangeSort()
{
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetStandTypeSort(m_cbSort.GetCurSel());
}

void CInputLayoutSupport::OnSelchangeBase()
{
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetStandTypeBase(m_cbBase.GetCurSel());
}

void CInputLayoutSupport::OnSelchangePhi()
{
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetStandCalcTypePie(m_cbPhi.GetCurSel());
  // Comes after the new value is stored, because the state of the column combo is decided from the
  // site's setting and not from the Phi combo.
  SetEnableControls();
}

void CInputLayoutSupport::OnSelchangeGeoCol()
{
  CKsarObj* pSite = GetCurrentSite();
  const int nSel = m_cbGeoCol.GetCurSel();
  if (pSite && nSel >= 0 && nSel < m_arrKeyGeoCol.GetSize())
    pSite->SetStandKeyGeoColSec(m_arrKeyGeoCol[nSel]);
}

// Fills the station edits from the chosen alignment, so a start of 250000 mm shows as 250. Without
// an alignment the edits keep their values and the user can enter a range.
void CInputLayoutSupport::OnSelchangeLine()
{
  // The alignment's stations are millimetres, the page's edits metres.
  if (const CLineInfo* pLine = GetCurrentLine())
  {
    m_dStaStt = pLine->GetStationStt() * kMPerMm;
    m_dStaEnd = pLine->GetStationEpLine() * kMPerMm;
  }
  UpdateData(FALSE);
}

// Reloads the whole page for the new level; FillLevelCombo keeps the selected index, so the choice
// survives the reload.
void CInputLayoutSupport::OnSelchangeLevel()
{
  if (GetCurrentSite())
    SetDataInit();
}

void CInputLayoutSupport::OnSelchangeWall()
{
  const int nSel = m_cbWall.GetCurSel();
  // The key has to be stored before SetDataInit, because FillWallCombo selects the wall from it;
  // otherwise the combo would jump back to the previous one.
  if (nSel >= 0 && nSel < m_arrKeyWall.GetSize())
    m_strKeyWall = m_arrKeyWall[nSel];
  SetDataInit();
}

// Stores the span as soon as the edit loses the focus; text that cannot be read leaves the site's
// span unchanged.
void CInputLayoutSupport::OnKillFocusSpan()
{
  CKsarObj* pSite = GetCurrentSite();
  if (pSite && UpdateData(TRUE))
    pSite->SetStandSpan(m_dSpan);
}

void CInputLayoutSupport::OnButtonAnchorPicture()
{
  CDlgPicture dlg;
  dlg.DoModal();
}

// ---- init, save, enabling ------------------------------------------------------------------------

void CInputLayoutSupport::SetEnableControls()
{
  // Phi depends on the selected kind, the geological column on the site's Phi setting alone. The
  // CC button is hidden rather than disabled for kinds other than struts.
  const LONG nKind = GetKind();
  const CKsarObj* pSite = GetCurrentSite();
  for (UINT nID : {IDC_SUPPORT_PHI, IDC_SUPPORT_PHI_LABEL})
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->EnableWindow(nKind == kEarthAnchor);
  const BOOL bUserColumn = pSite && pSite->GetStandCalcTypePhi() == kPhiUserColumn;
  for (UINT nID : {IDC_SUPPORT_GEOCOL, IDC_SUPPORT_GEOCOL_LABEL})
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->EnableWindow(bUserColumn);
  if (CWnd* pWnd = GetDlgItem(IDC_SUPPORT_CC))
    pWnd->ShowWindow(nKind == kStrut ? SW_SHOW : SW_HIDE);
}

void CInputLayoutSupport::ResizeDlg()
{
  CKsarInputBaseDlg::ResizeDlg();
  SetEnableControls();
}

// Loads the page from the site. The values are copied to the edits first, then the lists are
// rebuilt, and the enabling follows, since it reads the site's settings. FillGeoColCombo may also
// write a column key to the site, so a reload is not purely a display step.
void CInputLayoutSupport::SetDataInit()
{
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_dSpan = pSite->GetStandSpan();
    m_cbSort.SetCurSel(static_cast<int>(pSite->GetStandTypeSort()));
    m_cbBase.SetCurSel(static_cast<int>(pSite->GetStandTypeBase()));
    m_cbPhi.SetCurSel(static_cast<int>(pSite->GetStandCalcTypePhi()));
  }
  UpdateData(FALSE);
  FillLevelCombo();
  FillWallCombo();
  FillGeoColCombo();
  SetEnableControls();
  if (GetKind() == kEarthAnchor)
    SetAnchorGrid();
  else
  {
    // Other kinds have no rows to edit, so the anchor rows are cleared together with the grid;
    // SetDataSave reads the grid back for earth anchors alone.
    m_rows.clear();
    m_Grid.SetGridDefault(2, 0, 0, 0, 0, 0);
    m_Grid.SetRedraw(TRUE);
  }
}

void CInputLayoutSupport::SetDataSave()
{
  CKsarObj* pSite = GetCurrentSite();
  // Unreadable input refuses the save before anything is stored, even when there is no site.
  if (!UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  if (!pSite)
    return;
  pSite->SetStandSpan(m_dSpan);
  if (GetKind() == kEarthAnchor && !SaveAnchorGrid())
  {
    RefuseSave();
    return;
  }
  // Reached once the edits and, for earth anchors, the grid have been accepted. The reload that
  // follows shows what the site now holds.
  CKsarInputBaseDlg::SetDataSave();
  SetDataInit();
}

// ---- the tree and the commands ---------------------------------------------------------------------

void CInputLayoutSupport::SetTreeChildItem()
{
  RefreshLayoutTreeItem(m_pStd, kTreeItemText);
}

LONG CInputLayoutSupport::GetParentIdxSelectItem(HTREEITEM& hItem) const
{
  return GetLayoutTreeKind(m_pStd, hItem, kTreeTexts);
}

// An unknown kind gives an empty text instead of null, so the result can be used as a string
// without a test.
const char* CInputLayoutSupport::GetKindName(LONG nKind)
{
  return nKind >= 0 && nKind < kKindCount ? kKinds[nKind].pszName : "";
}

// Limits the tree's answer to the rows of kKinds and turns everything else into -1, so callers
// that have tested for a negative value can index the table directly.
LONG CInputLayoutSupport::GetKind() const
{
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  return nParent >= 0 && nParent < kKindCount ? nParent : -1;
}

// Adds the picked entities of the selected kind to the map under their keys; entries already in
// the map are not cleared. With no kind selected, struts are collected.
void CInputLayoutSupport::GetSmartEtt(CMapStringToPtr& map)
{
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  const LONG nKind = GetKind();
  const VxEttKind kind = nKind >= 0 ? kKinds[nKind].kind : kEttKindStrut;
  for (CVxEntityObj* pEtt : GetPickedEntities(*pManage))
    if (pEtt->GetEttKind() == kind)
      map.SetAt(pEtt->GetKey(), static_cast<CObject*>(pEtt));
}

void CInputLayoutSupport::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // The site is handed over before the kind is tested, so the manager has it even when the command
  // ends with the status text.
  pManage->SetTemp(pSite);
  const LONG nKind = GetKind();
  if (nKind < 0)
  {
    ShowLayoutStatusText(kSelectPlaceMenu);
    return;
  }
  pManage->StartAction(kKinds[nKind].nAction, kKinds[nKind].pszAction, 0);
}

// Places supports along the alignment. The edits are read first, so that values typed just before
// the click are in the members; if they cannot be read, the command does nothing.
void CInputLayoutSupport::ExecuteActionBB()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage || !UpdateData(TRUE))
    return;
  pManage->SetTemp(pSite);
  const LONG nKind = GetKind();
  if (nKind < 0)
  {
    ShowLayoutStatusText(kSelectSubMenu);
    return;
  }
  PlaceByAlignment(nKind);
}

void CInputLayoutSupport::ExecuteActionCC()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  pManage->SetTemp(pSite);
  // Tested again although the button is hidden for other kinds, so a call by another route ends in
  // the status text instead of starting the strut command.
  if (GetKind() == kStrut)
    pManage->StartAction(kActionStrutBracing, "Strut", 0);
  else
    ShowLayoutStatusText(kSelectPlaceMenu);
}

// The kind is looked up at each call, so the help follows the tree selection; without a kind the
// general "no command" text is given.
void CInputLayoutSupport::GetCommandHelpAA(CString& strHelp)
{
  const LONG nKind = GetKind();
  strHelp = nKind >= 0 ? kKinds[nKind].pszHelpAA : kNoCommandHelp;
}

void CInputLayoutSupport::GetCommandHelpBB(CString& strHelp)
{
  const LONG nKind = GetKind();
  strHelp = nKind >= 0 ? kKinds[nKind].pszHelpBB : kNoCommandHelp;
}

void CInputLayoutSupport::GetCommandHelpCC(CString& strHelp)
{
  strHelp = GetKind() == kStrut ? "사보강 좌우 동일 간격 배치" : kNoCommandHelp;
}
