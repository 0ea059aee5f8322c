// The ground-surface pages: the width rounding and the cell cap, the band edits filled from a line,
// the flat line index over several files, the band and base meshes, ApplyMeshData's pieces and
// creation step on both pages, a damaged mesh file refused, contours of a DXF drawing, the two
// empty tabs and the ground action's parent item.
#include "InputTestProject.h"

#include "ProjectSetup/GroundMeshRules.h"
#include "ProjectSetup/InputBaseGround.h"
#include "ProjectSetup/SupportContourLine.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "File.h"
#include "FileDialogService.h"
#include "Layer/MeshLayer.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "SmartEntityPiece.h"
#include "TempDir.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace
{

// What the probe action notes when it starts. The values are copied out because the action ends at
// once and a test has no later chance to ask it.
struct CCreateRecord
{
  CString strName;
  INT_PTR nOperands = 0;
};
// Kept at file level because the actions are made by a registered factory and the tests hold no
// pointer to them. SetUp empties it once per test; tests that loop over cases empty it again
// themselves.
std::vector<CCreateRecord> g_created;

// A DXF drawing of the entities given as (code, value) lines.
void WriteDxf(const CString& strPath, std::initializer_list<std::pair<int, const char*>> entities)
{
  // Binary mode keeps each line end a single "\n" on every platform.
  std::ofstream out(strPath.GetString(), std::ios::binary);
  out << "0\nSECTION\n2\nENTITIES\n";
  for (const auto& [nCode, pszValue] : entities)
    out << nCode << "\n" << pszValue << "\n";
  out << "0\nENDSEC\n0\nEOF\n";
}

// Action 10068 as the tests see it: its name and the number of pieces handed to it.
class CProbeCreateAction : public CCmdActBase
{
public:
  // Records first and then finishes within its own start, so the creation step does not stay the
  // manager's current action and the next click can start another.
  void OnStart() override
  {
    g_created.push_back({GetActionName(), GetOperandCount()});
    Finish();
  }
};

// A straight line from (0, 0) to (dEnd, 0) (mm) drawn in steps of dChain (mm).
CLineInfoApp* MakeStraightFile(std::initializer_list<const char*> names, double dEnd = 150000.0,
                               double dChain = 20000.0)
{
  auto* pApp = new CLineInfoApp;
  for (const char* pszName : names)
  {
    CLineInfo* pLine = pApp->AddLineInfo();
    pLine->SetName(pszName);
    pLine->SetStationStt(0.0);
    pLine->SetDrawStep(dChain);
    pLine->SetPointStt(CDPoint(0.0, 0.0));
    pLine->SetPointEnd(CDPoint(dEnd, 0.0));
    // Both profiles are level and 1 m apart, 10 m for the design and 9 m for the ground, so the
    // height of a mesh vertex tells which of the two was used.
    pLine->m_arrVip = {{0.0, 10000.0, 0.0}, {dEnd, 10000.0, 0.0}};
    pLine->m_arrEarth = {{0.0, 9000.0}, {dEnd, 9000.0}};
    // A cross slope of 2% changes the height by 0.4 m at 20 m from the axis, half of the default
    // band width of 40 m. The tolerance of 0.41 in the profile test comes from this and stays well
    // below the 1 m between the profiles.
    pLine->SetSlopePairs({{0.0, -0.02, 0.02}, {dEnd, -0.02, 0.02}});
  }
  CString strError;
  // Called last, once every line has its points, profiles and slopes.
  pApp->SetDataIp(strError);
  return pApp;
}

// n flat triangles (m) side by side.
void AddCells(CMeshLayer& layer, int n)
{
  // Triangle i has its corners at x = i, i + 1 and i, all at height 5, so no two are equal and n
  // cells must give n pieces.
  for (int i = 0; i < n; ++i)
    layer.AddCell(CVector(i, 0, 5), CVector(i + 1, 0, 5), CVector(i, 1, 5));
}

class GroundPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The factories are registered before any page is opened. The creation id gets the probe,
    // which finishes itself; the ground mesh id gets the plain base action, which stays current so
    // that its parent item and kind can be examined.
    g_created.clear();
    RegisterCmdAction(CInputBaseGround::kActionCreateMesh,
                      [] { return std::make_unique<CProbeCreateAction>(); });
    RegisterCmdAction(CInputBaseGround::kActionGroundMesh, [] { return std::make_unique<CCmdActBase>(); });
  }
  void TearDown() override
  {
    // The registrations are not tied to the fixture's lifetime, so the factories are withdrawn
    // here for the tests that follow.
    RegisterCmdAction(CInputBaseGround::kActionCreateMesh, nullptr);
    RegisterCmdAction(CInputBaseGround::kActionGroundMesh, nullptr);
  }

  void Open(UINT nMenuId, BOOL bLine = TRUE)
  {
    // Page() finds the dialog by this id, so it has to match the page opened at the end.
    m_nMenuId = nMenuId;
    // emplace replaces the project of an earlier call, so a test looping over cases gets a new
    // tree, new main window texts and new render calls each time.
    m_project.emplace(1);
    // Makes the fixed items that GetFixedLt hands out, among them the two ground items under which
    // the pages put their pieces.
    m_project->Orbent().CreateFixedLt();
    if (bLine)
      Root().AddTalvane(MakeStraightFile({"본선"}));
    // Opened last, because the page fills its line combo and the band edits from the lines the
    // root has by then.
    m_driver.emplace(m_project->Open(nMenuId));
  }
  CInputBaseGround& Page() { return *m_project->Input().GetDialogAs<CInputBaseGround>(m_nMenuId); }
  CKsarDataStd& Root() { return m_project->Root(); }
  CString Text(UINT nID)
  {
    CString s;
    Page().GetDlgItemText(static_cast<int>(nID), s);
    return s;
  }
  // The pieces under the page's ground item's "Exterior".
  std::vector<CSmartEntityPiece*> Pieces()
  {
    std::vector<CSmartEntityPiece*> pieces;
    // "Exterior" may not exist before the first surface is applied; a null item then gives an
    // empty list. Children that are not pieces are passed over by the dynamic_cast.
    CVxLtEntityItem* pItem = Page().GetGroundItem()->GetChildItem(CInputBaseGround::kPieceItemName);
    for (CVxLtEntityItem* p = pItem ? pItem->GetChildItem() : nullptr; p; p = p->GetNextSiblingItem())
      if (auto* pPiece = dynamic_cast<CSmartEntityPiece*>(p))
        pieces.push_back(pPiece);
    return pieces;
  }
  BOOL HasText(const CString& strText)
  {
    // Looks for the whole text among those sent to the main window; message boxes are recorded
    // apart, in Boxes().
    const auto& texts = m_project->MainWindow().Texts();
    return std::find(texts.begin(), texts.end(), strText) != texts.end();
  }
  BOOL HasChangeWidthText()
  {
    // Matches only the beginning, so it finds a rounding message whatever its numbers are. This
    // lets a test show that no rounding took place.
    for (const CString& s : m_project->MainWindow().Texts())
      if (s.Find("Change Width") == 0)
        return TRUE;
    return FALSE;
  }
  std::vector<double> FitCodes()
  {
    // Keeps the first value of each FitArea call in call order; a comparison with a list of one
    // also proves that the view was fitted just once.
    std::vector<double> codes;
    for (const CRenderWndCall& call : m_project->Render().Calls())
      if (call.name == "FitArea" && !call.values.empty())
        codes.push_back(call.values[0]);
    return codes;
  }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir m_dir;
  // An optional, so that Open can build a new project for each case. The driver is declared after
  // it and is destroyed first when the fixture goes, while its dialog still exists.
  std::optional<CInputTestProject> m_project;
  std::optional<CDialogDriver> m_driver;
  UINT m_nMenuId = 12005;
};

