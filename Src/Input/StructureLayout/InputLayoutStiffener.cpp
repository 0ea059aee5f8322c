// The stiffener and bracing page: its template, the kind from the input tree, the site settings,
// the crossing popup, the placing commands and the recommendation of horizontal stiffeners.
#include "StructureLayout/InputLayoutStiffener.h"
#include "StructureLayout/LayoutStatusText.h"
#include "StructureLayout/LayoutTreeKind.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportPlacement.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Plane/LineMatch.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Text/Rounding.h"
#include "Tree/XTTreeCtrl.h"
#include "VxHostProgressBar.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// clang-format off
const CSize kPageSize{260, 160};
// The index into this table is the member kind. GetLayoutTreeKind matches the tree texts against
// it, and the result indexes the action, name and help tables below, so a new or moved entry has
// to be made in all four tables and in kHorizontal, kVertical and kBracing.
constexpr const char* kKindTexts[] = {"수평 보강재", "수직 보강재", "버팀보 브레이싱"};
constexpr LONG kKindActions[] = {10048, 10049, 10052};
constexpr const char* kKindActionNames[] = {"Stiff Horz", "Stiff Vert", "Strut Bracing"};
constexpr const char* kKindHelpAA[] = {"버팀보 수평 보강재 설치", "버팀보 수직 보강재 설치", "버팀보 수평 브레이싱 설치"};
// Combo order matters: entry 0 is stored on the site as "bottom" = 1 and entry 1 as 0, by
// OnSelchangePlace, and ReadSite maps them back the same way.
constexpr const char* kPlaceTexts[] = {"버팀보 하단", "버팀보 상단"};
constexpr double kBandFactor = 1.25;   // the band beside a strut reaches 1.25 gaps
constexpr double kSegmentTol = 0.001;  // m
// clang-format on

void RegisterTemplate()
{
  // The template is built in memory and registered under the page's IDD. The constructor does
  // this, so the template exists before the page's window is created.
  CDialogTemplate t;
  t.nIDD = CInputLayoutStiffener::IDD;
  t.strCaption = "보강재 배치";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  layout.SetLabelWidth(90);
  layout.Line(TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
              80);
  // From here the rows are placed by hand: labels are 90 wide from the margin and fields start 94
  // from it, which leaves a gap of 4 between them.
  const int nTop = layout.GetNextTop();
  layout.Place(TemplateItem(IDC_STIFF_PLACE_LABEL, DialogItemKind::StaticLeft, "수평 보강재 배치 옵션"),
               CRect(kTemplateMargin, nTop + 2, kTemplateMargin + 90, nTop + 2 + kTemplateLabelHeight));
  layout.Place(TemplateItem(IDC_STIFF_PLACE, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
               CRect(kTemplateMargin + 94, nTop, kTemplateMargin + 174, nTop + kTemplateRowHeight));
  const struct
  {
    UINT nLabel, nEdit;
    const char* pszCaption;
  } lengths[] = {{IDC_STIFF_LEN_STT_LABEL, IDC_STIFF_LEN_STT, "시점 돌출 길이(mm)"},
                 {IDC_STIFF_LEN_END_LABEL, IDC_STIFF_LEN_END, "종점 돌출 길이(mm)"}};
  int y = nTop + kTemplateRowHeight + kTemplateGap;
  for (const auto& row : lengths)
  {
    layout.Place(TemplateItem(row.nLabel, DialogItemKind::StaticLeft, row.pszCaption),
                 CRect(kTemplateMargin, y + 2, kTemplateMargin + 90, y + 2 + kTemplateLabelHeight));
    layout.Place(TemplateItem(row.nEdit, DialogItemKind::Edit),
                 CRect(kTemplateMargin + 94, y, kTemplateMargin + 174, y + kTemplateRowHeight));
    y += kTemplateRowHeight + kTemplateGap;
  }
  layout.Place(TemplateItem(IDC_STIFF_CROSS_BUTTON, DialogItemKind::PushButton, "교차점 배치 옵션"),
               CRect(kTemplateMargin, y, kTemplateMargin + 90, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_STIFF_CROSS, DialogItemKind::Edit),
               CRect(kTemplateMargin + 94, y + 1, kTemplateMargin + 124, y + 1 + kTemplateRowHeight));
  y += kTemplateButtonHeight + kTemplateGap;
  // The lower button is placed upwards from this edge and the grid gets the space left between the
  // crossing row and that button, so an extra row above makes the grid shorter.
  const int nBottom = layout.GetAreaBottom();
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid, "", 0, WS_VISIBLE),
               CRect(kTemplateMargin, y, kPageSize.cx - kTemplateMargin,
                     nBottom - kTemplateButtonHeight - kTemplateGap));
  layout.Place(TemplateItem(IDC_INPUT_BUTTON_BB, DialogItemKind::PushButton, "선형배치권고안(BB)"),
               CRect(kTemplateMargin, nBottom - kTemplateButtonHeight, kTemplateMargin + 80, nBottom));
  layout.BottomBar();
  // This walks the finished item list, so it has to stay behind the last placed item. The default
  // button runs ExecuteActionAA on this page, hence the AA caption.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.strCaption = "권고안(AA)";
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A strut of a level with its entity's ends (m) and its station rounded to 3 decimals.
struct CStrutEnds
{
  CString strKey;
  // Station in millimetres as the strut gives it; it decides the order of the list and the size of
  // the gap.
  double dStation = 0.0;
  // Used to decide whether two struts share a station, so that differences below the third decimal
  // do not count as a new station.
  double dRounded = 0.0;
  CVector vStt, vEnd;
};

