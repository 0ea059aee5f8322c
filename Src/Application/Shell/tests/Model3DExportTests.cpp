// The export of the 3-D model: the shown entities on their layer paths read back from the text DXF,
// the binary form, a selection-only export with nothing selected, DWG offering DXF, a failed write,
// and the command's save dialog with its row.
#include "MessageRig.h"

#include "Export/Model3DExport.h"

#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Dxf3DWrite.h"
#include "DxfReader.h"
#include "FileDialogService.h"
#include "TempDir.h"
#include "TestFiles.h"
#include "VxEttFace.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Builds a small layer tree in the rig's document, exports it through ExportModel3D or the menu
// command, and judges the result by reading the written file back. Each test starts from the same
// scene: a red rectangle on A, a three-point polyline on B and a triangle on a hidden layer. The
// files go into the fixture's own directory, while the rig's recording message box hands out
// scripted answers and keeps the texts shown. Flags and answers therefore have to be set before
// the export they are meant for.
class Export3D : public ::testing::Test
{
protected:
  Export3D()
  {
    CVxLtEntityItem* pA = Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("A"));
    CVxLtEntityItem* pB = Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("B"));
    auto* pFace = static_cast<CVxEttFace*>(pA->TakeLtEtt(new CVxEttFace()));
    // All four corners lie at z 1.5, the height looked for on read-back; the one rectangle comes
    // back as two 3DFACE entities.
    pFace->SetRectangle(CVector(0, 0, 1.5), CVector(2, 0, 1.5), CVector(2, 3, 1.5), CVector(0, 3, 1.5));
    pFace->SetDrawColor(1.0, 0.0, 0.0);
    auto* pLine = static_cast<CCmdEttPolyline*>(pB->TakeLtEtt(new CCmdEttPolyline()));
    CVectorArray pts;
    // The points differ on every axis, so a swapped or dropped coordinate shows up; 0.125 and 5.5
    // cover fractions, -6 the sign.
    for (const CVector& p : {CVector(0.125, 0, 0), CVector(1, 2, 3), CVector(4, 5.5, -6)})
      pts.Add(p);
    pLine->SetVectorArray(pts);
    // A hidden layer is not exported.
    CVxLtEntityItem* pHidden = Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("Hidden"));
    pHidden->TakeLtEtt(new CVxEttFace())->GetEntity();
    static_cast<CVxEttFace*>(pHidden->GetChildItem())
        ->SetTriangle(CVector(), CVector(1, 0, 0), CVector(0, 1, 0));
    // The state is switched through the layer, not on the triangle. If the triangle were exported,
    // the face count of 2 in the first test would rise.
    pHidden->SetLtState(VX_LT_STATE_SHOWN, FALSE);
  }
  // The rig is a member, so its constructor has already run CreateFixedLt when the fixture's
  // constructor body first calls this.
  CCmdManage& Manage() { return *rig.doc.m_pOrbentStd->GetCmdManage(); }
  CDxfDocument ReadBack(const std::string& path) { return ReadDxfFile(path.c_str()); }

  CMessageRig rig;
  TempDir dir;
};

TEST_F(Export3D, TwoFacesOnAAndAPolylineOnBReadBackWithTheirCoordinates)
{
  const std::string path = dir.File("model.dxf");
  ASSERT_TRUE(ExportModel3D(Manage(), path.c_str(), kExportFormatDxf));
  const CDxfDocument doc = ReadBack(path);
  std::vector<const CDxfEntity*> faces, polylines;
  // Whatever is not a 3DFACE lands in polylines, so a stray entity of another type also breaks the
  // count of one.
  for (const CDxfEntity& e : doc.m_entities)
    (e.m_strType == "3DFACE" ? faces : polylines).push_back(&e);
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_EQ(polylines.size(), 1u);
  for (const CDxfEntity* pFace : faces)
  {
    EXPECT_EQ(pFace->GetLayer(), "A");
    EXPECT_NEAR(pFace->GetPoint(10).z, 1.5, 1e-9);
    // Group 420 holds the true colour as 0xRRGGBB, so (1.0, 0.0, 0.0) becomes 0xFF0000; group 62
    // holds the colour index.
    EXPECT_EQ(pFace->GetInt(420), 0xFF0000);
    EXPECT_EQ(pFace->GetInt(62), 1) << "the nearest index colour of red";
  }
  EXPECT_EQ(polylines[0]->m_strType, "POLYLINE");
  EXPECT_EQ(polylines[0]->GetLayer(), "B");
  ASSERT_EQ(polylines[0]->m_vertices.size(), 3u);
  EXPECT_NEAR(polylines[0]->m_vertices[0].GetPoint(10).x, 0.125, 1e-9);
  EXPECT_NEAR(polylines[0]->m_vertices[2].GetPoint(10).y, 5.5, 1e-9);
  EXPECT_NEAR(polylines[0]->m_vertices[2].GetPoint(10).z, -6, 1e-9);

  const std::string binary = dir.File("model-binary.dxf");
  ASSERT_TRUE(ExportModel3D(Manage(), binary.c_str(), kExportFormatDxfBinary));
  // The expected string is built with an explicit size, so a zero byte inside the sentinel is
  // compared too and does not end it.
  EXPECT_EQ(ReadAll(binary).compare(0, kDxfBinarySentinelSize,
                                    std::string(kDxfBinarySentinel, kDxfBinarySentinelSize)),
            0);
}

