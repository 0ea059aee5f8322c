// The shared "kitchen sink" canvas of the drawing tests (header-only, in KsarCanvasTestSupport):
// one entity of every kind, a chain of every step kind, a leader per code, a table
// with merges, a block insert with attributes and a picture. Model geometry is the same at every
// dimension scale; paper-fixed sizes follow the scale.
#pragma once

#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"

#include <vector>

namespace ksar::test
{

// A 2 x 2 RGB PNG (red, blue / green, grey).
inline std::vector<BYTE> TinyPng()
{
  return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52,
          0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A,
          0x73, 0x00, 0x00, 0x00, 0x13, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xCF, 0x00, 0x04,
          0x40, 0xA2, 0x81, 0x41, 0x43, 0x43, 0x03, 0x00, 0x18, 0x69, 0x02, 0xF7, 0xDD, 0xCF, 0xC5, 0xC0,
          0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

// A look for one of the sink's environments, with its layer registered on the canvas.
inline void UseSinkLook(CSkedraBase& canvas, int env, const char* layer, int layerColour, int lineType = -1)
{
  CSkedraLayerDef def;
  def.strName = layer;
  def.nColour = layerColour;
  def.nLineType = 0;
  def.dLineWeight = 0.25;
  canvas.AddLayer(def);
  CSkedraLook look;
  look.nEnvCode = env;
  look.strLayer = layer;
  look.nLineType = lineType;
  look.text.dHeight = 3.0;
  canvas.SetLook(look);
}

// Draws the sink into the canvas at the dimension scale s (every drawn kind; the canvas's scale is
// set). k multiplies every model coordinate and model size, so the sink drawn at (s, k) equals the
// sink drawn at (s / k, 1) and rescaled by k.
inline void DrawKitchenSink(CSkedra& canvas, double s, double k = 1.0)
{
  canvas.SetScaleDim(s);
  const auto P = [k](double x, double y) { return CDPoint(k * x, k * y); };

  CSkedra lines(&canvas);
  UseSinkLook(lines, 40, "K-LINE", 1);
  lines.LineTo(0.0, 0.0, k * 100.0, 0.0);
  lines.MoveTo(0.0, k * 10.0);
  lines.LineTo(k * 50.0, k * 30.0);
  lines.LineTo(P(0.0, 0.0), P(0.0, 60.0), 1);
  lines.PMoveTo(k * 120.0, 0.0, 0.0, 0, 0);
  lines.PLineTo(k * 120.0, 0.0, k * 2.0);
  lines.PLineTo(k * 160.0, 0.0, k * 2.0);
  lines.PLineTo(k * 160.0, k * 40.0, k * 4.0);
  lines.PLineEnd();
  lines.Arc(k * 200.0, 0.0, k * 20.0, 0.0, 90.0);
  lines.Arc(P(200.0, 60.0), k * 15.0, 90.0, -180.0);
  lines.Arc(P(240.0, 0.0), P(250.0, 10.0), P(260.0, 0.0));
  lines.Circle(k * 300.0, k * 20.0, k * 10.0, 0, 0.0);
  lines.Circle(P(330.0, 20.0), k * 1.5, 1, 0.0);
  lines.Ellipse(P(380.0, 20.0), k * 30.0, k * 12.0, 0.0, 270.0, 0);
  lines.Rectangle(0.0, k * 100.0, k * 60.0, k * 140.0);
  lines.RectSolid(k * 80.0, k * 100.0, k * 100.0, k * 120.0, 10.0, 2.0);
  lines.Solid(P(120.0, 100.0), P(140.0, 100.0), P(140.0, 120.0), P(125.0, 125.0));
  lines.Point(P(150.0, 150.0));
  lines.CutLightning(0.0, k * 200.0, k * 100.0, k * 200.0, 0, 0.5);
  lines.CutLightning(0.0, k * 220.0, k * 120.0, k * 220.0, 1, 0.5);
  lines.Arrow(P(200.0, 200.0), 0.5);
  canvas << lines;

  CSkedra hatch(&canvas);
  UseSinkLook(hatch, 41, "K-HATCH", 8);
  hatch.HatchRect(k * 200.0, k * 100.0, k * 400.0, k * 100.0, k * 400.0, k * 160.0, k * 200.0, k * 160.0,
                  "KHAT02", 1000.0);
  hatch.HatchRect(P(420.0, 100.0), P(480.0, 100.0), P(450.0, 150.0), P(420.0, 100.0), "KHAT04", 500.0);
  canvas << hatch;

  CSkedra texts(&canvas);
  UseSinkLook(texts, 42, "K-TEXT", 2);
  texts.SetTextHeight(3.0);
  texts.SetTextAlignHorz(0);
  texts.TextOut(0.0, k * 300.0, "PLAN 1:50");
  texts.SetTextAlignHorz(1);
  texts.TextOut(P(100.0, 300.0), "흙막이벽");
  texts.SetTextAngle(30.0);
  texts.SetTextAlignHorz(2);
  texts.TextOutA(k * 200.0, k * 300.0, "H-300x300x10x15");
  texts.SetTextAngle(0.0);
  texts.SetTextAlignHorz(1);
  texts.SetTextColor(5);
  texts.TextOut(k * 300.0, k * 300.0, "두 줄\n텍스트");
  texts.SetTextColor(-1);
  texts.TextCircle(k * 400.0, k * 300.0, "A", 0, 0, 0, 0.0);
  texts.TextCircle(k * 430.0, k * 300.0, "12", 3, 0, 0, 0.0);
  texts.SetTextHeight(0.0);
  texts.TextOut(k * 450.0, k * 300.0, "ZERO");
  texts.SetTextHeight(3.0);
  canvas << texts;

  CSkedra dims(&canvas);
  UseSinkLook(dims, 43, "K-DIM", 3);
  dims.SetDirection("TOP");
  dims.DimMoveTo(0.0, k * 400.0, 0, "TITLE", 0, 1, 1);
  dims.DimLineTo(k * 1260.0, 0, "", 1);
  dims.DimLineToExtend(k * 300.0, 0, "UP", "DOWN", 1, 0, 0);
  dims.DimLineToOver(k * 40.0, 0, "OVER", 1);
  dims.DimLineToOver(k * 40.0, 0, "BEFORE", 2);
  dims.DimLineToOverExtend(k * 30.0, "A", "B", 1);
  dims.DimLineTo(0.0, 0, "ZERO", 1);
  dims.DimLineTo(k * -200.0, 1, "BACK", 1);
  dims.SetDirection("LEFT");
  dims.DimMoveTo(0.0, k * 400.0, 1, "", 0, 1, 0);
  dims.DimLineTo(k * 500.0, 1, "500", 1);
  dims.SetDirection("BOTTOM");
  dims.DimMoveTo(0.0, k * 380.0, 0, "", 0, 1, 0);
  dims.DimLineTo(k * 800.0, 0, "", 1);
  for (int code = 0; code < 8; ++code)
  {
    CString upper;
    upper.Format("L%d", code);
    dims.GiSiArrowExtend(k * (2000.0 + 100.0 * code), k * 400.0, k * 25.0, k * (code % 2 == 0 ? 30.0 : -30.0),
                         code, upper, "LOW", 0);
  }
  dims.GiSiArrow(k * 2900.0, k * 400.0, 0.0, k * 40.0, 4, "ONE", 0);
  canvas << dims;

  CSkedra symbol(&canvas);
  symbol.SetLook(CSkedraLook());
  symbol.Circle(0.0, 0.0, 5.0, 0, 0.0);
  symbol.LineTo(-5.0, 0.0, 5.0, 0.0);
  CSkedraAttributeDef tag;
  tag.strTag = "NO";
  tag.strPrompt = "Number";
  tag.strDefault = "1";
  tag.p = CDPoint(0.0, 6.0);
  tag.dHeight = 2.5;
  tag.nAlignH = 1;
  canvas.AddBlockDef("CGMARK", symbol, CDPoint(), {tag});
  CSkedra inserts(&canvas);
  UseSinkLook(inserts, 44, "K-SYM", 4);
  inserts.InsertBlock("CGMARK", P(500.0, 500.0), s, s, 45.0, {{"NO", "7"}});
  canvas << inserts;

  CSkedra pictures(&canvas);
  UseSinkLook(pictures, 45, "K-PIC", 7);
  pictures.DrawPicture(TinyPng(), P(600.0, 500.0), k * 40.0, k * 40.0);
  canvas << pictures;

  CGridSkedraEx table(&canvas);
  UseSinkLook(table, 55, "K-TABLE", 6);
  table.SetTextHeight(2.5);
  table.SetBasePoint(P(0.0, 700.0));
  table.SetMargin(2.0 * s);
  table.SetRowCount(3);
  table.SetColumnCount(3);
  for (int r = 0; r < 3; ++r)
    table.SetRowHeight(r, 10.0 * s);
  table.SetColumnWidth(0, 30.0 * s);
  table.SetColumnWidth(1, 40.0 * s);
  table.SetColumnWidth(2, 25.0 * s);
  table.SetMergeCol(0, 0, 2, 1);
  table.SetTextMatrix(0, 0, "TABLE TITLE", 9);
  table.SetTextMatrix(1, 0, "LEFT", 10);
  table.SetTextMatrixDouble(1, 1, 82.5, 12, 3);
  table.SetTextMatrix(1, 2, "WRAP ME PLEASE", 17);
  table.SetTextMatrixElevation(2, 0, "EL", 9, 0.0);
  table.SetTextMatrix(2, 1, "합계", 2);
  table.Draw(0, 1);
  table.DrawOutLine();
  table.DrawOutLineShade(255);
  canvas << table;
}

} // namespace ksar::test
