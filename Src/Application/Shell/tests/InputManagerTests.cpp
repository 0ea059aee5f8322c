// The document's own input manager behind the frame: its pages open in the input pane through the
// frame's messages, Next walks the manager's order, the frame's calls reach the manager, and the
// manager's state is the project file's input item.
#include "EntryLinks/InputStdAdapter.h"

#include "RecordingFrameSurface.h"

#include "Document/KsarDoc.h"
#include "Frame/MainFrameMessages.h"

#include "Command/OrbentStd.h"
#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "SkedraGLView.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The frame's handlers on the program's bus, which the input manager sends to.
struct CInputFrameRig
{
  CInputFrameRig()
  {
    doc.OnNewDocument();
    surface.m_pDoc = &doc;
  }
  // Goes through the document's pointer on each call, so it reaches whichever manager the document
  // holds at that moment.
  CKsarInputStd& Input() { return *doc.m_pInputStd; }

  // Members are built in this order and destroyed in reverse. The box service therefore exists
  // before anything here can show a message, and the handlers stay on the bus from before the
  // document is made until after it is destroyed. Moving doc up would leave the manager sending to
  // a bus without this rig's handlers.
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CRecordingSurface surface;
  CMainFrameMessages messages{surface, CMessageBus::Global()};
  CKsarDoc doc;
};

TEST(InputManager, PagesOpenInTheInputPaneAndNextWalksTheManagersOrder)
{
  CInputFrameRig rig;
  // Starting from no current page makes the page found after the next call the work of that call
  // alone.
  rig.Input().InvalidateDialog(kInputMenuNone);
  EXPECT_EQ(rig.Input().GetCurrentDialog(), nullptr);

  rig.Input().InvalidateDialog(12001);
  CKsarInputBaseDlg* pFirst = rig.Input().GetCurrentDialog();
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->GetMenuID(), 12001U);
  ASSERT_NE(pFirst->GetSafeHwnd(), nullptr);
  EXPECT_EQ(pFirst->GetParent(), &rig.surface.m_inputHost) << "made inside the input pane";
  EXPECT_EQ(rig.surface.m_pAttached, pFirst);
  EXPECT_TRUE(pFirst->IsLoaded()) << "the basic-data page loads as its window is made";
  EXPECT_EQ(rig.Input().GetCurrentInputMenuID(), 12001U);
  EXPECT_EQ(rig.Input().GetSaveMenuID(), 12001U);

  // The expected page is asked of the manager before the move, so the test holds no second page id
  // and keeps working when the set of valid pages changes.
  CKsarInputBaseDlg* pExpected = rig.Input().FindValidDlg(rig.Input().GetDialogByOrder(1), 1);
  ASSERT_NE(pExpected, nullptr);
  rig.Input().MoveNextDialog();
  CKsarInputBaseDlg* pNext = rig.Input().GetCurrentDialog();
  ASSERT_EQ(pNext, pExpected);
  // Only the window goes; the page object stays with the manager, which is why pFirst can still be
  // read here.
  EXPECT_EQ(pFirst->GetSafeHwnd(), nullptr) << "the page left behind loses its window";
  EXPECT_NE(pNext->GetSafeHwnd(), nullptr);
  EXPECT_EQ(rig.surface.m_pAttached, pNext);
  EXPECT_EQ(rig.Input().GetSaveMenuID(), pNext->GetMenuID());
}

