// The wx desktop services, installed together.
#include "WxDesktopServices.h"

#include "WxFileDialogs.h"
#include "WxMessageBox.h"
#include "WxProgressBox.h"
#include "WxShell.h"
#include "WxWaitCursor.h"

#include <memory>

void InstallWxDesktopServices()
{
  InstallMessageBoxService(std::make_unique<CWxMessageBox>());
  InstallProgressService(std::make_unique<CWxProgressBox>());
  InstallWaitCursorService(std::make_unique<CWxWaitCursor>());
  InstallShellService(std::make_unique<CWxShell>());
  InstallFileDialogService(std::make_unique<CWxFileDialogs>());
}
