// The busy cursor: the service counts the nesting, so each show has exactly one restore.
#include "WxWaitCursor.h"

#include <wx/utils.h>

void CWxWaitCursor::OnShow()
{
  wxBeginBusyCursor();
}

void CWxWaitCursor::OnRestore()
{
  wxEndBusyCursor();
}