TEST(GroundMeshRules, WidthRoundsUpToWholeStepsAndTheCellCapRefuses)
{
  struct Case
  {
    const char* name;
    double dWidth, dStep, dExpected;
  };
  // The width is divided by the step, rounded up and multiplied back: 30 / 8 = 3.75 becomes 4
  // steps, or 32, while 30 / 2.5 is exactly 12 and stays 30. At least one step is always taken, as
  // 0.1 with step 4 shows.
  const Case cases[] = {
      {"band 30 in steps of 8 becomes 32", 30.0, 8.0, 32.0},
      {"a multiple stays", 32.0, 8.0, 32.0},
      {"base 30 in steps of 2.5 stays", 30.0, 2.5, 30.0},
      {"base 30 in steps of 4 becomes 32", 30.0, 4.0, 32.0},
      {"a width below one step takes one step", 0.1, 4.0, 4.0},
      {"a huge width is one division, not a loop", 1e12, 0.5, 1e12},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(RoundUpToStep(c.dWidth, c.dStep), c.dExpected);
  }
  // A base of 30 by 30 in cells of 2.5 has 12 cells on each side, and each cell is cut into two
  // triangles: 288.
  EXPECT_DOUBLE_EQ(GetGroundMeshCellCount(30.0, 30.0, 2.5), 2.0 * 12 * 12);
  // The cap itself is still allowed. Counts are even because of the two triangles per cell, so
  // 500002 is the first one above it.
  EXPECT_TRUE(GetTooManyCellsMessage(500000.0).IsEmpty());
  EXPECT_EQ(GetTooManyCellsMessage(500002.0),
            "메쉬 분할 수(500002)가 너무 많습니다. 최소길이를 늘려 주십시오.");
}