TEST_F(Export3D, SelectionOnlyWithNothingSelectedWritesAnEmptyDrawing)
{
  // This flag limits the export to selected entities. The fixture selects none, yet the export
  // must still succeed and write a readable file with its header.
  Manage().m_bExport = TRUE;
  const std::string path = dir.File("selected.dxf");
  ASSERT_TRUE(ExportModel3D(Manage(), path.c_str(), kExportFormatDxf));
  const CDxfDocument doc = ReadBack(path);
  EXPECT_TRUE(doc.m_entities.empty());
  EXPECT_EQ(doc.GetHeaderString("$ACADVER"), "AC1021");
}

TEST_F(Export3D, DwgOffersDxfBesideTheChosenNameAndNoWritesNothing)
{
  // Answers are used in the order added: IDNO goes to the first export, IDYES to the second.
  rig.pBox->AddAnswer(IDNO);
  rig.pBox->AddAnswer(IDYES);
  EXPECT_FALSE(ExportModel3D(Manage(), dir.File("model.dwg").c_str(), kExportFormatDwg));
  EXPECT_FALSE(std::filesystem::exists(dir.File("model.dxf")));
  EXPECT_TRUE(ExportModel3D(Manage(), dir.File("model.dwg").c_str(), kExportFormatDwg));
  EXPECT_TRUE(std::filesystem::exists(dir.File("model.dxf")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("model.dwg")));
  ASSERT_EQ(rig.pBox->Calls().size(), 2u);
  EXPECT_EQ(rig.pBox->Calls()[0].text, "DWG 형식은 지원하지 않습니다. DXF 형식으로 저장하시겠습니까?");
}

TEST_F(Export3D, AFailedWriteSaysWhyAndTheCommandUsesItsRow)
{
  EXPECT_FALSE(ExportModel3D(Manage(), (dir.File("missing") + "/model.dxf").c_str(), kExportFormatDxf));
  ASSERT_EQ(rig.pBox->Calls().size(), 1u);
  // Find returning 0 means the text begins with this prefix; the reason after the colon is left
  // open.
  EXPECT_EQ(rig.pBox->Calls()[0].text.Find("DXF 파일을 쓰지 못했습니다: "), 0);

  auto* pDialogs = new CScriptedFileDialogs;
  // The scoped service takes ownership of the dialogs; the raw pointer stays only for scripting
  // answers and reading requests, and must not be deleted here.
  CScopedFileDialogService dialogs{std::unique_ptr<IFileDialogService>(pDialogs)};
  pDialogs->AddAnswer(CString(dir.File("chosen.dxf").c_str()));
  EXPECT_TRUE(RunModel3DExportCommand(&rig.doc, 50326));
  ASSERT_EQ(pDialogs->Requests().size(), 1u);
  EXPECT_EQ(pDialogs->Requests()[0].strTitle, "Export DXF binary");
  EXPECT_FALSE(Manage().m_bExport);
  // 18 is the length of the readable text at the start of the binary form, which shows that
  // command 50326 chose that format.
  EXPECT_EQ(ReadAll(dir.File("chosen.dxf")).compare(0, 18, "AutoCAD Binary DXF"), 0);
  EXPECT_FALSE(RunModel3DExportCommand(&rig.doc, 50325));
}

} // namespace
