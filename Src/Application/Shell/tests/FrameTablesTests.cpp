// The frame's tables: the ribbon, the accelerator keys, and the command line's alias lookup.
#include "Frame/AccelTable.h"
#include "Frame/CmdLineModel.h"
#include "Frame/RibbonTable.h"

#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Group and control ids go into one shared set across the nine tabs, so an id used for both a
// group and a control fails just as two equal control ids do. The tabs' own ids are not part of
// that set.
TEST(RibbonTable, NineTabsInOrderAndEveryControlIdOnce)
{
  const char* const kTabs[] = {"상세설정", "가시설설정", "해석단면설정", "도구",  "명령어",
                               "3D 뷰",    "출력",       "도면편집",     "도움말"};
  const auto& tabs = GetRibbonTabs();
  // This has to stop the test on a mismatch, because the loop below indexes kTabs by the ribbon's
  // own tab count and a tenth tab would read past the array.
  ASSERT_EQ(tabs.size(), std::size(kTabs));
  std::set<UINT> ids;
  for (std::size_t i = 0; i < tabs.size(); ++i)
  {
    EXPECT_STREQ(tabs[i].pszCaption, kTabs[i]);
    EXPECT_FALSE(tabs[i].groups.empty());
    for (const CRibbonGroup& group : tabs[i].groups)
    {
      EXPECT_TRUE(ids.insert(group.nId).second) << "group " << group.nId;
      for (const CRibbonControl& control : group.controls)
        EXPECT_TRUE(ids.insert(control.nId).second) << "control " << control.nId;
    }
  }
  // The tab ids do not follow the tab order: the first tab has 50069 and the eighth, 도면편집, has
  // 50068. Both are pinned here, so renumbering the tabs by position would fail.
  EXPECT_EQ(tabs.front().nId, 50069u);
  EXPECT_EQ(tabs[7].nId, 50068u);
}

TEST(RibbonTable, FindsControlsWithTheirKinds)
{
  struct Case
  {
    UINT nId;
    const char* caption;
    RibbonControlKind kind;
  } const kCases[] = {
      {50311, "지보재 기초설정", RibbonControlKind::Button},
      {50153, "도면 그룹", RibbonControlKind::Combo},
      {50152, "도면번호", RibbonControlKind::Edit},
      {50154, "도면명", RibbonControlKind::Combo},
      {50341, "입력샘플 지하철", RibbonControlKind::Button},
      {50134, "중간파일 브레이싱", RibbonControlKind::Button},
  };
  for (const Case& c : kCases)
  {
    // A missing id gives null, so the assertion must come before the caption and kind are read
    // through the pointer.
    const CRibbonControl* pControl = FindRibbonControl(c.nId);
    ASSERT_NE(pControl, nullptr) << c.nId;
    EXPECT_STREQ(pControl->pszCaption, c.caption);
    EXPECT_EQ(pControl->kind, c.kind);
  }
  EXPECT_EQ(FindRibbonControl(50310), nullptr) << "a group is not a control";
  EXPECT_EQ(FindRibbonControl(1), nullptr);
}

TEST(AccelTable, KeysAreUniqueAndFindTheirCommands)
{
  // The uniqueness is that of the pair of modifiers and key, not of the command: 50372 is reached
  // by two different keys further down, while one key press may lead to a single command only.
  std::set<std::pair<BYTE, UINT>> keys;
  for (const CAccelKey& key : GetFrameAccelTable())
    EXPECT_TRUE(keys.insert({key.fModifiers, key.nKey}).second) << key.nCmd;
  // The size is fixed on purpose, so a key added to or taken from the table needs this number
  // changed with it.
  EXPECT_EQ(GetFrameAccelTable().size(), 31u);
  EXPECT_EQ(FindFrameAccel(kAccelControl, 'N'), 57600u);
  // Delete shows that the modifiers are part of the lookup: with Shift it gives 57635, alone it
  // gives 13062.
  EXPECT_EQ(FindFrameAccel(kAccelShift, VK_DELETE), 57635u);
  EXPECT_EQ(FindFrameAccel(0, VK_DELETE), 13062u);
  EXPECT_EQ(FindFrameAccel(kAccelAlt, '3'), 4794u);
  // Zero is the answer for a key without a command. Control+N exists, yet neither Control+Shift+N
  // nor N alone falls back to it.
  EXPECT_EQ(FindFrameAccel(kAccelControl | kAccelShift, 'N'), 0u) << "modifiers must match exactly";
  EXPECT_EQ(FindFrameAccel(0, 'N'), 0u);
  // Undo and redo send the ribbon's 취소 and 재실행; Control+Shift+Z redoes as Control+Y does.
  EXPECT_EQ(FindFrameAccel(kAccelControl, 'Z'), 50371u);
  EXPECT_EQ(FindFrameAccel(kAccelControl, 'Y'), 50372u);
  EXPECT_EQ(FindFrameAccel(kAccelControl | kAccelShift, 'Z'), 50372u);
  EXPECT_TRUE(IsUndoRedoKey(kAccelControl | kAccelShift, 'Z'));
  EXPECT_FALSE(IsUndoRedoKey(kAccelControl, 'C'));
  EXPECT_FALSE(IsUndoRedoKey(0, 'Z'));
}

