// The shell service that opens documents and web pages with the user's default program, the
// ShellExecute call the program makes, a null service (installed by default) and a recording one.
// Programs are never started here: they go through the Host's child processes.
#pragma once

#include "ServiceSlot.h"
#include "String.h"
#include "Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// Opens with the default program of the type; TRUE when the open was handed on. Called on the UI
// thread only.
class IShellService
{
public:
  virtual ~IShellService() = default;
  virtual BOOL OpenDocument(const CString& strPath) = 0;
  virtual BOOL OpenUrl(const CString& strUrl) = 0;
};

// Installs the service and returns the previous one; nullptr installs the null service.
std::unique_ptr<IShellService> InstallShellService(std::unique_ptr<IShellService> service);
// The installed service; never null.
IShellService& GetShellService();

// The program's shell call. The verb "open" (any case), an empty verb or nullptr on a web address
// (http:// or https://) goes to OpenUrl, on a document to OpenDocument; a relative file is taken in
// folder when one is given. Parameters and the show state are not used. FALSE without a file, for
// other verbs and for programs (".exe", ".com", ".bat", ".cmd", ".sh", or an executable file
// without extension), which are started as child processes instead.
BOOL ShellExecute(HWND hWnd, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR folder, int nShowCmd);

// Opens nothing and answers FALSE, writing the target to stderr, for runs without a GUI.
class CNullShell : public IShellService
{
public:
  BOOL OpenDocument(const CString& strPath) override;
  BOOL OpenUrl(const CString& strUrl) override;
};

// clang-format off
enum class ShellCallKind : std::int32_t
{
  Document = 0,
  Url      = 1,
};
// clang-format on

struct CShellCall
{
  ShellCallKind kind = ShellCallKind::Document;
  CString strTarget;

  bool operator==(const CShellCall&) const = default;
};

// Records every open and answers with a settable result (TRUE unless set).
class CRecordingShell : public IShellService
{
public:
  BOOL OpenDocument(const CString& strPath) override;
  BOOL OpenUrl(const CString& strUrl) override;

  void SetAnswer(BOOL bAnswer) { m_bAnswer = bAnswer; }
  const std::vector<CShellCall>& Calls() const { return m_calls; }

private:
  BOOL m_bAnswer = TRUE;
  std::vector<CShellCall> m_calls;
};

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedShellService = TScopedService<IShellService, InstallShellService>;
