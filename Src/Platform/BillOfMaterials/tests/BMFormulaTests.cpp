// The formula evaluator: every shown-formula form the take-off builders write evaluates to the
// quantity it prints, unit words and separators are ignored, and every malformed text is an error
// with a position, never a throw or a non-finite value.
#include "Record/BMFormula.h"

#include "Record/BMData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// Checks the evaluator through its public call, with one table of texts that must give a value and
// one of texts that must fail, then checks how a CBMData record uses it. The record tests cover
// which source the quantity comes from (shape, formula or multiplier) and what becomes of the
// stored error. Expected messages include character positions, so a change to the scanner's
// counting or to the wording shows up here.
constexpr double kTol = 1e-12;

TEST(BMFormula, BuilderFormsEvaluateToTheirQuantities)
{
  struct Case
  {
    const char* name;
    const char* formula;
    double expected;
  };
  // Written out again because the evaluator's own constant is private to its source file.
  const double kPi = 3.14159265358979323846;
  const Case cases[] = {
      {"counted record", "3", 3.0},
      {"length", "9.500", 9.5},
      {"steel weight", "20.000 x 0.0502 x 1.050", 20.0 * 0.0502 * 1.05},
      {"joint count", "25.000 / 10.000", 2.5},
      {"pipe volume with pi, square and count word", "π / 4 x 0.105² x 15.000 x 2본",
       kPi / 4 * 0.105 * 0.105 * 15.0 * 2},
      {"PI spelled out and cube", "PI x 2³", kPi * 8},
      {"comma separator", "1.500 x 1.500, x 2", 4.5},
      {"unit words after numbers", "0.652 x 2Ea x 2Ea", 0.652 * 4},
      {"x between numbers", "2x3", 6.0},
      {"x after a parenthesis", "(1+1)x(2+1)", 6.0},
      {"x inside a word is ignored", "3 EAx", 3.0},
      {"signs times and divide", "6 × 2 ÷ 4 − 1", 2.0},
      {"full-width parentheses", "（2 + 3） * 2", 10.0},
      {"precedence", "1 + 2 * 3 - 4 / 2", 5.0},
      {"leading minus", "-2 + 5", 3.0},
      {"minus after parenthesis", "3 * (-2)", -6.0},
      {"unit signs", "2.5㎥ + 1.5m", 4.0},
      {"merged counted formula", "1.500 x 12", 18.0},
      {"merged different terms", "9.500 + 12.000 x 2", 33.5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // No case expects -1, so a call that returned true without writing the value would be noticed.
    double v = -1.0;
    CString err;
    EXPECT_TRUE(CBMFormula::Evaluate(c.formula, v, err)) << err.GetString();
    // A tolerance is needed because decimal factors such as 0.0502 are not exact in binary and the
    // order of multiplication can change the last bits.
    EXPECT_NEAR(v, c.expected, kTol);
    EXPECT_TRUE(err.IsEmpty());
  }
}

TEST(BMFormula, MalformedTextsAreErrorsNamingThePosition)
{
  struct Case
  {
    const char* name;
    // A std::string rather than a plain literal, because the overflow and limit cases build their
    // texts by repetition.
    std::string formula;
    const char* expectedStart; // the message begins so
  };
  // The 65 in the nesting case is kMaxDepth + 1 written as text, so it must change along with that
  // limit. The positions count characters, not bytes.
  const Case cases[] = {
      {"empty", "", "수식이 비어 있습니다."},
      {"only words", "본 EA", "수식이 비어 있습니다."},
      {"unclosed parenthesis", "(2 + 3", "1번째 글자: 닫는 괄호가 없습니다."},
      {"closing without opening", "2 + 3)", "6번째 글자: 여는 괄호가 없는"},
      {"two operators", "2 + * 3", "5번째 글자: 연산자가 연속되었습니다."},
      {"operator at the end", "2 +", "4번째 글자: 연산자 뒤에 값이 없습니다."},
      {"two numbers", "2 3", "3번째 글자: 값 사이에 연산자가 없습니다."},
      {"division by zero", "1 / (2 - 2)", "3번째 글자: 0으로 나눌 수 없습니다."},
      {"overflow", "1" + std::string(300, '0') + " * 1" + std::string(300, '0'), ""},
      {"unknown character", "2 = 2", "3번째 글자: 수식에 쓸 수 없는 문자입니다."},
      {"square without operand", "² 2", "1번째 글자: 제곱 앞에 값이 없습니다."},
      {"too long", std::string(CBMFormula::kMaxCharacters + 1, '1'), "수식이 너무 깁니다"},
      {"too deep",
       std::string(CBMFormula::kMaxDepth + 1, '(') + "1" + std::string(CBMFormula::kMaxDepth + 1, ')'),
       "65번째 글자: 괄호가 너무 깊게"},
      {"invalid UTF-8 byte", "2 \xFF 2", "3번째 글자: 수식에 쓸 수 없는 문자입니다."},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A mark value: the check after the call proves that a failed evaluation leaves the caller's
    // number alone.
    double v = 7.0;
    CString err;
    EXPECT_FALSE(CBMFormula::Evaluate(c.formula.c_str(), v, err));
    EXPECT_EQ(v, 7.0);
    EXPECT_FALSE(err.IsEmpty());
    // A search backwards from position 0 can match at 0 alone, which makes this a test of how the
    // message begins.
    EXPECT_EQ(std::string(err.GetString()).rfind(c.expectedStart, 0), 0u) << err.GetString();
  }
}

// The 64th parenthesis brings the depth to exactly kMaxDepth, and the parser refuses only what is
// above it; the table above tests one level more.
TEST(BMFormula, DepthAtTheLimitStillEvaluates)
{
  const std::string s =
      std::string(CBMFormula::kMaxDepth, '(') + "4" + std::string(CBMFormula::kMaxDepth, ')');
  double v = 0.0;
  CString err;
  EXPECT_TRUE(CBMFormula::Evaluate(s.c_str(), v, err)) << err.GetString();
  EXPECT_EQ(v, 4.0);
}

TEST(BMData, QuantityFromShapeFormulaOrMultiplier)
{
  struct Case
  {
    const char* name;
    int nCalcKind;
    int nShapeKind;
    const char* formula;
    double dMultiplier;
    double expected;
    bool bError;
  };
  // With dimensions 2, 3 and 5 the shapes give 2 x 3 = 6, 2 x (3 + 5) / 2 = 8 and 2 x 3 / 2 = 3.
  // The rectangle also carries the formula "99" to show that a shape record does not read it.
  const Case cases[] = {
      {"counted form gives the count, not count x count", 0, -1, "3", 3.0, 3.0, false},
      {"formula wins over the multiplier", 0, -1, "2 x 1.5", 7.0, 3.0, false},
      {"empty formula gives the multiplier", 0, -1, "", 4.0, 4.0, false},
      {"bad formula keeps the multiplier and the error", 0, -1, "2 / 0", 4.0, 4.0, true},
      {"rectangle", CBMData::kCalcAreaShape, CBMData::kShapeRectangle, "99", 1.0, 2.0 * 3.0, false},
      {"trapezoid", CBMData::kCalcAreaShape, CBMData::kShapeTrapezoid, "", 1.0, 2.0 * (3.0 + 5.0) / 2, false},
      {"triangle", CBMData::kCalcAreaShape, CBMData::kShapeTriangle, "", 1.0, 2.0 * 3.0 / 2, false},
      {"unknown shape kind", CBMData::kCalcAreaShape, 9, "", 1.0, 0.0, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBMData r;
    r.m_nCalcKind = c.nCalcKind;
    r.m_nShapeKind = c.nShapeKind;
    r.m_dShapeDim[0] = 2.0;
    r.m_dShapeDim[1] = 3.0;
    r.m_dShapeDim[2] = 5.0;
    r.m_strCalcFormula = c.formula;
    r.m_dMultiplier = c.dMultiplier;
    r.CalculateResult();
    // Exact comparison works because the inputs and results here are all exactly representable in
    // binary.
    EXPECT_EQ(r.GetResult(), c.expected);
    // The quantity alone cannot reveal a bad formula: "2 / 0" falls back to the multiplier 4, and
    // the kept message is what tells it from a normal 4.
    EXPECT_EQ(r.GetFormulaError().IsEmpty(), !c.bError);
    EXPECT_TRUE(std::isfinite(r.GetResult()));
  }
}

// The same record is calculated twice because the error is state kept in it, which a fresh record
// would not show.
TEST(BMData, SuccessfulCalculationClearsAnEarlierError)
{
  CBMData r;
  r.m_strCalcFormula = "(";
  r.CalculateResult();
  EXPECT_FALSE(r.GetFormulaError().IsEmpty());
  r.m_strCalcFormula = "2";
  r.CalculateResult();
  EXPECT_TRUE(r.GetFormulaError().IsEmpty());
  EXPECT_EQ(r.GetResult(), 2.0);
}

} // namespace
