// The shared frame of the rock bolt and soil nail type pages.
#include "MemberType/Anchor/NailTypePage.h"

#include "MemberType/Frame/PageItems.h"
#include "MemberType/Popup/DlgPlateData.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatPlate.h"

#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"

namespace
{
const CStringArray& Grades()
{
  static const CStringArray a = Choices({"SD30", "SD40"});
  return a;
}

} // namespace

const CMessageMap* CNailTypePage::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CNailTypePage>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CNailTypePage::OnCellChangedCol)
          .OnBnClicked(IDC_NAIL_PLATE_DETAIL, &CNailTypePage::OnPlateDetail)
          .OnEnChange(IDC_NAIL_TEST_LENGTH, &CNailTypePage::OnTestLengthChanged)
          .OnMessage(WM_NAIL_PAGE_REFRESH, &CNailTypePage::OnRefreshPage)
          .Build();
  return &map;
}

CNailTypePage::CNailTypePage(const CTypeListDef& def, const CNailPageSettings& settings)
    : CTypeListPage(settings.nIDD, def), m_settings(settings)
{
  CTypePageLayout layout{settings.nIDD, settings.pszCaption,        {495, 189}, {IDC_INPUT_GRID},
                         {},        IDC_TYPE_NAME_LABEL_ALT};
  layout.extras = {
      PageItem(14475, DialogItemKind::GroupBox, "※도면보기(임시, 도면테스트용)", CRect(0, 0, 120, 26)),
      PageItem(14415, DialogItemKind::StaticLeft, "길이", CRect(8, 11, 28, 19)),
      PageItem(IDC_NAIL_TEST_LENGTH, DialogItemKind::Edit, "", CRect(30, 9, 110, 21)),
      PageItem(IDC_NAIL_PLATE_DETAIL, DialogItemKind::PushButton, "플레이트 상세설정",
               CRect(130, 9, 210, 23))};
  layout.nExtraHeight = 26;
  RegisterTypePageTemplate(layout);
  m_dlgAddPlate.m_nPlateKind = settings.nAddPlateKind;
  List().SetGrids({&m_Grid});
}

void CNailTypePage::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_NAIL_TEST_LENGTH, m_dTestLength);
}

void CNailTypePage::SetPageResize()
{
  m_dlgAddPlate.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {14475u, 14415u, IDC_NAIL_TEST_LENGTH, IDC_NAIL_PLATE_DETAIL})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

double CNailTypePage::GradeYield(LONG nGrade)
{
  return nGrade == 0 ? 3000.0 : 4000.0;
}

void CNailTypePage::BeginGrid(LONG* pGrade, double* pDiameter)
{
  m_Grid.InitGrid(GradeYield(*pGrade));
  m_Grid.SetGridDefault(2, 1, 1, 0, 1, 0);
  m_Grid.AddCell(1, 0, pGrade, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO, &Grades());
  m_Grid.AddCell(1, 1, pDiameter, GRID_FORMAT_DEFAULT, 0, kDiameterTitle, GRID_KIND_REBAR);
}

void CNailTypePage::EndGrid(int nCol, LONG* pPlateIndex)
{
  const CKsarDBDefault& db = *List().Catalogue();
  m_arrPlateNames.RemoveAll();
  for (LONG i = 0; i < m_settings.pfnPlateSize(db); ++i)
    m_arrPlateNames.Add(m_settings.pfnPlate(db, i)->m_strName);
  m_Grid.AddCell(0, nCol, "Plate\n");
  m_Grid.AddCell(0, nCol + 1, "Plate\n");
  m_Grid.AddCell(1, nCol, pPlateIndex, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &m_arrPlateNames);
  m_Grid.AddCell(1, nCol + 1, &m_nButton, DT_RIGHT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgAddPlate);
  m_Grid.SetColumnWidth(nCol, 150);
  m_Grid.SetColumnWidth(nCol + 1, 16);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CNailTypePage::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  if (nCols > 0)
    m_Grid.MergeGrid(0, 1, 0, nCols - 1, TRUE, TRUE, 1, -1);
}

void CNailTypePage::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CNailTypePage::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || List().GetCurrent() < 0)
    return;
  m_Grid.UpdateData(TRUE);
  ApplyCellRule(pNotify->iColumn);
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CNailTypePage::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (pNotify && IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    m_dlgAddPlate.m_nPlateKind = m_settings.nAddPlateKind;
}

void CNailTypePage::OnPlateDetail()
{
  const LONG* pPlateIndex = GetCurrentPlateIndex();
  if (!pPlateIndex)
    return;
  if (RunPlateData(m_pStd, m_settings.nPlateDataKind, *pPlateIndex, m_settings.pszPlateCaption))
    SetDataSave();
}

void CNailTypePage::OnTestLengthChanged()
{
  // A half-typed length keeps the last value and draws nothing.
  if (ReadEditNumber(*this, IDC_NAIL_TEST_LENGTH, m_dTestLength))
    DrawInputSkedraView(TRUE);
}

LRESULT CNailTypePage::OnRefreshPage(WPARAM, LPARAM)
{
  List().InitTree();
  SetDataInit();
  DrawInputSkedraView(FALSE);
  return 0;
}

BOOL CNailTypePage::DestroyWindow()
{
  const BOOL bDone = CTypeListPage::DestroyWindow();
  if (CKsarDBDefault* pDB = List().Catalogue())
    for (LONG i = 0; i < List().GetCount(); ++i)
      List().Def().pfnStore(*pDB, i);
  return bDone;
}
