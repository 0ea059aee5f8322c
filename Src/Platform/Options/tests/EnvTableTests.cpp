// The default environment table: size, distinct looks, layer-name rules and the looks of named codes.
#include "DefaultEnvTable.h"
#include "PelmoOptionStd.h"

#include "Model/LineTypes.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The checks that SetEnvTable relies on are repeated here entry by entry, so a failure names the
// code concerned.
TEST(EnvTable, DefaultHas63ValidEntriesWithDistinctLooks)
{
  const CPelmoOptionStd option;
  ASSERT_EQ(option.GetEnvCount(), 63);
  EXPECT_TRUE(IsValidEnvTable(*option.GetEnvTable()));
  EXPECT_EQ(option.GetEnv(-1), nullptr);
  // Codes run from 0 to 62, so 63 is the first one past the end.
  EXPECT_EQ(option.GetEnv(63), nullptr);

  std::set<std::string> layers;
  for (LONG code = 0; code < 63; ++code)
  {
    SCOPED_TRACE(code);
    const CPelmoEnvDef* def = option.GetEnv(code);
    ASSERT_NE(def, nullptr);
    EXPECT_FALSE(def->strLayer.IsEmpty());
    CString prefix;
    // The two-digit code is part of the name: code 4 must start with "KS-04-".
    prefix.Format("KS-%02d-", code);
    EXPECT_EQ(def->strLayer.Left(prefix.GetLength()), prefix);
    // insert reports false in second when the name is already in the set.
    EXPECT_TRUE(layers.insert(def->strLayer.GetString()).second);
    // No layer name ends with another (the layer separation matches by ending).
    for (LONG other = 0; other < 63; ++other)
    {
      // An entry is skipped against itself, because equal names count as a conflict. The loops
      // visit the other pairs in both orders.
      if (other != code)
      {
        EXPECT_FALSE(EnvLayerNamesConflict(def->strLayer, option.GetEnv(other)->strLayer)) << other;
      }
    }
    EXPECT_EQ(def->dBlockScale, 1.0);
    EXPECT_EQ(def->nDashedLineType, 5);
  }
}

// Pins the properties that drawing code depends on when it asks for a code by number; a changed
// default shows up here under the name of its row.
TEST(EnvTable, NamedCodesHaveTheirLineTypesWeightsAndTexts)
{
  struct Case
  {
    const char* name;
    LONG code;
    int lineType; // -1: not checked
    double weight; // < 0: not checked
    double height;
    double widthFactor;
  };
  // clang-format off
  const Case cases[] = {
    {"sheet title",              1, -1, -1.0,  7.0, 1.0 },
    {"title bubble",             2, -1, -1.0,  5.0, 1.0 },
    {"detail labels",            3, -1, -1.0,  3.5, 1.0 },
    {"member outlines",          4,  0,  0.35, 2.5, 1.0 },
    {"lines behind a surface",   5,  5, -1.0,  2.5, 1.0 },
    {"cut-off line",            12,  4, -1.0,  2.5, 1.0 },
    {"centre lines",            36,  3,  0.13, 2.5, 1.0 },
    {"dimensions",              40,  0,  0.18, 2.5, 1.0 },
    {"notes",                   43, -1, -1.0,  3.0, 1.0 },
    {"border",                  45,  0,  0.5,  2.5, 1.0 },
    {"bolt centre lines",       50,  3, -1.0,  2.5, 1.0 },
    {"table texts",             55, -1, -1.0,  3.0, 0.85},
    {"main lines",              58,  0,  0.35, 2.5, 1.0 },
    {"hidden lines",            59,  5, -1.0,  2.5, 1.0 },
    {"broken-out inner lines",  61,  4, -1.0,  2.5, 1.0 },
  };
  // clang-format on
  const CPelmoOptionStd option;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CPelmoEnvDef* def = option.GetEnv(c.code);
    ASSERT_NE(def, nullptr);
    if (c.lineType >= 0)
    {
      EXPECT_EQ(def->nLineType, c.lineType);
    }
    // Negative marks a column as not checked. Zero cannot serve for that, at least for line types,
    // where 0 is an expected value.
    if (c.weight >= 0.0)
    {
      EXPECT_EQ(def->dLineWeight, c.weight);
    }
    EXPECT_EQ(def->text.dHeight, c.height);
    EXPECT_EQ(def->text.dWidthFactor, c.widthFactor);
  }
  // Ties the bare numbers of the rows to line type names: 3 is expected for codes 36 and 50, 5 for
  // codes 5 and 59, 4 for codes 12 and 61.
  EXPECT_EQ(FindSkedraLineType("CENTER"), 3);
  EXPECT_EQ(FindSkedraLineType("HIDDEN"), 5);
  EXPECT_EQ(FindSkedraLineType("PHANTOM"), 4);
}

// Each refused row departs from an acceptable entry in one respect, so the refusal can be traced
// to a single rule of SetEnv.
TEST(EnvTable, SetEnvRejectsUnsoundEntriesAndKeepsTheTable)
{
  struct Case
  {
    const char* name;
    LONG code;
    CString layer;
    int colour;
    double height;
    BOOL accepted;
  };
  // The clash rule works in both directions: "DIMENSION" is the ending of the name of code 40, and
  // "X-KS-40-DIMENSION" ends with that name. Code 63 is one past the table.
  const Case cases[] = {
    {"a new distinct name", 4, "KS-04-PILE-OUTLINE", 4, 2.5, TRUE},
    {"empty layer name", 4, "", 4, 2.5, FALSE},
    {"name of another code", 4, "KS-40-DIMENSION", 4, 2.5, FALSE},
    {"name that another ends with", 4, "DIMENSION", 4, 2.5, FALSE},
    {"name ending with another", 4, "X-KS-40-DIMENSION", 4, 2.5, FALSE},
    {"colour out of range", 4, "KS-04-PILE-OUTLINE", 256, 2.5, FALSE},
    {"zero text height", 4, "KS-04-PILE-OUTLINE", 4, 0.0, FALSE},
    {"code outside the table", 63, "KS-63-NEW", 4, 2.5, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh object per row keeps the accepted edit of the first row out of the later ones.
    CPelmoOptionStd option;
    CPelmoEnvDef def = *option.GetEnv(4);
    def.strLayer = c.layer;
    def.nColour = c.colour;
    def.text.dHeight = c.height;
    // Holding the shared pointer keeps the old table alive, so its address cannot be reused and
    // equal pointers prove that no table was swapped in.
    const auto before = option.GetEnvTable();
    EXPECT_EQ(option.SetEnv(c.code, def), c.accepted);
    if (c.accepted)
    {
      // The whole entry is compared, so a field lost on the way into the table would fail.
      EXPECT_EQ(*option.GetEnv(c.code), def);
    }
    else
    {
      // This compares pointers, not contents: a refused edit must not even install an equal copy.
      EXPECT_EQ(option.GetEnvTable(), before);
    }
  }
}

} // namespace
