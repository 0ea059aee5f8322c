// The input library's command pieces on the test project's command generator: the erase action
// taking members out with their entities, the modify action keeping the members' bytes for undo,
// the site re-link, and a recommendation frame around creation and modification.
#include "InputTestProject.h"

#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SmartMemberEntity.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include "Archive.h"
#include "File.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// A member entity that counts its rebuilds.
class CCountingEntity : public CSmartMemberEntity
{
public:
  CCountingEntity() : CSmartMemberEntity(static_cast<VxEttKind>(136)) {}
  // Does not call the base class, so no geometry is rebuilt; the tests read from the counter how
  // often a command asked for it.
  BOOL Modify() override
  {
    ++m_nModified;
    return TRUE;
  }
  int m_nModified = 0;
};

// Serializes the whole root, so comparing two results reveals a change in any stored field, not
// just in the ones a test names.
std::vector<BYTE> RootBytes(CKsarDataStd& root)
{
  CMemFile file;
  {
    // The inner scope matters: the archive's destructor flushes its buffer into the file, and
    // reading the bytes earlier could miss the tail.
    CArchive ar(&file, CArchive::store);
    root.Serialize(ar);
  }
  return file.GetBytes();
}

// Returns the keys in the map's iteration order, so comparing two lists checks the order as well
// as the content.
std::vector<CString> Keys(const CMapStringToPtr& map)
{
  std::vector<CString> keys;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    keys.push_back(p->key);
  return keys;
}

class InputCommands : public ::testing::Test
{
protected:
  InputCommands()
  {
    RegisterInputCommands(m_project.Orbent()); // the real actions, whatever other suites registered
    for (int i = 0; i < 3; ++i)
    {
      auto pCol = std::make_unique<CKsarGeologicColSec>();
      // The key must be read before the move below, which leaves pCol null.
      const CString strKey = pCol->GetKey();
      pCol->SetName(CString("col") + static_cast<char>('A' + i));
      // Ownership passes into the map; the returned plain pointer stays usable as long as the
      // member does.
      CKsarGeologicColSec* pMember = SetSmartData(Map(), strKey, std::move(pCol));
      auto* pEtt =
          static_cast<CCountingEntity*>(m_project.Orbent().GetLtLineItem()->TakeLtEtt(new CCountingEntity()));
      // Entity i is tied to member i by pointer and by key, and the tests rely on the two vectors
      // having matching indices.
      pEtt->SetSyncData(pMember);
      pEtt->SetKeyData(strKey);
      m_members.push_back(pMember);
      m_etts.push_back(pEtt);
    }
  }
  CMapStringToPtr& Map() { return m_project.Root().m_mapGeoColSec; }
  CCmdManage& Manage() { return m_project.Manage(); }

  // Declared before the vectors because they only borrow pointers to members and entities living
  // in the project.
  CInputTestProject m_project;
  std::vector<CKsarGeologicColSec*> m_members;
  std::vector<CCountingEntity*> m_etts;
};

TEST_F(InputCommands, ErasingEntitiesTakesTheirMembersOutInOneStepAndUndoPutsBothBack)
{
  const std::vector<BYTE> before = RootBytes(m_project.Root());
  const std::vector<CString> keys = Keys(Map());
  Manage().m_mapSelected.RemoveAll();
  // Selecting the outer two leaves colB between them, so undo has to restore members around a
  // survivor and not merely append them.
  for (int i : {2, 0})
    Manage().m_mapSelected.SetAt(m_etts[i]->GetKey(), m_etts[i]);
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_EQ(Keys(Map()), (std::vector<CString>{keys[1]}));
  // The erased entity is detached from its parent but still exists, which is what lets undo put
  // the same object back.
  EXPECT_EQ(m_etts[0]->GetParentItem(), nullptr);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Keys(Map()), keys) << "every member back at its place";
  EXPECT_EQ(m_etts[0]->GetParentItem(), m_project.Orbent().GetLtLineItem());
  // The byte comparison goes further than the keys: contents and stored order must equal the state
  // before the erase.
  EXPECT_EQ(RootBytes(m_project.Root()), before);
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(Keys(Map()), (std::vector<CString>{keys[1]}));

  // The selection is emptied so that the second erase finds nothing; the count stays at 1, the
  // step just redone.
  Manage().m_mapSelected.RemoveAll();
  Manage().StartAction(kCmdActionErase, "Erase", 0);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 1u) << "an empty erase set makes no step";
}

