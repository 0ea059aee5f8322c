// The tabbed type-page frame: the strip, its data exchange and the switch of the list by tab.
#include "MemberType/Frame/TabbedTypeListPage.h"

#include "KsarInputStd.h"

#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"

#include <algorithm>

const CMessageMap* CTabbedTypeListPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CTabbedTypeListPage>(CTypeListPage::GetThisMessageMap())
                                     .OnMessage(WM_XTP_TABSELCHANGE, &CTabbedTypeListPage::OnSelchangeTab)
                                     .Build();
  return &map;
}

CTabbedTypeListPage::CTabbedTypeListPage(UINT nIDD, const CTypeListDef& def, std::vector<const char*> tabs)
    : CTypeListPage(nIDD, def), m_tabs(std::move(tabs))
{
}

void CTabbedTypeListPage::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
}

void CTabbedTypeListPage::OnPreInitDialog()
{
  InitTabCtrl();
  CTypeListPage::OnPreInitDialog();
}

void CTabbedTypeListPage::InitTabCtrl()
{
  m_ctlTab.DeleteAllItems();
  if (m_pStd)
    m_pStd->SetTabCtrl(&m_ctlTab);
  for (std::size_t i = 0; i < m_tabs.size(); ++i)
    m_ctlTab.InsertItem(static_cast<int>(i), m_tabs[i]);
  m_ctlTab.SetCurSel(m_nTab);
}

void CTabbedTypeListPage::SetPageResize()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetActiveList(ListOfTab(m_nTab));
}

LRESULT CTabbedTypeListPage::OnSelchangeTab(WPARAM, LPARAM)
{
  EndOpenCellEdits();
  m_nTab = std::clamp(m_ctlTab.GetCurSel(), 0, static_cast<int>(m_tabs.size()) - 1);
  SetActiveList(ListOfTab(m_nTab));
  List().InitTree();
  SetDataInit();
  DrawInputSkedraView(FALSE);
  return 0;
}
