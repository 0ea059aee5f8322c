// The start-up's hooks outside the application object: the session-end signal and the state file
// the start-up test reads.
#pragma once

class CMainFrame;

// Writes the frame's state once, after the first idle time following start-up, when the test asks
// for it.
void ScheduleReadyFile(CMainFrame& frame);
// The application is ending: the session-end signal no longer reaches it.
void EndStartupHooks();
// The exit status main returns when the start-up ends the program (0 after printing from the command
// line, 1 after a failed start-up, 2 for a bad command line).
void SetProgramExitStatus(int nStatus);
