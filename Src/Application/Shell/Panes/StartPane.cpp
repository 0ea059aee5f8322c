// The start pane's groups and clicks.
#include "Panes/StartPane.h"

#include "Document/DocAppBase.h"
#include "Startup/ShellFolders.h"

#include "MessageBus.h"
#include "Window/Messages.h"

namespace
{

// The command each item sends to the main window.
struct CStartCommand
{
  UINT nItem;
  UINT nCommand;
};
constexpr CStartCommand kCommands[] = {
    {5462, 57600}, // new project
    {5467, 4815},  // exchange-file import
    {5463, 1270},  // home page
    {5464, 1271},  // product questions and answers
    {5465, 1272},  // automatic update
};

} // namespace

CStartPane::CStartPane(CDocAppBase& app, std::function<void()> fnOpenFile)
    : m_app(app), m_fnOpenFile(std::move(fnOpenFile))
{
  m_groups = {
      {kRecentGroup, "설계 문서 열기", {}},
      {5458, "새로 만들기", {{5462, "새 설계 문서", "", 0}, {5467, "ksx File Import...", "", -1}}},
      {5459,
       "고객 지원",
       {{5463, "(주)쿠오린 홈페이지", "", 6}, {5464, "제품 관련 묻고 답하기", "", 7}, {5465, "자동 업데이트 실행...", "", 8}}},
  };
  FillRecentFiles();
}

void CStartPane::FillRecentFiles()
{
  std::vector<CStartPaneItem>& items = m_groups.front().items;
  items.clear();
  const int nCount = m_app.GetRecentFileCount();
  for (int i = 0; i < nCount; ++i)
    items.push_back({static_cast<UINT>(i), m_app.GetRecentFileName(i, FALSE), m_app.GetRecentFileName(i, TRUE), -1});
  items.push_back({kOtherFiles, "기타 설계 문서...", "", 1});
}

void CStartPane::OnItemClicked(const CStartPaneItem& item)
{
  if (item.nId < static_cast<UINT>(m_app.GetRecentFileCount()))
  {
    // The path is taken before the open: opening rebuilds the list the item belongs to.
    const CString strPath = item.strToolTip;
    m_app.OpenDocumentFile(strPath);
    DeleteWmfFiles();
    return;
  }
  if (item.nId == kOtherFiles)
  {
    if (m_fnOpenFile)
      m_fnOpenFile();
    return;
  }
  for (const CStartCommand& command : kCommands)
    if (command.nItem == item.nId)
      SendMessage(GetMainWindow(), WM_COMMAND, command.nCommand);
}
