// Tests of the material catalogue's grid layouts: every layout fits its database table, the
// category and sub-kind lookup, and the display of stored weights and forces in both unit systems.
#include "ProjectSetup/MaterialDbLayouts.h"

#include "Root/KsarDataStd.h"
#include "SectionSchema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
// A data root with the unit type (0 gravitational, 1 SI) and its unit texts rebuilt.
std::unique_ptr<CKsarDataStd> RootIn(LONG nUnitType)
{
  auto pRoot = std::make_unique<CKsarDataStd>();
  // The unit type has to be set first, as SetStringUnitType builds the unit texts from it; in the
  // other order the texts would belong to the former type.
  pRoot->m_nUnitType = nUnitType;
  pRoot->SetStringUnitType();
  return pRoot;
}
} // namespace

TEST(MaterialDbLayouts, EveryLayoutHasOneColumnPerFieldOfItsTable)
{
  int nLayouts = 0;
  // Categories 0 to 4 have layouts; 5 and 6 have none, as the lookup test below shows.
  for (int nCategory = 0; nCategory < 5; ++nCategory)
  {
    // A category without sub-kinds reports a count below 1, and the loop would then skip it; max
    // gives it one pass with sub-kind 0.
    const int nSubKinds = std::max(GetMaterialDbSubKindCount(nCategory), 1);
    for (int nSubKind = 0; nSubKind < nSubKinds; ++nSubKind)
    {
      const MaterialDbLayout* pLayout = FindMaterialDbLayout(nCategory, nSubKind);
      ASSERT_NE(pLayout, nullptr) << nCategory << "/" << nSubKind;
      SCOPED_TRACE(pLayout->pszTable);
      // The table is found by the name stored in the layout, so a misspelt name fails here, before
      // the columns are counted.
      const SectionTable* pTable = FindSectionTable(pLayout->pszTable);
      ASSERT_NE(pTable, nullptr);
      // Grid columns and table fields are matched by position. A field added to a table therefore
      // needs a column in its layout too, even a hidden one.
      EXPECT_EQ(static_cast<int>(pLayout->columns.size()), pTable->columnCount);
      // The index column is hidden and never converted.
      EXPECT_EQ(pLayout->columns.front().nWidth, 0);
      EXPECT_EQ(pLayout->columns.front().conversion, MaterialDbConversion::None);
      ++nLayouts;
    }
  }
  // The deck-plate table is edited by the deck-plate page's own popups.
  EXPECT_EQ(nLayouts, static_cast<int>(SectionTables().size()) - 1);
}

