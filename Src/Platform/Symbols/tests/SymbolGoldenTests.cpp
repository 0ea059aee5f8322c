// Golden text dumps of every built-in block and of each mark at dimension scale 100, and the review
// sheet of every block, mark, hatch pattern and environment (written as a picture only with
// KSAR_REVIEW_PNG=1, for a human look).
#include "ConcSymbol.h"

#include "BoringData.h"
#include "CanvasRender.h"
#include "DefaultEnvTable.h"
#include "Dump/SkedraDump.h"
#include "GoldenFile.h"
#include "MarkSkedra.h"
#include "PelmoOptionStd.h"
#include "QnBaseDrawStd.h"
#include "Rebar.h"
#include "SymbolBlocks.h"
#include "SymbolHatchPatterns.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace
{

// Turns blocks and marks into text that is compared with a stored file, and lays the same items
// out on one sheet that can be rendered as a picture. Each sample pairs a heading with a function
// that draws on the canvas it is given, so the caller decides the scale and the place. The dump
// gives each mark a canvas of its own, while the sheet draws it at the origin and then moves it
// into its row. The order of the names and samples is part of the stored text.
struct Sample
{
  const char* name;
  std::function<void(CSkedra&)> draw;
};

CBoringDataEx SampleLog()
{
  CBoringDataEx log;
  log.m_strName = "BH-1";
  // Codes and depths are parallel arrays read by the same index, so they must stay equally long
  // and match the loop's 5. The depths increase from layer to layer, and the N values come out as
  // 5, 10, 15, 20 and 25.
  const LONG codes[] = {12, 0, 1, 8, 10};
  const double depths[] = {1.0, 3.5, 6.0, 8.0, 11.0};
  for (int i = 0; i < 5; ++i)
  {
    auto* layer = new CBoringData;
    layer->m_nSoilCode = codes[i];
    layer->m_nNValue = 5 * (i + 1);
    layer->m_dDepth = depths[i];
    log.m_arrBoring.Add(layer);
  }
  return log;
}

CRebar SampleTie()
{
  CRebar r;
  r.m_sMark = "S";
  // Code 17 is the closed rectangle, and two lengths of 640 make it a square.
  r.m_nTypeRebar = 17;
  r.m_dDia = 16.0;
  r.m_dLengthA = 640.0;
  r.m_dLengthB = 640.0;
  r.m_dLengthAdd = 100.0;
  r.m_bLengthAdd = TRUE;
  return r;
}

// The marks with their anchors at the origin.
std::vector<Sample> MarkSamples()
{
  return {
      {"ArrowElevation side 1 level 1",
       [](CSkedra& c) { CConcSymbol().ArrowElevation(&c, "EL.12.500", "G.L", CDPoint(), 1, 1); }},
      {"ArrowElevation side 0 level 0",
       [](CSkedra& c) { CConcSymbol().ArrowElevation(&c, "EL.-8.000", "", CDPoint(), 0, 0); }},
      {"ArrowSection",
       [](CSkedra& c) { CConcSymbol().ArrowSection(&c, "A", CDPoint(), 3000.0, CDPoint(0, 1)); }},
      {"CuttingLine", [](CSkedra& c) { CConcSymbol().CuttingLine(&c, CDPoint(), CDPoint(2000.0, 0.0)); }},
      {"DrawBoringSymbol",
       [](CSkedra& c)
       {
         // The log is local to the call, so it has to be drawn completely before the function
         // returns.
         const CBoringDataEx log = SampleLog();
         CConcSymbol().DrawBoringSymbol(&c, &log, 10.0, 0.0, 1.0, 1, 0.0, 1, log.m_strName, c.Always(5.0));
       }},
      {"RebarDetailBasic 17",
       [](CSkedra& c)
       {
         const CRebar r = SampleTie();
         CConcSymbol().RebarDetailBasic(&c, 17, CDPoint(), 1.0, &r);
       }},
      {"DrawJewonBar",
       [](CSkedra& c)
       {
         const CRebar r = SampleTie();
         CConcSymbol().DrawJewonBar(&c, &r, CDPoint());
       }},
      {"RebarMarkLineSide",
       [](CSkedra& c) { CConcSymbol().RebarMarkLineSide(&c, CDPoint(), "C", "D25", 0); }},
      {"DrawRebarTable",
       [](CSkedra& c)
       {
         CRebar r = SampleTie();
         CTypedPtrArray<CObArray, CRebar*> rebars;
         rebars.Add(&r);
         double t1, t2, t3, t4, t5;
         CQnBaseDrawStd::DrawRebarTable(&c, 0, 5, CDPoint(), t1, t2, t3, t4, t5, rebars, 3000.0);
       }},
  };
}

// The dimension scale is set before drawing because marks size themselves by it while they are
// drawn; setting it afterwards would leave them at the old size.
std::string DumpOf(const std::function<void(CSkedra&)>& draw, double scale)
{
  CSkedra canvas;
  canvas.SetScaleDim(scale);
  draw(canvas);
  return DumpSkedra(canvas).GetString();
}

} // namespace

