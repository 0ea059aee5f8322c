// Update rules of the page commands.
#include "Frame/PageCommandUpdate.h"

#include "EntryLinks/InputStdLink.h"

namespace
{

// With no current page the check is 0 for each command.
int CheckWhileCurrent(UINT nMenuId, CInputStdLink& input)
{
  const CInputPageLink* pCurrent = input.GetCurrentDialog();
  return pCurrent && pCurrent->GetMenuID() == nMenuId ? 1 : 0;
}

} // namespace

void UpdatePageCommand(UINT nId, CInputStdLink& input, CCommandUpdate& update)
{
  if (nId == 1268)
  {
    update.bEnable = TRUE;
    update.nCheck = input.GetAnnotationSwitch() ? 1 : 0;
    return;
  }
  if (nId >= kFirstInputMenuId && nId <= kLastInputMenuId)
  {
    // The first page is enabled without asking the input manager, so the workflow always has an
    // entry point.
    update.bEnable = nId == kFirstInputMenuId || input.IsEnableDialog(nId) ? TRUE : FALSE;
    update.nCheck = CheckWhileCurrent(nId, input);
    return;
  }
  if (nId >= kFirstSetupMenuId && nId <= kLastSetupMenuId)
  {
    update.bEnable = TRUE;
    update.nCheck = CheckWhileCurrent(nId, input);
    return;
  }
  const int nMenu = MenuIdOfRibbonCommand(nId);
  // A negative menu id means the command belongs to no page; update is left exactly as the caller
  // passed it.
  if (nMenu < 0)
    return;
  // No page under this menu id disables the command, just as a cleared used flag does.
  const CInputPageLink* pPage = input.GetDialogByMenuID(static_cast<UINT>(nMenu));
  update.bEnable = pPage && pPage->GetUseFlag() ? TRUE : FALSE;
  update.nCheck = CheckWhileCurrent(static_cast<UINT>(nMenu), input);
}
