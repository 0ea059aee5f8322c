// The take-over of a stand-in in data exchange: the window's common state, and the control's own
// state when the stand-in is of the control's class.
#pragma once

#include "Window/Wnd.h"

// standIn as a T when it is one, is not self and has a window; nullptr otherwise (then only the
// window's common state is taken over).
template <class T> T* StandInOf(CWnd& standIn, const T& self)
{
  auto* p = dynamic_cast<T*>(&standIn);
  return p && p != &self && p->GetSafeHwnd() ? p : nullptr;
}

// Takes over standIn's window and, when it is a T with a window, its state (the member state).
template <class T, class S> void TakeOverState(T& self, CWnd& standIn, S T::*state)
{
  if (T* p = StandInOf<T>(standIn, self))
    self.*state = p->*state;
  self.CWnd::TakeOverFrom(standIn);
}
