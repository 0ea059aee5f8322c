// CTabbedTypeListPage: the frame of a type page with a tab strip over its grids, each tab showing one
// of the page's type lists (two tabs may show one list). The tree, the name box and the buttons work
// on the list of the current tab; the current tab is kept while the page lives.
#pragma once

#include "MemberType/Frame/TypeListPage.h"

#include "Controls/TabCtrl.h"

#include <vector>

class CTabbedTypeListPage : public CTypeListPage
{
  DECLARE_MESSAGE_MAP()

public:
  // The tab captions in order; the first tab shows the list of def.
  CTabbedTypeListPage(UINT nIDD, const CTypeListDef& def, std::vector<const char*> tabs);

  void DoDataExchange(CDataExchange* pDX) override;
  // The tabs, then the frame's preparation on the list of the current tab.
  void OnPreInitDialog() override;
  void InitTabCtrl() override;

  // The tab shown (0 ...).
  int GetTab() const { return m_nTab; }

  CXTTabCtrl m_ctlTab;

protected:
  // The list tab nTab shows.
  virtual CTypeListController& ListOfTab(int nTab) = 0;
  // The strip's resize rule and the list of the current tab; pages add theirs after calling it.
  void SetPageResize() override;

private:
  // Message 10048 of the strip: the tab's list, its tree, the grids and the preview (not zoomed).
  LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam);

  std::vector<const char*> m_tabs;
  int m_nTab = 0;
};
