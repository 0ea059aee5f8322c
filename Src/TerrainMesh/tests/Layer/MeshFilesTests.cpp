// Tests of the layer's files: the ".msh" layer record (layout, round trip, corrupt input) and the
// SAP2000 text model (the documented lines, repeated joints, mixed elements, round trip).
#include "Layer/MeshLayer.h"

#include "StreamBytes.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::Stored;

namespace
{

// Checks the two file forms of a mesh layer: binary records are stored, cut or patched byte by
// byte and loaded back, and SAP2000 text is written to a temporary folder and imported. This
// function supplies the layer that the round trips, the damaged records and the stored reference
// start from: four nodes and one quadrilateral. Failing loads go into a layer that already holds
// something, to show that it is left alone. A changed value here changes the stored bytes, so the
// reference file has to change with it.
void FillQuadLayer(CMeshLayer& layer)
{
  layer.SetName("지형1");
  layer.SetTriangle(FALSE);
  const LONG a = layer.AddNode(CVector(0, 0, 1.25));
  const LONG b = layer.AddNode(CVector(10, 0, 1.5));
  const LONG c = layer.AddNode(CVector(10, 10, 2));
  const LONG d = layer.AddNode(CVector(0, 10, 1.75));
  auto cell = std::make_unique<CMeshRecElement>();
  cell->m_nID = 1;
  // The corners go round the square: (0, 0), (10, 0), (10, 10), (0, 10).
  cell->m_nNode1 = a, cell->m_nNode2 = b, cell->m_nNode3 = c, cell->m_nNode4 = d;
  cell->SetState(0, TRUE);
  cell->m_nFence = 3;
  // A fixed GUID keeps the stored bytes the same from run to run, which the comparison with the
  // reference file needs.
  cell->SetGUID("{00000000-0000-0000-0000-000000000007}");
  // Ownership passes to the layer here; until then the unique_ptr would free the cell.
  layer.AddRecElement(cell.release());
  layer.SetRecNodeElement();
}

TEST(MeshFiles, LayerRecordLayoutAndRoundTrip)
{
  CMeshLayer layer;
  FillQuadLayer(layer);
  const Bytes bytes = Stored(layer);
  // The version and 100 reserved numbers precede the name.
  ASSERT_GT(bytes.size(), 404u);
  // 4 bytes of version and 100 * 4 reserved bytes make 404, and all of them are zero in version 0.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 404), Bytes(404, 0));
  EXPECT_EQ(bytes[404], 5) << "the name's CP949 length: two syllables of 2 bytes and a digit";

  CMeshLayer back;
  // A node that is not in the record: the count of 4 below shows that loading replaces the content
  // and does not add to it.
  back.AddNode(CVector(99, 99, 99));
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetName(), "지형1");
  EXPECT_FALSE(back.IsTriangle());
  // FillQuadLayer does not set the half width or the mesh size, so these are the layer's defaults
  // carried through the file.
  EXPECT_EQ(back.GetHalfWidth(), 40000.0);
  EXPECT_EQ(back.GetMeshSize(), 20000.0);
  ASSERT_EQ(back.GetNodeCount(), 4);
  EXPECT_EQ(back.GetCoodinate(3)->z, 2.0);
  EXPECT_EQ(back.GetMeshRecNode(1)->m_arrElement.GetSize(), 1);
  const CMeshRecElement* cell = back.GetMeshRecElement(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->m_nNode4, 4);
  EXPECT_TRUE(cell->GetState(0));
  EXPECT_EQ(cell->m_nFence, 3);
  EXPECT_EQ(cell->GetGUID(), "{00000000-0000-0000-0000-000000000007}");
  // Storing the loaded layer again compares the whole record, including fields the checks above do
  // not name.
  EXPECT_EQ(Stored(back), bytes);
}

