// Installs the wxWidgets implementations of the Host services (message boxes, posted-message
// dispatch) and the front end that realises dialog-layer windows.
// Called once by the application at start-up, after the toolkit is initialised.
#pragma once

void InstallWxHostServices();