TEST(CmdLineModel, EnterRunsTheAliasTheNameOrTheOnlyAliasBeginningWithTheText)
{
  // The order of the rows matters. "ff" stands before "FF", and the two are equal when case is
  // ignored, so the earlier row must win and 99 can be reached only through the name "Other".
  CAccelAliasTable table;
  table.Add("FrontView", "ff", 13019);
  table.Add("ZoomAll", "Z0", 15468);
  table.Add("BackView", "hh", 13020);
  table.Add("Hide", "hide", 13055);
  table.Add("Other", "FF", 99);
  CCmdLineModel model;
  model.SetAliases(table);
  struct Case
  {
    const char* name;
    const char* text;
    UINT nId;
  } const kCases[] = {
      {"equal alias", "ff", 13019},
      {"case-insensitive, the first equal row wins", "FF", 13019},
      {"only candidate", "z", 15468},
      {"equal alias beats longer candidates", "hh", 13020},
      {"several candidates", "h", 0},
      {"unknown text", "qq", 0},
      {"empty text", "", 0},
      {"the command name", "frontview", 13019},
      {"an alias in another case", "HIDE", 13055},
      {"the name of a row whose alias is taken", "Other", 99},
  };
  // The cases share one model, so their order fixes the log checked afterwards. "h" equals no
  // alias and begins both "hh" and "hide", so nothing runs; "z" begins only "Z0" and runs 15468;
  // "hh" is an alias itself and runs at once. The seven texts that run a command leave no line in
  // the log.
  for (const Case& c : kCases)
    EXPECT_EQ(model.Submit(c.text), c.nId) << c.name;
  // A text without a command is logged with the reason under it; Enter alone logs an empty line.
  EXPECT_EQ(model.GetLog(), (std::vector<CString>{"h", "여러 명령이 해당됩니다: hh, hide", "qq",
                                                  "알 수 없는 명령입니다: qq", ""}));
  EXPECT_EQ(model.Complete("H"), (std::vector<CString>{"hh", "hide"}));
  // Two rows carry this alias, "ff" and "FF", but the list offers it once, in the spelling of the
  // first row.
  EXPECT_EQ(model.Complete("f"), (std::vector<CString>{"ff"}));
  EXPECT_EQ(model.GetPrompt(), "Command: ");
}

// The entry's completion list closes once the text names a command, so that the Enter after a
// typed alias runs it instead of only closing the list.
TEST(CmdLineModel, TheCompletionListClosesOnATextThatNamesACommand)
{
  CAccelAliasTable table;
  table.Add("MidPile", "AA", 201);
  table.Add("MidPileAuto", "AAB", 202);
  table.Add("BackView", "BB", 203);
  CCmdLineModel model;
  model.SetAliases(table);
  struct Case
  {
    const char* name;
    const char* text;
    std::vector<CString> list;
  } const kCases[] = {
      {"a prefix of two aliases", "A", {"AA", "AAB"}},
      {"an alias that begins a longer one", "AA", {}},
      {"the same alias typed in lower case", "aa", {}},
      {"a command name", "backview", {}},
      {"the only alias begun", "B", {"BB"}},
      {"nothing begun", "Q", {}},
  };
  // An exact alias or command name empties the list even where a longer alias could still follow:
  // "AA" gives nothing although "AAB" begins with it. A text that is only a beginning keeps the
  // list open, even with a single candidate as for "B". An empty list therefore does not prove
  // that the text names a command, since "Q" gives one too.
  for (const Case& c : kCases)
    EXPECT_EQ(model.CompletionList(c.text), c.list) << c.name;
  EXPECT_EQ(model.Submit("AA"), 201u) << "Enter on the typed alias runs its command";
  EXPECT_EQ(model.Submit("aab"), 202u);
}

