// Labels and pictures.
#include "Controls/Static.h"

#include "Controls/StandIn.h"

// Gives a static control one picture from three possible sources: a resource id, a file path or a
// shared bitmap. Each setter clears the whole state before storing its own source, so at most one
// is set at a time, and then tells the peer.
BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

UINT CStatic::SetBitmapID(UINT nBitmapID)
{
  if (!Exists("SetBitmapID"))
    return 0;
  const UINT previous = m_state.nBitmapID;
  // Drops a picture file or shared bitmap too; the previous id must be read before this.
  m_state = CState{};
  m_state.nBitmapID = nBitmapID;
  NotifyPeer(WndAspect::Content);
  return previous;
}

UINT CStatic::GetBitmapID() const
{
  return Exists("GetBitmapID") ? m_state.nBitmapID : 0;
}

void CStatic::SetPictureFile(const CString& path)
{
  if (!Exists("SetPictureFile"))
    return;
  m_state = CState{};
  m_state.strPictureFile = path;
  NotifyPeer(WndAspect::Content);
}

CString CStatic::GetPictureFile() const
{
  return Exists("GetPictureFile") ? m_state.strPictureFile : CString();
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
  if (!Exists("SetBitmap"))
    return nullptr;
  // The state holds a pointer to const, hence the cast. The returned handle is a bare pointer and
  // does not keep the picture alive.
  const HBITMAP previous = const_cast<HBITMAP>(m_state.pBitmap.get());
  m_state = CState{};
  m_state.pBitmap = CBitmap::SharePicture(hBitmap);
  NotifyPeer(WndAspect::Content);
  return previous;
}

HBITMAP CStatic::GetBitmap() const
{
  return Exists("GetBitmap") ? const_cast<HBITMAP>(m_state.pBitmap.get()) : nullptr;
}

BOOL CStatic::HasPicture() const
{
  return Exists("HasPicture") && (m_state.nBitmapID != 0 || !m_state.strPictureFile.IsEmpty() || m_state.pBitmap);
}

void CStatic::TakeOverFrom(CWnd& standIn)
{
  TakeOverState(*this, standIn, &CStatic::m_state);
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // Also clears an id given to the constructor, so a window created later from the same object
  // starts without a picture.
  if (message == WM_DESTROY)
    m_state = CState{};
  return CWnd::DefWindowProc(message, wParam, lParam);
}
