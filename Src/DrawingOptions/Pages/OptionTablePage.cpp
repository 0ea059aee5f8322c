// The table-driven option pages: tree, settings grid, checks and write-back.
#include "Pages/OptionTablePage.h"

#include "Pages/OptionIds.h"

#include "Dialog/DataExchange.h"

void COptionTablePage::DoDataExchange(CDataExchange* pDX)
{
  COptionBase::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_OPTION_GRID, m_Grid);
}

void COptionTablePage::InitTree()
{
  BeginTree();
  if (HasOptions())
    AddTreeItems();
  EndTree();
}

void COptionTablePage::InitGrid()
{
  const std::vector<COptionGridRow> rows = GetGridRows();
  // Returning here also keeps redraw from being switched off with no matching call to switch it on
  // again.
  if (rows.empty())
  {
    m_Grid.DeleteAllItems();
    return;
  }
  m_Grid.SetRedraw(FALSE);
  // One grid row more than there are settings rows: five settings give six.
  const int nRows = static_cast<int>(rows.size()) + 1;
  SetupGrid(m_Grid, nRows, 2);
  CRect client;
  m_Grid.GetClientRect(&client);
  m_Grid.SetColumnWidth(0, client.Width() / 2);
  // The second column takes the remainder, so an odd width loses no pixel: 301 splits into 150 and
  // 151.
  m_Grid.SetColumnWidth(1, client.Width() - client.Width() / 2);
  FillOptionRows(m_Grid, rows);
  m_Grid.SetRedraw(TRUE);
}

BOOL COptionTablePage::CheckEntries()
{
  return CheckOptionRows(m_Grid, GetGridRows());
}

void COptionTablePage::SetDataSave()
{
  // Without options there is no target for the ticks to be written to.
  if (!HasOptions())
    return;
  SaveTree();
  SaveOptionRows(m_Grid, GetGridRows());
}
