// Erasing members' entities through the main window with the real document: the model's removal
// request, one undo step for all entities, and undo and redo of entities and members together.
#include "Frame/MainFrameMessages.h"

#include "RecordingFrameSurface.h"

#include "ArchiveBytes.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "Ground/KsarStratum.h"
#include "KsarMessages.h"
#include "Root/KsarDataStd.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using ksar::test::Bytes;
using ksar::test::StoreBytes;

class EntityDeletion : public ::testing::Test
{
protected:
  EntityDeletion()
  {
    surface.m_pDoc = &doc;
    doc.m_pOrbentStd->CreateFixedLt();
    for (int i = 0; i < 3; ++i)
    {
      CKsarStratum* pStratum = doc.m_pDataStd->AddStratum();
      auto pEtt = std::make_unique<CSmartEntity>();
      pEtt->SetSyncData(pStratum);
      CSmartEntity* p = pEtt.release();
      Manage().GetRootItem()->TakeLtEtt(p);
      pStratum->SetKeyEtt(p->GetKey());
      m_keys.Add(pStratum->GetKey());
      m_ettKeys.push_back(p->GetKey());
    }
  }

  CCmdManage& Manage() { return *doc.m_pOrbentStd->GetCmdManage(); }
  Bytes ProjectData()
  {
    return StoreBytes([&](CArchive& ar) { doc.m_pDataStd->Serialize(ar); });
  }
  std::vector<CString> StratumKeys() const
  {
    std::vector<CString> keys;
    for (const CMapStringToPtr::CPair* p = doc.m_pDataStd->m_mapStratum.PGetFirstAssoc(); p;
         p = doc.m_pDataStd->m_mapStratum.PGetNextAssoc(p))
      keys.push_back(p->key);
    return keys;
  }
  int EntitiesLeft() const
  {
    int n = 0;
    for (const CString& strKey : m_ettKeys)
      n += doc.m_pOrbentStd->GetCmdManage()->GetEtt(strKey) ? 1 : 0;
    return n;
  }

  CRecordingSurface surface;
  // The model sends its removal requests to the program's main window on the global bus.
  CMainFrameMessages messages{surface};
  CKsarDoc doc;
  CStringArray m_keys;
  std::vector<CString> m_ettKeys;
};

TEST_F(EntityDeletion, RemovingTwoStrataIsOneUndoStepThatBringsEntitiesAndStrataBack)
{
  const Bytes before = ProjectData();
  const std::vector<CString> orderBefore = StratumKeys();
  CStringArray request;
  request.Add(m_keys[0]);
  request.Add(m_keys[2]);
  doc.m_pDataStd->RemoveStratum(request);

  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1U) << "both entities go in one step";
  EXPECT_EQ(Manage().GetHistory().GetUndoStep()->GetName(), "토층 삭제");
  EXPECT_EQ(StratumKeys(), std::vector<CString>{m_keys[1]});
  EXPECT_EQ(EntitiesLeft(), 1);

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(EntitiesLeft(), 3);
  EXPECT_EQ(StratumKeys(), orderBefore) << "the strata are back at their places";
  EXPECT_EQ(ProjectData(), before) << "the stored project equals the one before the erase";

  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(StratumKeys(), std::vector<CString>{m_keys[1]});
  EXPECT_EQ(EntitiesLeft(), 1);
}

TEST_F(EntityDeletion, ARequestWhoseKeysAllMissAddsNoStep)
{
  CStringArray request;
  request.Add("no such stratum");
  doc.m_pDataStd->RemoveStratum(request);
  CDeleteEntitiesPayload missing;
  missing.m_arrKeyEtt.Add("no such entity");
  missing.m_strUndoCaption = "삭제";
  SendMessage(GetMainWindow(), WM_KSAR_DELETE_3D_ENTITIES, 0, 0, missing);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0U);
  EXPECT_EQ(StratumKeys().size(), 3U);
  EXPECT_EQ(EntitiesLeft(), 3);
}

// A member whose entity the erase does not reach stays where it is: the sender removes it after
// the send, and nothing of it comes back with an undo of another step.
TEST_F(EntityDeletion, AMemberWithoutAnEntityIsRemovedByTheSenderAlone)
{
  doc.m_pDataStd->GetStratum(m_keys[1])->SetKeyEtt("");
  CStringArray request;
  request.Add(m_keys[1]);
  doc.m_pDataStd->RemoveStratum(request);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0U);
  EXPECT_EQ(StratumKeys(), (std::vector<CString>{m_keys[0], m_keys[2]}));
  EXPECT_EQ(EntitiesLeft(), 3);
}

} // namespace
