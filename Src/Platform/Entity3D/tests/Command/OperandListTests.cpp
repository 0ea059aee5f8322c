// The operand list of the next action: objects and page windows kept apart, null refused, and the
// whole list handed to the action that starts (started, run or as a sub-action), leaving the
// manager's list empty.
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr LONG kRecordingAction = 39990;
constexpr LONG kParentAction = 39991;

// What the recording action saw as its operands.
struct CSeen
{
  std::vector<CObject*> objects;
  std::vector<CWnd*> windows;
};
std::vector<CSeen> g_seen;

class CRecordingAction : public CCmdActBase
{
public:
  void OnStart() override
  {
    CSeen seen;
    for (INT_PTR i = 0; i < GetOperandCount(); ++i)
    {
      seen.objects.push_back(GetOperand(i));
      seen.windows.push_back(GetOperandWnd(i));
    }
    EXPECT_EQ(GetOperand(GetOperandCount()), nullptr);
    EXPECT_EQ(GetOperandWnd(-1), nullptr);
    g_seen.push_back(seen);
    Finish();
  }
};

// Starts the recording action as its sub-action with the operands its caller listed after it began.
class CParentAction : public CCmdActBase
{
public:
  void OnStart() override
  {
    static CObject s_object;
    GetManage()->AddObjForNextAction(&s_object);
    StartSubAction(kRecordingAction, "sub", 0);
    Finish();
  }
};

class OperandList : public ::testing::Test
{
protected:
  OperandList()
  {
    g_seen.clear();
    RegisterCmdAction(kRecordingAction, [] { return std::make_unique<CRecordingAction>(); });
    RegisterCmdAction(kParentAction, [] { return std::make_unique<CParentAction>(); });
  }
  CCmdManage& Manage() { return *m_orbent.GetCmdManage(); }
  COrbentStd m_orbent;
  CObject m_a, m_b;
  CWnd* const m_pPage = reinterpret_cast<CWnd*>(&m_b); // only compared, never used
};

TEST_F(OperandList, ObjectsAndPagesAreKeptApartAndNullIsRefused)
{
  Manage().AddObjForNextAction(m_pPage);
  Manage().AddObjForNextAction(&m_a);
  Manage().AddObjForNextAction(static_cast<CObject*>(nullptr));
  Manage().AddObjForNextAction(static_cast<CWnd*>(nullptr));
  ASSERT_EQ(Manage().GetObjForNextActionCount(), 2);
  EXPECT_EQ(Manage().GetObjForNextAction(0), nullptr) << "a page is no object";
  EXPECT_EQ(Manage().GetWndForNextAction(0), m_pPage);
  EXPECT_EQ(Manage().GetObjForNextAction(1), &m_a);
  EXPECT_EQ(Manage().GetWndForNextAction(1), nullptr);
  EXPECT_EQ(Manage().GetObjForNextAction(2), nullptr);
  Manage().ClearObjForNextAction();
  EXPECT_EQ(Manage().GetObjForNextActionCount(), 0);
}

TEST_F(OperandList, TheListMovesIntoTheActionThatStarts)
{
  // Started.
  Manage().AddObjForNextAction(m_pPage);
  Manage().AddObjForNextAction(&m_a);
  Manage().StartAction(kRecordingAction, "started", 0);
  EXPECT_EQ(Manage().GetObjForNextActionCount(), 0);

  // Created, listed, then run: the list of the moment it runs.
  CCmdActBase* pCreated = Manage().CreateAction(kRecordingAction, 0);
  Manage().AddObjForNextAction(&m_b);
  Manage().RunAction(pCreated, "run");
  EXPECT_EQ(Manage().GetObjForNextActionCount(), 0);

  // A sub-action takes what its caller listed, and the next action starts with nothing.
  Manage().StartAction(kParentAction, "parent", 0);
  Manage().StartAction(kRecordingAction, "empty", 0);

  ASSERT_EQ(g_seen.size(), 4u);
  EXPECT_EQ(g_seen[0].objects, (std::vector<CObject*>{nullptr, &m_a}));
  EXPECT_EQ(g_seen[0].windows, (std::vector<CWnd*>{m_pPage, nullptr}));
  EXPECT_EQ(g_seen[1].objects, (std::vector<CObject*>{&m_b}));
  EXPECT_EQ(g_seen[2].objects.size(), 1u);
  EXPECT_NE(g_seen[2].objects[0], nullptr);
  EXPECT_TRUE(g_seen[3].objects.empty());
}
} // namespace