TEST(SymbolGolden, BlocksAndMarksAtScale100)
{
  std::string all;
  for (const CString& name : GetBuiltInSymbolNames())
  {
    // A heading before each dump shows which block or mark a difference belongs to.
    all += "# block " + std::string(name.GetString()) + "\n";
    // The definition itself, as the insert draws it at scale 1.
    CSkedra content;
    // Find is dereferenced directly, so each built-in name must have a definition in the installed
    // library.
    for (const CSkedraEntity& e : CQnBaseDrawStd::GetMivarSymbolDom()->GetBlocks().Find(name)->entities)
      content.AddEntity(e);
    all += DumpSkedra(content).GetString();
  }
  for (const Sample& s : MarkSamples())
    all += "# mark " + std::string(s.name) + "\n" + DumpOf(s.draw, 100.0);
  const ksar::test::GoldenResult result =
      ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, "symbols_dump.txt", all);
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

TEST(SymbolReview, SheetOfEveryBlockMarkPatternAndEnvironment)
{
  CSkedra sheet;
  sheet.SetScaleDim(100.0);
  double y = 0.0;
  // Writes on a canvas of its own and then appends it, so the text alignment set for the label
  // does not stay on the sheet.
  const auto label = [&](const CString& text, double x, double at)
  {
    CSkedra c(&sheet);
    c.SetTextAlignHorz(0);
    c.TextOut(x, at, text);
    sheet << c;
  };

  // Blocks, each inserted at the dimension scale with its name.
  double x = 0.0;
  for (const CString& name : GetBuiltInSymbolNames())
  {
    CQnBaseDrawStd::InsertMivarBlock(&sheet, name, CDPoint(x, y), sheet.GetScaleDim(), 0.0);
    label(name, x - 500.0, y - 1200.0);
    x += 2500.0;
  }
  // Marks.
  y -= 4000.0;
  x = 0.0;
  for (const Sample& s : MarkSamples())
  {
    // Each mark is drawn apart from the sheet so that Move shifts this mark alone and not what is
    // already laid out.
    CSkedra c(&sheet);
    s.draw(c);
    c.Move(x, y);
    sheet << c;
    label(s.name, x, y + 800.0);
    x += 5000.0;
  }
  // Hatch patterns at three hatch scales.
  y -= 16000.0;
  x = 0.0;
  for (const CSkedraHatchPattern& p : GetSymbolHatchPatterns().GetPatterns())
  {
    double at = y;
    // From very fine to very coarse, so that the sheet shows the spacing limits at work at both
    // ends.
    for (double scale : {5.0, 1000.0, 100000.0})
    {
      sheet.HatchRect(CDPoint(x, at), CDPoint(x + 2000, at), CDPoint(x + 2000, at - 1500),
                      CDPoint(x, at - 1500), p.strName, scale);
      CString text;
      // Comparing doubles exactly works here because scale holds the very literals of the loop
      // list.
      text.Format("%s x%s", p.strName.GetString(), scale == 5.0 ? "5" : scale == 1000.0 ? "1000" : "100000");
      label(text, x, at + 300.0);
      at -= 2500.0;
    }
    x += 3000.0;
  }
  // Every environment: a line, a text and its code.
  y -= 9000.0;
  const CPelmoOptionStd option;
  for (LONG code = 0; code < option.GetEnvCount(); ++code)
  {
    // Eight environments to a row: code 10 gives column 2 and row 1, so x = 10000 and y = -29000 -
    // 1500 = -30500. The row needs the integer division.
    const double cx = (code % 8) * 5000.0;
    const double cy = y - (code / 8) * 1500.0;
    CSkedra c(&sheet);
    option.SetEnvType(&c, code);
    c.LineTo(cx, cy, cx + 3000.0, cy);
    c.SetTextAlignHorz(0);
    CString text;
    text.Format("%d %s", code, option.GetEnv(code)->strLayer.GetString());
    c.TextOut(cx, cy + 200.0, text);
    sheet << c;
  }
  EXPECT_GT(sheet.GetObjCount(), 100);
  // The sheet takes extreme hatch scales and all environments, so a count of zero shows that no
  // entity was refused on the way.
  EXPECT_EQ(sheet.GetDroppedCount(), 0);

  // The checks above have run by now, with or without the picture. Only the variable's presence is
  // tested, so a value of 0 would also write the file.
  if (!std::getenv("KSAR_REVIEW_PNG"))
    return;
  CRenderOptions options;
  options.nPixelWidth = 4000;
  // One paper millimetre is as many drawing units as the dimension scale, here 100, so the picture
  // matches the size the marks were drawn for.
  options.dUnitsPerMm = sheet.GetScaleDim();
  options.pHatchPatterns = &CQnBaseDrawStd::GetHatchPatterns();
  const std::vector<BYTE> png = RenderPng(sheet, options);
  ksar::test::WriteAll(std::filesystem::current_path() / "review" / "symbols_review.png",
                       std::string(png.begin(), png.end()));
}
