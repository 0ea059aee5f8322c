// The 2-D view's picks for the current input page: the pick record and the pointer messages the page
// window receives, the clicked canvas texts the page takes, and the pick cursor.
#include "View2D/KsarViewCore.h"

#include "View2D/View2DIds.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "Frame/FrameSurface.h"

#include "Dialog/Dialog.h"
#include "Window/Messages.h"

using namespace view2d;

namespace
{
// A text's frame is its box grown by this many pixels.
constexpr int kTextFrameMargin = 2;

// Passes pointer picks and text clicks on the canvas to the current input page. A point pick
// stores its model coordinates in the input link and may then send the page a pointer message,
// whose client coordinates are packed as signed 16-bit words so that negative ones survive. A text
// pick runs from press to release, with m_bTextPressed linking the two.
WORD ClientWord(int n)
{
  return static_cast<WORD>(static_cast<short>(n));
}
} // namespace

CInputPageLink* CKsarViewCore::PickingPage()
{
  CInputStdLink& input = m_doc.GetInputLink();
  if (!input.Exists() || !m_surface.IsPaneOpen(kInputPaneId) || !m_pCanvas->IsToolFree())
    return nullptr;
  CInputPageLink* pPage = input.GetCurrentDialog();
  return pPage && pPage->GetDialog().GetSafeHwnd() ? pPage : nullptr;
}

void CKsarViewCore::PickForInputPage(const CViewMouse& mouse, const CDPoint& model, int nState, UINT nMessage)
{
  CInputPageLink* pPage = PickingPage();
  if (!pPage)
    return;
  // The record is set first because SendMessage runs the page's handler before it returns. With
  // nMessage 0 only the record changes.
  m_doc.GetInputLink().SetPickRecord(model.x, model.y, nState);
  if (nMessage != 0)
    pPage->GetDialog().SendMessage(nMessage, mouse.nFlags,
                                   MAKELPARAM(ClientWord(mouse.point.x), ClientWord(mouse.point.y)));
}

// Writes rcFrame only when it returns a text. Unlike PickingPage, it does not ask whether the
// input pane is open.
CString CKsarViewCore::TextTargetAt(CPoint client, CRect& rcFrame)
{
  CInputPageLink* pPage = m_doc.GetInputLink().GetCurrentDialog();
  const CKsarCanvasView& view = *m_pCanvas;
  if (!pPage || !view.IsToolFree() || !view.GetSkedra())
    return CString();
  const CSkedraPick pick = view.PickAt(client);
  if (pick.nIndex < 0)
    return CString();
  const CSkText* pText = view.GetSkedra()->GetObj(pick.nIndex).As<CSkText>();
  if (!pText || !pPage->IsTextPickTarget(pText->strText))
    return CString();
  rcFrame = view.ClientBoxOf(pick.box);
  // A box spanning 10 to 50 becomes a frame from 8 to 52.
  rcFrame.InflateRect(kTextFrameMargin, kTextFrameMargin);
  return pText->strText;
}

void CKsarViewCore::PressTextTarget(CPoint client)
{
  CRect rcFrame;
  if (TextTargetAt(client, rcFrame).IsEmpty())
    return;
  m_pCanvas->SetTextFrame(TRUE, rcFrame, TRUE);
  m_bTextPressed = TRUE;
}

void CKsarViewCore::ReleaseTextTarget(CPoint client)
{
  if (!m_bTextPressed)
    return;
  m_bTextPressed = FALSE;
  CRect rcFrame;
  // The text is looked up again at the release point: releasing over another target applies that
  // one, releasing over none removes the frame.
  const CString strText = TextTargetAt(client, rcFrame);
  if (strText.IsEmpty())
  {
    m_pCanvas->SetTextFrame(FALSE);
    return;
  }
  m_pCanvas->SetTextFrame(TRUE, rcFrame, FALSE);
  // The page cannot be null here, since TextTargetAt returns a text only with a current page.
  m_doc.GetInputLink().GetCurrentDialog()->ApplyTextPick(strText);
}

void CKsarViewCore::ChooseInputCursor(const CDPoint& model)
{
  CKsarCanvasView& view = *m_pCanvas;
  // Starting from 0 on each call drops the pick cursor as soon as a condition below no longer
  // holds.
  UINT nCursor = 0;
  CInputStdLink& input = m_doc.GetInputLink();
  CInputPageLink* pPage = input.GetCurrentDialog();
  if (pPage && view.IsToolFree())
  {
    const UINT nTemplate = pPage->GetTemplateID();
    if (nTemplate == kApplyHerePage || nTemplate == kAnalysisSectionPage)
      input.SetPickPoint(model.x, model.y);
    // OnViewCursor is asked last, after the pick point is stored and only when the pick flag is
    // set.
    if (nTemplate == kAnalysisSectionPage && pPage->GetPickFlag() && pPage->OnViewCursor())
      nCursor = kPickCursor;
  }
  view.SetCursorId(nCursor);
}
