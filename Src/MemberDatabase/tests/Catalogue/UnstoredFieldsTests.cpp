// The reviewed list of unstored fields is well formed, and the catalogue values once lost on save
// (the knee brackets' names, the mixed walls' per-wall values) come back from a whole catalogue.
#include "Records/Wall/KsarDBMixSoilWallDB.h"

#include "DefaultCatalogue.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

using namespace ksar::test;

namespace {

// Guards the list of fields that are deliberately left out of the stored data, from two sides. The
// first two tests check the list itself: its rows are complete and unique, and it does not excuse
// values that must be stored. The last test sends a whole catalogue through its stream and looks
// for such values in the loaded copy.
TEST(UnstoredFields, EveryRowNamesItsFieldAndReasonOnce)
{
  std::set<std::pair<std::string, std::string>> seen;
  for (const UnstoredField& f : GetUnstoredFields())
  {
    SCOPED_TRACE(std::string(f.m_szClass) + "::" + f.m_szField);
    EXPECT_STRNE(f.m_szClass, "");
    EXPECT_STRNE(f.m_szField, "");
    EXPECT_STRNE(f.m_szReason, "");
    // emplace reports false in second when the pair is already in the set. The key is class plus
    // field, so the same field name may appear under different classes.
    EXPECT_TRUE(seen.emplace(f.m_szClass, f.m_szField).second) << "listed twice";
  }
}

TEST(UnstoredFields, ValuesTheUserSetsAreStoredNotListed)
{
  struct Case
  {
    const char* name;
    const char* className;
    const char* fieldName;
  };
  const Case cases[] = {
      {"knee-bracket name", "CKsarDBBracket", "m_strName"},
      {"mixed wall's per-wall values", "CKsarDBMixSoilWallDB", "m_arrLayerValue"},
      {"distance of a cross-section's stand", "CKsarDanmyunStand", "m_dDist"},
      {"U-bolt types of the catalogue", "CKsarDBLists", "m_arrUBolt"},
      {"anchor wale sections offered", "CKsarDBComboLists", "m_sArrAnchorWale"},
      {"U-bolt angles offered", "CKsarDBComboLists", "m_sArrUBoltAngle"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(IsUnstoredField(c.className, c.fieldName));
  }
  // One field that is listed, so a lookup that answered FALSE to everything would fail here.
  EXPECT_TRUE(IsUnstoredField("CKsarDBBracket", "m_strNote"));
}

TEST(UnstoredFields, CatalogueKeepsKneeBracketNamesAndPerWallValues)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  ASSERT_GE(a.GetStrutSize(), 2);
  // The name carries a remark after the section text; both the full name and the bare section are
  // checked after loading.
  a.GetStrut(0)->m_pBracket->m_strName = "L-100x100x10x10 (까치발)";
  a.GetStrut(1)->m_pBracket->m_strName = "H-300x300x10x15";
  // The unique_ptr owns the wall until release() hands the raw pointer to the catalogue's list.
  auto mix = std::make_unique<CKsarDBMixSoilWallDB>();
  mix->m_strName = "혼합벽체";
  mix->MakeTempSoilWall(2);
  // One value for each of the two component walls made above, different from each other so that a
  // swap shows.
  mix->m_arrLayerValue.Add(500.0);
  mix->m_arrLayerValue.Add(725.5);
  a.m_arrSoilWallMix.Add(mix.release());
  const Bytes stored = StoredCatalogue(a);

  // Made without SetDBDefault, so the built-in types are not there to stand in for values the
  // stream failed to bring.
  DefaultCatalogue target(false);
  CKsarDBDefault& b = target.c;
  LoadCatalogue(b, stored);
  // Storing the loaded catalogue again must give the same bytes; the checks below then name the
  // values of interest one by one.
  EXPECT_EQ(StoredCatalogue(b), stored);
  EXPECT_EQ(b.GetStrut(0)->m_pBracket->m_strName, "L-100x100x10x10 (까치발)");
  EXPECT_EQ(b.GetStrut(0)->m_pBracket->GetSectionName(), "L-100x100x10x10");
  EXPECT_EQ(b.GetStrut(1)->m_pBracket->m_strName, "H-300x300x10x15");
  // The wall was appended last in the source, so it is the last one here as well.
  const CKsarDBMixSoilWallDB& loaded = *b.GetSoilWallMix(b.GetSoilWallMixSize() - 1);
  EXPECT_EQ(loaded.m_strName, "혼합벽체");
  ASSERT_EQ(loaded.m_arrLayerValue.GetSize(), 2);
  EXPECT_EQ(loaded.m_arrLayerValue[0], 500.0);
  EXPECT_EQ(loaded.m_arrLayerValue[1], 725.5);
}

} // namespace
