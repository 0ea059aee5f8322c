// Tests of the mesh manager's file operations: a DXF with 3DFACE entities and a polyface mesh into the
// current layer, SAP2000 import, ".msh" export and alignment files, each failure reported once and the
// layer, the alignments and the rest of the 3-D model left as they were.
#include "Layer/MeshLayer.h"
#include "Manager/MeshDataStd.h"

#include "Archive.h"
#include "File.h"
#include "Guid.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "SaveFile.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "VxEttFace.h"
#include "VxManage.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Fixture with a recording message box and a model with two branches: "Mesh", which imports draw
// into, and "Model", which they must leave alone.
class MeshFileOperations : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SetGuidTestSequence(true, 1);
    auto box = std::make_unique<CRecordingMessageBox>();
    // The service takes over the box in the next step, so a plain pointer is kept for reading the
    // calls. It is valid until TearDown resets scoped.
    calls = box.get();
    scoped = std::make_unique<CScopedMessageBoxService>(std::move(box));
    other = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Model"))->TakeLtEtt(new CVxEttFace());
    meshItem = manage.GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Mesh"));
    data = std::make_unique<CMeshDataStd>(&manage);
    // The manager draws cells below the item set here, which is why the tests count that item's
    // children.
    data->SetLtMeshItem(meshItem);
  }
  void TearDown() override
  {
    // The manager goes first, while the recording message box is still in place and the model it
    // points to still exists.
    data.reset();
    scoped.reset();
    SetGuidTestSequence(false);
  }

  // Looks up the current layer on each call, so no reference has to be kept across an import.
  // There must be a current layer, as the result is dereferenced.
  CMeshLayer& Layer() { return *data->GetMeshLayer(""); }

  ksar::test::TempDir dir;
  CRecordingMessageBox* calls = nullptr;
  std::unique_ptr<CScopedMessageBoxService> scoped;
  CVxManage manage;
  CVxLtEntityItem* other = nullptr;
  CVxLtEntityItem* meshItem = nullptr;
  std::unique_ptr<CMeshDataStd> data;
};

TEST_F(MeshFileOperations, DxfFacesBecomeTheCurrentLayerDrawnUnderTheMeshItem)
{
  const std::string path = ksar::test::FixturePath(KSAR_TEST_DATA_DIR, "terrain_mesh.dxf");
  ASSERT_TRUE(data->ImportDXF(path.c_str()));
  EXPECT_TRUE(calls->Calls().empty());
  CMeshLayer& layer = Layer();
  EXPECT_TRUE(layer.IsTriangle());
  // A quadrilateral 3DFACE (2 triangles), a triangular one and a polyface of 2 triangles; corners
  // shared between them are one node.
  EXPECT_EQ(layer.GetCellCount(), 5);
  EXPECT_EQ(layer.GetNodeCount(), 8);
  EXPECT_DOUBLE_EQ(layer.GetMaxElevation(), 12.0);
  // Each cell is drawn as one face below the mesh item, and each cell's guid leads to its face.
  EXPECT_EQ(meshItem->GetChildCount(), 5);
  for (LONG id = 1; id <= 5; ++id)
    EXPECT_NE(manage.GetEtt(layer.GetMeshRecElement(id)->GetGUID()), nullptr) << "cell " << id;
  EXPECT_EQ(manage.GetItem(other->GetKey()), other) << "the rest of the 3-D model stays";
  // Five cells plus the face under "Model".
  EXPECT_EQ(manage.GetCount(VxEttKind::Face), 6);

  // A second import replaces the drawn cells, not adds to them.
  ASSERT_TRUE(data->ImportDXF(path.c_str()));
  EXPECT_EQ(meshItem->GetChildCount(), 5);
}

