// The anchor arithmetic of resizable dialogs.
#include "Dialog/Resize.h"

#include <algorithm>
#include <cmath>
#include <vector>

BOOL CXTResize::SetResize(UINT nID, const CXTResizePoint& topLeft, const CXTResizePoint& bottomRight)
{
  CWnd* pControl = m_pResizeWnd ? m_pResizeWnd->GetDlgItem(static_cast<int>(nID)) : nullptr;
  if (!pControl)
    return FALSE;
  Item item;
  item.nID = nID;
  item.hWnd = pControl->m_hWnd;
  pControl->GetWindowRect(&item.initial);
  m_pResizeWnd->ScreenToClient(&item.initial);
  CRect client;
  m_pResizeWnd->GetClientRect(&client);
  item.parentSize = client.Size();
  item.topLeft = topLeft;
  item.bottomRight = bottomRight;
  m_items.push_back(item);
  return TRUE;
}

void CXTResize::Size()
{
  if (!m_pResizeWnd)
    return;
  for (const Item& item : m_items)
    if (!IsWindow(item.hWnd))
      return;
  CRect client;
  m_pResizeWnd->GetClientRect(&client);
  for (const Item& item : m_items)
  {
    const double dx = client.Width() - item.parentSize.cx;
    const double dy = client.Height() - item.parentSize.cy;
    const CRect& r = item.initial;
    const auto move = [](int value, double delta, double fraction) {
      return value + static_cast<int>(std::lround(delta * fraction));
    };
    const CRect moved(move(r.left, dx, item.topLeft.x), move(r.top, dy, item.topLeft.y),
                      move(r.right, dx, item.bottomRight.x), move(r.bottom, dy, item.bottomRight.y));
    if (CWnd* pControl = CWnd::FromHandlePermanent(item.hWnd))
      pControl->MoveWindow(&moved);
  }
}

namespace
{
// Pixels a control that stretches with the window keeps at least of its width or height (a grid its
// heading and a row or two), or all of it when it was laid out smaller.
inline constexpr double kSmallestStretchedExtent = 48;

// A control's extent in one direction: its ends at the parent's size s are lo + fLo·(s − ref) and
// hi + fHi·(s − ref).
struct Span
{
  double lo = 0, hi = 0, fLo = 0, fHi = 0, ref = 0;
  double Lo(double s) const { return lo + fLo * (s - ref); }
  double Hi(double s) const { return hi + fHi * (s - ref); }
};

struct Box
{
  Span x, y;
};

// The smallest size in the direction `along` (present size nNow) for the rules of
// GetSmallestClientSize, the other direction at its present size nAcross.
double SmallestExtent(const std::vector<Box>& boxes, Span Box::*along, Span Box::*across, double nNow,
                      double nAcross)
{
  double smallest = 0;
  for (const Box& box : boxes)
  {
    const Span& s = box.*along;
    // The extent shrinks by (fHi − fLo) per pixel: it keeps a little of what it was laid out with.
    if (const double rate = s.fHi - s.fLo; rate > 0)
      smallest = std::max(smallest, s.ref - std::max(0.0, s.hi - s.lo - kSmallestStretchedExtent) / rate);
    // The near end moves towards the edge by fLo per pixel: it stops there.
    if (s.fLo > 0 && s.Lo(nNow) >= 0)
      smallest = std::max(smallest, nNow - s.Lo(nNow) / s.fLo);
    // The far end moves by fHi per pixel, the window's edge by one: the end stays inside.
    if (s.fHi < 1 && s.Hi(nNow) <= nNow)
      smallest = std::max(smallest, (s.Hi(nNow) - s.fHi * nNow) / (1 - s.fHi));
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = 0; j < boxes.size(); ++j)
    {
      const Span& a = boxes[i].*along;
      const Span& b = boxes[j].*along;
      const Span& aAcross = boxes[i].*across;
      const Span& bAcross = boxes[j].*across;
      // a before b, side by side across: the gap closes by fLo(b) − fHi(a) per pixel.
      const bool bSideBySide =
          aAcross.Lo(nAcross) < bAcross.Hi(nAcross) && bAcross.Lo(nAcross) < aAcross.Hi(nAcross);
      const double gap = b.Lo(nNow) - a.Hi(nNow);
      if (i == j || !bSideBySide || gap < 0)
        continue;
      if (const double rate = b.fLo - a.fHi; rate > 0)
        smallest = std::max(smallest, nNow - gap / rate);
    }
  return std::min(nNow, std::ceil(smallest - 1e-9));
}
} // namespace

CSize CXTResize::GetSmallestClientSize() const
{
  if (!m_pResizeWnd || !m_pResizeWnd->GetSafeHwnd())
    return CSize();
  CRect client;
  m_pResizeWnd->GetClientRect(&client);
  std::vector<Box> boxes;
  for (const CWnd* pChild : m_pResizeWnd->GetChildren())
  {
    if (!pChild || !pChild->GetSafeHwnd() || !(pChild->GetStyle() & WS_VISIBLE))
      continue;
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const Item& item) { return item.hWnd == pChild->m_hWnd; });
    if (found != m_items.end())
    {
      const CRect& r = found->initial;
      boxes.push_back({{double(r.left), double(r.right), found->topLeft.x, found->bottomRight.x,
                        double(found->parentSize.cx)},
                       {double(r.top), double(r.bottom), found->topLeft.y, found->bottomRight.y,
                        double(found->parentSize.cy)}});
      continue;
    }
    CRect r;
    pChild->GetWindowRect(&r);
    m_pResizeWnd->ScreenToClient(&r);
    boxes.push_back({{double(r.left), double(r.right), 0, 0, 0}, {double(r.top), double(r.bottom), 0, 0, 0}});
  }
  const double nWidth = client.Width();
  const double nHeight = client.Height();
  return CSize(static_cast<int>(SmallestExtent(boxes, &Box::x, &Box::y, nWidth, nHeight)),
               static_cast<int>(SmallestExtent(boxes, &Box::y, &Box::x, nHeight, nWidth)));
}

const CMessageMap* CXTResizeDialog::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CXTResizeDialog>(CDialog::GetThisMessageMap()).OnSize(&CXTResizeDialog::OnSize).Build();
  return &map;
}

BOOL CXTResizeDialog::OnInitDialog()
{
  RemoveAllControls();
  return CDialog::OnInitDialog();
}

void CXTResizeDialog::OnSize(UINT nType, int cx, int cy)
{
  CDialog::OnSize(nType, cx, cy);
  Size();
}
