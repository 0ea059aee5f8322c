// Tests of the DXF reader and of the faces it finds: a fixture of 3DFACE entities, meshes and closed
// polylines, the code page of older files, and a table of hostile inputs that must be refused cleanly
// (plus mutated files that must never crash the reader).
#include "DxfException.h"
#include "DxfFaces.h"
#include "DxfPolylines.h"
#include "DxfReader.h"

#include "Cp949.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace
{

// Feeds the reader small drawings composed in memory, plus one fixture file, and checks the
// document, the faces and the polylines that come out. Dxf turns code/value pairs into text and
// Entities wraps a body into a complete ENTITIES section, so a test states just the groups it is
// about. Bad input must end in a CDxfException; the later tests check its line, its text and its
// raw bytes, and the last one tries hundreds of damaged copies of the fixture.
std::string Num(int n)
{
  CString text;
  text.Format("%d", n);
  return text.str();
}

// A DXF text from (code, value) pairs, with LF line ends.
std::string Dxf(std::initializer_list<std::pair<int, std::string>> pairs)
{
  std::string out;
  for (const auto& [code, value] : pairs)
    out += Num(code) + "\n" + value + "\n";
  return out;
}

std::string Entities(const std::string& body)
{
  return Dxf({{0, "SECTION"}, {2, "ENTITIES"}}) + body + Dxf({{0, "ENDSEC"}, {0, "EOF"}});
}

TEST(DxfReader, FixtureWithThreeDFacesGivesTheirCornersAndLayers)
{
  const std::string path = ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "terrain_faces.dxf");
  const CDxfDocument doc = ReadDxfFile(path.c_str());
  // A version below AC1021, so this fixture also goes through the text conversion.
  EXPECT_EQ(doc.GetHeaderString("$ACADVER"), "AC1009");
  ASSERT_EQ(doc.m_layers.size(), 1u);
  EXPECT_EQ(doc.m_layers[0], "TERRAIN");
  ASSERT_EQ(doc.m_entities.size(), 4u);

  const std::vector<CDxfFaceSet> faces = GetDxfFaces(doc);
  ASSERT_EQ(faces.size(), 3u) << "the LINE is not a surface";
  EXPECT_EQ(faces[0].strLayer, "TERRAIN");
  ASSERT_EQ(faces[0].polygons.size(), 1u);
  EXPECT_EQ(faces[0].polygons[0].size(), 4u);
  // Index 2 is the third corner, read from code 12 with its z in code 32.
  EXPECT_EQ(faces[0].vertices[2].z, 11.0);
  EXPECT_EQ(faces[2].polygons[0].size(), 3u)
      << "a 3DFACE whose fourth corner repeats the third is a triangle";
}

