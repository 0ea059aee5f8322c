// The alignment page: its template, the five tables of the shown line, the import, rename and delete
// of lines and the export request.
#include "ProjectSetup/InputBaseLineInfo.h"

#include "ProjectSetup/TemplateItem.h"
#include "KsarInputStd.h"
#include "ProjectSetup/AlignmentCheck.h"
#include "ProjectSetup/AlignmentObjects.h"

#include "Command/OrbentStd.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Dialog/FileDialog.h"
#include "InputNumber.h"
#include "LineInfoApp.h"
#include "LineInfoFile.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "SkedraGLView.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

namespace
{

// The render window's fit code for every object.
constexpr LONG kFitAreaAll = 15468;
// clang-format off
const CSize kPageSize{495, 200};
constexpr int kRowHeight = 20;
constexpr int kLabelWidth = 70;
constexpr int kValueWidth = 120;
constexpr COLORREF kEditableColour = RGB(253, 250, 255);
// Lengths and stations are divided by this for display and multiplied by it when saved, so the
// page works in metres while the line keeps thousandths: a stored 12500.0 is shown as 12.500000.
constexpr double kMm = 1000.0;
// Cross slopes are stored as ratios and shown in percent: 0.025 in the line is 2.500000 in the
// grid, and SaveTable divides it back.
constexpr double kPercent = 100.0;
constexpr int kDecimals = 6;
// The position of a caption is its tab index, which OnSelchangeTab copies to m_nTab. The order
// must therefore agree with the kTab constants that choose headers, row counts and target lists.
const std::array<const char*, CInputBaseLineInfo::kTabCount> kTabs = {
    "평면 선형", "종단 계획고", "종단 지반고", "좌측 편경사", "우측 편경사"};
const std::array<const char*, 6> kPlanHeaders = {
    "IP", "X 좌표 (m)", "Y 좌표 (m)", "반경 R (m)", "매개변수 A1", "매개변수 A2"};
const std::array<const char*, 4> kDesignHeaders = {"VIP", "Station (m)", "Elevation (m)", "곡선 길이 (m)"};
const std::array<const char*, 3> kGroundHeaders = {"순번 (No.)", "측점 (m)", "지반고 (m)"};
const std::array<const char*, 3> kSlopeHeaders = {"순번 (No.)", "Station (m)", "편경사 (%)"};
// Marks cells that have no meaning for their row, such as the radius at BP. SaveTable recognises
// this exact text and skips the number check, so the value read for such a cell stays 0.0.
constexpr const char* kNoValue = "-";
// clang-format on

void RegisterTemplate()
{
  // The template is assembled in memory. The ids placed here are the ones that DoDataExchange,
  // OnPreInitDialog, SetEnableWindow and the message map look up, so a control changed here has to
  // be changed there as well.
  CDialogTemplate t;
  t.nIDD = CInputBaseLineInfo::IDD;
  t.strCaption = "선형정보 입력";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = kTemplateMargin;
  const int nRowCy = kTemplateRowHeight;
  const int nStep = nRowCy + 2 * kTemplateGap;
  // Mode radios and the import button in the first row; the hidden direct-input radio shares the
  // place of "선형없음".
  layout.Place(
      TemplateItem(IDC_LINEINFO_MODE_FILE, DialogItemKind::AutoRadioButton, "선형파일 불러오기", WS_GROUP),
      CRect(kTemplateMargin, nTop, kTemplateMargin + 80, nTop + nRowCy));
  layout.Place(
      TemplateItem(IDC_LINEINFO_MODE_INPUT, DialogItemKind::AutoRadioButton, "선형 입력하기", 0, WS_VISIBLE),
      CRect(kTemplateMargin + 85, nTop, kTemplateMargin + 140, nTop + nRowCy));
  layout.Place(TemplateItem(IDC_LINEINFO_MODE_NONE, DialogItemKind::AutoRadioButton, "선형없음"),
               CRect(kTemplateMargin + 85, nTop, kTemplateMargin + 140, nTop + nRowCy));
  layout.Place(TemplateItem(IDC_LINEINFO_IMPORT, DialogItemKind::PushButton, "불러오기"),
               CRect(kTemplateMargin + 150, nTop - 1, kTemplateMargin + 150 + kTemplateButtonWidth,
                     nTop - 1 + kTemplateButtonHeight));
  // Combos and edits with their labels in the second and third rows.
  const struct
  {
    const char* pszLabel;
    UINT nID;
    DialogItemKind kind;
  } fields[] = {{"선형파일", IDC_LINEINFO_FILE, DialogItemKind::ComboBox},
                {"선형정보", IDC_LINEINFO_LINE, DialogItemKind::ComboBox},
                {"선형명", IDC_LINEINFO_NAME, DialogItemKind::Edit},
                {"시작Station(m)", IDC_LINEINFO_STATION, DialogItemKind::Edit}};
  // Fills two columns by two rows, below the mode row. For i = 3 the column is 1 and the row is 1,
  // so the station edit's label starts 150 units right of the margin and two steps below the top.
  for (int i = 0; i < 4; ++i)
  {
    const int nLeft = kTemplateMargin + (i % 2) * 150;
    const int nRowTop = nTop + (1 + i / 2) * nStep;
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, fields[i].pszLabel),
                 CRect(nLeft, nRowTop + 2, nLeft + 55, nRowTop + nRowCy));
    layout.Place(TemplateItem(fields[i].nID, fields[i].kind, "",
                              fields[i].kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0),
                 CRect(nLeft + 58, nRowTop, nLeft + 145, nRowTop + nRowCy));
  }
  // The export group keeps to the right edge.
  const int nGroupLeft = nRight - kTemplateButtonWidth - 2 * kTemplateGap;
  layout.Place(TemplateItem(IDC_LINEINFO_EXPORT_GROUP, DialogItemKind::GroupBox, "내보내기"),
               CRect(nGroupLeft, nTop + nStep, nRight, nTop + 3 * nStep - kTemplateGap));
  layout.Place(TemplateItem(IDC_LINEINFO_EXPORT, DialogItemKind::PushButton, "선형 내보내기"),
               CRect(nGroupLeft + kTemplateGap, nTop + 2 * nStep - 6, nRight - kTemplateGap,
                     nTop + 2 * nStep - 6 + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nGroupLeft, nTop, nRight, nTop + nRowCy));
  // The tables with their tab strip, then the row buttons.
  const int nTabTop = nTop + 3 * nStep;
  // The lower controls are measured upwards from the bottom of the usable area: first the button
  // row, then the grid, which takes what is left between the tab strip and the buttons.
  const int nBottom = layout.GetAreaBottom();
  const int nButtonTop = nBottom - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(kTemplateMargin, nTabTop, nRight, nTabTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTabTop + kTemplateButtonHeight, nRight, nButtonTop - kTemplateGap));
  const struct
  {
    UINT nID;
    const char* pszCaption;
  } buttons[] = {{IDC_LINEINFO_ADD_ROW, "추가"},
                 {IDC_LINEINFO_DELETE_ROW, "삭제"},
                 {IDC_LINEINFO_DELETE_LINE, "선형삭제"}};
  int nLeft = kTemplateMargin;
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + kTemplateButtonWidth, nButtonTop + kTemplateButtonHeight));
    nLeft += kTemplateButtonWidth + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The text made here is also what the next save parses, so a value passes through six decimals of
