// CSkedraGLView: the canvas view of the previews and the 2-D view. The GL flag is recorded for the
// callers that ask it; the view always draws through the same renderer as CSkedraView.
#pragma once

#include "SkedraView.h"

class CSkedraGLView : public CSkedraView
{
public:
  void SetGL(int nFlag) { m_bGL = nFlag != 0; }
  BOOL IsGL() const { return m_bGL ? TRUE : FALSE; }

protected:
  LPCTSTR GetDefaultClassName() const override { return "CSkedraGLView"; }

private:
  bool m_bGL = false;
};
