// The construction-stage page's preview of the analysis section: the supports by the step-data lists
// at their stands' depths, and the slabs and walls of the installed list.
#include "StageCase.h"

#include <gtest/gtest.h>

namespace ksar::test
{
namespace
{

TEST(StagePreview, TheListsChooseTheSupports)
{
  // Both lists hold indices into the step-data catalogue. The model's supports stand unless a
  // removing record names them, while a user support needs an installing record and no removing
  // one. An index of 5.7 is cut to 5, the user anchor's installation.
  const struct
  {
    const char* name;
    std::initializer_list<double> installed, removed;
    bool bModel, bUser;
  } cases[] = {
      {"empty lists: every support of the model, no user support", {}, {}, true, false},
      {"a user support through an installing record", {kStageDataInstallUser}, {}, true, true},
      {"a fraction is cut to its record", {kStageDataInstallUser + 0.7}, {}, true, true},
      {"a removing record hides the model's support", {}, {kStageDataRemoveAnchor}, false, false},
      {"the removed list wins over the installed one",
       {kStageDataInstallUser},
       {kStageDataRemoveUser},
       true,
       false},
      {"records beyond the catalogue count nothing", {99.0, -1.0}, {42.0}, true, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh case for each row, because the figure log would otherwise still hold the anchors of
    // the row before.
    CStageCase fx;
    const CSkedra dom = fx.DrawPreview(c.installed, c.removed);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    bool bModel = false, bUser = false;
    // Number 3 of an anchor call is its anchorage length. The user anchor is short enough to get
    // the minimum of 1 mm, which tells it from the model's.
    for (const CKsarFigureCall& call : CallsOf(fx.log, "DrawAnchorSide"))
    {
      (call.arrNumbers[3] == 1.0 ? bUser : bModel) = true;
      if (call.arrNumbers[3] != 1.0)
      {
        // Stand depths are in metres and the drawing in millimetres: a stand 3 m deep has its head
        // 3000 below the wall top.
        EXPECT_NEAR(call.arrNumbers[1], fx.TopY() - fx.Model().GetStand(kStageAnchor)->m_dDepth * 1000.0,
                    1e-6)
            << "the model's anchor at its stand's depth below the wall top";
      }
    }
    EXPECT_EQ(bModel, c.bModel);
    EXPECT_EQ(bUser, c.bUser);
  }
}

TEST(StagePreview, SupportsStandAtTheirDepthsWhateverTheirMembers)
{
  CStageCase fx;
  // The strut's stand 1.2 m deeper than its member: the preview follows the stand, level across.
  fx.Model().GetStand(kStageStrut)->m_dDepth += 1.2;
  const CSkedra moved = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                                { gen.DrawBackAnalysisPreView_Stand(pDom, 1, fx.stages.nAna, {}, {}); });
  // The depth is put back by subtraction, which may leave a rounding trace far below the tolerance
  // used here.
  fx.Model().GetStand(kStageStrut)->m_dDepth -= 1.2;
  const CSkedra kept = fx.Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                               { gen.DrawBackAnalysisPreView_Stand(pDom, 1, fx.stages.nAna, {}, {}); });
  // The strut's lines across the middle of the pit sit 1200 lower and stay level.
  auto pitLevels = [](const CSkedraBase& dom)
  {
    // x = 5000 lies between the wall and the break line at 7500, so the anchors and nails running
    // into the ground do not cross it.
    std::vector<double> ys;
    for (const Segment& s : SegmentsOf(AllParts(dom)))
      if (std::min(s.a.x, s.b.x) < 5000.0 && std::max(s.a.x, s.b.x) > 5000.0)
      {
        EXPECT_NEAR(s.a.y, s.b.y, 1e-6) << "a level strut";
        ys.push_back(s.a.y);
      }
    // Sorting pairs the levels whatever the drawing order; as every level drops by the same 1200,
    // the pairs stay matched.
    std::sort(ys.begin(), ys.end());
    return ys;
  };
  const std::vector<double> a = pitLevels(moved), b = pitLevels(kept);
  // Without this check a preview with no strut lines would pass, as the loop would compare
  // nothing.
  ASSERT_FALSE(b.empty());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_NEAR(b[i] - a[i], 1200.0, 1e-6);
}

TEST(StagePreview, TheInstalledListCastsItsSlabsAndWallsFromHalfThePileWidth)
{
  CStageCase fx;
  // The preview casts from half the pile width for every block, unlike the stage section, where
  // blocks of earlier steps start at the full width.
  const double x0 = fx.W() / 2.0;
  // The wall top in metres, so that the depths can be taken from it before the change to
  // millimetres.
  const double T = fx.TopY() / 1000.0;
  const CDRect slab(x0, (T - kStageSlabDepth) * 1000.0, 7500.0,
                    (T - kStageSlabDepth - kStageSlabThick) * 1000.0);
  const CDRect wall(x0, (T - kStageWallTop) * 1000.0, x0 + kStageWallThick * 1000.0,
                    (T - kStageWallBottom) * 1000.0);
  const struct
  {
    const char* name;
    std::initializer_list<double> installed;
    std::vector<CDRect> expected;
  } cases[] = {
      {"nothing installed", {}, {}},
      {"a slab listed twice is drawn twice", {kStageDataSlab, kStageDataSlab}, {slab, slab}},
      {"in list order, supports passed over", {1.0, kStageDataInstallUser, kStageDataSlab}, {wall, slab}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The slab's record is in the removed list in every case, yet the expected slabs remain:
    // removal acts on supports and not on cast blocks.
    const CSkedra dom = fx.DrawPreview(c.installed, {kStageDataSlab});
    const std::vector<CDRect> boxes = HatchBoxes(dom);
    ASSERT_EQ(boxes.size(), c.expected.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_TRUE(SameBox(boxes[i], c.expected[i])) << "block " << i;
  }
}

} // namespace
} // namespace ksar::test