// its displayed unit. A stored 1234.5678 is shown as 1.234568 and comes back as 1234.568.
CString Shown(double value)
{
  CString s;
  s.Format("%.*f", kDecimals, value);
  return s;
}

void SetHeaders(CGridCtrl& grid, const char* const* ppHeaders, int nCount)
{
  for (int c = 0; c < nCount; ++c)
    grid.SetTextMatrix(0, c, ppHeaders[c]);
}
} // namespace

const CMessageMap* CInputBaseLineInfo::GetThisMessageMap()
{
  // Built once, on the first call, and then shared by all instances of the page. Messages without
  // an entry here are looked up in the base class map it is chained to.
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseLineInfo>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_LINEINFO_IMPORT, &CInputBaseLineInfo::OnButtonImport)
          .OnBnClicked(IDC_LINEINFO_EXPORT, &CInputBaseLineInfo::OnButtonExport)
          .OnBnClicked(IDC_LINEINFO_MODE_FILE, &CInputBaseLineInfo::OnRadioFile)
          .OnBnClicked(IDC_LINEINFO_MODE_NONE, &CInputBaseLineInfo::OnRadioNone)
          .OnBnClicked(IDC_LINEINFO_ADD_ROW, &CInputBaseLineInfo::OnButtonAddRow)
          .OnBnClicked(IDC_LINEINFO_DELETE_ROW, &CInputBaseLineInfo::OnButtonDeleteRow)
          .OnBnClicked(IDC_LINEINFO_DELETE_LINE, &CInputBaseLineInfo::OnButtonDeleteLine)
          .OnCbnSelChange(IDC_LINEINFO_FILE, &CInputBaseLineInfo::OnSelchangeFile)
          .OnCbnSelChange(IDC_LINEINFO_LINE, &CInputBaseLineInfo::OnSelchangeLine)
          .OnEnKillFocus(IDC_LINEINFO_NAME, &CInputBaseLineInfo::OnKillfocusName)
          .OnNotify(TCN_SELCHANGING, IDC_INPUT_TAB, &CInputBaseLineInfo::OnSelchangingTab)
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputBaseLineInfo::OnSelchangeTab)
          .Build();
  return &map;
}

CInputBaseLineInfo::CInputBaseLineInfo() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputBaseLineInfo::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_Control(pDX, IDC_LINEINFO_FILE, m_cbFile);
  DDX_Control(pDX, IDC_LINEINFO_LINE, m_cbLine);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_LINEINFO_NAME, m_strName);
  DDX_TextAny(pDX, IDC_LINEINFO_STATION, m_strStation);
  // The position in this array is the mode number: 0 for a file, 1 for direct input, 2 for no
  // alignment. SetEnableWindow and the project's m_nTypeInputLine use the same numbers, so the
  // order must not change.
  constexpr UINT radios[] = {IDC_LINEINFO_MODE_FILE, IDC_LINEINFO_MODE_INPUT, IDC_LINEINFO_MODE_NONE};
  if (pDX->m_bSaveAndValidate)
  {
    // Yields 0 when no button of the range is checked. That matches none of the ids, so m_nMode
    // then keeps its previous value.
    const int nChecked = GetCheckedRadioButton(IDC_LINEINFO_MODE_FILE, IDC_LINEINFO_MODE_NONE);
    for (int i = 0; i < 3; ++i)
      if (static_cast<UINT>(nChecked) == radios[i])
        m_nMode = i;
  }
  else
    CheckRadioButton(IDC_LINEINFO_MODE_FILE, IDC_LINEINFO_MODE_NONE, radios[std::clamp(m_nMode, 0, 2)]);
}

