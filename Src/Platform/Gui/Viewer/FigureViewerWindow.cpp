// The figure viewer's window: its template, the list and the view, and the window service.
#include "Viewer/FigureViewerWindow.h"

#include "Viewer/WmfViewerDlg.h"

#include "Controls/ListBox.h"
#include "Dialog/DataExchange.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include "Skedra/Skedra.h"

#include <memory>

namespace
{
// Keeps one viewer window that is built on the first service request and then reused. The service
// callback creates the window, which registers its template and makes itself the refresh target of
// the CWmfViewerDlg singleton. From then on both a change message and a show request go through
// Refresh, which reads the figures anew and hands one index to ShowFigure. ShowFigure copies that
// drawing into the view's own canvas and records the index in m_nShown.
const CDialogTemplate& ViewerTemplate()
{
  static const CDialogTemplate t = []
  {
    CDialogTemplate d;
    d.nIDD = CFigureViewerWindow::IDD;
    d.strCaption = "삽도 보기";
    d.size = CSize(420, 260);
    d.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    CDialogItem list;
    list.nID = CFigureViewerWindow::IDC_LIST;
    list.kind = DialogItemKind::ListBox;
    // Dialog units: the list ends at 104 and the view starts at 108, so a 4-unit gap separates
    // them, matching the 4-unit margin to the 420 by 260 edges.
    list.rect = CRect(4, 4, 104, 256);
    d.items.push_back(list);
    CDialogItem view;
    view.nID = CFigureViewerWindow::IDC_VIEW;
    view.kind = DialogItemKind::Custom;
    view.strClassName = "CSkedraView";
    view.rect = CRect(108, 4, 416, 256);
    d.items.push_back(view);
    return d;
  }();
  return t;
}

// Sole owner of the window, empty until the first request succeeds.
std::unique_ptr<CFigureViewerWindow>& TheWindow()
{
  static std::unique_ptr<CFigureViewerWindow> window;
  return window;
}
} // namespace

const CMessageMap* CFigureViewerWindow::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CFigureViewerWindow>(CDialog::GetThisMessageMap())
                                     .OnLbnSelChange(IDC_LIST, &CFigureViewerWindow::OnSelchangeList)
                                     .OnMessage(WM_FIGURES_CHANGED, &CFigureViewerWindow::OnFiguresChanged)
                                     .Build();
  return &map;
}

CFigureViewerWindow::~CFigureViewerWindow()
{
  // The target is cleared first, so the viewer no longer holds the handle when the window goes.
  CWmfViewerDlg::GetInstance().SetRefreshTarget(nullptr, 0);
  if (GetSafeHwnd())
    DestroyWindow();
}

BOOL CFigureViewerWindow::CreateViewer(CWnd* pParent)
{
  CResourceTable::Get().RegisterDialogTemplate(ViewerTemplate());
  if (!Create(IDD, pParent))
    return FALSE;
  // The handle exists only after Create. Naming the target before the first read means a change
  // made after that read still brings a message.
  CWmfViewerDlg::GetInstance().SetRefreshTarget(GetSafeHwnd(), WM_FIGURES_CHANGED);
  Refresh();
  return TRUE;
}

void CFigureViewerWindow::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

void CFigureViewerWindow::Refresh()
{
  auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST));
  if (!pList)
    return;
  const std::vector<CWmfViewerDlg::Figure> figures = CWmfViewerDlg::GetInstance().GetFigures();
  pList->ResetContent();
  for (std::size_t i = 0; i < figures.size(); ++i)
  {
    CString strName = figures[i].first;
    // Unnamed figures are numbered from 1 by position: index 2 becomes "삽도 3".
    if (strName.IsEmpty())
      strName.Format("삽도 %d", static_cast<int>(i) + 1);
    pList->AddString(strName);
  }
  // The choice is kept by index: with m_nShown 3, five figures give 3 again, while three figures
  // give -1 and fall back to figure 0.
  const int nShown = m_nShown < static_cast<int>(figures.size()) ? m_nShown : -1;
  m_nShown = -1;
  if (nShown >= 0)
    ShowFigure(nShown);
  else if (!figures.empty())
    ShowFigure(0);
  else
  {
    *m_view.GetSkedra() = CSkedra();
    m_view.RedrawAll();
  }
}

void CFigureViewerWindow::ShowFigure(int nIndex)
{
  const std::vector<CWmfViewerDlg::Figure> figures = CWmfViewerDlg::GetInstance().GetFigures();
  // A rejected index or a figure without a drawing leaves the list selection, canvas and m_nShown
  // as they were.
  if (nIndex < 0 || nIndex >= static_cast<int>(figures.size()) || !figures[nIndex].second)
    return;
  m_nShown = nIndex;
  if (auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST)))
    pList->SetCurSel(nIndex);
  // Only the CSkedraBase part is assigned; what CSkedra itself adds stays the view's own.
  static_cast<CSkedraBase&>(*m_view.GetSkedra()) = *figures[nIndex].second;
  m_view.ZoomAll();
  m_view.RedrawAll();
}

void CFigureViewerWindow::OnSelchangeList()
{
  if (auto* pList = dynamic_cast<CListBox*>(GetDlgItem(IDC_LIST)))
    ShowFigure(pList->GetCurSel());
}

LRESULT CFigureViewerWindow::OnFiguresChanged(WPARAM, LPARAM)
{
  Refresh();
  return 0;
}

void InstallFigureViewerWindow()
{
  CWmfViewerDlg::GetInstance().InstallWindowService(
      [](CWnd* pParent, BOOL bShow, const std::vector<CWmfViewerDlg::Figure>&)
      {
        std::unique_ptr<CFigureViewerWindow>& pWindow = TheWindow();
        if (!pWindow)
        {
          pWindow = std::make_unique<CFigureViewerWindow>();
          if (!pWindow->CreateViewer(pParent))
          {
            // Dropping the failed window lets the next request try again.
            pWindow.reset();
            return;
          }
        }
        if (bShow)
        {
          pWindow->Refresh();
          pWindow->ShowWindow(SW_SHOW);
          pWindow->SetFocus();
        }
      });
}

void UninstallFigureViewerWindow()
{
  // The service goes first, so no later request can create the window again after the reset.
  CWmfViewerDlg::GetInstance().InstallWindowService({});
  TheWindow().reset();
}

// Not an owning pointer; null before the first successful request and after uninstalling.
CFigureViewerWindow* GetFigureViewerWindow()
{
  return TheWindow().get();
}
