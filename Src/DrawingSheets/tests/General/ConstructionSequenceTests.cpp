// The construction-sequence sheet of an analysed side: its page per side, the title, the block at the
// end of excavation and one block per construction step in two rows, each under its list of works.
#include "General/GeneralSheetFixture.h"

#include "General/KsarPageGeneral.h"
#include "GoldenFile.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/DrawingStagesFixture.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

constexpr LONG kKindConstruction = 11;
constexpr DWORD kSheetsConOrder = 1u << 19;

std::size_t CountTexts(const CSkedraBase& dom, const CString& text)
{
  std::size_t n = 0;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkText* t = e.As<CSkText>(); t && t->strText == text)
      ++n;
  return n;
}

struct CConstructionSheetCase
{
  std::unique_ptr<CDrawingSetHarness> h = std::make_unique<CDrawingSetHarness>(1);
  CDrawingStages stages;
  CConstructionSheetCase()
  {
    h->options.m_strZorazFile.Empty();
    AddDrawingSite(h->project, 0);
    const CDrawingSection section = AddDrawingSection(h->project, 0);
    AddDrawingSectionMembers(h->project, 0, section);
    stages = AddDrawingStages(h->project, 0, section);
    h->Option(0).m_dwGeneral = kSheetsConOrder;
    h->set.MakePageInfo();
  }
};

TEST(ConstructionSequenceSheet, OnePagePerAnalysedSideWithStepsAndStands)
{
  CConstructionSheetCase fx;
  ASSERT_EQ(fx.stages.nAna, 0);
  // The first side's model has its steps and stands; the second side's model is empty.
  const LONG k = FindGeneralPage(*fx.h, kKindConstruction);
  ASSERT_GT(k, 0);
  const CKsarPageInfo* pInfo = fx.h->set.GetPageInfoOrg(kCategoryGeneral, k);
  EXPECT_EQ(pInfo->m_nIndex, fx.stages.nAna);
  CString title;
  title.Format("시공순서도-%s", GeneralSite(*fx.h).GetSoilElasticAnalySis(0)->m_strName.GetString());
  EXPECT_EQ(pInfo->m_strTitle, title);
  EXPECT_EQ(FindGeneralPage(*fx.h, kKindConstruction, 1), 0);
}

TEST(ConstructionSequenceSheet, BlocksInTwoRowsUnderTheirWorks)
{
  CConstructionSheetCase fx;
  const CKsarAnaysisConstruction& model = *fx.stages.pModel;
  const SDrawnPage page = DrawGeneralPage(*fx.h, FindGeneralPage(*fx.h, kKindConstruction));
  ASSERT_TRUE(FindBlock(page, 12101));
  const CMovableBlock* pFirst = FindBlock(page, 10401);
  ASSERT_TRUE(pFirst);
  EXPECT_EQ(pFirst->strName, CString("1. 굴착완료"));
  // Four steps: half of them in the first row beside the first block, the rest in a second row.
  ASSERT_EQ(model.GetStepSize(), 4);
  std::vector<const CMovableBlock*> steps;
  for (LONG id = 10402; id < 10402 + model.GetStepSize(); ++id)
  {
    const CMovableBlock* p = FindBlock(page, id);
    ASSERT_TRUE(p) << id;
    CString name;
    name.Format("STEP%2d", static_cast<int>(id - 10400));
    EXPECT_EQ(p->strName, name);
    steps.push_back(p);
  }
  EXPECT_FALSE(FindBlock(page, 10402 + model.GetStepSize()));
  EXPECT_GT(steps[0]->extent.left, pFirst->extent.right);
  EXPECT_GT(steps[1]->extent.left, steps[0]->extent.right);
  EXPECT_NEAR(steps[2]->extent.left, pFirst->extent.left, 1.0)
      << "the second row starts under the first block";
  EXPECT_LT(steps[2]->extent.bottom, pFirst->extent.top) << "below the first row";
  EXPECT_GT(steps[3]->extent.left, steps[2]->extent.right);

  // The removal step lists its works numbered with its block.
  const CConstructionStep& removal = *model.GetStep(1);
  ASSERT_EQ(removal.GetOrderaSize(), 3);
  CString head;
  head.Format("3. %s", removal.GetOrder(0)->m_strName.GetString());
  EXPECT_EQ(CountTexts(page.canvas, head), 1u);
  CString next;
  next.Format("    %s", removal.GetOrder(1)->m_strName.GetString());
  EXPECT_GE(CountTexts(page.canvas, next), 1u);
  EXPECT_EQ(page.canvas.GetDroppedCount(), 0);
  const GoldenResult result =
      CompareWithGolden(KSAR_TEST_DATA_DIR, "dumps/general-construction.dump", PageDumpText(page).str());
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

TEST(ConstructionSequenceSheet, TheFirstListIsPaddedToTheLongestStep)
{
  // "1. 굴착단계" heads the first list; the list's last line is written once more under it, which
  // repeats the heading only when no step has more than one work.
  const struct
  {
    const char* name;
    bool bOneWorkPerStep;
    std::size_t nHeadings;
  } cases[] = {
      {"the longest step has three works: empty lines follow the heading", false, 1},
      {"one work per step: the heading twice", true, 2},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConstructionSheetCase fx;
    if (c.bOneWorkPerStep)
      for (LONG i = 0; i < fx.stages.pModel->GetStepSize(); ++i)
        while (fx.stages.pModel->GetStep(i)->GetOrderaSize() > 1)
          fx.stages.pModel->GetStep(i)->RemoveOrder(1);
    const SDrawnPage page = DrawGeneralPage(*fx.h, FindGeneralPage(*fx.h, kKindConstruction));
    EXPECT_EQ(CountTexts(page.canvas, "1. 굴착단계"), c.nHeadings);
  }
}

TEST(ConstructionSequenceSheet, AStageWithoutItsModelDrawsNothing)
{
  CConstructionSheetCase fx;
  const SDrawnPage drawn = DrawGeneralPage(*fx.h, FindGeneralPage(*fx.h, kKindConstruction));
  EXPECT_FALSE(drawn.blocks.empty());
  auto* pGeneral = dynamic_cast<CKsarPageGeneral*>(
      fx.h->set.GetPageMng().GetPage(fx.h->set.GetPageInfoOrg(kCategoryGeneral, 1)->m_nCategory));
  ASSERT_TRUE(pGeneral);
  CSkedra dom;
  EXPECT_EQ(pGeneral->DrawConstructionStage(&dom, 7, -1, -1, 1).right, 0.0);
  EXPECT_TRUE(dom.GetEntities().empty());
}

} // namespace
