// The template item kinds and the control classes that stand in for them.
#include "Dialog/TemplateControls.h"

#include "Grid/GridCtrl.h"
#include "PropertyGrid/PropertyGrid.h"

std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item)
{
  switch (item.kind)
  {
  case DialogItemKind::Grid:
    return std::make_unique<CGridCtrl>();
  case DialogItemKind::PropertyGrid:
    return std::make_unique<CXTPPropertyGrid>();
  case DialogItemKind::Custom:
    if (item.strClassName == "MFCGridCtrl")
      return std::make_unique<CGridCtrl>();
    return std::make_unique<CWnd>();
  default:
    return std::make_unique<CWnd>();
  }
}