TEST_F(GroundPage, TheBandEditsFollowTheChosenLine)
{
  Open(12005);
  EXPECT_EQ(Text(IDC_GROUND_STA_START), "0.000000");
  // The line ends at 150000 mm and the edit shows metres.
  EXPECT_EQ(Text(IDC_GROUND_STA_END), "150.000000");
  EXPECT_EQ(Text(IDC_GROUND_BAND_WIDTH), "40.000000");
  EXPECT_EQ(Text(IDC_GROUND_BAND_MIN), "20.000000");
  EXPECT_EQ(Text(IDC_GROUND_STA_TEXT), "STA.(m) 0.000000 ∼ 150.000000 (150)");
  EXPECT_EQ(Text(IDC_GROUND_BASE_EL), "10");
  // Entry 1 is the design profile and entry 0 the ground, as the heights in the profile test below
  // show; the design profile is chosen at the start.
  EXPECT_EQ(Page().m_cbProfile.GetCurSel(), 1);
  EXPECT_TRUE(Page().GetDlgItem(IDC_GROUND_BAND)->IsWindowEnabled());
}

TEST_F(GroundPage, TheLineComboListsTheLinesOfEveryFileInOrder)
{
  // Done by hand and not through Open, which adds one file at most; both files have to be in the
  // root before the page builds its combo.
  m_project.emplace(1);
  Root().AddTalvane(MakeStraightFile({"A1", "A2", "A3"}));
  Root().AddTalvane(MakeStraightFile({"B1", "B2"}, 90000.0));
  m_nMenuId = 12005;
  m_driver.emplace(m_project->Open(12005));
  ASSERT_EQ(Page().m_cbLine.GetCount(), 5);
  ASSERT_TRUE(m_driver->SelectCombo(IDC_GROUND_LINE, 3));
  EXPECT_EQ(Page().GetLineInfo(), Root().GetLineInfo(1, 0));
  EXPECT_EQ(Text(IDC_GROUND_STA_END), "90.000000");
}

TEST_F(GroundPage, WithoutAlignmentsTheLineControlsAreDisabled)
{
  Open(12005, FALSE);
  EXPECT_FALSE(Page().GetDlgItem(IDC_GROUND_BAND)->IsWindowEnabled());
  EXPECT_FALSE(Page().GetDlgItem(IDC_GROUND_LINE)->IsWindowEnabled());
  EXPECT_EQ(Page().GetLineInfo(), nullptr);
  // A page command can be run although its button is disabled, so the command has to check for a
  // line itself. The notice goes to the main window, not to a message box.
  Page().ExecuteActionBB();
  EXPECT_TRUE(HasText(CInputBaseGround::kNoLineMessage));
  EXPECT_TRUE(g_created.empty());
}

