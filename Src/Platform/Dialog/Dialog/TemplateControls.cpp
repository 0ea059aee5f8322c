// The template item kinds and the control classes that stand in for them.
#include "Dialog/TemplateControls.h"

#include "Tree/TreeListCtrl.h"

std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item)
{
  switch (item.kind)
  {
  case DialogItemKind::Tree:
    return std::make_unique<CTreeCtrl>();
  case DialogItemKind::TreeList:
    return std::make_unique<CTreeListCtrl>();
  default:
    return std::make_unique<CWnd>();
  }
}
