// CBitmap: a picture as plain state. A picture from a file keeps the file's path and the pixel
// size read from its header (the front end decodes it; headless nothing is decoded); a picture
// made at run time keeps its RGBA pixels. A missing or unreadable file gives an empty picture.
#pragma once

#include "Resources/LiveHandles.h"
#include "Resources/PictureFile.h"

#include <cstddef>
#include <memory>
#include <vector>

// The picture behind an HBITMAP, shared by every object that holds the handle.
struct HBITMAP__ : CLiveHandle<HBITMAP__>
{
  int nWidth = 0;
  int nHeight = 0;
  PictureFormat eFormat = PictureFormat::None; // format of strFile
  CString strFile;                             // full path of the picture file, empty otherwise
  std::vector<BYTE> rgba;                      // run-time pixels: nWidth × nHeight × 4, rows from the top

  // Neither a file nor pixels: nothing is drawn, the size stays.
  bool IsEmpty() const { return strFile.IsEmpty() && rgba.empty(); }
};
using HBITMAP = HBITMAP__*;

// What GetBitmap reports: every picture reads as 32 bits per pixel, one plane.
struct BITMAP
{
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr; // the RGBA pixels of a run-time picture, else null
};

class CBitmap
{
public:
  CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // The picture of a registered bitmap id, its file found with FindProgramFile. FALSE for an id
  // without a registered file; a missing file or one that is not a PNG, JPEG or BMP gives TRUE and
  // an empty 0 × 0 picture, with a line on stderr.
  BOOL LoadBitmap(UINT nIDResource);
  // The picture of a program file (PNG, JPEG or BMP, a name as FindProgramFile takes it); a missing
  // or unreadable file gives an empty picture of cx × cy and a line on stderr. Always TRUE unless
  // this object already holds a bitmap.
  BOOL LoadPictureFile(LPCTSTR lpszName, int cx = 0, int cy = 0);
  // A run-time picture of width × height RGBA pixels (rows from the top); FALSE for sizes outside
  // 1-16384, null pixels, or when this object already holds a bitmap.
  BOOL CreateFromRgba(int nWidth, int nHeight, const BYTE* pRgba);
  // A run-time picture decoded from an in-memory DIB (header, colour table, pixels). A header that
  // does not pass every check gives FALSE and no bitmap, with the reason in *pReason when given.
  BOOL CreateFromDib(const void* pBytes, std::size_t nSize, CString* pReason = nullptr);

  // Size and format as BITMAP; returns sizeof(BITMAP), 0 without a bitmap.
  int GetBitmap(BITMAP* pBitMap) const;
  BOOL DeleteObject();
  HBITMAP GetSafeHandle() const { return m_picture.get(); }
  operator HBITMAP() const { return m_picture.get(); }
  // Shares the picture of a live handle (FALSE for a null or stale one) / lets go of it.
  BOOL Attach(HBITMAP hBitmap);
  HBITMAP Detach();
  // The picture behind a handle, for controls that keep showing it; null for a null or stale one.
  static std::shared_ptr<const HBITMAP__> SharePicture(HBITMAP hBitmap) { return HBITMAP__::Share(hBitmap); }

private:
  BOOL Hold(std::shared_ptr<HBITMAP__> picture);

  std::shared_ptr<HBITMAP__> m_picture;
};
