// Tests of the rescale-once rule and the scale properties of the kitchen sink: drawn at s and 3s the
// model geometry is the same and every paper size is 3x; rescaled by k it equals the sink drawn
// with coordinates x k at k x s.
#include "CanvasKitchenSink.h"
#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "Model/HatchPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using ksar::test::AllParts;
using ksar::test::EntitiesOfKind;

namespace
{

TEST(SkedraRescale, EverythingScalesOnceAboutTheOrigin)
{
  CSkedra canvas;
  canvas.SetScaleDim(2.0);
  canvas.LineTo(10, 20, 30, 40);
  canvas.TextOut(5, 5, "T");
  canvas.Circle(1, 1, 3);
  canvas.RedrawByScale(2.0, 1);
  EXPECT_EQ(canvas.GetObj(0).As<CSkLine>()->p2, CDPoint(60, 80));
  EXPECT_EQ(canvas.GetObj(1).As<CSkText>()->dHeight, 2.5 * 2.0 * 2.0);
  EXPECT_EQ(canvas.GetObj(2).As<CSkCircle>()->r, 6.0);
  EXPECT_EQ(canvas.GetObj(0).attr.dLTScale, 40.0);
  // The canvas's own settings stay.
  EXPECT_EQ(canvas.GetScaleDim(), 2.0);
  EXPECT_EQ(canvas.GetTextHeight(0), 2.5);

  // A second rescale leaves the rescaled entities alone but scales new ones.
  canvas.LineTo(1, 1, 2, 2);
  canvas.RedrawByScale(3.0, 1);
  EXPECT_EQ(canvas.GetObj(0).As<CSkLine>()->p2, CDPoint(60, 80));
  EXPECT_EQ(canvas.GetObj(3).As<CSkLine>()->p2, CDPoint(6, 6));

  // The marks travel with copies and merges; clearing them allows another rescale.
  CSkedra parent;
  parent += canvas;
  parent.RedrawByScale(10.0, 1);
  EXPECT_EQ(parent.GetObj(0).As<CSkLine>()->p2, CDPoint(60, 80));
  parent.ClearRescaleMarks();
  parent.RedrawByScale(0.5, 1);
  EXPECT_EQ(parent.GetObj(0).As<CSkLine>()->p2, CDPoint(30, 40));
}

TEST(SkedraRescale, InvalidFactorsDoNothing)
{
  for (double f : {0.0, -2.0, std::nan(""), HUGE_VAL})
  {
    SCOPED_TRACE(f);
    CSkedra canvas;
    canvas.LineTo(0, 0, 1, 1);
    canvas.RedrawByScale(f, 1);
    EXPECT_EQ(canvas.GetObj(0).As<CSkLine>()->p2, CDPoint(1, 1));
    EXPECT_FALSE(canvas.GetObj(0).bRescaled);
  }
}

TEST(SkedraRescale, RescaledSinkEqualsTheSinkDrawnLarger)
{
  const double s = 2.0, k = 3.0;
  CSkedra rescaled;
  ksar::test::DrawKitchenSink(rescaled, s);
  rescaled.RedrawByScale(k, 1);
  CSkedra drawn;
  ksar::test::DrawKitchenSink(drawn, k * s, k);
  // The rescaled canvas keeps its own scale; compare the entity lines only.
  const std::string a = DumpSkedra(rescaled).str(), b = DumpSkedra(drawn).str();
  EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
  CSkedraDumpOptions exploded;
  exploded.bExploded = true;
  const std::string c = DumpSkedra(rescaled, exploded).str(), d = DumpSkedra(drawn, exploded).str();
  EXPECT_EQ(c.substr(c.find('\n')), d.substr(d.find('\n')));
}

TEST(SkedraRescale, PaperSizesFollowTheDimensionScaleModelGeometryDoesNot)
{
  CSkedra one, three;
  ksar::test::DrawKitchenSink(one, 1.0);
  ksar::test::DrawKitchenSink(three, 3.0);
  ASSERT_EQ(one.GetObjCount(), three.GetObjCount());

  // Model geometry: lines of the figure, arcs, circles, hatch boundaries are identical.
  for (int i = 0; i < one.GetObjCount(); ++i)
  {
    const CSkedraEntity& a = one.GetObj(i);
    const CSkedraEntity& b = three.GetObj(i);
    if (a.attr.nEnvCode != 40 && a.attr.nEnvCode != 41)
      continue;
    if (const CSkBreakMark* m = a.As<CSkBreakMark>())
    {
      EXPECT_EQ(m->p1, b.As<CSkBreakMark>()->p1);
      EXPECT_DOUBLE_EQ(b.As<CSkBreakMark>()->dHalfHeight, 3.0 * m->dHalfHeight); // paper size
    }
    else if (const CSkTerminator* t = a.As<CSkTerminator>())
      EXPECT_DOUBLE_EQ(b.As<CSkTerminator>()->dSize, 3.0 * t->dSize);
    else if (const CSkHatch* h = a.As<CSkHatch>())
    {
      EXPECT_EQ(h->loops, b.As<CSkHatch>()->loops);
      const CSkedraHatchPatternTable table;
      const CSkedraHatchPattern& p = table.Resolve(h->strPattern);
      const double sa = EffectiveHatchSpacing(p, h->dDimScale, h->dScale, 200.0, 60.0);
      const CSkHatch& hb = *b.As<CSkHatch>();
      EXPECT_DOUBLE_EQ(EffectiveHatchSpacing(p, hb.dDimScale, hb.dScale, 200.0, 60.0), 3.0 * sa);
    }
    else
      EXPECT_EQ(a.geom, b.geom);
  }

  // Texts, terminators, text circles and the shadow band are 3x larger.
  const std::vector<CSkedraEntity> pa = AllParts(one), pb = AllParts(three);
  ASSERT_EQ(pa.size(), pb.size());
  int checked = 0;
  for (std::size_t i = 0; i < pa.size(); ++i)
  {
    if (const CSkText* t = pa[i].As<CSkText>())
    {
      EXPECT_DOUBLE_EQ(pb[i].As<CSkText>()->dHeight, 3.0 * t->dHeight);
      ++checked;
    }
    if (const CSkTerminator* t = pa[i].As<CSkTerminator>())
    {
      EXPECT_DOUBLE_EQ(pb[i].As<CSkTerminator>()->dSize, 3.0 * t->dSize);
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
  const auto circlesA = EntitiesOfKind(one, ESkedraKind::TextCircle),
             circlesB = EntitiesOfKind(three, ESkedraKind::TextCircle);
  ASSERT_EQ(circlesA.size(), 2u);
  for (std::size_t i = 0; i < circlesA.size(); ++i)
    EXPECT_DOUBLE_EQ(circlesB[i]->As<CSkTextCircle>()->dRadius,
                     3.0 * circlesA[i]->As<CSkTextCircle>()->dRadius);

  // The shadow band of the table.
  const auto bandWidth = [](const CSkedra& canvas) {
    for (const CSkedraEntity& e : canvas.GetEntities())
      if (const CSkSolid* s = e.As<CSkSolid>(); s && s->dParamA == 255.0)
        return s->p[1].x - s->p[0].x;
    return 0.0;
  };
  EXPECT_GT(bandWidth(one), 0.0);
  EXPECT_DOUBLE_EQ(bandWidth(three), 3.0 * bandWidth(one));

  // The row pitch of the chains: the TOP chain's row line lies 3x as far out.
  const CSkChain* ca = ksar::test::FindChain(one, ESkedraSide::Top, 0);
  const CSkChain* cb = ksar::test::FindChain(three, ESkedraSide::Top, 0);
  ASSERT_TRUE(ca && cb);
  EXPECT_EQ(ca->start, cb->start);
  EXPECT_DOUBLE_EQ(cb->style.dScale * cb->style.dRowPitch, 3.0 * ca->style.dScale * ca->style.dRowPitch);
}

TEST(SkedraPurity, SameFigureOnFourThreadsGivesFourEqualDumps)
{
  std::vector<std::string> dumps(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back(
        [&dumps, i]
        {
          CSkedra canvas;
          ksar::test::DrawKitchenSink(canvas, 5.0);
          canvas.Rotate(0.3, 10.0, 10.0);
          canvas.TrimByRect(CDRect(0.0, 0.0, 1000.0, 600.0), 0);
          CSkedraDumpOptions exploded;
          exploded.bExploded = true;
          dumps[static_cast<std::size_t>(i)] = DumpSkedra(canvas, exploded).str();
        });
  for (std::thread& t : threads)
    t.join();
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(dumps[0], dumps[static_cast<std::size_t>(i)]);
}

} // namespace
