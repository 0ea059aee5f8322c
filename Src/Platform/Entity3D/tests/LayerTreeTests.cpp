// Tests of the layer tree: adoption and release, registration by key, deletion, swaps, selection and the
// notifications the tree window receives.
#include "LtNotify.h"
#include "VxEttFace.h"
#include "VxManage.h"

#include "Guid.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class LayerTree : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }

  CVxManage manage;
};

// Follows the sibling links from the first child, so the result shows the order of the children;
// an item without children gives an empty list.
std::vector<CString> ChildNames(const CVxLtEntityItem* pItem)
{
  std::vector<CString> names;
  for (CVxLtEntityItem* c = pItem->GetChildItem(); c; c = c->GetNextSiblingItem())
    names.push_back(c->GetLtName());
  return names;
}

TEST_F(LayerTree, EntitiesOfAKindComeInTheOrderTheyWereAttached)
{
  CVxLtEntityItem* pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("layer"));
  std::vector<CVxEntityObj*> faces;
  for (int i = 0; i < 3; ++i)
  {
    faces.push_back(static_cast<CVxEntityObj*>(pLayer->TakeLtEtt(new CVxEttFace())));
    pLayer->TakeLtEtt(new CVxEntityObj()); // a group entity between them
  }
  CPtrArray arr;
  // If the array were not cleared, the null would stay in front and the size would be 4.
  arr.Add(nullptr); // emptied first
  manage.GetEttsOfKind(VxEttKind::Face, arr);
  ASSERT_EQ(arr.GetSize(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(arr[i], faces[static_cast<std::size_t>(i)]) << i;
  // A kind with no entities must leave the array empty and not with the faces of the call before.
  manage.GetEttsOfKind(VxEttKind::Solid, arr);
  EXPECT_EQ(arr.GetSize(), 0);
}

TEST_F(LayerTree, AdoptedSubtreesJoinTheItemMapAndLeaveItWhenDeleted)
{
  CVxLtEntityItem* pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Exterior"));
  // A subtree built while free is registered as a whole when it is attached.
  auto* pGroup = new CVxLtEntityItem("group");
  auto* pFace = new CVxEttFace();
  pGroup->TakeLtEtt(pFace, "MeshElement");
  // The group has no manager yet, so its face cannot be found by key.
  EXPECT_EQ(manage.GetItem(pFace->GetKey()), nullptr);
  pLayer->TakeLtEtt(pGroup);

  // Layer, group and face make three; the root is not counted in the map.
  EXPECT_EQ(manage.GetMapItem().GetCount(), 3);
  EXPECT_EQ(manage.GetEtt(pFace->GetKey()), pFace);
  EXPECT_EQ(manage.GetEtt(pLayer->GetKey()), nullptr) << "a layer item is not an entity";
  EXPECT_EQ(pFace->GetVxManage(), &manage);
  EXPECT_EQ(pFace->GetLtName(), "MeshElement");
  // Depth counts from the root at -1, so top-level items are at 0 and the face, below layer and
  // group, is at 2.
  EXPECT_EQ(pLayer->GetDepth(), 0);
  EXPECT_EQ(pFace->GetDepth(), 2);
  EXPECT_EQ(manage.GetRootItem()->GetDepth(), -1);
  EXPECT_EQ(manage.GetCount(VxEttKind::Face), 1);

  pFace->SetSelection(TRUE);
  EXPECT_EQ(manage.m_mapSelected.GetCount(), 1);
  // The key is copied because the next step destroys the face, after which its pointer must not be
  // used.
  const CString faceKey = pFace->GetKey();
  // Deletes everything below the layer but keeps the layer itself, which is the one item left in
  // the map.
  pLayer->DeleteChild();
  EXPECT_EQ(manage.GetMapItem().GetCount(), 1);
  EXPECT_EQ(manage.GetItem(faceKey), nullptr);
  EXPECT_EQ(manage.m_mapSelected.GetCount(), 0) << "a deleted entity leaves the selection";
}

TEST_F(LayerTree, ChildrenKeepTheirOrderAndCanBeFoundByName)
{
  CVxLtEntityItem* pRoot = manage.GetRootItem();
  CVxLtEntityItem* a = pRoot->TakeLtEtt(new CVxLtEntityItem("a"));
  pRoot->TakeLtEtt(new CVxLtEntityItem("b"));
  pRoot->TakeLtEtt(new CVxLtEntityItem("c"));
  EXPECT_EQ(ChildNames(pRoot), (std::vector<CString>{"a", "b", "c"}));
  EXPECT_EQ(pRoot->GetChildItem("b")->GetPrevSiblingItem(), a);
  EXPECT_EQ(pRoot->GetChildItem("none"), nullptr);

  CPtrList list;
  pRoot->GetListChildItems(list);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(static_cast<CVxLtEntityItem*>(list.GetHead()), a);

  // Moving an item under a sibling detaches it from its old place first.
  pRoot->GetChildItem("c")->TakeLtEtt(a);
  EXPECT_EQ(ChildNames(pRoot), (std::vector<CString>{"b", "c"}));
  EXPECT_EQ(a->GetParentItem()->GetLtName(), "c");
  EXPECT_EQ(manage.GetItem(a->GetKey()), a);
  // An item cannot adopt one of its ancestors.
  EXPECT_EQ(a->TakeLtEtt(pRoot->GetChildItem("c")), nullptr);
}

TEST_F(LayerTree, KeysStayUniqueWithinAManager)
{
  CVxLtEntityItem* a = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("a"));
  CVxLtEntityItem* b = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("b"));
  // A registered item refuses a key that another item of the manager holds, and an empty one. A
  // refused call returns FALSE, and an accepted key must be found in the map at once.
  EXPECT_FALSE(b->SetKey(a->GetKey()));
  EXPECT_FALSE(b->SetKey(""));
  EXPECT_TRUE(b->SetKey("{CELL-7}"));
  EXPECT_EQ(manage.GetItem("{CELL-7}"), b);

  // A free item that carries a key already taken gets a fresh one when it is attached.
  auto* c = new CVxLtEntityItem("c");
  // A free item belongs to no map, so nothing stops it from carrying a key that is already in use.
  // The check comes when it is attached, and the newcomer is the one that changes.
  c->SetKey(a->GetKey());
  manage.GetRootItem()->TakeLtEtt(c);
  EXPECT_NE(c->GetKey(), a->GetKey());
  EXPECT_EQ(manage.GetItem(a->GetKey()), a);
  EXPECT_EQ(manage.GetMapItem().GetCount(), 3);
}

