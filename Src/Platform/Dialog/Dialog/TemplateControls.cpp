// The template item kinds and the control classes that stand in for them.
#include "Dialog/TemplateControls.h"

#include "Controls/Button.h"
#include "Controls/ComboBox.h"
#include "Controls/Edit.h"
#include "Controls/ListBox.h"
#include "Controls/ListCtrl.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "Grid/GridCtrl.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Tree/TreeListCtrl.h"

std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item)
{
  switch (item.kind)
  {
  case DialogItemKind::PushButton:
  case DialogItemKind::DefPushButton:
  case DialogItemKind::CheckBox:
  case DialogItemKind::AutoCheckBox:
  case DialogItemKind::ThreeState:
  case DialogItemKind::AutoRadioButton:
  case DialogItemKind::GroupBox: return std::make_unique<CButton>();
  case DialogItemKind::StaticLeft:
  case DialogItemKind::StaticCenter:
  case DialogItemKind::StaticRight: return std::make_unique<CStatic>();
  case DialogItemKind::Picture: return std::make_unique<CStatic>(item.nBitmapID);
  case DialogItemKind::Edit: return std::make_unique<CEdit>();
  case DialogItemKind::ComboBox: return std::make_unique<CComboBox>();
  case DialogItemKind::ListBox: return std::make_unique<CListBox>();
  case DialogItemKind::Spin: return std::make_unique<CSpinButtonCtrl>();
  case DialogItemKind::Slider: return std::make_unique<CSliderCtrl>();
  case DialogItemKind::Progress: return std::make_unique<CProgressCtrl>();
  // Every tab strip of the program's templates is the toolkit's, which reports a change with 10048.
  case DialogItemKind::TabStrip: return std::make_unique<CXTTabCtrl>();
  case DialogItemKind::Tree: return std::make_unique<CTreeCtrl>();
  case DialogItemKind::TreeList: return std::make_unique<CTreeListCtrl>();
  case DialogItemKind::PropertyGrid: return std::make_unique<CXTPPropertyGrid>();
  case DialogItemKind::Grid: return std::make_unique<CGridCtrl>();
  case DialogItemKind::Custom:
    if (item.strClassName == "MFCGridCtrl")
      return std::make_unique<CGridCtrl>();
    // A list view can be realised before its page takes it over (pages made after the sheet).
    if (item.strClassName == "SysListView32")
      return std::make_unique<CListCtrl>();
    return std::make_unique<CWnd>();
  default:
    return std::make_unique<CWnd>();
  }
}