// Up walks back through the entered texts, Down forward to the empty entry; repeats and empty
// texts are not kept twice, and the oldest are dropped past the limit.
TEST(CmdLineModel, TheHistoryRecallsTheEnteredTexts)
{
  CCmdLineModel model;
  EXPECT_EQ(model.Recall(-1), "") << "nothing entered yet";
  // Five texts go in and three stay: the second "Line" repeats the entry just before it, and the
  // empty text is dropped.
  for (const char* text : {"AA", "Line", "Line", "", "0,0"})
    model.Remember(text);
  EXPECT_EQ(model.GetHistory(), (std::vector<CString>{"AA", "Line", "0,0"}));
  struct Step
  {
    int nDirection;
    const char* expected;
  } const kSteps[] = {{-1, "0,0"}, {-1, "Line"}, {-1, "AA"}, {-1, "AA"}, {1, "Line"},
                      {1, "0,0"},  {1, ""},      {1, ""},    {-1, "0,0"}};
  // The recall position carries over from step to step. Three steps back reach "AA", and a fourth
  // stays there. Three steps forward pass "Line" and "0,0" to the empty entry, and a further one
  // stays there too, so the next step back gives the newest text again.
  for (const Step& step : kSteps)
    EXPECT_EQ(model.Recall(step.nDirection), step.expected);
  // The steps above end on "0,0". If remembering a text did not reset the position, the next step
  // back would give "Line" instead of "Erase".
  model.Remember("Erase");
  EXPECT_EQ(model.Recall(-1), "Erase") << "a new entry starts the recall at the newest";

  const auto entry = [](std::size_t i)
  {
    CString s;
    // The index is cast because %d takes an int from the variable arguments, and std::size_t can
    // be wider.
    s.Format("Line%d", static_cast<int>(i));
    return s;
  };
  // Each text differs from the one before, as repeats would not be kept. The five entries past the
  // limit push out Line0 to Line4 along with the texts entered earlier, so "Line5" is the oldest
  // left.
  for (std::size_t i = 0; i < CCmdLineModel::kHistorySize + 5; ++i)
    model.Remember(entry(i));
  ASSERT_EQ(model.GetHistory().size(), CCmdLineModel::kHistorySize);
  EXPECT_EQ(model.GetHistory().front(), "Line5");
  EXPECT_EQ(model.GetHistory().back(), entry(CCmdLineModel::kHistorySize + 4));
}

// The status lines and prompts that running 3-D commands send, applied in order to one model.
TEST(CmdLineModel, StatusLinesAndPromptsOfRunningCommands)
{
  // Each step starts from the prompt and log the one before it left, so the steps cannot be
  // reordered or run alone. "Select: " must be the current prompt for the cancel line to get it in
  // front, and for "Point: " to log it on replacing it.
  CCmdLineModel model;
  struct Step
  {
    const char* name;
    int nKind; // 0, 1 or 2: a status line of that kind; -1: a prompt
    const char* text;
    UINT nId;
    const char* prompt;            // the prompt afterwards
    std::vector<CString> logAdded; // what the step logged
  } const kSteps[] = {
      {"plain text", 0, "Select objects", 0, "Command: ", {"Select objects"}},
      {"command name", 1, "", 13016, "Command: ", {"Command:  Erase"}},
      {"unknown command id", 1, "", 1, "Command: ", {"Command:  "}},
      {"other kind", 2, "ignored", 0, "Command: ", {""}},
      {"empty prompt ignored", -1, "", 0, "Command: ", {}},
      {"first prompt over the initial one logs nothing", -1, "Select: ", 0, "Select: ", {}},
      {"cancel gets the prompt in front", 0, "*cancel*", 0, "Select: ", {"Select: *cancel*"}},
      {"next prompt logs the current one", -1, "Point: ", 0, "Point: ", {"Select: "}},
      {"end clears the prompt without logging", -1, "*end*", 0, "", {}},
  };
  for (const Step& step : kSteps)
  {
    SCOPED_TRACE(step.name);
    // The log only grows here, so its size before the step marks where the lines added by that
    // step begin.
    const size_t nBefore = model.GetLog().size();
    if (step.nKind < 0)
      model.ApplyPromptPrefix(step.text);
    else
      model.LogStatusLine(step.nKind, step.text, step.nId);
    EXPECT_EQ(model.GetPrompt(), step.prompt);
    const std::vector<CString> added(model.GetLog().begin() + static_cast<std::ptrdiff_t>(nBefore),
                                     model.GetLog().end());
    EXPECT_EQ(added, step.logAdded);
  }
  // An ended command takes its prompt off the line without logging it.
  model.ApplyPromptPrefix("출력 단면의 끝점을 선택하십시오:");
  // A copy is taken, so that the log after EndPrompt is compared with its state before the call.
  // Unlike the "*end*" text, which leaves an empty prompt, EndPrompt brings back "Command: ".
  const std::vector<CString> log = model.GetLog();
  model.EndPrompt();
  EXPECT_EQ(model.GetPrompt(), "Command: ");
  EXPECT_EQ(model.GetLog(), log);
}

} // namespace