TEST(MeshFiles, DamagedLayerRecordsLeaveTheLayerAsItWas)
{
  CMeshLayer source;
  FillQuadLayer(source);
  const Bytes good = Stored(source);
  const Bytes head = Concat(Int32Bytes(0), Bytes(400, 0));
  // The record up to the node count: name, reserved number, flag, two doubles.
  const Bytes named =
      Concat(Concat(Concat(head, {1, 'L'}), Concat(Int32Bytes(0), Int32Bytes(1))), Bytes(16, 0));
  // One node entry with id 0.
  Bytes zeroId = Concat(Concat(named, Int32Bytes(1)), Int32Bytes(0));
  // The entry is complete with 4 + 4 + 24 + 2 = 34 bytes, so the id is the fault the reader meets
  // and not a missing byte.
  zeroId = Concat(Concat(zeroId, Int32Bytes(0)), Concat(Bytes(24, 0), {0, 0}));
  zeroId = Concat(zeroId, Int32Bytes(0));
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // A count must be checked against the bytes that remain: 900000 entries of 34 bytes would need
  // about 30 MB, and the record ends right after the count.
  const Case cases[] = {
      {"empty file", {}},
      {"truncated in the reserved numbers", Bytes(good.begin(), good.begin() + 200)},
      {"truncated in the cells", Bytes(good.begin(), good.end() - 3)},
      {"negative node count", Concat(named, Int32Bytes(-2))},
      {"node count larger than the bytes left", Concat(named, Int32Bytes(900000))},
      {"newer version", Concat(Int32Bytes(1), Bytes(400, 0))},
      {"node id that is not positive", zeroId},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new layer for each case, with a name, three nodes and one cell. They must survive the
    // exception, so a reader may not replace the layer's content before the whole record has
    // proved good.
    CMeshLayer target;
    target.SetName("kept");
    target.AddCell(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(target.GetName(), "kept");
    EXPECT_EQ(target.GetNodeCount(), 3);
    EXPECT_EQ(target.GetCellCount(), 1);
  }
}

TEST(MeshFiles, RepeatedNodeIdInARecordKeepsTheLaterNode)
{
  CMeshLayer twice;
  twice.AddNode(CVector(1, 1, 1));
  twice.AddNode(CVector(2, 2, 2));
  Bytes bytes = Stored(twice);
  // The second node entry (after the unnamed layer's header and the first entry) is given id 1 too.
  const std::size_t firstEntry = 404 + 1 + 4 + 4 + 16 + 4;
  // An entry is 34 bytes and the first starts at 404 + 1 + 4 + 4 + 16 + 4 = 433, so the second id
  // is at 467. These sums hold just for an unnamed layer whose nodes belong to no cell.
  const std::size_t entryBytes = 4 + 4 + 24 + 2;
  const Bytes one = Int32Bytes(1);
  std::copy(one.begin(), one.end(), bytes.begin() + static_cast<std::ptrdiff_t>(firstEntry + entryBytes));
  CMeshLayer back;
  LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  // Both entries now have id 1, so one node is left, and x = 2 shows that it is the second.
  ASSERT_EQ(back.GetNodeCount(), 1);
  EXPECT_EQ(back.GetCoodinate(1)->x, 2.0);
}

TEST(MeshFiles, MeshFileImportExportAndFailures)
{
  ksar::test::TempDir dir;
  CMeshLayer layer;
  FillQuadLayer(layer);
  const std::string path = dir.File("ground.msh");
  layer.ExportMSH(path.c_str());
  // The file is the plain record, with nothing put before or after it.
  EXPECT_EQ(ksar::test::ReadAll(path).size(), Stored(layer).size());
  CMeshLayer back;
  back.ImportMSH(path.c_str());
  EXPECT_EQ(back.GetCellCount(), 1);
  EXPECT_EQ(back.GetName(), "지형1");

  CMeshLayer target;
  target.SetName("kept");
  // A file that cannot be opened and one that ends too early raise different exceptions; 100 bytes
  // do not even fill the 404-byte head. Neither may touch the name.
  EXPECT_THROW(target.ImportMSH(dir.File("missing.msh").c_str()), CFileException);
  ksar::test::WriteAll(dir.File("short.msh"), std::string(100, '\0'));
  EXPECT_THROW(target.ImportMSH(dir.File("short.msh").c_str()), CArchiveException);
  EXPECT_EQ(target.GetName(), "kept");
  // Exporting does not create folders that are missing.
  EXPECT_THROW(layer.ExportMSH(dir.File("no/such/folder/x.msh").c_str()), CFileException);
}

// Writes a SAP2000 text file and imports it into a fresh layer.
std::unique_ptr<CMeshLayer> ImportSap(ksar::test::TempDir& dir, const std::string& text)
{
  // The name is the same for each import, so a second call in one test overwrites the file; layers
  // imported earlier do not depend on it.
  const std::string path = dir.File("model.s2k");
  ksar::test::WriteAll(path, text);
  auto layer = std::make_unique<CMeshLayer>();
  layer->ImportSAP2000(path.c_str());
  return layer;
}

// The blank line at the end closes the joint section. The mixed elements test cuts off these last
// two characters to append a fifth joint.
const char* const kJoints = "JOINT\r\n"
                            "1 X=0 Y=0 Z=0\r\n"
                            "2 X=10 Y=0 Z=0\r\n"
                            "3 X=10 Y=10 Z=1\r\n"
                            "4 X=0 Y=10 Z=1\r\n"
                            "\r\n";

TEST(MeshSap2000, QuadrilateralCornersComeRowByRow)
{
  ksar::test::TempDir dir;
  // The file gives the corners row by row, 1, 2 and then 4, 3, while a cell stores them going
  // round, so the last two change places and become 1, 2, 3, 4.
  auto layer = ImportSap(dir, std::string(kJoints) + "SHELL\r\n1 J=1,2,4,3 SEC=S1\r\n");
  ASSERT_EQ(layer->GetNodeCount(), 4);
  EXPECT_EQ(layer->GetCoodinate(3)->z, 1.0);
  ASSERT_EQ(layer->GetCellCount(), 1);
  const CMeshRecElement* c = layer->GetMeshRecElement(1);
  EXPECT_EQ((std::vector<LONG>{c->m_nNode1, c->m_nNode2, c->m_nNode3, c->m_nNode4}),
            (std::vector<LONG>{1, 2, 3, 4}));
  EXPECT_FALSE(layer->IsTriangle());

  auto tri = ImportSap(dir, std::string(kJoints) + "SHELL\r\n7 J=1,2,3 SEC=S1\r\n");
  EXPECT_TRUE(tri->IsTriangle());
  const CMeshRecElement* t = tri->GetMeshRecElement(1);
  ASSERT_NE(t, nullptr) << "the element number of the line is not used";
  EXPECT_EQ((std::vector<LONG>{t->m_nNode1, t->m_nNode2, t->m_nNode3}), (std::vector<LONG>{1, 2, 3}));
}

TEST(MeshSap2000, LinesThatAreNotJointsOrShellsAreSkipped)
{
  ksar::test::TempDir dir;
  auto layer = ImportSap(dir, "; header\r\njoint\r\n"
                              "1 X=0 Y=0 Z=0\r\n"
                              "2 X=1 Y=0\r\n"     // no Z
                              "0 X=5 Y=5 Z=5\r\n" // an id that cannot be a key
                              "3 x=0 y=1 z=2\r\n" // letters of either case
                              "   \r\n"
                              "4 X=9 Y=9 Z=9\r\n" // after the blank line: not a joint any more
                              "Shell\r\n"
                              "1 J=1,3\r\n" // fewer than three joints
                              "2 J=1,3,1 SEC=A\r\n");
  // Joints 1 and 3 remain. The others lack a coordinate, have id 0 or come after the blank line
  // that ended the section.
  EXPECT_EQ(layer->GetNodeCount(), 2);
  EXPECT_EQ(layer->GetCoodinate(3)->z, 2.0);
  EXPECT_EQ(layer->GetCoodinate(2), nullptr);
  // The shell with two joints is dropped, while 1, 3, 1 is taken: the number of joints counts, not
  // whether they differ.
  EXPECT_EQ(layer->GetCellCount(), 1);
}

TEST(MeshSap2000, RepeatedJointKeepsTheLaterOne)
{
  ksar::test::TempDir dir;
  // The second line has the same id and replaces the position of the first, so no second node
  // appears.
  auto layer = ImportSap(dir, "JOINT\r\n1 X=0 Y=0 Z=0\r\n1 X=4 Y=5 Z=6\r\n\r\n");
  ASSERT_EQ(layer->GetNodeCount(), 1);
  EXPECT_EQ(layer->GetCoodinate(1)->y, 5.0);
}

TEST(MeshSap2000, JointIdsWithGapsKeepNewNodesUnique)
{
  ksar::test::TempDir dir;
  auto layer = ImportSap(
      dir, "JOINT\r\n1 X=0 Y=0 Z=0\r\n5 X=1 Y=0 Z=0\r\n9 X=0 Y=1 Z=0\r\n\r\nSHELL\r\n1 J=1,5,9\r\n");
  ASSERT_EQ(layer->GetNodeCount(), 3);
  EXPECT_EQ(layer->AddNode(CVector(1, 1, 0)), 10)
      << "count + 1 would have taken 4; the largest id + 1 is free";
  // With one point given, the cell is made from the two nodes entered last, 10 and 9, and a new
  // node, 11.
  CMeshRecElement* strip = layer->AddCell(CVector(2, 1, 0));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->m_nNode3, 11);
  EXPECT_EQ(strip->m_nNode1, 10) << "the strip goes on from the nodes entered last";
  EXPECT_EQ(strip->m_nNode2, 9);
}

