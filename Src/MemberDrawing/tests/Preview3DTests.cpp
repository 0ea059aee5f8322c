// Tests of the 3-D support preview: the bracing beams in the render window's preview manager, their
// names and millimetre positions, the rebuild, the wait cursor, the display by layer and the model
// manager left alone.
#include "Entry/KsarDBDrawStd.h"

#include "Fixture/TinyProject.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderWnd.h"
#include "WaitCursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace ksar::test;

// Holds copies of a beam's values, not the entity pointer, so a list taken before a rebuild can
// still be compared after it.
struct BeamSeen
{
  CString name;
  CVector stt;
  CVector end;
  LONG nLayer;
  // Coordinates are compared exactly, without a tolerance. This works because the tests use whole
  // metres, which stay exact when multiplied by 1000.
  bool operator==(const BeamSeen& o) const
  {
    return name == o.name && stt.x == o.stt.x && stt.y == o.stt.y && stt.z == o.stt.z && end.x == o.end.x &&
           end.y == o.end.y && end.z == o.end.z && nLayer == o.nLayer;
  }
};

// The beams keep the manager's order, and comparing two lists therefore compares that order too.
std::vector<BeamSeen> Beams(const CVxManage& manage)
{
  std::vector<BeamSeen> out;
  CPtrArray arr;
  manage.GetEttsOfKind(VxEttKind::Beam, arr);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
  {
    auto* p = static_cast<CVxEttBeam*>(arr[i]);
    // The name is a path of grandparent, parent and beam. Both parents are used without a null
    // check, so call this only when each beam lies two items deep.
    out.push_back({p->GetParentItem()->GetParentItem()->GetLtName() + "/" + p->GetParentItem()->GetLtName() + "/" +
                       p->GetLtName(),
                   p->GetPositionStt(), p->GetPositionEnd(), p->GetLayerNumber()});
  }
  return out;
}

class Preview3D : public ::testing::Test
{
protected:
  Preview3D() : entry(nullptr, &project.Root(), 0, 1, 0, 1)
  {
    // The entry draws into the window's preview manager, while the window's own manager is the
    // project's model. The tests depend on these two being different objects.
    entry.m_pRenderWnd = &wnd;
    entry.m_pManage = wnd.GetPreviewManage();
    wnd.m_pVxManage = &project.Entities();
  }

  // A bracing on the level with its beam entity from a to b (m).
  CKsarStrutBracing* AddBracing(CKsarSppStep* pLevel, const CVector& a, const CVector& b, int nUse)
  {
    // The beam entity is added whatever nUse says, so a bracing out of use is left out of the
    // preview by its flag and not for want of a beam.
    CKsarStrutBracing* p = pLevel->AddDataHBracing("");
    p->SetUse(nUse);
    project.AddBeam(p, a, b);
    return p;
  }

  // The order of these members matters: entry is built from project's root and points to wnd, so
  // it must be constructed last and destroyed first.
  CTinyProject project{1};
  CVxRecordingRenderWnd wnd;
  CKsarDBDrawStd entry;
};

TEST_F(Preview3D, NoLevelsGiveAnEmptyPreviewUnderTheWaitCursor)
{
  // The service owns the cursor from the next line on. The raw pointer is kept only to read the
  // counts while the service is in scope.
  auto* pCursor = new CRecordingWaitCursor;
  const CScopedWaitCursorService cursor{std::unique_ptr<IWaitCursorService>(pCursor)};
  // A leftover beam is planted first, so the count of zero proves that Draw3D clears the preview
  // even when there is nothing to draw.
  wnd.GetPreviewManage()->AddBeam(-1, 0, CVector(0, 0, 0), CVector(1, 0, 0), CDPoint(0, 1), -1, "old");
  entry.Draw3D(0);
  EXPECT_EQ(wnd.GetPreviewManage()->GetMapItem().GetCount(), 0);
  EXPECT_EQ(pCursor->ShowCount(), 1);
  EXPECT_FALSE(pCursor->IsShown());
  EXPECT_EQ(wnd.Names(), (std::vector<CString>{"RemoveAllDataCallList"}));
}

TEST_F(Preview3D, OneBeamPerBracingInUseInMillimetresAndARebuildEqualsTheFirst)
{
  CKsarSppStep* pLevel = project.Site(0)->AddDataSppStep("");
  AddBracing(pLevel, CVector(1, 2, -3), CVector(4, 2, -3), 1);
  // Not in use, so it must be missing from the expected list. The first bracing's x of 1 m becomes
  // 1000 and its z of -3 m becomes -3000.
  AddBracing(pLevel, CVector(0, 0, -3), CVector(0, 5, -3), 0);
  entry.Draw3D(0);
  const std::vector<BeamSeen> first = Beams(*wnd.GetPreviewManage());
  const std::vector<BeamSeen> expected{
      {"브레이싱/지보단수1/수평브레이싱2", CVector(1000, 2000, -3000), CVector(4000, 2000, -3000), 0}};
  EXPECT_EQ(first, expected);
  entry.Draw3D(0);
  EXPECT_EQ(Beams(*wnd.GetPreviewManage()), first) << "Draw3D twice equals once";
  EXPECT_EQ(wnd.GetPreviewManage()->GetMapItem().GetCount(), 3) << "two layer items and the beam";
}

TEST_F(Preview3D, ModelManagerIsNeverEmptied)
{
  CKsarSppStep* pLevel = project.Site(0)->AddDataSppStep("");
  AddBracing(pLevel, CVector(1, 2, -3), CVector(4, 2, -3), 1);
  const INT_PTR nModel = project.Entities().GetMapItem().GetCount();
  // Without entities in the model, the unchanged count below would prove nothing.
  ASSERT_GT(nModel, 0);
  // With the entry pointed at the model manager, Draw3D must leave without clearing, drawing or
  // calling the window.
  entry.m_pManage = &project.Entities();
  entry.Draw3D(0);
  EXPECT_EQ(project.Entities().GetMapItem().GetCount(), nModel);
  EXPECT_TRUE(wnd.Calls().empty());
}

TEST_F(Preview3D, ShowOnLayerSwitchesBeamsByTheirLayerNumber)
{
  CVxManage* pPreview = wnd.GetPreviewManage();
  // The second argument is the layer number: 0 for this beam and 1 for the next.
  CVxEttBeam* p0 = pPreview->AddBeam(-1, 0, CVector(0, 0, 0), CVector(1, 0, 0), CDPoint(0, 1), -1, "a");
  CVxEttBeam* p1 = pPreview->AddBeam(-1, 1, CVector(0, 0, 0), CVector(1, 0, 0), CDPoint(0, 1), -1, "b");
  entry.Draw3DShowOnLayer(1);
  EXPECT_FALSE(wnd.IsEntityDisplayed(p0));
  EXPECT_TRUE(wnd.IsEntityDisplayed(p1));

  // Without a window nothing happens.
  entry.m_pRenderWnd = nullptr;
  // Had this call acted, asking for layer 0 would have hidden the layer 1 beam, so its staying
  // displayed shows that nothing was done.
  entry.Draw3DShowOnLayer(0);
  EXPECT_TRUE(wnd.IsEntityDisplayed(p1));
}

} // namespace
