// The rules, verdict texts, relation signs and colour marks of a comparison.
#include "Text/CalcJudge.h"

BOOL CCalcJudge::IsPass(double dActing, double dAllowable) const
{
  switch (m_rule)
  {
  case ERule::AllowGreater:
  case ERule::ActingLess:
    return dAllowable > dActing ? TRUE : FALSE;
  case ERule::AllowGreaterEqual:
  case ERule::ActingLessEqual:
    return dAllowable >= dActing ? TRUE : FALSE;
  case ERule::RatioAtLeastOne:
    // The zero test comes first and keeps the division from running, so no load passes even
    // against a zero allowable.
    return dActing == 0 || dAllowable / dActing >= 1 ? TRUE : FALSE;
  }
  return FALSE;
}

BOOL CCalcJudge::IsPassRatio(double dRatio) const
{
  // At equality the ratio is 1: it fails under the two strict rules and passes under the others,
  // as in IsPass.
  const bool bStrict = m_rule == ERule::AllowGreater || m_rule == ERule::ActingLess;
  return (bStrict ? dRatio > 1 : dRatio >= 1) ? TRUE : FALSE;
}

CString CCalcJudge::GetVerdict(BOOL bPass) const
{
  switch (m_style)
  {
  case EStyle::Therefore:
    return bPass ? "∴O.K" : "∴N.G";
  case EStyle::ThereforeBang:
    return bPass ? "∴O.K!" : "∴N.G!";
  case EStyle::Plain:
    return bPass ? "O.K" : "N.G";
  case EStyle::Deck:
    return bPass ? "O.k" : "N.G";
  }
  return CString();
}

CString CCalcJudge::GetSign(BOOL bPass) const
{
  // Each pair holds a relation and its exact opposite. The signs are chosen apart from the rule,
  // so whoever builds a judge must pair them: a strict rule needs "＞" or "＜" for a pass.
  switch (m_signs)
  {
  case ESigns::AllowAtLeast:
    return bPass ? "≥" : "＜";
  case ESigns::ActingBelow:
    return bPass ? "＜" : "≥";
  case ESigns::AllowAbove:
    return bPass ? "＞" : "≤";
  case ESigns::ActingAtMost:
    return bPass ? "≤" : "＞";
  }
  return CString();
}

CString CCalcJudge::GetColour(BOOL bPass)
{
  return bPass ? "$#05" : "$#03";
}