TEST(DxfReader, MeshesAndClosedPolylinesBecomePolygons)
{
  // Four positions (flags 192) and three faces (flags 128). The indexes count from 1: "1, 2, -3"
  // gives corners 0, 1, 2, the minus sign marking only a hidden edge, and "1, 2, 9" points past
  // the four positions.
  const std::string polyface =
      Dxf({{0, "POLYLINE"}, {8, "M"},      {66, "1"},     {70, "64"},    {71, "4"},     {72, "2"},
           {0, "VERTEX"},   {10, "0"},     {20, "0"},     {30, "1"},     {70, "192"},   {0, "VERTEX"},
           {10, "1"},       {20, "0"},     {30, "1"},     {70, "192"},   {0, "VERTEX"}, {10, "1"},
           {20, "1"},       {30, "2"},     {70, "192"},   {0, "VERTEX"}, {10, "0"},     {20, "1"},
           {30, "2"},       {70, "192"},   {0, "VERTEX"}, {70, "128"},   {71, "1"},     {72, "2"},
           {73, "-3"},      {0, "VERTEX"}, {70, "128"},   {71, "1"},     {72, "3"},     {73, "4"},
           {0, "VERTEX"},   {70, "128"},   {71, "1"},     {72, "2"},     {73, "9"}, // index out of range
           {0, "SEQEND"}});
  // Flag 16 makes this a polygon mesh of 2 rows by 3 columns, open in both directions.
  std::string grid = Dxf({{0, "POLYLINE"}, {70, "16"}, {71, "2"}, {72, "3"}});
  for (int i = 0; i < 6; ++i)
    grid += Dxf({{0, "VERTEX"}, {10, Num(i / 3)}, {20, Num(i % 3)}, {30, "0"}, {70, "64"}});
  grid += Dxf({{0, "SEQEND"}});
  // Bit 1 of code 70 closes it, and code 38 gives all four corners the height 5.5.
  const std::string lw = Dxf({{0, "LWPOLYLINE"},
                              {8, "L"},
                              {90, "4"},
                              {70, "1"},
                              {38, "5.5"},
                              {10, "0"},
                              {20, "0"},
                              {10, "4"},
                              {20, "0"},
                              {10, "4"},
                              {20, "3"},
                              {10, "0"},
                              {20, "3"}});
  // Has three usable corners but no closing bit, so it must not become a surface.
  const std::string open =
      Dxf({{0, "LWPOLYLINE"}, {70, "0"}, {10, "0"}, {20, "0"}, {10, "4"}, {20, "0"}, {10, "4"}, {20, "3"}});
  // Flags 9 are 1 (closed) plus 8 (3-D), so each vertex keeps its own z.
  const std::string closed3d = Dxf({{0, "POLYLINE"},
                                    {70, "9"},
                                    {0, "VERTEX"},
                                    {10, "0"},
                                    {20, "0"},
                                    {30, "1"},
                                    {0, "VERTEX"},
                                    {10, "2"},
                                    {20, "0"},
                                    {30, "1"},
                                    {0, "VERTEX"},
                                    {10, "0"},
                                    {20, "2"},
                                    {30, "3"},
                                    {0, "SEQEND"}});
  const CDxfDocument doc = ReadDxfBytes(Entities(polyface + grid + lw + open + closed3d), "meshes.dxf");
  const std::vector<CDxfFaceSet> faces = GetDxfFaces(doc);
  // Polyface, grid, closed LWPOLYLINE and closed 3-D POLYLINE, in file order; the open one gives
  // no set and leaves no gap in the numbering.
  ASSERT_EQ(faces.size(), 4u);
  EXPECT_EQ(faces[0].polygons.size(), 2u) << "the face with a bad index is left out";
  EXPECT_EQ(faces[0].vertices.size(), 4u);
  EXPECT_EQ(faces[1].polygons.size(), 2u) << "2 x 3 mesh: 1 x 2 quadrilaterals";
  EXPECT_EQ(faces[2].polygons[0].size(), 4u);
  EXPECT_EQ(faces[2].vertices[1].z, 5.5) << "the LWPOLYLINE's elevation";
  EXPECT_EQ(faces[3].vertices[2].z, 3.0);
}

TEST(DxfReader, PolylinesGiveTheirVerticesAtTheirElevationAndMeshesAreNoPolylines)
{
  const std::string lw =
      Dxf({{0, "LWPOLYLINE"}, {8, "C10"}, {70, "0"}, {38, "10"}, {10, "0"}, {20, "0"}, {10, "4"}, {20, "1"}});
  // A closed 2-D polyline whose vertices have no code 30, so the 7 of the POLYLINE record must
  // reach them.
  const std::string flat = Dxf({{0, "POLYLINE"},
                                {70, "1"},
                                {30, "7"},
                                {0, "VERTEX"},
                                {10, "0"},
                                {20, "0"},
                                {0, "VERTEX"},
                                {10, "1"},
                                {20, "0"},
                                {0, "VERTEX"},
                                {10, "1"},
                                {20, "1"},
                                {0, "SEQEND"}});
  // Flag 8 alone: an open 3-D polyline with a different z at each vertex.
  const std::string spatial = Dxf({{0, "POLYLINE"},
                                   {70, "8"},
                                   {0, "VERTEX"},
                                   {10, "0"},
                                   {20, "0"},
                                   {30, "1"},
                                   {0, "VERTEX"},
                                   {10, "2"},
                                   {20, "0"},
                                   {30, "4"},
                                   {0, "SEQEND"}});
  // Flag 16 is enough to exclude it. The two vertices would satisfy the minimum for a polyline, so
  // the count cannot be what removes it.
  const std::string mesh = Dxf({{0, "POLYLINE"},
                                {70, "16"},
                                {71, "2"},
                                {72, "2"},
                                {0, "VERTEX"},
                                {10, "0"},
                                {0, "VERTEX"},
                                {10, "1"},
                                {0, "SEQEND"}});
  // One vertex, below the minimum of two.
  const std::string single = Dxf({{0, "LWPOLYLINE"}, {70, "0"}, {10, "3"}, {20, "3"}});
  const std::string line = Dxf({{0, "LINE"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}});
  const CDxfDocument doc = ReadDxfBytes(Entities(lw + flat + spatial + mesh + single + line), "contours.dxf");
  const std::vector<CDxfPolyline> lines = GetDxfPolylines(doc);
  // Six entities go in; the indexes 0, 1 and 2 below are lw, flat and spatial.
  ASSERT_EQ(lines.size(), 3u) << "the mesh, the one-vertex polyline and the LINE are no polylines";
  EXPECT_EQ(lines[0].strLayer, "C10");
  EXPECT_FALSE(lines[0].bClosed);
  ASSERT_EQ(lines[0].vertices.size(), 2u);
  EXPECT_EQ(lines[0].vertices[1].x, 4.0);
  EXPECT_EQ(lines[0].vertices[1].y, 1.0);
  EXPECT_EQ(lines[0].vertices[1].z, 10.0) << "code 38";
  EXPECT_TRUE(lines[1].bClosed);
  ASSERT_EQ(lines[1].vertices.size(), 3u);
  EXPECT_EQ(lines[1].vertices[2].z, 7.0) << "a 2-D POLYLINE's elevation";
  ASSERT_EQ(lines[2].vertices.size(), 2u);
  EXPECT_EQ(lines[2].vertices[0].z, 1.0);
  EXPECT_EQ(lines[2].vertices[1].z, 4.0) << "a 3-D polyline keeps its own z";
}