TEST_F(GroundPage, TheBandWidthRoundsToTwoCellsAndTheBandIsApplied)
{
  Open(12005);
  // The width is rounded to twice the minimum length, which leaves whole cells on both sides of
  // the axis: with 4 the step is 8, 30 / 8 = 3.75 becomes 4, and the band is 32 wide.
  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BAND_WIDTH, "30"));
  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BAND_MIN, "4"));
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BAND));
  EXPECT_TRUE(HasText("Change Width 30 => 32"));
  // The rounded width is written back to the edit, so the user sees the value used and a second
  // click has nothing left to round.
  EXPECT_EQ(Text(IDC_GROUND_BAND_WIDTH), "32.000000");
  ASSERT_EQ(g_created.size(), 1u);
  EXPECT_EQ(g_created[0].strName, "Create Alignedment");
  // The creation step is handed each piece that the page put into the tree, no more and no fewer.
  EXPECT_EQ(g_created[0].nOperands, static_cast<INT_PTR>(Pieces().size()));
  EXPECT_FALSE(Pieces().empty());

  // Without this the message of the first click would still be found below.
  m_project->MainWindow().Clear();
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BAND));
  EXPECT_FALSE(HasChangeWidthText()) << "32 is already a multiple of 8";

  // Both earlier clicks recorded a creation, so the count has to stay at 2 through the refused
  // values.
  for (const char* pszMin : {"0", "-4"})
  {
    SCOPED_TRACE(pszMin);
    ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BAND_MIN, pszMin));
    ASSERT_TRUE(m_driver->Click(IDC_GROUND_BAND));
    EXPECT_EQ(g_created.size(), 2u) << "a minimum length that is not positive makes nothing";
  }
  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BAND_MIN, "네"));
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BAND));
  // Text that is not a number is reported in a message box and stops the band before anything is
  // made.
  EXPECT_EQ(Boxes().Texts().back(), "숫자를 입력하십시오.");
  EXPECT_EQ(g_created.size(), 2u);
}

TEST_F(GroundPage, TheBandTakesTheChosenProfileAndTheExcavationBandTheDesignProfile)
{
  // The test line's ground is at 9 m and its design profile at 10 m; cross slopes stay within 0.4 m.
  struct Case
  {
    UINT nMenuId;
    // -1 marks the excavation page, for which the loop selects no profile; its band must lie on
    // the design profile all the same.
    int nProfile; // natural ground only
    double dElevation;
  };
  const Case cases[] = {{12005, 0, 9.0}, {12005, 1, 10.0}, {12006, -1, 10.0}};
  for (const Case& c : cases)
  {
    // Gives each case its own number in the trace: 120050 and 120051 for the two profiles of page
    // 12005, and 120059 for page 12006 with -1.
    SCOPED_TRACE(c.nMenuId * 10 + c.nProfile);
    // SetUp runs once for the whole test, so each case has to empty the records itself for the
    // count of 1 to hold.
    g_created.clear();
    Open(c.nMenuId);
    if (c.nProfile >= 0)
    {
      ASSERT_TRUE(m_driver->SelectCombo(IDC_GROUND_PROFILE, c.nProfile));
    }
    ASSERT_TRUE(m_driver->Click(IDC_GROUND_BAND));
    ASSERT_EQ(g_created.size(), 1u);
    const std::vector<CSmartEntityPiece*> pieces = Pieces();
    // Without this the vertex loops below would pass on an empty list.
    ASSERT_FALSE(pieces.empty());
    for (const CSmartEntityPiece* pPiece : pieces)
      for (INT_PTR i = 0; i < pPiece->GetVertexArray().GetSize(); ++i)
        ASSERT_NEAR(pPiece->GetVertexArray()[i].z, c.dElevation, 0.41);
  }
}

