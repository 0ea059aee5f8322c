// The sheet drawing run.
#include "View2D/OutMsgDlg.h"

#include "DrawStd.h"
#include "ProgressService.h"
#include "SkedraView.h"

// Draws the current sheet by fetching its page from the drawing set and copying it into the view's
// canvas. A scope object holds the progress box, the progress sink and the view's freeze for the
// time of the drawing. The static flag is shared by all runs and decides whether stage texts reach
// the status pane.
BOOL COutMsgDlg::m_bStatsMessage = FALSE;

COutMsgDlg::COutMsgDlg(CSkedraView& view, CDrawStd& drawStd,
                       std::function<void(const CString&)> statusMessage)
    : m_view(view), m_drawStd(drawStd), m_statusMessage(std::move(statusMessage))
{
}

namespace
{
// The run's progress box, the page manager's progress sink and the view's freeze, undone on every exit.
class CDrawRunScope
{
public:
  CDrawRunScope(CSkedraView& view, CDrawPageMng& mng, const CString& title,
                std::function<void(const CString&)> stage)
      : m_view(view), m_mng(mng), m_progress(GetProgressService())
  {
    m_progress.Begin(title);
    stage(title);
    // The sink captures this, so it must not outlive the scope; the destructor removes it before
    // ending the progress box.
    m_mng.SetProgressSink(
        [this, stage](const CString& text, int percent)
        {
          m_progress.SetPos(percent, text);
          stage(text);
        });
    m_view.Freeze();
  }
  ~CDrawRunScope()
  {
    m_mng.SetProgressSink(nullptr);
    m_view.UnFreeze();
    m_progress.End();
  }
  CDrawRunScope(const CDrawRunScope&) = delete;
  CDrawRunScope& operator=(const CDrawRunScope&) = delete;

private:
  CSkedraView& m_view;
  CDrawPageMng& m_mng;
  IProgressService& m_progress;
};
} // namespace

BOOL COutMsgDlg::Run()
{
  const LONG nPage = m_drawStd.m_nCurPage;
  // Pages count from 1: in a set of 5, pages 1 to 5 pass and 0 or 6 returns before anything is
  // drawn.
  if (nPage < 1 || nPage > m_drawStd.GetTotalPage())
    return FALSE;
  const auto stage = [this](const CString& text)
  {
    if (m_bStatsMessage && m_statusMessage)
      m_statusMessage(text);
  };
  CString title;
  title.Format("도면 %d 그리는 중...", nPage);
  const CSkedra* pPage = nullptr;
  {
    CDrawRunScope scope(m_view, m_drawStd.GetPageMng(), title, stage);
    CSkedra& canvas = *m_view.GetSkedra();
    m_drawStd.SetSkedra(&canvas);
    pPage = m_drawStd.GetViewPage(nPage);
    // Cleared even if no page came back, so the previous sheet does not stay on the canvas.
    canvas.ClearEtt();
    if (pPage)
      canvas += *pPage;
    m_view.ZoomAll();
  }
  // Empties the stage text once the scope has closed.
  stage(CString());
  return pPage ? TRUE : FALSE;
}
