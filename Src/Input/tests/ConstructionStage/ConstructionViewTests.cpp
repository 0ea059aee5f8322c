// The construction-stage page's view and the pictures of the preview, the water-step popup and the
// work chooser: which drawing calls they make, with which step, order and works, and how the
// construction-stage sequence is laid out in two rows.
#include "ConstructionStage/DlgStagePreview.h"
#include "ConstructionStage/DlgStageStructure.h"
#include "ConstructionStage/DlgWaterStepAdd.h"
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionFixture.h"
#include "ExcavationStage/ExcavationAnalysisRunner.h"
#include "TempDir.h"
#include "DrawingEntry.h"
#include "InputTestProject.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Grid/GridDriver.h"
#include "Model/TDM_Manager.h"
#include "ProgramFolders.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"

#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;

namespace
{
struct CLabel
{
  CString strText;
  CDPoint p;
  double dHeight;
};

// The numbered labels of a canvas ("N. name"), in drawing order.
std::vector<CLabel> NumberedLabels(const CSkedra& canvas)
{
  std::vector<CLabel> labels;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      if (!pText->strText.IsEmpty() && pText->strText[0] >= '1' && pText->strText[0] <= '9')
        labels.push_back({pText->strText, pText->p, pText->dHeight});
  return labels;
}

class ConstructionView : public ::testing::Test, protected CConstructionPageProject
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(m_view.Create(CRect(0, 0, 800, 500), nullptr, 1, WS_CHILD));
    m_view.ShowWindow(SW_SHOW);
    drawing_entry::SetTestLog(&m_calls);
  }
  void TearDown() override
  {
    Page().SetView(nullptr);
    drawing_entry::SetTestLog(nullptr);
  }
  CInputFemConstruction& Page() { return *project.Input().GetDialogAs<CInputFemConstruction>(12053); }
  // Keeps the first nSteps steps of the model; step nEmpty (if any) loses its orders.
  void KeepSteps(LONG nSteps, LONG nEmpty)
  {
    while (Model().GetStepSize() > nSteps)
      Model().RemoveStep(Model().GetStepSize() - 1);
    if (CConstructionStep* pStep = Model().GetStep(nEmpty))
      while (pStep->GetOrderaSize() > 0)
        pStep->RemoveOrder(0);
  }
  std::vector<CDrawingEntryCall> m_calls;
  CSkedraGLView m_view;
};

TEST_F(ConstructionView, TheOutputSectionIsDrawnUnlessTheStagesOrHeldResultsAreChosen)
{
  CDialogDriver page = project.Open(12053);
  Page().SetView(&m_view);
  for (const int nView : {0, 2})
  {
    SCOPED_TRACE(nView);
    m_calls.clear();
    Page().m_nView = nView;
    Page().DrawInputSkedraView(TRUE);
    ASSERT_EQ(m_calls.size(), 1u) << "without results the analysis section falls back to the output section";
    EXPECT_EQ(m_calls[0].strName, "DrawAnalysisCrossSection");
    EXPECT_FALSE(m_view.GetSkedra()->IsExtEmpty());
  }
  // With results held the analysis section replaces the output section.
  CTDM_Manager& results = *fx.Site().GetSoilTDMManager(fx.SideIndex(), TRUE);
  results.m_bResult = 1;
  for (const int nView : {0, 2})
  {
    SCOPED_TRACE(nView);
    m_calls.clear();
    Page().m_nView = nView;
    Page().DrawInputSkedraView(TRUE);
    ASSERT_EQ(m_calls.size(), 1u);
    if (nView == 0)
      continue;
    // The result figure with the design section's boring columns 1500 beyond it on both sides.
    const CDrawingEntryCall& borings = m_calls[0];
    EXPECT_EQ(borings.strName, "DrawCrossSectionBoring");
    ASSERT_EQ(borings.numbers.size(), 4u);
    EXPECT_EQ(borings.numbers[1], fx.Site().GetIdxAnalysis(fx.Site().GetAnalysisByElas(fx.SideIndex())));
    EXPECT_GE(borings.numbers[3] - borings.numbers[2], 3000.0);
  }
  results.m_bResult = 0;
  // The radio redraws at once.
  m_calls.clear();
  ASSERT_TRUE(page.Click(IDC_CONS_VIEW_STAGES));
  EXPECT_EQ(Page().m_nView, 1);
  ASSERT_FALSE(m_calls.empty());
  EXPECT_EQ(m_calls[0].strName, "DrawBackAnalysisSection");
}

