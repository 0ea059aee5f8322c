// What saved scenes and copied sites need of the framework: the copy of a layer-tree subtree with
// the copy keys it records, the presentation flags of items, the tree's scroll request, the
// render lock of the manager and the view settings of the recording render window.
#include "LtNotify.h"
#include "VxEttFace.h"
#include "VxLtTreeCopy.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include "Guid.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Checks the services that copying part of a tree, scrolling the tree, locking rendering and
// recording view settings rely on. The fixture supplies a manager with repeatable keys; the copy
// tests build a subtree under its root and pass it to CopyLtTree, which links each source item to
// its copy by key. The scroll request travels from an item through its manager to whichever tree
// target is set. The recording window is tested without a manager: settings go in through setters,
// come back through getters and are compared with the recorded calls.
class SceneSupport : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }

  CVxManage manage;
};

TEST_F(SceneSupport, CopiedSubtreeKeepsOrderNamesAndFlagsAndRecordsEveryCopy)
{
  CVxLtEntityItem* pRoot = manage.GetRootItem();
  CVxLtEntityItem* pSite = pRoot->TakeLtEtt(new CVxEntityObj, "site");
  // Read-only is set on the site alone and the shown state cleared on the walls alone, so a copy
  // that fell back to defaults or spread one item's flags to all would fail.
  pSite->SetReadOnly(TRUE);
  CObject owner;
  // The source gets an owner just so the walk below can show that the copy doesn't take it over.
  pSite->SetOwnerObj(&owner);
  CVxLtEntityItem* pWalls = pSite->TakeLtEtt(new CVxEntityObj, "walls");
  pWalls->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  auto* pFace = new CVxEttFace;
  pFace->SetDrawColor(0.1, 0.2, 0.3);
  pWalls->TakeLtEtt(pFace, "face");
  pSite->TakeLtEtt(new CVxLtEntityItem, "layer");

  CVxLtEntityItem* pCopy = CopyLtTree(*pSite, pRoot);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_EQ(pCopy->GetParentItem(), pRoot);
  EXPECT_EQ(pCopy->GetPrevSiblingItem(), pSite) << "appended after the source";
  // Walk source and copy side by side.
  std::vector<CVxLtEntityItem*> src = {pSite}, dst = {pCopy};
  // Both vectors grow while the loop runs, so it goes by index and reads size() afresh each time;
  // an iterator would become invalid when push_back reallocates.
  for (size_t i = 0; i < src.size(); ++i)
  {
    SCOPED_TRACE(src[i]->GetLtName().GetString());
    // The sibling loop below stops at the shorter list, so without this stop a missing child would
    // go unnoticed or pair up the wrong items.
    ASSERT_EQ(src[i]->GetChildCount(), dst[i]->GetChildCount());
    EXPECT_EQ(dst[i]->GetRuntimeClassName(), src[i]->GetRuntimeClassName());
    EXPECT_EQ(dst[i]->GetLtName(), src[i]->GetLtName());
    EXPECT_NE(dst[i]->GetKey(), src[i]->GetKey());
    // The link runs from source to copy: the source item records the key under which its copy can
    // be found.
    EXPECT_EQ(src[i]->GetCopyKey(), dst[i]->GetKey());
    EXPECT_EQ(manage.GetItem(src[i]->GetCopyKey()), dst[i]) << "the copy is registered under its key";
    EXPECT_EQ(dst[i]->IsReadOnly(), src[i]->IsReadOnly());
    EXPECT_EQ(dst[i]->GetLtState(VX_LT_STATE_SHOWN), src[i]->GetLtState(VX_LT_STATE_SHOWN));
    EXPECT_EQ(dst[i]->GetOwnerObj(), nullptr) << "a copy stands for no object until claimed";
    // Children are appended in sibling order to both vectors, so equal indexes stay partners and
    // the walk goes level by level.
    for (CVxLtEntityItem *s = src[i]->GetChildItem(), *d = dst[i]->GetChildItem(); s && d;
         s = s->GetNextSiblingItem(), d = d->GetNextSiblingItem())
    {
      src.push_back(s);
      dst.push_back(d);
    }
  }
  EXPECT_EQ(src.size(), 4u);
  const auto* pFaceCopy = dynamic_cast<const CVxEttFace*>(dst[3]); // breadth first: site, walls, layer, face
  ASSERT_NE(pFaceCopy, nullptr);
  EXPECT_EQ(pFaceCopy->GetDrawColor().y, 0.2) << "entities take the source's display data";
}

TEST_F(SceneSupport, CopyRefusesAParentInsideTheSource)
{
  CVxLtEntityItem* pSite = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "site");
  CVxLtEntityItem* pChild = pSite->TakeLtEtt(new CVxLtEntityItem, "child");
  // A copy placed inside its own source would add to the very subtree being copied, so a child,
  // the source itself and a null parent are all refused.
  EXPECT_EQ(CopyLtTree(*pSite, pChild), nullptr);
  EXPECT_EQ(CopyLtTree(*pSite, pSite), nullptr);
  EXPECT_EQ(CopyLtTree(*pSite, nullptr), nullptr);
  EXPECT_EQ(pSite->GetChildCount(), 1);
  // An empty copy key shows that the refused calls left no trace on the source item.
  EXPECT_TRUE(pSite->GetCopyKey().IsEmpty());
}

