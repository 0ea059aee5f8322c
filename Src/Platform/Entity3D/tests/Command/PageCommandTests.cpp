// The command generator as the input pages drive it: the commit action, the recommendation frame
// with its CloseAction, interactive actions waiting for 3-D input, the journal, drag-drop creation,
// the site re-link slot, the transaction count and the render window's bus target.
#include "Command/CmdActInteractive.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Each test drives the command manager of a fresh COrbentStd as a page would: it queues entities,
// starts actions by id, then reads the entity tree, the undo history and the journal. Queued
// entities wait in the manager until an action that uses them starts, so the order of queueing and
// starting decides what an action works on. An action either ends inside its start or stays
// current until it is closed, finished or displaced by the next start. The fixture also lends the
// manager a journal array and registers a counting action under a test id.
constexpr LONG kRegisteredAction = 39980;

class CCountingAction : public CCmdActBase
{
public:
  // Finish() runs inside the start, so by the time StartAction returns the manager has no current
  // action.
  void OnStart() override
  {
    ++s_nStarted;
    Finish();
  }
  // Static because the factory hands the instance to the manager and the test has no pointer to
  // it. It outlives a test, so a test that reads it sets it to zero first.
  static inline int s_nStarted = 0;
};

// Copied into a vector so that one EXPECT_EQ compares the whole journal, its order and length
// included.
std::vector<CString> Lines(const CStringArray& arr)
{
  std::vector<CString> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    out.push_back(arr[i]);
  return out;
}

class PageCommands : public ::testing::Test
{
protected:
  PageCommands()
  {
    m_orbent.CreateFixedLt();
    Manage().SetJournal(&m_journal);
    RegisterCmdAction(kRegisteredAction, [] { return std::make_unique<CCountingAction>(); });
  }
  // The manager holds the address of m_journal, which is declared after m_orbent and so destroyed
  // before it. Detaching here, before any member goes, keeps the manager from being left with a
  // dead pointer.
  ~PageCommands() override { Manage().SetJournal(nullptr); }
  CCmdManage& Manage() { return *m_orbent.GetCmdManage(); }
  // An entity made for the next action, not yet in the tree (the commit hands it to the tree).
  static CVxEntityObj* NewEtt() { return new CVxEntityObj(); }
  // A new entity already under the line layer.
  CVxEntityObj* PlacedEtt()
  {
    // The cast relies on TakeLtEtt returning the very item it was given.
    return static_cast<CVxEntityObj*>(m_orbent.GetLtLineItem()->TakeLtEtt(new CVxEntityObj()));
  }

  COrbentStd m_orbent;
  CStringArray m_journal;
};

TEST_F(PageCommands, RegisteredInteractiveAndUnknownIds)
{
  CCountingAction::s_nStarted = 0;
  Manage().StartAction(kRegisteredAction, "registered", 0);
  EXPECT_EQ(CCountingAction::s_nStarted, 1);
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "a registered action that is done ends at once";

  // Declared before the action that stores its address; the start of 10087 below ends that action
  // while the window still exists.
  CVxRecordingRenderWnd render;
  Manage().SetTemp(m_orbent.GetLtLineItem());
  ASSERT_TRUE(Manage().StartAction(10039, "Strut", 2));
  CCmdActBase* pAction = Manage().GetCurAction();
  ASSERT_NE(pAction, nullptr) << "an interactive action stays current";
  EXPECT_TRUE(pAction->IsWaitingForInput());
  pAction->SetRenderWnd(&render);
  pAction->SetUpperLimit(12.5);
  pAction->SetKeyLinning("deck");
  EXPECT_EQ(pAction->GetActionId(), 10039);
  EXPECT_EQ(pAction->GetActionName(), "Strut");
  EXPECT_EQ(pAction->GetArgument(), 2u);
  EXPECT_EQ(pAction->GetRenderWnd(), &render);
  EXPECT_EQ(pAction->GetUpperLimit(), 12.5);
  EXPECT_EQ(pAction->GetKeyLinning(), "deck");
  ASSERT_NE(FindInteractiveAction(10039), nullptr);
  EXPECT_NE(CString(FindInteractiveAction(10039)->pszExpect).Find("141"), -1);

  Manage().StartAction(10087, "EarthWorkSec", 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the next action cancels the waiting one; unknown ids end";
  // Neither the cancelled action nor the unknown id may leave an undo step behind.
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);
  for (LONG nId : {10035L, 10068L, 10078L, 10083L, 10087L, 10091L, 10095L})
    EXPECT_EQ(FindInteractiveAction(nId), nullptr) << nId;
}