TEST(MaterialDbLayouts, LookupOfCategoriesAndSubKinds)
{
  struct Case
  {
    const char* name;
    int nCategory;
    int nSubKind;
    const char* table; // nullptr: no layout
  };
  // Sub-kinds are bounded for steel shapes (0 to 7) and sheet piles, where an index past the end
  // gives null. PS steel and bolts have one layout each and return it for any sub-kind tried here,
  // even 5 or -1, the value of a strip with nothing selected.
  const Case cases[] = {
      {"first steel shape", 0, 0, "HSteel"},
      {"unequal angles", 0, 4, "UnequalAngles"},
      {"last steel shape", 0, 7, "HighSteelPile"},
      {"steel shapes end at 7", 0, 8, nullptr},
      {"no sub-kind on an empty strip", 0, -1, nullptr},
      {"PS steel ignores the sub-kind", 1, 5, "PSSteelwire"},
      {"carried-over position 2 on sheet piles", 2, 2, "SheetPile_AlternateBoxType"},
      {"sheet piles end at 3", 2, 6, nullptr},
      {"bolts with an empty strip", 3, -1, "Bolt"},
      {"tie cables", 4, 0, "TieRod"},
      {"friction values have no table", 5, 0, nullptr},
      {"unit weights have no table", 6, 0, nullptr},
      {"negative category", -1, 0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const MaterialDbLayout* pLayout = FindMaterialDbLayout(c.nCategory, c.nSubKind);
    if (!c.table)
      EXPECT_EQ(pLayout, nullptr);
    else
    {
      // Stops before the dereference in the next line if the lookup found nothing.
      ASSERT_NE(pLayout, nullptr);
      EXPECT_STREQ(pLayout->pszTable, c.table);
    }
  }
}

TEST(MaterialDbLayouts, StoredWeightsAndForcesShownInTheUnitSystem)
{
  // One root per unit system serves all the cases, since showing a text only reads from it.
  const auto pCgs = RootIn(0);
  const auto pSi = RootIn(1);
  struct Case
  {
    const char* name;
    int nCategory;
    int nSubKind;
    int nColumn;
    const char* stored;
    const char* shownCgs;
    const char* shownSi;
  };
  // Stored values are gravitational. In SI, weights and forces are multiplied by ten (93.0 becomes
  // 930.000), while the bolt's shear stress is divided by ten (1500 becomes 150.000). A column
  // without conversion shows the stored text untouched, so 119.8 gets no extra decimals.
  const Case cases[] = {
      {"H shape weight", 0, 0, 7, "93.0", "93.000", "930.000"},
      {"H shape area as stored", 0, 0, 6, "119.8", "119.8", "119.8"},
      {"equal angle weight by ten in SI, one decimal", 0, 3, 7, "1.2", "1.2", "12.0"},
      {"unequal angle weight", 0, 4, 7, "1.2", "1.200", "12.000"},
      {"I shape converts W in column 8", 0, 2, 8, "20.5", "20.500", "205.000"},
      {"I shape keeps A in column 7", 0, 2, 7, "26.1", "26.1", "26.1"},
      {"channel converts W in column 8", 0, 5, 8, "9.36", "9.360", "93.600"},
      {"channel keeps A in column 7", 0, 5, 7, "11.92", "11.92", "11.92"},
      {"pipe weight in column 5", 0, 6, 5, "52.8", "52.800", "528.000"},
      {"PS steel load in column 5", 1, 0, 5, "15900", "15900.000", "159000.000"},
      {"PS steel tensile load in column 6", 1, 0, 6, "18700", "18700.000", "187000.000"},
      {"PS steel weight in column 11", 1, 0, 11, "0.774", "0.774", "7.740"},
      {"PS steel elongation as stored", 1, 0, 7, "3.5", "3.5", "3.5"},
      {"U sheet pile weight per wall width", 2, 0, 9, "150", "150.000", "1500.000"},
      {"box sheet pile 100% weight", 2, 1, 10, "240.5", "240.500", "2405.000"},
      {"bolt allowable force", 3, 0, 3, "4800", "4800.000", "48000.000"},
      {"bolt shear stress in MPa", 3, 0, 5, "1500", "1500.000", "150.000"},
      {"tie cable weight, two decimals", 4, 0, 5, "1.101", "1.10", "11.01"},
      {"tie cable allowable load, one decimal", 4, 0, 9, "48.42", "48.4", "484.2"},
      {"empty stored text stays empty", 0, 0, 7, "", "", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const MaterialDbLayout* pLayout = FindMaterialDbLayout(c.nCategory, c.nSubKind);
    ASSERT_NE(pLayout, nullptr);
    // at() throws on a column past the end, so a wrong index in the case table fails the test and
    // does not read outside the vector.
    const MaterialDbColumn& column = pLayout->columns.at(static_cast<std::size_t>(c.nColumn));
    // The number of decimals belongs to the column and is the same in both systems: 1.101 is shown
    // as 1.10 and 11.01 in a column with two.
    EXPECT_EQ(MaterialDbShownText(*pCgs, column, c.stored), c.shownCgs);
    EXPECT_EQ(MaterialDbShownText(*pSi, column, c.stored), c.shownSi);
  }
}

TEST(MaterialDbLayouts, HeaderTextsFollowTheUnitSystem)
{
  struct Case
  {
    const char* name;
    int nCategory;
    int nSubKind;
    int nRow;
    int nColumn;
    const char* cgs;
    const char* si;
  };
  // Rows and columns count from 0, and nRow picks one of the stacked header rows. Only texts that
  // name a unit change with the system; symbols such as W or r2 are expected to be equal in both.
  const Case cases[] = {
      {"H shape weight", 0, 0, 0, 7, "단위무게(kg/m)", "단위무게(N/m)"},
      {"H shape weight symbol", 0, 0, 1, 7, "W", "W"},
      {"I shape dimensions end in r2", 0, 2, 1, 6, "r2", "r2"},
      {"angle dimensions", 0, 3, 1, 2, "A×B", "A×B"},
      {"U sheet pile weight unit", 2, 0, 2, 8, "kg/m", "N/m"},
      {"U sheet pile blank-distinguished units", 2, 0, 2, 4, " mm", " mm"},
      {"bolt shear stress", 3, 0, 1, 5, "허용전단\n응력\n(kgf/㎠)", "허용전단\n응력\n(Mpa)"},
      {"tie cable allowable group", 4, 0, 0, 11, "허용하중", "허용하중"},
      {"tie cable ultimate load", 4, 0, 1, 7, "극한인장하중\n(Tu)\nton", "극한인장하중\n(Tu)\nkN"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const MaterialDbLayout* pLayout = FindMaterialDbLayout(c.nCategory, c.nSubKind);
    ASSERT_NE(pLayout, nullptr);
    // The last argument chooses the system: FALSE for the gravitational texts, TRUE for SI.
    EXPECT_EQ(pLayout->Header(c.nRow, c.nColumn, FALSE), c.cgs);
    EXPECT_EQ(pLayout->Header(c.nRow, c.nColumn, TRUE), c.si);
  }
  // Layouts differ in the shape of their header, so some are pinned one by one: the pipes have a
  // single row 40 high, sheet pile kind 3 keeps 4 columns frozen, and index 1 of nHeaderHeight is
  // the second header row.
  EXPECT_EQ(FindMaterialDbLayout(0, 6)->nHeaderRows, 1);
  EXPECT_EQ(FindMaterialDbLayout(0, 6)->nHeaderHeight[0], 40);
  EXPECT_EQ(FindMaterialDbLayout(2, 3)->nFrozenColumns, 4);
  EXPECT_EQ(FindMaterialDbLayout(2, 1)->nHeaderHeight[1], 30);
}
