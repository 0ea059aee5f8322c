// The flag words' item tables: one bit and one key per item, texts indented, and a word rebuilt
// from the ticked items losing every bit without an item.
#include "Model/OptionItems.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

TEST(OptionItems, EveryItemHasItsOwnBitAndKey)
{
  struct Table
  {
    const char* name;
    std::span<const COptionItem> items;
  };
  const Table tables[] = {{"general", kGeneralItems},   {"detail", kDetailItems},
                          {"section", kSectionItems},   {"steel", kSteelItems},
                          {"standard", kStandardItems}, {"common", kCommonItems}};
  for (const Table& t : tables)
  {
    SCOPED_TRACE(t.name);
    DWORD seen = 0;
    std::set<std::string> keys;
    for (const COptionItem& item : t.items)
    {
      EXPECT_EQ(item.m_dwBit & (item.m_dwBit - 1), 0u) << item.m_szKey << " is not a single bit";
      EXPECT_EQ(seen & item.m_dwBit, 0u) << item.m_szKey << " reuses a bit";
      seen |= item.m_dwBit;
      EXPECT_TRUE(keys.insert(item.m_szKey).second) << item.m_szKey << " is listed twice";
      EXPECT_EQ(item.m_szText[0], '\t') << item.m_szKey;
    }
  }
  EXPECT_STREQ(kDetailItems[kDetailTotalItemCount - 1].m_szKey, "UBOLT");
}

TEST(OptionItems, ARebuiltWordKeepsOnlyTheTickedItems)
{
  const std::string unticked = "PLAN";
  const DWORD dw = BuildOptionFlags(kGeneralItems, [&](LPCTSTR key) { return unticked != key; });
  EXPECT_EQ(dw & 0x1, 0u);
  EXPECT_EQ(dw & 0x2, 0x2u);
  for (DWORD noItem : {0x2000u, 0x4000u, 0x100000u, 0x80000000u})
    EXPECT_EQ(dw & noItem, 0u) << std::hex << noItem;
}

} // namespace
