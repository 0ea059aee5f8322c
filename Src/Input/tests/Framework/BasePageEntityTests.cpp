// Rebuilding a page's 3-D entities after Apply: the modify action with the page at the head of its
// operands, each entity rebuilt in order with the progress shown, and the cut-backs of struts and
// rakers fitted at both ends.
#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Commands/SmartMemberEntity.h"
#include "ProgressService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Probe entities and a probe modify action write their calls into one shared list, so the order
// across different objects can be compared in a single expectation. SetUp empties the list, puts
// the probe action behind the modify command and ties the page to the project. A test then fills
// the page through Add and calls SetRecreateSmartEtt, which reaches the entities through the map
// that GetSmartEtt fills. Progress, journal and render calls are recorded apart from the list and
// checked beside it.
std::vector<std::string> g_calls;

// Stands in for a strut, wale or raker by its kind number. The overrides note the call and do not
// run the base class, so no geometry is built and the list shows just what the page asked for.
class CProbeEntity : public CSmartMemberEntity
{
public:
  CProbeEntity(const char* pszName, int nKind, bool bRelated)
      : CSmartMemberEntity(static_cast<VxEttKind>(nKind)), m_strName(pszName), m_bRelated(bRelated)
  {
  }
  // Note returns TRUE, so the modification is reported as successful.
  BOOL Modify() override { return Note("Modify"); }
  void SetDataPosition() override { Note("SetDataPosition"); }
  // The argument is written out only when it is -1, so a call for a single window would show up as
  // a different text.
  void DeleteCallList(int nWnd) override { Note(nWnd == -1 ? "DeleteCallList(-1)" : "DeleteCallList"); }
  void CreateCallList(int nWnd) override { Note(nWnd == -1 ? "CreateCallList(-1)" : "CreateCallList"); }
  void GetRelatedEttsForCutback(CPtrList& related) override
  {
    // The entity names itself as its own relation, which makes the list one long; this is the
    // "with 1" in the expected calls. Without the flag the list stays empty.
    if (m_bRelated)
      related.AddTail(this);
  }
  void OptimizeCutback(int nEnd, const CPtrList& related) override
  {
    CString text;
    text.Format("OptimizeCutback %d with %d", nEnd, static_cast<int>(related.GetCount()));
    Note(text.GetString());
  }

private:
  BOOL Note(const std::string& what)
  {
    g_calls.push_back(m_strName + " " + what);
    return TRUE;
  }
  std::string m_strName;
  bool m_bRelated;
};

// Records the operands the modify action finds.
class CProbeModifyAction : public CCmdActBase
{
public:
  void OnStart() override
  {
    CString text;
    // The cast gives null when operand 0 is not an input page, and the suffix is then left out;
    // the text thus proves both the count and the place of the page.
    text.Format("Modify action, %d operand(s)%s", static_cast<int>(GetOperandCount()),
                dynamic_cast<CKsarInputBaseDlg*>(GetOperandWnd(0)) ? ", the page first" : "");
    g_calls.push_back(text.GetString());
    Finish();
  }
};

constexpr UINT kProbeIDD = 39101;

class CEntityPage : public CKsarInputBaseDlg
{
public:
  CEntityPage() : CKsarInputBaseDlg(kProbeIDD) {}
  void GetSmartEtt(CMapStringToPtr& map) override
  {
    // The map holds untyped pointers, so the entity is turned into a CObject pointer first and has
    // to be read back as one. The page keeps ownership; the map only borrows.
    for (auto& pEtt : m_entities)
      map.SetAt(pEtt->GetKey(), static_cast<CObject*>(pEtt.get()));
  }
  std::vector<std::unique_ptr<CProbeEntity>> m_entities;
};

class InputBasePageEntities : public ::testing::Test
{
protected:
  void SetUp() override
  {
    g_calls.clear();
    // The factory makes a new probe action each time the modify command is started.
    RegisterCmdAction(kCmdActionModify, [] { return std::make_unique<CProbeModifyAction>(); });
    m_page.SetParentStd(&m_project.Input());
  }
  void Add(const char* pszName, int nKind, bool bRelated)
  {
    m_page.m_entities.push_back(std::make_unique<CProbeEntity>(pszName, nKind, bRelated));
    // The key must differ between entities, because the page hands them over in a map by key: two
    // with the same name would share one slot.
    m_page.m_entities.back()->SetKey(CString("key-") + pszName);
  }