TEST(InputManager, TheLinkForwardsToTheManagerAndItsPages)
{
  CInputFrameRig rig;
  CInputStdLink& link = rig.doc.GetInputLink();
  EXPECT_TRUE(link.Exists());
  EXPECT_EQ(link.GetDialogByMenuID(12079), nullptr) << "no page has that id";
  CInputPageLink* pPage = link.GetDialogByMenuID(12001);
  ASSERT_NE(pPage, nullptr);
  // Compared by address: the link has to hand out the same object on each lookup, or the
  // comparison of GetCurrentDialog with pPage further down would fail.
  EXPECT_EQ(pPage, link.GetDialogByMenuID(12001)) << "one link per page";
  CKsarInputBaseDlg* pDlg = rig.Input().GetDialogByMenuID(12001);
  EXPECT_EQ(&pPage->GetDialog(), pDlg);
  EXPECT_EQ(pPage->GetMenuID(), 12001U);
  EXPECT_EQ(pPage->GetTemplateID(), pDlg->GetIDD());
  EXPECT_EQ(pPage->GetUseFlag(), pDlg->IsUsedFlag());

  link.SetCurrentDialog(pPage);
  EXPECT_EQ(rig.Input().GetCurrentDialog(), pDlg);
  EXPECT_EQ(link.GetCurrentDialog(), pPage);
  link.SetCurrentDialog(nullptr);
  EXPECT_EQ(rig.Input().GetCurrentDialog(), nullptr);

  // The drawing view is the 2-D canvas view; any other window gives the page none.
  CSkedraGLView canvas;
  pPage->SetDrawingView(&canvas);
  EXPECT_EQ(pDlg->GetView(), &canvas);
  CWnd other;
  // The page still holds the canvas from the step above, so the null result shows that a window of
  // another type clears the view and does not just leave it unchanged.
  pPage->SetDrawingView(&other);
  EXPECT_EQ(pDlg->GetView(), nullptr);

  // Each case writes on one side and reads on the other: setters of the link are checked in the
  // manager, and values the link only reads are set in the manager first. All cases share one rig,
  // so state carries over from one to the next, and the lambdas hold references to rig and link,
  // which must outlive the table.
  struct Case
  {
    const char* name;
    std::function<void()> set;
    std::function<bool()> check;
  };
  const Case cases[] = {
      {"input menu id", [&] { link.SetCurrentInputMenuID(12010); },
       [&] { return rig.Input().GetCurrentInputMenuID() == 12010 && link.GetCurrentInputMenuID() == 12010; }},
      {"setup menu id", [&] { link.SetCurrentSetUpMenuID(12061); },
       [&] { return rig.Input().GetCurrentSetUpMenuID() == 12061 && link.GetCurrentSetUpMenuID() == 12061; }},
      {"save menu id", [&] { link.SetSaveMenuID(88888); },
       [&] { return rig.Input().GetSaveMenuID() == 88888; }},
      {"notice switch", [&] { link.SetNoticeSwitch(FALSE); },
       [&] { return !rig.Input().IsWarningMsgSetup() && !link.GetNoticeSwitch(); }},
      {"expanded flag", [&] { link.SetExpandedFlag(1); },
       [&] { return rig.Input().m_bSupportDetailExpanded == 1; }},
      {"display flag", [&] { rig.Input().m_bDisplayFlag = TRUE; },
       [&] { return link.GetDisplayFlag() == TRUE; }},
      {"annotation switch", [&] { rig.Input().m_bCommentBar = FALSE; },
       [&] { return link.GetAnnotationSwitch() == FALSE; }},
      {"detail-tree mode", [&] { rig.Input().m_nDetailTreeMode = 2; },
       [&] { return link.GetDetailTreeMode() == 2; }},
      {"used flags", [&] { link.SetUseFlagRange(12001, 12001); },
       [&] { return link.IsEnableDialog(12001) == TRUE; }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_TRUE(c.check());
  }
}

TEST(InputManager, ItsStateIsTheProjectFilesInputItem)
{
  // Declared first so that it outlives both documents. No frame is built in this test; the state
  // travels through the bytes alone.
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  CKsarDoc doc;
  doc.OnNewDocument();
  // Only the save id is set by the test. The current input id of 12010 expected after loading has
  // to come from it.
  doc.m_pInputStd->SetSaveMenuID(12010);
  doc.m_pInputStd->SetWarningMsgSetup(FALSE);
  // The range includes its last id: 12004 is the one looked up after loading.
  doc.m_pInputStd->SetUseFlagRange(12001, 12004);
  const std::vector<BYTE> bytes = doc.BuildProjectFile();

  // OnNewDocument is not called on this document, so what the checks find comes from its
  // construction and the loaded bytes.
  CKsarDoc loaded;
  loaded.LoadProjectFile(bytes);
  EXPECT_EQ(loaded.m_pInputStd->GetSaveMenuID(), 12010U);
  EXPECT_EQ(loaded.m_pInputStd->GetCurrentInputMenuID(), 12010U) << "a saved workflow page becomes current";
  EXPECT_FALSE(loaded.m_pInputStd->IsWarningMsgSetup());
  EXPECT_TRUE(loaded.m_pInputStd->IsEnableDialog(12004));
  EXPECT_EQ(loaded.m_pInputStd->GetDataStd(), loaded.m_pDataStd) << "the loaded manager is wired";
  EXPECT_EQ(&loaded.GetInputLink().GetDialogByMenuID(12001)->GetDialog(),
            loaded.m_pInputStd->GetDialogByMenuID(12001))
      << "the link follows the loaded manager";
  // Byte equality also covers state that has no check of its own above, and shows that loading and
  // the lookups before this line leave the saved content unchanged.
  EXPECT_EQ(loaded.BuildProjectFile(), bytes);
}

} // namespace
