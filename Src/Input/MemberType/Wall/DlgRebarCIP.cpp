// The wall reinforcement popup: template, the earth-wall and C.I.P grids, OK.
#include "MemberType/Wall/DlgRebarCIP.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Wall/RebarGridColumns.h"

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
// Edits a wall type's earth-wall or C.I.P record through a scratch record kept in the catalogue.
// Opening copies the type's record into the scratch, the grid cells are bound to the scratch
// fields, and OK copies the scratch back. A cell edit reads the grid into the scratch and rebuilds
// the grid from it. These steps depend on GetWallType, so m_pStd, m_nMode and m_nTypeIndex must be
// set before the dialog is opened.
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

// AddCell receives the address of this list, so it is static and stays valid after SetGridData
// returns. The bound field is an index, which makes the order of the entries part of the stored
// data.
const CStringArray& ShapeChoices()
{
  static const CStringArray a = Choices({"사각형", "원형"});
  return a;
}

// The cell stores the position and not the count: "6개" is index 1, not 6.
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

// Resolves the chain one pointer at a time and checks the index before the lookup; with three
// types 0 to 2 pass and 3 gives null. A non-null result also proves that m_pStd and the catalogue
// exist, which is why callers then dereference both without testing them again.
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
    // Both sides are dereferenced, so the record's contents are copied and not its pointer. Grid
    // edits therefore land in the scratch record and Cancel needs no undo.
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
  m_Grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  m_Grid.InitGrid(m_nMode == kEarthWall ? pWall->m_pEarthWall->m_dFy : pWall->m_pCIP->m_dFy);
  CRebarGridColumns cols(m_Grid, 2, m_pStd->GetDataStd());
  // Adds a combo cell to data row 2, below the two header rows, and binds it to an int by index. A
  // null pszBottom is for a column without a second heading.
  auto choice = [&](const char* pszTop, const char* pszBottom, int* pValue, const CStringArray& choices)
  {
    m_Grid.AddCell(2, cols.Column(pszTop, pszBottom, 80), pValue, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX,
                   CString(), GRID_KIND_COMBO, &choices);
  };
  // Columns appear in the order of these calls. Neighbours that belong together repeat the same
  // top title, so keep them adjacent when adding one, or the group heading is split.
  if (m_nMode == kEarthWall)
  {
    CKsarDBEarthWall& w = *db.m_pCalcEarthWall;
    cols.Strength("Fck\n(%s)", &w.m_dFck, 3, 70);
    cols.Strength("Fy\n(%s)", &w.m_dFy, 3, 70);
    cols.Number("토류판\n두께(mm)", nullptr, &w.m_dThick, 3, 70);
    cols.Diameter("주철근", &w.m_dMainDia, 70);
    cols.Number("주철근", "전면피복(mm)", &w.m_dCoverFront, 0, 100);
    cols.Number("주철근", "배면피복(mm)", &w.m_dCoverBack, 0, 100);
    cols.Number("주철근", "C.T.C(mm)", &w.m_dMainCtc, 0, 80);
    cols.Diameter("배력철근", &w.m_dDistDia, 70);
    cols.Number("배력철근", "좌측피복(mm)", &w.m_dCoverLeft, 0, 100);
    cols.Number("배력철근", "우측피복(mm)", &w.m_dCoverRight, 0, 100);
    cols.Number("배력철근", "C.T.C(mm)", &w.m_dDistCtc, 0, 80);
  }
  else if (m_nMode == kCIP)
  {
    CKsarDBCIP& w = *db.m_pCalcCIP;
    cols.Strength("Fck(%s)", &w.m_dFck, 3, 80);
    cols.Strength("Fy(%s)", &w.m_dFy, 3, 80);
    choice("철근\n형식", nullptr, &w.m_nRebarShape, ShapeChoices());
    cols.Diameter("주철근", &w.m_dMainDia, 80);
    cols.Number("주철근", "피복(mm)", &w.m_dCover, 0, 80);
    choice("주철근", "개수", &w.m_nRebarType, CountChoices());
    cols.Diameter("폐합철근", &w.m_dTieDia, 80);
    cols.Number("폐합철근", "C.T.C(mm)", &w.m_dTieCtc, 0, 80);
  }
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CDlgRebarCIP::LoadGrid()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  // An empty grid would give -1 as the last column to merge, so the merge is skipped then.
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CDlgRebarCIP::OnGridCellChanged(NMHDR*, LRESULT*)
{
  if (!GetWallType())
    return;
  // The edit has to reach the scratch record before LoadGrid recreates the cells from it; in the
  // other order the old value would come back.
  m_Grid.UpdateData(TRUE);
  LoadGrid();
}

void CDlgRebarCIP::OnOK()
{
  // Without the type there is nothing to write into (the grid is empty then).
  if (CKsarDBRetainingWall* pWall = GetWallType())
  {
    // A failed read keeps the popup open and returns before the type's record is touched.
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