void CInputBaseLineInfo::DrawInputSkedraView(BOOL bZoom)
{
  // The view is emptied before the base class draws, so that entities of the line shown before do
  // not stay under the new ones. This is skipped while the view has no window.
  if (m_pView && m_pView->GetSafeHwnd())
    m_pView->GetSkedra()->ClearEtt();
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

void CInputBaseLineInfo::OnPreInitDialog()
{
  // The tab strip grows in width only and the grid in both directions. The export controls follow
  // the right edge and the row buttons the bottom edge, so the grid alone takes up the extra
  // height.
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_LINEINFO_EXPORT_GROUP, IDC_INPUT_SHOW_DETAIL, IDC_LINEINFO_EXPORT})
    SetResize(nID, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_LINEINFO_ADD_ROW, IDC_LINEINFO_DELETE_ROW, IDC_LINEINFO_DELETE_LINE})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  FillFileCombo();
  FillLineCombo();
  // The tabs and the grid are prepared only when the detailed input is shown. The tabs come first
  // because the grid's columns depend on the selected tab.
  if (IsShowDetail())
  {
    InitTabCtrl();
    SetGridData();
  }
  ResizeDlg();
}

void CInputBaseLineInfo::InitTabCtrl()
{
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  // Old items are removed first, so a repeated call does not add the five tabs a second time.
  m_ctlTab.DeleteAllItems();
  for (int i = 0; i < kTabCount; ++i)
    m_ctlTab.InsertItem(i, kTabs[static_cast<std::size_t>(i)]);
  m_ctlTab.SetCurSel(m_nTab);
}

// The pointer leads into the project data and is not a copy: handlers that change the line through
// it change the project at once. It is null without project data, and callers also treat it as
// null when no line is selected.
CLineInfo* CInputBaseLineInfo::GetCurrentLine() const
{
  const CKsarDataStd* pData = GetDataStd();
  return pData ? pData->GetLineInfo(m_nFile, m_nLine) : nullptr;
}

void CInputBaseLineInfo::FillFileCombo()
{
  m_cbFile.ResetContent();
  const CKsarDataStd* pData = GetDataStd();
  // The test of pData is part of the loop condition, so without project data the combo simply
  // stays empty. Captions count from 1 while m_nFile counts from 0: index 0 is shown as number 1.
  for (INT_PTR i = 0; pData && i < pData->GetTalvaneSize(); ++i)
  {
    CString s;
    s.Format("파일%d", static_cast<int>(i) + 1);
    m_cbFile.AddString(s);
  }
  m_cbFile.SetCurSel(m_nFile);
}

// Uses m_nFile for the list and m_nLine for the selection, so both must be up to date before the
// call. With no such file the list is left empty.
void CInputBaseLineInfo::FillLineCombo()
{
  m_cbLine.ResetContent();
  const CKsarDataStd* pData = GetDataStd();
  if (const CLineInfoApp* pFile = pData ? pData->GetTalvane(m_nFile) : nullptr)
    for (LONG i = 0; i < pFile->GetLinesu(); ++i)
      m_cbLine.AddString(pFile->GetLine(i)->GetName());
  m_cbLine.SetCurSel(m_nLine);
}

void CInputBaseLineInfo::SetEnableWindow()
{
  // Mode 2 means no alignment. The line stays in the project, but its edits, row buttons, export
  // and grid are locked.
  const BOOL bEnable = m_nMode != 2;
  for (UINT nID : {IDC_LINEINFO_ADD_ROW, IDC_LINEINFO_DELETE_ROW, IDC_LINEINFO_DELETE_LINE,
                   IDC_LINEINFO_EXPORT, IDC_LINEINFO_NAME, IDC_LINEINFO_STATION})
    if (CWnd* pWnd = GetDlgItem(static_cast<int>(nID)))
      pWnd->EnableWindow(bEnable);
  m_Grid.SetEditable(bEnable);
  m_bEnterToTab = bEnable;
  // Importing is tied to mode 0 alone, so it has its own test and does not follow bEnable.
  if (CWnd* pImport = GetDlgItem(IDC_LINEINFO_IMPORT))
    pImport->EnableWindow(m_nMode == 0);
}

// The counts include the header row. SetGridData sizes the grid from them, so a list has to be
// lengthened or shortened before the grid is rebuilt.
int CInputBaseLineInfo::GetTableRowCount(const CLineInfo& line) const
{
  switch (m_nTab)
  {
  case kTabPlan:
    // Three rows are added to the intersection points: the header, BP and EP. A line with two
    // points gets five rows.
    return line.GetIpsu() + 3;
  case kTabDesignProfile:
    return static_cast<int>(line.m_arrVip.size()) + 1;
  case kTabGroundProfile:
    // An empty ground profile still gets one blank row under the header, so there is a place to
    // type the first point. SaveTable drops that row again if it stays blank.
    return std::max<int>(static_cast<int>(line.m_arrEarth.size()) + 1, 2);
  default:
    return static_cast<int>(SlopeSide(line).size()) + 1;
  }
}

// Labels are derived from the row position alone, so this must run again after a row is inserted
// or deleted. With five rows the plan table reads BP, IP 1, IP 2, EP; the other tables count 1, 2,
// 3.
void CInputBaseLineInfo::SetRowLabels()
{
  const int nRows = m_Grid.GetRowCount();
  for (int r = 1; r < nRows; ++r)
  {
    CString s;
    if (m_nTab == kTabPlan)
      s = r == 1 ? CString("BP") : r + 1 == nRows ? CString("EP") : CString();
    if (s.IsEmpty())
    {
      if (m_nTab == kTabPlan)
        s.Format("IP %d", r - 1);
      else
        s.Format("%d", r);
    }
    m_Grid.SetTextMatrix(r, 0, s);
  }
}

