// The modal wait state on wx: a small box with the caption, a pulsing gauge, the text and "취소";
// every other window of the program is disabled from the outermost begin to its end, and a wait
// runs a nested event loop whose 50 ms timer pulses the gauge and asks whether the wait is done.
#pragma once

#include "WaitService.h"

#include <memory>

class CWxWaitService : public IWaitService
{
public:
  CWxWaitService();
  ~CWxWaitService() override;

  // The box as shown, for tests: whether it exists and is shown, and its text.
  BOOL IsBoxShown() const;
  CString GetShownText() const;

protected:
  void OnBegin(const CString& strCaption) override;
  void OnSetText(const CString& strText) override;
  BOOL OnWait(const std::function<bool()>& isDone) override;
  void OnEnd() override;
  void OnCancelRequested() override;

private:
  struct CBox;
  std::unique_ptr<CBox> m_pBox;
};
