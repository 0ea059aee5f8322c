// CStatic: a label (left, centred or right-aligned text) or a picture (SS_BITMAP) as a state object.
// A picture is named by its bitmap resource id or by a picture file, or is a bitmap object's picture
// (a file loaded through CBitmap, run-time pixels or a decoded DIB).
#pragma once

#include "Resources/Bitmap.h"
#include "Window/Wnd.h"

#include <memory>

class CStatic : public CWnd
{
public:
  // nBitmapID: the picture of a template item (0 for none), shown once the window exists.
  explicit CStatic(UINT nBitmapID = 0) { m_state.nBitmapID = nBitmapID; }

  using CWnd::Create;
  // A "Static" window; SS_* bits in dwStyle.
  BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

  // The picture of a bitmap resource (0 clears it); returns the previous id.
  UINT SetBitmapID(UINT nBitmapID);
  UINT GetBitmapID() const;
  // A picture file (PNG, JPEG, BMP) shown in place of a resource bitmap; empty clears it.
  void SetPictureFile(const CString& path);
  CString GetPictureFile() const;
  // The picture of a bitmap object, kept while shown even when the object lets go of it; null (or
  // a stale handle) clears it. Returns the previous one.
  HBITMAP SetBitmap(HBITMAP hBitmap);
  HBITMAP GetBitmap() const;
  // TRUE while the static shows a picture.
  BOOL HasPicture() const;

  // Takes the picture of a static stand-in.
  void TakeOverFrom(CWnd& standIn) override;

protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
  struct CState
  {
    UINT nBitmapID = 0;
    CString strPictureFile;
    std::shared_ptr<const HBITMAP__> pBitmap;
  };
  CState m_state;
};
