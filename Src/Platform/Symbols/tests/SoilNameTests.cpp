// Tests of the names of the soil-code table: each code named once, rock names carrying the word of
// their rock class, and the group a name gives by the name rule against the code's own group.
#include "ConcSymbol.h"
#include "SoilNameTable.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The classification of soil codes (rock class, soil group) as the one soil-code table holds it; the
// model's tests check the table against the classification itself.
struct CodeClass
{
  int nRock;
  int nGroup;
};

CodeClass ClassOfCode(LONG code)
{
  return {static_cast<int>(GetSoilRockClassOfCode(code)), static_cast<int>(GetSoilGroupOfCode(code))};
}

// The group of a soil name: clay when it holds "점토"; sand when it holds no "암" and is none of the
// four exact gravel texts; gravel otherwise.
int GroupOfName(const CString& name)
{
  if (name.Find("점토") >= 0)
    return 0;
  const bool exactGravel =
      name == "자갈질 모래 콘크리트" || name == "자갈" || name == "호박돌" || name == "전석";
  if (name.Find("암") < 0 && !exactGravel)
    return 1;
  return 2;
}

} // namespace

TEST(SoilNames, EveryCodeIsNamedOnceAndOutsideCodesAreEmpty)
{
  const CConcSymbol symbol;
  std::set<std::string> names;
  for (LONG code = 0; code < kSoilCodeCount; ++code)
  {
    const CString name = symbol.GetSoilName(code);
    EXPECT_FALSE(name.IsEmpty()) << code;
    EXPECT_TRUE(names.insert(name.GetString()).second) << "duplicate name " << name.GetString();
  }
  EXPECT_TRUE(symbol.GetSoilName(-1).IsEmpty());
  EXPECT_TRUE(symbol.GetSoilName(37).IsEmpty());
}

TEST(SoilNames, RockNamesCarryTheWordOfTheirRockClass)
{
  // The section drawings test "연암" first, then "경암", then "풍화암".
  for (LONG code = 0; code < kSoilCodeCount; ++code)
  {
    SCOPED_TRACE(code);
    const CString name = GetSoilNameOfCode(code);
    int picked = 0;
    if (name.Find("연암") >= 0)
      picked = 2;
    else if (name.Find("경암") >= 0)
      picked = 3;
    else if (name.Find("풍화암") >= 0)
      picked = 1;
    EXPECT_EQ(picked, ClassOfCode(code).nRock) << name.GetString();
  }
}

TEST(SoilNames, NameRuleAgreesWithTheCodeTableButForTheListedDifferences)
{
  // Intended differences: rock names hold "암", which the name rule counts as gravel; code 33 is a
  // rock code of rock class 0; four gravel codes have names the name rule counts as sand because only
  // four exact gravel texts exist.
  const std::set<LONG> rockByName = {8, 9, 10, 14, 21, 22, 33, 34, 35, 36};
  const std::set<LONG> gravelNamedAsSand = {24, 29, 31, 32};
  for (LONG code = 0; code < kSoilCodeCount; ++code)
  {
    SCOPED_TRACE(code);
    const CString name = GetSoilNameOfCode(code);
    const int byName = GroupOfName(name);
    const int byCode = ClassOfCode(code).nGroup;
    if (rockByName.count(code))
    {
      EXPECT_EQ(byName, 2) << name.GetString();
      EXPECT_EQ(byCode, 3);
    }
    else if (gravelNamedAsSand.count(code))
    {
      EXPECT_EQ(byName, 1) << name.GetString();
      EXPECT_EQ(byCode, 2);
    }
    else
    {
      EXPECT_EQ(byName, byCode) << name.GetString();
    }
  }
}
