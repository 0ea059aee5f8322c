// CWmfViewerDlg: the model of the figure viewer: a locked list of named figures (shared,
// immutable canvases) and the request to show them. The window is an installed service; without
// one the request is only recorded.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class CSkedraBase;
class CWnd;

class CWmfViewerDlg
{
public:
  using Figure = std::pair<CString, std::shared_ptr<const CSkedraBase>>;
  // Shows (show non-zero) or hides the viewer window over parent with the figures.
  using WindowService = std::function<void(CWnd* parent, BOOL show, const std::vector<Figure>& figures)>;

  // The one viewer of the program.
  static CWmfViewerDlg& GetInstance();

  // Both post the refresh of SetRefreshTarget.
  void ClearAll();
  // Adds a copy of the canvas under the name; a null canvas is ignored.
  void InsertSkedra(const CSkedraBase* canvas, const CString& name);
  // The same for a canvas no one changes any more: the viewer shares it.
  void InsertSharedSkedra(std::shared_ptr<const CSkedraBase> canvas, const CString& name);
  void CreateOrShowWindow(CWnd* parent, BOOL show);

  std::vector<Figure> GetFigures() const;
  // Requests made while no window service was installed: how many, and the last show flag.
  int GetRequestCount() const;
  BOOL GetLastShow() const;
  // Installs the window service (an empty one uninstalls it).
  void InstallWindowService(WindowService service);
  // The window that shows the list: every insert and ClearAll posts it nMessage on the message bus
  // (from any thread), so it reads the list on its own thread. nullptr stops the posts.
  void SetRefreshTarget(HWND hTarget, UINT nMessage);

private:
  CWmfViewerDlg() = default;
  // Adds the figure and posts the refresh.
  void Add(std::shared_ptr<const CSkedraBase> canvas, const CString& name);

  mutable std::mutex m_mutex;
  std::vector<Figure> m_figures;
  WindowService m_service;
  HWND m_hRefreshTarget = nullptr;
  UINT m_nRefreshMessage = 0;
  int m_nRequests = 0;
  BOOL m_bLastShow = FALSE;
};