TEST_F(GroundPage, TheBaseWidthRoundsToWholeCellsAndTooManyCellsAreRefused)
{
  Open(12005);
  // 30 / 2.5 gives 12 whole cells on each side, hence no rounding message and 2 x 12 x 12 = 288
  // pieces.
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BASE)); // 30 in cells of 2.5
  EXPECT_FALSE(HasChangeWidthText());
  ASSERT_EQ(g_created.size(), 1u);
  EXPECT_EQ(g_created[0].strName, "Create 기본지반면");
  const std::size_t nPieces = Pieces().size();
  EXPECT_EQ(nPieces, 2u * 12 * 12);
  // The base is level at the elevation 10 that the page shows in its EL edit.
  for (const CSmartEntityPiece* pPiece : Pieces())
    EXPECT_NEAR(pPiece->GetVertexArray()[0].z, 10.0, 1e-9);

  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BASE_MIN, "4"));
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BASE));
  EXPECT_TRUE(HasText("Change Width 30 => 32"));
  EXPECT_EQ(Text(IDC_GROUND_BASE_WIDTH), "32.000000");

  // 10000 / 1 gives 10000 cells on each side, or 2e8 triangles against the cap of 500000. The
  // count of records stays at the two earlier base meshes, so the refusal comes before the
  // creation step.
  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BASE_WIDTH, "10000"));
  ASSERT_TRUE(m_driver->SetText(IDC_GROUND_BASE_MIN, "1"));
  ASSERT_TRUE(m_driver->Click(IDC_GROUND_BASE));
  EXPECT_EQ(Boxes().Texts().back(), GetTooManyCellsMessage(2e8));
  EXPECT_EQ(g_created.size(), 2u);
}

TEST_F(GroundPage, ApplyMeshDataRendersPiecesAndRecordsOneCreationOnEitherPage)
{
  struct Case
  {
    UINT nMenuId;
    VxEttKind kind;
    const char* pszAction;
    LONG nTransCount;
    double dFit;
  };
  // The two pages differ in more than the piece kind: the second one's action name has no blank
  // after "Create", its transaction count stays 0, and it fits the view with another code. A
  // change to the shared code must keep both sets.
  const Case cases[] = {{12005, static_cast<VxEttKind>(129), "Create 기본지반면", 4, 4.0},
                        {12006, static_cast<VxEttKind>(130), "Create기본지반면", 0, 15468.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nMenuId);
    g_created.clear();
    Open(c.nMenuId);
    CMeshLayer layer;
    AddCells(layer, 4);
    // The layer is a local of this loop; the pieces counted next are separate objects in the
    // project's tree.
    Page().ApplyMeshData("기본지반면", &layer);
    const std::vector<CSmartEntityPiece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    for (const CSmartEntityPiece* pPiece : pieces)
      EXPECT_EQ(pPiece->GetEttKind(), c.kind);
    // A piece's parent is "Exterior", and the parent of that is the page's fixed item, so two
    // steps up must reach it.
    EXPECT_EQ(pieces[0]->GetParentItem()->GetParentItem(),
              Root().m_pOrbentStd->GetFixedLt(c.nMenuId == 12005 ? OrbentFixedLt::Topographic
                                                                 : OrbentFixedLt::Designed));
    ASSERT_EQ(g_created.size(), 1u);
    EXPECT_EQ(g_created[0].strName, c.pszAction);
    EXPECT_EQ(g_created[0].nOperands, 4);
    EXPECT_EQ(m_project->Manage().GetTransCount(), c.nTransCount);
    // Checked before the second surface is applied, while the list can hold the first call's code
    // alone.
    EXPECT_EQ(FitCodes(), std::vector<double>{c.dFit});

    // A second surface joins the first under the same "Exterior".
    CMeshLayer second;
    AddCells(second, 2);
    Page().ApplyMeshData("Alignedment", &second);
    // The 4 pieces of the first surface and the 2 of the second hang under one item; a new surface
    // adds to the old one and does not replace it.
    EXPECT_EQ(Pieces().size(), 6u);
    CMeshLayer empty;
    Page().ApplyMeshData("empty", &empty);
    // The two records belong to the two surfaces with cells; the empty layer leaves the count as
    // it was.
    EXPECT_EQ(g_created.size(), 2u) << "an empty layer records nothing";
  }
}

