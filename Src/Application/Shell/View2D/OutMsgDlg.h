// COutMsgDlg: one run of the page library that draws the drawing set's current sheet into the view's
// canvas, with the progress box (the page manager's progress goes to the Host progress service) and,
// while m_bStatsMessage is set, the stages in the status message pane.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>

class CDrawStd;
class CSkedraView;

class COutMsgDlg
{
public:
  // The status messages of the page library (program setting 6).
  static BOOL m_bStatsMessage;

  // statusMessage writes the status message pane.
  COutMsgDlg(CSkedraView& view, CDrawStd& drawStd, std::function<void(const CString&)> statusMessage);
  // Draws the current page (the drawing set's m_nCurPage) and zooms the view to it; FALSE when the page
  // lies outside the set.
  BOOL Run();

private:
  CSkedraView& m_view;
  CDrawStd& m_drawStd;
  std::function<void(const CString&)> m_statusMessage;
};
