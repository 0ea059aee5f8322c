// The progress box of the program on wx: a modeless box captioned with the program's name, a gauge
// 0-100 and the operation's text under it, shown at the outermost begin and gone at its end. While
// the operation runs on the UI thread only the toolkit's UI events (paint, size) are processed, at
// most every 50 ms, so no user input runs inside it. The box stays on the window the program's prompts
// belong to (GetPromptParent), also when an operation is begun from another one.
#pragma once

#include "ProgressService.h"

#include <chrono>
#include <memory>

class wxWindow;

class CWxProgressBox : public IProgressService
{
public:
  CWxProgressBox();
  ~CWxProgressBox() override;

  // The box as shown, for tests: whether it exists and is shown, its gauge, its text and the window
  // it belongs to.
  BOOL IsBoxShown() const;
  int GetShownPos() const;
  CString GetShownText() const;
  wxWindow* GetShownParent() const;

protected:
  void OnShow(const CString& strText) override;
  void OnSetPos(int nPos, const CString& strText) override;
  void OnHide() override;

private:
  struct CBox;
  // Makes the box on the window prompts belong to now unless it is there already; true when made.
  bool PlaceOnPromptParent();
  // Processes the toolkit's UI events when 50 ms have passed since the last time (or always).
  void Repaint(bool bForce);

  std::unique_ptr<CBox> m_pBox;
  std::chrono::steady_clock::time_point m_lastRepaint;
};