// With the shipped engine: the side run from its list cell shows its analysis section; a model that
// holds no results (a reopened project) has them read from the run's listing before it is drawn.
TEST_F(ConstructionView, TheAnalysisSectionShowsTheResultsOfTheListingAfterReopening)
{
  struct CResources
  {
    CResources() { SetResourceFolder(KSAR_BUILD_RESOURCE_DIR); }
    ~CResources() { SetResourceFolder(nullptr); }
  } resources;
  TempDir dir;
  project.Document().m_strPath = (dir.Path() / "현장 계획.ksr").c_str();
  const LONG g = fx.SideIndex();
  CKsarObj& site = fx.Site();
  const CString strExcavDeck = project.Input().GetFemFileName(
      &site, site.GetIdxAnalysis(site.GetAnalysisByElas(g)), site.GetAnalysisSoilInfoIndex(g), FALSE);
  CExcavationAnalysisRunner excavation(fx.Root(), 0, calc, [&](LONG) { return strExcavDeck; });
  ASSERT_EQ(excavation.RunOptimised(g, FALSE, 0, TRUE), ExcavationRunResult::Read);

  CDialogDriver page = project.Open(12053);
  Page().SetView(&m_view);
  ASSERT_TRUE(page.Grid(IDC_CONS_SIDE_LIST).Click(g + 1, 2));
  CTDM_Manager& results = *site.GetSoilTDMManager(g, TRUE);
  ASSERT_EQ(results.m_bResult, 1) << (pBoxes->Texts().empty() ? "" : pBoxes->Texts().back().str());
  EXPECT_EQ(Page().m_nView, 2);

  results.ClearOutput();
  results.m_bResult = 0;
  m_calls.clear();
  Page().DrawInputSkedraView(TRUE);
  EXPECT_EQ(results.m_bResult, 1) << "read from the listing";
  ASSERT_EQ(m_calls.size(), 1u);
  EXPECT_EQ(m_calls[0].strName, "DrawCrossSectionBoring");
  EXPECT_FALSE(m_view.GetSkedra()->IsExtEmpty());

  // With a geological column at the side its boring column stands left of the figure, its top at
  // the figure's depth 0 and not at its elevation (50 m).
  const auto extent = [this]
  {
    m_view.GetSkedra()->SetCalcExtRect();
    return m_view.GetSkedra()->GetExtRect();
  };
  const CDRect figure = extent();
  fx.SetWaterAt(45.0);
  fx.Side().m_dGroundLevel = 50000.0;
  Page().DrawInputSkedraView(TRUE);
  const CDRect withBoring = extent();
  EXPECT_LT(withBoring.left, figure.left - 1000.0);
  EXPECT_LE(std::max(withBoring.top, withBoring.bottom), std::max(figure.top, figure.bottom) + 1.0);
}

TEST_F(ConstructionView, TheStageSequenceDrawsEveryStepAndBreaksIntoTwoRows)
{
  ASSERT_GE(Model().GetStepSize(), 4);
  const struct
  {
    const char* szName;
    LONG nSteps, nEmpty;
  } cases[] = {// Each case trims the model further.
               {"four steps: the break after step 2", 4, -1},
               {"three steps: the break after step 1", 3, -1},
               {"three steps, the first without orders", 3, 0},
               {"one step without orders: no row break", 1, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szName);
    KeepSteps(c.nSteps, c.nEmpty);
    project.Open(12053);
    Page().SetView(&m_view);
    Page().m_nView = 1;
    m_calls.clear();
    Page().DrawInputSkedraView(TRUE);
    const double nAna = Page().m_nAnalysis;
    ASSERT_EQ(m_calls.size(), static_cast<std::size_t>(c.nSteps + 1));
    EXPECT_EQ(m_calls[0], (CDrawingEntryCall{"DrawBackAnalysisSection", {0, nAna, -1, -1}, {}}));
    for (LONG k = 0; k < c.nSteps; ++k)
      EXPECT_EQ(m_calls[k + 1], (CDrawingEntryCall{"DrawBackAnalysisSection", {0, nAna, double(k), -1}, {}}));

    // One numbered label per picture with orders; a step without orders takes no number.
    const std::vector<CLabel> labels = NumberedLabels(*m_view.GetSkedra());
    std::vector<LONG> pictureOf = {-1}; // the step of each numbered label (-1: end of excavation)
    for (LONG k = 0; k < c.nSteps; ++k)
      if (Model().GetStep(k)->GetOrderaSize() > 0)
        pictureOf.push_back(k);
    ASSERT_EQ(labels.size(), pictureOf.size());
    EXPECT_EQ(labels[0].strText, "1. 굴착완료");
    for (std::size_t i = 1; i < labels.size(); ++i)
    {
      CString expected;
      expected.Format("%d. %s", static_cast<int>(i + 1),
                      Model().GetStep(pictureOf[i])->GetOrder(0)->m_strName.GetString());
      EXPECT_EQ(labels[i].strText, expected);
    }
    // The second row starts at the left again, below the first; its labels stand on the height of
    // its first picture (a label of n lines starts n text heights above that).
    const LONG nHalf = c.nSteps / 2;
    double dRowLabelTop = 0.0;
    for (std::size_t i = 1; i < labels.size(); ++i)
    {
      const LONG nLines = Model().GetStep(pictureOf[i])->GetOrderaSize();
      const double dLabelTop = labels[i].p.y - nLines * labels[i].dHeight;
      const bool bSecondRow = nHalf > 0 && pictureOf[i] >= nHalf;
      if (bSecondRow && pictureOf[i] == nHalf)
      {
        if (i > 1)
        {
          EXPECT_LT(labels[i].p.x, labels[i - 1].p.x) << labels[i].strText;
        }
        EXPECT_LT(labels[i].p.y, labels[0].p.y) << labels[i].strText;
        dRowLabelTop = dLabelTop;
        continue;
      }
      EXPECT_GT(labels[i].p.x, labels[i - 1].p.x) << labels[i].strText;
      if (bSecondRow && pictureOf[i] > nHalf)
      {
        EXPECT_NEAR(dLabelTop, dRowLabelTop, 1e-6) << labels[i].strText;
      }
    }
  }
}

