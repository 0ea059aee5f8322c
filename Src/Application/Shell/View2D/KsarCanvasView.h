// CKsarCanvasView: the canvas view of the 2-D view. Its timers reach the view's logic through onTimer.
#pragma once

#include "SkedraGLView.h"

#include <functional>

class CKsarCanvasView : public CSkedraGLView
{
  DECLARE_MESSAGE_MAP()

public:
  std::function<void(UINT_PTR nIDEvent)> onTimer;

private:
  void OnTimer(UINT_PTR nIDEvent);
};