TEST_F(LayerTree, ReleasedItemsBelongToTheCaller)
{
  CVxLtEntityItem* pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("layer"));
  auto* pFace = new CVxEttFace();
  pLayer->TakeLtEtt(pFace);
  // Releasing takes the item out of the tree and the map without deleting it, so the caller has to
  // delete it; the unique_ptr does that here.
  std::unique_ptr<CVxLtEntityItem> owned(pLayer->ReleaseLtEtt(pFace));
  ASSERT_EQ(owned.get(), pFace);
  EXPECT_EQ(manage.GetItem(pFace->GetKey()), nullptr);
  EXPECT_EQ(pLayer->GetChildCount(), 0);
  // A second release gives null, so the same item cannot end up with two owners.
  EXPECT_EQ(pLayer->ReleaseLtEtt(pFace), nullptr) << "not a child any more";
}

TEST_F(LayerTree, SwapExchangesPlacesAcrossParents)
{
  CVxLtEntityItem* pRoot = manage.GetRootItem();
  CVxLtEntityItem* p = pRoot->TakeLtEtt(new CVxLtEntityItem("p"));
  CVxLtEntityItem* q = pRoot->TakeLtEtt(new CVxLtEntityItem("q"));
  CVxLtEntityItem* a = p->TakeLtEtt(new CVxLtEntityItem("a"));
  p->TakeLtEtt(new CVxLtEntityItem("a2"));
  q->TakeLtEtt(new CVxLtEntityItem("b0"));
  CVxLtEntityItem* b = q->TakeLtEtt(new CVxLtEntityItem("b"));

  // Each item takes the other's exact place: b becomes the first child of p, where a was, and a
  // the second child of q, where b was.
  ASSERT_TRUE(b->SwapLtEtt(a));
  EXPECT_EQ(ChildNames(p), (std::vector<CString>{"b", "a2"}));
  EXPECT_EQ(ChildNames(q), (std::vector<CString>{"b0", "a"}));
  // Siblings of one parent swap in place.
  ASSERT_TRUE(p->SwapLtEtt(q));
  EXPECT_EQ(ChildNames(pRoot), (std::vector<CString>{"q", "p"}));
  // After the first swap b lies below p. Exchanging the two would put p beneath itself, so the
  // call is refused and the tree stays as it is.
  EXPECT_FALSE(p->SwapLtEtt(b)) << "an item cannot swap with its own child";
  // Swaps only move items: the six that were attached are all still registered.
  EXPECT_EQ(manage.GetMapItem().GetCount(), 6);
}

