// The site of the support layout tests: two walls facing each other 8 m apart, two levels, the
// walls' and wales' entities; the support placement page on it with the helpers that add anchors
// and pick members; an alignment along the middle.
#pragma once

#include "InputTestProject.h"

#include "StructureLayout/InputLayoutSupport.h"

#include "Command/CmdManage.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Fixture/SiteSupportFixture.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ksar::test
{

// The two walls and the two levels, with the helpers that add walls, levels and wales.
class SupportSite : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_project.WireModelToCommands();
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_wallA = AddWall("W 1", CVector(0, 0, 10), CVector(20, 0, 10));
    m_wallB = AddWall("W 2", CVector(20, 8, 10), CVector(0, 8, 10));
    m_level1 = AddLevel(7.5);
    m_level2 = AddLevel(5.0);
  }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CKsarSppStep& Level(const CString& strKey) { return *Site().GetDataSppStepKey(strKey); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CString AddWall(const CString& strName, const CVector& a, const CVector& b)
  {
    CKsarRetainingWall* pWall = ksar::test::AddSiteWall(Site(), a, b, 0.0);
    pWall->SetWallName(strName);
    auto* pEtt = new CSmartBeamRetWall;
    pEtt->SetTempObj(&Site());
    pEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pEtt, strName);
    return pWall->GetKey();
  }
  CString AddLevel(double dElevation)
  {
    CKsarSppStep* pStep = Site().AddDataSppStep(CString());
    pStep->SetElevation(dElevation);
    return pStep->GetKey();
  }
  // A wale along the wall on the level from x0 to x1 (m; by default the whole wall) in nLayers
  // layers, with its entity.
  CKsarWale* AddWale(const CString& strLevel, const CString& strWall, double x0 = 0.0, double x1 = 20.0,
                     int nLayers = 1)
  {
    CKsarSppStep& step = Level(strLevel);
    CKsarWale* pWale = step.AddWale();
    const double z = step.GetElevation() - 10.0;
    pWale->SetDistStt(CVector(x0, 0.2, z));
    pWale->SetDistEnd(CVector(x1, 0.2, z));
    pWale->SetLength(x1 - x0);
    pWale->SetBeamCount(nLayers);
    auto* pEtt = new CSmartBeamWale;
    pEtt->SetTempObj(&Site());
    pEtt->SetKeyData(pWale->GetKey());
    pEtt->SetKeyEttRetWall(Site().GetRetainingWall(strWall)->GetKeyEtt());
    pEtt->SetRfKeySppStep(strLevel);
    Site().GetLtItem()->TakeLtEtt(pEtt, "wale");
    pWale->SetKeyEtt(pEtt->GetKey());
    pEtt->Create();
    return pWale;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  CString m_wallA, m_wallB, m_level1, m_level2;
};

// The support placement page on the site.
class SupportPage : public SupportSite
{
protected:
  void OpenPage() { m_user.emplace(m_project.Open(12015)); }
  CInputLayoutSupport& Page() { return *m_project.Input().GetDialogAs<CInputLayoutSupport>(12015); }

  // Selects an item under the tree text of a kind (or an item of no kind) and refreshes the page.
  void SelectKind(const char* pszText)
  {
    CXTTreeCtrl& tree = m_project.InputTree();
    HTREEITEM hItem = tree.InsertItem(pszText);
    tree.SelectItem(tree.InsertItem("type", hItem));
    Page().SetDataInit();
  }
  // An anchor on the wale with its entity; nType is its catalogue type index.
  CKsarEarthAnchor* AddAnchor(const CString& strLevel, const CKsarWale& wale, const CString& strName,
                              LONG nType = 0)
  {
    CKsarEarthAnchor* pAnchor = Level(strLevel).AddDataEarthAnchor(CString(), nType);
    pAnchor->SetName(strName);
    pAnchor->SetPositionStt(CVector(5, 0, 7));
    pAnchor->SetPositionEnd(CVector(5, -5, 4));
    pAnchor->SetLenFree(5000.0);
    pAnchor->SetLenBond(4500.0);
    auto* pEtt = new CSmartBeamEarthAnchor;
    pEtt->SetTempObj(&Site());
    pEtt->SetRfKeySppStep(strLevel);
    pEtt->SetKeyData(pAnchor->GetKey());
    pEtt->SetKeyEttWale(wale.GetKeyEtt());
    Site().GetLtItem()->TakeLtEtt(pEtt, strName);
    pAnchor->SetKeyEtt(pEtt->GetKey());
    pEtt->Make();
    return pAnchor;
  }
  void Pick(const CKsarSmartData& member)
  {
    CVxEntityObj* pEtt = Manage().GetEtt(member.GetKeyEtt());
    Manage().m_mapSelected.SetAt(pEtt->GetKey(), pEtt);
  }
  std::vector<CString> ListedNames()
  {
    std::vector<CString> names;
    for (const CKsarEarthAnchor* pAnchor : Page().GetListedAnchors())
      names.push_back(pAnchor->GetName());
    return names;
  }
  // Three anchors: two of wall A (levels 1 and 2) and one of wall B on level 1.
  void AddThreeAnchors()
  {
    CKsarWale* pWaleA1 = AddWale(m_level1, m_wallA);
    CKsarWale* pWaleA2 = AddWale(m_level2, m_wallA);
    CKsarWale* pWaleB1 = AddWale(m_level1, m_wallB);
    m_pAnchorA1 = AddAnchor(m_level1, *pWaleA1, "A1");
    m_pAnchorA2 = AddAnchor(m_level2, *pWaleA2, "A2");
    m_pAnchorB1 = AddAnchor(m_level1, *pWaleB1, "B1");
  }

  CKsarEarthAnchor* m_pAnchorA1 = nullptr;
  CKsarEarthAnchor* m_pAnchorA2 = nullptr;
  CKsarEarthAnchor* m_pAnchorB1 = nullptr;
};

// The alignment along the middle of the two walls (y = 4 m), 20 m long.
inline CLineInfo* AddMiddleLine(CKsarDataStd& root)
{
  auto* pApp = new CLineInfoApp;
  CLineInfo* pLine = pApp->AddLineInfo();
  pLine->SetName("중심선");
  pLine->SetStationStt(0.0);
  pLine->SetDrawStep(1000.0);
  pLine->SetPointStt(CDPoint(0.0, 4000.0));
  pLine->SetPointEnd(CDPoint(20000.0, 4000.0));
  pLine->m_arrVip = {{0.0, 10000.0, 0.0}, {30000.0, 10000.0, 0.0}};
  pLine->m_arrEarth = {{0.0, 10000.0}, {30000.0, 10000.0}};
  pLine->SetSlopePairs({{0.0, -0.02, 0.02}, {30000.0, -0.02, 0.02}});
  CString strError;
  pApp->SetDataIp(strError);
  root.AddTalvane(pApp);
  root.m_nTypeInputLine = 0;
  return pLine;
}

// The members of a level's map, in map order.
template <class T> std::vector<T*> MembersOf(const CMapStringToPtr& map)
{
  std::vector<T*> members;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    map.GetNextAssoc(pos, strKey, pValue);
    if (auto* pMember = dynamic_cast<T*>(static_cast<CKsarSmartData*>(pValue)))
      members.push_back(pMember);
  }
  return members;
}

} // namespace ksar::test
