// The start-up's hooks outside the application object: the end of the session (SIGTERM, SIGINT,
// SIGHUP) and the state files the start-up tests read.
#pragma once

class CKsarApp;
class CMainFrame;

// The application runs its start-up: from now on a signal that ends the session reaches it (see
// KsarMain.cpp).
void BeginStartupHooks(CKsarApp& app);
// Writes the frame's state once, after the first idle time following start-up, when the test asks
// for it.
void ScheduleReadyFile(CMainFrame& frame);
// The application is ending: the session-end signal no longer reaches it.
void EndStartupHooks();
// The exit status main returns when the start-up ends the program (0 after printing from the command
// line, 1 after a failed start-up, 2 for a bad command line, 3 or 4 after a failed print run).
void SetProgramExitStatus(int nStatus);