// The list mixes one entity already in the tree with two new ones: the commit may move only the
// new ones, and the whole list makes a single step.
TEST_F(PageCommands, CommitPutsNewEntitiesUnderTheParentItemAsOneUndoableStep)
{
  CVxEntityObj* pPlaced = PlacedEtt();
  CVxEntityObj* pNew1 = NewEtt();
  CVxEntityObj* pNew2 = NewEtt();
  CVxLtEntityItem* pWater = m_orbent.GetFixedLt(OrbentFixedLt::GroundWater);
  Manage().AddObjForNextAction(pPlaced);
  Manage().AddObjForNextAction(pNew1);
  Manage().AddObjForNextAction(pNew2);
  // Creating and running are separate calls here because the parent item has to be set in between;
  // StartAction leaves no such gap.
  CCmdActBase* pCommit = Manage().CreateAction(kCmdActionCommit, 0);
  pCommit->SetParentItem(pWater);
  ASSERT_TRUE(Manage().RunAction(pCommit, "지하수면 생성"));

  EXPECT_EQ(pPlaced->GetParentItem(), m_orbent.GetLtLineItem()) << "an entity in the tree stays in place";
  EXPECT_EQ(pNew1->GetParentItem(), pWater);
  EXPECT_EQ(pNew2->GetParentItem(), pWater);
  EXPECT_EQ(Manage().GetObjForNextActionCount(), 0);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetName(), "지하수면 생성");
  // The key is copied while the entity is in the tree, so it can still be looked up after the undo
  // has taken the entity out.
  const CString strKey = pNew1->GetKey();

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetItem(strKey), nullptr);
  EXPECT_EQ(pWater->GetChildCount(), 0);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  // Redo brings back the same object under the same key, not a new copy, so pointers and keys
  // taken before the undo match again.
  EXPECT_EQ(Manage().GetItem(strKey), pNew1);
  EXPECT_EQ(pWater->GetChildCount(), 2);

  // Without a parent item new entities go under the root; an empty list makes no step.
  CVxEntityObj* pNew3 = NewEtt();
  Manage().AddObjForNextAction(pNew3);
  Manage().StartAction(kCmdActionCommit, "Create 1 Object(s)", 0);
  EXPECT_EQ(pNew3->GetParentItem(), Manage().GetRootItem());
  Manage().StartAction(kCmdActionCommit, "Create 0 Object(s)", 0);
  // Two steps: the first commit, redone above, and the one for pNew3. The commit with an empty
  // list adds none.
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 2u);
}

// Actions run inside the frame change the tree at once, but their changes are collected in the
// frame and reach the history as one step, under the frame's name, when it closes.
TEST_F(PageCommands, TheRecommendationFrameGroupsEverythingUntilItsCloseAction)
{
  CVxEntityObj* pOld = PlacedEtt();
  const CString strOld = pOld->GetKey();
  Manage().StartAction(kCmdActionRecommend, "지보단수 권고안", 0);
  CCmdActBase* pFrame = Manage().GetCurAction();
  ASSERT_NE(pFrame, nullptr);
  ASSERT_TRUE(pFrame->IsFrame());

  CVxEntityObj* pNew = NewEtt();
  Manage().AddObjForNextAction(pNew);
  Manage().StartAction(kCmdActionCommit, "지보단수 생성", 0);
  EXPECT_EQ(Manage().GetCurAction(), pFrame) << "the frame stays current";
  // The erase takes the selection as its operands. pNew is not selected and so survives it.
  pOld->SetSelection(TRUE);
  Manage().RunAction(Manage().CreateAction(kCmdActionErase, 0), "Erase");
  EXPECT_EQ(Manage().GetItem(strOld), nullptr);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u) << "nothing is filed before CloseAction";

  Manage().GetCurAction()->CloseAction();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetName(), "지보단수 권고안");
  const CString strNew = pNew->GetKey();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetItem(strNew), nullptr) << "one undo reverses the creation";
  EXPECT_EQ(Manage().GetItem(strOld), pOld) << "and the erase";

  Manage().ClearCmdHistory();
  // After the undo the only step is on the redo side and the undo count is already 0, so the redo
  // count is what shows that the clearing worked.
  EXPECT_EQ(Manage().GetHistory().GetUndoCount() + Manage().GetHistory().GetRedoCount(), 0u);
}

// CloseAction is tried on a created but never run action, first with nothing current, then with
// another action of the same id current. The second call shows that the instance is compared and
// not the id.
TEST_F(PageCommands, CloseActionOfAnActionThatIsNotCurrentDoesNothing)
{
  CCmdActBase* pCreated = Manage().CreateAction(kCmdActionRecommend, 0);
  pCreated->CloseAction();
  Manage().StartAction(kCmdActionRecommend, "띠장 권고안", 0);
  pCreated->CloseAction();
  EXPECT_NE(Manage().GetCurAction(), nullptr);
}

