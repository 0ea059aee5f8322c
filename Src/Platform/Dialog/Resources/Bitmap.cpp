// CBitmap: pictures from program files, from RGBA pixels and from in-memory DIBs.
#include "Resources/Bitmap.h"

#include "ProgramFolders.h"
#include "Resources/Dib.h"
#include "Resources/ResourceTable.h"

#include <cstdio>
#include <cstring>

// Gives a bitmap object its picture, which is a shared record. The loading and creating methods
// fill a new record and end in Hold, which refuses when a picture is already held, so the object
// must be emptied before it takes another. A picture from a file keeps only its path, size and
// format, while RGBA and DIB pictures keep their pixels in memory.
BOOL CBitmap::Hold(std::shared_ptr<HBITMAP__> picture)
{
  if (m_picture || !picture)
    return FALSE;
  m_picture = std::move(picture);
  return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
  const CString* pFile = CResourceTable::Get().FindBitmapFile(nIDResource);
  // An id without a table entry fails, but a listed file that cannot be found still succeeds, with
  // an empty picture.
  return pFile && LoadPictureFile(*pFile);
}

BOOL CBitmap::LoadPictureFile(LPCTSTR lpszName, int cx, int cy)
{
  if (m_picture)
    return FALSE;
  auto picture = std::make_shared<HBITMAP__>();
  const CString name = lpszName ? lpszName : "";
  const CString path = FindProgramFile(name);
  CString reason;
  const CPictureFileInfo info =
    path.IsEmpty() ? CPictureFileInfo() : ReadPictureFileInfo(path, &reason);
  if (info.eFormat == PictureFormat::None)
  {
    // A missing picture is drawn empty rather than failing the window that shows it.
    std::fprintf(stderr, "picture \"%s\" shown empty: %s\n", name.GetString(),
                 path.IsEmpty() ? "not found in the program folders" : reason.GetString());
    // cx and cy count only here, as the size of the empty picture; a file that could be read
    // brings its own.
    picture->nWidth = cx;
    picture->nHeight = cy;
  }
  else
  {
    picture->nWidth = info.nWidth;
    picture->nHeight = info.nHeight;
    picture->eFormat = info.eFormat;
    picture->strFile = path;
  }
  return Hold(std::move(picture));
}

BOOL CBitmap::CreateFromRgba(int nWidth, int nHeight, const BYTE* pRgba)
{
  if (m_picture || !pRgba || nWidth < 1 || nWidth > kMaxDibSide || nHeight < 1 || nHeight > kMaxDibSide)
    return FALSE;
  auto picture = std::make_shared<HBITMAP__>();
  picture->nWidth = nWidth;
  picture->nHeight = nHeight;
  // The buffer must hold four bytes for each pixel, 1024 for a 16x16 picture. Widening the first
  // factor makes the whole product a size_t.
  picture->rgba.assign(pRgba, pRgba + std::size_t(nWidth) * nHeight * 4);
  return Hold(std::move(picture));
}

BOOL CBitmap::CreateFromDib(const void* pBytes, std::size_t nSize, CString* pReason)
{
  // Tested before decoding, so a refusal for this reason leaves pReason unwritten.
  if (m_picture)
    return FALSE;
  CRgbaPixels pixels;
  if (!DecodeDib(pBytes, nSize, pixels, pReason))
    return FALSE;
  auto picture = std::make_shared<HBITMAP__>();
  picture->nWidth = pixels.nWidth;
  picture->nHeight = pixels.nHeight;
  picture->rgba = std::move(pixels.rgba);
  return Hold(std::move(picture));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
  if (!m_picture || !pBitMap)
    return 0;
  pBitMap->bmType = 0;
  pBitMap->bmWidth = m_picture->nWidth;
  pBitMap->bmHeight = m_picture->nHeight;
  // Rows follow each other without padding: 10 pixels take 40 bytes.
  pBitMap->bmWidthBytes = m_picture->nWidth * 4;
  pBitMap->bmPlanes = 1;
  pBitMap->bmBitsPixel = 32;
  // Null for a picture from a file, whose pixels are not held here. Otherwise it points into the
  // record's own buffer and is valid only as long as that record lives.
  pBitMap->bmBits = m_picture->rgba.empty() ? nullptr : m_picture->rgba.data();
  return sizeof(BITMAP);
}

BOOL CBitmap::DeleteObject()
{
  if (!m_picture)
    return FALSE;
  // Gives up this object's share only; the record lives on while another holder has one.
  m_picture.reset();
  return TRUE;
}

BOOL CBitmap::Attach(HBITMAP hBitmap) { return Hold(HBITMAP__::Share(hBitmap)); }

HBITMAP CBitmap::Detach()
{
  HBITMAP h = m_picture.get();
  m_picture.reset();
  return h;
}
