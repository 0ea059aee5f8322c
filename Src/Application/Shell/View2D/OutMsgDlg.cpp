// The sheet drawing run.
#include "View2D/OutMsgDlg.h"

#include "DrawStd.h"
#include "ProgressService.h"
#include "SkedraView.h"

BOOL COutMsgDlg::m_bStatsMessage = FALSE;

COutMsgDlg::COutMsgDlg(CSkedraView& view, CDrawStd& drawStd, std::function<void(const CString&)> statusMessage)
    : m_view(view), m_drawStd(drawStd), m_statusMessage(std::move(statusMessage))
{
}

BOOL COutMsgDlg::Run()
{
  const LONG nPage = m_drawStd.m_nCurPage;
  if (nPage < 1 || nPage > m_drawStd.GetTotalPage())
    return FALSE;
  IProgressService& progress = GetProgressService();
  const auto stage = [this](const CString& text)
  {
    if (m_bStatsMessage && m_statusMessage)
      m_statusMessage(text);
  };
  CString title;
  title.Format("도면 %d 그리는 중...", nPage);
  progress.Begin(title);
  stage(title);
  CDrawPageMng& mng = m_drawStd.GetPageMng();
  mng.SetProgressSink([&](const CString& text, int percent) {
    progress.SetPos(percent, text);
    stage(text);
  });
  CSkedra& canvas = *m_view.GetSkedra();
  m_drawStd.SetSkedra(&canvas);
  m_view.Freeze();
  const CSkedra* pPage = nullptr;
  try
  {
    pPage = m_drawStd.GetViewPage(nPage);
    canvas.ClearEtt();
    if (pPage)
      canvas += *pPage;
  }
  catch (...)
  {
    mng.SetProgressSink(nullptr);
    m_view.UnFreeze();
    progress.End();
    throw;
  }
  mng.SetProgressSink(nullptr);
  m_view.ZoomAll();
  m_view.UnFreeze();
  progress.End();
  stage(CString());
  return pPage ? TRUE : FALSE;
}
