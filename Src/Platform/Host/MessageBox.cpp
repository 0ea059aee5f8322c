// AfxMessageBox over the installed service, the default-button rule, and the null and recording services.
#include "MessageBox.h"

#include "MessageBus.h"
#include "WinApp.h"

#include <iostream>
#include <mutex>
#include <stdexcept>

namespace {

// The installed service; the null service until another one is installed.
struct Installed
{
  std::mutex mutex;
  std::unique_ptr<IMessageBoxService> service = std::make_unique<CNullMessageBox>();
};

Installed& Current()
{
  static Installed installed;
  return installed;
}

} // namespace

std::unique_ptr<IMessageBoxService> InstallMessageBoxService(std::unique_ptr<IMessageBoxService> service)
{
  if (!service)
    service = std::make_unique<CNullMessageBox>();
  Installed& current = Current();
  std::lock_guard lock(current.mutex);
  std::swap(current.service, service);
  return service;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) { return AfxMessageBox(CString(text), type, helpId); }

int AfxMessageBox(const CString& text, UINT type, UINT /*helpId*/)
{
  return ShowMessageBox(text, CString(AfxGetApp()->m_pszAppName), type);
}

int ShowMessageBox(const CString& text, const CString& caption, UINT type)
{
  if (!IsUiThread())
    throw std::logic_error("AfxMessageBox called outside the UI thread");
  IMessageBoxService* service = nullptr;
  {
    Installed& current = Current();
    std::lock_guard lock(current.mutex);
    service = current.service.get();
  }
  // Shown without the lock: a box may lead to another box.
  return service->Show(text, caption, type);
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