TEST_F(MeshFileOperations, DxfFailuresAreReportedOnceAndChangeNothing)
{
  // A cell from before the imports, so that a failure which clears or replaces the layer would be
  // noticed.
  Layer().AddCell(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  ksar::test::WriteAll(dir.File("lines.dxf"),
                       "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n");
  // The damaged value is the eighth line of the text, which is the line number the message has to
  // name.
  ksar::test::WriteAll(dir.File("broken.dxf"), "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n10\nnot a number\n");
  // The length is given because the text has zero bytes in it, which would otherwise end the
  // string after six characters.
  ksar::test::WriteAll(dir.File("site.dwg"), std::string("AC1015\0\0", 8));
  struct Case
  {
    const char* name;
    std::string path;
    const char* needle;
  };
  const Case cases[] = {
      {"missing file", dir.File("missing.dxf"), "missing.dxf"},
      {"drawing without surfaces", dir.File("lines.dxf"), "면"},
      {"damaged drawing", dir.File("broken.dxf"), "8번째 줄"},
      {"DWG file", dir.File("site.dwg"), "DXF"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The calls add up over all the cases, so each case is measured against the count just before
    // it.
    const std::size_t before = calls->Calls().size();
    EXPECT_FALSE(data->ImportDXF(c.path.c_str()));
    ASSERT_EQ(calls->Calls().size(), before + 1) << "reported once";
    EXPECT_NE(calls->Texts().back().Find(c.needle), -1) << calls->Texts().back().GetString();
    EXPECT_EQ(calls->Calls().back().type & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(Layer().GetCellCount(), 1);
  }
}

TEST_F(MeshFileOperations, Sap2000IntoTheCurrentLayer)
{
  ksar::test::WriteAll(dir.File("m.s2k"),
                       "JOINT\n1 X=0 Y=0 Z=0\n2 X=1 Y=0 Z=0\n3 X=0 Y=1 Z=0\n\nSHELL\n1 J=1,2,3 SEC=S\n");
  ASSERT_TRUE(data->ImportSAP2000(dir.File("m.s2k").c_str()));
  EXPECT_EQ(Layer().GetCellCount(), 1);
  EXPECT_EQ(meshItem->GetChildCount(), 1);
  EXPECT_EQ(manage.GetItem(other->GetKey()), other);
  // A missing file is the first failure in this test, so exactly one message is expected, and the
  // cell imported before it stays.
  EXPECT_FALSE(data->ImportSAP2000(dir.File("none.s2k").c_str()));
  EXPECT_EQ(calls->Calls().size(), 1u);
  EXPECT_EQ(Layer().GetCellCount(), 1);
}

TEST_F(MeshFileOperations, MeshFileExport)
{
  Layer().AddCell(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  ASSERT_TRUE(data->ExportMSH(dir.File("out.msh").c_str()));
  // Reading the file into a separate layer checks its content, including the layer's name, without
  // touching the manager.
  CMeshLayer back;
  back.ImportMSH(dir.File("out.msh").c_str());
  EXPECT_EQ(back.GetCellCount(), 1);
  EXPECT_EQ(back.GetName(), "mesh1");
  // The folder does not exist, so the file cannot be created. The failure is reported once and
  // gives FALSE.
  EXPECT_FALSE(data->ExportMSH(dir.File("no/folder/out.msh").c_str()));
  EXPECT_EQ(calls->Calls().size(), 1u);
}

// Writes alignments the way the manager reads them. Serialize handles both directions and is
// therefore not const, hence the cast; the archive is opened for storing.
void WriteLines(const std::string& path, const CLineInfoApp& app)
{
  CSaveFile file(path.c_str());
  CArchive ar(&file, CArchive::store);
  const_cast<CLineInfoApp&>(app).Serialize(ar);
  // Close writes out what the archive still buffers, so it has to come before the file is
  // committed.
  ar.Close();
  file.Commit();
}

TEST_F(MeshFileOperations, AlignmentFilesReplaceTheAlignments)
{
  CLineInfoApp app;
  CLineInfo* good = app.AddLineInfo();
  good->SetName("main");
  good->SetPointEnd(CDPoint(100000, 0));
  WriteLines(dir.File("road.lin"), app);
  ASSERT_TRUE(data->LoadLineFile(dir.File("road.lin").c_str()));
  EXPECT_TRUE(calls->Calls().empty());
  ASSERT_EQ(data->GetLineInfoApp()->GetLinesu(), 1);
  EXPECT_TRUE(data->GetLineInfoApp()->GetLine(0)->IsHasData()) << "prepared for use";

  // A layer built along a line forgets it when the alignments are replaced.
  Layer().SetLineInfo(data->GetLineInfoApp()->GetLine(0));
  // The second alignment gets no end point. The load still succeeds and keeps both alignments, but
  // a warning names this one.
  app.AddLineInfo()->SetName("zero length");
  WriteLines(dir.File("road2.lin"), app);
  ASSERT_TRUE(data->LoadLineFile(dir.File("road2.lin").c_str()));
  // The layer pointed to an alignment that the load replaced, so the pointer has to be null and
  // not left dangling.
  EXPECT_EQ(Layer().GetLineInfo(), nullptr);
  ASSERT_EQ(calls->Calls().size(), 1u);
  EXPECT_EQ(calls->Calls()[0].type & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_NE(calls->Texts()[0].Find("zero length"), -1);
  EXPECT_EQ(data->GetLineInfoApp()->GetLinesu(), 2) << "the alignments stay as read";

  // Four bytes with their length given, as three of them are zero. The stream ends long before an
  // alignment could be read.
  ksar::test::WriteAll(dir.File("bad.lin"), std::string("\x01\x00\x00\x00", 4));
  EXPECT_FALSE(data->LoadLineFile(dir.File("bad.lin").c_str()));
  EXPECT_FALSE(data->LoadLineFile(dir.File("none.lin").c_str()));
  // One warning from the second load and one message for each of the two failed loads. The two
  // alignments loaded before stay.
  EXPECT_EQ(calls->Calls().size(), 3u);
  EXPECT_EQ(data->GetLineInfoApp()->GetLinesu(), 2);
}

} // namespace