TEST_F(InputCommands, ModifyRebuildsTheEntitiesAndUndoReturnsTheirMembers)
{
  // The first modification only shows the member; there is nothing earlier to return to.
  Manage().AddObjForNextAction(m_etts[0]);
  Manage().AddObjForNextAction(m_etts[1]);
  Manage().StartAction(kCmdActionModify, "띠장 수정", 0);
  EXPECT_EQ(m_etts[0]->m_nModified, 1);
  EXPECT_EQ(m_etts[1]->m_nModified, 1);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);

  // The state undo has to return to: taken after the first modification and before the member is
  // edited.
  const std::vector<BYTE> shown = RootBytes(m_project.Root());
  m_members[0]->SetName("changed");
  m_members[0]->SetBetaAngle(30.0);
  Manage().AddObjForNextAction(m_etts[0]);
  Manage().AddObjForNextAction(m_etts[1]); // unchanged: no companion
  Manage().StartAction(kCmdActionModify, "띠장 수정", 0);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  const std::vector<BYTE> changed = RootBytes(m_project.Root());

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(m_members[0]->GetName(), "colA");
  EXPECT_EQ(RootBytes(m_project.Root()), shown);
  // Counted through: 1 from the first modification, 2 from the second, 3 from the undo.
  EXPECT_EQ(m_etts[0]->m_nModified, 3) << "rebuilt by the action and again by the undo";
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(m_members[0]->GetName(), "changed");
  EXPECT_EQ(RootBytes(m_project.Root()), changed);
}

TEST_F(InputCommands, AnUndoneModificationOfAMemberDeletedMeanwhileChangesNothing)
{
  Manage().AddObjForNextAction(m_etts[0]);
  Manage().StartAction(kCmdActionModify, "Modify", 0);
  // The first modification has kept the bytes of colA; this edit makes the second one an undoable
  // step.
  m_members[0]->SetName("changed");
  Manage().AddObjForNextAction(m_etts[0]);
  Manage().StartAction(kCmdActionModify, "Modify", 0);
  // The entity now shows another member of a different key.
  m_etts[0]->SetSyncData(m_members[1]);
  // The kept bytes belong to the first member's key, which the entity no longer shows. Writing
  // them anyway would turn colB into colA; instead both members keep their present names.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(m_members[1]->GetName(), "colB");
  EXPECT_EQ(m_members[0]->GetName(), "changed");
}

TEST_F(InputCommands, ARecommendationFramesCreationAndModifyWaleAsOneStep)
{
  // Shows the member once before the frame opens, so the modification inside it has earlier bytes
  // to return to.
  Manage().AddObjForNextAction(m_etts[1]);
  Manage().StartAction(kCmdActionModify, "Modify", 0);
  // Opens the frame, which stays the current action until CloseAction. The commit and the
  // sub-action below land inside it, and closing it leaves a single undo step for both.
  Manage().StartAction(kCmdActionRecommend, "띠장 권고안", 0);
  auto* pNew = new CCountingEntity();
  Manage().AddObjForNextAction(pNew);
  Manage().StartAction(kCmdActionCommit, "띠장 생성", 0);
  m_members[1]->SetName("recommended");
  Manage().AddObjForNextAction(m_etts[1]);
  Manage().GetCurAction()->StartSubAction(kCmdActionModify, "Modify Wale", 0);
  Manage().GetCurAction()->CloseAction();
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  // Kept before the undo, so that the new entity can be looked up by key afterwards without
  // touching its pointer.
  const CString strNew = pNew->GetKey();
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Manage().GetItem(strNew), nullptr);
  EXPECT_EQ(m_members[1]->GetName(), "colB");
}

TEST_F(InputCommands, SetAllTempPointerGivesEntitiesTheSiteWhoseItemHoldsThem)
{
  CKsarObj* pSite = m_project.Project().Site(1);
  // The site's own item is put back at the end of the test.
  CVxLtEntityItem* pPrevious = pSite->GetLtItem();
  CVxLtEntityItem* pSiteItem = Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설2"));
  pSite->SetLtItem(pSiteItem);
  // The entity sits one level below the site's item, so the search must climb through groups and
  // not stop at the direct parent.
  CVxLtEntityItem* pGroup = pSiteItem->TakeLtEtt(new CVxLtEntityItem("group"));
  auto* pInSite = static_cast<CCountingEntity*>(pGroup->TakeLtEtt(new CCountingEntity()));
  // A link is set on purpose: starting from null, the later null check would prove nothing.
  m_etts[0]->SetTempObj(pSite); // outside every site's item: the link goes

  Manage().SetAllTempPointer();
  EXPECT_EQ(pInSite->GetTempObj(), pSite);
  EXPECT_EQ(m_etts[0]->GetTempObj(), nullptr);
  pSite->SetLtItem(pPrevious);
}

} // namespace
