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

// One class per item, so each feature grows its own.
class CStartPane : public CNavigationPane
{
public:
  explicit CStartPane(wxWindow* pParent) : CNavigationPane(pParent, "StartPane") {}
};
class CSupportDetailPane : public CNavigationPane
{
public:
  explicit CSupportDetailPane(wxWindow* pParent) : CNavigationPane(pParent, "SupportDetailPane") {}
};
class CInputTreePane : public CNavigationPane
{
public:
  explicit CInputTreePane(wxWindow* pParent) : CNavigationPane(pParent, "InputTreePane") {}
};
class CDrawingListPane : public CNavigationPane
{
public:
  explicit CDrawingListPane(wxWindow* pParent) : CNavigationPane(pParent, "DrawingListPane") {}
};
class CRenderSettingPane : public CNavigationPane
{
public:
  explicit CRenderSettingPane(wxWindow* pParent) : CNavigationPane(pParent, "RenderSettingPane") {}
};
class CQuantityPane : public CNavigationPane
{
public:
  explicit CQuantityPane(wxWindow* pParent) : CNavigationPane(pParent, "QuantityPane") {}
};