void CInputBaseLineInfo::SetGridData()
{
  // Redrawing is off while the grid is rebuilt, so each way out of this method has to switch it on
  // again, including the early return for a missing line.
  m_Grid.SetRedraw(FALSE);
  const CKsarDataStd* pData = GetDataStd();
  const CLineInfo* pLine = GetCurrentLine();
  if (!pData || !pData->IsInputLine() || !pLine)
  {
    m_Grid.SetGridDefault(0, 0, 0, 0);
    m_Grid.SetRedraw(TRUE);
    return;
  }
  const char* const* ppHeaders = kPlanHeaders.data();
  int nCols = static_cast<int>(kPlanHeaders.size());
  if (m_nTab == kTabDesignProfile)
    ppHeaders = kDesignHeaders.data(), nCols = static_cast<int>(kDesignHeaders.size());
  else if (m_nTab == kTabGroundProfile)
    ppHeaders = kGroundHeaders.data(), nCols = static_cast<int>(kGroundHeaders.size());
  else if (m_nTab >= kTabSlopeLeft)
    ppHeaders = kSlopeHeaders.data(), nCols = static_cast<int>(kSlopeHeaders.size());
  const int nRows = GetTableRowCount(*pLine);
  // The header row and the label column are the fixed ones. Values are not written in this method:
  // the Init...Table methods or OnButtonAddRow fill the cells afterwards.
  m_Grid.SetGridDefault(nRows, nCols, 1, 1);
  SetHeaders(m_Grid, ppHeaders, nCols);
  SetRowLabels();
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  m_Grid.SetColumnWidth(0, kLabelWidth);
  for (int c = 1; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, kValueWidth);
  for (int r = 1; r < nRows; ++r)
    for (int c = 1; c < nCols; ++c)
    {
      m_Grid.SetItemState(r, c, 0);
      m_Grid.SetItemBkColour(r, c, kEditableColour);
      m_Grid.SetItemFgColour(r, c);
      if (m_nTab == kTabGroundProfile)
        m_Grid.SetItemFormat(r, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  m_Grid.SetSelectedRange(0, 0, 0, 0);
  m_Grid.SetRedraw(TRUE);
}

void CInputBaseLineInfo::InitPlanTable(const CLineInfo& line)
{
  // BP is row 1 and EP the last row, so intersection point i stands in row i + 2. SaveTable relies
  // on the same layout when it reads the rows back.
  const int nLast = m_Grid.GetRowCount() - 1;
  // The grid shows surveying axes: "X 좌표" holds the plan y, "Y 좌표" the plan x.
  auto setPoint = [this](int r, const CDPoint& xy)
  {
    m_Grid.SetTextMatrix(r, 1, Shown(xy.y / kMm));
    m_Grid.SetTextMatrix(r, 2, Shown(xy.x / kMm));
  };
  setPoint(1, line.GetPointStt());
  for (int i = 0; i < line.GetIpsu(); ++i)
  {
    const CLineSplit& ip = *line.GetLineSplitByIp(i);
    setPoint(i + 2, ip.m_xyIp);
    m_Grid.SetTextMatrix(i + 2, 3, Shown(ip.m_dR / kMm));
    m_Grid.SetTextMatrix(i + 2, 4, Shown(ip.m_dA1 / kMm));
    m_Grid.SetTextMatrix(i + 2, 5, Shown(ip.m_dA2 / kMm));
  }
  setPoint(nLast, line.GetPointEnd());
  // The two end points have coordinates only, so their radius and parameter cells get the mark
  // that SaveTable does not parse.
  for (int r : {1, nLast})
    for (int c = 3; c <= 5; ++c)
      m_Grid.SetTextMatrix(r, c, kNoValue);
}

void CInputBaseLineInfo::InitDesignProfileTable(const CLineInfo& line)
{
  const int nVips = static_cast<int>(line.m_arrVip.size());
  // With fewer than two points the cells stay blank. SaveTable skips blank rows of this table, so
  // a single stored point keeps its values on a save.
  if (nVips < 2)
    return;
  for (int i = 0; i < nVips; ++i)
  {
    const CVLineVip& v = line.m_arrVip[static_cast<std::size_t>(i)];
    m_Grid.SetTextMatrix(i + 1, 1, Shown(v.dSta / kMm));
    m_Grid.SetTextMatrix(i + 1, 2, Shown(v.dEl / kMm));
    // The first and the last point carry no vertical curve, so their length cell gets the dash. It
    // is read back as 0.0.
    m_Grid.SetTextMatrix(i + 1, 3, i == 0 || i + 1 == nVips ? CString(kNoValue) : Shown(v.dVcl / kMm));
  }
}

void CInputBaseLineInfo::InitGroundProfileTable(const CLineInfo& line)
{
  for (std::size_t i = 0; i < line.m_arrEarth.size(); ++i)
  {
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 1, Shown(line.m_arrEarth[i].dSta / kMm));
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 2, Shown(line.m_arrEarth[i].dEl / kMm));
  }
}

// Any tab other than the left one selects the right-hand list, so this gives a meaningful result
// only while a slope tab is current. Callers reach it from their last branch, after the other tabs
// are ruled out.
std::vector<CVLineSlopeSide>& CInputBaseLineInfo::SlopeSide(CLineInfo& line) const
{
  return m_nTab == kTabSlopeLeft ? line.m_arrSlopeLeft : line.m_arrSlopeRight;
}

const std::vector<CVLineSlopeSide>& CInputBaseLineInfo::SlopeSide(const CLineInfo& line) const
{
  return m_nTab == kTabSlopeLeft ? line.m_arrSlopeLeft : line.m_arrSlopeRight;
}

void CInputBaseLineInfo::InitSlopeTable(const CLineInfo& line, BOOL bLeft)
{
  const std::vector<CVLineSlopeSide>& side = bLeft ? line.m_arrSlopeLeft : line.m_arrSlopeRight;
  for (std::size_t i = 0; i < side.size(); ++i)
  {
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 1, Shown(side[i].dSta / kMm));
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 2, Shown(side[i].dSlope * kPercent));
  }
}

