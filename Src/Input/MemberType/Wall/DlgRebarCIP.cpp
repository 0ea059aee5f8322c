// The wall reinforcement popup: template, the earth-wall and C.I.P grids, OK.
#include "MemberType/Wall/DlgRebarCIP.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
constexpr const char* kStressUnit = "kgf/cm²";
constexpr const char* kDiameterPrompt = "주철근 지름";

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgRebarCIP::IDD;
  t.size = {501, 165};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(PageItem(CDlgRebarCIP::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 7, 494, 135)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(389, 144, 439, 158)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(444, 144, 494, 158)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

const CStringArray& ShapeChoices()
{
  static const CStringArray a = Choices({"사각형", "원형"});
  return a;
}

const CStringArray& CountChoices()
{
  static const CStringArray a = Choices({"4개", "6개", "8개"});
  return a;
}
} // namespace

const CMessageMap* CDlgRebarCIP::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDlgRebarCIP>(CUserDialog::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgRebarCIP::OnGridCellChanged)
                                     .Build();
  return &map;
}

CDlgRebarCIP::CDlgRebarCIP() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgRebarCIP::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

CKsarDBRetainingWall* CDlgRebarCIP::GetWallType() const
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  if (!pDB || m_nTypeIndex < 0 || m_nTypeIndex >= pDB->GetSoilWallSize())
    return nullptr;
  return pDB->GetRetainingWall(m_nTypeIndex, 0);
}

BOOL CDlgRebarCIP::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  m_Grid.SetGridDefault(0, 0, 0, 0);
  if (CKsarDBRetainingWall* pWall = GetWallType())
  {
    CKsarDBDefault& db = *m_pStd->GetDBDataStd()->m_pDBDefault;
    if (m_nMode == kEarthWall)
      *db.m_pCalcEarthWall = *pWall->m_pEarthWall;
    else
      *db.m_pCalcCIP = *pWall->m_pCIP;
    LoadGrid();
  }
  return TRUE;
}

void CDlgRebarCIP::SetGridData()
{
  CKsarDBRetainingWall* pWall = GetWallType();
  if (!pWall)
    return;
  CKsarDBDefault& db = *m_pStd->GetDBDataStd()->m_pDBDefault;
  const CKsarDataStd* pData = m_pStd->GetDataStd();
  const CString strUnit = pData ? pData->GetStringUnitType(kStressUnit, 0) : CString(kStressUnit);
  m_Grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  m_Grid.InitGrid(m_nMode == kEarthWall ? pWall->m_pEarthWall->m_dFy : pWall->m_pCIP->m_dFy);
  int c = 0;
  // The next column: its two titles (an empty lower title repeats the upper one) and its width.
  auto column = [&](const CString& strTop, const char* pszBottom, int nWidth)
  {
    m_Grid.AddCell(0, c, strTop);
    m_Grid.AddCell(1, c, pszBottom ? CString(pszBottom) : strTop);
    m_Grid.SetColumnWidth(c, nWidth);
    return c++;
  };
  auto strength = [&](const char* pszFormat, double* pValue, int nWidth)
  {
    CString strTitle;
    strTitle.Format(CString(pszFormat), strUnit.GetString());
    m_Grid.AddCell(2, column(strTitle, nullptr, nWidth), pValue);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit(kStressUnit, strUnit);
  };
  auto number = [&](const char* pszTop, const char* pszBottom, double* pValue, int nDecimals, int nWidth)
  {
    m_Grid.AddCell(2, column(pszTop, pszBottom, nWidth), pValue);
    m_Grid.SetCellDec(nDecimals);
  };
  auto diameter = [&](const char* pszTop, double* pValue, int nWidth)
  { m_Grid.AddCell(2, column(pszTop, "Dia", nWidth), pValue, GRID_FORMAT_DEFAULT, 0, kDiameterPrompt, GRID_KIND_REBAR); };
  auto choice = [&](const char* pszTop, const char* pszBottom, int* pValue, const CStringArray& choices)
  {
    m_Grid.AddCell(2, column(pszTop, pszBottom, 80), pValue, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                   GRID_KIND_COMBO, &choices);
  };
  if (m_nMode == kEarthWall)
  {
    CKsarDBEarthWall& w = *db.m_pCalcEarthWall;
    strength("Fck\n(%s)", &w.m_dFck, 70);
    strength("Fy\n(%s)", &w.m_dFy, 70);
    number("토류판\n두께(mm)", nullptr, &w.m_dThick, 3, 70);
    diameter("주철근", &w.m_dMainDia, 70);
    number("주철근", "전면피복(mm)", &w.m_dCoverFront, 0, 100);
    number("주철근", "배면피복(mm)", &w.m_dCoverBack, 0, 100);
    number("주철근", "C.T.C(mm)", &w.m_dMainCtc, 0, 80);
    diameter("배력철근", &w.m_dDistDia, 70);
    number("배력철근", "좌측피복(mm)", &w.m_dCoverLeft, 0, 100);
    number("배력철근", "우측피복(mm)", &w.m_dCoverRight, 0, 100);
    number("배력철근", "C.T.C(mm)", &w.m_dDistCtc, 0, 80);
  }
  else if (m_nMode == kCIP)
  {
    CKsarDBCIP& w = *db.m_pCalcCIP;
    strength("Fck(%s)", &w.m_dFck, 80);
    strength("Fy(%s)", &w.m_dFy, 80);
    choice("철근\n형식", nullptr, &w.m_nRebarShape, ShapeChoices());
    diameter("주철근", &w.m_dMainDia, 80);
    number("주철근", "피복(mm)", &w.m_dCover, 0, 80);
    choice("주철근", "개수", &w.m_nRebarType, CountChoices());
    diameter("폐합철근", &w.m_dTieDia, 80);
    number("폐합철근", "C.T.C(mm)", &w.m_dTieCtc, 0, 80);
  }
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CDlgRebarCIP::LoadGrid()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CDlgRebarCIP::OnGridCellChanged(NMHDR*, LRESULT*)
{
  if (!GetWallType())
    return;
  m_Grid.UpdateData(TRUE);
  LoadGrid();
}

void CDlgRebarCIP::OnOK()
{
  // Without the type there is nothing to write into (the grid is empty then).
  if (CKsarDBRetainingWall* pWall = GetWallType())
  {
    if (!m_Grid.UpdateData(TRUE))
      return;
    CKsarDBDefault& db = *m_pStd->GetDBDataStd()->m_pDBDefault;
    if (m_nMode == kEarthWall)
      *pWall->m_pEarthWall = *db.m_pCalcEarthWall;
    else if (m_nMode == kCIP)
      *pWall->m_pCIP = *db.m_pCalcCIP;
  }
  EndDialog(IDOK);
}
