// Tests of the DXF writer: goldens of a small canvas and of the kitchen sink in both versions, the
// same bytes for the same canvas, what is never written, the mapping of kinds and the sidecars.
#include "CanvasKitchenSink.h"
#include "Cp949.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace
{

// A small canvas with one entity of each simple kind.
void DrawSmall(CSkedra& canvas)
{
  // The calls and their order decide the bytes of the small golden files, so a change here means
  // new goldens. The layer is defined before the look that names it.
  CSkedraLayerDef layer;
  layer.strName = "SMALL";
  layer.nColour = 3;
  layer.nLineType = 1;
  layer.dLineWeight = 0.35;
  canvas.AddLayer(layer);
  CSkedraLook look;
  look.strLayer = "SMALL";
  look.nEnvCode = 40;
  canvas.SetLook(look);
  canvas.LineTo(0, 0, 100, 0);
  canvas.Arc(50, 0, 20, 0, 180);
  // Colour 1 applies to the circle alone; -1 puts the colour back to by layer before the solid is
  // drawn.
  canvas.SetLineColor(1);
  canvas.Circle(CDPoint(10, 10), 5);
  canvas.SetLineColor(-1);
  canvas.RectSolid(60, 10, 70, 20);
  canvas.SetTextAlignHorz(1);
  canvas.TextOut(50, 30, "흙막이 H-300");
}

std::map<std::string, int> CountTypes(const std::string& dxf)
{
  // Reads the text back with the document reader instead of searching the string, so a type name
  // inside a text or a table is not counted as an entity.
  const CDxfDocument doc = ReadDxfBytes(dxf, "written");
  std::map<std::string, int> counts;
  for (const CDxfEntity& e : doc.m_entities)
    ++counts[e.m_strType.str()];
  return counts;
}

TEST(DxfWriter, GoldensOfTheSmallCanvasAndTheKitchenSink)
{
  CSkedra small;
  DrawSmall(small);
  CSkedra sink;
  ksar::test::DrawKitchenSink(sink, 2.0);
  struct Case
  {
    const char* name;
    const CSkedra* canvas;
    const char* version;
    const char* file;
  };
  const Case cases[] = {{"small, AC1021", &small, "AC1021", "small_ac1021.dxf"},
                        {"small, AC1015", &small, "AC1015", "small_ac1015.dxf"},
                        {"kitchen sink, AC1021", &sink, "AC1021", "kitchen_sink_ac1021.dxf"},
                        {"kitchen sink, AC1015", &sink, "AC1015", "kitchen_sink_ac1015.dxf"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDxfWriteOptions options;
    options.strVersion = c.version;
    // The base name is part of the output, since picture file names are made from it. It must stay
    // "kitchen_sink" for the golden files to match, for the small canvas too.
    const std::string text = DxfWriteToString(*c.canvas, options, "kitchen_sink");
    const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, c.file, text);
    EXPECT_TRUE(r.bMatches) << r.strMessage;
    EXPECT_EQ(DxfWriteToString(*c.canvas, options, "kitchen_sink"), text); // the same bytes again
  }
}

TEST(DxfWriter, KindsMapToTheirEntities)
{
  CSkedra sink;
  ksar::test::DrawKitchenSink(sink, 1.0);
  std::vector<CDxfSidecar> sidecars;
  const std::map<std::string, int> counts =
      CountTypes(DxfWriteToString(sink, CDxfWriteOptions(), "sink", &sidecars));
  // The sink must produce at least one of each of these types. A type that is absent counts as 0,
  // so it fails the check with its name in the trace instead of throwing from at().
  for (const char* type : {"LINE", "LWPOLYLINE", "ARC", "CIRCLE", "ELLIPSE", "SOLID", "HATCH", "POINT",
                           "TEXT", "MTEXT", "INSERT", "ATTRIB", "IMAGE"})
  {
    SCOPED_TRACE(type);
    EXPECT_GT(counts.count(type) ? counts.at(type) : 0, 0);
  }
  // Chains, leaders, text circles and break marks are exploded; nothing else is written.
  for (const auto& [type, n] : counts)
    EXPECT_TRUE(
        std::string("LINE LWPOLYLINE ARC CIRCLE ELLIPSE SOLID HATCH POINT TEXT MTEXT INSERT ATTRIB IMAGE")
            .find(type) != std::string::npos)
        << type;
  // The sink holds one picture, and its file name is the base name, an underscore and the number
  // from 1: "sink" gives "sink_1.png".
  ASSERT_EQ(sidecars.size(), 1u);
  EXPECT_EQ(sidecars[0].strFileName, "sink_1.png");
  EXPECT_EQ(sidecars[0].bytes, ksar::test::TinyPng());
}

TEST(DxfWriter, HeightZeroTextsAreNeverWritten)
{
  CSkedra canvas;
  // The height is a state of the canvas and applies to the texts drawn after it, so only the first
  // text has height zero.
  canvas.SetTextHeight(0.0);
  canvas.TextOut(0, 0, "ZERO HEIGHT");
  canvas.SetTextHeight(2.0);
  canvas.TextOut(0, 10, "SHOWN");
  canvas.STMakeCursor("SHOWN"); // cursor marks are not entities either
  const std::string text = DxfWriteToString(canvas);
  EXPECT_EQ(text.find("ZERO HEIGHT"), std::string::npos);
  EXPECT_NE(text.find("SHOWN"), std::string::npos);
  // Exactly one TEXT shows that the cursor mark was not written as a second one, which the search
  // for "SHOWN" could not tell.
  EXPECT_EQ(CountTypes(text).at("TEXT"), 1);
}

TEST(DxfWriter, Ac1015WritesCp949AndEscapesTheRest)
{
  CSkedra canvas;
  // The Hangul exists in CP949 and the last letter, U+1ED7, does not, so one string tests both the
  // conversion and the escape.
  canvas.TextOut(0, 0, "흙막이 ỗ");
  CDxfWriteOptions options;
  options.strVersion = "AC1015";
  const std::string text = DxfWriteToString(canvas, options);
  // The match includes the layout of the file: group codes padded to three characters and CR LF
  // line ends.
  EXPECT_NE(text.find("$DWGCODEPAGE\r\n  3\r\nANSI_949"), std::string::npos);
  EXPECT_NE(text.find(Utf8ToCp949("흙막이") + " \\U+1ED7"), std::string::npos);
  EXPECT_EQ(text.find("흙막이"), std::string::npos); // no UTF-8 in an AC1015 file
  // Default options write AC1021, where the same string stands as plain UTF-8 with no escape.
  const std::string utf8 = DxfWriteToString(canvas);
  EXPECT_NE(utf8.find("흙막이 ỗ"), std::string::npos);
  EXPECT_NE(utf8.find("AC1021"), std::string::npos);
}

TEST(DxfWriter, FilesAreWrittenWithTheirPicturesAtomically)
{
  ksar::test::TempDir dir;
  CSkedra canvas;
  canvas.DrawPicture(ksar::test::TinyPng(), CDPoint(), 10.0, 10.0);
  const std::string path = dir.File("sheet.dxf");
  DxfWrite(canvas, path.c_str());
  EXPECT_TRUE(std::filesystem::exists(path));
  const std::vector<BYTE> png = ksar::test::TinyPng();
  // The picture file takes its base name from the DXF path, sheet.dxf giving sheet_1.png, and
  // holds the picture's bytes unchanged.
  EXPECT_EQ(ksar::test::ReadAll(dir.File("sheet_1.png")), std::string(png.begin(), png.end()));
  // Nothing but the two files: no temporary file stays behind.
  int files = 0;
  // Each regular file adds 1, so a leftover under any name would raise the count above 2.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
  // The folder "missing" does not exist and is not created by the writer; the failure has to reach
  // the caller as an exception.
  EXPECT_THROW(DxfWrite(canvas, (dir.File("missing") + "/x.dxf").c_str()), CException);
}

} // namespace
