// The assembled support-level and lining-board plans of the drawing site's level, drawn in the sheets'
// order: their golden dumps, equal dumps from fresh entry objects, no dropped entity, nothing written
// into the model, and the review image of the support-level plan.
#include "PlanLevelSite.h"
#include "PlanReviewImage.h"
#include "PlanSequence.h"

#include "DrawingPurity.h"
#include "DumpGolden.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

using PlanDrawer = std::function<void(CKsarDBDrawStd&, CSkedra&, const CString&)>;

std::string DumpOnFreshSite(const PlanDrawer& draw)
{
  CLevelSite site;
  CSkedra dom = CLevelSite::Canvas();
  draw(site.std, dom, site.Level());
  return DumpSkedra(dom).str();
}

} // namespace

TEST(PlanAssembled, SupportLevelAndLiningBoardPlansMatchTheirDumps)
{
  const struct Case
  {
    const char* name;
    PlanDrawer draw;
  } cases[] = {
      {"plan-support-level", DrawSupportLevelPlan},
      {"plan-lining-board", DrawLiningBoardPlan},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLevelSite site;
    CSkedra dom = CLevelSite::Canvas();
    c.draw(site.std, dom, site.Level());
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(c.name, dom);
    // A second drawing on the same entry object empties its lists first: the same plan.
    CSkedra again = CLevelSite::Canvas();
    c.draw(site.std, again, site.Level());
    EXPECT_EQ(DumpSkedra(again).str(), DumpSkedra(dom).str());
    EXPECT_EQ(DumpOnFreshSite(c.draw), DumpSkedra(dom).str());
    if (std::string(c.name) == "plan-support-level")
      ExpectPlanReviewImage(dom, "plan-members", 0.005);
    else
      ExpectPlanReviewImage(dom, "plan-lining-board", 0.005);
  }
}

TEST(PlanAssembled, DrawingThePlansWritesNothingIntoTheModel)
{
  CLevelSite site;
  ExpectDrawingLeavesDataUnchanged(site.project,
                                   [&]
                                   {
                                     CSkedra dom = CLevelSite::Canvas();
                                     DrawSupportLevelPlan(site.std, dom, site.Level());
                                     DrawLiningBoardPlan(site.std, dom, site.Level());
                                   });
}
