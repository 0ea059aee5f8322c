// The workspace pages and their tabs.
#include "Frame/ChildFrame.h"

#include "Frame/TabArt.h"
#include "Frame/TabColours.h"
#include "Views/KsarViewBase.h"

#include <wx/sizer.h>

// Pages take a tab colour when built and receive their view through SetView; the notebook then
// derives its captions from those views. SetView leaves the captions alone, so UpdateContents has
// to run after it.
CMDIChildWndEx::CMDIChildWndEx(wxWindow* pParent)
    : wxPanel(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN),
      m_dwTabColour(NextTabColour())
{
}

CChildFrame::CChildFrame(wxWindow* pParent) : CMDIChildWndEx(pParent)
{
  // SetView adds to this sizer unchecked, so it must exist first.
  SetSizer(new wxBoxSizer(wxVERTICAL));
}

void CChildFrame::SetView(CKsarViewBase* pView)
{
  m_pView = pView;
  GetSizer()->Add(pView, 1, wxEXPAND);
  Layout();
}

CViewTabClientWnd::CViewTabClientWnd(wxWindow* pParent)
    : wxAuiNotebook(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS)
{
  // The notebook owns the art provider and deletes it.
  SetArtProvider(new CColourTabArt);
}

int CViewTabClientWnd::UpdateContents()
{
  const size_t nCount = GetPageCount();
  for (size_t i = 0; i < nCount; ++i)
  {
    const CChildFrame* pChild = GetChild(i);
    // A page without a view yet counts as 2-D.
    const bool b3D =
        pChild && pChild->GetActiveView() && pChild->GetActiveView()->GetKind() == KsarViewKind::View3D;
    SetPageText(i, b3D ? "3D View" : "2D View");
  }
  return static_cast<int>(nCount);
}

CChildFrame* CViewTabClientWnd::GetChild(size_t nIndex) const
{
  // Null for an index past the end and for a page of another class.
  return nIndex < GetPageCount() ? dynamic_cast<CChildFrame*>(GetPage(nIndex)) : nullptr;
}

CChildFrame* CViewTabClientWnd::GetActiveChild() const
{
  const int nSel = GetSelection();
  // With no page selected, -1 is caught before the unsigned cast.
  return nSel == wxNOT_FOUND ? nullptr : GetChild(static_cast<size_t>(nSel));
}