TEST(DxfReader, OlderFilesAreReadInTheirKoreanCodePage)
{
  // The layer name goes into the file as CP949 bytes and must come back as the UTF-8 literal.
  const std::string layer = Utf8ToCp949("지형");
  // AC1015 sorts before AC1021, which is what makes the reader convert the texts.
  const std::string text = Dxf({{0, "SECTION"},
                                {2, "HEADER"},
                                {9, "$ACADVER"},
                                {1, "AC1015"},
                                {9, "$DWGCODEPAGE"},
                                {3, "ANSI_949"},
                                {0, "ENDSEC"}}) +
                           Entities(Dxf({{0, "3DFACE"},
                                         {8, layer},
                                         {10, "0"},
                                         {20, "0"},
                                         {30, "0"},
                                         {11, "1"},
                                         {21, "0"},
                                         {31, "0"},
                                         {12, "0"},
                                         {22, "1"},
                                         {32, "0"}}));
  const CDxfDocument doc = ReadDxfBytes(text, "korean.dxf");
  ASSERT_EQ(doc.m_entities.size(), 1u);
  EXPECT_EQ(doc.m_entities[0].GetLayer(), "지형");
  // From AC1021 on the texts are already UTF-8 and must pass unchanged. The 3DFACE has no corners,
  // since the reader itself does not ask for them.
  const std::string utf8 =
      Dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1027"}, {0, "ENDSEC"}}) +
      Entities(Dxf({{0, "3DFACE"}, {8, "지형"}}));
  EXPECT_EQ(ReadDxfBytes(utf8, "utf8.dxf").m_entities[0].GetLayer(), "지형");
}

