// The ground-surface pages: their templates, the band, base and mesh-file surfaces and ApplyMeshData.
#include "ProjectSetup/InputBaseGround.h"
#include "AlignmentLines.h"

#include "KsarInputStd.h"
#include "ProjectSetup/GroundMeshRules.h"
#include "ProjectSetup/SupportContourLine.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Dialog/FileDialog.h"
#include "InputNumber.h"
#include "Layer/MeshLayer.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <cmath>

namespace
{
// clang-format off
// Four columns of five rows, the tab strip and its grid above the bottom bar.
const CSize kPageSize{495, 160};
// The fields are in metres, while line stations, draw steps and the band mesh are in millimetres;
// the band code multiplies or divides by this at each crossing.
constexpr double kMm = 1000.0;
constexpr int kLabelWidth = 58;
constexpr int kValueWidth = 52;
constexpr int kBandLabelWidth = 46; // "시점 Station(m)", the band column's longest label
// Label, value box and three gaps: one gap stands between label and box, the other two separate
// the columns.
constexpr int kColumnWidth = kLabelWidth + kValueWidth + 3 * kTemplateGap;
constexpr int kRowStep = kTemplateRowHeight + 3;

// The initialisers are positional, so a new member has to be placed in both page kinds. The
// closing flag is bNatural, which turns on the profile combo, the band command, the default
// button's base surface, the transaction count and the zoom after a base surface.
const CGroundPageKind kNaturalGround = {
    CInputBaseGround::IDD, "원 지반면 입력", "10", 14743, 14735, 14787, 14785, "원지반면 파일 불러오기",
    OrbentFixedLt::Topographic, static_cast<VxEttKind>(129), "Create ", 4, "TopoGroud", "원지반면 메쉬입력",
    {"원지반 메쉬절점", "원지반 메쉬요소"}, TRUE};
const CGroundPageKind kExcavationGround = {
    CInputBaseDesigned::IDD, "굴착 지반면 입력", "0", 14895, 20007, 17508, 14788, "굴착지반면 파일 불러오기",
    OrbentFixedLt::Designed, static_cast<VxEttKind>(130), "Create", 15468, "DesignedGroud", "굴착지반면 메쉬입력",
    {"굴착지반 메쉬절점", "굴착지반 메쉬요소"}, FALSE};
// clang-format on

void RegisterTemplate(const CGroundPageKind& kind)
{
  // The dialog template is put together in code and registered under the page's id. The control
  // ids that differ between the two pages come from the kind, so one layout serves both.
  CDialogTemplate t;
  t.nIDD = kind.nIDD;
  t.strCaption = kind.pszCaption;
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const auto left = [](int nColumn) { return kTemplateMargin + nColumn * kColumnWidth; };
  const auto top = [](int nRow) { return kTemplateMargin + nRow * kRowStep; };
  // A label and its control in a column and row. The band column's labels are short: its boxes
  // take the room, so the profile box shows "종단 계획고" whole.
  const auto field = [&](int nColumn, int nRow, const char* pszLabel, CDialogItem item)
  {
    const int x = left(nColumn), y = top(nRow);
    // The box of the band column starts earlier but ends at the same right edge: its label is 58 -
    // 46 = 12 units shorter, so the box is 52 + 12 = 64 units wide.
    const int nLabelWidth = nColumn == 0 ? kBandLabelWidth : kLabelWidth;
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, pszLabel),
                 CRect(x, y + 2, x + nLabelWidth, y + kTemplateRowHeight));
    layout.Place(item, CRect(x + nLabelWidth + kTemplateGap, y, x + kLabelWidth + kTemplateGap + kValueWidth,
                             y + kTemplateRowHeight));
  };
  const auto wide = [&](int nColumn, int nRow, CDialogItem item)
  {
    // Taking two gaps off the column leaves label, gap and value box, so a wide control ends flush
    // with the boxes made by field.
    const int x = left(nColumn), y = top(nRow);
    layout.Place(item, CRect(x, y, x + kColumnWidth - 2 * kTemplateGap, y + kTemplateRowHeight));
  };
  const DWORD dwDropDown = CBS_DROPDOWNLIST | WS_VSCROLL;
  // The band along a line.
  field(0, 0, "선형", TemplateItem(IDC_GROUND_LINE, DialogItemKind::ComboBox, "", dwDropDown));
  // The excavation page leaves this row empty, so the rows below keep their places on both pages.
  if (kind.bNatural)
    field(0, 1, "종단", TemplateItem(IDC_GROUND_PROFILE, DialogItemKind::ComboBox, "", dwDropDown));
  field(0, 2, "시점 Station(m)", TemplateItem(IDC_GROUND_STA_START, DialogItemKind::Edit));
  field(0, 3, "끝 Station(m)", TemplateItem(IDC_GROUND_STA_END, DialogItemKind::Edit));
  // The station range text takes the row under both band columns.
  layout.Place(TemplateItem(IDC_GROUND_STA_TEXT, DialogItemKind::StaticLeft, "STA.(m)"),
               CRect(left(0), top(4) + 2, left(2) - 2 * kTemplateGap, top(4) + kTemplateRowHeight));
  field(1, 0, "Width", TemplateItem(IDC_GROUND_BAND_WIDTH, DialogItemKind::Edit));
  field(1, 1, "메쉬분할 최소길이(m)", TemplateItem(IDC_GROUND_BAND_MIN, DialogItemKind::Edit));
  wide(1, 2, TemplateItem(IDC_GROUND_BAND, DialogItemKind::PushButton, "선형기준 생성"));
  wide(1, 3, TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"));
  // The flat base square.
  field(2, 0, "EL(m)", TemplateItem(IDC_GROUND_BASE_EL, DialogItemKind::Edit));
  field(2, 1, "Center X", TemplateItem(IDC_GROUND_CENTER_X, DialogItemKind::Edit));
  field(2, 2, "Center Y", TemplateItem(IDC_GROUND_CENTER_Y, DialogItemKind::Edit));
  field(2, 3, "Width", TemplateItem(IDC_GROUND_BASE_WIDTH, DialogItemKind::Edit));
  field(2, 4, "메쉬분할 최소길이(m)", TemplateItem(IDC_GROUND_BASE_MIN, DialogItemKind::Edit));
  // The id comes from the kind, and DoDataExchange uses the same member; a fixed id here would
  // break the exchange on one of the pages.
  field(3, 0, "메쉬높이(m)", TemplateItem(kind.nMeshHeightId, DialogItemKind::Edit));
  wide(3, 1, TemplateItem(IDC_GROUND_BASE, DialogItemKind::PushButton, "기본 지반면 생성"));
  // Contours and mesh files.
  field(3, 2, "메쉬분할 최소길이(m)", TemplateItem(kind.nContourDistId, DialogItemKind::Edit));
  wide(3, 3, TemplateItem(kind.nContourButtonId, DialogItemKind::PushButton, "등고선 기준 생성..."));
  // The mesh-file button is hidden in the form; the page's callers reach its handler.
  wide(3, 4,
       TemplateItem(kind.nMeshFileButtonId, DialogItemKind::PushButton, kind.pszMeshFileCaption, 0,
                    WS_VISIBLE));
  // The node and cell tabs over their grid, shown with the details.
  const int nTabTop = top(5);
  const int nRight = kPageSize.cx - kTemplateMargin;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(kTemplateMargin, nTabTop, nRight, nTabTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTabTop + kTemplateButtonHeight, nRight, layout.GetAreaBottom()));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

