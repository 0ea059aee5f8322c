// The command generator's history: erase as one step, undo and redo in place, companion objects,
// the redo list and the step limit.
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "MessageBus.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A member linked to an entity, as the model's members are.
class CLinkedEntity : public CVxEntityObj
{
public:
  // The data object is only pointed to, never deleted here; the erase hook reads it back through
  // GetSyncData.
  explicit CLinkedEntity(CObject* pData) : m_pData(pData) {}
  CObject* GetSyncData() const override { return m_pData; }

private:
  CObject* m_pData;
};

// Counts its living instances in the caller's counter, which must outlive it, so a test can tell a
// kept member from a freed or leaked one.
struct CMember : CObject
{
  explicit CMember(int* pAlive) : m_pAlive(pAlive) { ++*m_pAlive; }
  ~CMember() override { --*m_pAlive; }
  int* m_pAlive;
};

// Keys in sibling order, so comparing two results shows a child that came back at the wrong place
// as well as a missing one.
std::vector<CString> ChildKeys(const CVxLtEntityItem* pParent)
{
  std::vector<CString> keys;
  for (CVxLtEntityItem* p = pParent->GetChildItem(); p; p = p->GetNextSiblingItem())
    keys.push_back(p->GetKey());
  return keys;
}

// Four entities go into the Line layer and then four into the Face layer, so m_etts 0 to 3 are
// lines and 4 to 7 are faces.
class CmdHistoryTest : public ::testing::Test
{
protected:
  CmdHistoryTest()
  {
    m_orbent.CreateFixedLt();
    for (CVxLtEntityItem* pLayer : {m_orbent.GetLtLineItem(), m_orbent.GetLtFaceItem()})
      for (int i = 0; i < 4; ++i)
        m_etts.push_back(static_cast<CVxEntityObj*>(pLayer->TakeLtEtt(new CVxEntityObj())));
  }
  CCmdManage& Manage() { return *m_orbent.GetCmdManage(); }
  // Selects two lines (1 and 3) and one face (6), then erases the selection as a single action.
  // That leaves 2 of 4 lines and 3 of 4 faces.
  void Erase()
  {
    for (int i : {1, 3, 6})
      m_etts[static_cast<std::size_t>(i)]->SetSelection(TRUE);
    Manage().StartAction(kCmdActionErase, "Erase", 0);
  }

  COrbentStd m_orbent;
  // Plain pointers to what the layers took over. An entity is deleted when the step that removed
  // it is dropped, so an entry must not be used after that.
  std::vector<CVxEntityObj*> m_etts;
};

TEST_F(CmdHistoryTest, EraseIsOneStepThatUndoesInPlace)
{
  const std::vector<CString> lines = ChildKeys(m_orbent.GetLtLineItem());
  const std::vector<CString> faces = ChildKeys(m_orbent.GetLtFaceItem());
  const CString erased = m_etts[3]->GetKey();
  Erase();
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetName(), "Erase");
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetRemovedCount(), 3);
  EXPECT_EQ(m_orbent.GetLtLineItem()->GetChildCount(), 2);
  EXPECT_EQ(m_orbent.GetLtFaceItem()->GetChildCount(), 3);
  EXPECT_EQ(Manage().GetItem(erased), nullptr);
  EXPECT_EQ(Manage().m_mapSelected.GetCount(), 0);

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(ChildKeys(m_orbent.GetLtLineItem()), lines);
  EXPECT_EQ(ChildKeys(m_orbent.GetLtFaceItem()), faces);
  EXPECT_NE(Manage().GetItem(erased), nullptr);

  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(m_orbent.GetLtLineItem()->GetChildCount(), 2);
  EXPECT_EQ(Manage().GetItem(erased), nullptr);
  // The only step has just been redone, so the redo list is empty and the call reports FALSE.
  EXPECT_FALSE(Manage().ReDoCmdHsry());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(ChildKeys(m_orbent.GetLtLineItem()), lines);
}

TEST_F(CmdHistoryTest, EraseWithNothingSelectedAddsNoStep)
{
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);
  EXPECT_FALSE(Manage().UnDoCmdHsry());
}