// Reloads the page from the project: the mode, the two edits, then the table of the current tab.
// Whatever was typed and not yet saved is overwritten, so handlers that must keep the input call
// SetDataSave first.
void CInputBaseLineInfo::SetDataInit()
{
  if (const CKsarDataStd* pData = GetDataStd())
    m_nMode = pData->m_nTypeInputLine;
  // The line counts as shown only if the project reports line input. Otherwise the edits are
  // cleared and SetGridData leaves an empty grid.
  const CLineInfo* pLine = GetDataStd() && GetDataStd()->IsInputLine() ? GetCurrentLine() : nullptr;
  if (pLine)
  {
    m_strName = pLine->GetName();
    m_strStation.Format("%.3f", pLine->GetStationStt() / kMm);
  }
  else
  {
    m_strName.Empty();
    m_strStation.Empty();
  }
  UpdateData(FALSE);
  SetEnableWindow();
  // The grid must have its rows and columns before a table is filled below, because the
  // Init...Table methods write only into existing cells.
  SetGridData();
  if (!pLine)
    return;
  switch (m_nTab)
  {
  case kTabPlan:
    InitPlanTable(*pLine);
    break;
  case kTabDesignProfile:
    InitDesignProfileTable(*pLine);
    break;
  case kTabGroundProfile:
    InitGroundProfileTable(*pLine);
    break;
  default:
    InitSlopeTable(*pLine, m_nTab == kTabSlopeLeft);
  }
}

