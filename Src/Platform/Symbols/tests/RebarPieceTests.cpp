// Tests of the rebar pieces: bar shapes, size texts, bar dots, bar marks with leaders, twin-vector
// lines, automatic chains and the schedule with its totals; drawing never changes a record.
#include "ConcSymbol.h"

#include "ArchiveBytes.h"
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"
#include "MarkSkedra.h"
#include "QnBaseDrawStd.h"
#include "Rebar.h"
#include "TwinVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ksar::test::EntitiesOfKind;
using ksar::test::HasLine;
using ksar::test::TextsEqual;

namespace
{

// Builds small bar records and twin vectors, draws them on a fresh canvas and reads the entities
// back by kind, text or end points, so the checks rest on exact geometry. CapMain and CapTie
// supply the records whose lengths, counts and diameters the expected texts and totals come from.
// The mark tests give an object its canvas, then its bars, and only then ask it to draw. The last
// test stores the records as bytes before and after a run through the drawing calls and compares
// the two.
constexpr double kTol = 1e-9;

// Carries an added length with its flag set and sets no second length, so its size texts are an A
// and an E line only. In the schedule it counts as 4 x (1055 + 55) mm = 4.44 m.
CRebar CapMain()
{
  CRebar r;
  r.m_sMark = "1";
  r.m_nTypeRebar = 1;
  r.m_dDia = 19.0;
  r.m_dEa = 4.0;
  r.m_dLengthA = 1055.0;
  r.m_dLengthAdd = 55.0;
  r.m_bLengthAdd = TRUE;
  return r;
}

// The opposite case to CapMain: two lengths, no added length and a fractional count. The schedule
// takes the second length twice, so one bar is 500 + 2 x 700 = 1900 mm and 2.3 bars make 4.37 m.
CRebar CapTie()
{
  CRebar r;
  r.m_sMark = "2";
  r.m_nTypeRebar = 3;
  r.m_dDia = 13.0;
  r.m_dEa = 2.3;
  r.m_dLengthA = 500.0;
  r.m_dLengthB = 700.0;
  return r;
}

// Takes the record by value, so Serialize runs on a copy and the caller's record cannot be altered
// by the measurement itself.
ksar::test::Bytes BytesOf(CRebar r)
{
  return ksar::test::StoreBytes([&](CArchive& ar) { r.Serialize(ar); });
}

CTwinVector Bar(double x1, double y1, double x2, double y2)
{
  return CTwinVector(CVector(x1, y1, 0.0), CVector(x2, y2, 0.0));
}

} // namespace

TEST(RebarDetailBasic, ShapesByCode)
{
  // A start away from x 0 makes the extents show that the shape is placed at the point and not at
  // the origin.
  const CDPoint p(50.0, 0.0);
  const double a = 640.0, b = 410.0;
  // The first length is the perimeter, so 640 gives a radius of about 101.86. The expected extent
  // starts at the point, which puts the circle's centre at (p.x + r, p.y + r) and not at p.
  const double r = a / (2.0 * std::numbers::pi);
  struct Case
  {
    const char* name;
    LONG shape;
    CDRect extent; // empty-canvas extent (0, 0, 0, 0) when nothing is drawn
    int objects;
  };
  // CDRect takes left, top, right, bottom, and top holds the smaller y here. The object count
  // tells apart shapes of equal extent: codes 3 and 17 both fill a by b, but one is three entities
  // and the other a single one.
  const Case cases[] = {
      {"straight bar", 1, CDRect(p.x, p.y, p.x + a, p.y), 1},
      {"bar with a hook at each end", 3, CDRect(p.x, p.y, p.x + a, p.y + b), 3},
      {"closed rectangle of the two lengths", 17, CDRect(p.x, p.y, p.x + a, p.y + b), 1},
      {"closed circle of the first length as perimeter", 81, CDRect(p.x, p.y, p.x + 2 * r, p.y + 2 * r), 1},
      {"unknown shape draws nothing", 99, CDRect(0, 0, 0, 0), 0},
  };
  CRebar rebar;
  rebar.m_dLengthA = a;
  rebar.m_dLengthB = b;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    CConcSymbol().RebarDetailBasic(&canvas, c.shape, p, 1.0, &rebar);
    EXPECT_EQ(canvas.GetObjCount(), c.objects);
    const CDRect e = canvas.GetExtRect();
    EXPECT_NEAR(e.left, c.extent.left, kTol);
    EXPECT_NEAR(e.top, c.extent.top, kTol);
    EXPECT_NEAR(e.right, c.extent.right, kTol);
    EXPECT_NEAR(e.bottom, c.extent.bottom, kTol);
  }
  // The extent alone would also fit another closed shape of that size, so the entity is fetched as
  // a circle and its radius turned back into the perimeter.
  CSkedra canvas;
  CConcSymbol().RebarDetailBasic(&canvas, 81, p, 1.0, &rebar);
  const CSkCircle* circle = EntitiesOfKind(canvas, ESkedraKind::Circle)[0]->As<CSkCircle>();
  EXPECT_NEAR(2.0 * std::numbers::pi * circle->r, a, kTol) << "perimeter equals the first length";
}

TEST(DrawJewonBar, WritesDiameterAndLengthsInTheDrawingNumberFormat)
{
  CSkedra canvas;
  // A null record must draw nothing. The same canvas is used for the real record below, so the
  // final count of 3 covers both calls.
  CConcSymbol().DrawJewonBar(&canvas, nullptr, CDPoint());
  EXPECT_EQ(canvas.GetObjCount(), 0);
  const CRebar main = CapMain();
  CConcSymbol().DrawJewonBar(&canvas, &main, CDPoint(0.0, -2000.0));
  EXPECT_EQ(TextsEqual(canvas, "1 D19").size(), 1u);
  // Lengths get a thousands separator, so 1055 reads 1,055, while the 55 of the added length stays
  // as it is.
  EXPECT_EQ(TextsEqual(canvas, "A=1,055").size(), 1u);
  EXPECT_EQ(TextsEqual(canvas, "E=55").size(), 1u);
  EXPECT_EQ(canvas.GetObjCount(), 3) << "no second length";
}

TEST(DrawPointRebar, OneSectionDotPerPointAtTheBarDiameter)
{
  CDPointArray points;
  points.Add(CDPoint(0, 0));
  points.Add(CDPoint(100, 0));
  points.Add(CDPoint(100, 100));
  CSkedra canvas;
  CQnBaseDrawStd::DrawPointRebar(&canvas, points, 25.0);
  const auto inserts = EntitiesOfKind(canvas, ESkedraKind::Insert);
  ASSERT_EQ(inserts.size(), 3u);
  for (std::size_t i = 0; i < inserts.size(); ++i)
  {
    const CSkInsert* ins = inserts[i]->As<CSkInsert>();
    EXPECT_EQ(ins->strBlock, CString("CSBSEC1"));
    // The block has a diameter of 1, so its insert scale is the bar diameter itself: 25 for a 25
    // mm bar. A change to the block's size would change each dot.
    EXPECT_DOUBLE_EQ(ins->dScaleX, 25.0);
    EXPECT_EQ(ins->p, points[static_cast<INT_PTR>(i)]);
  }
  // The overload taking a record reads the diameter from it, here 13.
  const CRebar tie = CapTie();
  CSkedra other;
  CQnBaseDrawStd::DrawPointRebar(&other, points, &tie);
  EXPECT_DOUBLE_EQ(EntitiesOfKind(other, ESkedraKind::Insert)[0]->As<CSkInsert>()->dScaleX, 13.0);
  // Drawn on the canvas that already holds the three dots of the tie, so a count still at 3 shows
  // that a zero diameter adds nothing.
  CQnBaseDrawStd::DrawPointRebar(&other, points, 0.0);
  EXPECT_EQ(other.GetObjCount(), 3) << "no dots for a zero diameter";
}

TEST(RebarMarkLineSide, CircleTouchesThePointOnTheChosenSide)
{
  struct Case
  {
    const char* name;
    int side;
    CDPoint centre; // in paper mm at dimension scale 1 from the point
  };
  // The centre lies exactly one radius from the point, which is what makes the rim touch it. A
  // side code that is mixed up moves the centre by at least one radius and fails the check.
  const double r = CConcSymbol::kMarkRadius;
  const Case cases[] = {
      {"left", 0, CDPoint(-r, 0)},
      {"right", 1, CDPoint(r, 0)},
      {"below", 2, CDPoint(0, -r)},
      {"above", 3, CDPoint(0, r)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    // The radius is in paper millimetres, so offset and radius both grow by the dimension scale:
    // on the left side the centre is at x = 1000 - 20 r.
    canvas.SetScaleDim(20.0);
    CConcSymbol().RebarMarkLineSide(&canvas, CDPoint(1000, 500), "S", "D16", c.side);
    const auto circles = EntitiesOfKind(canvas, ESkedraKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    const CSkCircle* circle = circles[0]->As<CSkCircle>();
    EXPECT_NEAR(circle->c.x, 1000 + 20 * c.centre.x, kTol);
    EXPECT_NEAR(circle->c.y, 500 + 20 * c.centre.y, kTol);
    EXPECT_DOUBLE_EQ(circle->r, 20 * r);
    EXPECT_EQ(TextsEqual(canvas, "S").size(), 1u);
    EXPECT_EQ(TextsEqual(canvas, "D16").size(), 1u);
  }
}

TEST(MarkSkedra, LeadersRunFromTheMarkedBarsToTheMark)
{
  const double s = 10.0;
  // Two upright bars at x 50 and 950, and below them three level ties at y 350, 650 and 950. The
  // expected leader ends are all derived from these numbers.
  CTwinVectorArray mains;
  mains.Add(Bar(50, 50, 50, 2000));
  mains.Add(Bar(950, 50, 950, 2000));
  CTwinVectorArray ties;
  for (int k = 0; k < 3; ++k)
    ties.Add(Bar(50, 350 + 300 * k, 950, 350 + 300 * k));

  {
    SCOPED_TRACE("position 0: the mark above the bars");
    CSkedra canvas;
    canvas.SetScaleDim(s);
    CMarkSkedra mark;
    mark.SetSkedra(&canvas, nullptr);
    mark.SetRebar(mains, ties, "C", "D25", 1, 0, 0.0);
    mark.MarkRebar(1, 0, 0);
    // The leaders meet midway between the bars, (50 + 950) / 2 = 500, at the mark distance above
    // their top ends at y 2000. The distance is on paper, hence the factor s.
    const CDPoint m(500.0, 2000.0 + CMarkSkedra::kMarkDistance * s);
    EXPECT_TRUE(HasLine(canvas, CDPoint(50, 2000), m));
    EXPECT_TRUE(HasLine(canvas, CDPoint(950, 2000), m));
    EXPECT_EQ(TextsEqual(canvas, "C").size(), 1u);
    const CSkCircle* circle = EntitiesOfKind(canvas, ESkedraKind::Circle)[0]->As<CSkCircle>();
    // The circle sits on top of the meeting point, its centre one radius higher, so the leaders
    // end at the rim and do not run into the mark.
    EXPECT_NEAR(circle->c.y, m.y + CConcSymbol::kMarkRadius * s, kTol);
  }
  {
    SCOPED_TRACE("position 2: one leader across the bars at the offset");
    CSkedra canvas;
    canvas.SetScaleDim(s);
    CMarkSkedra mark;
    mark.SetSkedra(&canvas, nullptr);
    // The ties are now the marked bars and the mains come second. The offset runs along the ties
    // from their start: 50 + 450 = 500. The leader begins on the lowest tie at y 350 and passes
    // the highest at 950 by the mark distance.
    mark.SetRebar(ties, mains, "S", "D16", 1, 2, 450.0);
    mark.MarkRebar(1, 0, 0);
    EXPECT_TRUE(HasLine(canvas, CDPoint(500, 350), CDPoint(500, 950 + CMarkSkedra::kMarkDistance * s)));
    EXPECT_EQ(TextsEqual(canvas, "S").size(), 1u);
    EXPECT_EQ(TextsEqual(canvas, "D16").size(), 1u);
  }
  {
    SCOPED_TRACE("nothing without bars or a canvas");
    CSkedra canvas;
    CMarkSkedra mark;
    // The first MarkRebar has bars but no canvas and must simply return; the second has the canvas
    // but an empty bar array. Neither may leave an entity.
    mark.SetRebar(mains, ties, "C", "D25", 1, 0, 0.0);
    mark.MarkRebar(1, 0, 0);
    mark.SetSkedra(&canvas, nullptr);
    mark.SetRebar(CTwinVectorArray(), ties, "C", "D25", 1, 0, 0.0);
    mark.MarkRebar(1, 0, 0);
    EXPECT_EQ(canvas.GetObjCount(), 0);
  }
}

TEST(MarkSkedra, CapBeamFormLeadsOneLineAtTheRatioOfTheRun)
{
  const double s = 10.0;
  CTwinVectorArray mains; // horizontal, from x 0 to 4 000 at y −50 and −750
  mains.Add(Bar(0, -50, 4000, -50));
  mains.Add(Bar(0, -750, 4000, -750));
  CTwinVectorArray ties; // vertical, from y −750 to −50 at x 500 … 3 500
  for (int j = 1; j < 8; ++j)
    ties.Add(Bar(500.0 * j, -750, 500.0 * j, -50));
  // The ratio picks the place along the bars and the offset is how far the leader passes the last
  // bar. Case one: x = 0.7 x 4000 = 2800, y from -750 to -50 + 100 = 50. Case two: y = -750 + 0.3
  // x 700 = -540, x from 500 to 3500 + 100 = 3600. Case three: x = 1000, y from -50 down to -750 -
  // 60 = -810.
  const struct
  {
    const char* what;
    const CTwinVectorArray& bars;
    double ratio;
    // Leader codes used here are 1 down, 2 up and 3 right; mark codes are 0 above, 1 below and 2
    // beyond the leader's end. The offset is in drawing units and is not multiplied by the
    // dimension scale.
    LONG leader, mark;
    double offset;
    CDPoint from, to;        // the leader
    double circleX, circleY; // the mark circle's centre
  } cases[] = {
      // Across both main bars at 70 % of the run, up, the circle above the leader's end.
      {"horizontal bars, 0.7, across, mark above",
       mains,
       0.7,
       2,
       0,
       100.0,
       {2800, -750},
       {2800, 50},
       2800,
       50 + CConcSymbol::kMarkRadius * s},
      // Across the ties at 30 % of their height, to the right, the circle on at the far end.
      {"vertical bars, 0.3, right, mark at the end",
       ties,
       0.3,
       3,
       2,
       100.0,
       {500, -540},
       {3600, -540},
       3600 + CConcSymbol::kMarkRadius * s,
       -540},
      // Leaving downwards with the mark below.
      {"horizontal bars, 0.25, down, mark below",
       mains,
       0.25,
       1,
       1,
       60.0,
       {1000, -50},
       {1000, -810},
       1000,
       -810 - CConcSymbol::kMarkRadius * s},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    CSkedra canvas;
    canvas.SetScaleDim(s);
    CMarkSkedra mark;
    mark.SetSkedra(&canvas, nullptr);
    // The ratio makes this the eight-argument form; the seven-argument form takes a position code
    // and no ratio.
    mark.SetRebar(c.bars, mains, "1", "D19", c.ratio, c.leader, c.mark, c.offset);
    mark.MarkRebar(1, 0, 0);
    EXPECT_TRUE(HasLine(canvas, c.from, c.to));
    const auto circles = EntitiesOfKind(canvas, ESkedraKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->As<CSkCircle>()->c.x, c.circleX, 1e-6);
    EXPECT_NEAR(circles[0]->As<CSkCircle>()->c.y, c.circleY, 1e-6);
    EXPECT_EQ(TextsEqual(canvas, "1").size(), 1u);
  }
  // The old form after the new one on the same object is the old form again.
  CSkedra before, after;
  before.SetScaleDim(s);
  after.SetScaleDim(s);
  CMarkSkedra fresh, reused;
  fresh.SetSkedra(&before, nullptr);
  fresh.SetRebar(ties, mains, "S", "D16", 1, 2, 450.0);
  fresh.MarkRebar(1, 0, 0);
  reused.SetSkedra(&after, nullptr);
  // Sets the ratio form first and never draws it, so anything it leaves in the object would show
  // up as a difference from the fresh one after the second SetRebar.
  reused.SetRebar(ties, mains, "2", "D13", 0.3, 3, 2, 100.0);
  reused.SetRebar(ties, mains, "S", "D16", 1, 2, 450.0);
  reused.MarkRebar(1, 0, 0);
  EXPECT_EQ(before.GetEntities(), after.GetEntities());
}

TEST(DrawTvArray, OneLinePerTwinVector)
{
  CTwinVectorArray tvs;
  tvs.Add(Bar(0, 0, 100, 0));
  tvs.Add(Bar(100, 0, 100, 50));
  CSkedra canvas;
  CQnBaseDrawStd::DrawTvArray(&canvas, tvs, 0, 0, 0);
  // The two bars meet at (100, 0) and must still stay two separate lines.
  EXPECT_EQ(canvas.GetObjCount(), 2);
  EXPECT_TRUE(HasLine(canvas, CDPoint(0, 0), CDPoint(100, 0)));
  EXPECT_TRUE(HasLine(canvas, CDPoint(100, 0), CDPoint(100, 50)));
}

TEST(AutoDimCont, OneChainOfTheLengthsTurnedAboutItsStart)
{
  CDoubleArray lengths;
  lengths.Add(100.0);
  lengths.Add(200.0);
  lengths.Add(150.0);
  // The upper texts have one entry per length but the lower ones stop after two, so a text array
  // shorter than the lengths has to be accepted.
  CStringArray upper, lower;
  upper.Add("A");
  upper.Add("");
  upper.Add("");
  lower.Add("");
  lower.Add("LOW");
  CSkedra canvas;
  const CDPoint start(300.0, 40.0);
  const double total = CQnBaseDrawStd::AutoDimCont(&canvas, start, lengths, upper, lower, 1, "TOP", -1.0, 0,
                                                   1, 0, 1, 0, 1, 1, 90.0, 1, "", 0.0, "", 0);
  // The return value is the sum of the lengths, 100 + 200 + 150, and the turn does not affect it.
  EXPECT_DOUBLE_EQ(total, 450.0);
  const auto chains = EntitiesOfKind(canvas, ESkedraKind::Chain);
  ASSERT_EQ(chains.size(), 1u);
  const CSkChain* chain = chains[0]->As<CSkChain>();
  ASSERT_EQ(chain->steps.size(), 3u);
  EXPECT_EQ(chain->steps[0].eKind, ESkedraStepKind::Plain);
  EXPECT_EQ(chain->steps[0].strUpper, CString("A"));
  // The middle step, the one with a lower text, is the only one of kind Extend; the steps on both
  // sides stay Plain.
  EXPECT_EQ(chain->steps[1].eKind, ESkedraStepKind::Extend);
  EXPECT_EQ(chain->steps[1].strLower, CString("LOW"));
  EXPECT_EQ(chain->steps[2].eKind, ESkedraStepKind::Plain);
  // The chain keeps its own start and a separate placement. Applying one to the other must give
  // back the start passed in, since the turn is about that point.
  const CDPoint turnedStart = chain->place.Apply(chain->start);
  EXPECT_NEAR(turnedStart.x, start.x, kTol);
  EXPECT_NEAR(turnedStart.y, start.y, kTol);
  const CDPoint alongX = chain->place.ApplyVector(CDPoint(1, 0));
  EXPECT_NEAR(alongX.x, 0.0, kTol);
  EXPECT_NEAR(alongX.y, 1.0, kTol) << "turned 90 degrees counter-clockwise";
}

TEST(DrawRebarTable, TotalsOfTwoRecords)
{
  CRebar main = CapMain();
  CRebar tie = CapTie();
  CTypedPtrArray<CObArray, CRebar*> rebars;
  rebars.Add(&main);
  // A null entry between the two records must be passed over without ending the run, or the tie
  // would be missing from the totals.
  rebars.Add(nullptr);
  rebars.Add(&tie);
  // Starting at -1 shows that each total is really written, as none of the expected values is
  // negative.
  double count = -1, length = -1, weight = -1, weightExtra = -1, rate = -1;
  CSkedra canvas;
  CQnBaseDrawStd::DrawRebarTable(&canvas, 0, 5, CDPoint(), count, length, weight, weightExtra, rate, rebars,
                                 3000.0, 0, "", nullptr, 1, 1);
  // Main: 4 bars of 1055 + 55 mm at 2.25 kgf/m; tie: 2.3 bars of 500 + 2 x 700 mm at 0.995 kgf/m.
  const double len1 = 4.0 * (1055.0 + 55.0) / 1000.0;
  const double len2 = 2.3 * (500.0 + 2.0 * 700.0) / 1000.0;
  // In numbers 4.44 m x 2.25 + 4.37 m x 0.995 = 9.99 + 4.348 = 14.338 kgf. The rate is a fraction
  // added on top, so the extra weight is this times (1 + rate).
  const double w = len1 * 2.25 + len2 * 0.995;
  EXPECT_NEAR(count, 6.3, kTol);
  EXPECT_NEAR(length, len1 + len2, kTol);
  EXPECT_NEAR(weight, w, kTol);
  EXPECT_NEAR(rate, CQnBaseDrawStd::kRebarExtraRate, kTol);
  EXPECT_NEAR(weightExtra, w * (1.0 + rate), kTol);
  EXPECT_EQ(TextsEqual(canvas, "1,055").size(), 1u);
  EXPECT_EQ(TextsEqual(canvas, "D19").size(), 1u);
  EXPECT_EQ(TextsEqual(canvas, "D13").size(), 1u);
  EXPECT_GT(canvas.GetObjCount(), 0);

  double c2 = 0, l2 = 0, w2 = 0, we2 = 0, r2 = 0;
  // Without a canvas the call still fills in the totals, and they must match the drawn run
  // exactly, not just within a tolerance.
  CQnBaseDrawStd::DrawRebarTable(nullptr, 0, 5, CDPoint(), c2, l2, w2, we2, r2, rebars, 3000.0);
  EXPECT_EQ(c2, count) << "the totals do not need a canvas";
  EXPECT_EQ(w2, weight);
}

TEST(RebarPieces, DrawingNeverChangesTheRecords)
{
  CRebar main = CapMain();
  CRebar tie = CapTie();
  // Both snapshots must be taken before the first drawing call, or a change made by that call
  // would be in both sides of the comparison.
  const auto mainBefore = BytesOf(main);
  const auto tieBefore = BytesOf(tie);
  CSkedra canvas;
  canvas.SetScaleDim(20.0);
  const CConcSymbol symbol;
  symbol.RebarDetailBasic(&canvas, tie.m_nTypeRebar, CDPoint(1000, 0), 1.0, &tie);
  symbol.DrawJewonBar(&canvas, &tie, CDPoint(0, -400));
  symbol.RebarDetailBasic(&canvas, main.m_nTypeRebar, CDPoint(1000, 0), 1.0, &main);
  symbol.DrawJewonBar(&canvas, &main, CDPoint(0, -400));
  CDPointArray points;
  points.Add(CDPoint());
  CQnBaseDrawStd::DrawPointRebar(&canvas, points, &main);
  CTypedPtrArray<CObArray, CRebar*> rebars;
  rebars.Add(&main);
  rebars.Add(&tie);
  double t1, t2, t3, t4, t5;
  CQnBaseDrawStd::DrawRebarTable(&canvas, 0, 5, CDPoint(), t1, t2, t3, t4, t5, rebars, 3000.0);
  EXPECT_EQ(BytesOf(main), mainBefore);
  EXPECT_EQ(BytesOf(tie), tieBefore);
}