TEST(MeshSap2000, MixedElementsGiveATriangleLayerWithQuadrilateralsSplit)
{
  ksar::test::TempDir dir;
  const std::string text = std::string(kJoints).substr(0, std::string(kJoints).size() - 2) +
                           "5 X=20 Y=0 Z=0\r\n\r\nSHELL\r\n1 J=1,2,4,3 SEC=S1\r\n2 J=2,5,3 SEC=S1\r\n";
  auto layer = ImportSap(dir, text);
  // One triangle among the elements is enough to make the whole layer a triangle layer.
  EXPECT_TRUE(layer->IsTriangle());
  // The quadrilateral goes round as 1, 2, 3, 4 and is split along 1-3. Its first half keeps id 1,
  // the second is added at the end as 3, and so the triangle of the file keeps id 2.
  ASSERT_EQ(layer->GetCellCount(), 3);
  auto nodes = [&](LONG id)
  {
    const CMeshRecElement* c = layer->GetMeshRecElement(id);
    return std::vector<LONG>{c->m_nNode1, c->m_nNode2, c->m_nNode3};
  };
  EXPECT_EQ(nodes(1), (std::vector<LONG>{1, 2, 3}));
  EXPECT_EQ(nodes(2), (std::vector<LONG>{2, 5, 3}));
  EXPECT_EQ(nodes(3), (std::vector<LONG>{1, 3, 4}));
}