// Moves the grid of the current tab into the given line and leaves the other tables of that line
// untouched. It returns FALSE at the first cell that is not a number, after pointing the user to
// it.
BOOL CInputBaseLineInfo::SaveTable(CLineInfo& line)
{
  const int nRows = m_Grid.GetRowCount();
  const int nCols = m_Grid.GetColumnCount();
  // Every cell is read before any value is stored, so a refused one leaves the line as it was. A row
  // left wholly empty (the blank row of an empty profile) holds no point.
  std::vector<std::vector<double>> values(static_cast<std::size_t>(std::max(nRows, 0)),
                                          std::vector<double>(static_cast<std::size_t>(std::max(nCols, 0))));
  // Holds grid row numbers and not a running count, so values are still found at the right row
  // when blank rows lie in between.
  std::vector<int> filledRows;
  for (int r = 1; r < nRows; ++r)
  {
    BOOL bBlank = TRUE;
    for (int c = 1; c < nCols; ++c)
      bBlank = bBlank && m_Grid.GetTextMatrix(r, c).Trim().IsEmpty();
    // Blank rows are skipped except in the plan table, where the position of a row decides whether
    // it is BP, an intersection point or EP. There its cells go through the number check like the
    // others.
    if (bBlank && m_nTab != kTabPlan)
      continue;
    filledRows.push_back(r);
    for (int c = 1; c < nCols; ++c)
    {
      const CString strText = m_Grid.GetTextMatrix(r, c);
      if (strText == kNoValue)
        continue;
      if (!ParseInputNumber(strText, values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
      {
        RefuseCellEntry(m_Grid, r, c, NotANumberMessage());
        return FALSE;
      }
    }
  }
  auto at = [&values](int r, int c)
  { return values[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; };
  switch (m_nTab)
  {
  case kTabPlan:
  {
    // Crossed axes: column 1 is the plan y, column 2 the plan x.
    auto point = [&at](int r) { return CDPoint(at(r, 2) * kMm, at(r, 1) * kMm); };
    line.SetPointStt(point(1));
    // AddIp appends, so the old points have to go first. With five rows the loop takes rows 2 and
    // 3, and row 4 becomes the end point.
    line.RemoveAllIp();
    for (int r = 2; r + 1 < nRows; ++r)
      line.AddIp(CLineSplit(point(r), at(r, 3) * kMm, at(r, 4) * kMm, at(r, 5) * kMm));
    line.SetPointEnd(point(nRows - 1));
    break;
  }
  case kTabDesignProfile:
    // Points are overwritten in place, row r being element r - 1, and the list never changes its
    // length here. Adding or deleting a row must therefore resize m_arrVip before the save, as the
    // row buttons do.
    for (int r : filledRows)
      if (r <= static_cast<int>(line.m_arrVip.size()))
        line.m_arrVip[static_cast<std::size_t>(r - 1)] = {at(r, 1) * kMm, at(r, 2) * kMm, at(r, 3) * kMm};
    break;
  case kTabGroundProfile:
    // The ground profile is rebuilt from the filled rows, so a row the user has emptied disappears
    // from the list. Points keep the order of the grid; they are not sorted by station.
    line.m_arrEarth.clear();
    for (int r : filledRows)
      line.m_arrEarth.push_back({at(r, 1) * kMm, at(r, 2) * kMm});
    break;
  default:
  {
    // Each side has its own stations.
    std::vector<CVLineSlopeSide>& side = SlopeSide(line);
    side.clear();
    for (int r : filledRows)
      side.push_back({at(r, 1) * kMm, at(r, 2) / kPercent});
  }
  }
  return TRUE;
}

// Takes the page into the project in one step: the edits and the table are checked first, and the
// project's line is replaced only when both are accepted. Without a current line, or without line
// input, it does nothing.
void CInputBaseLineInfo::SetDataSave()
{
  CKsarDataStd* pData = GetDataStd();
  CLineInfo* pLine = GetCurrentLine();
  if (!pData || !pData->IsInputLine() || !pLine)
    return;
  UpdateData(TRUE);
  double dStation = 0.0;
  if (!ParseInputNumber(m_strStation, dStation))
  {
    AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
    RefuseSave();
    return;
  }
  // The table is read into a copy, because the project's line must stay whole if a cell is
  // refused.
  CLineInfo edited(*pLine);
  if (!SaveTable(edited))
    return;
  // The mode is stored only after the station and the table have passed, so a refused save leaves
  // it unchanged too.
  pData->m_nTypeInputLine = m_nMode;
  // The edited data are stored first, then the line is computed from them.
  edited.SetName(m_strName);
  edited.SetStationStt(dStation * kMm);
  *pLine = edited;
  CString strError;
  pLine->SetDataIp(strError);
  CKsarInputBaseDlg::SetDataSave();
}

// TRUE means the line must be refused and the user has been told. FindUnsupportedIp gives a
// negative index when it finds nothing to object to.
BOOL CInputBaseLineInfo::ShowErrorMsg(const CLineInfo& line) const
{
  if (FindUnsupportedIp(line) < 0)
    return FALSE;
  AfxMessageBox(kUnsupportedAlignmentMessage, MB_OK | MB_ICONWARNING);
  return TRUE;
}

void CInputBaseLineInfo::OnCellChangedData(NMHDR*, LRESULT*)
{
  CLineInfo* pLine = GetCurrentLine();
  if (!pLine)
    return;
  // The line is computed before it is copied, so the copy that may be restored below already holds
  // computed data.
  CString strError;
  pLine->SetDataIp(strError);
  // Has to be taken before SetDataSave, which writes the edited table into *pLine. Afterwards the
  // previous state would be gone.
  const CLineInfo copy(*pLine);
  SetDataSave();
  // Every edit of the plan table is checked; a refused line goes back to what it was.
  if (m_nTab == kTabPlan && ShowErrorMsg(*pLine))
    *pLine = copy;
  // Refills the page from the line. After a refused entry or a restored copy the grid thus shows
  // the stored values again and not the rejected ones.
  SetDataInit();
  OnButtonApply();
}

void CInputBaseLineInfo::AddPlanRow(int nRow)
{
  // Not tested for null here: OnButtonAddRow calls this only after it has found a current line.
  CLineInfo* pLine = GetCurrentLine();
  const int nRows = m_Grid.GetRowCount();
  // The grid's row count includes the header, BP and EP, so these three rows count towards the
  // limit as well.
  if (nRows >= kMaxRows)
  {
    CString s;
    s.Format(CString(kMaxIpMessage), static_cast<LONG>(kMaxRows));
    ShowMessageBox(s, kPlanCaption, MB_OK | MB_ICONINFORMATION);
    m_Grid.SetFocus();
    return;
  }
  // With the focus on the header, or on no row, the new point goes directly behind BP, which has
  // to remain row 1.
  nRow = std::max(nRow, 1);
  // Nothing is inserted behind EP, because the last row is always read as the end point.
  if (nRow == nRows - 1 && nRows > 2)
    return;
  m_Grid.InsertRow("", nRow + 1);
  // The empty point goes to the end of the list only to keep its length equal to the grid's. Its
  // real position and values come with the next save, which rewrites the points from the rows.
  pLine->AddIp(CLineSplit());
  SetRowLabels();
  for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
  {
    m_Grid.SetTextMatrix(nRow + 1, c, Shown(0.0));
    m_Grid.SetItemBkColour(nRow + 1, c, kEditableColour);
  }
  m_Grid.SetRowHeight(nRow + 1, kRowHeight);
  m_Grid.SetFocusCell(nRow + 1, 1);
}

void CInputBaseLineInfo::OnButtonAddRow()
{
  CLineInfo* pLine = GetCurrentLine();
  if (!pLine)
    return;
  const int nRow = m_Grid.GetFocusCell().row;
  if (m_nTab == kTabPlan)
  {
    AddPlanRow(nRow);
    return;
  }
  const int nRows = m_Grid.GetRowCount();
  // Ground profiles may have any number of points; the design profile and the slope tables stop at
  // kMaxRows.
  const BOOL bLimited = m_nTab != kTabGroundProfile;
  if ((bLimited && nRows > kMaxRows) || (nRow == nRows - 1 && nRows > 2))
  {
    if (bLimited)
      m_Grid.SetFocus();
    return;
  }
  // The row behind which the new one goes. In the design profile it is at least 1, so the first
  // point stays first and keeps its dash. In the other tables 0 is allowed and puts the new point
  // at the top.
  const int nAfter = std::max(nRow, m_nTab == kTabDesignProfile ? 1 : 0);
  // The new point takes the station halfway between its neighbours.
  auto station = [this](int r)
  {
    double d = 0.0;
    ParseInputNumber(m_Grid.GetTextMatrix(r, 1), d);
    return d;
  };
  // With stations 0, 100 and 200 and the focus on row 2, nAfter is 2 and dBelow 200, so the new
  // point gets 150 and becomes row 3. If nothing follows, the row's own station is used twice and
  // the new point repeats it.
  const double dBelow = nAfter + 1 < nRows ? station(nAfter + 1) : station(nAfter);
  // With nAfter = 0 there is no row above, so the new station is half the first one: a first
  // station of 40 gives 20.
  const double dStation = nAfter >= 1 ? 0.5 * (station(nAfter) + dBelow) : 0.5 * dBelow;
  CString strSecond = Shown(0.0);
  // A new ground point takes the elevation of the row above it. In the other tables the second
  // value starts at zero.
  if (m_nTab == kTabGroundProfile && nAfter >= 1)
    strSecond = m_Grid.GetTextMatrix(nAfter, 2);
  // The grid's rows are read back whole, so the model lists only grow by one point at their end.
  std::vector<std::vector<CString>> rows;
  for (int r = 1; r < nRows; ++r)
  {
    std::vector<CString> cells;
    for (int c = 1; c < m_Grid.GetColumnCount(); ++c)
      cells.push_back(m_Grid.GetTextMatrix(r, c));
    rows.push_back(cells);
  }
  std::vector<CString> added(
      rows.empty() ? static_cast<std::size_t>(m_Grid.GetColumnCount() - 1) : rows[0].size(), Shown(0.0));
  added[0] = Shown(dStation);
  if (added.size() > 1)
    added[1] = strSecond;
  rows.insert(rows.begin() + std::min<std::ptrdiff_t>(nAfter, static_cast<std::ptrdiff_t>(rows.size())),
              added);
  // The list is lengthened before SetGridData, which takes the number of rows from it. The design
  // profile needs this also because SaveTable only fills points that already exist.
  if (m_nTab == kTabDesignProfile)
    pLine->m_arrVip.emplace_back();
  else if (m_nTab == kTabGroundProfile)
    pLine->m_arrEarth.emplace_back();
  else
    SlopeSide(*pLine).emplace_back();
  // Rebuilding clears the cells, so the collected rows, with the new one among them, are written
  // back afterwards.
  SetGridData();
  for (std::size_t r = 0; r < rows.size() && static_cast<int>(r) + 1 < m_Grid.GetRowCount(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      m_Grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
  m_Grid.SetFocusCell(nAfter + 1, 1);
  // Only this save gives the points their shifted values; until then the list merely has the right
  // length.
  SetDataSave();
}

void CInputBaseLineInfo::OnButtonDeleteRow()
{
  CLineInfo* pLine = GetCurrentLine();
  if (!pLine)
    return;
  const int nRow = m_Grid.GetFocusCell().row;
  const int nRows = m_Grid.GetRowCount();
  // The header and the first and last data rows cannot be deleted. In a grid of five rows that
  // leaves rows 2 and 3.
  if (nRow <= 1 || nRow >= nRows - 1)
  {
    AfxMessageBox(kFirstLastRowMessage, MB_OK);
    m_Grid.SetFocus();
    return;
  }
  m_Grid.DeleteRow(nRow);
  if (m_nTab == kTabPlan)
  {
    // The intersection points are rewritten from the grid by the next save.
    SetRowLabels();
    m_Grid.SetFocusCell(nRow, 1);
    return;
  }
  // Here the matching element itself must go, since SaveTable overwrites this list in place: grid
  // row 3 is element 2. The ground and slope lists are rebuilt from the grid by the save below, so
  // dropping their last element is enough.
  if (m_nTab == kTabDesignProfile)
    pLine->m_arrVip.erase(pLine->m_arrVip.begin() + (nRow - 1));
  else if (m_nTab == kTabGroundProfile)
    pLine->m_arrEarth.pop_back();
  else
    SlopeSide(*pLine).pop_back();
  SetRowLabels();
  m_Grid.SetFocusCell(std::min(nRow, m_Grid.GetRowCount() - 1), 1);
  SetDataSave();
}

// Reads the file, checks it, hands it to the project, and then builds its 3-D objects. Until
// AddTalvane nothing in the project has changed, so each earlier return leaves it as it was.
void CInputBaseLineInfo::LoadLineFile(const CString& strPath)
{
  CString strError;
  std::unique_ptr<CLineInfoApp> pApp = ReadLineInfoFile(strPath, strError);
  if (!pApp)
    return;
  // A failed computation is reported, but the load goes on. Only an unsupported line, tested next,
  // stops it.
  if (!pApp->SetDataIp(strError))
    AfxMessageBox(strError, MB_OK | MB_ICONWARNING);
  // One unsupported line rejects the whole file. The loop stops at the first, so the message
  // appears once.
  for (LONG i = 0; i < pApp->GetLinesu(); ++i)
    if (ShowErrorMsg(*pApp->GetLine(i)))
      return;
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  // The reference is taken before release() empties pApp, since the object is still needed to
  // build the 3-D groups. From AddTalvane on it belongs to the project.
  const CLineInfoApp& file = *pApp;
  pData->AddTalvane(pApp.release());
  MakeLineObject(&file, std::filesystem::path(strPath.GetString()).filename().string().c_str());
  // m_nFile and m_nLine are not changed by the load, so if files were present before, the page
  // stays on the line it showed.
  FillFileCombo();
  FillLineCombo();
  SetDataInit();
}

void CInputBaseLineInfo::MakeLineObject(const CLineInfoApp* pFile, const CString& strName)
{
  const CKsarDataStd* pData = GetDataStd();
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  CVxLtEntityItem* pAlignment =
      pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(OrbentFixedLt::Alignment) : nullptr;
  // The 3-D objects are optional: without a render window or the alignment item the method leaves
  // quietly, and the loaded data remain usable.
  if (!pFile || !pRender || !pAlignment)
    return;
  CVxEntityObj* pGroup = MakeAlignmentObjects(*pAlignment, *pFile, strName);
  pRender->FitArea(kFitAreaAll);
  // The new entities are gathered from below the file's group and their call lists made again
  // before the windows are redrawn.
  CPtrList entities;
  pGroup->GetListEntitiesBelow(entities);
  for (POSITION pos = entities.GetHeadPosition(); pos;)
    static_cast<CVxEntityObj*>(entities.GetNext(pos))->RecreateCallList(-1);
  pRender->InvalidateAllWnd();
}

void CInputBaseLineInfo::OnButtonImport()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  // The question comes up only if at least one file is loaded already. Refusing it still saves
  // what is on the page.
  if (pData->GetTalvaneSize() > 0 && AfxMessageBox(kAddFileQuestion, MB_YESNO | MB_ICONWARNING) != IDYES)
  {
    SetDataSave();
    return;
  }
  CFileDialog dlg(TRUE, "lin", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kFileFilter, this);
  if (dlg.DoModal() == IDOK)
  {
    LoadLineFile(dlg.GetPathName());
    m_nMode = 0;
    pData->m_nTypeInputLine = 0;
    // The radio button must be set before SetDataSave, because UpdateData there reads the mode
    // back from the buttons and would otherwise restore the old one.
    CheckRadioButton(IDC_LINEINFO_MODE_FILE, IDC_LINEINFO_MODE_NONE, IDC_LINEINFO_MODE_FILE);
    SetEnableWindow();
  }
  SetDataSave();
}

// The page writes no file itself. It sends the main window the index of the current file, not of
// the line, and SendMessage returns only when the request has been handled.
void CInputBaseLineInfo::OnButtonExport()
{
  ::SendMessage(::GetMainWindow(), kMsgExportAlignment, static_cast<WPARAM>(m_nFile), 0);
}

void CInputBaseLineInfo::OnRadioFile()
{
  // Takes over the edits first. The tables are not reloaded here, so text already in the grid
  // stays.
  UpdateData(TRUE);
  if (CKsarDataStd* pData = GetDataStd())
    pData->m_nTypeInputLine = 0;
  m_nMode = 0;
  SetEnableWindow();
}

void CInputBaseLineInfo::OnRadioNone()
{
  // The mode has to reach the project before SetDataInit, which reads m_nMode from there and would
  // otherwise switch the button back.
  if (CKsarDataStd* pData = GetDataStd())
    pData->m_nTypeInputLine = 2;
  SetDataInit();
}

void CInputBaseLineInfo::OnSelchangeFile()
{
  UpdateData(TRUE);
  // An empty combo gives -1 as its selection, which becomes 0.
  m_nFile = std::max(m_cbFile.GetCurSel(), 0);
  // The old line index belongs to the previous file, so the selection starts again at the first
  // line before the combo is filled.
  m_nLine = 0;
  FillLineCombo();
  SetDataInit();
}

void CInputBaseLineInfo::OnSelchangeLine()
{
  UpdateData(TRUE);
  m_nLine = std::max(m_cbLine.GetCurSel(), 0);
  SetDataInit();
}

// Looks among the direct children of the alignment item first, then one level below, in each file
// group. Names are the only key: if two lines share a name, the first one found is returned.
CVxLtEntityItem* CInputBaseLineInfo::FindLineItem(const CString& strName) const
{
  const CKsarDataStd* pData = GetDataStd();
  const CVxLtEntityItem* pAlignment =
      pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(OrbentFixedLt::Alignment) : nullptr;
  if (!pAlignment)
    return nullptr;
  if (CVxLtEntityItem* pItem = pAlignment->GetChildItem(strName))
    return pItem;
  // The line groups the import builds stand under their file's group.
  for (const CVxLtEntityItem* pFile = pAlignment->GetChildItem(); pFile; pFile = pFile->GetNextSiblingItem())
    if (CVxLtEntityItem* pItem = pFile->GetChildItem(strName))
      return pItem;
  return nullptr;
}

void CInputBaseLineInfo::OnKillfocusName()
{
  UpdateData(TRUE);
  CLineInfo* pLine = GetCurrentLine();
  if (!pLine)
    return;
  // The tree item must be looked up under the old name, so this comes before SetName on the line.
  // Afterwards the two would no longer match.
  if (CVxLtEntityItem* pItem = FindLineItem(pLine->GetName()))
    pItem->SetLtName(m_strName);
  pLine->SetName(m_strName);
  FillLineCombo();
}

void CInputBaseLineInfo::OnButtonDeleteLine()
{
  CLineInfo* pLine = GetCurrentLine();
  if (!pLine)
  {
    AfxMessageBox(kNoLineMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  if (AfxMessageBox(kDeleteLineQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The line's 3-D objects are found by its name, so lines built in an earlier session go too.
  if (CVxLtEntityItem* pItem = FindLineItem(pLine->GetName()))
  {
    // The parent is fetched while pItem still exists, as it is needed both to detach the item and
    // to check whether the group has become empty.
    CVxLtEntityItem* pParent = pItem->GetParentItem();
    delete pParent->ReleaseLtEtt(pItem);
    // A file's group goes with its last line.
    if (pParent->GetChildCount() == 0 && pParent->GetEntity() && pParent->GetParentItem())
      delete pParent->GetParentItem()->ReleaseLtEtt(pParent);
    if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
      pRender->InvalidateAllWnd();
  }
  // No null test is needed, because GetCurrentLine has returned a line and does so only with
  // project data.
  GetDataStd()->RemoveLineInfo(m_nFile, m_nLine);
  // After the removal the old indices may point to another line or to none, so the page goes back
  // to the first line of the first file.
  m_nFile = 0;
  m_nLine = 0;
  FillFileCombo();
  FillLineCombo();
  SetDataInit();
}

void CInputBaseLineInfo::OnSelchangingTab(NMHDR*, LRESULT*)
{
  // This notification arrives before the tab changes, so m_nTab and the grid still belong to the
  // tab being left and its values go to the right table.
  SetDataSave();
}

void CInputBaseLineInfo::OnSelchangeTab(NMHDR*, LRESULT*)
{
  // m_nTab moves on only here, after the old table has been saved. A selection of -1 is clamped to
  // the first tab.
  m_nTab = std::clamp(m_ctlTab.GetCurSel(), 0, kTabCount - 1);
  SetDataInit();
}
