// A pit deepened on screen as a user does it: a two-sided pit made by the quick input with a
// section across it, the excavation-stage page shown, "지보재와 무관하게 굴착깊이 입력" ticked and
// the final depth typed 2 m deeper into the grid's editor; the section's stages, the pit's faces and
// the engine's run follow. One screenshot.
#include "ShownPage.h"

#include "InputTestProject.h"
#include "WizardPit.h"

#include "ExcavationStage/InputFemExcavation.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "TempDir.h"

#include "FrontEnd/PeerRegistry.h"
#include "MessageBox.h"
#include "ProgramFolders.h"

#include <wx/grid.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

TEST(ExcavationPageGui, APitDeepenedByTwoMetresOnThePageIsRunAtItsNewDepth)
{
  CGuiTestSession::Get();
  SetResourceFolder(KSAR_BUILD_RESOURCE_DIR);
  ksar::test::TempDir dir;
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project{0};
  project.WireModelToCommands();
  project.Document().m_strPath = dir.File("깊은 굴착.nvk").c_str();

  BuildTwoSidedPitByWizard(project);
  PlaceSectionAcrossPit(project);
  CKsarObj& site = *project.Root().GetTempObj(0);
  ASSERT_EQ(site.GetDesignSecSize(), 1);
  ASSERT_DOUBLE_EQ(site.GetSoilElasticAnalySis(0)->m_dDepthFinal, 8000.0);

  auto& page = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
  CShownPage shown(project.Input(), page, CInputFemExcavation::IDD);
  ASSERT_TRUE(shown.IsShown());
  CDialogDriver excavation(page);
  ASSERT_TRUE(excavation.Check(IDC_FEM_DEPTH_FREE, 1));
  CGuiTestSession::Get().Pump(100);
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&page.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  // The stage tab: the label column, the two stages, then "최종" with the final depth.
  const int nFinal = 3;
  ASSERT_EQ(pGrid->GetNumberCols(), nFinal + 1);
  EXPECT_EQ(pGrid->GetCellValue(0, nFinal), wxString::FromUTF8("최종"));
  EXPECT_EQ(pGrid->GetCellValue(2, nFinal), "8000");
  EXPECT_FALSE(pGrid->IsReadOnly(2, nFinal));

  // Typed into the cell's editor and committed, as Enter does.
  pGrid->SetGridCursor(2, nFinal);
  pGrid->EnableCellEditControl();
  ASSERT_TRUE(pGrid->IsCellEditControlShown());
  wxGridCellEditor* pEditor = pGrid->GetCellEditor(2, nFinal);
  auto* pText = dynamic_cast<wxTextCtrl*>(pEditor->GetControl());
  pEditor->DecRef();
  ASSERT_NE(pText, nullptr);
  pText->ChangeValue("10000");
  pGrid->DisableCellEditControl();
  CGuiTestSession::Get().Pump(150);

  // Both sides dig to 10 m; the faces reach down to EL. 0 m; the grid shows the new depth.
  for (LONG g = 0; g < 2; ++g)
    EXPECT_DOUBLE_EQ(site.GetSoilElasticAnalySis(g)->m_dDepthFinal, 10000.0) << g;
  CPtrArray faces;
  project.Manage().GetEttsOfKind(kEttKindExcavationWallFace, faces);
  ASSERT_EQ(faces.GetSize(), 2);
  for (INT_PTR i = 0; i < faces.GetSize(); ++i)
  {
    CVectorArray points;
    static_cast<CSmartEntityPiece*>(faces[i])->GetArrayBoundary(points);
    double z = points[0].z;
    for (INT_PTR k = 1; k < points.GetSize(); ++k)
      z = std::min(z, points[k].z);
    EXPECT_DOUBLE_EQ(z, 0.0);
  }
  EXPECT_EQ(pGrid->GetCellValue(2, nFinal), "10000");
  const CScreenshotStats shot = shown.Capture("input-fem-excavation-deepened.png");
  EXPECT_GE(shot.nDistinctColours, 8);

  // The run digs to 10 m in its last stage and reads its results.
  excavation.Click(IDC_FEM_RUN);
  for (LONG g = 0; g < 2; ++g)
  {
    const CTDM_Manager* pModel = site.GetSoilTDMManager(g, FALSE);
    ASSERT_NE(pModel, nullptr);
    ASSERT_GT(pModel->m_arrStepDAVOR.GetSize(), 0);
    EXPECT_DOUBLE_EQ(pModel->m_arrStepDAVOR[pModel->m_arrStepDAVOR.GetSize() - 1]->m_dExcavation, 10.0) << g;
    EXPECT_EQ(pModel->m_bResult, 1) << g;
  }
  SetResourceFolder(nullptr);
}