// Drops the height, so that struts are compared in plan even when their ends differ in elevation.
CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// The struts of the level that have an entity, ordered by station (a strut goes after the last
// one of a smaller station, so equal stations keep the map order).
std::vector<CStrutEnds> StrutsByStation(const CKsarSppStep& step, CCmdManage& manage)
{
  std::vector<CStrutEnds> list;
  for (POSITION pos = step.m_mapStrut.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    step.m_mapStrut.GetNextAssoc(pos, strKey, pValue);
    // The map stores untyped pointers, so the value is first taken as the common data class and
    // then checked by dynamic_cast; an object that is no strut gives null and is skipped below.
    const auto* pStrut = dynamic_cast<const CKsarStrut*>(static_cast<CKsarSmartData*>(pValue));
    // The geometry comes from the drawn entity, not from the strut data, so a strut without an
    // entity has no ends to test and is left out.
    const CVxEntityObj* pEtt = pStrut ? manage.GetEtt(pStrut->GetKeyEtt()) : nullptr;
    if (!pEtt)
      continue;
    CStrutEnds s{strKey, pStrut->GetStation(), RoundHalfUp(pStrut->GetStation(), 3), pEtt->GetPositionStt(),
                 pEtt->GetPositionEnd()};
    // The list stays sorted after each insertion: with 0 and 6000 listed, a strut at 3000 goes
    // behind 0 and before 6000. PartnersOf needs this order, because it takes the first larger
    // station it meets as the next one.
    auto it = list.begin();
    for (auto k = list.begin(); k != list.end(); ++k)
      if (k->dStation < s.dStation)
        it = k + 1;
    list.insert(it, s);
  }
  return list;
}

// TRUE when the point lies inside the band (plan).
BOOL IsInBand(const CVectorArray& band, const CVector& p)
{
  // The test projects along the vertical axis, so heights do not matter; the projected point is an
  // output that is not used here.
  CVector projected;
  return band.IsInPolygon(p, projected, CVector(0.0, 0.0, 1.0), FALSE, 0.0);
}

