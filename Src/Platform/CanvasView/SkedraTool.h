// CSkedraTool: the view's embedded tool object. The view calls it first with every typed letter; a
// letter abandons a two-pick mode that has its first point, so the letter's command starts afresh.
#pragma once

#include "Types.h"

class CSkedraGLView;

class CSkedraTool
{
public:
  // TRUE when the tool ended a mode half done.
  BOOL OnChar(CSkedraGLView& view, UINT nChar);
};
