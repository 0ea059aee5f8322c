// CImageList: a list of equally sized images cut from picture strips, as the trees and panes use
// them, and the drag-image calls, recorded so the front end can show the drag and tests can read it.
#pragma once

#include "Resources/Bitmap.h"
#include "Window/Geometry.h"

#include <memory>
#include <vector>

class CWnd;

// clang-format off
inline constexpr UINT ILC_MASK    = 0x0001;
inline constexpr UINT ILC_COLOR   = 0x0000;
inline constexpr UINT ILC_COLOR4  = 0x0004;
inline constexpr UINT ILC_COLOR8  = 0x0008;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;
// clang-format on

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

struct IMAGEINFO
{
  HBITMAP hbmImage = nullptr; // the strip the image was cut from
  HBITMAP hbmMask = nullptr;  // its mask strip, null when the image has none or a mask colour
  RECT rcImage{};             // the image inside the strip
};

// One drag-image call, in the order made.
enum class ImageDragCall : int { BeginDrag, DragEnter, DragMove, DragLeave, EndDrag };
struct CImageDragRecord
{
  ImageDragCall eCall = ImageDragCall::BeginDrag;
  CPoint point;          // hot spot (BeginDrag) or position (DragEnter, DragMove)
  HWND hWnd = nullptr;   // the locked window (DragEnter, DragLeave)
  int nImage = -1;       // BeginDrag
};

class CImageList
{
public:
  CImageList() = default;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // An empty list of cx × cy images; nFlags, nInitial and nGrow are accepted. FALSE for sizes
  // below 1 or when this object already holds a list.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // A list of the images of bitmap nBitmapID, cut cx wide (as high as the picture), with crMask
  // the transparent colour. FALSE for an unregistered id; a missing picture file gives a list of
  // cx × cx images without any image.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  BOOL DeleteImageList();
  BOOL IsCreated() const { return m_cx > 0; }

  // Adds the images of a strip (its width / cx of them), with a mask strip or a mask colour.
  // Returns the index of the first image added, -1 when none could be added.
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  CSize GetImageSize() const { return {m_cx, m_cy}; }
  // FALSE for an image index outside the list.
  BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
  // The mask colour of an image, CLR_NONE when it has a mask strip or none.
  COLORREF GetMaskColor(int nImage) const;

  // The drag of one image of this list: begun, shown over a window, moved, hidden and ended.
  // Calls out of order (a move without a drag) do nothing and return FALSE.
  BOOL BeginDrag(int nImage, CPoint ptHotSpot);
  static BOOL DragEnter(CWnd* pWndLock, CPoint point);
  static BOOL DragMove(CPoint pt);
  static BOOL DragLeave(CWnd* pWndLock);
  static void EndDrag();
  // The drag calls since the last ClearDragRecord, and whether a drag runs.
  static const std::vector<CImageDragRecord>& GetDragRecord();
  static void ClearDragRecord();
  static BOOL IsDragging();

private:
  struct CImage
  {
    std::shared_ptr<const HBITMAP__> picture;
    std::shared_ptr<const HBITMAP__> mask;
    COLORREF crMask = CLR_NONE;
    int x = 0; // left of the image in the strip
  };
  int AddStrip(CBitmap* pbmImage, std::shared_ptr<const HBITMAP__> mask, COLORREF crMask);

  int m_cx = 0;
  int m_cy = 0;
  std::vector<CImage> m_images;
};
