// The ground-surface pages: their templates, the band, base and mesh-file surfaces and ApplyMeshData.
#include "ProjectSetup/InputBaseGround.h"

#include "KsarInputStd.h"
#include "ProjectSetup/GroundMeshRules.h"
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
const CSize kPageSize{495, 230};
constexpr double kMm = 1000.0;
constexpr int kLabelWidth = 80;
constexpr int kValueWidth = 70;
constexpr int kColumnWidth = kLabelWidth + kValueWidth + 3 * kTemplateGap;

const CGroundPageKind kNaturalGround = {
    CInputBaseGround::IDD, "원 지반면 입력", "10", 14743, 14735, 14787, 14785, "원지반면 파일 불러오기",
    "원지반 메쉬절점", "원지반 메쉬요소", OrbentFixedLt::Topographic, static_cast<VxEttKind>(129), "Create ", 4,
    "TopoGroud", "원지반면 메쉬입력", TRUE};
const CGroundPageKind kExcavationGround = {
    CInputBaseDesigned::IDD, "굴착 지반면 입력", "0", 14895, 20007, 17508, 14788, "굴착지반면 파일 불러오기",
    "굴착지반 메쉬절점", "굴착지반 메쉬요소", OrbentFixedLt::Designed, static_cast<VxEttKind>(130), "Create", 15468,
    "DesignedGroud", "굴착지반면 메쉬입력", FALSE};
// clang-format on

void RegisterTemplate(const CGroundPageKind& kind)
{
  CDialogTemplate t;
  t.nIDD = kind.nIDD;
  t.strCaption = kind.pszCaption;
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nStep = kTemplateRowHeight + kTemplateGap;
  // A label and its control in a column (0 the band mesh, 1 the base mesh, 2 the contours) and row.
  const auto field = [&](int nColumn, int nRow, const char* pszLabel, CDialogItem item)
  {
    const int nLeft = kTemplateMargin + nColumn * kColumnWidth;
    const int nTop = kTemplateMargin + nRow * nStep;
    if (pszLabel)
      layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, pszLabel),
                   CRect(nLeft, nTop + 2, nLeft + kLabelWidth, nTop + kTemplateRowHeight));
    layout.Place(item, CRect(nLeft + kLabelWidth + kTemplateGap, nTop,
                             nLeft + kLabelWidth + kTemplateGap + kValueWidth, nTop + kTemplateRowHeight));
  };
  const auto button = [&](int nColumn, int nRow, UINT nID, const char* pszCaption, DWORD dwStyleOff = 0)
  {
    const int nLeft = kTemplateMargin + nColumn * kColumnWidth;
    const int nTop = kTemplateMargin + nRow * nStep;
    layout.Place(
        TemplateItem(nID, DialogItemKind::PushButton, pszCaption, 0, dwStyleOff),
        CRect(nLeft, nTop, nLeft + kLabelWidth + kTemplateGap + kValueWidth, nTop + kTemplateButtonHeight));
  };
  const DWORD dwDropDown = CBS_DROPDOWNLIST | WS_VSCROLL;
  field(0, 0, "선형", TemplateItem(IDC_GROUND_LINE, DialogItemKind::ComboBox, "", dwDropDown));
  if (kind.bNatural)
    field(0, 1, "종단", TemplateItem(IDC_GROUND_PROFILE, DialogItemKind::ComboBox, "", dwDropDown));
  field(0, 2, "시점 Station(m)", TemplateItem(IDC_GROUND_STA_START, DialogItemKind::Edit));
  field(0, 3, "끝 Station(m)", TemplateItem(IDC_GROUND_STA_END, DialogItemKind::Edit));
  field(0, 4, "Width", TemplateItem(IDC_GROUND_BAND_WIDTH, DialogItemKind::Edit));
  field(0, 5, "메쉬분할 최소길이(m)", TemplateItem(IDC_GROUND_BAND_MIN, DialogItemKind::Edit));
  layout.Place(TemplateItem(IDC_GROUND_STA_TEXT, DialogItemKind::StaticLeft, "STA.(m)"),
               CRect(kTemplateMargin, kTemplateMargin + 6 * nStep + 2,
                     kTemplateMargin + kColumnWidth - kTemplateGap,
                     kTemplateMargin + 6 * nStep + kTemplateRowHeight));
  button(0, 7, IDC_GROUND_BAND, "선형기준 생성");

  field(1, 0, "EL(m)", TemplateItem(IDC_GROUND_BASE_EL, DialogItemKind::Edit));
  field(1, 1, "Center X", TemplateItem(IDC_GROUND_CENTER_X, DialogItemKind::Edit));
  field(1, 2, "Center Y", TemplateItem(IDC_GROUND_CENTER_Y, DialogItemKind::Edit));
  field(1, 3, "Width", TemplateItem(IDC_GROUND_BASE_WIDTH, DialogItemKind::Edit));
  field(1, 4, "메쉬분할 최소길이(m)", TemplateItem(IDC_GROUND_BASE_MIN, DialogItemKind::Edit));
  field(1, 5, "메쉬높이(m)", TemplateItem(kind.nMeshHeightId, DialogItemKind::Edit));
  button(1, 7, IDC_GROUND_BASE, "기본 지반면 생성");

  field(2, 0, "메쉬분할 최소길이(m)", TemplateItem(kind.nContourDistId, DialogItemKind::Edit));
  button(2, 1, kind.nContourButtonId, "등고선 기준 생성...");
  // The mesh-file button is hidden in the form; command and callers reach its handler.
  button(2, 2, kind.nMeshFileButtonId, kind.pszMeshFileCaption, WS_VISIBLE);

  const int nTabTop = kTemplateMargin + 8 * nStep + kTemplateGap;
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
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}
} // namespace