TEST_F(ConstructionView, ThePreviewDrawsTheOrderItWalksToAndNothingForAMissingOrder)
{
  CDialogDriver page = project.Open(12053);
  ASSERT_GE(Model().GetStepSize(), 2);
  const LONG nFirst = Model().GetStep(0)->GetOrderaSize();
  ASSERT_GT(nFirst, 0);
  const double nAna = Page().m_nAnalysis;
  const auto lastCall = [&]() { return m_calls.empty() ? CDrawingEntryCall{} : m_calls.back(); };
  const auto stageCall = [&](LONG nStep, LONG nOrder) {
    return CDrawingEntryCall{"DrawBackAnalysisSection", {0, nAna, double(nStep), double(nOrder)}, {}};
  };
  ASSERT_TRUE(page.Click(IDC_CONS_PREVIEW));
  CDlgStagePreview& preview = *Page().GetPreview();
  EXPECT_EQ(lastCall(), stageCall(0, 0)) << "drawn when shown";
  const CSkedra& canvas = *preview.m_view.GetSkedra();
  bool bNamed = false;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      bNamed = bNamed || pText->strText == Model().GetStep(0)->GetOrder(0)->m_strName;
  EXPECT_TRUE(bNamed) << "the order's name stands above the picture";

  CDialogDriver dialog(preview);
  // "<<" from the first order of the first step wraps to the last order; ">>" comes back and walks on.
  const LONG nLast = Model().GetStepSize() - 1;
  const struct
  {
    UINT nButton;
    LONG nStep, nOrder;
  } walk[] = {{CDlgStagePreview::IDC_PREVIOUS, nLast, Model().GetStep(nLast)->GetOrderaSize() - 1},
              {CDlgStagePreview::IDC_NEXT, 0, 0},
              {CDlgStagePreview::IDC_NEXT, nFirst > 1 ? 0 : 1, nFirst > 1 ? 1 : 0}};
  for (const auto& w : walk)
  {
    m_calls.clear();
    ASSERT_TRUE(dialog.Click(w.nButton));
    EXPECT_EQ(lastCall(), stageCall(w.nStep, w.nOrder));
  }
  // A step picked whose orders do not reach the current order leaves the view empty.
  preview.m_nStep = 0;
  preview.m_nOrder = nFirst;
  m_calls.clear();
  preview.DrawPicture();
  EXPECT_TRUE(m_calls.empty());
  EXPECT_TRUE(canvas.IsExtEmpty());
}

