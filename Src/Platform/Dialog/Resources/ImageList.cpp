// CImageList: images cut from strips, and the recorded drag-image calls.
#include "Resources/ImageList.h"

#include "Window/Wnd.h"

namespace {

struct CDragState
{
  std::vector<CImageDragRecord> record;
  bool bDragging = false;
};

// One drag at a time, as the platform has it; the UI thread only.
CDragState& Drag()
{
  static CDragState state;
  return state;
}

} // namespace

BOOL CImageList::Create(int cx, int cy, UINT /*nFlags*/, int /*nInitial*/, int /*nGrow*/)
{
  if (IsCreated() || cx < 1 || cy < 1)
    return FALSE;
  m_cx = cx;
  m_cy = cy;
  return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
  CBitmap bitmap;
  if (IsCreated() || !bitmap.LoadBitmap(nBitmapID))
    return FALSE;
  const HBITMAP picture = bitmap;
  if (!Create(cx, picture->IsEmpty() ? cx : picture->nHeight, ILC_COLOR32 | ILC_MASK, 0, nGrow))
    return FALSE;
  Add(&bitmap, crMask);
  return TRUE;
}

BOOL CImageList::DeleteImageList()
{
  if (!IsCreated())
    return FALSE;
  m_cx = m_cy = 0;
  m_images.clear();
  return TRUE;
}

int CImageList::AddStrip(CBitmap* pbmImage, std::shared_ptr<const HBITMAP__> mask, COLORREF crMask)
{
  std::shared_ptr<const HBITMAP__> picture = pbmImage ? CBitmap::SharePicture(*pbmImage) : nullptr;
  if (!IsCreated() || !picture || picture->IsEmpty() || picture->nWidth < m_cx)
    return -1;
  const int first = GetImageCount();
  for (int x = 0; x + m_cx <= picture->nWidth; x += m_cx)
    m_images.push_back({picture, mask, crMask, x});
  return first;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
  return AddStrip(pbmImage, pbmMask ? CBitmap::SharePicture(*pbmMask) : nullptr, CLR_NONE);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) { return AddStrip(pbmImage, nullptr, crMask); }

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
  if (nImage < 0 || nImage >= GetImageCount() || !pImageInfo)
    return FALSE;
  const CImage& image = m_images[static_cast<std::size_t>(nImage)];
  pImageInfo->hbmImage = const_cast<HBITMAP>(image.picture.get());
  pImageInfo->hbmMask = const_cast<HBITMAP>(image.mask.get());
  pImageInfo->rcImage = CRect(image.x, 0, image.x + m_cx, m_cy);
  return TRUE;
}

COLORREF CImageList::GetMaskColor(int nImage) const
{
  if (nImage < 0 || nImage >= GetImageCount())
    return CLR_NONE;
  return m_images[static_cast<std::size_t>(nImage)].crMask;
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
  CDragState& drag = Drag();
  if (drag.bDragging || nImage < 0 || nImage >= GetImageCount())
    return FALSE;
  drag.bDragging = true;
  drag.record.push_back({ImageDragCall::BeginDrag, ptHotSpot, nullptr, nImage});
  return TRUE;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
  CDragState& drag = Drag();
  if (!drag.bDragging)
    return FALSE;
  drag.record.push_back({ImageDragCall::DragEnter, point, pWndLock ? pWndLock->GetSafeHwnd() : nullptr, -1});
  return TRUE;
}

BOOL CImageList::DragMove(CPoint pt)
{
  CDragState& drag = Drag();
  if (!drag.bDragging)
    return FALSE;
  drag.record.push_back({ImageDragCall::DragMove, pt, nullptr, -1});
  return TRUE;
}

BOOL CImageList::DragLeave(CWnd* pWndLock)
{
  CDragState& drag = Drag();
  if (!drag.bDragging)
    return FALSE;
  drag.record.push_back({ImageDragCall::DragLeave, CPoint(), pWndLock ? pWndLock->GetSafeHwnd() : nullptr, -1});
  return TRUE;
}

void CImageList::EndDrag()
{
  CDragState& drag = Drag();
  if (!drag.bDragging)
    return;
  drag.bDragging = false;
  drag.record.push_back({ImageDragCall::EndDrag, CPoint(), nullptr, -1});
}

const std::vector<CImageDragRecord>& CImageList::GetDragRecord() { return Drag().record; }

void CImageList::ClearDragRecord() { Drag().record.clear(); }

BOOL CImageList::IsDragging() { return Drag().bDragging; }
