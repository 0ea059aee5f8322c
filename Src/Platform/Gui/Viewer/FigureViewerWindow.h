// CFigureViewerWindow: the window of the figure viewer, "삽도 보기": the list of the figures' names
// and one canvas view that shows the chosen figure fitted to the view (zoom and pan as the view
// gives them). It reads the viewer's list on the UI thread when the bus brings its refresh.
#pragma once

#include "Dialog/Dialog.h"
#include "SkedraView.h"

class CFigureViewerWindow : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 19120;
  static constexpr UINT IDC_LIST = 1000;
  static constexpr UINT IDC_VIEW = 1001;
  // Posted by the viewer on every change of its list.
  static constexpr UINT WM_FIGURES_CHANGED = WM_USER + 1;

  CFigureViewerWindow() = default;
  ~CFigureViewerWindow() override;

  // Creates the window hidden over parent and names it the viewer's refresh target.
  BOOL CreateViewer(CWnd* pParent);
  // The figure names again from the viewer; the chosen figure stays chosen while it exists.
  void Refresh();
  // Shows figure nIndex in the view; nothing outside the list.
  void ShowFigure(int nIndex);
  int GetShownFigure() const { return m_nShown; }
  CSkedraView& GetView() { return m_view; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelchangeList();
  LRESULT OnFiguresChanged(WPARAM, LPARAM);

private:
  CSkedraView m_view;
  int m_nShown = -1;
};

// Installs the viewer's window service: the first request creates the window (hidden), a request
// to show shows and raises it. UninstallFigureViewerWindow destroys the window and removes the
// service; the application calls it before the toolkit ends.
void InstallFigureViewerWindow();
void UninstallFigureViewerWindow();
CFigureViewerWindow* GetFigureViewerWindow();
