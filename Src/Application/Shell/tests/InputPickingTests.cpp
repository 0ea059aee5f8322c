// The 2-D view's picks for the current input page: the pick record and the pointer messages of the
// page window, the clicked texts a page takes, and the pick cursor.
#include "FakeInputLink.h"
#include "ViewCoreRig.h"

#include "Window/Messages.h"

#include <gtest/gtest.h>

using namespace ksar::test;
using namespace view2d;

namespace
{
// The view rig with a fake input manager whose page 12005 (template 13029) has a window and is
// current, and the input pane open.
struct CPickRig : CViewCoreRig
{
  CPickRig()
  {
    auto pInput = std::make_unique<CFakeInputStd>();
    // The raw pointer is taken before the move, since the document owns the fake afterwards. Both
    // input and page stay usable only while the document keeps this link.
    input = pInput.get();
    doc.SetInputLink(std::move(pInput));
    page = &input->AddPage(12005, TRUE);
    page->m_nTemplateId = kAnalysisSectionPage;
    // A real window of the dialog class is needed, because picks go to the page only when it has
    // one. It is a popup without WS_VISIBLE, so it never appears on screen.
    page->m_dialog.CreateEx(0, "#32770", "page", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0);
    input->m_pCurrent = page;
    surface.m_openPanes.insert(kInputPaneId);
    View().SetViewRect(CDRect(0, 0, 600, 400)); // one pixel is one drawing unit
  }
  // Runs before the base class and its document are destroyed, while page still points to a living
  // object. In the test that destroys the window itself this is a second call.
  ~CPickRig() { page->m_dialog.DestroyWindow(); }

  void Send(EViewMouse kind, CPoint at) { View().UserMouse({kind, at, 0}); }

  CFakeInputStd* input = nullptr;
  CFakeInputPage* page = nullptr;
};
} // namespace

TEST(InputPicking, EachPointerEventWritesThePickRecordAndReachesThePageWindow)
{
  CPickRig rig;
  struct Case
  {
    EViewMouse kind;
    int nState;
    UINT nMessage; // 0: the page receives none
  };
  // The right button is the odd one: it writes state 4 into the record, yet the page window gets
  // no message.
  const Case cases[] = {{EViewMouse::Move, 1, WM_MOUSEMOVE},
                        {EViewMouse::LeftDown, 2, WM_LBUTTONDOWN},
                        {EViewMouse::LeftUp, 3, WM_LBUTTONUP},
                        {EViewMouse::RightDown, 4, 0}};
  int x = 100;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nState);
    rig.page->m_dialog.m_pointer.clear();
    // The points run 110, 120, 130, 140, so a record left over from the event before would fail
    // the X check.
    const CPoint at(x += 10, 300);
    rig.Send(c.kind, at);
    // The view's own conversion gives the expected point, so the test does not repeat its scale or
    // axis direction.
    const CDPoint model = rig.View().GetModelPoint(at);
    EXPECT_EQ(rig.input->m_nPickState, c.nState);
    EXPECT_DOUBLE_EQ(rig.input->m_dPickX, model.x);
    EXPECT_DOUBLE_EQ(rig.input->m_dPickY, model.y);
    // Compares the whole list, which was emptied for this case: one message exactly, or none.
    EXPECT_EQ(rig.page->m_dialog.m_pointer, c.nMessage ? std::vector<UINT>{c.nMessage} : std::vector<UINT>{});
  }
}

TEST(InputPicking, NoPickWithoutTheInputPaneAPageWindowOrWhileAViewToolRuns)
{
  // Each entry breaks a single condition of a rig that would otherwise pick, and each gets a fresh
  // rig, so no blocker can hide behind another.
  const std::function<void(CPickRig&)> blockers[] = {
      [](CPickRig& r) { r.surface.m_openPanes.erase(kInputPaneId); },
      [](CPickRig& r) { r.page->m_dialog.DestroyWindow(); },
      [](CPickRig& r) { r.input->m_pCurrent = nullptr; },
      [](CPickRig& r) { r.Core().OnCommand(kZoomWindow); },
  };
  int n = 0;
  for (const auto& block : blockers)
  {
    SCOPED_TRACE(n++);
    CPickRig rig;
    block(rig);
    rig.Send(EViewMouse::Move, CPoint(50, 50));
    rig.Send(EViewMouse::LeftDown, CPoint(50, 50));
    // State 0 is none of the values 1 to 4 that the events write, so neither the move nor the
    // press reached the record.
    EXPECT_EQ(rig.input->m_nPickState, 0);
    EXPECT_TRUE(rig.page->m_dialog.m_pointer.empty());
  }
}