const CMessageMap* CInputBaseGround::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseGround>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_GROUND_BAND, &CInputBaseGround::OnButtonBand)
          .OnBnClicked(IDC_GROUND_BASE, &CInputBaseGround::OnButtonBase)
          .OnBnClicked(kNaturalGround.nMeshFileButtonId, &CInputBaseGround::OnMeshFileImport)
          .OnBnClicked(kExcavationGround.nMeshFileButtonId, &CInputBaseGround::OnMeshFileImport)
          .OnCbnSelChange(IDC_GROUND_LINE, &CInputBaseGround::OnSelchangeLine)
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputBaseGround::OnSelchangeTab)
          .Build();
  return &map;
}

CInputBaseGround::CInputBaseGround() : CInputBaseGround(kNaturalGround) {}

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
  if (m_kind.bNatural)
    DDX_Control(pDX, IDC_GROUND_PROFILE, m_cbProfile);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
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
    m_cbProfile.ResetContent();
    m_cbProfile.AddString("종단 지반고 ");
    m_cbProfile.AddString("종단 계획고");
  }
  FillLineCombo();
  InitTabCtrl();
  SetControl();
  SetEnableWindow();
  ResizeDlg();
}

void CInputBaseGround::InitTabCtrl()
{
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  m_ctlTab.DeleteAllItems();
  m_ctlTab.InsertItem(0, m_kind.pszNodeTab);
  m_ctlTab.InsertItem(1, m_kind.pszCellTab);
  m_ctlTab.SetCurSel(m_nTab);
}

void CInputBaseGround::OnSelchangeTab(NMHDR*, LRESULT*)
{
  m_nTab = m_ctlTab.GetCurSel();
}

void CInputBaseGround::FillLineCombo()
{
  m_cbLine.ResetContent();
  const CKsarDataStd* pData = GetDataStd();
  for (INT_PTR i = 0; pData && i < pData->GetTalvaneSize(); ++i)
    for (LONG j = 0; j < pData->GetTalvane(i)->GetLinesu(); ++j)
      m_cbLine.AddString(pData->GetTalvane(i)->GetLine(j)->GetName());
  m_cbLine.SetCurSel(m_nLine);
}

CLineInfo* CInputBaseGround::GetLineInfo() const
{
  const CKsarDataStd* pData = GetDataStd();
  // The combo lists every line of every file in order: the flat index walks the files.
  LONG nIndex = m_nLine;
  for (INT_PTR i = 0; pData && nIndex >= 0 && i < pData->GetTalvaneSize(); ++i)
  {
    const LONG nLines = pData->GetTalvane(i)->GetLinesu();
    if (nIndex < nLines)
      return pData->GetLineInfo(i, nIndex);
    nIndex -= nLines;
  }
  return nullptr;
}

void CInputBaseGround::OnSelchangeLine()
{
  m_nLine = m_cbLine.GetCurSel();
  SetControl();
}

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
  if (GetSafeHwnd())
  {
    UpdateData(FALSE);
    SetDlgItemText(IDC_GROUND_STA_TEXT, strRange);
  }
}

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
}