// The partners of strut a: the struts at a station not below its own whose segment crosses the band
// beside it twice, lies inside it, or crosses it once with one end inside.
std::vector<size_t> PartnersOf(const std::vector<CStrutEnds>& list, size_t a)
{
  const CStrutEnds& A = list[a];
  // Falls back to the last strut when no later station exists. For a strut at the last station the
  // gap then rounds to 0, and the function returns no partners.
  const CStrutEnds* pB = &list.back();
  for (const CStrutEnds& s : list)
    if (s.dRounded > A.dRounded)
    {
      pB = &s;
      break;
    }
  // The stations are millimetres and the entity ends metres, so the gap is converted: stations
  // 10000 and 13000 give D = 3.0 and a band 3.75 m wide.
  const double D = RoundHalfUp((pB->dStation - A.dStation) * kMPerMm, 3);
  CVector dir = A.vEnd - A.vStt;
  dir.z = 0.0;
  CVector toB = pB->vStt - A.vStt;
  toB.z = 0.0;
  // A strut without length in plan has no direction to normalise, and a zero gap gives a band
  // without area, so both end here before the division by the length.
  if (dir.GetLength() <= 0.0 || D <= 0.0)
    return {};
  dir = dir.Normalized();
  // The sign tells on which side of A the next strut starts, seen from A's start to its end. With
  // A along (1, 0) and the next start at (0, 3) the value is 1, so n becomes (0, 1) and the band
  // grows towards that strut. A start in line with A gives 0 and takes the right-hand side.
  const double cross =
      toB.GetLength() > 0.0 ? RoundHalfUp(dir.x * toB.Normalized().y - dir.y * toB.Normalized().x, 3) : 0.0;
  const CVector n = cross > 0.0 ? CVector(-dir.y, dir.x, 0.0) : CVector(dir.y, -dir.x, 0.0);
  // The corners are added in walking order around the rectangle, because the loop below forms the
  // edges from neighbouring corners, the last one closing back to the first.
  CVectorArray band;
  band.Add(A.vStt);
  band.Add(A.vEnd);
  band.Add(A.vEnd + n * (kBandFactor * D));
  band.Add(A.vStt + n * (kBandFactor * D));
  std::vector<size_t> partners;
  for (size_t j = 0; j < list.size(); ++j)
  {
    const CStrutEnds& J = list[j];
    // Looking only forward keeps a pair of different stations from being found twice, once from
    // each strut. Struts of the same rounded station remain candidates.
    if (j == a || J.dRounded < A.dRounded)
      continue;
    // Counts the band edges that the strut's segment meets in plan; the meeting point itself is
    // not needed.
    int nCross = 0;
    for (int e = 0; e < 4; ++e)
    {
      CDPoint x;
      if (GetXyMatchSegAndSeg(Plan(J.vStt), Plan(J.vEnd), Plan(band.GetAt(e)), Plan(band.GetAt((e + 1) % 4)),
                              &x, kSegmentTol))
        ++nCross;
    }
    const int nInside = (IsInBand(band, J.vStt) ? 1 : 0) + (IsInBand(band, J.vEnd) ? 1 : 0);
    // Take A along x from 0 to 10 with a band up to y = 3.75. A strut at y = 3 from x = -1 to 11
    // meets both short sides (2 crossings), one from 2 to 8 has both ends inside, and one from 2
    // to 11 has one crossing and one end inside; all are partners. One at y = 6 is not.
    if (nCross >= 2 || nInside == 2 || (nCross == 1 && nInside == 1))
      partners.push_back(j);
  }
  return partners;
}
} // namespace

// The map is built once on first use and chained to the base page's map, so messages not listed
// here still reach the base handlers. Both length edits share one handler.
const CMessageMap* CInputLayoutStiffener::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutStiffener>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_STIFF_CROSS_BUTTON, &CInputLayoutStiffener::OnButtonCross)
          .OnCbnSelChange(IDC_STIFF_PLACE, &CInputLayoutStiffener::OnSelchangePlace)
          .OnEnKillFocus(IDC_STIFF_LEN_STT, &CInputLayoutStiffener::OnKillFocusLength)
          .OnEnKillFocus(IDC_STIFF_LEN_END, &CInputLayoutStiffener::OnKillFocusLength)
          .OnEnKillFocus(IDC_STIFF_CROSS, &CInputLayoutStiffener::OnKillFocusCross)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutStiffener::ExecuteActionBB)
          .Build();
  return &map;
}

CInputLayoutStiffener::CInputLayoutStiffener() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

