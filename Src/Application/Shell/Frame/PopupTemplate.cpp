// The template of a shell popup dialog, registered once.
#include "Frame/PopupTemplate.h"

#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

void RegisterPopupTemplate(UINT nIDD, const char* pszCaption, const CSize& size,
                           const std::function<void(CTemplateLayout&)>& place)
{
  if (CResourceTable::Get().FindDialogTemplate(nIDD))
    return;
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = pszCaption;
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = size;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  place(layout);
  CResourceTable::Get().RegisterDialogTemplate(t);
}