void CInputBaseGround::SetGridData()
{
  // Neither tab lists anything: the surfaces are shown in the 3-D view.
  m_Grid.SetGridDefault(0, 0, 0, 0);
}

CCmdManage* CInputBaseGround::GetManage() const
{
  return m_pStd ? m_pStd->GetManage() : nullptr;
}

CVxLtEntityItem* CInputBaseGround::GetGroundItem() const
{
  const CKsarDataStd* pData = GetDataStd();
  return pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(m_kind.groundItem) : nullptr;
}

void CInputBaseGround::ShowCommandText(const CString& strText)
{
  static const UINT nStatsToolTip = RegisterWindowMessage("WM_REGMSG_STATS_TOOLTIP");
  if (HWND hMain = GetMainWindow())
    ::SendMessage(hMain, nStatsToolTip, 0, 0, strText);
}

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
  // The action draws the surface into the page's ground item.
  if (CVxLtEntityItem* pGround = GetGroundItem())
    pManage->AddObjForNextAction(pGround);
  pManage->StartAction(kActionGroundMesh, m_kind.pszActionAA, 0);
}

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
  const double dLength = (dEnd - dStart) * kMm;
  dWidth *= kMm;
  dMin *= kMm;
  if (!(dMin > 0.0))
    return;
  // The band spans whole cells on both sides of the line.
  const double dRounded = RoundUpToStep(dWidth, 2.0 * dMin);
  if (const CString strRefusal = GetTooManyCellsMessage(GetGroundMeshCellCount(dLength, dRounded, dMin));
      !strRefusal.IsEmpty())
  {
    AfxMessageBox(strRefusal, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!IsSameLength(dRounded, dWidth))
  {
    CString strChange;
    strChange.Format("Change Width %s => %g", m_strBandWidth.GetString(), dRounded / kMm);
    ShowCommandText(strChange);
    m_strBandWidth.Format("%lf", dRounded / kMm);
    SetDlgItemText(IDC_GROUND_BAND_WIDTH, m_strBandWidth);
  }
  CMeshLayer layer;
  try
  {
    layer.CreateMeshLayerFrLine(pLine, 1, dStart * kMm, dLength, dRounded, dMin,
                                m_kind.bNatural ? m_nProfile : 1);
  }
  catch (const std::exception& e)
  {
    ShowMessageBox(e.what(), kMeshErrorCaption, MB_OK | MB_ICONERROR);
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
  layer.MakeMeshDataAsBase(CDPoint(dX, dY), dEl, dRounded, dRounded, dMin, dHeight);
  ApplyMeshData("기본지반면", &layer);
  if (CVxRenderWnd* pRender = m_kind.bNatural && m_pStd ? m_pStd->GetRenderWnd() : nullptr)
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
  SetDataInit();
}

void CInputBaseGround::ApplyMeshData(const CString& strName, CMeshLayer* pLayer)
{
  CCmdManage* pManage = GetManage();
  CVxLtEntityItem* pGround = GetGroundItem();
  if (!pManage || !pGround || !pLayer || pLayer->GetCellCount() == 0)
    return;
  CVxLtEntityItem* pPieces = pGround->GetChildItem(kPieceItemName);
  if (!pPieces)
    pPieces = pGround->TakeLtEtt(new CVxLtEntityItem(kPieceItemName));
  CPtrList created;
  pLayer->RenderMeshLayer(pPieces, m_kind.kind, created);
  // The creation step records the new pieces, so one undo takes the surface away.
  for (POSITION pos = created.GetHeadPosition(); pos;)
    pManage->AddObjForNextAction(static_cast<CVxEntityObj*>(created.GetNext(pos)));
  const CString strAction = CString(m_kind.pszCreatePrefix) + strName;
  pManage->StartAction(kActionCreateMesh, strAction, 0);
  if (m_kind.bNatural)
    pManage->InsertTransCount(static_cast<LONG>(pLayer->GetCellCount()));
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (pRender)
    pRender->FitArea(m_kind.nFitCode);
  CPtrList entities;
  pGround->GetListEntitiesBelow(entities);
  for (POSITION pos = entities.GetHeadPosition(); pos;)
    static_cast<CVxEntityObj*>(entities.GetNext(pos))->RecreateCallList(-1);
  if (pRender)
    pRender->InvalidateAllWnd();
}
