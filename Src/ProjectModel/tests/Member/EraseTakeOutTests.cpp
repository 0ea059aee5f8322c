// Members leaving their owner map with their erased entity: the companion keeps them, its restore
// puts them back at their places, its redo takes them out again.
#include "Member/EraseTakeOut.h"

#include "Member/SmartContainers.h"

#include "Ground/KsarGeologicColSec.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

std::vector<CString> KeysInOrder(const CMapStringToPtr& map)
{
  std::vector<CString> keys;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    keys.push_back(p->key);
  return keys;
}

class EraseTakeOut : public ::testing::Test
{
protected:
  EraseTakeOut()
  {
    for (int i = 0; i < 3; ++i)
    {
      auto pCol = std::make_unique<CKsarGeologicColSec>();
      const CString strKey = pCol->GetKey();
      m_members.push_back(SetSmartData(m_map, strKey, std::move(pCol)));
    }
    m_keys = KeysInOrder(m_map);
  }
  ~EraseTakeOut() override { DeleteSmartMap(m_map); }

  CMapStringToPtr m_map;
  std::vector<CKsarGeologicColSec*> m_members;
  std::vector<CString> m_keys;
};

// Erasing in any order and undoing in reverse (as the erase step does) gives the map back in its
// order; redo takes the same members out again.
TEST_F(EraseTakeOut, UndoPutsEveryMemberBackAtItsPlaceAndRedoTakesThemOutAgain)
{
  struct Case
  {
    const char* name;
    std::vector<int> erased;
  };
  const Case cases[] = {
      {"the middle one", {1}}, {"the first and the last", {0, 2}}, {"all, last first", {2, 1, 0}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<CCmdCompanion> step;
    for (const int i : c.erased)
    {
      step.push_back(TakeOutForErase(*m_members[i]));
      ASSERT_EQ(step.back().pObject.get(), m_members[i]) << "the step owns the member while it is out";
      EXPECT_EQ(m_map.PLookup(m_keys[i]), nullptr);
    }
    EXPECT_EQ(m_map.GetCount(), static_cast<INT_PTR>(3 - c.erased.size()));
    for (auto it = step.rbegin(); it != step.rend(); ++it)
    {
      ASSERT_TRUE(it->fnRestore(it->pObject.get()));
      (void)it->pObject.release();
    }
    EXPECT_EQ(KeysInOrder(m_map), m_keys);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(m_map, m_keys[i]), m_members[i]);

    for (CCmdCompanion& companion : step)
      companion.pObject.reset(companion.fnRedo());
    EXPECT_EQ(m_map.GetCount(), static_cast<INT_PTR>(3 - c.erased.size()));
    for (std::size_t k = 0; k < step.size(); ++k)
      EXPECT_EQ(step[k].pObject.get(), m_members[c.erased[k]]);
    // Back again for the next case.
    for (auto it = step.rbegin(); it != step.rend(); ++it)
      if (it->fnRestore(it->pObject.get()))
        (void)it->pObject.release();
    ASSERT_EQ(KeysInOrder(m_map), m_keys);
  }
}

TEST_F(EraseTakeOut, AMemberOutsideItsMapGivesNoCompanionAndChangesNothing)
{
  CKsarGeologicColSec loose;
  EXPECT_EQ(TakeOutForErase(loose).pObject, nullptr) << "no owner map";

  CCmdCompanion taken = TakeOutForErase(*m_members[0]);
  ASSERT_NE(taken.pObject, nullptr);
  EXPECT_EQ(TakeOutForErase(*m_members[0]).pObject, nullptr) << "already out";

  // Another member now stands under the key: it is not this member's, so nothing is taken, and the
  // restore leaves the newcomer in place (the step keeps its own member).
  auto pOther = std::make_unique<CKsarGeologicColSec>();
  CKsarGeologicColSec* pNew =
      MapSet<CKsarGeologicColSec, CKsarSmartData>(m_map, m_keys[0], std::move(pOther));
  EXPECT_EQ(TakeOutForErase(*m_members[0]).pObject, nullptr);
  EXPECT_FALSE(taken.fnRestore(taken.pObject.get()));
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(m_map, m_keys[0]), pNew);
  EXPECT_EQ(m_map.GetCount(), 3);
}

} // namespace
