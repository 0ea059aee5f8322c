// The wait cursor on wx: the toolkit's busy cursor while the program works.
#pragma once

#include "WaitCursor.h"

class CWxWaitCursor : public IWaitCursorService
{
protected:
  void OnShow() override;
  void OnRestore() override;
};
