// The message-box service behind AfxMessageBox: the interface the GUI implements, the button and
// answer numbers of the program, a null service (installed by default) and a recording one for tests.
#pragma once

#include "ServiceSlot.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

// clang-format off
inline constexpr UINT MB_OK                = 0x0;
inline constexpr UINT MB_OKCANCEL          = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE  = 0x2;
inline constexpr UINT MB_YESNOCANCEL       = 0x3;
inline constexpr UINT MB_YESNO             = 0x4;
inline constexpr UINT MB_RETRYCANCEL       = 0x5;
inline constexpr UINT MB_TYPEMASK          = 0xF;

inline constexpr UINT MB_ICONHAND          = 0x10;
inline constexpr UINT MB_ICONSTOP          = 0x10;
inline constexpr UINT MB_ICONERROR         = 0x10;
inline constexpr UINT MB_ICONQUESTION      = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION   = 0x30;
inline constexpr UINT MB_ICONWARNING       = 0x30;
inline constexpr UINT MB_ICONASTERISK      = 0x40;
inline constexpr UINT MB_ICONINFORMATION   = 0x40;
inline constexpr UINT MB_ICONMASK          = 0xF0;

inline constexpr UINT MB_DEFBUTTON1        = 0x000;
inline constexpr UINT MB_DEFBUTTON2        = 0x100;
inline constexpr UINT MB_DEFBUTTON3        = 0x200;
inline constexpr UINT MB_DEFMASK           = 0xF00;

inline constexpr int IDOK     = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT  = 3;
inline constexpr int IDRETRY  = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES    = 6;
inline constexpr int IDNO     = 7;
// clang-format on

// Shows a message and returns the answer (IDOK...). Called on the UI thread only.
class IMessageBoxService
{
public:
  virtual ~IMessageBoxService() = default;
  virtual int Show(const CString& text, const CString& caption, UINT type) = 0;
};

// Installs the service behind AfxMessageBox and returns the previous one; nullptr installs the
// null service.
std::unique_ptr<IMessageBoxService> InstallMessageBoxService(std::unique_ptr<IMessageBoxService> service);

// Shows text through the installed service, captioned with the application's name, and returns the
// answer. helpId is accepted for the program's calls and not used. Throws std::logic_error when
// called outside the UI thread (IsUiThread in MessageBus.h).
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);
// Shows text with its own caption through the installed service (CWnd::MessageBox); the same
// thread rule as AfxMessageBox.
int ShowMessageBox(const CString& text, const CString& caption, UINT type = MB_OK);

// The answer of the default button of a type: the MB_DEFBUTTONn button of its button set, or the
// first button when the set has fewer buttons. Unknown button sets count as MB_OK.
int DefaultMessageBoxButton(UINT type);

// Answers with the default button and writes the caption and text to stderr, for runs without a GUI.
class CNullMessageBox : public IMessageBoxService
{
public:
  int Show(const CString& text, const CString& caption, UINT type) override;
};

// One call seen by the recording service, with the answer it gave.
struct CMessageBoxCall
{
  CString text;
  CString caption;
  UINT type = MB_OK;
  int answer = IDOK;
};

// Records every call and answers from a script in order, then with the default button.
class CRecordingMessageBox : public IMessageBoxService
{
public:
  CRecordingMessageBox() = default;
  explicit CRecordingMessageBox(std::vector<int> answers) : m_answers(std::move(answers)) {}

  int Show(const CString& text, const CString& caption, UINT type) override;

  // Appends answers to the script.
  void AddAnswer(int answer) { m_answers.push_back(answer); }
  const std::vector<CMessageBoxCall>& Calls() const { return m_calls; }
  // Texts of the calls, in order: what most tests compare.
  std::vector<CString> Texts() const;
  // Scripted answers not used yet.
  std::size_t UnusedAnswers() const { return m_answers.size() - m_next; }

private:
  std::vector<int> m_answers;
  std::size_t m_next = 0;
  std::vector<CMessageBoxCall> m_calls;
};

// Installs a service for the life of the object and puts the previous one back afterwards.
using CScopedMessageBoxService = TScopedService<IMessageBoxService, InstallMessageBoxService>;
