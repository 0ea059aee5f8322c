// The scene dialog of the 3-D view on the frame rig: a scene stores the view and the entities shown,
// shows them again, asks before replacing and deleting, and an empty name is refused with its text.
#include "MessageRig.h"

#include "View3D/KsarView3DCore.h"
#include "View3D/SceneDlg.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Controls/ListBox.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Site/VxSceneData.h"
#include "View/CmdRenderWnd.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The count comes from the document's own scene array, not from the dialog's list box, so the
// checks see what was really stored. The cast to int lets it be compared with plain literals.
int SceneCount(CMessageRig& rig)
{
  return static_cast<int>(rig.doc.m_pDataStd->m_arrSceneData.GetSize());
}

TEST(SceneDialog, StoresShowsReplacesAndDeletesScenes)
{
  CMessageRig rig;
  CCmdRenderWnd wnd;
  COrbentStd& orbent = *rig.doc.m_pOrbentStd;
  wnd.SetVxManage(orbent.GetCmdManage());
  wnd.SetSize(400, 300);
  auto* pLine = static_cast<CCmdEttLine*>(
      orbent.GetLtLineItem()->TakeLtEtt(new CCmdEttLine(CVector(0, 0, 0), CVector(10, 0, 0))));
  auto* pHidden = static_cast<CCmdEttLine*>(
      orbent.GetLtLineItem()->TakeLtEtt(new CCmdEttLine(CVector(0, 5, 0), CVector(10, 5, 0))));
  // One line stays shown and the other is hidden before the dialog opens, so the stored scene has
  // to tell the two apart.
  pHidden->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  wnd.SetStandardView(6);
  CKsarView3DCore core(rig.doc, rig.surface, wnd);

  // The lambda only runs once the command further down opens the dialog. It captures the locals by
  // reference, which holds because that call returns before they go out of scope.
  CScopedModalScript script(CSceneDlg::IDD,
                            [&](CDialogDriver& d)
                            {
                              // A TRUE from Click does not mean the scene was stored: here the
                              // click succeeds and the count stays 0.
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_STORE)) << "no name: refused";
                              EXPECT_EQ(SceneCount(rig), 0);
                              // The blanks around the name are deliberate: the stored name is
                              // expected without them.
                              EXPECT_TRUE(d.SetText(CSceneDlg::IDC_NAME, " 전경 "));
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_STORE));
                              // Element 0 is read next, so an empty array must stop the script
                              // here. The assertion leaves only the lambda; the checks after the
                              // command still run.
                              ASSERT_EQ(SceneCount(rig), 1);
                              const auto* pScene =
                                  static_cast<CVxSceneData*>(rig.doc.m_pDataStd->m_arrSceneData[0]);
                              EXPECT_EQ(pScene->m_strName, "전경");
                              void* pValue = nullptr;
                              EXPECT_TRUE(pScene->m_mapEtt.Lookup(pLine->GetKey(), pValue));
                              EXPECT_FALSE(pScene->m_mapEtt.Lookup(pHidden->GetKey(), pValue))
                                  << "only what is shown";

                              // The same name asks; No keeps the scene, Yes replaces it.
                              rig.pBox->AddAnswer(IDNO);
                              // The answer is queued before the click because the box is asked
                              // during it. After No the array must still hold the very same
                              // object, hence the pointer comparison.
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_STORE));
                              EXPECT_EQ(rig.doc.m_pDataStd->m_arrSceneData[0], pScene);
                              rig.pBox->AddAnswer(IDYES);
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_STORE));
                              EXPECT_EQ(SceneCount(rig), 1);

                              // Showing it brings the view and the shown entities back.
                              wnd.SetStandardView(0);
                              // The line is hidden first, so it can only be shown again through
                              // the stored scene.
                              pLine->SetLtState(VX_LT_STATE_SHOWN, FALSE);
                              EXPECT_TRUE(d.SelectList(CSceneDlg::IDC_SCENES, 0));
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_SHOW));
                              EXPECT_TRUE(pLine->GetLtState(VX_LT_STATE_SHOWN));

                              rig.pBox->AddAnswer(IDNO);
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_DELETE));
                              EXPECT_EQ(SceneCount(rig), 1);
                              rig.pBox->AddAnswer(IDYES);
                              EXPECT_TRUE(d.Click(CSceneDlg::IDC_DELETE));
                              EXPECT_EQ(SceneCount(rig), 0);
                              EXPECT_EQ(static_cast<CListBox*>(d.Item(CSceneDlg::IDC_SCENES))->GetCount(), 0);
                              d.Cancel();
                            });
  EXPECT_TRUE(core.OnCommand(32789));
  // Without this check, a dialog that never opened would skip every expectation in the lambda
  // unnoticed.
  EXPECT_TRUE(script.WasUsed());
  EXPECT_TRUE(rig.doc.IsModified());
  // Five boxes in order: the refused empty name, then the replace question for No and for Yes,
  // then the delete question for No and for Yes.
  EXPECT_EQ(rig.pBox->Texts(),
            (std::vector<CString>{"장면 이름을 입력하십시오.", "같은 이름의 장면이 있습니다. 바꾸시겠습니까?",
                                  "같은 이름의 장면이 있습니다. 바꾸시겠습니까?",
                                  "전경 장면을 삭제하시겠습니까?", "전경 장면을 삭제하시겠습니까?"}));
}

} // namespace
