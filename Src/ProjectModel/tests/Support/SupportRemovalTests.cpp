// Removing wales and support levels through the shell: one request with the entity keys and the
// undo caption, answered by a recording handler that plays the shell's part; what the shell does
// not take out (members without an entity) the sender removes afterwards.
#include "Support/KsarSppStep.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarWale.h"

#include "KsarMessages.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Records every removal request and, like the shell, takes each synced member out of its owner
// map and deletes it.
class CRecordingShell
{
public:
  explicit CRecordingShell(CVxManage& entities) : m_entities(entities)
  {
    // The handler captures this, so the object must stay at its address for as long as its target
    // is the main window.
    m_target = CBusTarget([this](const CBusMessage& msg) { return Handle(msg); });
    // The previous window has to be read before the new one is set; the destructor puts it back so
    // that later tests do not reach a destroyed shell.
    m_previous = GetMainWindow();
    SetMainWindow(m_target);
  }
  ~CRecordingShell() { SetMainWindow(m_previous); }

  std::vector<CDeleteEntitiesPayload> m_requests;

private:
  // Answers 0 for other messages and for a missing payload, and 1 once the request has been
  // carried out, even when it held no keys.
  LRESULT Handle(const CBusMessage& msg)
  {
    if (msg.message != WM_KSAR_DELETE_3D_ENTITIES)
      return 0;
    const auto* pRequest = msg.Payload<CDeleteEntitiesPayload>();
    if (!pRequest)
      return 0;
    // Stored as a copy, because the tests examine the request after the sender's call has
    // returned.
    m_requests.push_back(*pRequest);
    for (INT_PTR i = 0; i < pRequest->m_arrKeyEtt.GetSize(); ++i)
    {
      auto* pEtt = dynamic_cast<CSmartEntity*>(m_entities.GetEtt(pRequest->m_arrKeyEtt[i]));
      auto* pData = pEtt ? dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()) : nullptr;
      // Entities without a synced member, such as a group, and members that sit in no owner map
      // are skipped; they are recorded in the request but not deleted here.
      if (!pData || !pData->GetMapParent())
        continue;
      // The order matters. The entity lets go of the member first so that it keeps no pointer to
      // freed memory. The map entry is then removed while the member can still tell its key, and
      // the member is deleted last.
      pEtt->SetSyncData(nullptr);
      pData->GetMapParent()->RemoveKey(pData->GetMapParentKey());
      delete pData;
    }
    return 1;
  }

  CVxManage& m_entities;
  CBusTarget m_target;
  HWND m_previous = nullptr;
};

TEST(SupportRemoval, RemoveWaleSendsOneRequestWithTheWalesEntityKeys)
{
  CTinyProject project(1);
  CKsarSppStep& step = *project.Site(0)->AddDataSppStep(CString());
  CKsarWale* pWale1 = step.AddWale();
  CKsarWale* pWale2 = step.AddWale();
  const CString strEtt1 = project.AddBeam(pWale1, CVector(0, 0, 0), CVector(5, 0, 0))->GetKey();
  const CString strEtt2 = project.AddBeam(pWale2, CVector(0, 5, 0), CVector(5, 5, 0))->GetKey();
  // A PS2 wale lives beside the ordinary ones: it is not counted by GetWaleSize and must survive
  // their removal.
  CKsarWale* pSecond = step.AddPS2Wale();
  CRecordingShell shell(project.Entities());

  CStringList keys;
  keys.AddTail(pWale1->GetKey());
  // An unknown key between two valid ones must neither stop the loop nor leave a gap: three keys
  // go in and two entity keys come out, in the order of the list.
  keys.AddTail("no such wale");
  keys.AddTail(pWale2->GetKey());
  step.RemoveWale(keys);

  ASSERT_EQ(shell.m_requests.size(), 1u);
  const CDeleteEntitiesPayload& r = shell.m_requests[0];
  EXPECT_EQ(r.m_strUndoCaption, "띠장 삭제");
  ASSERT_EQ(r.m_arrKeyEtt.GetSize(), 2);
  EXPECT_EQ(r.m_arrKeyEtt[0], strEtt1);
  EXPECT_EQ(r.m_arrKeyEtt[1], strEtt2);
  EXPECT_EQ(step.GetWaleSize(), 0);
  EXPECT_EQ(step.GetPS2Wale(pSecond->GetKey()), pSecond);
}

TEST(SupportRemoval, AWaleWithoutEntityIsRemovedByTheSender)
{
  CTinyProject project(1);
  CKsarSppStep& step = *project.Site(0)->AddDataSppStep(CString());
  // The key is copied out because the wale itself is gone by the time the last check needs it.
  const CString strKey = step.AddWale()->GetKey();
  CRecordingShell shell(project.Entities());
  CStringList keys;
  keys.AddTail(strKey);
  step.RemoveWale(keys);
  ASSERT_EQ(shell.m_requests.size(), 1u);
  // The request is sent although it names no entity. The shell therefore deletes nothing, and the
  // wale disappears only because the sender clears what is left.
  EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt.GetSize(), 0);
  EXPECT_EQ(step.GetWale(strKey), nullptr);
}

TEST(SupportRemoval, RemoveDataSppStepSendsEntityAndGroupEntityKeys)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pStep = site.AddDataSppStep(CString());
  CKsarSppStep* pKept = site.AddDataSppStep(CString());
  // A piece without a member serves as the group; the shell finds no synced data on it and skips
  // it.
  CSmartEntity* pGroup = project.AddPiece(nullptr);
  CSmartEntity* pEtt = project.AddPiece(pStep);
  // This reference is the only link from the level's entity to the group, and the sender has to
  // follow it to find the second key.
  pEtt->SetEttKeyRef(pGroup->GetKey(), CString());
  CRecordingShell shell(project.Entities());

  CStringList keys;
  keys.AddTail(pStep->GetKey());
  site.RemoveDataSppStep(keys);
  ASSERT_EQ(shell.m_requests.size(), 1u);
  EXPECT_EQ(shell.m_requests[0].m_strUndoCaption, "지보단수 삭제");
  // One level yields two keys, its own entity first and then the group entity it refers to.
  ASSERT_EQ(shell.m_requests[0].m_arrKeyEtt.GetSize(), 2);
  EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt[0], pEtt->GetKey());
  EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt[1], pGroup->GetKey());
  EXPECT_EQ(site.GetSizeDataSppStep(), 1);
  EXPECT_EQ(site.GetDataSppStepKey(pKept->GetKey()), pKept);

  // No key naming a level: the request still goes out, empty.
  CStringList none;
  none.AddTail("no such level");
  site.RemoveDataSppStep(none);
  ASSERT_EQ(shell.m_requests.size(), 2u);
  EXPECT_EQ(shell.m_requests[1].m_arrKeyEtt.GetSize(), 0);
  EXPECT_EQ(site.GetSizeDataSppStep(), 1);
}

} // namespace
