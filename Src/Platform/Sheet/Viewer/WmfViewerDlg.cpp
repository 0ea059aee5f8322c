// CWmfViewerDlg: the figure list under its lock.
#include "Viewer/WmfViewerDlg.h"

#include "Skedra/SkedraBase.h"

#include "MessageBus.h"

// Keeps a list of named figures that callers add to and a window service shows, with one mutex
// over the shared fields. Each change to the list is made under the lock, and a refresh message is
// posted to the target window, if one is set, after the lock is released. CreateOrShowWindow hands
// a copy of the list to the installed service; while none is installed it only records the show
// flag and counts the request.
CWmfViewerDlg& CWmfViewerDlg::GetInstance()
{
  // The program has one figure viewer window, shared by every workbook writer.
  static CWmfViewerDlg viewer;
  return viewer;
}

void CWmfViewerDlg::ClearAll()
{
  HWND hTarget = nullptr;
  UINT nMessage = 0;
  {
    std::lock_guard lock(m_mutex);
    m_figures.clear();
    hTarget = m_hRefreshTarget;
    nMessage = m_nRefreshMessage;
  }
  if (hTarget)
    PostMessage(hTarget, nMessage);
}

void CWmfViewerDlg::InsertSkedra(const CSkedraBase* canvas, const CString& name)
{
  if (canvas != nullptr)
    Add(std::make_shared<const CSkedraBase>(*canvas), name);
}

void CWmfViewerDlg::InsertSharedSkedra(std::shared_ptr<const CSkedraBase> canvas, const CString& name)
{
  if (canvas == nullptr)
    return;
  canvas->GetExtent(); // worked out once, so the threads sharing the canvas only read it
  Add(std::move(canvas), name);
}

void CWmfViewerDlg::Add(std::shared_ptr<const CSkedraBase> canvas, const CString& name)
{
  HWND hTarget = nullptr;
  UINT nMessage = 0;
  {
    std::lock_guard lock(m_mutex);
    m_figures.emplace_back(name, std::move(canvas));
    hTarget = m_hRefreshTarget;
    nMessage = m_nRefreshMessage;
  }
  if (hTarget)
    PostMessage(hTarget, nMessage);
}

void CWmfViewerDlg::SetRefreshTarget(HWND hTarget, UINT nMessage)
{
  std::lock_guard lock(m_mutex);
  m_hRefreshTarget = hTarget;
  m_nRefreshMessage = nMessage;
}

void CWmfViewerDlg::CreateOrShowWindow(CWnd* parent, BOOL show)
{
  WindowService service;
  std::vector<Figure> figures;
  {
    std::lock_guard lock(m_mutex);
    m_bLastShow = show;
    // Requests counted here are not replayed: installing a service later shows nothing until the
    // next call.
    if (!m_service)
    {
      ++m_nRequests;
      return;
    }
    service = m_service;
    // The service gets its own copy and is called without the lock, so it can call GetFigures or
    // ClearAll without waiting on itself.
    figures = m_figures;
  }
  service(parent, show, figures);
}

std::vector<CWmfViewerDlg::Figure> CWmfViewerDlg::GetFigures() const
{
  std::lock_guard lock(m_mutex);
  return m_figures;
}

int CWmfViewerDlg::GetRequestCount() const
{
  std::lock_guard lock(m_mutex);
  return m_nRequests;
}

BOOL CWmfViewerDlg::GetLastShow() const
{
  std::lock_guard lock(m_mutex);
  return m_bLastShow;
}

void CWmfViewerDlg::InstallWindowService(WindowService service)
{
  std::lock_guard lock(m_mutex);
  m_service = std::move(service);
}
