// The progress service: the one progress box of the program, which long operations begin, move and
// end (nested operations share the box), with a null service (installed by default), a recording
// one for tests and a scope that begins and ends an operation.
#pragma once

#include "ServiceSlot.h"
#include "String.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// Begin, SetPos and End are what the program calls; they count nested begins and hand the
// implementation only what changes the box: the outermost begin shows it, the matching end hides
// it. Called on the UI thread only (std::logic_error elsewhere; workers post their progress).
class IProgressService
{
public:
  virtual ~IProgressService() = default;

  // Starts an operation with its title. The outermost one shows the box at position 0 with the
  // text; a nested one shows its text at position 0 in the same box.
  void Begin(const CString& strText);
  // Shows the position (clamped to 0-100) and the text; ignored while no operation runs.
  void SetPos(int nPos, const CString& strText);
  // Ends the latest operation; the box goes with the outermost one. An end without a begin is ignored.
  void End();
  // Number of operations running.
  int GetDepth() const { return m_nDepth; }

protected:
  virtual void OnShow(const CString& strText) = 0;
  virtual void OnSetPos(int nPos, const CString& strText) = 0;
  virtual void OnHide() = 0;

private:
  int m_nDepth = 0;
};

// Installs the service and returns the previous one; nullptr installs the null service.
std::unique_ptr<IProgressService> InstallProgressService(std::unique_ptr<IProgressService> service);
// The installed service; never null.
IProgressService& GetProgressService();

// Shows nothing, for runs without a GUI.
class CNullProgress : public IProgressService
{
protected:
  void OnShow(const CString&) override {}
  void OnSetPos(int, const CString&) override {}
  void OnHide() override {}
};

// clang-format off
enum class ProgressCallKind : std::int32_t
{
  Show   = 0,
  SetPos = 1,
  Hide   = 2,
};
// clang-format on

// One change of the box seen by the recording service.
struct CProgressCall
{
  ProgressCallKind kind = ProgressCallKind::Show;
  int nPos = 0;
  CString strText;

  bool operator==(const CProgressCall&) const = default;
};

// Records every change of the box in order.
class CRecordingProgress : public IProgressService
{
public:
  const std::vector<CProgressCall>& Calls() const { return m_calls; }

protected:
  void OnShow(const CString& strText) override { m_calls.push_back({ProgressCallKind::Show, 0, strText}); }
  void OnSetPos(int nPos, const CString& strText) override
  {
    m_calls.push_back({ProgressCallKind::SetPos, nPos, strText});
  }
  void OnHide() override { m_calls.push_back({ProgressCallKind::Hide, 0, CString()}); }

private:
  std::vector<CProgressCall> m_calls;
};

// Begins an operation on the installed service and ends it when the scope is left.
class CProgressScope
{
public:
  explicit CProgressScope(const CString& strText) { GetProgressService().Begin(strText); }
  ~CProgressScope() { GetProgressService().End(); }
  CProgressScope(const CProgressScope&) = delete;
  CProgressScope& operator=(const CProgressScope&) = delete;

  void SetPos(int nPos, const CString& strText) { GetProgressService().SetPos(nPos, strText); }
};

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedProgressService = TScopedService<IProgressService, InstallProgressService>;