  // Declared ahead of the project and the page, so it is in place before they are built and is
  // removed after they are gone.
  CScopedProgressService m_progress{std::make_unique<CRecordingProgress>()};
  // The cast holds because the service was built as a CRecordingProgress in the member above.
  CRecordingProgress& Progress() { return *static_cast<CRecordingProgress*>(m_progress.Get()); }
  CInputTestProject m_project;
  // Declared after the project, so the page is destroyed first, while the input object it points
  // to still exists.
  CEntityPage m_page;
};

TEST_F(InputBasePageEntities, EveryEntityIsRebuiltAfterTheModifyActionAndStrutsGetTheirCutbacks)
{
  // The three cover the conditions for a cut-back: the strut has the right kind and a relation,
  // the wale has a relation but the wrong kind, and the raker has the right kind but no relation.
  // Only the strut is fitted, at end 0 and end 1, and not before all three are rebuilt.
  Add("strut", 141, true);
  Add("wale", 140, true);
  Add("raker", 142, false);
  m_page.SetRecreateSmartEtt();
  // clang-format off
  EXPECT_EQ(g_calls, (std::vector<std::string>{
      "Modify action, 1 operand(s), the page first",
      "strut Modify", "strut SetDataPosition", "strut DeleteCallList(-1)", "strut CreateCallList(-1)",
      "wale Modify", "wale SetDataPosition", "wale DeleteCallList(-1)", "wale CreateCallList(-1)",
      "raker Modify", "raker SetDataPosition", "raker DeleteCallList(-1)", "raker CreateCallList(-1)",
      "strut OptimizeCutback 0 with 1", "strut OptimizeCutback 1 with 1"}));
  // clang-format on
  std::vector<CProgressCall> positions;
  // Other progress calls are left out: a result of 0 from Find means that the text starts with
  // "Recreate".
  for (const CProgressCall& c : Progress().Calls())
    if (c.kind == ProgressCallKind::SetPos && c.strText.Find("Recreate") == 0)
      positions.push_back(c);
  // The position is the whole-number percentage of entities done: 100/3 gives 33, 200/3 gives 66,
  // and the last gives 100.
  EXPECT_EQ(positions,
            (std::vector<CProgressCall>{{ProgressCallKind::SetPos, 33, "Recreate Object [1/3]"},
                                        {ProgressCallKind::SetPos, 66, "Recreate Object [2/3]"},
                                        {ProgressCallKind::SetPos, 100, "Recreate Object [3/3]"}}));
  EXPECT_EQ(Progress().Calls().back().kind, ProgressCallKind::Hide);
  EXPECT_TRUE(m_project.Manage().GetObjForNextActionCount() == 0) << "no operand is left for the next action";
  // clang-format off
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{
      "CreateAction 10078 0", "RunAction 10078 \"Modify\" [1 object]",
      "CreateAction 10095 0", "RunAction 10095 \"OPTIMIZE CUTBACK\" [1 object]",
      "CreateAction 10095 1", "RunAction 10095 \"OPTIMIZE CUTBACK\" [1 object]"}));
  // clang-format on
  EXPECT_FALSE(m_project.Render().Calls().empty()) << "the 3-D windows are redrawn";
}

TEST_F(InputBasePageEntities, APageWithoutEntitiesStillRunsTheModifyActionAndTheRedraw)
{
  m_page.SetRecreateSmartEtt();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Modify action, 1 operand(s), the page first"}));
  ASSERT_FALSE(m_project.Render().Calls().empty());
  EXPECT_EQ(m_project.Render().Calls().back().name, "InvalidateAllWnd");
}

TEST_F(InputBasePageEntities, NothingRunsWithoutACurrentSite)
{
  Add("strut", 141, true);
  // No site has the index 9. Even the modify action, which runs for a page without entities, must
  // not start.
  m_project.Input().m_nCurTempObj = 9;
  m_page.SetRecreateSmartEtt();
  EXPECT_TRUE(g_calls.empty());
}

TEST(InputBasePageCutback, OnlyStrutsAndRakersAreFittedAfterACatalogueChange)
{
  // None of the three has a relation, so the answer can come from the kind alone; a null entity
  // gives FALSE.
  const CProbeEntity strut("s", 141, false), raker("r", 142, false), wale("w", 140, false);
  EXPECT_TRUE(CKsarInputBaseDlg::IsAutoCutbackAfterChangeDB(&strut));
  EXPECT_TRUE(CKsarInputBaseDlg::IsAutoCutbackAfterChangeDB(&raker));
  EXPECT_FALSE(CKsarInputBaseDlg::IsAutoCutbackAfterChangeDB(&wale));
  EXPECT_FALSE(CKsarInputBaseDlg::IsAutoCutbackAfterChangeDB(nullptr));
}
} // namespace
