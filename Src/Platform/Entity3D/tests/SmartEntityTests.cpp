// The smart entity: the neutral answers of plain entities, a beam's queries, connections and the
// member link kept for undo.
#include "SmartEntity.h"

#include "VxEttManage.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

namespace {

// Checks that callers may put the smart-entity questions to any entity: a plain one answers with
// false, null, empty or -1, so no cast is needed first. The second test puts two smart entities
// under a manager and follows one through its beam queries, its member link, its connections and a
// move.
TEST(SmartEntity, PlainEntityGivesNeutralAnswers)
{
  CVxEntityObj group;
  EXPECT_FALSE(group.IsSmartBeam());
  EXPECT_EQ(group.GetSyncData(), nullptr);
  EXPECT_TRUE(group.GetEttKeyRefFirst().IsEmpty());
  EXPECT_EQ(group.GetCardinalPoint(), -1);
  CPtrList list;
  group.GetListConnectedObj(list);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(SmartEntity, BeamQueriesConnectionsAndLink)
{
  CVxEttManage manage;
  auto* pBeam = new CSmartEntity(CVector(0, 0, 0), CVector(1, 2, 3));
  auto* pOther = new CSmartEntity;
  manage.GetRootItem()->TakeLtEtt(pBeam);
  manage.GetRootItem()->TakeLtEtt(pOther);
  EXPECT_EQ(manage.GetEtt(pBeam->GetKey()), pBeam);
  EXPECT_TRUE(pBeam->IsSmartBeam());
  // Made without an axis, this entity isn't a beam, so the class alone doesn't decide the answer.
  EXPECT_FALSE(pOther->IsSmartBeam());
  EXPECT_EQ(pBeam->GetCardinalPoint(), 5);
  EXPECT_EQ(pBeam->GetPositionEnd().z, 3.0);

  CObject member;
  pBeam->SetSyncData(&member);
  EXPECT_EQ(pBeam->GetSyncData(), &member);
  EXPECT_EQ(pBeam->GetSmtDatForUndo(), &member);

  pBeam->AddConnectedObj(pOther);
  pBeam->AddConnectedObj(pOther);
  // Three calls leave one entry: the repeated entity and the beam itself are both ignored.
  pBeam->AddConnectedObj(pBeam);
  CPtrList list;
  pBeam->GetListConnectedObj(list);
  ASSERT_EQ(list.GetCount(), 1) << "no duplicates and never itself";
  EXPECT_EQ(list.GetHead(), pOther);
  pBeam->RemoveConnectedObj(pOther);
  // The list is emptied first, so what it holds afterwards comes from the second query alone.
  list.RemoveAll();
  pBeam->GetListConnectedObj(list);
  EXPECT_TRUE(list.IsEmpty());

  pBeam->Move(CVector(1, 0, 0));
  EXPECT_EQ(pBeam->GetPositionStt().x, 1.0);
  EXPECT_EQ(pBeam->GetPositionEnd().x, 2.0);
}

} // namespace