BOOL IsSameLength(double a, double b)
{
  // The tolerance is relative to the larger value: around 10000 it is 0.00001. Rounding noise
  // therefore does not count as a changed width, and two zeros are equal.
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

const CMessageMap* CInputBaseGround::GetThisMessageMap()
{
  // One map serves both pages, so it lists the mesh-file and contour buttons of both kinds. A
  // page's template holds just its own pair, and the other entries stay idle. The map is built
  // once, on the first call.
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseGround>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_GROUND_BAND, &CInputBaseGround::OnButtonBand)
          .OnBnClicked(IDC_GROUND_BASE, &CInputBaseGround::OnButtonBase)
          .OnBnClicked(kNaturalGround.nMeshFileButtonId, &CInputBaseGround::OnMeshFileImport)
          .OnBnClicked(kExcavationGround.nMeshFileButtonId, &CInputBaseGround::OnMeshFileImport)
          .OnBnClicked(kNaturalGround.nContourButtonId, &CInputBaseGround::OnButtonContour)
          .OnBnClicked(kExcavationGround.nContourButtonId, &CInputBaseGround::OnButtonContour)
          .OnCbnSelChange(IDC_GROUND_LINE, &CInputBaseGround::OnSelchangeLine)
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputBaseGround::OnSelchangeTab)
          .Build();
  return &map;
}