TEST(DxfReader, HostileInputsAreRefusedWithTheLineAndWhatWasExpected)
{
  // Low limits let small inputs reach them. The defaults would need millions of groups or more
  // than 128 MiB.
  CDxfReadLimits small;
  small.nMaxGroups = 50;
  small.nMaxFileBytes = 4000;
  // 62 groups in about 500 bytes: over the limit of 50 groups but far below 4000 bytes, so the
  // group count is what refuses it.
  std::string many = Dxf({{0, "SECTION"}, {2, "ENTITIES"}});
  for (int i = 0; i < 60; ++i)
    many += Dxf({{0, "POINT"}});
  // One bad input with the fault it must cause. A line of 0 is a real expectation, a fault of the
  // whole file, so -1 is the value that skips the check.
  struct Case
  {
    const char* name;
    std::string bytes;
    int line;             // expected line, -1 for any
    const char* expected; // part of the expected text
    CDxfReadLimits limits;
  };
  const Case cases[] = {
      {"empty file", "", -1, "SECTION", {}},
      {"code without a value", "0\nSECTION\n2\n", 3, "값", {}},
      {"group code that is not a number", "0\nSECTION\nabc\nENTITIES\n", 3, "그룹 코드", {}},
      {"group code out of range", "0\nSECTION\n99999\nx\n", 3, "1071", {}},
      {"real value that is not a number", Entities(Dxf({{0, "3DFACE"}, {10, "1.#QNAN"}})), 8, "실수", {}},
      {"infinite real value", Entities(Dxf({{0, "3DFACE"}, {10, "1e999"}})), 8, "실수", {}},
      {"integer value with letters", Entities(Dxf({{0, "POLYLINE"}, {70, "6x"}})), 8, "정수", {}},
      {"line far too long", Entities(Dxf({{0, "TEXT"}, {1, std::string(10000, 'A')}})), 8, "짧은 줄", {}},
      {"section never ended", Dxf({{0, "SECTION"}, {2, "ENTITIES"}, {0, "3DFACE"}}), -1, "ENDSEC", {}},
      {"data outside any section", Dxf({{0, "3DFACE"}}), 1, "SECTION", {}},
      {"absurd number of groups", many, -1, "그룹", small},
      {"file over the size limit", std::string(5000, '\n'), 0, "바이트", small},
      {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22), 0, "ASCII", {}},
      {"DWG file", std::string("AC1015\0\0\0\0\x01\x02", 12), 0, "DWG", {}},
  };
  for (const Case& c : cases)
  {
    // Adds the name of the case to any failure message inside the loop.
    SCOPED_TRACE(c.name);
    try
    {
      ReadDxfBytes(c.bytes, "hostile.dxf", c.limits);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    }
    catch (const CDxfException& e)
    {
      if (c.line >= 0)
      {
        EXPECT_EQ(e.m_nLine, c.line);
      }
      // The expected fragment and the file name must both appear in the message; Find gives -1
      // when a text is absent.
      EXPECT_NE(e.GetMessageText().Find(c.expected), -1) << e.GetMessageText().GetString();
      EXPECT_NE(e.GetMessageText().Find("hostile.dxf"), -1);
    }
  }
}

TEST(DxfReader, BadLineKeepsItsRawBytes)
{
  try
  {
    // A decimal comma stops the number conversion after "12", so the value is refused as a real.
    ReadDxfBytes(Entities(Dxf({{0, "3DFACE"}, {20, "12,5"}})), "raw.dxf");
    FAIL();
  }
  catch (const CDxfException& e)
  {
    // The raw line has neither quotes nor a line end, unlike the form shown in the message.
    EXPECT_EQ(e.m_rawLine, "12,5");
  }
}

TEST(DxfReader, MissingFileThrowsAFileError)
{
  ksar::test::TempDir dir;
  // The open fails before any DXF check is made, so the error is a CFileException and not a
  // CDxfException.
  EXPECT_THROW(ReadDxfFile(dir.File("none.dxf").c_str()), CFileException);
}

TEST(DxfReader, MutatedFilesNeverCrashTheReader)
{
  const std::string path = ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "terrain_faces.dxf");
  const std::string good = ksar::test::ReadAll(path);
  // The edits below take a remainder by the size, which must not be zero.
  ASSERT_FALSE(good.empty());
  // The fixed seed makes every run try the same 600 files, so a failure can be repeated.
  std::mt19937 rng(12345);
  int refused = 0;
  for (int round = 0; round < 600; ++round)
  {
    std::string bytes = good;
    // One to four edits, each applied to the result of the one before.
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < edits; ++k)
    {
      const std::size_t at = rng() % bytes.size();
      switch (rng() % 3)
      {
      case 0:
        // May put in any byte value, including zero bytes and line ends that shift the pairing of
        // codes and values.
        bytes[at] = static_cast<char>(rng() % 256);
        break;
      case 1:
        // Removes 1 to 12 bytes, or fewer near the end, where erase stops at the last byte.
        bytes.erase(at, 1 + rng() % 12);
        break;
      default:
        // Cuts the file off at a random place, which can leave it empty.
        bytes.resize(at);
        break;
      }
      // Leaves the edit loop, because the next remainder by the size would divide by zero. The
      // empty input is still given to the reader.
      if (bytes.empty())
        break;
    }
    try
    {
      // Files that are still accepted also go through the face extraction, so odd indexes and
      // missing groups are tried there too.
      GetDxfFaces(ReadDxfBytes(bytes, "mutated.dxf"));
    }
    catch (const CDxfException&)
    {
      ++refused;
    }
  }
  // Shows that some of the edits really reached the checks; how many are refused is left open.
  EXPECT_GT(refused, 0);
}

} // namespace
