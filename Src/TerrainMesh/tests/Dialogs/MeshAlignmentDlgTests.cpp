// Tests of the alignment mesh dialog: its defaults, a line shown with its stations, the corridor
// meshes drawn once, a refused corridor that keeps the mesh, empty and cancelled files.
#include "MeshDialogFixture.h"

#include "Dialogs/MeshAlignmentDlg.h"
#include "Layer/MeshLayer.h"
#include "Resources/TesselaResources.h"

#include "Controls/ComboBox.h"
#include "Script/DialogDriver.h"

using namespace mesh_dialog_test;

namespace
{

// GoogleTest makes a new fixture object for each test, so every test begins with its own manager,
// empty mesh layer and empty call records.
class MeshAlignmentDlgTest : public MeshDialogFixture
{
protected:
  // Text, ComboCount and OpenOneLine all come through here, several times in one test. They count
  // on a repeated create call leaving the open dialog and its contents as they are.
  CMeshAlignmentDlg& Dlg()
  {
    data.CreateMeshAlignmentDlg(nullptr, &wnd);
    return *data.GetMeshAlignmentDlg();
  }

  CString Text(UINT nID)
  {
    CString text;
    Dlg().GetDlgItem(static_cast<int>(nID))->GetWindowText(text);
    return text;
  }

  int ComboCount() { return static_cast<CComboBox*>(Dlg().GetDlgItem(IDC_COMBO_LINE))->GetCount(); }

  // Opens a file of one line through the dialog's "Open Alignment file..." button.
  void OpenOneLine()
  {
    files->AddAnswer(LineFile("road.lin", [](CLineInfoApp& app) { MakeLine(*app.AddLineInfo()); }).c_str());
    // The answer has to be queued before this click. A failed ASSERT here leaves only the helper,
    // and the calling test runs on.
    ASSERT_TRUE(CDialogDriver(Dlg()).Click(IDC_BUTTON_OPEN_LINE));
  }

  // Counts the faces drawn under the mesh item, as against GetCellCount, which asks the layer for
  // the cells it holds. The tests compare the two to see that drawing and data agree.
  INT_PTR MeshFaces() const { return meshItem->GetChildCount(); }
};

TEST_F(MeshAlignmentDlgTest, OpensWithTheDefaultTexts)
{
  EXPECT_EQ(Text(IDC_EDIT_STA_START), "10");
  EXPECT_EQ(Text(IDC_EDIT_LENGTH), "100");
  EXPECT_EQ(Text(IDC_EDIT_WIDTH), "40");
  EXPECT_EQ(Text(IDC_EDIT_MESH_SIZE), "5");
  EXPECT_EQ(Text(IDC_STATIC_STATION), "station");
  EXPECT_EQ(ComboCount(), 0);
  CString title;
  Dlg().GetWindowText(title);
  EXPECT_EQ(title, "Create Mesh for LoadAlignment");
}

TEST_F(MeshAlignmentDlgTest, OpenedLineIsShownWithItsStationsInMetres)
{
  OpenOneLine();
  ASSERT_EQ(files->Requests().size(), 1u);
  const CFileDialogRequest& request = files->Requests()[0];
  EXPECT_EQ(request.kind, FileDialogKind::Open);
  EXPECT_EQ(request.strTitle, "File Import");
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].strName, "Quorin Trevo files(*.lin)");

  EXPECT_EQ(ComboCount(), 1);
  // The fixture's stations are in millimetres: 1,000,000 shows as 1000 and 1,250,000 as 1250, a
  // span of 250.
  EXPECT_EQ(Text(IDC_EDIT_STA_START), "1000.000000");
  EXPECT_EQ(Text(IDC_EDIT_MESH_SIZE), "5.000000");
  EXPECT_EQ(Text(IDC_STATIC_STATION), "STA.(m) 1000.000000 ∼ 1250.000000 (250)");
  EXPECT_EQ(Text(IDC_EDIT_LENGTH), "100");
  ASSERT_NE(Dlg().GetSelectedLine(), nullptr);
  // Layer and dialog must share the same line object, not equal copies.
  EXPECT_EQ(data.GetMeshLayer("")->GetLineInfo(), Dlg().GetSelectedLine());
  EXPECT_NE(lineItem->GetChildItem("MainLine"), nullptr);
  const std::vector<CString> names = wnd.Names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "FitArea");
  EXPECT_EQ(wnd.Calls().back().values, std::vector<double>{15468});

  // Showing the line again replaces what was drawn under the line item.
  const INT_PTR drawn = lineItem->GetChildCount();
  ASSERT_TRUE(CDialogDriver(Dlg()).SelectCombo(IDC_COMBO_LINE, 0));
  EXPECT_EQ(lineItem->GetChildCount(), drawn);
}