CInputBaseGround::CInputBaseGround() : CInputBaseGround(kNaturalGround) {}

// The base class needs just the id at this point. The template is registered in the body, so it is
// in place before a dialog window can be created from that id.
CInputBaseGround::CInputBaseGround(const CGroundPageKind& kind)
    : CKsarInputBaseDlg(kind.nIDD), m_kind(kind), m_strBaseEl(kind.pszBaseElevation)
{
  RegisterTemplate(kind);
}

CInputBaseDesigned::CInputBaseDesigned() : CInputBaseGround(kExcavationGround) {}

void CInputBaseGround::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GROUND_LINE, m_cbLine);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  // The combo exists in the natural ground's template alone, so binding it on the other page would
  // look for a control that is not there.
  if (m_kind.bNatural)
    DDX_Control(pDX, IDC_GROUND_PROFILE, m_cbProfile);
  DDX_TextAny(pDX, IDC_GROUND_STA_START, m_strStaStart);
  DDX_TextAny(pDX, IDC_GROUND_STA_END, m_strStaEnd);
  DDX_TextAny(pDX, IDC_GROUND_BAND_WIDTH, m_strBandWidth);
  DDX_TextAny(pDX, IDC_GROUND_BAND_MIN, m_strBandMin);
  DDX_TextAny(pDX, IDC_GROUND_BASE_EL, m_strBaseEl);
  DDX_TextAny(pDX, IDC_GROUND_CENTER_X, m_strCenterX);
  DDX_TextAny(pDX, IDC_GROUND_CENTER_Y, m_strCenterY);
  DDX_TextAny(pDX, IDC_GROUND_BASE_WIDTH, m_strBaseWidth);
  DDX_TextAny(pDX, IDC_GROUND_BASE_MIN, m_strBaseMin);
  DDX_TextAny(pDX, static_cast<int>(m_kind.nMeshHeightId), m_strMeshHeight);
  DDX_TextAny(pDX, static_cast<int>(m_kind.nContourDistId), m_strContourDist);
  if (!m_kind.bNatural)
    return;
  // Only the first entry gives 0; the second entry gives 1, and so does an empty selection, for
  // which GetCurSel returns -1.
  if (pDX->m_bSaveAndValidate)
    m_nProfile = m_cbProfile.GetCurSel() == 0 ? 0 : 1;
  else
    m_cbProfile.SetCurSel(m_nProfile);
}

void CInputBaseGround::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  if (m_kind.bNatural)
  {
    // The profile texts are added before SetControl runs, because its UpdateData(FALSE) selects
    // m_nProfile in this combo, and a selection needs its entry to exist. The texts' order also
    // fixes the meaning of 0 and 1.
    m_cbProfile.ResetContent();
    m_cbProfile.AddString("종단 지반고 ");
    m_cbProfile.AddString("종단 계획고");
  }
  FillLineCombo();
  InitTabCtrl();
  SetGridData();
  SetControl();
  SetEnableWindow();
  ResizeDlg();
}

void CInputBaseGround::InitTabCtrl()
{
  // The shared input object is pointed at this page's tab strip each time the page is set up.
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  m_ctlTab.DeleteAllItems();
  for (int i = 0; i < 2; ++i)
    m_ctlTab.InsertItem(i, m_kind.pszTabs[i]);
  m_ctlTab.SetCurSel(m_nTab);
}

void CInputBaseGround::SetGridData()
{
  // The surfaces are entities of the command generator: neither tab lists anything.
  if (m_nTab == 0 || m_nTab == 1)
    m_Grid.SetGridDefault(0, 0, 0, 0);
}

void CInputBaseGround::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
  m_nTab = m_ctlTab.GetCurSel();
  *pResult = 0;
}

void CInputBaseGround::FillLineCombo()
{
  FillAlignmentLineCombo(m_cbLine, GetDataStd(), m_nLine);
}

CLineInfo* CInputBaseGround::GetLineInfo() const
{
  // The line is looked up from the stored index at each use, so no pointer is held while the
  // project's lines change. Callers test the result for null.
  return GetAlignmentLineAt(GetDataStd(), m_nLine);
}

void CInputBaseGround::OnSelchangeLine()
{
  m_nLine = m_cbLine.GetCurSel();
  SetControl();
}

