// Tests of reading DXF files into a canvas: texts and their codes, curves flattened, hatches with edge
// boundaries, arrays, colours and layers; and the corrupt-input table, where every case returns FALSE,
// leaves the canvas unchanged and gives a message.
#include "CanvasQuery.h"
#include "DxfCanvasReader.h"
#include "DxfException.h"
#include "DxfText.h"
#include "DxfWriter.h"
#include "Dump/SkedraDump.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using ksar::test::DxfBlock;
using ksar::test::DxfFile;
using ksar::test::DxfPairs;
using ksar::test::EntitiesOfKind;

namespace
{

// Feeds small DXF texts, built from group code and value pairs, to the reader and checks the
// canvas that comes out. The tests of good input parse in memory through Read, so a failure
// surfaces as an exception. The corrupt-input table goes through real files and DxfIn instead,
// since that call reports by return value and message and works on a canvas that already has
// content. Each test builds its own input and canvas, so they share no state and can run in any
// order.
constexpr double kTol = 1e-9;

// Parses from memory under the fixed name "test.dxf". A reader error is not caught here: it
// reaches the test as CDxfException, which ErrorsNameTheLineAndKeepTheRawBytes depends on.
CSkedra Read(const std::string& dxf)
{
  return DxfReadBytes(dxf, "test.dxf");
}

TEST(DxfCanvasReader, TextCodesAreDecoded)
{
  // The TEXT covers the percent codes, a \U+ escape and "%%%", which stands for one percent sign.
  // The MTEXT splits its string: the group 3 chunk comes first and group 1 ends it, so the chunks
  // must be joined in file order with the trailing space of the first one kept.
  const CSkedra c = Read(DxfFile(
      DxfPairs(
          {{0, "TEXT"}, {8, "T"}, {10, "1"}, {20, "2"}, {40, "3"}, {1, "%%c300 %%d %%p5 \\U+AC00 %%%"}}) +
      DxfPairs({{0, "MTEXT"},
                {8, "T"},
                {10, "0"},
                {20, "0"},
                {40, "2.5"},
                {71, "5"},
                {3, "{\\fArial|b0;\\C1;흙막이}\\P두번째 "},
                {1, "\\S1^2; \\\\끝\\~\\{x\\}"}})));
  const auto texts = EntitiesOfKind(c, ESkedraKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->As<CSkText>()->strText, "Ø300 ° ±5 가 %");
  EXPECT_EQ(texts[0]->As<CSkText>()->dHeight, 3.0);
  const CSkText& m = *texts[1]->As<CSkText>();
  // The font and colour codes and their braces vanish, \P becomes a line break, the stack \S1^2;
  // becomes 1/2 and \~ a space, while escaped backslashes and braces stay as characters.
  EXPECT_EQ(m.strText, "흙막이\n두번째 1/2 \\끝 {x}");
  // Attachment point 5 is the middle centre of the 3 by 3 grid counted from the top left, hence
  // horizontal 1 and vertical 2.
  EXPECT_EQ(m.nAlignH, 1);
  EXPECT_EQ(m.nAlignV, 2);
}

TEST(DxfCanvasReader, AlignedTextStandsOnItsAlignmentPoint)
{
  // Groups 72 and 73 are not zero, so the text stands on its second point (11, 21) and the first
  // point (0, 0) must not be used. Group 73 follows another subclass marker and still has to reach
  // the same text.
  const CSkedra c = Read(DxfFile(DxfPairs({{0, "TEXT"},
                                           {10, "0"},
                                           {20, "0"},
                                           {11, "50"},
                                           {21, "10"},
                                           {40, "2"},
                                           {1, "R"},
                                           {50, "90"},
                                           {72, "2"},
                                           {100, "AcDbText"},
                                           {73, "3"}})));
  const CSkText& t = *c.GetObj(0).As<CSkText>();
  EXPECT_EQ(t.p, CDPoint(50, 10));
  EXPECT_EQ(t.nAlignH, 2);
  EXPECT_EQ(t.nAlignV, 3);
  EXPECT_EQ(t.dAngle, 90.0);
}

TEST(DxfCanvasReader, CurvesAreFlattened)
{
  // A half circle of radius 5 by a bulge of 1, and a quadratic spline with its middle at
  // (P0 + 2 P1 + P2) / 4.
  const CSkedra c = Read(DxfFile(
      DxfPairs(
          {{0, "LWPOLYLINE"}, {90, "2"}, {70, "0"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "10"}, {20, "0"}}) +
      DxfPairs({{0, "SPLINE"}, {70, "0"},  {71, "2"}, {72, "6"},  {73, "3"}, {40, "0"}, {40, "0"},
                {40, "0"},     {40, "1"},  {40, "1"}, {40, "1"},  {10, "0"}, {20, "0"}, {30, "0"},
                {10, "5"},     {20, "10"}, {30, "0"}, {10, "10"}, {20, "0"}, {30, "0"}})));
  ASSERT_EQ(c.GetObjCount(), 2);
  const CSkPolyline& arc = *c.GetObj(0).As<CSkPolyline>();
  // Enough vertices are required first, so that the loop and the middle vertex below really test a
  // curve and not just its end points.
  ASSERT_GT(arc.vertices.size(), 10u);
  for (const CSkPolyVertex& v : arc.vertices)
    EXPECT_NEAR((v.p - CDPoint(5, 0)).GetLength(), 5.0, 1e-9);
  EXPECT_LT(arc.vertices[arc.vertices.size() / 2].p.y,
            0.0); // counter-clockwise from (0,0) to (10,0) runs below
  const CSkPolyline& spline = *c.GetObj(1).As<CSkPolyline>();
  // With the knots 0 0 0 1 1 1 the middle vertex is expected at parameter 0.5: x = (0 + 2*5 + 10)
  // / 4 = 5 and y = (0 + 2*10 + 0) / 4 = 5.
  const CDPoint middle = spline.vertices[spline.vertices.size() / 2].p;
  EXPECT_NEAR(middle.x, 5.0, 1e-9);
  EXPECT_NEAR(middle.y, 5.0, 1e-9);
}

TEST(DxfCanvasReader, HatchWithEdgeBoundaryAndPatternLines)
{
  // A boundary of two line edges and a half-circle arc edge; one pattern line family at 45 degrees.
  const CSkedra c = Read(DxfFile(
      DxfPairs({{0, "HATCH"}, {8, "H"},  {10, "0"}, {20, "0"},  {30, "0"},  {2, "ANSI31"}, {70, "0"},
                {71, "0"},    {91, "1"}, {92, "1"}, {93, "3"},  {72, "1"},  {10, "0"},     {20, "0"},
                {11, "10"},   {21, "0"}, {72, "2"}, {10, "10"}, {20, "5"},  {40, "5"},     {50, "270"},
                {51, "90"},   {73, "1"}, {72, "1"}, {10, "10"}, {20, "10"}, {11, "0"},     {21, "10"},
                {97, "0"},    {75, "0"}, {76, "1"}, {52, "0"},  {41, "1"},  {77, "0"},     {78, "1"},
                {53, "45"},   {43, "0"}, {44, "0"}, {45, "-2"}, {46, "2"},  {79, "0"},     {98, "0"}})));
  ASSERT_EQ(c.GetObjCount(), 1);
  const CSkHatch& h = *c.GetObj(0).As<CSkHatch>();
  ASSERT_EQ(h.loops.size(), 1u);
  // The arc edge has its centre at (10, 5), radius 5, and runs from 270 to 90 degrees through 0,
  // so its rightmost point is 10 + 5 = 15. An arc taken the other way round would leave the
  // maximum at 10.
  const CSkedraExtent e = c.GetExtent();
  EXPECT_NEAR(e.dMaxX, 15.0, 1e-9); // the arc bulges to x = 15
  ASSERT_TRUE(h.ownPattern.has_value());
  ASSERT_EQ(h.ownPattern->lines.size(), 1u);
  // The file gives the offset between lines as (-2, 2) in drawing axes. Split along the 45 degree
  // direction it has no component, so the shift is 0; across it the length is sqrt(4 + 4) = 2 *
  // sqrt(2), the spacing.
  EXPECT_NEAR(h.ownPattern->lines[0].dSpacing, 2.0 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(h.ownPattern->lines[0].dShift, 0.0, 1e-12);
}

TEST(DxfCanvasReader, ArraysColoursAndDimensions)
{
  // The array has 3 columns 10 apart and 2 rows 20 apart. The three lines differ only in how they
  // give their colour: 256 for by layer, 0 for by block, and a true colour in group 420.
  const std::string blocks =
      DxfBlock("B", DxfPairs({{0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}})) +
      DxfBlock("*D1", DxfPairs({{0, "LINE"}, {8, "0"}, {10, "5"}, {20, "5"}, {11, "6"}, {21, "5"}}));
  const CSkedra c = Read(DxfFile(
      DxfPairs({{0, "INSERT"},
                {8, "A"},
                {2, "B"},
                {10, "0"},
                {20, "0"},
                {70, "3"},
                {71, "2"},
                {44, "10"},
                {45, "20"}}) +
          DxfPairs({{0, "LINE"}, {8, "A"}, {62, "256"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) +
          DxfPairs({{0, "LINE"}, {8, "A"}, {62, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) +
          DxfPairs({{0, "LINE"}, {8, "A"}, {420, "16711680"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}) +
          DxfPairs({{0, "DIMENSION"}, {8, "A"}, {2, "*D1"}, {10, "0"}, {20, "0"}}),
      blocks));
  const auto inserts = EntitiesOfKind(c, ESkedraKind::Insert);
  ASSERT_EQ(inserts.size(), 7u); // 3 x 2 array cells and the dimension's block
  // The sixth insert is the last cell, column 2 and row 1: (2 * 10, 1 * 20) = (20, 20).
  EXPECT_EQ(inserts[5]->As<CSkInsert>()->p, CDPoint(20, 20));
  // A dimension is read as an insert of the block that holds its drawn picture.
  EXPECT_EQ(inserts[6]->As<CSkInsert>()->strBlock, "*D1");
  const auto lines = EntitiesOfKind(c, ESkedraKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  // By layer becomes -1 and by block stays 0. The true colour 16711680 is 0xFF0000, which is
  // matched to an index.
  EXPECT_EQ(lines[0]->GetColour(), -1);
  EXPECT_EQ(lines[1]->GetColour(), 0);
  EXPECT_EQ(lines[2]->GetColour(), 1); // pure red is index 1
}

TEST(DxfCanvasReader, CorruptFilesLeaveTheCanvasUnchanged)
{
  ksar::test::TempDir dir;
  CSkedra sample;
  sample.LineTo(0, 0, 10, 10);
  sample.TextOut(0, 0, "흙막이");
  const std::string valid = DxfWriteToString(sample);
  // The seed is fixed, so the noise is the same in every run and a failure can be repeated.
  std::mt19937 random(1234);
  std::string noise(4096, '\0');
  for (char& ch : noise)
    ch = static_cast<char>(random() & 0xFF);
  std::string deep;
  // Builds a chain in which B1 inserts B2 and so on down to B20, which holds a line. No block
  // repeats, so the refusal must come from the depth and not from the cycle check.
  for (int i = 1; i <= 20; ++i)
  {
    CString name, inner;
    name.Format("B%d", i);
    inner.Format("B%d", i + 1);
    deep +=
        DxfBlock(name.str(), i < 20 ? DxfPairs({{0, "INSERT"}, {2, inner.str()}, {10, "0"}, {20, "0"}})
                                    : DxfPairs({{0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}}));
  }
  struct Case
  {
    const char* name;
    std::string bytes;
  };
  // Each row aims at one kind of fault. The array asks for 2000 * 2000 = 4,000,000 cells; 1e308 is
  // a finite double and so differs from the NaN row; "1,5" has a decimal comma. The binary row
  // passes its length of 22 because the literal contains a null character, at which a plain string
  // constructor would stop.
  const Case cases[] = {
      {"truncated", valid.substr(0, valid.size() / 2)},
      {"huge group value",
       DxfFile(DxfPairs({{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, std::string(70000, 'x')}}))},
      {"block cycle", DxfFile(DxfPairs({{0, "INSERT"}, {2, "A"}, {10, "0"}, {20, "0"}}),
                              DxfBlock("A", DxfPairs({{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}})) +
                                  DxfBlock("B", DxfPairs({{0, "INSERT"}, {2, "A"}, {10, "0"}, {20, "0"}})))},
      {"20-deep nesting", DxfFile(DxfPairs({{0, "INSERT"}, {2, "B1"}, {10, "0"}, {20, "0"}}), deep)},
      {"array over two million",
       DxfFile(DxfPairs({{0, "INSERT"}, {2, "B"}, {10, "0"}, {20, "0"}, {70, "2000"}, {71, "2000"}}),
               DxfBlock("B", DxfPairs({{0, "POINT"}, {10, "0"}, {20, "0"}})))},
      {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string(100, '\0')},
      {"invalid UTF-8 bytes",
       DxfFile(DxfPairs({{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "A\xFF\xFE"}}))},
      {"invalid CP949 bytes",
       DxfFile(DxfPairs({{0, "TEXT"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "A\x80"}}), "", "AC1015")},
      {"1e308 coordinate", DxfFile(DxfPairs({{0, "LINE"}, {10, "1e308"}, {20, "0"}, {11, "1"}, {21, "1"}}))},
      {"NaN coordinate", DxfFile(DxfPairs({{0, "LINE"}, {10, "nan"}, {20, "0"}, {11, "1"}, {21, "1"}}))},
      {"number that does not parse", DxfFile(DxfPairs({{0, "CIRCLE"}, {10, "1,5"}, {20, "0"}, {40, "1"}}))},
      {"empty file", std::string()},
      {"random bytes", noise},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File("bad.dxf");
    ksar::test::WriteAll(path, c.bytes);
    CSkedra target;
    // The target gets a setting and an entity of its own, so that the dump comparison can show a
    // lost circle or a changed scale as well as added entities.
    target.SetScaleDim(3.0);
    target.Circle(1, 1, 1);
    const CString before = DumpSkedra(target);
    CString error;
    EXPECT_FALSE(DxfIn(target, path.c_str(), nullptr, &error));
    EXPECT_EQ(DumpSkedra(target), before);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_NE(error.Find("bad.dxf"), -1) << error.GetString();
  }
  // A file that does not exist must take the same path as a bad one: FALSE and a message, with no
  // exception.
  CSkedra target;
  CString error;
  EXPECT_FALSE(DxfIn(target, dir.File("missing.dxf").c_str(), nullptr, &error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(target.GetObjCount(), 0);
}

TEST(DxfCanvasReader, ErrorsNameTheLineAndKeepTheRawBytes)
{
  // 1e13 parses as a number and fails only on the coordinate limit, so the error must still carry
  // the text it was read from.
  const std::string dxf = DxfFile(DxfPairs({{0, "LINE"}, {10, "1e13"}, {20, "0"}, {11, "1"}, {21, "1"}}));
  try
  {
    Read(dxf);
    // FAIL records the failure and returns from the test, so the handler below sees only what the
    // reader threw.
    FAIL() << "no error for a coordinate beyond 1e12";
  }
  catch (const CDxfException& e)
  {
    EXPECT_GT(e.m_nLine, 0);
    EXPECT_NE(e.m_strFound.Find("1e13"), -1);
    EXPECT_EQ(e.m_rawLine, "1e13");
  }
}

} // namespace