TEST_F(LayerTree, StatesAreThreeFlags)
{
  CVxLtEntityItem item;
  // A new item starts with all three states on.
  for (int n = 0; n < 3; ++n)
    EXPECT_TRUE(item.GetLtState(n));
  item.SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  EXPECT_TRUE(item.GetLtState(VX_LT_STATE_SHOWN));
  EXPECT_FALSE(item.GetLtState(VX_LT_STATE_SELECTABLE));
  // An index outside the three flags is ignored when set and reads as FALSE. The last check shows
  // that the call did not change a neighbouring flag.
  item.SetLtState(7, FALSE);
  EXPECT_FALSE(item.GetLtState(7));
  EXPECT_TRUE(item.GetLtState(VX_LT_STATE_SNAP));
}

// A group item beside the entities it switches: root > site > {walls switch, a face, a group entity
// with a face below it}. The switch acts on the site's direct children of its kind and, through them,
// on what lies below them; it stops acting once it leaves the site.
TEST_F(LayerTree, AKindSwitchShowsHidesAndLocksItsSiblingsOfThatKind)
{
  CVxLtEntityItem* pSite = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("site"));
  CVxLtEntityItem* pWalls = pSite->TakeLtEtt(new CVxLtEntityItem("walls"));
  CVxLtEntityItem* pFace = pSite->TakeLtEtt(new CVxEttFace());
  CVxLtEntityItem* pGroup = pSite->TakeLtEtt(new CVxEntityObj());
  CVxLtEntityItem* pInner = pGroup->TakeLtEtt(new CVxEttFace());
  CVxLtEntityItem* pElsewhere = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("elsewhere"));

  // The item hangs under the root and not under the site, so the request is ignored and no switch
  // is set.
  pSite->SetKindSwitch(VxEttKind::Face, pElsewhere);
  EXPECT_EQ(pSite->GetKindSwitch(VxEttKind::Face), nullptr) << "only a child of the site is a switch";
  pSite->SetKindSwitch(VxEttKind::Face, pWalls);
  EXPECT_EQ(pSite->GetKindSwitch(VxEttKind::Face), pWalls);

  pWalls->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  EXPECT_FALSE(pFace->IsShownInTree()) << "the face follows the switch of its kind";
  EXPECT_TRUE(pFace->IsSelectableInTree());
  EXPECT_TRUE(pGroup->IsShownInTree()) << "a group entity is not of the switch's kind";
  EXPECT_TRUE(pInner->IsShownInTree()) << "the face below the group entity is not the site's child";
  // One item can be the switch for several kinds. With groups added, the inner face disappears
  // because its parent does, although it is no child of the site.
  pSite->SetKindSwitch(VxEttKind::Group, pWalls);
  EXPECT_FALSE(pInner->IsShownInTree()) << "what lies below a switched entity follows it";
  EXPECT_FALSE(pWalls->IsShownInTree()) << "the switch is its own item";

  pWalls->SetLtState(VX_LT_STATE_SHOWN, TRUE);
  pWalls->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  EXPECT_TRUE(pFace->IsShownInTree());
  EXPECT_FALSE(pFace->IsSelectableInTree()) << "the switch's selectable state locks the face";
  // The states combine, and an entity is selectable only if nothing above it and no switch forbids
  // it. Here the switch is on again, but the site is off.
  pSite->SetLtState(VX_LT_STATE_SELECTABLE, FALSE);
  pWalls->SetLtState(VX_LT_STATE_SELECTABLE, TRUE);
  EXPECT_FALSE(pFace->IsSelectableInTree()) << "the site's own state still counts";
  pSite->SetLtState(VX_LT_STATE_SELECTABLE, TRUE);

  // Moved away by a swap, the switch no longer acts on the site's faces.
  pWalls->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  CVxLtEntityItem* pStand = pElsewhere->TakeLtEtt(new CVxLtEntityItem("stand-in"));
  ASSERT_TRUE(pWalls->SwapLtEtt(pStand));
  EXPECT_EQ(pSite->GetKindSwitch(VxEttKind::Face), nullptr);
  EXPECT_TRUE(pFace->IsShownInTree());

  // Deleted, it leaves no switch behind (the sanitizer sees a stale one).
  ASSERT_TRUE(pStand->SwapLtEtt(pWalls));
  // Coming back does not restore the role, so it has to be set again. The item is still hidden
  // from before, and the face disappears at once.
  pSite->SetKindSwitch(VxEttKind::Face, pWalls);
  EXPECT_FALSE(pFace->IsShownInTree());
  // Deleting an attached item also takes it out of its parent, which must forget it as a switch.
  delete pWalls;
  EXPECT_EQ(pSite->GetKindSwitch(VxEttKind::Face), nullptr);
  EXPECT_TRUE(pFace->IsShownInTree());
  // The role for groups ended with the first swap and was not set again, so nothing hides the
  // inner face.
  EXPECT_TRUE(pInner->IsShownInTree());
  // Null clears a switch and is accepted even when none is set.
  pSite->SetKindSwitch(VxEttKind::Face, nullptr);
}

