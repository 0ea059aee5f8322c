// The settings-grid row check of the option pages: what a sheet cannot draw is refused with the
// message the page shows, and accepted rows give their number.
#include "Pages/OptionRowCheck.h"

#include "Model/OptionGuards.h"

#include <gtest/gtest.h>

namespace
{

// Runs CheckOptionRow over a table of rules and typed texts, and compares the return value, the
// message and the number for each case. The same checker serves whole numbers, scales, counts and
// signed reals, so what decides a case is the rule it is paired with: -5 is refused as a scale,
// while -3.25 passes as an offset.
TEST(OptionRowCheck, RowsTheSheetsCannotDrawAreRefused)
{
  const COptionRowRule scale{"기본 스케일", OptionRowKind::Scale};
  const COptionRowRule earthwork{"토공 단면도 스케일", OptionRowKind::Whole};
  // Given a lower bound alone; the cases 1 and 2 sit on either side of it, and the refusal names
  // the bound.
  const COptionRowRule pileCols{"파일천공표 횡수(col)", OptionRowKind::Count, kMinPileTableCols};
  const COptionRowRule perPage{"페이지 당 토공 단면 출력 수", OptionRowKind::Count, 1, kMaxTogongPerPage};
  const COptionRowRule offset{"x", OptionRowKind::Real};
  struct Case
  {
    const char* name;
    // A reference, so the rules declared above must outlive the table.
    const COptionRowRule& rule;
    const char* text;
    bool accepted;
    double value;
    const char* message;
  };
  const Case cases[] = {
      {"a scale", scale, "50", true, 50, ""},
      {"a fractional scale", scale, " 12.5 ", true, 12.5, ""},
      {"a scale of 0", scale, "0", false, 0, "기본 스케일: 0보다 큰 값을 입력하십시오."},
      {"a negative scale", scale, "-5", false, 0, "기본 스케일: 0보다 큰 값을 입력하십시오."},
      {"text that is not a number", scale, "abc", false, 0, "숫자를 입력하십시오."},
      {"a number followed by text", scale, "50mm", false, 0, "숫자를 입력하십시오."},
      {"an empty row", scale, "", false, 0, "숫자를 입력하십시오."},
      {"a whole earthwork scale", earthwork, "75", true, 75, ""},
      {"a fractional earthwork scale", earthwork, "75.6", false, 0, "정수를 입력하십시오."},
      {"pile columns 1", pileCols, "1", false, 0, "파일천공표 횡수(col): 2 이상의 값을 입력하십시오."},
      {"pile columns 2", pileCols, "2", true, 2, ""},
      {"sections per sheet 51", perPage, "51", false, 0,
       "페이지 당 토공 단면 출력 수: 1와(과) 50 사이의 값을 입력하십시오."},
      {"a negative offset", offset, "-3.25", true, -3.25, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both outputs start with values no case expects: a refusal must leave -99 untouched, and an
    // accepted row must clear "old" to an empty message.
    double value = -99;
    CString message = "old";
    EXPECT_EQ(CheckOptionRow(c.rule, c.text, value, message) != FALSE, c.accepted);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(value, c.accepted ? c.value : -99) << "a refused row gives no value";
  }
}

} // namespace
