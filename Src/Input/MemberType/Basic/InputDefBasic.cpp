// The basic support settings page: template, the two tabs' grids, the design-code question and
// the unit-system message.
#include "MemberType/Basic/InputDefBasic.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Root/KsarDataStd.h"

#include "Dialog/DataExchange.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
constexpr double kEsDefault = 2000000.0; // kgf/cm²
constexpr double kEgDefault = 2100000.0; // kgf/cm²
const char* const kBoltSizes[] = {"M12", "M16", "M20", "M22", "M24"};
// clang-format on

} // namespace

const CMessageMap* CInputDefBasic::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefBasic>(CKsarInputBaseDlg::GetThisMessageMap())
                                     .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputDefBasic::OnSelchangeTab)
                                     .Build();
  return &map;
}

CInputDefBasic::CInputDefBasic() : CKsarInputBaseDlg(IDD)
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.strCaption = "지보재 기초설정";
  t.size = {300, 140};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout(t)
      .Line(PageItem(IDC_INPUT_TAB, DialogItemKind::TabStrip, "", CRect()), 0, kTemplateButtonHeight)
      .Body(PageItem(IDC_INPUT_GRID, DialogItemKind::Grid, "", CRect()))
      .BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

void CInputDefBasic::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

BOOL CInputDefBasic::IsFirstTab() const
{
  return !m_ctlTab.GetSafeHwnd() || m_ctlTab.GetCurSel() == 0 ? TRUE : FALSE;
}

void CInputDefBasic::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  InitTabCtrl();
  LoadPage();
}

void CInputDefBasic::InitTabCtrl()
{
  m_ctlTab.DeleteAllItems();
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  m_ctlTab.InsertItem(0, "기초설정");
  m_ctlTab.InsertItem(1, "볼트이음");
  m_ctlTab.SetCurSel(0);
}

void CInputDefBasic::SetGridSettings()
{
  CKsarDataStd& data = *GetDataStd();
  static const CStringArray designs = Choices({"건축", "토목"});
  static const CStringArray units = Choices({"CGS단위계", "SI단위계"});
  m_Grid.SetGridDefault(5, 3, 1, 1, 1, 0);
  m_Grid.AddCell(0, 0, "구분");
  m_Grid.AddCell(0, 1, "설정");
  m_Grid.AddCell(0, 2, "설정");
  m_Grid.AddCell(1, 0, "적용설계");
  m_Grid.AddCell(2, 0, "적용단위");
  m_Grid.AddCell(1, 1, &data.m_nDesignType, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &designs);
  m_Grid.AddCell(2, 1, &data.m_nUnitType, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO, &units);
  const CString strUnit = data.GetStringUnitType("kgf/cm²", 0);
  const struct
  {
    int nRow;
    const char* pszTitle;
    double* pValue;
  } moduli[] = {{3, "Es : 철근탄성계수", &data.m_dEsRebar}, {4, "Eg : 강재탄성계수", &data.m_dEsSteel}};
  for (const auto& m : moduli)
  {
    m_Grid.AddCell(m.nRow, 0, m.pszTitle);
    m_Grid.AddCell(m.nRow, 1, m.pValue);
    // Stored in kgf/cm² in every project; an SI project shows MPa.
    m_Grid.SetCellUnit("kgf/cm²", strUnit);
    m_Grid.SetCellDec(1);
    m_Grid.AddCell(m.nRow, 2, strUnit, DT_LEFT, 3);
  }
  m_Grid.SetColumnWidth(0, 130);
  for (int r = 0; r <= 2; ++r)
    m_Grid.SetMergeCol(r, 1, 2);
}

void CInputDefBasic::SetGridBolt()
{
  const CDMatrix& table = GetDataStd()->m_MatBoltLen;
  const int nRows = static_cast<int>(table.m_nRows);
  const int nCols = static_cast<int>(table.m_nCols);
  m_Grid.SetGridDefault(nRows + 2, nCols, 2, 0);
  m_Grid.AddCell(0, 0, "볼트길이(mm)");
  m_Grid.AddCell(1, 0, "볼트길이(mm)");
  for (int c = 1; c < nCols; ++c)
  {
    m_Grid.AddCell(0, c, "연결되는 판두께의 합(mm)");
    m_Grid.AddCell(1, c, c - 1 < static_cast<int>(std::size(kBoltSizes)) ? kBoltSizes[c - 1] : "");
  }
  for (int i = 0; i < nRows; ++i)
    for (int j = 0; j < nCols; ++j)
    {
      CString strValue;
      strValue.Format("%g", table(i, j));
      m_Grid.AddCell(i + 2, j, strValue, GRID_FORMAT_DEFAULT, 3);
    }
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, 100);
  m_Grid.SetMergeRow(0, 1, 0);
  if (nCols > 1)
    m_Grid.SetMergeCol(0, 1, nCols - 1);
}

void CInputDefBasic::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0, 1, 1);
  if (!GetDataStd())
    return;
  if (IsFirstTab())
    SetGridSettings();
  else
    SetGridBolt();
  for (int r = 0; r < m_Grid.GetRowCount(); ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CInputDefBasic::SetDataInit()
{
  SetGridData();
  if (IsFirstTab())
    m_Grid.UpdateData(FALSE);
  m_Grid.SetRedraw(TRUE, TRUE);
}

void CInputDefBasic::SetDataSave()
{
  CKsarDataStd* pData = GetDataStd();
  if (IsFirstTab() && pData)
  {
    if (!m_Grid.UpdateData(TRUE))
    {
      RefuseSave();
      return;
    }
    ::SendMessage(::GetMainWindow(), WM_KSAR_UPDATE_UNIT_SYSTEM, 0, 0);
    pData->SetStringUnitType();
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputDefBasic::SetDataDefault()
{
  CKsarDataStd* pData = GetDataStd();
  if (!IsDefaultClicked() || !IsFirstTab() || !pData)
    return;
  pData->m_dEsRebar = kEsDefault;
  pData->m_dEsSteel = kEgDefault;
  SetDataInit();
  CKsarInputBaseDlg::SetDataSave();
}

void CInputDefBasic::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || !IsFirstTab())
    return;
  const int nRow = pNotify->iRow;
  if (nRow == 1)
  {
    if (AfxMessageBox(kDesignQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
      SetDataSave();
  }
  else if (nRow >= 2)
    SetDataSave(); // the unit system at once; Es and Eg are stored by their cell too
  SetDataInit();
}

void CInputDefBasic::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
  SetDataInit();
  DrawInputSkedraView(TRUE);
  if (pResult)
    *pResult = 0;
}

void CInputDefBasic::DrawInputSkedraView(BOOL bZoom)
{
  if (CSkedra* pCanvas = GetVisiblePreviewCanvas(*this))
    pCanvas->ClearEtt(1, 0);
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
