// The template item kinds and the control classes that stand in for them.
#include "Dialog/TemplateControls.h"

std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item)
{
  switch (item.kind)
  {
  default:
    return std::make_unique<CWnd>();
  }
}
