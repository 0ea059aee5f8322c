// The platform calls the figures of the drawing library are written against, under the spellings
// they use: the canvas, the drawing environments and number texts, the symbols, the twin vectors and
// borings, and the section-database look-up. Each call is made once with the argument forms the
// figures pass; a spelling that went missing from its layer fails to compile here.
#include "ConcSymbol.h"
#include "DBControl.h"
#include "PelmoOptionStd.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"
#include "BoringData.h"
#include "TwinVector.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

// Most calls here pass by compiling and running without a failure. Checks are made only where a
// call returns something the figures rely on: text sizes, scale, extents and object counts.
TEST(PlatformContract, CanvasCallsOfTheFigures)
{
  CSkedra parent;
  // The scale is set on the parent alone, before the child canvas is made from it. The 10 read
  // back from dom further down therefore shows that a child takes its parent's scale.
  parent.SetScaleDim(10);
  CSkedra dom(&parent);
  dom.MoveTo(0, 0);
  dom.LineTo(10, 0, -1);
  dom.LineTo(0, 0, 0, 10, -1);
  dom.LineTo(CDPoint(0, 0), CDPoint(5, 5), -1);
  dom.PMoveTo(0, 0, 2, 0, 0);
  dom.PLineTo(10, 10, 2);
  dom.PLineEnd();
  dom.Arc(0, 0, 5, 0, 90);
  dom.Arc(CDPoint(0, 0), CDPoint(1, 1), CDPoint(2, 0));
  dom.Circle(0, 0, 5, 0, 0.0);
  dom.Circle(CDPoint(0, 0), 5, 1, 0);
  dom.Rectangle(0, 0, 10, 10);
  dom.RectSolid(0, 0, 10, 10, 10, 2);
  dom.HatchRect(0, 0, 10, 0, 10, 10, 0, 10, "KHAT02", 1000);
  dom.TextOut(0, 0, "EL.");
  dom.TextCircle(0, 0, "1", 3, 0, 0, 0.0);
  dom.SetTextHeight(2.5);
  EXPECT_GT(dom.GetTextHeight(1), 0.0);
  EXPECT_GT(dom.GetTextHeight(0), 0.0);
  EXPECT_GT(dom.GetTextWidth("TEXT", 0), 0.0);
  dom.SetTextAlignHorz(1);
  dom.SetTextWidthFactor(0.9);
  dom.SetTextAngle(30);
  // SetLineColor hands back the colour it replaces, so a figure can change the colour and then
  // restore it, as the next line does.
  const int previous = dom.SetLineColor(6);
  dom.SetLineColor(previous);
  dom.SetTextColor(4);
  dom.SetDimVLen(5);
  dom.SetDimExo(2);
  dom.SetDimObq(30);
  dom.SetLTScale(100);
  EXPECT_EQ(dom.GetScaleDim(), 10.0);
  // A length multiplied by the dimension scale: 5 × 10 = 50.
  EXPECT_EQ(dom.Always(5), 50.0);
  dom.SetDirection("TOP");
  dom.DimMoveTo(0, 0, 0, "", 0, 1, 0);
  dom.DimLineTo(1000, 0, "1,000", 1);
  dom.DimLineToExtend(500, 0, "A", "B", 1, 0, 0);
  dom.DimLineToOver(200, 0, "C", 1);
  dom.DimLineToOverExtend(200, "D", "E", 1);
  dom.GiSiArrow(0, 0, 0, 100, 1, "TEXT", 0);
  dom.GiSiArrowExtend(0, 0, 70, 250.0, 1, "UPPER", "LOWER", 0);
  dom.CutLightning(0, 0, 100, 0, 1, 0.5);
  dom.Arrow(CDPoint(0, 0), 0.5);
  dom.Move(1, 1, 0);
  dom.Rotate(0.1, 0, 0);
  dom.Rotate(CDPoint(0, 0), CDPoint(0, 1));
  dom.Mirror(0.0, 1);
  CDPointArray outline;
  for (const CDPoint& p : {CDPoint(-1, -1), CDPoint(1, -1), CDPoint(1, 1), CDPoint(-1, 1)})
    outline.Add(p);
  dom.TrimByPtArr(outline, 1);
  dom.TrimByRect(CDRect(-2, -2, -1, -1), 1);
  dom.TrimByCircle(CDPoint(-100, -100), 1, 1);
  dom.TrimByLineOnSide(CDPoint(-100, -100), CDPoint(-100, 100), 0, 1);
  // The extents are asked for after the trims, and equal sides are accepted. The order is also
  // fixed: left is not above right, and top is not above bottom in value.
  dom.SetCalcExtRect(NULL, NULL);
  const CDRect ext = dom.GetExtRect();
  EXPECT_LE(ext.left, ext.right);
  EXPECT_LE(ext.top, ext.bottom);
  dom.ZoomAll();
  // The counts come before the sizes and texts that index into them, and the cell is filled before
  // Draw. Only column 0 of the two is given a width.
  CGridSkedraEx grid(&dom);
  grid.SetColumnCount(2);
  grid.SetColumnWidth(0, 100);
  grid.SetRowCount(1);
  grid.SetRowHeight(0, 50);
  grid.SetTextMatrix(0, 0, "표", 9);
  grid.Draw(0, 1);
  grid.DrawOutLine();
  grid.DrawOutLineShade(255);
  dom << grid;
  // Streaming one canvas into another moves its objects: dom is left with none, parent has them,
  // and none may be counted as dropped.
  parent << dom;
  EXPECT_EQ(dom.GetObjCount(), 0);
  EXPECT_GT(parent.GetObjCount(), 0);
  EXPECT_EQ(parent.GetDroppedCount(), 0);
  CSkedra copy;
  copy = parent;
  EXPECT_EQ(copy.GetObjCount(), parent.GetObjCount());
  copy.ClearEtt(1, 0);
  EXPECT_EQ(copy.GetObjCount(), 0);
}

