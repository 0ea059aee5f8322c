// Saved 3-D scenes captured from and replayed against a recording render window (the view of each
// kind, the entities shown, a stored scene replayed), and a copied site's entity-tree groups found
// through the copy of the tree.
#include "Site/VxSceneData.h"

#include "Fixture/TinyProject.h"

#include "Site/KsarObj.h"

#include "Command/MemberEttKinds.h"

#include "ArchiveBytes.h"
#include "VxEntityObj.h"
#include "VxLtTreeCopy.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using ksar::test::Bytes;
using ksar::test::CTinyProject;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// The values are mostly different from field to field, so that two fields swapped on the way
// through a scene show up. The array d runs 0.5, 1.0, 1.5, 2.0, 2.5.
CVxOrthoViewSet SomeOrthoView()
{
  CVxOrthoViewSet v;
  v.cube = CCube(CVector(-1, -2, -3), CVector(1, 2, 3));
  v.rect = CDRect(10, 20, 30, 40);
  for (int i = 0; i < 5; ++i)
    v.d[i] = 0.5 * (i + 1);
  v.vector = CVector(0, 0, 1);
  v.nValue = 4;
  v.vLast = CVector(7, 8, 9);
  return v;
}

CVxPerspectViewSet SomePerspectView()
{
  CVxPerspectViewSet v;
  v.cube = CCube(CVector(0, 0, 0), CVector(5, 5, 5));
  v.v1 = CVector(1, 0, 0);
  v.v2 = CVector(0, 1, 0);
  v.dValue = 45.0;
  v.vector = CVector(0, 0, 1);
  v.nValue = 2;
  v.vLast = CVector(3, 3, 3);
  return v;
}

// Compares exactly, without a tolerance, because the vectors are meant to be passed through
// unchanged and not recalculated.
void ExpectSameVector(const CVector& a, const CVector& b)
{
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
}

// View type 1 is the parallel view. SetData fills just the fields belonging to the window's
// current view type, and Run hands them back as one view set.
TEST(SceneView, ParallelViewCapturedAndReplayed)
{
  CVxRecordingRenderWnd source;
  source.m_nViewType = 1;
  source.m_ortho = SomeOrthoView();
  CVxSceneData scene;
  scene.m_vEyesCenter = CVector(1, 1, 1); // perspective fields stay as they are
  scene.SetData(&source);
  EXPECT_EQ(scene.m_bOrtho, 1);
  EXPECT_EQ(scene.m_rectView.bottom, 40);
  EXPECT_EQ(scene.m_dOrtho5, 2.5);
  // The next two checks fix a mapping that is easy to reverse: vLast of the view set is kept in
  // m_vView1, and vector in m_vView2.
  EXPECT_EQ(scene.m_nViewValue, 4);
  ExpectSameVector(scene.m_vView1, CVector(7, 8, 9));
  ExpectSameVector(scene.m_vView2, CVector(0, 0, 1));
  ExpectSameVector(scene.m_vEyesCenter, CVector(1, 1, 1));

  CVxRecordingRenderWnd target;
  target.m_nViewType = 0;
  // With the entity state off, Run replays the view alone; this window is not given an entity
  // manager.
  scene.m_bSaveEntityState = 0;
  scene.Run(&target);
  EXPECT_EQ(target.Names(), (std::vector<CString>{"SetViewType", "SetOrthoViewSet", "InvalidateWnd"}));
  EXPECT_EQ(target.m_nViewType, 1);
  // The target window now answers exactly what the source gave.
  CVxRecordingRenderWnd check;
  // A third window records what the call looks like with the source's own view set. It is call 0
  // there but call 1 on the target, where SetViewType comes first.
  check.SetOrthoViewSet(source.m_ortho);
  EXPECT_EQ(target.Calls()[1].values, check.Calls()[0].values);
}

