// The engine's faults said in the user's terms: the stage from the deck's STEP card above the
// refused line, the support as the stage pages name it, what to do; the deck's path never shown;
// any other text left to the generic message.
#include "AnalysisRun/EngineFault.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ksar::test;

namespace
{

TEST(EngineFault, KnownFaultsInTheUsersTerms)
{
  TempDir dir;
  const std::string deck = (dir.Path() / "현장_1_시공단계.dat").string();
  {
    std::ofstream out(deck, std::ios::binary);
    out << "TITLE\n"                  // 1
           "STEP 1\n"                 // 2
           "EXCAVATION 2.5\n"         // 3
           "STEP 2\n"                 // 4
           "  CONSTRUCTION STRUT 1\n" // 5
           "STEP 3\n"                 // 6
           "  REMOVE ANCHOR 2\n";     // 7
  }
  const CString strDeck = deck.c_str();
  struct Case
  {
    const char* name;
    std::string engine;   // the engine's log head
    const char* expected; // the user's message; empty: no known fault
  };
  const Case cases[] = {
      {"a stage installs a strut the deck lacks",
       "sxr: " + deck + ": line 5: CONSTRUCTION: no such STRUT entry (found 1): \"  CONSTRUCTION STRUT 1\"",
       "STEP 2에서 설치하는 Strut1이(가) 해석할 지보재에 없습니다.\n지보재입력 탭에서 지보재를 추가하거나, "
       "시공단계 탭에서 그 항목을 지우십시오."},
      {"a warning before the fault",
       "sxr: warning: " + deck + ": STEP: no excavation\nsxr: " + deck +
           ": line 7: REMOVE: no such ANCHOR entry (found 2)",
       "STEP 3에서 해체하는 Anchor2이(가) 해석할 지보재에 없습니다.\n지보재입력 탭에서 지보재를 추가하거나, "
       "시공단계 탭에서 그 항목을 지우십시오."},
      {"a support installed twice", "sxr: " + deck + ": line 5: CONSTRUCTION: STRUT 1 is installed already",
       "STEP 2에서 설치하는 Strut1은(는) 이미 설치되어 있습니다.\n시공단계 탭에서 두 번째 설치 항목을 "
       "지우십시오."},
      {"a removal before the installation", "sxr: " + deck + ": line 7: REMOVE: ANCHOR 2 is not installed",
       "STEP 3에서 해체하는 Anchor2은(는) 설치되어 있지 않습니다.\n시공단계 탭에서 해체보다 앞선 단계에 "
       "설치하십시오."},
      {"a wall not held", "sxr: " + deck + ": stage 2: the wall is not held at this stage (no springs)",
       "2단계에서 벽체가 지지되지 않습니다: 벽체 주변 지반이 한계 상태라 하중을 받지 못합니다.\n지보재를 "
       "추가하거나 근입장을 늘리십시오."},
      {"a wall moving more than 1 m",
       "sxr: " + deck + ": stage 4: the wall moves more than 1 m (1.2 m at 3 m)",
       "4단계에서 벽체 변위가 1 m를 넘습니다: 지보재가 부족하거나 강성이 작습니다.\n"
       "지보재를 추가하거나 벽체와 지보재의 단면을 키우십시오."},
      {"another card's refusal is left to the generic message",
       "sxr: " + deck + ": line 3: EXCAVATION: the depth must lie on the wall (found 99)", ""},
      {"a text that is no fault line", "sxr: the deck is refused", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DescribeEngineFault(c.engine.c_str(), strDeck), c.expected);
    EXPECT_EQ(WithoutDeckPath(c.engine.c_str(), strDeck).Find(strDeck), -1) << "no machine path";
  }
}

} // namespace
