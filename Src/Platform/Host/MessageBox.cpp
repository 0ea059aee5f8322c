// AfxMessageBox over the installed service, the default-button rule, and the null and recording services.
#include "MessageBox.h"

#include "DialogGate.h"
#include "MessageBus.h"
#include "WinApp.h"

#include <iostream>

namespace {

TServiceSlot<IMessageBoxService, CNullMessageBox>& Slot()
{
  static TServiceSlot<IMessageBoxService, CNullMessageBox> slot;
  return slot;
}

} // namespace

std::unique_ptr<IMessageBoxService> InstallMessageBoxService(std::unique_ptr<IMessageBoxService> service)
{
  return Slot().Install(std::move(service));
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) { return AfxMessageBox(CString(text), type, helpId); }

int AfxMessageBox(const CString& text, UINT type, UINT /*helpId*/)
{
  return ShowMessageBox(text, CString(AfxGetApp()->m_pszAppName), type);
}

int ShowMessageBox(const CString& text, const CString& caption, UINT type)
{
  RequireUiThread("AfxMessageBox");
  if (!AreDialogsAllowed())
  {
    // Nobody answers: the message goes where a batch run's reader looks.
    std::cerr << caption.GetString() << ": " << text.GetString() << '\n';
    return ClosedGateMessageBoxAnswer(type);
  }
  // Shown without the lock: a box may lead to another box.
  return Slot().Get().Show(text, caption, type);
}

int DefaultMessageBoxButton(UINT type)
{
  // clang-format off
  static constexpr int kButtons[][3] = {
    {IDOK,    0,        0},        // MB_OK
    {IDOK,    IDCANCEL, 0},        // MB_OKCANCEL
    {IDABORT, IDRETRY,  IDIGNORE}, // MB_ABORTRETRYIGNORE
    {IDYES,   IDNO,     IDCANCEL}, // MB_YESNOCANCEL
    {IDYES,   IDNO,     0},        // MB_YESNO
    {IDRETRY, IDCANCEL, 0},        // MB_RETRYCANCEL
  };
  // clang-format on
  const UINT set = type & MB_TYPEMASK;
  const int* buttons = kButtons[set < std::size(kButtons) ? set : 0];
  const UINT index = (type & MB_DEFMASK) >> 8;
  return index < 3 && buttons[index] != 0 ? buttons[index] : buttons[0];
}

int CNullMessageBox::Show(const CString& text, const CString& caption, UINT type)
{
  std::cerr << caption.GetString() << ": " << text.GetString() << '\n';
  return DefaultMessageBoxButton(type);
}

int CRecordingMessageBox::Show(const CString& text, const CString& caption, UINT type)
{
  const int answer = m_next < m_answers.size() ? m_answers[m_next++] : DefaultMessageBoxButton(type);
  m_calls.push_back(CMessageBoxCall{text, caption, type, answer});
  return answer;
}

std::vector<CString> CRecordingMessageBox::Texts() const
{
  std::vector<CString> texts;
  texts.reserve(m_calls.size());
  for (const CMessageBoxCall& call : m_calls)
    texts.push_back(call.text);
  return texts;
}
