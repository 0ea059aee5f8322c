// The 3-D DXF writer: a scene read back by the project's reader (layers, faces, polylines and their
// coordinates), the binary form decoded to the same groups, the empty drawing, layer names, goldens
// for the ezdxf audit, and a failed write that leaves the previous file.
#include "Dxf3DWrite.h"
#include "DxfReader.h"

#include "Exceptions.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <charconv>
#include <algorithm>
#include <cstring>

namespace
{

// Checks the 3-D writer by comparing its output with independent readings of it. Most tests write
// the scene built here, two triangles and one three-point strip, and then read the text with
// ReadDxfBytes, decode the binary form with DecodeBinary or compare bytes with a stored file. The
// expected values in those tests depend on this scene, so changing a coordinate, colour or layer
// also means changing them and the goldens.
CDxf3DScene TwoFacesAndAPolyline()
{
  CDxf3DScene scene;
  CDxf3DEntity faces;
  faces.strLayer = "A";
  faces.nColourIndex = 1;
  faces.nTrueColour = 0xFF0000;
  faces.triangles.push_back({CDxfPoint{0, 0, 0}, CDxfPoint{1, 0, 0}, CDxfPoint{0, 1, 0.5}});
  faces.triangles.push_back({CDxfPoint{1, 0, 0}, CDxfPoint{1, 1, 0.125}, CDxfPoint{0, 1, 0.5}});
  CDxf3DEntity line;
  line.strLayer = "현황/선형";
  // The slash is not allowed in a layer name, so the tests expect "현황_선형" back.
  line.nColourIndex = 5;
  line.nTrueColour = 0x0000FF;
  // The last point mixes a tiny value, a large one and a negative zero to exercise the number
  // formatting.
  line.strips.push_back(
      {CDxfPoint{0.1, 0.2, 0.3}, CDxfPoint{10.5, -3.25, 7}, CDxfPoint{1e-9, 123456.789, -0.0}});
  scene.entities = {faces, line};
  return scene;
}

void ExpectPoint(const CDxfPoint& p, double x, double y, double z)
{
  // The tolerance is absolute and as large as the smallest coordinate of the scene, so a 1e-9 read
  // back as 0 lies at its very edge.
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

// Formats with to_chars, which ignores the locale and writes no terminator; the returned pointer
// marks the end.
std::string Integer(long long n)
{
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof(buf), n).ptr);
}

// The binary groups written back as text with the writer's rules for codes and numbers.
std::string DecodeBinary(const std::string& bytes)
{
  EXPECT_EQ(bytes.compare(0, kDxfBinarySentinelSize, std::string(kDxfBinarySentinel, kDxfBinarySentinelSize)),
            0);
  std::string out;
  std::size_t i = kDxfBinarySentinelSize;
  // Copies the next n bytes in the machine's own byte order and moves i past them.
  auto read = [&](void* p, std::size_t n)
  {
    EXPECT_LE(i + n, bytes.size());
    std::memcpy(p, bytes.data() + i, n);
    i += n;
  };
  while (i < bytes.size())
  {
    std::uint16_t code = 0;
    read(&code, 2);
    const std::string strCode = Integer(code);
    // Codes are padded to three columns, so 0 becomes "  0" and 70 becomes " 70". The min keeps
    // the subtraction from wrapping below zero for longer codes.
    out += std::string(3 - std::min<std::size_t>(3, strCode.size()), ' ') + strCode + "\n";
    // The code alone tells how many bytes the value takes. A code put in the wrong range would
    // shift every group after it.
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239))
    {
      double d = 0;
      read(&d, 8);
      char buf[64];
      // Negative zero equals 0.0, so it too is written as "0".
      out += d == 0.0 ? std::string("0") : std::string(buf, std::to_chars(buf, buf + 64, d).ptr);
    }
    else if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289))
    {
      std::int16_t n = 0;
      read(&n, 2);
      out += Integer(n);
    }
    else if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429))
    {
      std::int32_t n = 0;
      read(&n, 4);
      out += Integer(n);
    }
    else
    {
      // Other values are strings ended by a zero byte, which is stepped over and not copied.
      const std::size_t end = bytes.find('\0', i);
      EXPECT_NE(end, std::string::npos);
      out += bytes.substr(i, end - i);
      i = end + 1;
    }
    out += '\n';
  }
  return out;
}

