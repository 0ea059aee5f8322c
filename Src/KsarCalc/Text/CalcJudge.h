// CCalcJudge: one comparison of a check, defined once: its rule, its verdict texts, the relation
// signs its writer shows and the colour marks. The writer, the predicates, the summary rows and the
// figure marks of a quantity all ask the same object, so they can never disagree at equality.
#pragma once

#include "String.h"
#include "Types.h"

class CCalcJudge
{
public:
  // When the quantity passes.
  enum class ERule : std::int32_t
  {
    AllowGreater = 0,      // allowable > acting
    AllowGreaterEqual = 1, // allowable ≥ acting
    ActingLess = 2,        // acting < allowable
    ActingLessEqual = 3,   // acting ≤ allowable
    RatioAtLeastOne = 4,   // allowable / acting ≥ 1 (a zero acting value passes)
  };
  // Verdict texts (pass / fail).
  enum class EStyle : std::int32_t
  {
    Therefore = 0,     // "∴O.K" / "∴N.G"
    ThereforeBang = 1, // "∴O.K!" / "∴N.G!"
    Plain = 2,         // "O.K" / "N.G"
    Deck = 3,          // "O.k" / "N.G"
  };
  // Relation signs the writer shows (pass / fail), as its verdict line reads.
  enum class ESigns : std::int32_t
  {
    AllowAtLeast = 0, // allowable "≥" / "＜" acting
    ActingBelow = 1,  // acting "＜" / "≥" allowable
    AllowAbove = 2,   // allowable "＞" / "≤" acting
    ActingAtMost = 3, // acting "≤" / "＞" allowable
  };

  CCalcJudge(ERule rule, EStyle style, ESigns signs) : m_rule(rule), m_style(style), m_signs(signs) {}

  // Whether acting against allowable passes by the rule.
  BOOL IsPass(double dActing, double dAllowable) const;
  // Whether a ratio allowable / acting passes: strictly above 1 for the strict rules, at least 1
  // otherwise, so a predicate reading the ratio agrees with the writer reading the two values.
  BOOL IsPassRatio(double dRatio) const;

  CString GetVerdict(BOOL bPass) const;
  CString GetSign(BOOL bPass) const;
  // "$#05" when passing, "$#03" when failing.
  static CString GetColour(BOOL bPass);

  ERule GetRule() const { return m_rule; }

private:
  ERule m_rule;
  EStyle m_style;
  ESigns m_signs;
};
