// The cached results of formulas: sums and plain arithmetic get a value, anything else and any
// formula that loops back to its own cell gets none.
#include "SheetCells.h"
#include "Workbook/FormulaEvaluator.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ksar::test;

namespace
{

TEST(SheetFormulas, ResultsOfTheFormulasTheWritersUse)
{
  struct Case
  {
    const char* name;
    const char* formula;
    std::optional<double> expected;
    bool circular;
  };
  const Case cases[] = {
      {"sum of a column", "=SUM(A1:A3)", 6.0, false},
      {"sum of two ranges and a cell", "=SUM(A1:A2,A3:A3,B1)", 16.0, false},
      {"absolute references", "=$A$1+A$2*2", 5.0, false},
      {"precedence and parentheses", "=(A1+A2)*A3/2-1", 3.5, false},
      {"unary minus", "=-A1+-(-A2)", 1.0, false},
      {"empty cells count zero", "=SUM(C1:C9)+C10", 0.0, false},
      {"text in a sum counts nothing", "=SUM(A1:B2)", 13.0, false},
      {"text in arithmetic gives none", "=B2*2", std::nullopt, false},
      {"division by zero gives none", "=A1/C1", std::nullopt, false},
      {"another function gives none", "=AVERAGE(A1:A3)", std::nullopt, false},
      {"another sheet gives none", "=Sheet2!A1", std::nullopt, false},
      {"a formula of a formula", "=D1*2", 12.0, false},
      {"a total over its own cell", "=SUM(E1:E3)", std::nullopt, true},
      {"a loop through another formula", "=F2+1", std::nullopt, true},
      {"unbalanced parenthesis", "=SUM(A1:A3", std::nullopt, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSheetData sheet("Sheet1");
    sheet.SetCell(0, 0, NumberCell(1));
    sheet.SetCell(1, 0, NumberCell(2));
    sheet.SetCell(2, 0, NumberCell(3));
    sheet.SetCell(0, 1, NumberCell(10));
    CSheetCell text;
    text.strText = "합계";
    sheet.SetCell(1, 1, text);
    sheet.SetCell(0, 3, FormulaCell("=SUM(A1:A3)"));
    sheet.SetCell(1, 5, FormulaCell("=E2"));
    // The case's formula sits in E2 (inside E1:E3) so that a sum over E1:E3 refers to itself.
    sheet.SetCell(1, 4, FormulaCell(c.formula));
    CSheetFormulaEvaluator evaluator(sheet);
    EXPECT_EQ(evaluator.Evaluate(1, 4), c.expected);
    EXPECT_EQ(evaluator.IsCircular(1, 4) != FALSE, c.circular);
  }
}

TEST(SheetFormulas, HugeRangesAndDeepChainsEndWithoutALoop)
{
  CSheetData sheet("Sheet1");
  sheet.SetCell(0, 0, FormulaCell("=SUM(A2:XFD1048576)"));
  // A chain of formulas, each referring to the next one.
  for (LONG r = 1; r < 5000; ++r)
  {
    CString f;
    f.Format("=B%d+1", r + 2);
    sheet.SetCell(r, 1, FormulaCell(f));
  }
  CSheetFormulaEvaluator evaluator(sheet);
  EXPECT_EQ(evaluator.Evaluate(0, 0), std::nullopt);
  // Too deep for a result at the top; a short tail of the chain has one.
  EXPECT_EQ(evaluator.Evaluate(1, 1), std::nullopt);
  CSheetFormulaEvaluator tail(sheet);
  EXPECT_EQ(tail.Evaluate(4000, 1), 1000.0); // rows 4000-4999, each one more
}

} // namespace
