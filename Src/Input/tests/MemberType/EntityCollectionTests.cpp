// The entities a type page hands to Apply (GetSmartEtt): one table over the pages (and the raker
// page's tabs) with the kinds each collects, with and without a current site; the PS-II wale page
// collects only the wale entities of PS-II wales. Drag creation from the input tree hands the
// command manager an entity of the dragged kind's class with the value.
#include "TypeListFixture.h"

#include "MemberType/Raker/InputDefRaker.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/SmartMemberEntity.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxEntityFactory.h"
#include "VxLtEntityItem.h"

#include "Tree/XTTreeCtrl.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr int kAllKinds[] = {140, 141, 142, 143, 144, 145, 146, 147, 151, 152, 157, 174, 175};
struct EntityCase
{
  const char* name;
  UINT nMenuId;
  int nTab;
  std::vector<int> kinds; // the kinds collected with a current site
  bool bWithoutSite;      // collected without a current site too
};
const EntityCase kCases[] = {
    {"Struts", 12061, 0, {141}, false},
    {"RakerTypes", 12063, 0, {142}, false},
    {"RakerBlocks", 12063, 1, {143}, false},
    {"RakerPiles", 12063, 2, {174, 175}, false},
    {"TieCables", 12065, 0, {147}, false},
    {"EarthAnchors", 12066, 0, {144}, false},
    {"RockBolts", 12067, 0, {145}, false},
    {"SoilNails", 12068, 0, {146}, false},
    {"Joints", 12071, 0, {}, true},
    {"UBolts", 12073, 0, {}, true},
    {"StrutStiffHor", 12074, 0, {151}, false},
    {"StrutStiffVer", 12075, 0, {152}, false},
    {"StrutBracings", 12076, 0, {157}, false},
};
// clang-format on

class EntityCollection : public TypePageTest, public ::testing::WithParamInterface<EntityCase>
{
protected:
  void SetUp() override
  {
    for (int nKind : kAllKinds)
      m_project.Manage().GetRootItem()->TakeLtEtt(new CSmartMemberEntity(static_cast<VxEttKind>(nKind)));
    OpenPage(GetParam().nMenuId);
    if (GetParam().nTab != 0)
    {
      ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, GetParam().nTab));
    }
  }
  std::vector<int> Collected()
  {
    CMapStringToPtr map;
    Page().GetSmartEtt(map);
    std::vector<int> kinds;
    POSITION pos = map.GetStartPosition();
    while (pos)
    {
      CString strKey;
      void* p = nullptr;
      map.GetNextAssoc(pos, strKey, p);
      auto* pEtt = dynamic_cast<CVxEntityObj*>(static_cast<CObject*>(p));
      EXPECT_NE(pEtt, nullptr);
      if (pEtt)
      {
        EXPECT_EQ(pEtt->GetKey(), strKey);
        kinds.push_back(static_cast<int>(pEtt->GetEttKind()));
      }
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
};

TEST_P(EntityCollection, ThePageCollectsTheEntitiesOfItsKinds)
{
  const EntityCase& c = GetParam();
  EXPECT_EQ(Collected(), c.kinds);
  m_project.Input().m_nCurTempObj = -1;
  EXPECT_EQ(Collected(), c.bWithoutSite ? c.kinds : std::vector<int>{}) << "without a current site";
}

INSTANTIATE_TEST_SUITE_P(Pages, EntityCollection, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EntityCase>& info) { return info.param.name; });

TEST(EntityCollectionPS2, OnlyTheWaleEntitiesOfPS2WalesWithOrWithoutACurrentSite)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarSppStep* pLevel = project.Root().GetTempObj(1)->AddDataSppStep("L1");
  CVxLtEntityItem* pRoot = project.Manage().GetRootItem();
  auto* pPS2 = static_cast<CVxEntityObj*>(pRoot->TakeLtEtt(new CSmartMemberEntity(kEttKindWale)));
  auto* pOrdinary = static_cast<CVxEntityObj*>(pRoot->TakeLtEtt(new CSmartMemberEntity(kEttKindWale)));
  auto* pStrut = static_cast<CVxEntityObj*>(pRoot->TakeLtEtt(new CSmartMemberEntity(kEttKindStrut)));
  pLevel->AddPS2Wale()->SetKeyEtt(pPS2->GetKey());
  pLevel->AddWale()->SetKeyEtt(pOrdinary->GetKey());
  // A PS-II wale naming a strut entity does not make that entity a wale.
  pLevel->AddPS2Wale()->SetKeyEtt(pStrut->GetKey());
  project.Open(12064);
  for (LONG nSite : {0, -1})
  {
    SCOPED_TRACE(nSite);
    project.Input().m_nCurTempObj = nSite;
    CMapStringToPtr map;
    project.Page(12064).GetSmartEtt(map);
    ASSERT_EQ(map.GetCount(), 1);
    void* p = nullptr;
    EXPECT_TRUE(map.Lookup(pPS2->GetKey(), p));
    EXPECT_EQ(p, static_cast<CObject*>(pPS2));
  }
}