TEST(InputPicking, AClickedTextThePageTakesIsFramedPressedThenRaisedAndApplied)
{
  CPickRig rig;
  rig.View().GetSkedra()->TextOut(100, 200, "A-1");
  rig.View().GetSkedra()->TextOut(300, 200, "B-2");
  rig.page->m_strTextTarget = "A-1";
  // PickAt takes client pixels while TextOut takes drawing units. At one pixel to a unit, and with
  // 200 half of the view's height of 400, the same pair of numbers meets the text whichever way y
  // runs. The centre of the found box is then a sure hit.
  const CPoint onA(rig.View().ClientBoxOf(rig.View().PickAt(CPoint(100, 200)).box).CenterPoint());
  ASSERT_GE(rig.View().PickAt(onA).nIndex, 0) << "the text lies under its box's centre";

  rig.Send(EViewMouse::LeftDown, onA);
  CViewOverlay o = rig.View().GetOverlay();
  ASSERT_TRUE(o.bTextFrame);
  EXPECT_TRUE(o.bTextPressed);
  const CRect box = rig.View().ClientBoxOf(rig.View().PickAt(onA).box);
  EXPECT_EQ(o.textFrame.left, box.left - 2) << "the frame is the text's box grown by 2 pixels";
  EXPECT_EQ(o.textFrame.bottom, box.bottom + 2);
  // Emptied after the press, so the single ApplyTextPick expected below belongs to the release.
  rig.input->m_calls.clear();
  rig.Send(EViewMouse::LeftUp, onA);
  o = rig.View().GetOverlay();
  EXPECT_TRUE(o.bTextFrame);
  EXPECT_FALSE(o.bTextPressed);
  EXPECT_EQ(rig.input->m_calls, std::vector<CString>{"page ApplyTextPick A-1"});
  rig.Send(EViewMouse::Move, CPoint(5, 5));
  EXPECT_FALSE(rig.View().GetOverlay().bTextFrame) << "the raised frame goes with the next move";

  // A text the page does not take gets no frame; released away from the text, nothing is applied.
  const CPoint onB(rig.View().ClientBoxOf(rig.View().PickAt(CPoint(300, 200)).box).CenterPoint());
  rig.Send(EViewMouse::LeftDown, onB);
  EXPECT_FALSE(rig.View().GetOverlay().bTextFrame);
  // Presses on the taken text again to have a frame up, then releases elsewhere: the press alone
  // must not commit anything.
  rig.Send(EViewMouse::LeftDown, onA);
  rig.input->m_calls.clear();
  rig.Send(EViewMouse::LeftUp, CPoint(5, 5));
  EXPECT_FALSE(rig.View().GetOverlay().bTextFrame);
  EXPECT_TRUE(rig.input->m_calls.empty());
}

TEST(InputPicking, ThePickCursorShowsOnlyOverTheAnalysisSectionPageThatAsksForIt)
{
  struct Case
  {
    UINT nTemplate;
    BOOL bPickFlag;
    BOOL bCursor;
    UINT nExpected;
  };
  // The first row is the only one with all three conditions. The next two drop one flag each, and
  // the last two keep both flags but change the page.
  const Case cases[] = {{kAnalysisSectionPage, TRUE, TRUE, kPickCursor},
                        {kAnalysisSectionPage, FALSE, TRUE, 0},
                        {kAnalysisSectionPage, TRUE, FALSE, 0},
                        {kApplyHerePage, TRUE, TRUE, 0},
                        {39005, TRUE, TRUE, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nTemplate);
    CPickRig rig;
    // Closing the pane shuts off the ordinary pick record, so an X value found below can only come
    // from the cursor rule.
    rig.surface.m_openPanes.erase(kInputPaneId); // the cursor point is written even then
    rig.page->m_nTemplateId = c.nTemplate;
    rig.page->m_bPickFlag = c.bPickFlag;
    rig.page->m_bPickCursor = c.bCursor;
    const CPoint at(120, 80);
    rig.Send(EViewMouse::Move, at);
    EXPECT_EQ(rig.View().GetCursorId(), c.nExpected);
    // Keeping the point depends on the template alone: the second row has no pick flag and shows
    // no cursor, yet its X is written. For other pages X stays at 0, which differs from the model
    // X of pixel 120.
    const BOOL bPointKept = c.nTemplate == kAnalysisSectionPage || c.nTemplate == kApplyHerePage;
    EXPECT_EQ(rig.input->m_dPickX, bPointKept ? rig.View().GetModelPoint(at).x : 0.0);
    EXPECT_EQ(rig.input->m_nPickState, 0) << "the cursor rule writes the point only";
  }
}
