// Installs the wx realisations of the Host's desktop services: message boxes, the progress box, the
// wait cursor, shell open and the file and folder prompts.
#pragma once

void InstallWxDesktopServices();
