// The section setting popup: its template, the two tabs' grids, storing and the recommendations.
#include "AnalysisSection/DlgSectionSetting.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "InputNumber.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Space/LinesAndSegments.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarTMidPile.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// clang-format off
const CSize kPopupSize{330, 170};
constexpr COLORREF kReadOnlyColour = RGB(255, 242, 200);
constexpr const char* kCaption = "단면설정";
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgSectionSetting::IDD;
  t.strCaption = kCaption;
  t.size = kPopupSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  const int nRight = kPopupSize.cx - kTemplateMargin;
  const int nTop = kTemplateMargin;
  layout.Place(TemplateItem(IDC_SECSET_SECTIONS, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
               CRect(kTemplateMargin, nTop, kTemplateMargin + 100, nTop + kTemplateRowHeight));
  const int nTabTop = nTop + kTemplateRowHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(kTemplateMargin, nTabTop, nRight, nTabTop + kTemplateButtonHeight));
  const int nButtonTop = kPopupSize.cy - kTemplateMargin - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTabTop + kTemplateButtonHeight, nRight, nButtonTop - kTemplateGap));
  int nLeft = kTemplateMargin;
  const struct
  {
    UINT nID;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_SECSET_TAB_DEFAULT, "Tab 권고안", 50},
                 {IDC_SECSET_ALL_DEFAULT, "단면 권고안", 50},
                 {IDOK, "확인(&O)", 45},
                 {IDC_SECSET_APPLY, "적용(&A)", 45},
                 {IDCANCEL, "취소(&C)", 45}};
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Three decimals are also what gets stored, because SetDataSave reads the cell text back:
// 1234.56789 is shown as 1234.568 and becomes that value at the next save.
CString Fixed3(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}

// The middle-pile lists of a cross-section: index, spacing (mm), rotation flag, top and bottom
// elevation (mm), in the record's order.
CString PileName(LONG nIndex)
{
  CString s;
  // Shown numbers start at 1 and stored indices at 0: index 0 gives "M 1", index 11 gives "M12".
  // SetDataSave reverses this by dropping the M and subtracting 1, so both must change together.
  s.Format("M%2d", static_cast<int>(nIndex + 1));
  return s;
}

// The horizontal setting range of the wall section position (mm), kept in the cross-section's
// stored value 37.
double& WallPositionRange(CKsarDanmyun& danmyun)
{
  return danmyun.m_dValue37;
}
} // namespace

const CMessageMap* CDlgSectionSetting::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgSectionSetting>(CDialog::GetThisMessageMap())
          .OnBnClicked(IDC_SECSET_APPLY, &CDlgSectionSetting::OnButtApply)
          .OnBnClicked(IDC_SECSET_TAB_DEFAULT, &CDlgSectionSetting::OnButtTabDefault)
          .OnBnClicked(IDC_SECSET_ALL_DEFAULT, &CDlgSectionSetting::OnButtSectionDefault)
          .OnCbnSelChange(IDC_SECSET_SECTIONS, &CDlgSectionSetting::OnSelchangeSection)
          .OnMessage(WM_XTP_TABSELCHANGE, &CDlgSectionSetting::OnTabSelchange)
          .OnMessage(WM_SECTION_SETTING_STORE, &CDlgSectionSetting::OnStoreMessage)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID, &CDlgSectionSetting::OnCellChangedData)
          .Build();
  return &map;
}

CDlgSectionSetting::CDlgSectionSetting() : CDialog(IDD)
{
  RegisterTemplate();
}

void CDlgSectionSetting::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Control(pDX, IDC_INPUT_TAB, m_Tab);
  DDX_Control(pDX, IDC_SECSET_SECTIONS, m_cbSection);
}

// The base call comes first because it runs DoDataExchange, which binds the grid, tab and combo
// used below. m_nTab starts as kTabPiles, so the pile tab is shown first.
BOOL CDlgSectionSetting::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_Tab.DeleteAllItems();
  m_Tab.InsertItem(kTabRange, "단면범위");
  m_Tab.InsertItem(kTabPiles, "교차 중간파일");
  m_Tab.SetCurSel(m_nTab);
  FillSectionList();
  SetGridData();
  return TRUE;
}

