// The grouting page and its soil table.
#include "Options/BMOptGroutingDlg.h"

#include "Options/OptionNumbers.h"
#include "Options/OptionTemplate.h"

#include "Grid/GridNotify.h"
#include "Window/MessageMap.h"

namespace
{
// clang-format off
constexpr const char* kHeader[2][CKsarBMOptGroutingDlg::kCols] = {
  {"구분", "N치", "간극율n(%)", "충진율α(%)", "충진율α(%)"},
  {"구분", "N치", "간극율n(%)", "현탁액형",   "용액형"},
};
// Row r labels row r of m_dGroutingSoil, so changing the order here would put the names beside
// other soils' values.
constexpr const char* kSoils[CKsarOptBMData::kSoilRows][2] = {
  {"점성토", "0 ~ 15"}, {"사질토", "0 ~ 30"}, {"사질토", "30 이상"}, {"사력층", "0 ~ 30"}, {"암반층", ""},
};
// clang-format on
constexpr int kFirstColumnWidth = 56;

void RegisterTemplate()
{
  COptionTemplate t(CKsarBMOptGroutingDlg::IDD, "그라우팅", 300, 262);
  t.Label("※ 유효주입폭", 8, 6, 60).Edit(CKsarBMOptGroutingDlg::IDC_EDIT_WIDTH, 70, 6, kOptEditWidth);
  t.Label("※ L.W 그라우팅", 8, 24, 100);
  // The grid is described as a plain dialog item of kind Grid and added through Item. Its id must
  // be the one used by DDX_GridControl and the notification map.
  CDialogItem grid;
  grid.nID = CKsarBMOptGroutingDlg::IDC_GRID;
  grid.kind = DialogItemKind::Grid;
  grid.rect = CRect(8, 36, 292, 150);
  t.Item(grid).Register();
}
} // namespace

const CMessageMap* CKsarBMOptGroutingDlg::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CKsarBMOptGroutingDlg>(CKsarBMOptPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CKsarBMOptGroutingDlg::OnCellChangedData)
          .Build();
  return &map;
}

CKsarBMOptGroutingDlg::CKsarBMOptGroutingDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

void CKsarBMOptGroutingDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  // The grid is attached even without a site, because SetGridData then still writes the header
  // rows.
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  if (CKsarOptBMData* pOpt = GetOpt())
    DDX_OptNumber(pDX, IDC_EDIT_WIDTH, pOpt->m_dGroutingWidth, 0, EOptSign::NotNegative, "유효주입폭");
}

void CKsarBMOptGroutingDlg::SetGridData()
{
  m_Grid.SetGridDefault(3, 3, 2, 2, 1, 0);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < kCols; ++c)
      m_Grid.AddCell(r, c, kHeader[r][c]);
  // The value cells receive the addresses of the copy's numbers, so the grid reads and writes the
  // copy directly. The table must be rebuilt whenever the page turns to another site, or edits
  // would go to the previous one.
  if (CKsarOptBMData* pOpt = GetOpt())
    for (int r = 0; r < CKsarOptBMData::kSoilRows; ++r)
    {
      // Two header rows and two label columns come first, hence both offsets of 2. The value
      // m_dGroutingSoil[2][1] lands in cell (4, 3), which is "사질토", "30 이상" under "현탁액형".
      m_Grid.AddCell(r + 2, 0, kSoils[r][0]);
      m_Grid.AddCell(r + 2, 1, kSoils[r][1]);
      for (int c = 0; c < CKsarOptBMData::kSoilCols; ++c)
      {
        m_Grid.AddCell(r + 2, c + 2, &pOpt->m_dGroutingSoil[r][c]);
        m_Grid.SetCellDec(0);
      }
    }
  int nRows = 0;
  int nCols = 0;
  // The size is taken from the cells added above, so without a site the table has just its two
  // header rows.
  m_Grid.GetCellCount(nRows, nCols);
  m_Grid.SetRowCount(nRows);
  m_Grid.SetColumnCount(nCols);
  m_Grid.SetColumnWidth(0, kFirstColumnWidth);
  // The first range is the header across all columns, the second is column 0 down to the last row.
  // Both use the counted size and so must follow the count.
  m_Grid.MergeGridEx(0, 1, 0, nCols - 1);
  m_Grid.MergeGridEx(0, nRows - 1, 0, 0);
  m_Grid.UpdateData(FALSE);
}

void CKsarBMOptGroutingDlg::LoadPage()
{
  if (!GetSafeHwnd())
    return;
  // Attaches m_Grid to its window on the first load, so it has to precede SetGridData.
  UpdateData(FALSE);
  SetGridData();
}

BOOL CKsarBMOptGroutingDlg::SavePage()
{
  if (!GetSafeHwnd())
    return TRUE;
  // The grid is saved first, and if it refuses a cell the width is not read at all.
  return m_Grid.UpdateData(TRUE) && UpdateData(TRUE);
}

void CKsarBMOptGroutingDlg::OnCellChangedData(NMHDR*, LRESULT* pResult)
{
  // An edited cell goes into the copy as soon as the change is notified, without waiting for
  // SavePage.
  m_Grid.UpdateData(TRUE);
  if (pResult)
    *pResult = 0;
}
