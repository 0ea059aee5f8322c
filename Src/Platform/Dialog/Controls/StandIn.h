// The stand-in a control takes over in data exchange, as the control's own class.
#pragma once

#include "Window/Wnd.h"

// standIn as a T when it is one, is not self and has a window; nullptr otherwise (then only the
// window's common state is taken over).
template <class T>
T* StandInOf(CWnd& standIn, const T& self)
{
  auto* p = dynamic_cast<T*>(&standIn);
  return p && p != &self && p->GetSafeHwnd() ? p : nullptr;
}