BOOL CDlgSectionSetting::PreTranslateMessage(MSG* pMsg)
{
  // The key is rewritten before the base class handles it, so the dialog never takes Enter as a
  // press of the default button, which would run OnOK and hide the popup.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
  {
    if (m_Grid.GetSafeHwnd() && pMsg->hwnd == m_Grid.GetSafeHwnd())
      pMsg->wParam = m_Grid.GetFocusCell().col == m_Grid.GetColumnCount() - 1 ? VK_TAB : VK_RIGHT;
    else
      pMsg->wParam = VK_TAB;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

// Names go in by rising section index because OnSelchangeSection takes the combo position as the
// index. Setting the selection from code raises no change notification, so this does not lead back
// into that handler.
void CDlgSectionSetting::FillSectionList()
{
  m_cbSection.ResetContent();
  const CKsarObj* pSite =
      m_pStd && m_pStd->GetDataStd() ? m_pStd->GetDataStd()->GetTempObj(m_pStd->m_nCurTempObj) : nullptr;
  for (LONG i = 0; pSite && i < pSite->GetDesignSecSize(); ++i)
    if (const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i))
      m_cbSection.AddString(pSection->m_strSectionName);
  m_cbSection.SetCurSel(m_nSection);
}

// The caller must have set m_pStd. m_nSection is stored before Create because OnInitDialog runs
// inside it and already fills the combo and grid for that section. Later calls reuse the window
// and only refresh it.
void CDlgSectionSetting::ShowSection(LONG nSection)
{
  m_nSection = nSection;
  if (!GetSafeHwnd() && !Create(IDD, nullptr))
    return;
  Refresh(nSection);
  ShowWindow(SW_SHOW);
}

void CDlgSectionSetting::Refresh(LONG nSection)
{
  if (!GetSafeHwnd())
    return;
  m_nSection = nSection;
  FillSectionList();
  SetGridData();
}

CKsarMapSoilAnalysis* CDlgSectionSetting::GetSection() const
{
  const CKsarDataStd* pData = m_pStd ? m_pStd->GetDataStd() : nullptr;
  const CKsarObj* pSite = pData ? pData->GetTempObj(m_pStd->m_nCurTempObj) : nullptr;
  return pSite ? pSite->GetDesingSec(m_nSection) : nullptr;
}

// A result other than null implies that GetSection is not null either. SetGridData and SetDataSave
// rely on this when they use GetSection() without testing it.
CKsarDanmyun* CDlgSectionSetting::GetDanmyun() const
{
  CKsarMapSoilAnalysis* pSection = GetSection();
  return pSection ? pSection->GetDanmyun() : nullptr;
}

// Keeps the five lists parallel: entry k of each describes the same pile. Surplus entries are cut
// from the end and short lists are padded with 0. Although the method is const, it changes the
// cross-section passed in.
void CDlgSectionSetting::ResizePileLists(CKsarDanmyun& danmyun, INT_PTR n) const
{
  CKsarDanmyunMidPile& mid = danmyun.GetMidPile();
  for (CDoubleArray* pList :
       {&mid.m_arrIndex, &mid.m_arrSpacing, &mid.m_arrValue3, &mid.m_arrValue4, &mid.m_arrValue5})
  {
    while (pList->GetSize() > n)
      pList->RemoveAt(pList->GetSize() - 1);
    while (pList->GetSize() < n)
      pList->Add(0.0);
  }
  // A zero index after a positive one becomes the next pile: 2, 0, 0 turns into 2, 3, 4. The loop
  // runs upwards so that a filled entry feeds the one after it; 0, 0 stays as it is.
  for (INT_PTR i = 1; i < n; ++i)
    if (mid.m_arrIndex[i] == 0.0 && mid.m_arrIndex[i - 1] > 0.0)
      mid.m_arrIndex[i] = mid.m_arrIndex[i - 1] + 1.0;
  if (CKsarMapSoilAnalysis* pSection = GetSection(); pSection && pSection->GetTempObj())
    pSection->GetTempObj()->GetDanmyeonBearingBeamPoint(m_nSection);
}

// Rebuilds the whole grid from the model. With the 0 by 0 grid of the empty case SetDataSave
// returns FALSE, since it finds no rows.
void CDlgSectionSetting::SetGridData()
{
  CKsarDanmyun* pDanmyun = GetDanmyun();
  if (!pDanmyun)
  {
    m_Grid.SetGridDefault(0, 0, 0, 0);
    return;
  }
  m_Grid.SetRedraw(FALSE);
  if (m_nTab == kTabRange)
  {
    m_Grid.SetGridDefault(2, 2, 1, 1);
    m_Grid.SetColumnWidth(0, 250);
    m_Grid.SetColumnWidth(1, 90);
    m_Grid.AddCell(0, 0, "구분");
    m_Grid.AddCell(0, 1, "데이터");
    m_Grid.AddCell(1, 0, "  흙막이벽 단면위치 수평설정범위(mm)");
    m_Grid.AddCell(1, 1, Fixed3(WallPositionRange(*pDanmyun)));
  }
  else
  {
    CKsarDanmyunMidPile& mid = pDanmyun->GetMidPile();
    // The index list decides the number of piles. Passing its own size brings the other four to
    // that length, so the loop below can read entry k of each list.
    ResizePileLists(*pDanmyun, mid.m_arrIndex.GetSize());
    const int n = static_cast<int>(mid.m_arrIndex.GetSize());
    m_Grid.SetGridDefault(6, n + kFirstPileCol, 1, 2);
    for (int c = 0; c < n + kFirstPileCol; ++c)
      m_Grid.SetColumnWidth(c, c == 0 ? 60 : c < kFirstPileCol ? 50 : 65);
    for (int c = 0; c < kFirstPileCol; ++c)
      m_Grid.AddCell(0, c, "구분");
    m_Grid.SetMergeCol(0, 0, kFirstPileCol - 1);
    // clang-format off
    const struct { int r; const char* psz0; const char* psz1; } labels[] = {
        {kRowCount, "개소수", "개소수"}, {kRowSpacing, "간격(mm)", "간격(mm)"}, {kRowTop, "EL(mm)", "상부"},
        {kRowBottom, "EL(mm)", "하부"}, {kRowRotate, "회전", "회전"}};
    // clang-format on
    for (const auto& l : labels)
    {
      m_Grid.AddCell(l.r, 0, l.psz0);
      m_Grid.AddCell(l.r, 1, l.psz1);
      if (l.r != kRowTop && l.r != kRowBottom)
        m_Grid.SetMergeCol(l.r, 0, 1);
      // Column 2 holds the number of piles in the count row only, and SetDataSave reads it from
      // there. The other rows lock that column.
      CString strCount;
      strCount.Format("%d", n);
      m_Grid.AddCell(l.r, 2, l.r == kRowCount ? strCount : CString());
      if (l.r != kRowCount)
      {
        m_Grid.SetItemState(l.r, 2, GVIS_READONLY);
        m_Grid.SetItemBkColour(l.r, 2, kReadOnlyColour);
      }
    }
    m_Grid.SetMergeRow(kRowTop, kRowBottom, 0);
    CStringArray names;
    const CKsarObj* pSite = GetSection()->GetTempObj();
    for (LONG i = 0; pSite && i < pSite->GetSizeDataMidPile(); ++i)
      names.Add(PileName(i));
    for (int k = 0; k < n; ++k)
    {
      const int c = kFirstPileCol + k;
      CString strHeader;
      strHeader.Format("%d", k + 1);
      m_Grid.AddCell(0, c, strHeader);
      m_Grid.AddCell(kRowCount, c, PileName(static_cast<LONG>(mid.m_arrIndex[k])));
      m_Grid.SetCellType(kRowCount, c, GRID_KIND_COMBO);
      m_Grid.SetComboString(kRowCount, c, names);
      m_Grid.AddCell(kRowSpacing, c, Fixed3(mid.m_arrSpacing[k]));
      m_Grid.AddCell(kRowTop, c, Fixed3(mid.m_arrValue4[k]));
      m_Grid.AddCell(kRowBottom, c, Fixed3(mid.m_arrValue5[k]));
      m_Grid.AddCell(kRowRotate, c, CString());
      m_Grid.SetCellType(kRowRotate, c, GRID_TYPE_CHECK);
      m_Grid.SetCheck(kRowRotate, c, mid.m_arrValue3[k] == 1.0);
    }
  }
  for (int r = 0; r < m_Grid.GetRowCount(); ++r)
    m_Grid.SetRowHeight(r, 20);
  m_Grid.SetRedraw(TRUE);
}

BOOL CDlgSectionSetting::SetDataSave()
{
  CKsarDanmyun* pDanmyun = GetDanmyun();
  if (!pDanmyun || m_Grid.GetRowCount() == 0)
    return FALSE;
  if (m_nTab == kTabRange)
  {
    double d = 0.0;
    if (!ParseInputNumber(m_Grid.GetTextMatrix(1, 1), d))
    {
      AfxMessageBox("숫자를 입력하십시오.");
      return FALSE;
    }
    WallPositionRange(*pDanmyun) = d;
    return TRUE;
  }
  // Every number first: a typo stores nothing.
  LONG n = 0;
  // The typed count, not the number of columns shown, decides how many piles are stored. A smaller
  // count drops the columns on the right, and 0 leaves the lists empty.
  if (!ParseInputInteger(m_Grid.GetTextMatrix(kRowCount, 2), n) || n < 0)
  {
    AfxMessageBox("숫자를 입력하십시오.");
    return FALSE;
  }
  struct CColumn
  {
    double dIndex = 0.0, dSpacing = 0.0, dTop = 0.0, dBottom = 0.0, dRotate = 0.0;
  };
  std::vector<CColumn> columns;
  for (int k = 0; k < n; ++k)
  {
    const int c = kFirstPileCol + k;
    CColumn col;
    // Columns the grid does not have yet follow on from the last pile. With M 3 and M 5 shown and
    // a count of 4, the indices become 2, 4, 5, 6, the new ones with zero spacing and elevations.
    if (c < m_Grid.GetColumnCount())
    {
      CString strName = m_Grid.GetTextMatrix(kRowCount, c);
      strName.Remove('M');
      double dNumber = 0.0;
      if (!ParseInputNumber(strName, dNumber) ||
          !ParseInputNumber(m_Grid.GetTextMatrix(kRowSpacing, c), col.dSpacing) ||
          !ParseInputNumber(m_Grid.GetTextMatrix(kRowTop, c), col.dTop) ||
          !ParseInputNumber(m_Grid.GetTextMatrix(kRowBottom, c), col.dBottom))
      {
        AfxMessageBox("숫자를 입력하십시오.");
        return FALSE;
      }
      // Back from the shown number to the index: M 3 is stored as 2, and an entry of 0 is held at
      // 0 instead of -1.
      col.dIndex = std::max(dNumber - 1.0, 0.0);
      col.dRotate = m_Grid.GetCheck(kRowRotate, c) ? 1.0 : 0.0;
    }
    else if (k > 0)
      col.dIndex = columns.back().dIndex + 1.0;
    columns.push_back(col);
  }
  pDanmyun->SetMidPileInit();
  CKsarDanmyunMidPile& mid = pDanmyun->GetMidPile();
  for (const CColumn& col : columns)
  {
    mid.m_arrIndex.Add(col.dIndex);
    mid.m_arrSpacing.Add(col.dSpacing);
    mid.m_arrValue3.Add(col.dRotate);
    mid.m_arrValue4.Add(col.dTop);
    mid.m_arrValue5.Add(col.dBottom);
  }
  if (CKsarObj* pSite = GetSection()->GetTempObj())
    pSite->GetDanmyeonBearingBeamPoint(m_nSection);
  return TRUE;
}

// A finished cell edit is stored at once, so the section and tab handlers do no saving of their
// own. A refused text stays in the grid because nothing is rebuilt.
void CDlgSectionSetting::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!SetDataSave())
    return;
  // A new count or pile: its elevations come from the site's pile again.
  CKsarDanmyun* pDanmyun = GetDanmyun();
  if (pDanmyun && pNotify && m_nTab == kTabPiles && pNotify->iRow == kRowCount && pNotify->iColumn > 1)
  {
    CKsarDanmyunMidPile& mid = pDanmyun->GetMidPile();
    // Zero marks an elevation as missing. The elevations of all piles are cleared, not just those
    // of the edited one, so values typed for the others go too. SetGridData then passes through
    // ResizePileLists, which calls on the site.
    for (INT_PTR i = 0; i < mid.m_arrValue4.GetSize(); ++i)
      mid.m_arrValue4[i] = mid.m_arrValue5[i] = 0.0;
    SetGridData();
  }
  if (pResult)
    *pResult = 0;
}