TEST_F(MeshAlignmentDlgTest, NormalMeshWithTheDefaultsIsDrawnOnceEachTime)
{
  OpenOneLine();
  CDialogDriver driver(Dlg());
  // The 100 m from station 1010 end at 1110, inside the line's 1000 to 1250.
  ASSERT_TRUE(driver.SetText(IDC_EDIT_STA_START, "1010"));
  ASSERT_TRUE(driver.SetText(IDC_EDIT_MESH_SIZE, "5"));
  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
  CMeshLayer* layer = data.GetMeshLayer("");
  // 100 m by 2 × 30 m in 5 m squares, each split in two.
  EXPECT_EQ(layer->GetCellCount(), 2 * 20 * 12);
  EXPECT_EQ(MeshFaces(), 2 * 20 * 12);
  EXPECT_EQ(wnd.Names().back(), "InvalidateWnd");
  EXPECT_TRUE(boxes->Calls().empty());

  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
  // Faces left from the first click would make this 960.
  EXPECT_EQ(MeshFaces(), 2 * 20 * 12) << "the cells replace the ones drawn before";

  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_GENERAL));
  EXPECT_TRUE(boxes->Calls().empty());
  EXPECT_GT(layer->GetCellCount(), 0);
  // The general mesh has no fixed number of cells here, only that there are some and that each is
  // drawn once.
  EXPECT_EQ(MeshFaces(), layer->GetCellCount());
}

TEST_F(MeshAlignmentDlgTest, RefusedCorridorShowsTheBoxAndKeepsTheMesh)
{
  OpenOneLine();
  CDialogDriver driver(Dlg());
  ASSERT_TRUE(driver.SetText(IDC_EDIT_STA_START, "1010"));
  ASSERT_TRUE(driver.SetText(IDC_EDIT_MESH_SIZE, "5"));
  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
  // The mesh that both refused attempts below have to leave in place.
  const INT_PTR cells = data.GetMeshLayer("")->GetCellCount();

  struct Case
  {
    const char* name;
    const char* size;
  };
  // At 0.0001 m the 100 m length alone would take 1,000,000 steps.
  for (const Case& c : {Case{"cells far too small for the corridor", "0.0001"}, Case{"not a number reads 0", "abc"}})
  {
    SCOPED_TRACE(c.name);
    // The recorder keeps the boxes of earlier cases, so each case checks for exactly one more.
    const std::size_t before = boxes->Calls().size();
    ASSERT_TRUE(driver.SetText(IDC_EDIT_MESH_SIZE, c.size));
    ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
    ASSERT_EQ(boxes->Calls().size(), before + 1);
    const CMessageBoxCall& box = boxes->Calls().back();
    EXPECT_EQ(box.caption, "메시 생성");
    // Masked, because the type may carry button flags beside the icon.
    EXPECT_EQ(box.type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    const std::string text = box.text.GetString();
    const std::string head = "메시를 만들 수 없습니다: ";
    const std::string tail = "\r\n메시 크기(최소 길이)를 바꾸어 다시 만드십시오.";
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    // Must stay ahead of the substr below: with a text shorter than the tail the unsigned
    // subtraction would wrap. The strict comparison also demands a reason that is not empty.
    ASSERT_GT(text.size(), head.size() + tail.size()) << "the generator's reason stands between";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(data.GetMeshLayer("")->GetCellCount(), cells);
    EXPECT_EQ(MeshFaces(), cells);
  }
}

TEST_F(MeshAlignmentDlgTest, FileWithoutLinesLeavesTheButtonsInert)
{
  files->AddAnswer(LineFile("empty.lin", [](CLineInfoApp&) {}).c_str());
  CDialogDriver driver(Dlg());
  ASSERT_TRUE(driver.Click(IDC_BUTTON_OPEN_LINE));
  EXPECT_EQ(ComboCount(), 0);
  EXPECT_EQ(Text(IDC_STATIC_STATION), "station");
  // Taken after the file was opened, so that only calls made by the two buttons would show.
  const std::size_t calls = wnd.Calls().size();
  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_GENERAL));
  EXPECT_EQ(data.GetMeshLayer("")->GetCellCount(), 0);
  EXPECT_EQ(wnd.Calls().size(), calls);
  EXPECT_TRUE(boxes->Calls().empty());
}

TEST_F(MeshAlignmentDlgTest, CancelledFileDialogChangesNothing)
{
  // A line is loaded first, so that there is something a cancel could lose.
  OpenOneLine();
  CLineInfo* line = Dlg().GetSelectedLine();
  files->AddCancel();
  ASSERT_TRUE(CDialogDriver(Dlg()).Click(IDC_BUTTON_OPEN_LINE));
  EXPECT_EQ(ComboCount(), 1);
  // The same pointer shows that the line was not loaded anew.
  EXPECT_EQ(Dlg().GetSelectedLine(), line);
  EXPECT_EQ(data.GetLineInfoApp()->GetLinesu(), 1);
  EXPECT_EQ(Text(IDC_EDIT_STA_START), "1000.000000");
}

TEST_F(MeshAlignmentDlgTest, LinesReplacedElsewhereAreNotUsed)
{
  OpenOneLine();
  // The alignments are replaced behind the dialog's back: its chosen line is gone.
  const std::string other = LineFile("other.lin", [](CLineInfoApp& app) { MakeLine(*app.AddLineInfo(), "B"); });
  // Loaded through the manager and not the dialog, which still has its earlier choice.
  ASSERT_TRUE(data.LoadLineFile(other.c_str()));
  CDialogDriver driver(Dlg());
  ASSERT_TRUE(driver.SetText(IDC_EDIT_STA_START, "1010"));
  ASSERT_TRUE(driver.Click(IDC_BUTTON_CREATE_NORMAL));
  // The other file's line has the same geometry, so a mesh from either line would have cells. Zero
  // shows that neither was used.
  EXPECT_EQ(data.GetMeshLayer("")->GetCellCount(), 0);
}

} // namespace
