// The pages of the document workspace: CMDIChildWndEx (a page with a tab colour), CChildFrame (the
// page that holds one view), CViewTabClientWnd (the tabbed workspace over the pages) and
// CDockingFrameWnd (a view moved into a docking pane).
#pragma once

#include "Types.h"

#include <wx/aui/auibook.h>
#include <wx/panel.h>

class CKsarViewBase;

class CMDIChildWndEx : public wxPanel
{
public:
  // The child takes the next of the eight tab colours (TabColours.h).
  explicit CMDIChildWndEx(wxWindow* pParent);

  // The tab's colour: 0x1000000-0x1000007, or kNoTabColour for the art's own.
  DWORD GetTabColour() const { return m_dwTabColour; }
  void SetTabColour(DWORD dwColour) { m_dwTabColour = dwColour; }

private:
  DWORD m_dwTabColour;
};

class CChildFrame : public CMDIChildWndEx
{
public:
  explicit CChildFrame(wxWindow* pParent);

  // The page's view, made as a child of the page; it fills the page.
  void SetView(CKsarViewBase* pView);
  CKsarViewBase* GetActiveView() const { return m_pView; }

private:
  CKsarViewBase* m_pView = nullptr;
};

class CViewTabClientWnd : public wxAuiNotebook
{
public:
  explicit CViewTabClientWnd(wxWindow* pParent);

  // Captions every tab "3D View" when its page shows the 3-D view, "2D View" otherwise; the tab count.
  int UpdateContents();
  CChildFrame* GetChild(size_t nIndex) const;
  CChildFrame* GetActiveChild() const;
};

class CDockingFrameWnd : public wxPanel
{
public:
  explicit CDockingFrameWnd(wxWindow* pParent) : wxPanel(pParent) {}

  int m_bHas3DView = 0; // the view moved into the frame is the 3-D view
  void SetHas3DView() { m_bHas3DView = 1; }
};
