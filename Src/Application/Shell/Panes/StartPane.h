// CStartPane: the content of the navigation pane "시작": the recent projects with a link to open
// another one, the new-project and exchange-file commands and the support links, and what a click on
// each does. The frame realises the groups as headings with link rows.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>
#include <vector>

class CDocAppBase;

struct CStartPaneItem
{
  UINT nId;            // a recent file's index, or the item's command id
  CString strCaption;
  CString strToolTip;  // a recent file's full path
  int nIcon;           // -1: no icon
};

struct CStartPaneGroup
{
  UINT nId;
  CString strCaption;
  std::vector<CStartPaneItem> items;
};

class CStartPane
{
public:
  // fnOpenFile runs the application's open dialog.
  CStartPane(CDocAppBase& app, std::function<void()> fnOpenFile);

  // The three groups, the recent files first.
  const std::vector<CStartPaneGroup>& GetGroups() const { return m_groups; }
  // Refills the recent-file group from the application's list, then "기타 설계 문서...".
  void FillRecentFiles();
  // A click on an item: a recent file opens its path; 5461 the open dialog; the commands go to the
  // main window. Unknown ids do nothing.
  void OnItemClicked(const CStartPaneItem& item);

  // A recent-file link's width in a group of the client width: 0.8 of it, truncated.
  static int GetRecentLinkWidth(int nGroupWidth) { return static_cast<int>(nGroupWidth * 0.8); }
  static constexpr int kRecentLinkHeight = 20;

  static constexpr UINT kRecentGroup = 5457;
  static constexpr UINT kOtherFiles = 5461;

private:
  CDocAppBase& m_app;
  std::function<void()> m_fnOpenFile;
  std::vector<CStartPaneGroup> m_groups;
};