// Fills the band fields from the chosen line, replacing what they held. Without a line the fields
// keep their contents.
void CInputBaseGround::SetControl()
{
  const CLineInfo* pLine = GetLineInfo();
  if (!pLine)
    return;
  const double dStart = pLine->GetStationStt() / kMm;
  const double dEnd = pLine->GetStationEpLine() / kMm;
  m_strStaStart.Format("%lf", dStart);
  m_strStaEnd.Format("%lf", dEnd);
  // The band is two chains wide, in cells of one chain.
  m_strBandWidth.Format("%lf", pLine->GetDrawStep() * 2.0 / kMm);
  m_strBandMin.Format("%lf", pLine->GetDrawStep() / kMm);
  CString strRange;
  strRange.Format("STA.(m) %lf ∼ %lf (%g)", dStart, dEnd, dEnd - dStart);
  // The member strings are set in any case; the controls are touched only when the window exists.
  if (GetSafeHwnd())
  {
    UpdateData(FALSE);
    SetDlgItemText(IDC_GROUND_STA_TEXT, strRange);
  }
}

// The band is built along a line, so its controls are usable only while the project has one. The
// base square and contour controls do not depend on a line and are not touched.
void CInputBaseGround::SetEnableWindow()
{
  const CKsarDataStd* pData = GetDataStd();
  const BOOL bLines = pData && pData->GetTalvaneSize() > 0;
  for (UINT nID : {IDC_GROUND_LINE, IDC_GROUND_STA_START, IDC_GROUND_STA_END, IDC_GROUND_BAND_MIN,
                   IDC_GROUND_BAND_WIDTH, IDC_GROUND_BAND})
    if (CWnd* pWnd = GetDlgItem(static_cast<int>(nID)))
      pWnd->EnableWindow(bLines);
}

void CInputBaseGround::SetDataSave()
{
  UpdateData(TRUE);
  CKsarInputBaseDlg::SetDataSave();
}

void CInputBaseGround::SetDataInit()
{
  UpdateData(FALSE);
  SetGridData();
}

CCmdManage* CInputBaseGround::GetManage() const
{
  // A null result is the sign for the handlers to stop before they ask for numbers or build a
  // mesh.
  return m_pStd ? m_pStd->GetManage() : nullptr;
}

CVxLtEntityItem* CInputBaseGround::GetGroundItem() const
{
  const CKsarDataStd* pData = GetDataStd();
  return pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(m_kind.groundItem) : nullptr;
}

void CInputBaseGround::ShowCommandText(const CString& strText)
{
  // RegisterWindowMessage gives every caller that uses this name the same number for the session,
  // so one lookup kept in a static is enough.
  static const UINT nStatsToolTip = RegisterWindowMessage("WM_REGMSG_STATS_TOOLTIP");
  if (HWND hMain = GetMainWindow())
    ::SendMessage(hMain, nStatsToolTip, 0, 0, strText);
}

// Parses the fields in the order given and stops at the first that is not a number, with a single
// message. Values before it have already been written, so callers drop the whole set on FALSE.
BOOL CInputBaseGround::ReadNumbers(std::initializer_list<std::pair<const CString*, double*>> fields)
{
  for (const auto& [pText, pValue] : fields)
    if (!ParseInputNumber(*pText, *pValue))
    {
      AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
      return FALSE;
    }
  return TRUE;
}

void CInputBaseGround::ExecuteActionAA()
{
  CCmdManage* pManage = GetManage();
  if (!pManage)
    return;
  // The action has to be started first: the parent item and the entity kind are set on the current
  // action, which may be null if none came into being.
  pManage->StartAction(kActionGroundMesh, m_kind.pszActionAA, 0);
  // The action makes its surface under the page's ground item, of the page's kind.
  if (CCmdActBase* pAction = pManage->GetCurAction())
  {
    pAction->SetParentItem(GetGroundItem());
    pAction->SetEttKind(m_kind.kind);
  }
}

// Without a line the user gets the message, and the call to OnButtonBand then ends at its own test
// for a line without building anything.
void CInputBaseGround::ExecuteActionBB()
{
  if (!m_kind.bNatural)
    return;
  if (!GetLineInfo())
    ShowCommandText(kNoLineMessage);
  OnButtonBand();
}

void CInputBaseGround::GetCommandHelpBB(CString& strHelp)
{
  if (m_kind.bNatural)
    strHelp = "선형기준 생성";
  else
    CKsarInputBaseDlg::GetCommandHelpBB(strHelp);
}

