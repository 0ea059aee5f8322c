// The excavation-stage analysis page headless: it replaces the pending page of its menu id, names
// its run commands by the project's analysis program, lists the site's analyses and keeps the
// embedment step combo for the optimisation.
#include "ExcavationStage/InputFemExcavation.h"

#include "InputTestProject.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

TEST(ExcavationPage, CaptionsFollowTheAnalysisProgram)
{
  struct Case
  {
    const char* name;
    LONG nProgram;
    const char *run, *input, *output;
    BOOL bDavorCheck;
  };
  const Case cases[] = {
      {"DAVOR", 0, "DAVOR 자동실행 (전체)", "DAVOR INPUT 생성", "DAVOR OUTPUT 보기", TRUE},
      {"EXCAV", 1, "EXCAVE 실행", "EXCAVE INPUT 생성", "EXCAVE OUTPUT 읽기", FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInputTestProject project;
    project.Root().m_nAnalysisProgram = c.nProgram;
    CDialogDriver page = project.Open(12052);
    ASSERT_NE(project.Input().GetDialogAs<CInputFemExcavation>(12052), nullptr);
    CString text;
    page.Item(IDC_FEM_RUN)->GetWindowText(text);
    EXPECT_EQ(text, c.run);
    page.Item(IDC_FEM_INPUT_FILE)->GetWindowText(text);
    EXPECT_EQ(text, c.input);
    page.Item(IDC_FEM_OUTPUT_FILE)->GetWindowText(text);
    EXPECT_EQ(text, c.output);
    EXPECT_EQ(page.Item(IDC_FEM_RUN_DAVOR)->IsWindowVisible(), c.bDavorCheck);
  }
}

TEST(ExcavationPage, StepComboFollowsTheOptimisationAndTheRunSwitchTheSite)
{
  CInputTestProject project;
  CDialogDriver page = project.Open(12052);
  auto& fem = *project.Input().GetDialogAs<CInputFemExcavation>(12052);
  EXPECT_EQ(fem.m_nStepItem, 2);
  EXPECT_FALSE(page.Item(IDC_FEM_STEP)->IsWindowEnabled());
  ASSERT_TRUE(page.Check(IDC_FEM_OPTIMISE, 1));
  EXPECT_TRUE(page.Item(IDC_FEM_STEP)->IsWindowEnabled());
  ASSERT_TRUE(page.Check(IDC_FEM_RUN_DAVOR, 0));
  EXPECT_FALSE(project.Input().GetCurrentSite()->m_bUseDavor);
  // A site without analyses: the list holds its header only and a run does nothing.
  EXPECT_EQ(fem.m_GridSection.GetRowCount(), 1);
  EXPECT_TRUE(page.Click(IDC_FEM_RUN));
}
