// CVxHostProgressBar: the 3-D framework's progress bar shown in the program's one progress box
// (the Host progress service), so the operations of the pages and the libraries share that box.
#pragma once

#include "VxProgressBar.h"

class CVxHostProgressBar : public CVxProgressBar
{
public:
  CVxHostProgressBar() = default;
  // Stops the bar when it is still running.
  ~CVxHostProgressBar() override;
  CVxHostProgressBar(const CVxHostProgressBar&) = delete;
  CVxHostProgressBar& operator=(const CVxHostProgressBar&) = delete;

  // Begins an operation on the progress service with its title; a running bar only shows the new
  // title at position 0.
  void Start(const CString& strText);
  // Shows the position (0 to 100) and the text; a bar not started yet starts with the text.
  void SetPos(LONG nPos, const CString& strText) override;
  // Ends the bar's operation; nothing when it is not running.
  void Stop();
  BOOL IsRunning() const { return m_bRunning; }

private:
  BOOL m_bRunning = FALSE;
};