// On the natural ground page the default button builds the base square from the fields as they
// stand; the excavation page keeps the base class's behaviour.
void CInputBaseGround::OnButtonDefault()
{
  if (!m_kind.bNatural)
  {
    CKsarInputBaseDlg::OnButtonDefault();
    return;
  }
  ShowCommandText("기본지반면 생성");
  OnButtonBase();
}

void CInputBaseGround::OnButtonBand()
{
  UpdateData(TRUE);
  CLineInfo* pLine = GetLineInfo();
  if (!GetManage() || !pLine)
    return;
  double dStart = 0.0, dEnd = 0.0, dWidth = 0.0, dMin = 0.0;
  if (!ReadNumbers({{&m_strStaStart, &dStart},
                    {&m_strStaEnd, &dEnd},
                    {&m_strBandWidth, &dWidth},
                    {&m_strBandMin, &dMin}}))
    return;
  // The stations stay in metres here and are converted where they are used; width and cell size
  // become millimetres from here on.
  const double dLength = (dEnd - dStart) * kMm;
  dWidth *= kMm;
  dMin *= kMm;
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negatives. The cell size is the step for the rounding below.
  if (!(dMin > 0.0))
    return;
  // The band spans whole cells on both sides of the line.
  const double dRounded = RoundUpToStep(dWidth, 2.0 * dMin);
  // The number of cells is tested before the mesh is built and before the width field is changed,
  // so a refused request leaves both the surface and the entry alone.
  if (const CString strRefusal = GetTooManyCellsMessage(GetGroundMeshCellCount(dLength, dRounded, dMin));
      !strRefusal.IsEmpty())
  {
    AfxMessageBox(strRefusal, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!IsSameLength(dRounded, dWidth))
  {
    CString strChange;
    // The message quotes the text as typed, so it has to be formatted before m_strBandWidth is
    // overwritten.
    strChange.Format("Change Width %s => %g", m_strBandWidth.GetString(), dRounded / kMm);
    ShowCommandText(strChange);
    m_strBandWidth.Format("%lf", dRounded / kMm);
    SetDlgItemText(IDC_GROUND_BAND_WIDTH, m_strBandWidth);
  }
  CMeshLayer layer;
  // A failure while meshing is reported and ends the handler before ApplyMeshData, so the existing
  // surface stays.
  try
  {
    // The natural ground follows the profile chosen in the combo, 0 or 1; the excavation page has
    // no such choice and passes 1.
    layer.CreateMeshLayerFrLine(pLine, 1, dStart * kMm, dLength, dRounded, dMin,
                                m_kind.bNatural ? m_nProfile : 1);
  }
  catch (const std::exception& e)
  {
    ShowMessageBox(GetMeshFailureMessage(e.what()), kMeshErrorCaption, MB_OK | MB_ICONERROR);
    return;
  }
  ApplyMeshData("Alignedment", &layer);
}

void CInputBaseGround::OnButtonBase()
{
  UpdateData(TRUE);
  if (!GetManage())
    return;
  double dEl = 0.0, dX = 0.0, dY = 0.0, dWidth = 0.0, dMin = 0.0, dHeight = 0.0;
  if (!ReadNumbers({{&m_strBaseEl, &dEl},
                    {&m_strCenterX, &dX},
                    {&m_strCenterY, &dY},
                    {&m_strBaseWidth, &dWidth},
                    {&m_strBaseMin, &dMin},
                    {&m_strMeshHeight, &dHeight}}))
    return;
  if (!(dMin > 0.0))
    return;
  // The base square works in the metres of its fields, without the factor used for the band. One
  // cell is the step here, since the square has no centre line to divide it: with 10 m cells, 45 m
  // becomes 50 m.
  const double dRounded = RoundUpToStep(dWidth, dMin);
  if (const CString strRefusal = GetTooManyCellsMessage(GetGroundMeshCellCount(dRounded, dRounded, dMin));
      !strRefusal.IsEmpty())
  {
    AfxMessageBox(strRefusal, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!IsSameLength(dRounded, dWidth))
  {
    CString strChange;
    strChange.Format("Change Width %s => %g", m_strBaseWidth.GetString(), dRounded);
    ShowCommandText(strChange);
    m_strBaseWidth.Format("%lf", dRounded);
    SetDlgItemText(IDC_GROUND_BASE_WIDTH, m_strBaseWidth);
  }
  CMeshLayer layer;
  // A refused mesh leaves the page's surface as it was.
  if (!layer.MakeMeshDataAsBase(CDPoint(dX, dY), dEl, dRounded, dRounded, dMin, dHeight))
    return;
  ApplyMeshData("기본지반면", &layer);
  // The condition covers both tests before the question mark, so the excavation page gets a null
  // pointer and its view is not zoomed.
  if (CVxRenderWnd* pRender = m_kind.bNatural && m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->ZoomAll(1);
}

void CInputBaseGround::OnButtonContour()
{
  UpdateData(TRUE);
  CCmdManage* pManage = GetManage();
  double dUnitDist = 0.0;
  // The manager is tested first, so without it no message about the number appears.
  if (!pManage || !ReadNumbers({{&m_strContourDist, &dUnitDist}}))
    return;
  CSupportContourLine contours;
  contours.SetManage(pManage);
  contours.SetUnitDistAsContourLine(dUnitDist);
  if (!contours.ImportDXF())
    return;
  // The mesh layer is obtained from the local importer, so it is applied while that object is
  // still alive. ApplyMeshData itself copes with a null or empty layer.
  ApplyMeshData("기본지반면", contours.GetMeshLayer());
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->ZoomAll(1);
}

void CInputBaseGround::OnMeshFileImport()
{
  if (GetManage())
  {
    CFileDialog dlg(TRUE, "msh", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kMeshFileFilter, this);
    if (dlg.DoModal() == IDOK)
    {
      CMeshLayer layer;
      try
      {
        layer.ImportMSH(dlg.GetPathName());
        // The file's title becomes the surface's name in the action text, behind the page's
        // prefix.
        ApplyMeshData(dlg.GetFileTitle(), &layer);
      }
      catch (const std::exception& e)
      {
        // A damaged or unreadable file is refused whole: nothing is applied.
        CString strMessage;
        strMessage.Format("메쉬 파일을 읽을 수 없습니다: %s (%s)", dlg.GetPathName().GetString(), e.what());
        AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
      }
    }
  }
  // The page is refreshed on every path, including a cancelled dialog and a file that could not be
  // read.
  SetDataInit();
}

// Every mesh source of the page ends here: the layer becomes entities under the page's ground
// item, those are handed to one action, and the view is brought up to date.
void CInputBaseGround::ApplyMeshData(const CString& strName, CMeshLayer* pLayer)
{
  CCmdManage* pManage = GetManage();
  CVxLtEntityItem* pGround = GetGroundItem();
  // An empty mesh is dropped before an item or an action is made, so it leaves no empty step to
  // undo.
  if (!pManage || !pGround || !pLayer || pLayer->GetCellCount() == 0)
    return;
  // The pieces of all surfaces on this page share one child item, made on first use. The pointer
  // returned by TakeLtEtt is the one used from then on.
  CVxLtEntityItem* pPieces = pGround->GetChildItem(kPieceItemName);
  if (!pPieces)
    pPieces = pGround->TakeLtEtt(new CVxLtEntityItem(kPieceItemName));
  CPtrList created;
  pLayer->RenderMeshLayer(pPieces, m_kind.kind, created);
  // The creation step records the new pieces, so one undo takes the surface away.
  for (POSITION pos = created.GetHeadPosition(); pos;)
    pManage->AddObjForNextAction(static_cast<CVxEntityObj*>(created.GetNext(pos)));
  const CString strAction = CString(m_kind.pszCreatePrefix) + strName;
  // The new pieces have to be registered before this call, because they are meant for the next
  // action started; after it they would fall to a later one.
  pManage->StartAction(kActionCreateMesh, strAction, 0);
  if (m_kind.bNatural)
    pManage->InsertTransCount(static_cast<LONG>(pLayer->GetCellCount()));
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (pRender)
    pRender->FitArea(m_kind.nFitCode);
  // The list covers everything under the ground item, not just the new pieces, so surfaces made
  // earlier have their call lists rebuilt as well. The repaint comes last, so that it uses the new
  // lists.
  CPtrList entities;
  pGround->GetListEntitiesBelow(entities);
  for (POSITION pos = entities.GetHeadPosition(); pos;)
    static_cast<CVxEntityObj*>(entities.GetNext(pos))->RecreateCallList(-1);
  if (pRender)
    pRender->InvalidateAllWnd();
}