TEST_F(PageCommands, TheJournalHasOneLinePerCall)
{
  CVxEntityObj* pNew = NewEtt();
  Manage().StartAction(kCmdActionRecommend, "지보단수 권고안", 0);
  // Queueing writes no journal line of its own. The number of queued objects appears in brackets
  // on the line of the start that takes them.
  for (CVxEntityObj* p : {pNew, NewEtt(), NewEtt()})
    Manage().AddObjForNextAction(p);
  Manage().StartAction(kCmdActionCommit, "지보단수 생성", 0);
  // The commit emptied the list, so the sub-action reports 1 object and not 4. RunAction below
  // finds the list empty again and its line has no bracket.
  Manage().AddObjForNextAction(pNew);
  Manage().GetCurAction()->StartSubAction(10078, "Modify Wale", 0);
  Manage().GetCurAction()->CloseAction();
  CCmdActBase* pModify = Manage().CreateAction(10078, 0);
  Manage().RunAction(pModify, "Modify");
  Manage().StartAction(10039, "Strut", 0);
  // The journal line names the action that was waiting, 10039, although the call takes no id.
  Manage().FinishAction();
  Manage().SetAllTempPointer();
  Manage().ClearCmdHistory();
  // clang-format off
  EXPECT_EQ(Lines(m_journal), (std::vector<CString>{
      "StartAction 10083 \"지보단수 권고안\" 0",
      "StartAction 10068 \"지보단수 생성\" 0 [3 objects]",
      "StartSubAction 10078 \"Modify Wale\" 0 [1 object]",
      "CloseAction 10083",
      "CreateAction 10078 0",
      "RunAction 10078 \"Modify\"",
      "StartAction 10039 \"Strut\" 0",
      "FinishAction 10039",
      "SetAllTempPointer",
      "ClearCmdHistory"}));
  // clang-format on
}

TEST_F(PageCommands, DragDropRunsTheHandlerOfThePrototypesClassOnly)
{
  CVxEntityObj* pA = PlacedEtt();
  CVxEntityObj* pB = PlacedEtt();
  // Selected in the reverse of the order of creation, so the order the handler sees can only come
  // from the selection.
  pB->SetSelection(TRUE);
  pA->SetSelection(TRUE);
  CVxEntityObj prototype;
  EXPECT_FALSE(Manage().CreateSelectedEttsByDragDrop(nullptr, &prototype, 2, 0))
      << "nothing is registered for the class yet";

  std::vector<void*> seen;
  LONG nSeenValue = -1;
  CVxRecordingRenderWnd render;
  CVxRenderWnd* pSeenWnd = nullptr;
  // The handler captures locals of this test by reference and is registered outside the fixture.
  // It must be unregistered below, before those locals go, or a later drop would write into dead
  // variables.
  RegisterDragDropHandler(
      prototype.GetRuntimeClassName(),
      [&](CCmdManage&, CVxRenderWnd* pWnd, const CPtrArray& targets, CVxEntityObj&, LONG n1, LONG)
      {
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
          seen.push_back(targets[i]);
        nSeenValue = n1;
        pSeenWnd = pWnd;
      });
  EXPECT_TRUE(Manage().CreateSelectedEttsByDragDrop(&render, &prototype, 2, 0));
  RegisterDragDropHandler(prototype.GetRuntimeClassName(), nullptr);
  EXPECT_EQ(seen, (std::vector<void*>{pB, pA})) << "in the order of selection";
  EXPECT_EQ(nSeenValue, 2);
  EXPECT_EQ(pSeenWnd, &render);
  EXPECT_FALSE(Manage().CreateEttsByDragDrop(nullptr, CPtrArray(), nullptr, 0, 0)) << "no prototype";
}

TEST_F(PageCommands, SiteRelinkTransactionCountAndTheRenderWindowsTarget)
{
  int nRelinked = 0;
  Manage().SetAllTempPointer();
  // Adds 1 for this manager and 100 for any other, so a total of 1 proves a single call with the
  // right manager. The call made before the handler was set has to pass without effect.
  Manage().SetAllTempPointerHandler([&](CCmdManage& m) { nRelinked += &m == &Manage() ? 1 : 100; });
  Manage().SetAllTempPointer();
  EXPECT_EQ(nRelinked, 1);

  // Negative counts are ignored: 7 + 2 gives 9, where adding the -3 as well would give 6.
  Manage().InsertTransCount(7);
  Manage().InsertTransCount(-3);
  Manage().InsertTransCount(2);
  EXPECT_EQ(Manage().GetTransCount(), 9);

  CVxRecordingRenderWnd render;
  ASSERT_NE(render.GetSafeHwnd(), nullptr);
  // SendMessage returns only after the target has handled the message, so the call is already
  // recorded on the next line. The recorded values are the message number followed by its two
  // parameters.
  SendMessage(render.GetSafeHwnd(), WM_VX_RENDER_RECOMPILE, 0, 0);
  ASSERT_EQ(render.Calls().size(), 1u);
  EXPECT_EQ(render.Calls()[0].name, "Message");
  EXPECT_EQ(render.Calls()[0].values, (std::vector<double>{1135, 0, 0}));
}

} // namespace