void CDlgSectionSetting::OnButtApply()
{
  if (SetDataSave() && m_bRedraw && m_pStd)
    if (CKsarInputBaseDlg* pPage = m_pStd->GetCurrentDialog())
      pPage->DrawInputSkedraView(FALSE);
}

// The base OnOK is not called, since this window is modeless; hiding keeps it for the next
// ShowSection.
void CDlgSectionSetting::OnOK()
{
  OnButtApply();
  ShowWindow(SW_HIDE);
}

LRESULT CDlgSectionSetting::OnStoreMessage(WPARAM, LPARAM)
{
  SetDataSave();
  return 0;
}

void CDlgSectionSetting::OnSelchangeSection()
{
  m_nSection = std::max(m_cbSection.GetCurSel(), 0);
  SetGridData();
}

LRESULT CDlgSectionSetting::OnTabSelchange(WPARAM, LPARAM)
{
  m_nTab = std::clamp(m_Tab.GetCurSel(), 0, 1);
  SetGridData();
  return 0;
}

// Finds the site's piles near the line from corner 0 to corner 2, seen in plan. The lists are
// reset first, so without a site or three corners no pile is added. Both callers have checked the
// section, which is used here without a test.
void CDlgSectionSetting::RecommendPiles(CKsarDanmyun& danmyun) const
{
  const CKsarMapSoilAnalysis* pSection = GetSection();
  const CKsarObj* pSite = pSection->GetTempObj();
  danmyun.SetMidPileInit();
  const CVectorArray& corners = danmyun.m_arrVecPoint;
  if (!pSite || corners.GetSize() < 3)
    return;
  const CVector c0 = corners[0];
  const CVector u = CVector(corners[2].x - c0.x, corners[2].y - c0.y, 0.0).Normalized();
  const double dLength = std::hypot(corners[2].x - c0.x, corners[2].y - c0.y);
  // The range is kept in millimetres while the coordinates are in metres: 2000 becomes 2.
  const double r = pSection->m_dMaxRange * kMPerMm;
  struct CNear
  {
    double dAlong;
    LONG nIndex;
    double dTop, dBottom;
  };
  std::vector<CNear> near;
  LONG nIndex = 0;
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(pSite->m_mapTMidPile))
  {
    CVector s, e;
    // The counter advances before a pile can be skipped, so the stored index is the pile's place
    // in the site's map and not its place among the piles found.
    const LONG i = nIndex++;
    if (!ksar::support::GetBeamEnds(&pile, s, e))
      continue;
    const CVector p(s.x, s.y, 0.0);
    const double dAlong = (p - CVector(c0.x, c0.y, 0.0)).Dot(u);
    const CVector foot = GetXyzPerpendicularFoot(p, CVector(c0.x, c0.y, 0.0), u);
    // With the line from (0, 0) to (10, 0) and r = 2, a pile at (4, 1.5) is kept with dAlong 4,
    // one at (4, 2.5) is too far aside, and one at (-1, 0) lies before the start.
    if (dAlong < 0.0 || dAlong > dLength || (p - foot).GetLength() > r)
      continue;
    near.push_back({dAlong, i, std::max(s.z, e.z) * kMmPerM, std::min(s.z, e.z) * kMmPerM});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const CNear& a, const CNear& b) { return a.dAlong < b.dAlong; });
  CKsarDanmyunMidPile& mid = danmyun.GetMidPile();
  for (std::size_t k = 0; k < near.size(); ++k)
  {
    mid.m_arrIndex.Add(static_cast<double>(near[k].nIndex));
    // This is the distance along the line to the next pile, which needs the sorted order; the last
    // pile gets 0. Positions 1, 3.5 and 5 m give 2500, 1500 and 0.
    mid.m_arrSpacing.Add(k + 1 < near.size() ? (near[k + 1].dAlong - near[k].dAlong) * kMmPerM : 0.0);
    mid.m_arrValue3.Add(0.0);
    mid.m_arrValue4.Add(near[k].dTop);
    mid.m_arrValue5.Add(near[k].dBottom);
  }
}

// Resets only the part behind the current tab, and at once in the model. The drawing is not
// renewed here.
void CDlgSectionSetting::OnButtTabDefault()
{
  CKsarMapSoilAnalysis* pSection = GetSection();
  CKsarDanmyun* pDanmyun = GetDanmyun();
  if (!pSection || !pDanmyun)
    return;
  const CString strQuestion =
      pSection->m_strSectionName +
      (m_nTab == kTabPiles ? "의 중간파일을 기본값으로 변경합니다" : " 기본값으로 변경합니다");
  if (ShowMessageBox(strQuestion, kCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (m_nTab == kTabPiles)
    RecommendPiles(*pDanmyun);
  else
    WallPositionRange(*pDanmyun) = kDefaultRange;
  SetGridData();
}

void CDlgSectionSetting::OnButtSectionDefault()
{
  CKsarMapSoilAnalysis* pSection = GetSection();
  CKsarDanmyun* pDanmyun = GetDanmyun();
  if (!pSection || !pDanmyun ||
      ShowMessageBox(pSection->m_strSectionName + "의 단면 설정을 기본값으로 변경합니다", kCaption,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  WallPositionRange(*pDanmyun) = kDefaultRange;
  RecommendPiles(*pDanmyun);
  SetGridData();
}
