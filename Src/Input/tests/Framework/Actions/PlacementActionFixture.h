// The fixture of the pick-driven action tests: the support page's site with a wale on each wall of
// the first level, the actions started as the pages start them and driven through the picking path
// of the 3-D view (typed points, clicks that give a point and then the entity, Return), and the
// project's stored state to compare undo and redo with.
#pragma once

#include "../../StructureLayout/SupportPageFixture.h"

#include "ArchiveBytes.h"
#include "Command/CmdInputRouter.h"
#include "Command/MemberEttKinds.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportingActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ksar::test
{
class PlacementActions : public SupportPage
{
protected:
  void SetUp() override
  {
    SupportPage::SetUp();
    m_pWaleA = AddWale(m_level1, m_wallA);
    m_pWaleB = AddWale(m_level1, m_wallB);
    m_project.MainWindow().Clear();
  }
  CCmdInputRouter& Router() { return m_project.Orbent().GetCmdInput(); }
  CVxEntityObj& WaleEtt(const CKsarWale& wale) { return *Manage().GetEtt(wale.GetKeyEtt()); }
  // The point of the wale's axis at the fraction t from its start.
  CVector OnWale(const CKsarWale& wale, double t)
  {
    const CVxEntityObj& ett = WaleEtt(wale);
    return ett.GetPositionStt() + (ett.GetPositionEnd() - ett.GetPositionStt()) * t;
  }
  // Starts the action as the page does: the site first, then the id.
  void Start(LONG nId, const char* pszName)
  {
    Manage().SetTemp(&Site());
    Manage().StartAction(nId, pszName, 0);
  }
  // A typed coordinate on the command line.
  void Type(const CVector& p)
  {
    CString strText;
    strText.Format("%.6f,%.6f,%.6f", p.x, p.y, p.z);
    EXPECT_TRUE(Router().OnCommandText(strText));
  }
  // A click on the entity: the point under the pointer first, then the entity.
  void Click(CVxEntityObj& ett, const CVector& p)
  {
    Router().OnPickPoint(p, 0);
    Router().OnPickEntity(&ett, 0);
  }
  void Return() { Router().OnKey(0x0D); }
  // The project's stored bytes and the keys of the site's entities.
  struct CState
  {
    Bytes root;
    std::vector<CString> keys;
    bool operator==(const CState&) const = default;
  };
  CState State()
  {
    CState state;
    state.root = StoreBytes([&](CArchive& ar) { m_project.Root().Serialize(ar); });
    for (CVxLtEntityItem* p = Site().GetLtItem()->GetChildItem(); p; p = p->GetNextSiblingItem())
      state.keys.push_back(p->GetKey());
    return state;
  }
  // After an action: its undo gives the state before it, the redo the state after it again.
  void ExpectUndoAndRedo(const CState& before)
  {
    const CState after = State();
    ASSERT_TRUE(Manage().UnDoCmdHsry());
    EXPECT_TRUE(State() == before) << "undo returns the project as it was";
    ASSERT_TRUE(Manage().ReDoCmdHsry());
    EXPECT_TRUE(State() == after) << "redo makes the same again";
  }
  BOOL Logged(const CString& strText)
  {
    const std::vector<CString>& texts = m_project.MainWindow().Texts();
    return std::find(texts.begin(), texts.end(), strText) != texts.end();
  }
  std::size_t Steps() { return Manage().GetHistory().GetUndoCount(); }

  CKsarWale* m_pWaleA = nullptr;
  CKsarWale* m_pWaleB = nullptr;
};

// Walls across the ends too, two struts across the excavation (at a quarter and three quarters of
// wall A) and one along it over both, all on the first level.
class StrutGridActions : public PlacementActions
{
protected:
  void SetUp() override
  {
    PlacementActions::SetUp();
    m_pWaleC = AddWale(m_level1, AddWall("W 3", CVector(20, 0, 10), CVector(20, 8, 10)), 0.0, 8.0);
    m_pWaleD = AddWale(m_level1, AddWall("W 4", CVector(0, 8, 10), CVector(0, 0, 10)), 0.0, 8.0);
    m_pAcross1 = PlaceStrut(*m_pWaleA, 0.25, *m_pWaleB);
    m_pAcross2 = PlaceStrut(*m_pWaleA, 0.75, *m_pWaleB);
    m_pAlong = PlaceStrut(*m_pWaleD, 0.5, *m_pWaleC);
    Manage().GetHistory().Clear();
    m_project.MainWindow().Clear();
  }
  CSmartBeamStrut* PlaceStrut(const CKsarWale& from, double t, const CKsarWale& to)
  {
    Start(kCmdActionStrut, "Strut");
    Type(OnWale(from, t));
    Type(OnWale(to, 0.5));
    CPtrArray struts;
    Manage().GetEttsOfKind(kEttKindStrut, struts);
    return static_cast<CSmartBeamStrut*>(static_cast<CVxEntityObj*>(struts[struts.GetSize() - 1]));
  }
  static CVector At(const CVxEntityObj& ett, double t)
  {
    return ett.GetPositionStt() + (ett.GetPositionEnd() - ett.GetPositionStt()) * t;
  }

  CKsarWale* m_pWaleC = nullptr;
  CKsarWale* m_pWaleD = nullptr;
  CSmartBeamStrut* m_pAcross1 = nullptr;
  CSmartBeamStrut* m_pAcross2 = nullptr;
  CSmartBeamStrut* m_pAlong = nullptr;
};

} // namespace ksar::test