TEST_F(GroundPage, AMeshFileIsAppliedUnderItsTitleAndADamagedOneIsRefused)
{
  Open(12005);
  CMeshLayer layer;
  AddCells(layer, 3);
  const CString strGood = m_dir.File("terrain.msh").c_str();
  // The good file comes from the layer's own export, so the import below also checks that what is
  // written can be read back.
  layer.ExportMSH(strGood);
  const CString strBad = m_dir.File("broken.msh").c_str();
  std::ofstream(strBad.GetString(), std::ios::binary) << "not a mesh";
  CScopedFileDialogService dialogs{std::make_unique<CScriptedFileDialogs>()};
  auto& scripted = *static_cast<CScriptedFileDialogs*>(dialogs.Get());

  // The damaged file goes first, while the project has no pieces, so the empty lists prove that
  // nothing of it was applied.
  scripted.AddAnswer(strBad);
  Page().OnMeshFileImport();
  EXPECT_TRUE(g_created.empty());
  EXPECT_TRUE(Pieces().empty());
  ASSERT_FALSE(Boxes().Texts().empty());
  // Only the beginning of the message is fixed; the detail after the colon may vary.
  EXPECT_EQ(Boxes().Texts().back().Find("메쉬 파일을 읽을 수 없습니다: "), 0) << Boxes().Texts().back();

  scripted.AddAnswer(strGood);
  Page().OnMeshFileImport();
  ASSERT_EQ(g_created.size(), 1u);
  // The surface is named after the file without its extension, which gives "Create terrain" from
  // terrain.msh.
  EXPECT_EQ(g_created[0].strName, "Create terrain");
  EXPECT_EQ(Pieces().size(), 3u);
}

