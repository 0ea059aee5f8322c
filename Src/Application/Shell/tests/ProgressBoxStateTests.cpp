// The progress box's rules and the progress service calls they make.
#include "Frame/ProgressBoxState.h"

#include "ProgressService.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// One message to the box and the state that must hold right after it. The calls are those this
// step adds, not the running total, so a step that changes nothing has an empty list.
struct Step
{
  const char* text;
  int nPos;
  BOOL bShown;                      // the box after the step
  int nBar;                         // the bar after the step
  std::vector<CProgressCall> calls; // service calls the step adds
};

struct Case
{
  const char* name;
  std::vector<Step> steps;
};

using K = ProgressCallKind;

// A hidden box that gets a position shows in two calls: Show at 0, then SetPos at the wanted
// value. "a" at 30 therefore gives Show 0 and SetPos 30. Later steps in a case build on the state
// the earlier ones left.
const Case kCases[] = {
    {"0 with a text shows the box",
     {{"읽는 중", 0, TRUE, 0, {{K::Show, 0, "읽는 중"}, {K::SetPos, 0, "읽는 중"}}}}},
    {"50 with the same text moves only the bar",
     {{"읽는 중", 0, TRUE, 0, {{K::Show, 0, "읽는 중"}, {K::SetPos, 0, "읽는 중"}}},
      {"읽는 중", 50, TRUE, 50, {{K::SetPos, 50, "읽는 중"}}}}},
    {"-1 hides and resets the bar to 0",
     {{"a", 30, TRUE, 30, {{K::Show, 0, "a"}, {K::SetPos, 30, "a"}}},
      {"a", -1, FALSE, 0, {{K::Hide, 0, ""}}}}},
    {"the same position with a new text changes only the text",
     {{"a", 30, TRUE, 30, {{K::Show, 0, "a"}, {K::SetPos, 30, "a"}}},
      {"b", 30, TRUE, 30, {{K::SetPos, 30, "b"}}}}},
    {"the same position and text change nothing",
     {{"a", 30, TRUE, 30, {{K::Show, 0, "a"}, {K::SetPos, 30, "a"}}}, {"a", 30, TRUE, 30, {}}}},
    {"-2 changes nothing",
     {{"a", 30, TRUE, 30, {{K::Show, 0, "a"}, {K::SetPos, 30, "a"}}}, {"a", -2, TRUE, 30, {}}}},
    {"-1 while hidden does nothing", {{"a", -1, FALSE, 0, {}}}},
    {"the box shows again after it was hidden",
     {{"a", 10, TRUE, 10, {{K::Show, 0, "a"}, {K::SetPos, 10, "a"}}},
      {"a", -1, FALSE, 0, {{K::Hide, 0, ""}}},
      {"b", 0, TRUE, 0, {{K::Show, 0, "b"}, {K::SetPos, 0, "b"}}}}},
};

TEST(ProgressBoxState, MessagesDriveTheBoxAndTheService)
{
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    CRecordingProgress service;
    CProgressBoxState state;
    std::vector<CProgressCall> expected;
    for (const Step& step : c.steps)
    {
      // Apply updates the state and returns the change, which ApplyProgressChange then turns into
      // service calls.
      ApplyProgressChange(state.Apply(step.text, step.nPos), state, service);
      EXPECT_EQ(state.IsShown(), step.bShown) << step.text << " " << step.nPos;
      EXPECT_EQ(state.GetPos(), step.nBar);
      // The steps' calls are joined and compared once after the loop, so an extra, lost or
      // reordered call fails the case.
      expected.insert(expected.end(), step.calls.begin(), step.calls.end());
    }
    EXPECT_EQ(service.Calls(), expected);
    // Shows and hides must balance: a second Show without a Hide would leave the depth at 2.
    EXPECT_EQ(service.GetDepth(), state.IsShown() ? 1 : 0);
  }
}

} // namespace