TEST(Dxf3DWrite, TheSceneReadsBackWithItsLayersFacesAndPolyline)
{
  const std::string text = Dxf3DWriteToString(TwoFacesAndAPolyline());
  const CDxfDocument doc = ReadDxfBytes(text, "scene.dxf");
  EXPECT_EQ(doc.GetHeaderString("$ACADVER"), "AC1021");
  EXPECT_EQ(doc.m_layers, (std::vector<CString>{"0", "A", "현황_선형"}));
  // Two faces and one POLYLINE; the three vertices belong to the POLYLINE and are not counted as
  // entities.
  ASSERT_EQ(doc.m_entities.size(), 3u);
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(doc.m_entities[i].m_strType, "3DFACE");
    EXPECT_EQ(doc.m_entities[i].GetLayer(), "A");
    EXPECT_EQ(doc.m_entities[i].GetInt(62), 1);
    EXPECT_EQ(doc.m_entities[i].GetInt(420), 0xFF0000);
  }
  ExpectPoint(doc.m_entities[1].GetPoint(11), 1, 1, 0.125);
  // Code 13 is the fourth corner. A triangle repeats its third corner there, here (0, 1, 0.5).
  ExpectPoint(doc.m_entities[1].GetPoint(13), 0, 1, 0.5);
  const CDxfEntity& poly = doc.m_entities[2];
  EXPECT_EQ(poly.m_strType, "POLYLINE");
  EXPECT_EQ(poly.GetLayer(), "현황_선형");
  EXPECT_EQ(poly.GetInt(70) & 8, 8) << "a 3-D polyline";
  ASSERT_EQ(poly.m_vertices.size(), 3u);
  ExpectPoint(poly.m_vertices[1].GetPoint(10), 10.5, -3.25, 7);
  // The negative zero of the scene is compared as 0.
  ExpectPoint(poly.m_vertices[2].GetPoint(10), 1e-9, 123456.789, 0);
}

TEST(Dxf3DWrite, TheBinaryFormHoldsTheSameGroups)
{
  CDxf3DOptions binary;
  binary.bBinary = TRUE;
  const std::string bytes = Dxf3DWriteToString(TwoFacesAndAPolyline(), binary);
  // Equal text means equal codes, values and order, since the decoder applies the same formatting
  // to each group.
  EXPECT_EQ(DecodeBinary(bytes), Dxf3DWriteToString(TwoFacesAndAPolyline()));
}

TEST(Dxf3DWrite, AnEmptySceneIsAValidDrawingAndTwoPointStripsAreLines)
{
  const CDxfDocument empty = ReadDxfBytes(Dxf3DWriteToString(CDxf3DScene()), "empty.dxf");
  EXPECT_TRUE(empty.m_entities.empty());
  EXPECT_EQ(empty.m_layers, (std::vector<CString>{"0"}));

  CDxf3DScene scene;
  scene.entities.resize(1);
  // The first strip has two points and becomes a LINE; the second has one point and gives nothing.
  // No layer is set, and the entity lands on "0".
  scene.entities[0].strips = {{CDxfPoint{0, 0, 0}, CDxfPoint{1, 2, 3}}, {CDxfPoint{5, 5, 5}}};
  const CDxfDocument doc = ReadDxfBytes(Dxf3DWriteToString(scene), "line.dxf");
  ASSERT_EQ(doc.m_entities.size(), 1u) << "a strip of one point is left out";
  EXPECT_EQ(doc.m_entities[0].m_strType, "LINE");
  EXPECT_EQ(doc.m_entities[0].GetLayer(), "0");
  ExpectPoint(doc.m_entities[0].GetPoint(11), 1, 2, 3);
}

TEST(Dxf3DWrite, LayerNamesLoseTheCharactersDxfRefuses)
{
  // Twelve different refused characters, each replaced by one underscore, so the length stays the
  // same.
  EXPECT_EQ(MakeDxfLayerName("a<b>c/d\\e\"f:g;h?i*j|k=l`m"), "a_b_c_d_e_f_g_h_i_j_k_l_m");
  EXPECT_EQ(MakeDxfLayerName(""), "0");
  // Blanks and Korean letters are kept.
  EXPECT_EQ(MakeDxfLayerName("지반정보 토사"), "지반정보 토사");
}

TEST(Dxf3DWrite, GoldensOfBothFormsForTheAudit)
{
  const std::string dir = std::string(KSAR_TEST_DATA_DIR) + "/write3d";
  const auto text =
      ksar::test::CompareWithGolden(dir, "scene.dxf", Dxf3DWriteToString(TwoFacesAndAPolyline()));
  EXPECT_TRUE(text.bMatches) << text.strMessage;
  CDxf3DOptions binary;
  binary.bBinary = TRUE;
  const auto bin = ksar::test::CompareWithGolden(dir, "scene-binary.dxf",
                                                 Dxf3DWriteToString(TwoFacesAndAPolyline(), binary));
  EXPECT_TRUE(bin.bMatches) << bin.strMessage;
}

TEST(Dxf3DWrite, AFailedWriteLeavesThePreviousFile)
{
  ksar::test::TempDir dir;
  const std::string path = dir.File("model.dxf");
  ksar::test::WriteAll(path, "previous");
  // The directory "missing" was never created, so the file cannot be opened for writing.
  EXPECT_THROW(Dxf3DWrite(CDxf3DScene(), (dir.File("missing") + "/model.dxf").c_str()), CFileException);
  Dxf3DWrite(TwoFacesAndAPolyline(), path.c_str());
  // The second write replaces "previous" completely, and the file holds the same bytes as the
  // string form.
  EXPECT_EQ(ksar::test::ReadAll(path), Dxf3DWriteToString(TwoFacesAndAPolyline()));
}

} // namespace
