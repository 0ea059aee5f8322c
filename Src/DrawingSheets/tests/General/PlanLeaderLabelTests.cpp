// The leader labels of the level plan, the plan by support-group option, the girder plan and the
// instrument plan: no two labels' text boxes meet, and every member kind the plan labels is still
// labelled. The boxes are
// worked out here from the leader as the canvas lays it out: the shelf's middle, the upper text one gap
// above the shelf and the lower one a gap and a text height below it, each one text height tall and as
// wide as the metric model makes it, turned and moved by the leader's placement.
#include "General/GeneralSheetFixture.h"

#include "Model/TextMetrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace ksar::test;

namespace
{

struct SBox
{
  double x0, y0, x1, y1;
};

SBox Extent(const CSkLeader& g, const std::vector<CDPoint>& local)
{
  SBox b{1e300, 1e300, -1e300, -1e300};
  for (const CDPoint& p : local)
  {
    const CDPoint q = g.place.Apply(p);
    b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
  }
  return b;
}

SBox LabelBox(const CSkLeader& g)
{
  const double a = (((g.nCode % 8) + 8) % 8) * 45.0 * M_PI / 180.0;
  const CDPoint rise = g.p + CDPoint(std::cos(a), std::sin(a)) * g.dRise;
  const CDPoint mid = rise + CDPoint(g.dShelf / 2.0, 0.0);
  const double h = g.style.dTextHeight * g.style.dScale;
  const double gap = g.style.dTextGap * g.style.dScale;
  const CSkedraTextMetrics metrics;
  std::vector<CDPoint> corners;
  const auto text = [&](const CString& s, double yBase)
  {
    if (s.IsEmpty())
      return;
    const double w = metrics.GetWidth(s, h, g.style.dWidthFactor);
    for (const double dx : {-w / 2.0, w / 2.0})
      for (const double dy : {0.0, h})
        corners.push_back(CDPoint(mid.x + dx, yBase + dy));
  };
  text(g.strUpper, mid.y + gap);
  text(g.strLower, mid.y - gap - h);
  return Extent(g, corners);
}

using Kinds = std::set<std::pair<CString, CString>>;

void ExpectLabelsApart(const SDrawnPage& page, const Kinds& kinds)
{
  std::vector<const CSkLeader*> leaders;
  Kinds shown;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
    {
      leaders.push_back(l);
      shown.insert({l->strUpper, l->strLower});
    }
  EXPECT_EQ(shown, kinds);
  constexpr double kTol = 1e-6;
  for (std::size_t i = 0; i < leaders.size(); ++i)
    for (std::size_t j = i + 1; j < leaders.size(); ++j)
    {
      const SBox a = LabelBox(*leaders[i]), b = LabelBox(*leaders[j]);
      const bool meet = a.x0 < b.x1 - kTol && b.x0 < a.x1 - kTol && a.y0 < b.y1 - kTol && b.y0 < a.y1 - kTol;
      EXPECT_FALSE(meet) << leaders[i]->strUpper << " " << i << " and " << leaders[j]->strUpper << " " << j;
    }
}

// The fixture's level members: the corner brace ("대형"), its bracing, the struts, the tie cable, the
// vertical stiffeners and the middle piles, each with its section. The plan by option draws the lower
// stiffeners in the tie cable's place and no bracing.
const Kinds kLevelKinds = {{"대형", "H-300x300x10x15"},     {"BRACING", "L-90x90x10x10"},
                           {"STRUT", "H-300x305x15x15"},    {"TIECABLE", "F100T"},
                           {"수직보강재", "L-90x90x10x10"}, {"중간파일", "H-300x300x10x15"}};
const Kinds kOptionKinds = {{"대형", "H-300x300x10x15"},
                            {"STRUT", "H-300x305x15x15"},
                            {"수직보강재", "L-90x90x10x10"},
                            {"중간파일", "H-300x300x10x15"}};

// The instrument plan draws the level's members without the bracing and the horizontal stiffeners.
const Kinds kInstrumentKinds = {{"STRUT", "H-300x305x15x15"},
                                {"TIECABLE", "F100T"},
                                {"수직보강재", "L-90x90x10x10"},
                                {"중간파일", "H-300x300x10x15"}};

int CountLabels(const SDrawnPage& page, const char* szUpper)
{
  int n = 0;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>(); l && l->strUpper == szUpper)
      ++n;
  return n;
}

} // namespace

TEST(PlanLeaderLabels, LevelAndOptionPlansKeepTheirLabelsApart)
{
  auto h = MakeGeneralSheetSet();
  {
    SCOPED_TRACE("level plan");
    ExpectLabelsApart(DrawGeneralPage(*h, FindGeneralPage(*h, 0)), kLevelKinds);
  }
  // Both levels of the option drawn over one another: the same labels at the same points.
  AddOption(*h, {1.0, 1.0}, "지보그룹1");
  h->set.MakePageInfo();
  {
    SCOPED_TRACE("option plan");
    ExpectLabelsApart(DrawGeneralPage(*h, FindGeneralPage(*h, 0)), kOptionKinds);
  }
}

TEST(PlanLeaderLabels, GirderPlanKeepsItsLabelsApart)
{
  auto h = MakeGeneralSheetSet();
  ExpectLabelsApart(DrawGeneralPage(*h, FindGeneralPage(*h, 1)), {{"주형보", "I-700x300x13x24"}});
}

// Each wall labels the first strut it draws and the tie cables it meets. Both long walls meet the three
// struts of the row first, so both label the row's first strut at one point: one label; the side wall
// the corner strut meets labels it, and the lower strut is labelled where it is drawn: three strut labels.
// The one tie cable runs between the long walls, which both label it at one point: one label.
TEST(PlanLeaderLabels, InstrumentPlanNamesEachMemberOnce)
{
  auto h = MakeGeneralSheetSet();
  const SDrawnPage page = DrawGeneralPage(*h, FindGeneralPage(*h, 2));
  ExpectLabelsApart(page, kInstrumentKinds);
  EXPECT_EQ(CountLabels(page, "STRUT"), 3);
  EXPECT_EQ(CountLabels(page, "TIECABLE"), 1);
}