TEST(PlatformContract, EnvironmentsSymbolsTwinVectorsAndLookups)
{
  CPelmoOptionStd option;
  CSkedra dom;
  for (LONG code : {4, 5, 10, 20, 23, 26, 27, 28, 29, 30, 31, 34, 35, 36, 40, 46, 47, 48, 53, 55, 58, 59})
    option.SetEnvType(&dom, code, 0, -1);
  // A code with no environment would be counted as a miss, so zero means that each code in the
  // list was found.
  EXPECT_EQ(option.GetEnvMissCount(), 0);
  EXPECT_GT(option.GetEnvCount(), 59);
  EXPECT_GT(option.GetEnv(40)->text.dWidthFactor, 0.0);
  // The text scale is put back before the symbols below are drawn with the same option object.
  const double scale = option.GetScaleText();
  option.SetScaleText(2.0);
  option.SetScaleText(scale);
  EXPECT_FALSE(CProgramSettingMng::Comma(12345.0).IsEmpty());

  const CConcSymbol symbol(&option);
  symbol.ArrowElevation(&dom, "EL.1.000", "", CDPoint(0, 0), 1, 1, "");
  symbol.ArrowSection(&dom, "A", CDPoint(0, 0), 1000, CDPoint(0, 1), 0);
  CBoringDataEx borings;
  symbol.DrawBoringSymbol(&dom, &borings, 0.0);
  // An index into an empty boring set gives a null pointer, so callers have to test the result.
  EXPECT_EQ(borings.GetBoringByIndex(0), nullptr);
  CQnBaseDrawStd::InsertMivarBlock(&dom, "CGRECON", CDPoint(0, 0), dom.GetScaleDim(), 0, 0);
  CTwinVectorArray tvs;
  tvs.Add(CTwinVector(CVector(0, 0, 0), CVector(10, 0, 0), "A"));
  CQnBaseDrawStd::DrawTvArray(&dom, tvs, 0, 0, 0);
  CVectorArray points;
  tvs.GetToVectorArray(points);
  // One twin vector contributes two points, its start and its end.
  EXPECT_EQ(points.GetSize(), 2);
  EXPECT_GT(dom.GetObjCount(), 0);

  CDBControl db;
  // The look-up answers with an empty text here, so a figure must be able to go on without a
  // section value.
  EXPECT_TRUE(db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, "").IsEmpty());
}