TEST_F(GroundPage, ContoursOfADrawingBecomeOneSurfaceAndADrawingWithoutPolylinesGivesNothing)
{
  struct Case
  {
    UINT nMenuId;
    UINT nButton;
    UINT nUnitEdit;
    const char* pszAction;
  };
  // The buttons and edits have different ids on the two pages, though one class serves both. The
  // action names differ by the blank, as with ApplyMeshData.
  const Case cases[] = {{12005, 14787, 14735, "Create 기본지반면"},
                        {12006, 17508, 20007, "Create기본지반면"}};
  const CString strContours = m_dir.File("contours.dxf").c_str();
  // Contours at EL 10 and 12, 20 m long and 10 m apart.
  WriteDxf(strContours, {{0, "LWPOLYLINE"},
                         {8, "EL10"},
                         {70, "0"},
                         {38, "10"},
                         {10, "0"},
                         {20, "0"},
                         {10, "20"},
                         {20, "0"},
                         {0, "LWPOLYLINE"},
                         {8, "EL12"},
                         {70, "0"},
                         {38, "12"},
                         {10, "0"},
                         {20, "10"},
                         {10, "20"},
                         {20, "10"}});
  const CString strLines = m_dir.File("lines.dxf").c_str();
  // A valid drawing that holds a LINE and no polyline: it can be read but has no contour to use,
  // so it must end in the message for no contours and not in a read error.
  WriteDxf(strLines, {{0, "LINE"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"}});
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nMenuId);
    g_created.clear();
    Open(c.nMenuId);
    EXPECT_TRUE(Page().GetDlgItem(static_cast<int>(c.nButton))->IsWindowEnabled());
    // Made anew for each case, so the request count checked below starts from zero.
    CScopedFileDialogService dialogs{std::make_unique<CScriptedFileDialogs>()};
    auto& scripted = *static_cast<CScriptedFileDialogs*>(dialogs.Get());
    // Sets the longest part of a contour: 20 m in parts of 5 m makes 4 parts and so 5 points per
    // line.
    ASSERT_TRUE(m_driver->SetText(c.nUnitEdit, "5"));

    scripted.AddAnswer(strLines);
    ASSERT_TRUE(m_driver->Click(c.nButton));
    ASSERT_EQ(scripted.Requests().size(), 1u);
    EXPECT_EQ(scripted.Requests()[0].strDefaultExt, "dxf");
    EXPECT_EQ(Boxes().Texts().back(), CSupportContourLine::kNoContourMessage);
    EXPECT_TRUE(g_created.empty());

    // Queues a cancelled prompt. The creation records are still empty from the refused drawing, so
    // they must stay so.
    scripted.AddCancel();
    ASSERT_TRUE(m_driver->Click(c.nButton));
    EXPECT_TRUE(g_created.empty()) << "Cancel makes nothing";

    scripted.AddAnswer(strContours);
    ASSERT_TRUE(m_driver->Click(c.nButton));
    ASSERT_EQ(g_created.size(), 1u);
    EXPECT_EQ(g_created[0].strName, c.pszAction);
    // 5 points on each contour (parts of 5 m): 8 triangles over the 20 x 10 band.
    const std::vector<CSmartEntityPiece*> pieces = Pieces();
    // Between the two contours lie 4 strips, each cut into two triangles.
    EXPECT_EQ(pieces.size(), 8u);
    EXPECT_EQ(g_created[0].nOperands, 8);
    // One ZoomAll call among all the recorded render calls is enough; its position and number are
    // left open.
    BOOL bZoomed = FALSE;
    for (const CRenderWndCall& call : m_project->Render().Calls())
      bZoomed |= call.name == "ZoomAll";
    EXPECT_TRUE(bZoomed);
  }
}

// A contour drawing with a coordinate that is not a number: one message with the line and the value.
TEST_F(GroundPage, AContourDrawingWithANonNumberIsRefusedWithItsLine)
{
  const CString strBad = m_dir.File("nan.dxf").c_str();
  // Lines 1-4 open the section, 5-8 the polyline and its layer; the x value of the vertex is line 10.
  WriteDxf(strBad, {{0, "LWPOLYLINE"}, {8, "EL10"}, {10, "nan"}, {20, "0"}});
  g_created.clear();
  Open(12005);
  CScopedFileDialogService dialogs{std::make_unique<CScriptedFileDialogs>()};
  static_cast<CScriptedFileDialogs*>(dialogs.Get())->AddAnswer(strBad);
  ASSERT_TRUE(m_driver->Click(14787));
  const CString text = Boxes().Texts().back();
  EXPECT_EQ(text.Find("DXF 파일을 읽을 수 없습니다: "), 0) << text.GetString();
  EXPECT_NE(text.Find("10번째 줄: 실수 값이(가) 있어야 하는데 \"nan\"입니다."), -1) << text.GetString();
  // The search starts at index 1 and so skips the occurrence at the beginning; finding nothing
  // shows that the message was not wrapped in itself.
  EXPECT_EQ(text.Find("DXF 파일을 읽을 수 없습니다", 1), -1) << "said once: " << text.GetString();
  EXPECT_TRUE(g_created.empty());
}

TEST_F(GroundPage, BothTabsLeaveTheGridEmptyAndTheGroundActionDrawsIntoTheGroundItem)
{
  struct Case
  {
    UINT nMenuId;
    const char* pszTabs[2];
    OrbentFixedLt item;
    int nKind;
  };
  const Case cases[] = {{12005, {"원지반 메쉬절점", "원지반 메쉬요소"}, OrbentFixedLt::Topographic, 129},
                        {12006, {"굴착지반 메쉬절점", "굴착지반 메쉬요소"}, OrbentFixedLt::Designed, 130}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nMenuId);
    Open(c.nMenuId);
    ASSERT_EQ(Page().m_ctlTab.GetItemCount(), 2);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(Page().m_ctlTab.GetItemText(i), c.pszTabs[i]);
    EXPECT_EQ(Page().m_Grid.GetRowCount(), 0);
    EXPECT_FALSE(Page().m_ctlTab.IsWindowVisible()) << "the tabs show with the details";
    // The tabs are hidden until the details are shown, so this has to come before a tab is
    // selected.
    ASSERT_TRUE(m_driver->Check(IDC_INPUT_SHOW_DETAIL, 1));
    ASSERT_TRUE(m_driver->SelectTab(IDC_INPUT_TAB, 1));
    EXPECT_EQ(Page().GetTabIndex(), 1);
    // Fills the page's data again with the second tab chosen; the grid has to stay empty there as
    // well.
    Page().SetDataInit();
    EXPECT_EQ(Page().m_Grid.GetRowCount(), 0);

    Page().ExecuteActionAA();
    // The action is still current because the base class registered in SetUp does not finish
    // itself in OnStart as the probe does.
    const CCmdActBase* pAction = m_project->Manage().GetCurAction();
    ASSERT_NE(pAction, nullptr);
    // The page has to pass its own fixed item and piece kind to the action, otherwise new ground
    // would be drawn into the other page's item.
    EXPECT_EQ(pAction->GetParentItem(), Root().m_pOrbentStd->GetFixedLt(c.item));
    EXPECT_EQ(static_cast<int>(pAction->GetEttKind()), c.nKind);
    // Ends the action that was left open, so none is current when the next case replaces the
    // project.
    m_project->Manage().CancelAction();
  }
}

} // namespace