TEST(MeshSap2000, ExportedModelReadsBackAndUnreadableFilesChangeNothing)
{
  ksar::test::TempDir dir;
  // Both kinds are written because their shell lines differ: four corners in changed order, or
  // three.
  for (BOOL triangle : {FALSE, TRUE})
  {
    SCOPED_TRACE(triangle ? "triangles" : "quadrilaterals");
    CMeshLayer layer;
    FillQuadLayer(layer);
    // One third has no finite decimal form, so it reads back equal only if enough digits are
    // written, 17 significant ones for a double.
    layer.GetCoodinate(2)->x = 1.0 / 3.0;
    if (triangle)
      layer.ToTriangeMeshData();
    const std::string path = dir.File("out.s2k");
    layer.ExportSAP2000(path.c_str());
    CMeshLayer back;
    back.ImportSAP2000(path.c_str());
    EXPECT_EQ(back.IsTriangle(), layer.IsTriangle());
    ASSERT_EQ(back.GetNodeCount(), layer.GetNodeCount());
    EXPECT_EQ(back.GetCoodinate(2)->x, 1.0 / 3.0) << "coordinates are written with every digit";
    ASSERT_EQ(back.GetCellCount(), layer.GetCellCount());
    // The ids run from 1 to the count without gaps. A triangle is written with three joints, so
    // its fourth corner reads back as 0 whatever the source cell holds there.
    for (LONG id = 1; id <= layer.GetCellCount(); ++id)
      for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(back.GetMeshRecElement(id)->GetNode(k),
                  layer.IsTriangle() && k == 4 ? 0 : layer.GetMeshRecElement(id)->GetNode(k));
  }
  CMeshLayer target;
  FillQuadLayer(target);
  // The import fails before the layer is changed, so its one cell is still there.
  EXPECT_THROW(target.ImportSAP2000(dir.File("missing.s2k").c_str()), CFileException);
  EXPECT_EQ(target.GetCellCount(), 1);
}

TEST(MeshFiles, LayerRecordMatchesTheStoredReference)
{
  CMeshLayer layer;
  FillQuadLayer(layer);
  const Bytes bytes = Stored(layer);
  // A round trip cannot notice a layout change made to both storing and loading; the comparison
  // with a file kept on disk does.
  const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(KSAR_TEST_DATA_DIR, "layer_v0.msh",
                                                                   std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(r.bMatches) << r.strMessage;
  CMeshLayer loaded;
  // Reads the kept file itself, so records stored earlier must stay loadable.
  loaded.ImportMSH(ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "layer_v0.msh").c_str());
  EXPECT_EQ(loaded.GetName(), "지형1");
  EXPECT_EQ(loaded.GetCellCount(), 1);
}

} // namespace