// Follows one member as its ownership passes between the owner list and the erase step: erase
// moves it to the step, undo back to the owner, redo to the step again. The living count must stay
// 1 throughout, since a copy or an early delete would change it.
TEST_F(CmdHistoryTest, CompanionObjectsAreRestoredAndFreed)
{
  int nAlive = 0;
  std::vector<CObject*> owner; // the members' owner map
  owner.push_back(new CMember(&nAlive));
  auto* pLinked =
      static_cast<CVxEntityObj*>(m_orbent.GetLtLineItem()->TakeLtEtt(new CLinkedEntity(owner[0])));
  Manage().SetEraseHook(
      [&](CVxEntityObj& ett)
      {
        CCmdCompanion companion;
        CObject* pMember = ett.GetSyncData();
        // The member leaves the owner before the companion takes it, so that two places never hold
        // it for deletion.
        std::erase(owner, pMember); // taken out of its owner
        companion.pObject.reset(pMember);
        // Both callbacks run after the hook has returned, so they may refer to the test's owner
        // list but not to the hook's own locals such as pMember.
        companion.fnRestore = [&](CObject* p)
        {
          owner.push_back(p);
          return TRUE;
        };
        companion.fnRedo = [&]
        {
          // Taking the last entry works because fnRestore appends the member at the end and
          // nothing else is added to the list in between.
          CObject* p = owner.back();
          owner.pop_back();
          return p;
        };
        return companion;
      });
  pLinked->SetSelection(TRUE);
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_TRUE(owner.empty());
  EXPECT_EQ(nAlive, 1) << "the step keeps the member";
  Manage().UnDoCmdHsry();
  ASSERT_EQ(owner.size(), 1u);
  EXPECT_EQ(nAlive, 1);
  Manage().ReDoCmdHsry();
  EXPECT_TRUE(owner.empty());
  // A new step clears redo; dropping the history frees the member with its step.
  Manage().UnDoCmdHsry();
  EXPECT_EQ(Manage().GetHistory().GetRedoCount(), 1u);
  m_etts[0]->SetSelection(TRUE);
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_EQ(Manage().GetHistory().GetRedoCount(), 0u);
  EXPECT_EQ(nAlive, 1) << "the member is back in its owner";
  // The redo list is already empty, so this leaves the member with its owner, and the loop below
  // has to delete it.
  Manage().ReDoCmdHsry();
  Manage().GetHistory().Clear();
  for (CObject* p : owner)
    delete p;
  EXPECT_EQ(nAlive, 0);
}

// Each round erases one new entity, so step i holds exactly keys[i]. The 101st step pushes out
// step 0; undoing all the rest brings back keys[1] to keys[100].
TEST_F(CmdHistoryTest, TheOldestStepGoesBeyondOneHundred)
{
  std::vector<CString> keys;
  for (int i = 0; i < 101; ++i)
  {
    auto* pEtt = static_cast<CVxEntityObj*>(m_orbent.GetLtFaceItem()->TakeLtEtt(new CVxEntityObj()));
    keys.push_back(pEtt->GetKey());
    pEtt->SetSelection(TRUE);
    Manage().StartAction(kCmdActionErase, "Erase", 0);
  }
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), CCmdHistory::kMaxSteps);
  while (Manage().UnDoCmdHsry())
  {
  }
  EXPECT_EQ(Manage().GetItem(keys[0]), nullptr) << "the first step was dropped";
  EXPECT_NE(Manage().GetItem(keys[1]), nullptr);
  EXPECT_NE(Manage().GetItem(keys[100]), nullptr);
}

TEST_F(CmdHistoryTest, AnUnregisteredActionLogsItsNameAndEnds)
{
  std::vector<CString> logged;
  const UINT nToolTip = RegisterWindowMessage("WM_REGMSG_STATS_TOOLTIP");
  // Stands in as the main window and copies the text out of each matching message, because the
  // payload is only pointed to by the message.
  CBusTarget main(
      [&](const CBusMessage& m)
      {
        if (m.message == nToolTip && m.wParam == 0 && m.Payload<CString>())
          logged.push_back(*m.Payload<CString>());
        return LRESULT{0};
      });
  const HWND hPrevious = GetMainWindow();
  SetMainWindow(main);
  EXPECT_TRUE(Manage().StartAction(10087, "EarthWorkSec", 0));
  // An id with neither a body nor an interactive stand-in (those wait for their picks).
  CCmdActBase* pAction = Manage().CreateAction(10091, 0);
  EXPECT_TRUE(Manage().RunAction(pAction, "Unregistered"));
  // The local target goes away with this test, so the former main window is put back before that.
  SetMainWindow(hPrevious);
  EXPECT_EQ(logged, (std::vector<CString>{"EarthWorkSec", "Unregistered"}));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);
}

// Two erases and one undo leave one step on each list, so every flag pair shows which list it
// emptied and that the other was left alone.
TEST_F(CmdHistoryTest, ResetDropsTheUndoAndTheRedoStepsAsAsked)
{
  struct Case
  {
    const char* name;
    BOOL bUndo, bRedo;
    std::size_t nUndoLeft, nRedoLeft;
  };
  const Case cases[] = {{"both", TRUE, TRUE, 0, 0},
                        {"undo steps only", TRUE, FALSE, 0, 1},
                        {"redo steps only", FALSE, TRUE, 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Manage().ClearCmdHistory();
    // Two erase steps of entities of their own: a dropped step deletes what it removed.
    for (int i = 0; i < 2; ++i)
    {
      // New entities are made for each case, as those of an earlier case may have been deleted
      // with their dropped steps.
      m_orbent.GetLtFaceItem()->TakeLtEtt(new CVxEntityObj())->GetEntity()->SetSelection(TRUE);
      Manage().StartAction(kCmdActionErase, "Erase", 0);
    }
    ASSERT_TRUE(Manage().UnDoCmdHsry());
    ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
    ASSERT_EQ(Manage().GetHistory().GetRedoCount(), 1u);
    Manage().ResetCmdHistory(c.bUndo, c.bRedo);
    EXPECT_EQ(Manage().GetHistory().GetUndoCount(), c.nUndoLeft);
    EXPECT_EQ(Manage().GetHistory().GetRedoCount(), c.nRedoLeft);
  }
}
} // namespace