// UpdateData transfers the crossing position and both lengths together, so each focus handler
// reads all three edits but stores just its own values on the site.
void CInputLayoutStiffener::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_STIFF_PLACE, m_cbPlace);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_STIFF_CROSS, m_nCrossPosition);
  DDX_Text(pDX, IDC_STIFF_LEN_STT, m_dLenStt);
  DDX_Text(pDX, IDC_STIFF_LEN_END, m_dLenEnd);
}

// Copies the site's settings into the members and then into the controls. Without a site the
// members keep their last values, which start at 5, 500 and 500, and the place combo shows entry
// 0.
void CInputLayoutStiffener::ReadSite()
{
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
    m_dLenStt = pSite->GetHStiffnerAddLenStt();
    m_dLenEnd = pSite->GetHStiffnerAddLenEnd();
  }
  UpdateData(FALSE);
  m_cbPlace.ResetContent();
  for (const char* psz : kPlaceTexts)
    m_cbPlace.AddString(psz);
  const CKsarObj* pSite = GetCurrentSite();
  m_cbPlace.SetCurSel(!pSite || pSite->IsHStiffnerBottom() ? 0 : 1);
}

// The site values and the site combo are set up before LoadPage, so that the page loads with its
// controls already filled.
void CInputLayoutStiffener::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_STIFF_CROSS_BUTTON, IDC_STIFF_CROSS, IDC_INPUT_BUTTON_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  ReadSite();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

// Shows the settings that belong to the selected kind. Strut bracing and "no kind" match neither
// group, so both groups are hidden for them.
void CInputLayoutStiffener::SetDataInit()
{
  ReadSite();
  const LONG nKind = GetKind();
  for (UINT nID : {IDC_STIFF_PLACE_LABEL, IDC_STIFF_PLACE, IDC_STIFF_LEN_STT_LABEL, IDC_STIFF_LEN_END_LABEL,
                   IDC_STIFF_LEN_STT, IDC_STIFF_LEN_END})
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->ShowWindow(nKind == kHorizontal ? SW_SHOW : SW_HIDE);
  for (UINT nID : {IDC_STIFF_CROSS_BUTTON, IDC_STIFF_CROSS})
    if (CWnd* pWnd = GetDlgItem(nID))
      pWnd->ShowWindow(nKind == kVertical ? SW_SHOW : SW_HIDE);
}

// ---- settings --------------------------------------------------------------------------------------

void CInputLayoutStiffener::OnSelchangePlace()
{
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetHStiffnerBottom(m_cbPlace.GetCurSel() == 0 ? 1 : 0);
}

// The lengths go straight to the site when an edit loses the focus, without waiting for a save. If
// the text cannot be read, the site keeps its old values.
void CInputLayoutStiffener::OnKillFocusLength()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !UpdateData(TRUE))
    return;
  pSite->SetHStiffnerAddLenStt(m_dLenStt);
  pSite->SetHStiffnerAddLenEnd(m_dLenEnd);
}

void CInputLayoutStiffener::OnKillFocusCross()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !UpdateData(TRUE))
    return;
  // A refused position is replaced in the edit by the one the site still holds, so page and site
  // do not drift apart.
  if (!CDlgCrossOption::StorePosition(*pSite, m_nCrossPosition))
  {
    m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
    UpdateData(FALSE);
  }
}

void CInputLayoutStiffener::OnButtonCross()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  m_dlgCross.SetSite(pSite);
  m_dlgCross.DoModal();
  // The popup works on the site itself, so the position is read back after it closes, whichever
  // way it was closed.
  m_nCrossPosition = static_cast<int>(pSite->GetVStiffPlaceType());
  UpdateData(FALSE);
}

// ---- tree and commands -------------------------------------------------------------------------------

void CInputLayoutStiffener::SetTreeChildItem()
{
  RefreshLayoutTreeItem(m_pStd, kTreeItemText);
}

LONG CInputLayoutStiffener::GetParentIdxSelectItem(HTREEITEM& hItem) const
{
  return GetLayoutTreeKind(m_pStd, hItem, kKindTexts);
}

// Both indexes start at -1, which callers take as "no kind selected". They test for that before
// using the result as a table index.
LONG CInputLayoutStiffener::GetKind() const
{
  LONG nParent = -1, nIndex = -1;
  GetSelectItem(nParent, nIndex);
  return nParent;
}

