// The six pane windows of the navigation bar. They are created empty with the frame; the input,
// drawing, render-settings and quantity features fill them.
#pragma once

#include <wx/panel.h>

class CNavigationPane : public wxPanel
{
public:
  CNavigationPane(wxWindow* pParent, const wxString& strName)
      : wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, strName)
  {
  }
};

// One window class per item, so each feature grows its own; the panes' content classes fill them.
class CStartPaneWindow : public CNavigationPane
{
public:
  explicit CStartPaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "StartPane") {}
};
class CSupportDetailPaneWindow : public CNavigationPane
{
public:
  explicit CSupportDetailPaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "SupportDetailPane") {}
};
class CInputTreePaneWindow : public CNavigationPane
{
public:
  explicit CInputTreePaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "InputTreePane") {}
};
class CDrawingListPaneWindow : public CNavigationPane
{
public:
  explicit CDrawingListPaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "DrawingListPane") {}
};
class CRenderSettingPaneWindow : public CNavigationPane
{
public:
  explicit CRenderSettingPaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "RenderSettingPane") {}
};
class CQuantityPaneWindow : public CNavigationPane
{
public:
  explicit CQuantityPaneWindow(wxWindow* pParent) : CNavigationPane(pParent, "QuantityPane") {}
};
