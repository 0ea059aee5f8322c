// The grouting type page: template, the row grid, combo choices, read-only rules and save.
#include "MemberType/Grouting/InputDefGrouting.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Wall/WallTypeLists.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "MessageBox.h"
#include "Window/MessageMap.h"

namespace
{
constexpr const char* kTitles[kGcCount] = {"형식",
                                           "형식",
                                           "흙막이벽타입",
                                           "보링간격(m)",
                                           "직경m)",
                                           "배열",
                                           "이격거리 Type & 입력(m)",
                                           "이격거리 Type & 입력(m)",
                                           "이격거리 Type & 입력(m)",
                                           "이격거리 Type & 입력(m)",
                                           "이격거리 Type & 입력(m)",
                                           "모양"};
} // namespace

const CMessageMap* CInputDefGrouting::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefGrouting>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefGrouting::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefGrouting::CInputDefGrouting() : CTypeListPage(IDD, GroutingTypeList())
{
  RegisterTypePageTemplate({IDD, "그라우팅", {495, 189}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefGrouting::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefGrouting::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBGrouting* CInputDefGrouting::Current() const
{
  return CurrentRecord(List(), [](CKsarDBDefault& db, LONG n) { return db.GetGrouting(n); });
}

LONG CInputDefGrouting::WallKind() const
{
  const CKsarDBDefault* pDB = List().Catalogue();
  const CKsarDBGrouting* pType = Current();
  const CKsarDBRetainingWall* pWall = pDB && pType ? pDB->GetRetainingWall(pType->m_strSoilWall) : nullptr;
  return pWall ? pWall->m_nWallKind : -1;
}

CStringArray CInputDefGrouting::ChoicesOf(int nCol) const
{
  CStringArray choices;
  const CKsarDBDefault* pDB = List().Catalogue();
  const CKsarDBGrouting* pType = Current();
  if (!pDB || !pType)
    return choices;
  const LONG nKind = WallKind();
  const BOOL bCipOrScw = nKind == 3 || nKind == 4;
  switch (nCol)
  {
  case kGcWall:
    for (LONG i = 0; i < pDB->GetSoilWallSize(); ++i)
      choices.Add(pDB->GetRetainingWall(i, 0)->m_strName);
    break;
  case kGcRow:
    choices.Add("1열");
    choices.Add("2열");
    if (pType->m_nMethod == 0 || pType->m_nMethod == 4)
      choices.Add("복열 정삼각형");
    if (pType->m_nMethod == 4)
      choices.Add("Karol Type");
    break;
  case kGcOffsetType:
    if (nKind < 0)
      break;
    choices.Add("직접입력");
    if (bCipOrScw)
      choices.Add("접선배치");
    break;
  case kGcShape:
    if (nKind < 0)
      break;
    for (const char* p : {"◎", "○", "●"})
      choices.Add(p);
    if (bCipOrScw && pType->GetIdxOffsetType(pType->m_strSoilWall) == 1)
      choices.Add("˚");
    break;
  default:
    break;
  }
  return choices;
}

void CInputDefGrouting::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBGrouting* pType = Current();
  if (!pType)
    return;
  if (GetParentStd())
    GetParentStd()->SetGridEdit(&m_Grid);
  m_Grid.SetGridDefault(2, kGcCount, 1, 0, 1, 0);
  for (int c = 0; c < kGcCount; ++c)
    m_Grid.AddCell(0, c, kTitles[c]);
  const CStringArray noChoices;
  auto text = [&](int nCol, CString* pText, BOOL bCombo)
  {
    const CStringArray choices = bCombo ? ChoicesOf(nCol) : noChoices;
    m_Grid.AddCell(1, nCol, pText, GRID_FORMAT_DEFAULT, 0, CString(),
                   bCombo ? GRID_KIND_COMBO : GRID_KIND_EDIT, bCombo ? &choices : nullptr);
  };
  text(kGcMethod, &m_row.strMethod, FALSE);
  m_Grid.AddCell(1, kGcMethodButton, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgMethod);
  text(kGcWall, &m_row.strWall, TRUE);
  text(kGcSpan, &m_row.strSpan, FALSE);
  text(kGcDia, &m_row.strDia, FALSE);
  text(kGcRow, &m_row.strRow, TRUE);
  text(kGcOffsetType, &m_row.strOffsetType, TRUE);
  m_Grid.AddCell(1, kGcOffset1Label, "이격거리1", GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  text(kGcOffset1, &m_row.strOffset1, FALSE);
  m_Grid.AddCell(1, kGcOffset2Label, "이격거리2", GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  text(kGcOffset2, &m_row.strOffset2, FALSE);
  text(kGcShape, &m_row.strShape, TRUE);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (const auto& [nCol, nWidth] : {std::pair{0, 85}, {1, 16}, {2, 100}, {5, 100}, {6, 100}})
    m_Grid.SetColumnWidth(nCol, nWidth);
}

void CInputDefGrouting::SetDataInit()
{
  CKsarDBGrouting* pType = Current();
  if (!pType)
  {
    m_Grid.SetGridDefault(0, 0, 0, 0);
    return;
  }
  pType->InitStringOffset();
  m_row = ReadGroutingRow(*pType);
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 0, 0, 1);
  m_Grid.MergeGrid(0, 0, kGcOffsetType, kGcOffset2);
  const struct
  {
    int nCol;
    BOOL (*rule)(const CKsarDBGrouting&);
  } readOnly[] = {{kGcSpan, &IsGridReadOnlyBoring},
                  {kGcDia, &IsSmallShape},
                  {kGcOffset1, &IsGridReadOnlyOffset1},
                  {kGcOffset2, &IsGridReadOnlyOffset2}};
  for (const auto& cell : readOnly)
    if (cell.rule(*pType))
    {
      m_Grid.SetItemState(1, cell.nCol, m_Grid.GetItemState(1, cell.nCol) | GVIS_READONLY);
      m_Grid.SetItemBkColour(1, cell.nCol, kGroutingReadOnlyColour);
    }
  if (IsSmallShape(*pType))
  {
    m_Grid.SetColumnWidth(kGcRow, 0);
    m_Grid.SetColumnWidth(kGcOffsetType, 1);
  }
}

void CInputDefGrouting::SetDataSave()
{
  CKsarDBDefault* pDB = List().Catalogue();
  CKsarDBGrouting* pType = Current();
  if (!pDB || !pType)
    return;
  m_Grid.UpdateData(TRUE);
  CString strMessage;
  if (const int nCol = CheckGroutingNumbers(m_row, strMessage); nCol >= 0)
  {
    AfxMessageBox(strMessage, MB_OK | MB_ICONWARNING);
    SetDataInit();
    m_Grid.SetFocusCell(1, nCol);
    return;
  }
  StoreGroutingRow(*pDB, *pType, m_row);
  CTypeListPage::SetDataSave();
}

void CInputDefGrouting::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBGrouting* pType = Current();
  if (!pType || !pNotify)
    return;
  const int nCol = pNotify->iColumn;
  const CString strTitle = m_Grid.GetTextMatrix(0, nCol);
  if (strTitle == kTitles[kGcWall])
  {
    pType->m_strSoilWall = m_Grid.GetTextMatrix(1, nCol);
    InitDBGroutingData(*pType, pType->m_strSoilWall);
  }
  else if (strTitle != kTitles[kGcMethod])
    SetDataSave();
  SetDataInit();
  if (nCol == kGcShape && IsSmallShape(*pType))
    m_Grid.SetFocusCell(pNotify->iRow, kGcOffset1);
  DrawInputSkedraView(TRUE);
}

void CInputDefGrouting::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || pNotify->iRow != 1)
    return;
  if (pNotify->iColumn == kGcMethodButton)
  {
    m_dlgMethod.m_pStd = m_pStd;
    m_dlgMethod.m_nGroutingIndex = List().GetCurrent();
    return;
  }
  const CStringArray choices = ChoicesOf(pNotify->iColumn);
  if (choices.GetSize() > 0 || m_Grid.GetCellType(1, pNotify->iColumn) == GRID_KIND_COMBO)
    m_Grid.SetComboString(1, pNotify->iColumn, choices);
}
