// The canvas view control: view window, zoom history, display freeze and the user's navigation.
#include "SkedraView.h"

#include "Dialog/DataExchange.h"

#include <cmath>

namespace
{
constexpr double kZoomAllMargin = 0.05;     // of the extent's size, each side
constexpr double kEmptyWindowSize = 1000.0; // drawing units, for an extent without size
constexpr double kWheelStepFactor = 1.2;
constexpr std::size_t kHistoryDepth = 20;
// Zooms stop before the scale leaves what doubles map sensibly (drawing units of the window's larger
// side).
constexpr double kSmallestWindow = 1e-6;
constexpr double kLargestWindow = 1e12;

bool IsFiniteRect(const CDRect& r)
{
  return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

// Extent order whatever the orientation given.
CDRect Normalised(const CDRect& r)
{
  return {std::fmin(r.left, r.right), std::fmin(r.top, r.bottom), std::fmax(r.left, r.right),
          std::fmax(r.top, r.bottom)};
}

bool IsZoomable(const CDRect& r)
{
  const double side = std::fmax(std::fabs(r.right - r.left), std::fabs(r.bottom - r.top));
  return IsFiniteRect(r) && side >= kSmallestWindow && side <= kLargestWindow;
}

CDRect ScaledAbout(const CDRect& r, const CDPoint& fixed, double f)
{
  return {fixed.x + (r.left - fixed.x) * f, fixed.y + (r.top - fixed.y) * f,
          fixed.x + (r.right - fixed.x) * f, fixed.y + (r.bottom - fixed.y) * f};
}
} // namespace

const CMessageMap* CSkedraView::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CSkedraView>(CWnd::GetThisMessageMap()).OnSize(&CSkedraView::OnSize).Build();
  return &map;
}

CSkedraView::~CSkedraView() = default;

BOOL CSkedraView::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
  return CWnd::Create(GetDefaultClassName(), "", dwStyle, rect, pParentWnd, nID);
}

void CSkedraView::TakeOverFrom(CWnd& standIn)
{
  CWnd::TakeOverFrom(standIn);
  m_bSized = false; // the template's rectangle is the client until the first size
}

void CSkedraView::SetViewRect(const CDRect& rect)
{
  if (IsFiniteRect(rect))
    ChangeWindow(Normalised(rect), false);
}

void CSkedraView::ZoomAll()
{
  const CSkedraExtent& e = m_skedra.GetExtent();
  const double width = e.GetWidth();
  const double height = e.GetHeight();
  if (e.bEmpty || (width <= 0.0 && height <= 0.0))
  {
    const CDPoint c(0.5 * (e.dMinX + e.dMaxX), 0.5 * (e.dMinY + e.dMaxY));
    const double half = 0.5 * kEmptyWindowSize;
    ChangeWindow({c.x - half, c.y - half, c.x + half, c.y + half}, false);
    return;
  }
  const double mx = width * kZoomAllMargin;
  const double my = height * kZoomAllMargin;
  ChangeWindow({e.dMinX - mx, e.dMinY - my, e.dMaxX + mx, e.dMaxY + my}, false);
}

void CSkedraView::RedrawAll()
{
  RequestRepaint();
}

void CSkedraView::ZoomPlusNegaExt(BOOL bIn, double factor)
{
  const double f = bIn ? 1.0 - factor : 1.0 + factor;
  if (!std::isfinite(factor) || factor < 0.0 || f <= 0.0)
    return;
  const CDRect next = ScaledAbout(m_rcView, m_rcView.GetCenter(), f);
  if (IsZoomable(next))
    ChangeWindow(next, false);
}

BOOL CSkedraView::ZoomPrevious()
{
  if (m_history.empty())
    return FALSE;
  m_rcView = m_history.back();
  m_history.pop_back();
  m_bUserRun = false;
  RequestRepaint();
  return TRUE;
}

void CSkedraView::SetDFEnable(int nFlag, BOOL bEnable)
{
  if (nFlag < 0 || nFlag > 31)
    return;
  const DWORD bit = DWORD(1) << nFlag;
  m_dwDisplayFlags = bEnable ? (m_dwDisplayFlags | bit) : (m_dwDisplayFlags & ~bit);
}

BOOL CSkedraView::IsDFEnable(int nFlag) const
{
  if (nFlag < 0 || nFlag > 31)
    return FALSE;
  return (m_dwDisplayFlags >> nFlag) & 1 ? TRUE : FALSE;
}

CSize CSkedraView::GetViewClientSize() const
{
  if (m_bSized || !GetSafeHwnd())
    return m_sizeClient;
  CRect rc;
  GetClientRect(&rc);
  return {rc.Width(), rc.Height()};
}

CSkedraViewMapping CSkedraView::GetMapping() const
{
  const CSize size = GetViewClientSize();
  return CSkedraViewMapping::Fit(m_rcView, size.cx, size.cy);
}

void CSkedraView::Freeze()
{
  if (m_nFreeze++ == 0)
    m_skedra.FixEtt(1);
}

void CSkedraView::UnFreeze()
{
  if (m_nFreeze == 0 || --m_nFreeze > 0)
    return;
  m_skedra.FixEtt(0);
  if (m_bRepaintHeld)
    RequestRepaint();
}

void CSkedraView::UserWheel(CPoint clientPoint, int nSteps)
{
  if (nSteps == 0)
    return;
  UserZoomAbout(ClientToModel(CDPoint(clientPoint.x, clientPoint.y)), std::pow(kWheelStepFactor, -nSteps));
}

void CSkedraView::UserZoomAbout(const CDPoint& fixed, double f)
{
  if (!std::isfinite(f) || f <= 0.0 || f == 1.0)
    return;
  const CDRect next = ScaledAbout(m_rcView, fixed, f);
  if (IsZoomable(next))
    ChangeWindow(next, true);
}

void CSkedraView::UserPan(int dx, int dy)
{
  if (dx == 0 && dy == 0)
    return;
  const double scale = GetMapping().dScale;
  const double mx = dx / scale;
  const double my = dy / scale;
  ChangeWindow({m_rcView.left - mx, m_rcView.top + my, m_rcView.right - mx, m_rcView.bottom + my}, true);
}

void CSkedraView::UserSized(int cx, int cy)
{
  const CSize old = GetViewClientSize();
  if (m_bSized && old.cx == cx && old.cy == cy)
    return;
  const CSkedraViewMapping before = GetMapping();
  const bool hadSize = old.cx > 0 && old.cy > 0;
  m_bSized = true;
  m_sizeClient = CSize(cx, cy);
  if (hadSize && cx > 0 && cy > 0)
    m_rcView = MakeViewWindow(m_rcView.GetCenter(), before.dScale, cx, cy);
  RequestRepaint();
}

void CSkedraView::OnSize(UINT, int cx, int cy)
{
  UserSized(cx, cy);
}

void CSkedraView::ChangeWindow(const CDRect& rect, bool bUserRun)
{
  if (!(bUserRun && m_bUserRun))
  {
    m_history.push_back(m_rcView);
    if (m_history.size() > kHistoryDepth)
      m_history.pop_front();
  }
  m_bUserRun = bUserRun;
  m_rcView = rect;
  RequestRepaint();
}

void CSkedraView::RequestRepaint()
{
  if (IsFrozen())
  {
    m_bRepaintHeld = true;
    return;
  }
  m_bRepaintHeld = false;
  if (GetSafeHwnd())
    Invalidate(FALSE);
}

void DDX_SkedraControl(CDataExchange* pDX, int nIDC, CSkedraView& view)
{
  DDX_Control(pDX, nIDC, view);
}