// View type 0 is the perspective view. It needs one call more than the parallel one, and the
// expected list fixes its place: the eye centre is set after the view type and before the view
// set.
TEST(SceneView, PerspectiveViewSetsTheEyeCentreFirst)
{
  CVxRecordingRenderWnd source;
  source.m_nViewType = 0;
  source.m_persp = SomePerspectView();
  source.m_vEyesCenter = CVector(4, 5, 6);
  CVxSceneData scene;
  scene.m_dOrtho1 = 9.0;
  scene.SetData(&source);
  EXPECT_EQ(scene.m_bOrtho, 0);
  EXPECT_EQ(scene.m_dPersp, 45.0);
  ExpectSameVector(scene.m_vPersp2, CVector(0, 1, 0));
  ExpectSameVector(scene.m_vEyesCenter, CVector(4, 5, 6));
  EXPECT_EQ(scene.m_dOrtho1, 9.0) << "parallel fields stay as they are";

  CVxRecordingRenderWnd target;
  scene.m_bSaveEntityState = 0;
  scene.Run(&target);
  EXPECT_EQ(target.Names(),
            (std::vector<CString>{"SetViewType", "SetEyesCenter", "SetPerspectViewSet", "InvalidateWnd"}));
  EXPECT_EQ(target.m_nViewType, 0);
  ExpectSameVector(target.GetEyesCenter(), CVector(4, 5, 6));
  EXPECT_EQ(target.m_persp.dValue, 45.0);
  EXPECT_EQ(target.m_persp.nValue, 2);
  // A null window is left alone.
  scene.SetData(nullptr);
  scene.Run(nullptr);
}

// Three entities and one layer item sit side by side under the root of one manager. The window is
// tied to that manager, which is how a scene's Run gets from the window to the entities.
class SceneEntities : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (int i = 0; i < 3; ++i)
      m_etts.push_back(m_manage.GetRootItem()->TakeLtEtt(new CVxEntityObj));
    m_pLayer = m_manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("layer"));
    m_wnd.m_pVxManage = &m_manage;
  }

  // Reads each entity's own shown flag in order of creation, so results can be compared with a
  // plain list.
  std::vector<BOOL> Shown() const
  {
    std::vector<BOOL> out;
    for (const CVxLtEntityItem* p : m_etts)
      out.push_back(p->GetLtState(VX_LT_STATE_SHOWN));
    return out;
  }

  // Declared first and so destroyed last: the item pointers and the window, which refer to it, are
  // gone before the manager.
  CVxManage m_manage;
  std::vector<CVxLtEntityItem*> m_etts;
  CVxLtEntityItem* m_pLayer = nullptr;
  CVxRecordingRenderWnd m_wnd;
};

