// Labels and pictures.
#include "Controls/Static.h"

#include "Controls/StandIn.h"

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

UINT CStatic::SetBitmapID(UINT nBitmapID)
{
  if (!Exists("SetBitmapID"))
    return 0;
  const UINT previous = m_state.nBitmapID;
  m_state.nBitmapID = nBitmapID;
  m_state.strPictureFile.Empty();
  NotifyPeer(WndAspect::Content);
  return previous;
}

UINT CStatic::GetBitmapID() const { return Exists("GetBitmapID") ? m_state.nBitmapID : 0; }

void CStatic::SetPictureFile(const CString& path)
{
  if (!Exists("SetPictureFile"))
    return;
  m_state.strPictureFile = path;
  m_state.nBitmapID = 0;
  NotifyPeer(WndAspect::Content);
}

CString CStatic::GetPictureFile() const { return Exists("GetPictureFile") ? m_state.strPictureFile : CString(); }

BOOL CStatic::HasPicture() const
{
  return Exists("HasPicture") && (m_state.nBitmapID != 0 || !m_state.strPictureFile.IsEmpty());
}

void CStatic::TakeOverFrom(CWnd& standIn)
{
  if (auto* pStatic = StandInOf<CStatic>(standIn, *this))
    m_state = pStatic->m_state;
  CWnd::TakeOverFrom(standIn);
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}