TEST_F(ConstructionView, TheWaterStepPopupDrawsTheChosenStepAfterItsLastOrder)
{
  ASSERT_GE(Model().GetStepSize(), 2);
  const double nAna = fx.SideIndex();
  const auto lastOrder = [&](LONG k) { return double(Model().GetStep(k)->GetOrderaSize() - 1); };
  CDlgWaterStepAdd dlg;
  dlg.m_pSite = &fx.Site();
  dlg.m_pStd = &project.Input();
  dlg.m_nAnalysis = fx.SideIndex();
  CScopedModalScript script(
      CDlgWaterStepAdd::IDD,
      [&](CDialogDriver& popup)
      {
        ASSERT_FALSE(m_calls.empty());
        EXPECT_EQ(m_calls.back(),
                  (CDrawingEntryCall{"DrawBackAnalysisSection", {0, nAna, 0, lastOrder(0)}, {}}));
        EXPECT_FALSE(dlg.m_view.GetSkedra()->IsExtEmpty());
        ASSERT_TRUE(popup.Click(CDlgWaterStepAdd::IDC_NEXT));
        EXPECT_EQ(m_calls.back(),
                  (CDrawingEntryCall{"DrawBackAnalysisSection", {0, nAna, 1, lastOrder(1)}, {}}));
        popup.Cancel();
      });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ConstructionView, TheChooserDrawsTheEarlierWorksAndTheChosenInstallation)
{
  const LONG nStep = Model().GetStepSize() - 1;
  ASSERT_GT(nStep, 0);
  // The works of the orders before the step, read from the orders themselves.
  CDoubleArray earlierInstalled, earlierRemoved;
  for (LONG i = 0; i < Model().GetStepDataSize(); ++i)
  {
    const CConstructionStepData& data = *Model().GetStepData(i);
    bool bEarlier = false;
    for (LONG k = 0; k < nStep; ++k)
      for (LONG j = 0; j < Model().GetStep(k)->GetOrderaSize(); ++j)
      {
        const CConstructionOrder& o = *Model().GetStep(k)->GetOrder(j);
        bEarlier = bEarlier || (o.m_nType == data.m_nType && o.m_nIndex == data.m_nIndex &&
                                o.m_nRemove == data.m_nRemove);
      }
    if (bEarlier)
      (data.m_nRemove ? earlierRemoved : earlierInstalled).Add(double(i));
  }
  ASSERT_GT(earlierInstalled.GetSize() + earlierRemoved.GetSize(), 0);
  LONG nInstall = -1, nRemoval = -1;
  for (LONG i = 0; i < Model().GetStepDataSize(); ++i)
    if (!CDlgStageStructure::IsEarlierWork(Model(), nStep, i))
      (Model().GetStepData(i)->m_nRemove ? nRemoval : nInstall) = i;
  const auto list = [](const CDoubleArray& a)
  {
    std::vector<double> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
      v.push_back(a[i]);
    return v;
  };
  const struct
  {
    const char* szName;
    LONG nChosen;
    bool bAdded;
  } cases[] = {{"an installation is drawn", nInstall, true}, {"a removal adds nothing", nRemoval, false}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szName);
    if (c.nChosen < 0)
      continue;
    CDoubleArray installed, removed;
    CDlgStageStructure::CollectPictureWorks(Model(), nStep, c.nChosen, installed, removed);
    std::vector<double> expected = list(earlierInstalled);
    if (c.bAdded)
      expected.insert(expected.begin(), double(c.nChosen));
    EXPECT_EQ(list(installed), expected);
    EXPECT_EQ(list(removed), list(earlierRemoved));
  }

  // The chooser's picture goes through the seam with those lists.
  CDlgStageStructure dlg;
  dlg.m_pStd = &project.Input();
  dlg.m_nAnalysis = fx.SideIndex();
  dlg.m_nStep = nStep;
  // Opened on the removal (or an earlier work), so a click on the installation changes the choice.
  dlg.m_nChosen = static_cast<int>(nRemoval >= 0                ? nRemoval
                                   : earlierInstalled.GetSize() ? earlierInstalled[0]
                                                                : 0);
  CScopedModalScript script(CDlgStageStructure::IDD,
                            [&](CDialogDriver& popup)
                            {
                              ASSERT_FALSE(m_calls.empty());
                              EXPECT_EQ(m_calls.back().strName, "DrawBackAnalysisPreView");
                              EXPECT_FALSE(dlg.m_view.GetSkedra()->IsExtEmpty());
                              // A choice in the grid redraws with the lists of that choice: the
                              // site, the side, the installed count and entries, the removed ones.
                              for (const auto& c : cases)
                              {
                                SCOPED_TRACE(c.szName);
                                if (c.nChosen < 0)
                                  continue;
                                m_calls.clear();
                                ASSERT_TRUE(popup.Grid(CDlgStageStructure::IDC_GRID).Click(c.nChosen + 1, 0));
                                ASSERT_EQ(m_calls.size(), 1u);
                                CDoubleArray installed, removed;
                                CDlgStageStructure::CollectPictureWorks(Model(), nStep, c.nChosen, installed,
                                                                        removed);
                                std::vector<double> expected = {0.0, double(fx.SideIndex()),
                                                                double(installed.GetSize())};
                                const std::vector<double> in = list(installed), out = list(removed);
                                expected.insert(expected.end(), in.begin(), in.end());
                                expected.push_back(double(removed.GetSize()));
                                expected.insert(expected.end(), out.begin(), out.end());
                                EXPECT_EQ(m_calls[0].numbers, expected);
                              }
                              // The works of earlier steps read grey.
                              if (earlierInstalled.GetSize() > 0)
                              {
                                EXPECT_EQ(dlg.m_grid.GetItemFgColour(int(earlierInstalled[0]) + 1, 1),
                                          RGB(128, 128, 128));
                              }
                              popup.Cancel();
                            });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace
