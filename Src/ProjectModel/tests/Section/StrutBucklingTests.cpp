// Buckling lengths of struts: the fixed length of a strut between two walls from the restraint
// chains of the section, and the corner-strut length from its dividing points, with the texts.
#include "Section/StrutBuckling.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{

CDoubleArray Array(std::initializer_list<double> values)
{
  CDoubleArray arr;
  for (double v : values)
    arr.Add(v);
  return arr;
}

// Spans as the section builds them: first rule from E then H, second rule from F, E, H.
CDoubleArray RuleSpans(const CDoubleArray& f, const CDoubleArray& e, const CDoubleArray& h, int bFirstRule)
{
  // The order is F, E, H so that the first rule can skip F by starting one entry further on.
  // Positions found in several lists, such as the wall at 0, must merge into one or they would
  // leave zero spans.
  const CDoubleArray* lists[] = {&f, &e, &h};
  CDoubleArray merged;
  CDoubleArray spans;
  if (bFirstRule)
    MergeRestraints(merged, lists + 1, 2, 1e-10);
  else
    MergeRestraints(merged, lists, 3, 1e-10);
  GetSpans(merged, spans);
  return spans;
}

TEST(FixedStrutLength, WorkedExamplesBetweenTwoWalls)
{
  // Walls 20000 apart, side-pile widths 300, wale flange 300, strut middle piles at 6000 and 14000.
  const CDoubleArray e = Array({0.0, 20000.0});
  const CDoubleArray h = Array({0.0, 6000.0, 14000.0, 20000.0});
  const CDoubleArray f = Array({0.0, 3000.0, 17000.0, 20000.0});
  const CDoubleArray noStiff = Array({0.0, 20000.0});

  CString text = "as passed";
  const double first = GetFixedStrutLengthFromSpans(RuleSpans(noStiff, e, h, 1), 300, 300, 300, 20000, 1, text);
  // The merged positions give spans of 6000, 8000 and 6000. The inner one governs and is taken
  // whole, without the end deductions, and under the first rule it leaves the text alone.
  EXPECT_DOUBLE_EQ(first, 8000.0);
  EXPECT_EQ(text, "as passed");

  text = "as passed";
  const double second = GetFixedStrutLengthFromSpans(RuleSpans(f, e, h, 0), 300, 300, 300, 20000, 0, text);
  // The stiffeners only split the outer parts, giving 3000, 3000, 8000, 3000, 3000, so the same
  // span governs. The second rule adds the factor 1.5 and writes the text in metres.
  EXPECT_DOUBLE_EQ(second, 8000.0 * 1.5);
  EXPECT_EQ(text, "8.000 × 1.5");
}

TEST(FixedStrutLength, EndSpansAndTheClearLength)
{
  struct Case
  {
    const char* name;
    CDoubleArray spans;
    double w1;
    double w2;
    double b;
    int bFirstRule;
    double expect;
    const char* text;
  };
  // An end span loses the pile width on its side and b once: 9000 - 400 - 200 = 8400, then × 1.5.
  // A single span touches both walls and loses both widths and b twice: 20000 - 300 - 250 - 600 =
  // 18850.
  const Case cases[] = {
      {"equal end scores: the last wins and names w2", Array({5000, 2000, 5000}), 300, 300, 200, 1, 4500,
       "5.000 - 0.300 - 0.200"},
      {"first end span governs under the second rule", Array({9000, 2000, 5000}), 400, 300, 200, 0,
       (9000 - 400 - 200) * 1.5, "(9.000 - 0.400 - 0.200) × 1.5"},
      {"no restraint between the walls gives the clear length", Array({20000}), 300, 250, 300, 1,
       20000 - 300 - 250 - 600, "20.000 - 0.300 - 0.250 - 0.300*2"},
      {"a wale without a section counts b = 0", Array({20000}), 300, 300, 0, 0, 19400,
       "20.000 - 0.300 - 0.300 - 0.000*2"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The starting text shows whether the call wrote one; each of these cases must replace it.
    CString text = "untouched";
    const double d = GetFixedStrutLengthFromSpans(c.spans, c.w1, c.w2, c.b, 20000, c.bFirstRule, text);
    EXPECT_DOUBLE_EQ(d, c.expect);
    EXPECT_EQ(text, c.text);
  }
}

TEST(CornerStrutLength, SpansIncludeBothEnds)
{
  CDoubleArray spans;
  GetCornerSpans(Array({3.0, 7.0}), 10.0, spans);
  ASSERT_EQ(spans.GetSize(), 3);
  EXPECT_DOUBLE_EQ(spans[0], 3.0);
  EXPECT_DOUBLE_EQ(spans[1], 4.0);
  EXPECT_DOUBLE_EQ(spans[2], 3.0);
  // No dividers means no spans at all, not one span of 10, and the three spans of the call before
  // must be gone.
  GetCornerSpans(CDoubleArray(), 10.0, spans);
  EXPECT_EQ(spans.GetSize(), 0);
}

TEST(CornerStrutLength, ByAxisAndDividers)
{
  struct Case
  {
    const char* name;
    CDoubleArray vStiff;
    CDoubleArray midPile;
    int bStrong;
    double expect;
    const char* text;
  };
  // Both widths and twice the depth come off the full length: 10 - 0.3 - 0.3 - 0.6 = 8.8. It is
  // the answer when the chosen axis has no dividers.
  const double plain = 10.0 - 0.3 - 0.3 - 0.6;
  // The strong axis looks at the piles only, so a stiffener at 3.0 changes nothing there. Piles at
  // 2 and 8 give spans 2, 6, 2 and the inner 6 beats the ends at 1.4; piles at 6 and 8 give 6, 2,
  // 2 and the end wins with 5.4.
  const Case cases[] = {
      {"no dividers, weak axis: plain length", {}, {}, 0, plain, "10.000 - 0.300 - 0.300 - 0.300*2"},
      {"no piles, strong axis: plain length", Array({3.0}), {}, 1, plain, "10.000 - 0.300 - 0.300 - 0.300*2"},
      {"one stiffener at 3.0, weak axis", Array({3.0}), {}, 0, (7.0 - 0.6) * 1.5, "(7.000 - 0.300 - 0.300) / 1.5"},
      {"two stiffeners, weak axis: inner span doubled", Array({3.0, 4.0}), {}, 0, (6.0 - 0.6) * 1.5,
       "(6.000 - 0.300 - 0.300) / 1.5"},
      {"two stiffeners close together count once", Array({3.0, 3.0 + 1e-12}), {}, 0, (7.0 - 0.6) * 1.5,
       "(7.000 - 0.300 - 0.300) / 1.5"},
      {"two piles, strong axis: governing inner span writes its text", {}, Array({2.0, 8.0}), 1, 6.0, "6.000"},
      {"two piles, strong axis: end span", {}, Array({6.0, 8.0}), 1, 6.0 - 0.6, "6.000 - 0.300 - 0.300"},
      {"piles, weak axis over all dividers", Array({5.0}), Array({2.0}), 0, 5.0 - 0.6, "(5.000 - 0.300 - 0.300) / 1.5"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SCornerStrutInput in;
    // Lengths go in as metres here and appear so in the text, unlike the fixed-length tests, which
    // pass millimetres.
    in.dL = 10.0;
    in.dW1 = 0.3;
    in.dW2 = 0.3;
    in.dH = 0.3;
    in.arrVStiff = c.vStiff;
    in.arrMidPile = c.midPile;
    CString text = "untouched";
    EXPECT_NEAR(GetCornerStrutLength(in, c.bStrong, text), c.expect, 1e-12);
    EXPECT_EQ(text, c.text);
  }
}

TEST(CornerStrutLength, WeakAxisWithoutAPositiveSpanTakesTheLargestValue)
{
  SCornerStrutInput in;
  in.dL = 1.0;
  in.dW1 = 0.4;
  in.dW2 = 0.4;
  in.dH = 0.3;
  in.arrVStiff = Array({0.5});
  CString text;
  // Both end spans (0.5) are shorter than w + H (0.7): the largest weighted value -0.3 stands, as it
  // is above the plain length -0.4.
  EXPECT_NEAR(GetCornerStrutLength(in, 0, text), -0.2 * 1.5, 1e-12);
  // The negative length is handed back as it is, not cut to zero, and the text still describes the
  // end span it came from.
  EXPECT_EQ(text, "(0.500 - 0.400 - 0.300) / 1.5");
}

} // namespace
