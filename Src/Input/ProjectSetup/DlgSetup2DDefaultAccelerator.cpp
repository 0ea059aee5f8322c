// The alias page: its template and its grid of commands and aliases.
#include "ProjectSetup/DlgSetup2DDefaultAccelerator.h"

#include "KsarInputBaseDlg.h"

#include "Command/AccelAliasTable.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 120;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgSetup2DDefaultAccelerator::IDD;
  t.strCaption = "2D 기본 명령어";
  t.size = {170, 200};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CDialogItem grid;
  grid.nID = IDC_INPUT_GRID;
  grid.kind = DialogItemKind::Grid;
  CTemplateLayout(t, TemplateBottomBar::None).Body(grid);
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CDlgSetup2DDefaultAccelerator::CDlgSetup2DDefaultAccelerator() : CPropertyPage(IDD)
{
  // The base class received only the id; this puts the template with that id in the resource table
  // before a window can be made from it.
  RegisterTemplate();
}

void CDlgSetup2DDefaultAccelerator::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

BOOL CDlgSetup2DDefaultAccelerator::OnInitDialog()
{
  // The base call comes first because it ties m_Grid to its control through DoDataExchange, and
  // the grid calls below need that.
  CPropertyPage::OnInitDialog();
  m_Grid.SetHeaderSort(FALSE);
  m_Grid.SetListMode(TRUE);
  m_Grid.SetSingleRowSelection(TRUE);
  m_Grid.ResetAttrib();
  const int nEntries = m_pAliasTable ? m_pAliasTable->GetSize() : 0;
  // Row 0 holds the headings, so entry i sits in row i + 1: three entries give four rows, the last
  // showing entry 2. Without a table only the heading row is made.
  m_Grid.SetGridDefault(1 + nEntries, 2, 1, 1);
  for (int r = 0; r <= nEntries; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 2; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidth);
  m_Grid.SetTextMatrix(0, 0, "실제명령");
  m_Grid.SetTextMatrix(0, 1, "단축명령");
  for (int r = 1; r <= nEntries; ++r)
  {
    const CAccelAliasEntry& entry = m_pAliasTable->GetAt(r - 1);
    m_Grid.SetTextMatrix(r, 0, entry.m_strCommand);
    m_Grid.SetTextMatrix(r, 1, entry.m_strAlias);
  }
  m_Grid.ExpandColumnsToFit();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSetup2DDefaultAccelerator::StoreAliases()
{
  if (!GetSafeHwnd() || !m_pAliasTable)
    return;
  // Rows are matched to entries by position alone, so the table must keep its order while the page
  // is open. The second bound ends the loop if the table has become shorter than the grid.
  for (int r = 1; r < m_Grid.GetRowCount() && r - 1 < m_pAliasTable->GetSize(); ++r)
    m_pAliasTable->SetAlias(r - 1, m_Grid.GetTextMatrix(r, 1));
}