TEST_F(SceneEntities, ShownExactlyWhenTheirKeyIsInTheScene)
{
  struct Case
  {
    const char* name;
    int bSaveState;
    std::vector<int> keys; // entities whose keys the scene holds
    std::vector<BOOL> shown;
  };
  // The last two cases have the same empty key set and differ in the switch alone. With it on, an
  // empty set means that nothing is shown; with it off, the starting pattern stays.
  const Case cases[] = {
      {"the first and the last", 1, {0, 2}, {TRUE, FALSE, TRUE}},
      {"an empty key set hides every entity", 1, {}, {FALSE, FALSE, FALSE}},
      {"without the entity state nothing changes", 0, {}, {TRUE, FALSE, TRUE}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The entities are shared by all cases, so each case first restores the same pattern;
    // otherwise it would start from what the previous scene left.
    for (CVxLtEntityItem* p : m_etts) // shown, hidden, shown
      p->SetLtState(VX_LT_STATE_SHOWN, p != m_etts[1]);
    CVxSceneData scene;
    scene.m_bSaveEntityState = c.bSaveState;
    for (int i : c.keys)
      scene.Add(m_etts[static_cast<size_t>(i)]->GetKey());
    scene.Run(&m_wnd);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(m_pLayer->GetLtState(VX_LT_STATE_SHOWN)) << "layer items are not entities";
    EXPECT_FALSE(m_manage.IsRenderLocked()) << "the render lock is released";
    // The window keeps recording from case to case, so just the latest call is looked at.
    EXPECT_EQ(m_wnd.Names().back(), "InvalidateWnd");
  }
}

// Takes a scene through an archive and replays the loaded one on another window, which must get
// both the view and the shown entities from the stored bytes.
TEST_F(SceneEntities, StoredSceneReplaysItsViewAndOnlyItsEntities)
{
  m_wnd.m_nViewType = 1;
  m_wnd.m_ortho = SomeOrthoView();
  CVxSceneData scene;
  scene.m_strName = "조감도";
  scene.SetData(&m_wnd);
  scene.Add(m_etts[1]->GetKey());
  const Bytes stored = StoreBytes([&](CArchive& ar) { scene.Serialize(ar); });

  CVxSceneData loaded;
  // This key belongs to entity 0. If loading added to the keys instead of replacing them, entity 0
  // would be shown too and the result would be TRUE, TRUE, FALSE.
  loaded.Add(m_etts[0]->GetKey()); // replaced by the stored keys
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  CVxRecordingRenderWnd target;
  // The second window shares the manager, so the replay acts on the same three entities while its
  // view starts out as the other type.
  target.m_pVxManage = &m_manage;
  target.m_nViewType = 0;
  loaded.Run(&target);
  EXPECT_EQ(target.m_nViewType, 1);
  EXPECT_EQ(target.m_ortho.rect.right, 30);
  EXPECT_EQ(target.m_ortho.d[2], 1.5);
  ExpectSameVector(target.m_ortho.vLast, CVector(7, 8, 9));
  EXPECT_EQ(Shown(), (std::vector<BOOL>{FALSE, TRUE, FALSE}));
}

// The steps depend on each other: the source builds its items, the tree is copied, and then the
// second site looks up the copies. The link is the copy key, which a source item holds once it has
// been copied.
TEST(SiteLtTree, CopiedSiteFindsTheCopiesOfItsGroupItems)
{
  CTinyProject project(2);
  CKsarObj& source = *project.Site(0);
  CKsarObj& copy = *project.Site(1);
  CVxLtEntityItem* pRoot = project.Entities().GetRootItem();
  source.CreateLtObj(pRoot);
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
  {
    SCOPED_TRACE(i);
    ASSERT_NE(source.GetLtItemAt(i), nullptr);
    EXPECT_TRUE(source.GetLtItemAt(i)->IsReadOnly());
  }
  EXPECT_EQ(source.GetLtItemAt(0)->GetOwnerObj(), &source);
  ASSERT_NE(CopyLtTree(*source.GetLtItemAt(0), pRoot), nullptr);

  copy.SetLtPointerByTemp(&source);
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
  {
    SCOPED_TRACE(i);
    const CVxLtEntityItem* pItem = copy.GetLtItemAt(i);
    ASSERT_NE(pItem, nullptr);
    EXPECT_NE(pItem, source.GetLtItemAt(i));
    EXPECT_EQ(pItem->GetLtName(), source.GetLtItemAt(i)->GetLtName());
    // The copy key on the source item equals the key of its duplicate, which is how
    // SetLtPointerByTemp finds the right item for each index.
    EXPECT_EQ(pItem->GetKey(), source.GetLtItemAt(i)->GetCopyKey());
  }
  EXPECT_EQ(copy.GetLtItemAt(9)->GetParentItem(), copy.GetLtItemAt(0));
  EXPECT_EQ(copy.GetLtItemAt(17)->GetParentItem(), copy.GetLtItemAt(9));
  // The copied site item must change its owner to the copy, and its kind switches must lead to the
  // copy's own groups. Otherwise switching a group of one site would act on the other.
  EXPECT_EQ(copy.GetLtItemAt(0)->GetOwnerObj(), &copy) << "the copied item stands for the copy";
  EXPECT_EQ(copy.GetLtItemAt(0)->GetKindSwitch(kEttKindWale), copy.GetLtItemAt(7))
      << "its own 지보단 switches it";
  EXPECT_EQ(source.GetLtItemAt(0)->GetOwnerObj(), &source);

  // A source whose tree was never copied gives no items.
  CTinyProject other(1);
  CKsarObj& fresh = *other.Site(0);
  fresh.CreateLtObj(other.Entities().GetRootItem());
  // The copy still holds 19 or fewer items from the first lookup at this point; they must be
  // dropped, not kept, when the given source has no copied tree.
  copy.SetLtPointerByTemp(&fresh);
  EXPECT_EQ(copy.GetLtItemAt(0), nullptr);
  copy.SetLtPointerByTemp(nullptr);
  EXPECT_EQ(copy.GetLtItemAt(18), nullptr);
}

// An entity of a given kind, for the group switches.
class CKindEtt : public CVxEntityObj
{
public:
  // The kind is fixed at construction and is all that sets these entities apart, so a group can
  // recognise its members by GetEttKind alone.
  explicit CKindEtt(VxEttKind kind) : m_kind(kind) {}
  VxEttKind GetEttKind() const override { return m_kind; }

private:
  VxEttKind m_kind;
};

// The input pages file walls, faces, decks and support members straight under the site's item; each
// of the site's group items shows and hides exactly its own members there.
TEST(SiteLtTree, EachGroupSwitchHidesTheSitesMembersOfItsGroup)
{
  struct Case
  {
    const char* pszGroup;
    int nItem;
    std::vector<VxEttKind> kinds;
  };
  const std::vector<Case> cases = {
      {"굴착벽면", 1, {kEttKindExcavationWallFace}},
      {"흙막이벽", 2, {kEttKindRetainingWall, kEttKindWallSegment, kEttKindSidePile}},
      {"복공", 5, {kEttKindDeckPlate, kEttKindMainGirder}},
      {"중간파일", 6, {kEttKindStrutMidPile}},
      {"지보단", 7, {kEttKindLevelGroup, kEttKindWale, kEttKindStrut, kEttKindEarthAnchor}},
  };
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  site.CreateLtObj(project.Entities().GetRootItem());
  // Keeps each entity with its kind, so the checks below can work out membership without asking
  // the entity.
  std::vector<std::pair<VxEttKind, const CVxLtEntityItem*>> etts;
  for (const Case& c : cases)
    for (VxEttKind kind : c.kinds)
      etts.emplace_back(kind, site.GetLtItem()->TakeLtEtt(new CKindEtt(kind)));
  // The stratum kind is in none of the five cases, so this entity must stay shown whichever group
  // is switched off.
  etts.emplace_back(kEttKindStratum, site.GetLtItem()->TakeLtEtt(new CKindEtt(kEttKindStratum)));

  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszGroup);
    CVxLtEntityItem* pGroup = site.GetLtItemAt(c.nItem);
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->GetLtName(), c.pszGroup);
    // Only the group item is switched. The entities are children of the site's item, not of the
    // group, so hiding has to reach them through their kind: with 복공 off, the deck plate and the
    // main girder disappear and the rest stay.
    pGroup->SetLtState(VX_LT_STATE_SHOWN, FALSE);
    for (const auto& [kind, pEtt] : etts)
    {
      const bool bMember = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
      EXPECT_EQ(pEtt->IsShownInTree(), !bMember) << "kind " << static_cast<int>(kind);
    }
    // Switched on again before the next case, since a group left off would keep its members hidden
    // and upset the checks of the groups after it.
    pGroup->SetLtState(VX_LT_STATE_SHOWN, TRUE);
    for (const auto& [kind, pEtt] : etts)
      EXPECT_TRUE(pEtt->IsShownInTree()) << "kind " << static_cast<int>(kind);
  }
}

} // namespace
