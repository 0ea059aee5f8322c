// Tests of the soil-name table against the soil classification the project root applies: the rock
// class and soil group of each code, and the group its name gives by the name rule.
#include "ConcSymbol.h"
#include "SoilNames.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The classification of soil codes (rock class, soil group), written out here because the symbols
// cannot call the model: codes not listed are rock class 0, group 3.
struct CodeClass
{
  int nRock;
  int nGroup;
};

CodeClass ClassOfCode(LONG code)
{
  const std::set<LONG> sand = {0, 2, 4, 6, 20, 27, 28, 30, 3, 11, 12, 23, 15, 19, 26};
  const std::set<LONG> clay = {1, 25, 13, 16};
  const std::set<LONG> gravel = {5, 7, 17, 18, 24, 29, 31, 32};
  const std::set<LONG> weathered = {8, 34, 14};
  const std::set<LONG> soft = {9, 22, 35};
  const std::set<LONG> hard = {21, 10, 36};
  if (sand.count(code))
    return {0, 1};
  if (clay.count(code))
    return {0, 0};
  if (gravel.count(code))
    return {0, 2};
  if (weathered.count(code))
    return {1, 3};
  if (soft.count(code))
    return {2, 3};
  if (hard.count(code))
    return {3, 3};
  return {0, 3};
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
    EXPECT_EQ(static_cast<int>(GetSoilGroupOfCode(code)), byCode) << "hatch group follows the code table";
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
