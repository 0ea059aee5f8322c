// The wait-cursor service: the busy cursor shown while the program works on the UI thread, with
// nesting counted, a null service (installed by default), a recording one for tests and
// CWaitCursor, which shows it for the life of a scope.
#pragma once

#include "ServiceSlot.h"
#include "Types.h"

#include <memory>

// Begin and End are what the program calls; nested begins are counted, and the implementation is
// told only when the cursor changes: the outermost begin shows it, the matching end restores the
// normal cursor. An end without a begin is ignored. Called on the UI thread only (std::logic_error
// elsewhere).
class IWaitCursorService
{
public:
  virtual ~IWaitCursorService() = default;

  void Begin();
  void End();
  // Number of begins not yet ended.
  int GetDepth() const { return m_nDepth; }

protected:
  virtual void OnShow() = 0;
  virtual void OnRestore() = 0;

private:
  int m_nDepth = 0;
};

// Installs the service and returns the previous one; nullptr installs the null service.
std::unique_ptr<IWaitCursorService> InstallWaitCursorService(std::unique_ptr<IWaitCursorService> service);
// The installed service; never null.
IWaitCursorService& GetWaitCursorService();

// Shows nothing, for runs without a GUI.
class CNullWaitCursor : public IWaitCursorService
{
protected:
  void OnShow() override {}
  void OnRestore() override {}
};

// Counts how often the cursor was shown and restored, and whether it is shown now.
class CRecordingWaitCursor : public IWaitCursorService
{
public:
  int ShowCount() const { return m_nShown; }
  int RestoreCount() const { return m_nRestored; }
  BOOL IsShown() const { return m_nShown > m_nRestored; }

protected:
  void OnShow() override { ++m_nShown; }
  void OnRestore() override { ++m_nRestored; }

private:
  int m_nShown = 0;
  int m_nRestored = 0;
};

// Shows the wait cursor through the application (CWinApp::BeginWaitCursor) while it lives.
class CWaitCursor
{
public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedWaitCursorService = TScopedService<IWaitCursorService, InstallWaitCursorService>;
