// Small helpers of the canvas view tests: a peer that counts the repaints the view asks for, and a
// created view of a given client size.
#pragma once

#include "SkedraGLView.h"

#include <gtest/gtest.h>

#include <memory>

namespace canvas_view_test
{
class CRepaintCounter : public IWndPeer
{
public:
  explicit CRepaintCounter(int& count) : m_count(count) {}
  void OnModelChanged(CWnd&, WndAspect aspect) override
  {
    if (aspect == WndAspect::Redraw)
      ++m_count;
  }

private:
  int& m_count;
};

// A top-level view window of cx x cy pixels whose repaints are counted into repaints.
inline void CreateCountedView(CSkedraView& view, int cx, int cy, int& repaints)
{
  ASSERT_TRUE(view.Create(CRect(0, 0, cx, cy), nullptr, 0, WS_POPUP | WS_VISIBLE));
  view.AttachPeer(std::make_unique<CRepaintCounter>(repaints));
}

inline void ExpectRectNear(const CDRect& actual, const CDRect& expected, double tolerance)
{
  EXPECT_NEAR(actual.left, expected.left, tolerance);
  EXPECT_NEAR(actual.top, expected.top, tolerance);
  EXPECT_NEAR(actual.right, expected.right, tolerance);
  EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
}
} // namespace canvas_view_test