void CInputLayoutStiffener::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // The current site is handed to the command manager before the action starts; this also happens
  // when no kind is selected and just the status text follows.
  pManage->SetTemp(pSite);
  const LONG nKind = GetKind();
  if (nKind < 0)
  {
    ShowLayoutStatusText(kSelectSubMenu);
    return;
  }
  pManage->StartAction(kKindActions[nKind], kKindActionNames[nKind], 0);
}

void CInputLayoutStiffener::ExecuteActionBB()
{
  if (GetKind() == kHorizontal)
    RecommendHStiffner();
  else
    ShowLayoutStatusText(kSelectSubMenu);
}

void CInputLayoutStiffener::GetCommandHelpAA(CString& strHelp)
{
  const LONG nKind = GetKind();
  strHelp = nKind >= 0 ? kKindHelpAA[nKind] : kNoCommandHelp;
}

void CInputLayoutStiffener::GetCommandHelpBB(CString& strHelp)
{
  strHelp = GetKind() == kHorizontal ? "버팀보 수평 보강재 선형 설치" : kNoCommandHelp;
}

// ---- the recommendation ---------------------------------------------------------------------------

void CInputLayoutStiffener::RecommendHStiffner()
{
  // Works in two passes: first all levels are searched for pairs, then the stiffeners are created.
  // The number of groups is therefore known before the progress bar starts, and new entities
  // cannot influence the search.
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CKsarDataStd* pData = GetDataStd();
  if (!pSite || !pManage || !pData)
    return;
  struct CGroup
  {
    CKsarSppStep* pStep;
    CString strA;
    std::vector<CString> partners;
  };
  std::vector<CGroup> groups;
  for (LONG i = 0; i < pSite->GetSizeDataSppStep(); ++i)
  {
    CKsarSppStep* pStep = pSite->GetDataSppStep(i);
    if (!pStep)
      continue;
    // The list is made per level, so struts of different levels are never paired.
    const std::vector<CStrutEnds> list = StrutsByStation(*pStep, *pManage);
    for (size_t a = 0; a < list.size(); ++a)
    {
      CGroup group{pStep, list[a].strKey, {}};
      for (size_t j : PartnersOf(list, a))
        group.partners.push_back(list[j].strKey);
      // Struts without partners are dropped here, so they do not count in the progress total.
      if (!group.partners.empty())
        groups.push_back(group);
    }
  }
  CVxHostProgressBar progress;
  progress.Start("Create Objects.....");
  const int nGroups = static_cast<int>(groups.size());
  for (int g = 0; g < nGroups; ++g)
  {
    CString strText;
    strText.Format("Create Objects... [%d/%d]", g + 1, nGroups);
    // Integer percentage: three groups give 33, 66 and 100. With no groups the loop does not run,
    // so there is no division by zero.
    progress.SetPos(static_cast<LONG>((g + 1) * 100 / nGroups), strText);
    CKsarSppStep& step = *groups[static_cast<size_t>(g)].pStep;
    const CString& strA = groups[static_cast<size_t>(g)].strA;
    // Each pair is placed on its own, and its entities are queued in the manager instead of being
    // committed at once, so that the commit below covers all of them.
    for (const CString& strB : groups[static_cast<size_t>(g)].partners)
      for (CSmartMemberEntity* pEtt : PlaceHStiffeners(*pData, *pManage, *pSite, step, strA, strB))
        pManage->AddObjForNextAction(pEtt);
  }
  progress.Stop();
  // Every stiffener the recommendation made is one undoable step.
  const INT_PTR nCreated = pManage->GetObjForNextActionCount();
  // Without this test a run that finds nothing to place would still add an empty step named
  // "Create 0 Object(s)".
  if (nCreated > 0)
  {
    CString strName;
    strName.Format("Create %d Object(s)", static_cast<int>(nCreated));
    pManage->StartAction(kCmdActionCommit, strName, 0);
  }
  // m_pStd needs no test here, because pManage was obtained through it and has been checked above.
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}
