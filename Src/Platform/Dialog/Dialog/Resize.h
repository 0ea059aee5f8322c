// Resize anchors: each registered control keeps its initial rectangle plus the change of its
// parent's client size times a fraction pair, applied to its top-left and bottom-right corners
// separately. CXTResizeDialog is a dialog that resizes its controls so on WM_SIZE.
#pragma once

#include "Dialog/Dialog.h"

#include <vector>

// A fraction of the size change: (0, 0) keeps the corner, (1, 1) moves it with the bottom right.
struct CXTResizePoint
{
  double x = 0;
  double y = 0;
};

// clang-format off
inline constexpr CXTResizePoint SZ_TOP_LEFT{0, 0};
inline constexpr CXTResizePoint SZ_TOP_CENTER{0.5, 0};
inline constexpr CXTResizePoint SZ_TOP_RIGHT{1, 0};
inline constexpr CXTResizePoint SZ_MIDDLE_LEFT{0, 0.5};
inline constexpr CXTResizePoint SZ_MIDDLE_CENTER{0.5, 0.5};
inline constexpr CXTResizePoint SZ_MIDDLE_RIGHT{1, 0.5};
inline constexpr CXTResizePoint SZ_BOTTOM_LEFT{0, 1};
inline constexpr CXTResizePoint SZ_BOTTOM_CENTER{0.5, 1};
inline constexpr CXTResizePoint SZ_BOTTOM_RIGHT{1, 1};
// clang-format on

class CXTResize
{
public:
  explicit CXTResize(CWnd* pWnd) : m_pResizeWnd(pWnd) {}
  virtual ~CXTResize() = default;

  // Registers the window's control nID with its current rectangle and the window's current client
  // size. FALSE when the window has no such control.
  BOOL SetResize(UINT nID, const CXTResizePoint& topLeft, const CXTResizePoint& bottomRight);
  // Accepted and kept; the anchors do not use them.
  void SetMinSize(CSize size) { m_minSize = size; }
  void SetFlag(UINT nFlags) { m_nFlags = nFlags; }
  CSize GetMinSize() const { return m_minSize; }
  UINT GetFlag() const { return m_nFlags; }

  // Moves every registered control for the window's current client size; nothing at all when one
  // of them no longer exists as a window.
  void Size();
  // Forgets the registered controls (a new window registers them anew).
  void RemoveAllControls() { m_items.clear(); }
  // The smallest client size, at most the present one, down to which the window's shown controls keep
  // apart as they are now: below it two shown controls that do not meet now would meet, one inside
  // the window now would cross its edge, or one that stretches would keep less than 48 pixels of
  // its width or height (all of it when it was laid out smaller).
  // Controls not registered stay where they are. Each direction is taken with the other at its
  // present size.
  CSize GetSmallestClientSize() const;

private:
  struct Item
  {
    UINT nID = 0;
    HWND hWnd = nullptr;
    CRect initial;
    CSize parentSize;
    CXTResizePoint topLeft;
    CXTResizePoint bottomRight;
  };

  CWnd* m_pResizeWnd;
  std::vector<Item> m_items;
  CSize m_minSize;
  UINT m_nFlags = 0;
};

class CXTResizeDialog : public CDialog, public CXTResize
{
  DECLARE_MESSAGE_MAP()

public:
  CXTResizeDialog() : CXTResize(this) {}
  explicit CXTResizeDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd), CXTResize(this) {}

  // Forgets the anchors of an earlier window, then the base initialisation.
  BOOL OnInitDialog() override;

protected:
  void OnSize(UINT nType, int cx, int cy);
};