TEST_F(LayerTree, TreeWindowHearsAdditionsRemovalsRenamesAndStates)
{
  std::vector<std::pair<UINT, CLtNotifyRecord>> heard;
  CBusTarget tree(
      [&](const CBusMessage& m)
      {
        EXPECT_EQ(m.message, WM_VX_LT_NOTIFY);
        // The record is copied out of the message, so the list does not depend on the payload
        // after the handler returns.
        heard.emplace_back(static_cast<UINT>(m.wParam), *m.Payload<CLtNotifyRecord>());
        return LRESULT(1);
      });
  manage.SetTreeWnd(tree);

  CVxLtEntityItem* pLayer = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("layer"));
  CVxLtEntityItem* pChild = pLayer->TakeLtEtt(new CVxLtEntityItem("child"));
  pLayer->TakeLtEtt(new CVxLtEntityItem("other"));
  pChild->SetLtName("renamed");
  pChild->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  pChild->SetLtState(VX_LT_STATE_SHOWN, FALSE); // no change, no message
  // Emptying a layer sends one message for the whole layer, not one for each of its two children.
  pLayer->DeleteChild();
  delete pLayer;

  const std::vector<UINT> codes = [&]
  {
    std::vector<UINT> c;
    for (const auto& h : heard)
      c.push_back(h.first);
    return c;
  }();
  // Seven messages: three additions, one rename, one state change, since the repeated one is
  // silent, one clearing and one removal.
  EXPECT_EQ(codes,
            (std::vector<UINT>{VX_LT_NOTIFY_TAKE, VX_LT_NOTIFY_TAKE, VX_LT_NOTIFY_TAKE, VX_LT_NOTIFY_RENAME,
                               VX_LT_NOTIFY_STATE, VX_LT_NOTIFY_CLEAR, VX_LT_NOTIFY_REMOVE}));
  EXPECT_EQ(heard[0].second.dwWord1, 0u) << "a top-level item has no parent row";
  // The first word is the parent and the second the item. Both items are deleted by now, so the
  // pointers are compared only as numbers and must not be followed.
  EXPECT_EQ(heard[1].second.dwWord1, reinterpret_cast<DWORD_PTR>(pLayer));
  EXPECT_EQ(heard[1].second.dwWord2, reinterpret_cast<DWORD_PTR>(pChild));
  // The manager belongs to the fixture and outlives the local target, so it has to let go of the
  // target before the test returns.
  manage.SetTreeWnd(nullptr);
}

} // namespace