TEST_F(SceneSupport, EnsureVisibleAsksTheTreeOnlyForRegisteredItems)
{
  // Declared before the target, whose handler holds a reference to it, so it's destroyed after the
  // target.
  std::vector<std::pair<UINT, DWORD_PTR>> heard;
  CBusTarget tree(
      [&](const CBusMessage& m)
      {
        // The notification code arrives in wParam, and the item's address as an integer in the
        // record's dwWord2.
        heard.emplace_back(static_cast<UINT>(m.wParam), m.Payload<CLtNotifyRecord>()->dwWord2);
        return LRESULT(1);
      });
  CVxLtEntityItem* pItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem, "item");
  manage.SetTreeWnd(tree);
  pItem->EnsureVisible();
  // This item never joins a tree, so it has no manager to pass the request on, and the count below
  // stays at one.
  CVxLtEntityItem free;
  free.EnsureVisible();
  // The manager belongs to the fixture and outlives the local target, so the target is detached
  // before it goes out of scope.
  manage.SetTreeWnd(nullptr);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, VX_LT_NOTIFY_ENSURE_VISIBLE);
  EXPECT_EQ(heard[0].second, reinterpret_cast<DWORD_PTR>(pItem));
}

TEST_F(SceneSupport, RenderLockIsCountedAndNeverGoesBelowZero)
{
  EXPECT_FALSE(manage.IsRenderLocked());
  manage.LockRender();
  manage.LockRender();
  manage.UnLockRender();
  EXPECT_TRUE(manage.IsRenderLocked()) << "one lock still held";
  manage.UnLockRender();
  // The count goes 2, 1, 0 and stays at 0 here. Had it dropped to -1, the next lock would only
  // bring it back to 0 and rendering would not be locked.
  manage.UnLockRender(); // an extra unlock
  EXPECT_FALSE(manage.IsRenderLocked());
  manage.LockRender();
  EXPECT_TRUE(manage.IsRenderLocked()) << "the extra unlock did not bank a release";
}

TEST(RecordingRenderWnd, ViewSettingsAreHandedBackAsSetAndRecorded)
{
  CVxRecordingRenderWnd wnd;
  CVxOrthoViewSet ortho;
  // The fields take the numbers 1 to 22 without a gap: cube 1 to 6, rectangle 7 to 10, d 11 to 15,
  // vector 16 to 18, nValue 19 and vLast 20 to 22. Any swapped or missing field then shows up as a
  // wrong number.
  ortho.cube = CCube(CVector(1, 2, 3), CVector(4, 5, 6));
  ortho.rect = CDRect(7, 8, 9, 10);
  for (int i = 0; i < 5; ++i)
    ortho.d[i] = 11 + i;
  ortho.vector = CVector(16, 17, 18);
  ortho.nValue = 19;
  ortho.vLast = CVector(20, 21, 22);
  wnd.SetOrthoViewSet(ortho);
  CVxPerspectViewSet persp;
  persp.v1 = CVector(1, 1, 1);
  persp.dValue = 0.5;
  persp.nValue = 3;
  wnd.SetPerspectViewSet(persp);
  wnd.SetEyesCenter(CVector(9, 8, 7));

  CVxOrthoViewSet o;
  wnd.GetOrthoViewSet(o);
  EXPECT_EQ(o.cube.m_v2.z, 6);
  EXPECT_EQ(o.rect.bottom, 10);
  EXPECT_EQ(o.d[4], 15);
  EXPECT_EQ(o.nValue, 19);
  EXPECT_EQ(o.vLast.x, 20);
  CVxPerspectViewSet p;
  wnd.GetPerspectViewSet(p);
  EXPECT_EQ(p.v1.y, 1);
  EXPECT_EQ(p.dValue, 0.5);
  EXPECT_EQ(wnd.GetEyesCenter().z, 7);
  // The getters have already run by now, so the list also shows that only the setters are
  // recorded, in the order of their calls.
  EXPECT_EQ(wnd.Names(), (std::vector<CString>{"SetOrthoViewSet", "SetPerspectViewSet", "SetEyesCenter"}));
  // The recorded values run in the order of the settings: cube, rectangle, numbers, vectors.
  const std::vector<double>& v = wnd.Calls()[0].values;
  // 6 + 4 + 5 + 3 + 1 + 3 values make 22, with the integer nValue recorded as a double among the
  // others.
  ASSERT_EQ(v.size(), 22u);
  for (size_t i = 0; i < v.size(); ++i)
    EXPECT_EQ(v[i], static_cast<double>(i + 1)) << "value " << i;
}

} // namespace