// The entity class a drag makes, and what the command manager's drag-drop handler was given.
class CDragProbe : public CSmartMemberEntity
{
public:
  explicit CDragProbe(CString strClass) : m_strClass(std::move(strClass)) {}
  CString GetRuntimeClassName() const override { return m_strClass; }

private:
  CString m_strClass;
};

struct CDragSeen
{
  CString strClass;
  LONG nValue1 = -1;
  LONG nValue2 = -1;
};

class DragCreation : public TypePageTest
{
protected:
  void SetUp() override
  {
    for (const char* pszClass : {"CSmartBeamRaker", "CSmartBeamRakerBase", "CSmartBeamEarthAnchor"})
    {
      const CString strClass = pszClass;
      RegisterVxItemClass(strClass, [strClass] { return std::make_unique<CDragProbe>(strClass); });
      RegisterDragDropHandler(strClass,
                              [this](CCmdManage&, CVxRenderWnd*, const CPtrArray&, CVxEntityObj& prototype,
                                     LONG nValue1, LONG nValue2) {
                                m_seen.push_back({prototype.GetRuntimeClassName(), nValue1, nValue2});
                              });
    }
    // A target entity for the drop.
    m_project.Manage().GetRootItem()->TakeLtEtt(new CSmartMemberEntity(kEttKindWale));
  }
  void TearDown() override
  {
    for (const char* pszClass : {"CSmartBeamRaker", "CSmartBeamRakerBase", "CSmartBeamEarthAnchor"})
      RegisterDragDropHandler(pszClass, nullptr);
  }
  // The input tree "지보재 배치" with the page's entries under it; the item at the path selected.
  void SelectInputItem(UINT nMenuId, std::initializer_list<const char*> path)
  {
    CXTTreeCtrl& tree = m_project.InputTree();
    tree.DeleteAllItems();
    const HTREEITEM hLayout = tree.InsertItem("지보재 배치", tree.InsertItem("지보재"));
    m_project.Input().GetDialogAs<CTypeListPage>(nMenuId)->SetTreeChildItem(hLayout);
    HTREEITEM h = hLayout;
    for (const char* pszText : path)
    {
      HTREEITEM c = tree.GetChildItem(h);
      while (c && tree.GetItemText(c) != pszText)
        c = tree.GetNextSiblingItem(c);
      ASSERT_NE(c, nullptr) << pszText;
      h = c;
    }
    tree.SelectItem(h);
  }

  std::vector<CDragSeen> m_seen;
};

TEST_F(DragCreation, TheRakerPageMakesARakerOrARakerBaseByTheDraggedItemsList)
{
  OpenPage(12063);
  auto& raker = static_cast<CInputDefRaker&>(Page());
  const struct
  {
    std::initializer_list<const char*> path;
    LONG nParent;
    const char* pszClass;
    LONG nValue;
  } cases[] = {{{"래이커", "래이커 형식명", "double"}, 0, "CSmartBeamRaker", 1},
               {{"래이커", "래이커 기초명", "1.5 x 1.5"}, 1, "CSmartBeamRakerBase", 0},
               {{"래이커", "래이커 기초명"}, 1, "CSmartBeamRakerBase", 0},
               {{"래이커"}, -1, "CSmartBeamRaker", 0}};
  DB().MakeTempRakerDefault();
  DB().MakeTempRakerPileDefault();
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.pszClass);
    SelectInputItem(12063, c.path);
    HTREEITEM hItem = m_project.InputTree().GetSelectedItem();
    EXPECT_EQ(raker.GetParentIdxSelectItem(hItem), c.nParent);
    m_seen.clear();
    raker.SetCreateUserObj(7);
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].strClass, c.pszClass);
    EXPECT_EQ(m_seen[0].nValue1, c.nValue);
    EXPECT_EQ(m_seen[0].nValue2, 0);
  }
}

TEST_F(DragCreation, AListPageHandsOnTheValueAndAnUnregisteredClassMakesNothing)
{
  OpenPage(12066);
  SelectInputItem(12066, {"어스앵커"});
  Page().SetCreateUserObj(3);
  ASSERT_EQ(m_seen.size(), 1u);
  EXPECT_EQ(m_seen[0].strClass, "CSmartBeamEarthAnchor");
  EXPECT_EQ(m_seen[0].nValue1, 3);
  // The strut's entity class is not registered here: nothing is made, nothing breaks.
  m_seen.clear();
  m_project.Open(12061);
  m_project.Input().GetDialogAs<CTypeListPage>(12061)->SetCreateUserObj(3);
  EXPECT_TRUE(m_seen.empty());
}
} // namespace
