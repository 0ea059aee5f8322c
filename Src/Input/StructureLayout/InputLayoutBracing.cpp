// The bracing placement page: its template and its tree refresh.
#include "StructureLayout/InputLayoutBracing.h"

#include "InputTreeRefill.h"
#include "KsarInputStd.h"

#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

CInputLayoutBracing::CInputLayoutBracing() : CKsarInputBaseDlg(IDD)
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.strCaption = "브레이싱 배치";
  t.size = {250, 60};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  // BottomBar() works on t through the temporary layout, so it has to run before t is registered;
  // the page itself hands its base nothing but the IDD.
  CTemplateLayout(t).BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

void CInputLayoutBracing::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}
