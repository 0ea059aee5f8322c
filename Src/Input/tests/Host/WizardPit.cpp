// The quick-input pit of the road tests and the section across it.
#include "WizardPit.h"

#include "InputTestProject.h"

#include "AnalysisSection/InputFemSection01.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "Samples/SampleRecords.h"

#include "Command/CmdInputRouter.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

namespace
{
// Drives two input pages as a user would: one function fills the first site's quick-input record
// and applies it, the other types two points at the command prompt and applies the section. The
// pit must be built before the section is placed across it.
constexpr UINT kSiteListPage = 12007;
constexpr UINT kSectionPage = 12050;
} // namespace

void BuildTwoSidedPitByWizard(CInputTestProject& project)
{
  CDialogDriver list = project.Open(kSiteListPage);
  // A failed ASSERT leaves only this function; the calling test goes on unless it checks for a
  // fatal failure.
  ASSERT_EQ(project.Root().GetTempObjSize(), 1);
  ASSERT_TRUE(list.Check(IDC_COMPOSITION_WIZARD, 1));
  CKsarEasyBaseTempConst& record = *project.Root().GetTempObj(0)->GetEasyBaseTempConst();
  record.m_nTempType = 1; // two walls facing each other
  record.m_nTypeRetWall = 0;
  record.m_dELTop = 10.0;
  record.m_dDepth = 8.0;
  record.m_dLength = 20.0;
  record.m_dWidth = 12.0;
  record.m_xyArrSppStep.RemoveAll();
  // These are steps, not depths: the struts lie 2 m and 2 + 3 = 5 m down in the 8 m pit.
  record.m_xyArrSppStep.Add(CDPoint(2.0, 0));
  record.m_xyArrSppStep.Add(CDPoint(3.0, 0));
  record.m_bWater = 1;
  record.m_dDepthWater = samples::kWaterDepth;
  samples::FillQuickInputColumn(*record.GetGeoColSec(), samples::GetSampleLayers());
  // The wizard's grids show the record as typed; Apply reads them back and generates.
  project.Page(kSiteListPage).SetDataInit();
  list.Click(IDC_BUTTON_APPLY);
}

void PlaceSectionAcrossPit(CInputTestProject& project)
{
  CDialogDriver page = project.Open(kSectionPage);
  project.Input().GetDialogAs<CInputFemSection01>(kSectionPage)->ExecuteActionAA();
  CCmdInputRouter& input = project.Orbent().GetCmdInput();
  // The walls stand at x = -6 and 6, so the section runs 3 m past each.
  EXPECT_TRUE(input.OnCommandText("-9,0"));
  EXPECT_TRUE(input.OnCommandText("9,0"));
  page.Click(IDC_BUTTON_APPLY);
}
