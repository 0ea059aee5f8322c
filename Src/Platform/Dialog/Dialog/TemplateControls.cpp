// The template item kinds and the control classes that stand in for them.
#include "Dialog/TemplateControls.h"

#include "PropertyGrid/PropertyGrid.h"

std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item)
{
  switch (item.kind)
  {
  case DialogItemKind::PropertyGrid:
    return std::make_unique<CXTPPropertyGrid>();
  default:
    return std::make_unique<CWnd>();
  }
}
