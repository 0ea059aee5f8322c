// The culling-plane dialog of the 3-D view on the frame rig: one dialog for the program, filled from
// the model's centre and +z, a plane applied with a unit normal, a zero normal refused with its
// text, the switch taking the plane off, and the dialog closed with its view.
#include "MessageRig.h"

#include "View3D/CullingPlaneDlg.h"
#include "View3D/CullingPlaneOfItem.h"
#include "View3D/KsarView3DCore.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Numbers.h"
#include "Script/DialogDriver.h"
#include "SmartEntity.h"
#include "View/CmdRenderWnd.h"
#include "VxEttFace.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(CullingPlane, TheDialogAppliesAPlaneRefusesAZeroNormalAndTakesThePlaneOff)
{
  CMessageRig rig;
  CCmdRenderWnd wnd;
  COrbentStd& orbent = *rig.doc.m_pOrbentStd;
  wnd.SetVxManage(orbent.GetCmdManage());
  orbent.GetLtLineItem()->TakeLtEtt(new CCmdEttLine(CVector(0, 0, 0), CVector(10, 4, 2)));
  CCullingPlaneDlg& dlg = CCullingPlaneDlg::Get();
  {
    CKsarView3DCore core(rig.doc, rig.surface, wnd);
    EXPECT_TRUE(core.OnCommand(13057));
    ASSERT_NE(dlg.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(dlg.IsWindowVisible());
    CDialogDriver d(dlg);
    CString strText;
    dlg.GetDlgItemText(CCullingPlaneDlg::IDC_POINT_X, strText);
    EXPECT_DOUBLE_EQ(_ttof(strText.GetString()), wnd.GetcbCenterVector().x);
    dlg.GetDlgItemText(CCullingPlaneDlg::IDC_NORMAL_X + 2, strText);
    EXPECT_DOUBLE_EQ(_ttof(strText.GetString()), 1.0);

    const char* const kEntries[] = {"1", "2", "3", "0", "2", "0"};
    for (UINT i = 0; i < 6; ++i)
      EXPECT_TRUE(d.SetText(CCullingPlaneDlg::IDC_POINT_X + i, kEntries[i]));
    EXPECT_TRUE(d.Click(CCullingPlaneDlg::IDC_APPLY));
    const CVxCullingPlane& plane = wnd.GetCullingPlane();
    EXPECT_TRUE(plane.bOn);
    EXPECT_DOUBLE_EQ(plane.pt.z, 3.0);
    EXPECT_DOUBLE_EQ(plane.normal.y, 1.0) << "a unit normal";

    for (UINT i = 3; i < 6; ++i)
      EXPECT_TRUE(d.SetText(CCullingPlaneDlg::IDC_POINT_X + i, "0"));
    EXPECT_TRUE(d.Click(CCullingPlaneDlg::IDC_APPLY));
    EXPECT_EQ(rig.pBox->Texts(), (std::vector<CString>{"법선 벡터의 크기가 0입니다."}));
    EXPECT_DOUBLE_EQ(wnd.GetCullingPlane().normal.y, 1.0) << "the plane stays";

    EXPECT_TRUE(d.Check(CCullingPlaneDlg::IDC_ON, 0));
    EXPECT_TRUE(d.Click(CCullingPlaneDlg::IDC_APPLY));
    EXPECT_FALSE(wnd.GetCullingPlane().bOn);

    EXPECT_TRUE(core.OnCommand(13057));
    EXPECT_EQ(&CCullingPlaneDlg::Get(), &dlg) << "one dialog for the program";
  }
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr) << "closed with its view";
}

// An object-tree item gives the culling plane: a face its own plane through its area centroid, a
// member without faces the plane across its axis at its middle, a layer the first such entity below
// it; an item without faces or axis none, and the view's plane stays.
TEST(CullingPlane, AnItemGivesThePlaneOfItsFaceOrAcrossItsMembersAxis)
{
  CMessageRig rig;
  CCmdRenderWnd wnd;
  COrbentStd& orbent = *rig.doc.m_pOrbentStd;
  wnd.SetVxManage(orbent.GetCmdManage());
  CVxLtEntityItem* pLayer = orbent.GetLtLineItem();
  pLayer->TakeLtEtt(new CCmdEttLine(CVector(0, 0, 0), CVector(10, 4, 2)));
  auto* pFace = new CVxEttFace();
  // Counter-clockwise seen from +z: the normal is +z; the 4 × 2 rectangle's centroid is (2, 1, 5).
  pFace->SetRectangle(CVector(0, 0, 5), CVector(4, 0, 5), CVector(4, 2, 5), CVector(0, 2, 5));
  pLayer->TakeLtEtt(pFace);
  CSmartEntity beam(CVector(1, 1, 0), CVector(1, 1, -6));

  struct
  {
    const char* name;
    const CVxLtEntityItem* pItem;
    CVector point;
    CVector normal;
  } const cases[] = {
      {"a face", pFace, CVector(2, 1, 5), CVector(0, 0, 1)},
      {"a member: across its axis at its middle", &beam, CVector(1, 1, -3), CVector(0, 0, -1)},
      {"a layer: its first entity with a plane, the face after the line", pLayer, CVector(2, 1, 5),
       CVector(0, 0, 1)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CVector point, normal;
    ASSERT_TRUE(GetCullingPlaneOfItem(*c.pItem, point, normal));
    EXPECT_NEAR((point - c.point).GetLength(), 0.0, 1e-12);
    EXPECT_NEAR((normal - c.normal).GetLength(), 0.0, 1e-12);
  }

  CKsarView3DCore core(rig.doc, rig.surface, wnd);
  core.SetCullingPlaneFromItem(*pFace);
  EXPECT_TRUE(wnd.GetCullingPlane().bOn);
  EXPECT_DOUBLE_EQ(wnd.GetCullingPlane().pt.z, 5.0);
  // The line alone has no plane: the face's stays.
  core.SetCullingPlaneFromItem(*pLayer->GetChildItem());
  EXPECT_DOUBLE_EQ(wnd.GetCullingPlane().normal.z, 1.0);
}

} // namespace
