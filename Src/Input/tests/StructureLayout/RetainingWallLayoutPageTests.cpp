// The retaining-wall page: the placement combo's items by the settings, the site settings stored
// as they are left, the division points of the faces and their runs, and the layout commands that
// need the alignment.
#include "InputTestProject.h"

#include "StructureLayout/InputLayoutRetainingWall.h"

#include "AlignmentFixture.h"
#include "Command/CmdManage.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/WallEntities.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Resources/TemplateLayout.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{

// Drives the retaining-wall page in a test project and checks what each control leaves in the
// site, the table, the journal and the undo history. SetUp gives the site an item, opens the page
// and empties the journal; the helpers then hang faces and walls under that item. Tests act
// through m_user or call the page directly. The page is already open when a test adds faces, so a
// test that reads the table first refreshes it with SetDataInit.
class RetainingWallLayoutPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // AddFace and AddWallWithFace put their entities under this item, so it has to be set before
    // either is called.
    Site().SetLtItem(m_project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_user.emplace(m_project.Open(12011));
    ASSERT_TRUE(m_user->Check(IDC_INPUT_SHOW_DETAIL, 1));
    // Cleared last, so that JournalCount sees only lines written by the test itself and not by
    // opening the page.
    m_project.ClearJournal();
  }
  CInputLayoutRetainingWall& Page()
  {
    return *m_project.Input().GetDialogAs<CInputLayoutRetainingWall>(12011);
  }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  // The cast holds because m_boxes is constructed with a CRecordingMessageBox; another message box
  // type there would make it undefined behaviour.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // A vertical 10 m x 10 m face along x from x0, under the site's item.
  CSmartPieceExcavationWall* AddFace(double x0, LONG nStart, LONG nDir, std::initializer_list<double> offsets)
  {
    auto* pFace = new CSmartPieceExcavationWall;
    // The corner order fixes the node numbers that nStart and nDir refer to, so reordering the
    // corners would move the expected division points.
    pFace->SetRectangle(CVector(x0, 0, 10), CVector(x0, 0, 0), CVector(x0 + 10, 0, 0),
                        CVector(x0 + 10, 0, 10));
    pFace->SetDivideStartNo(nStart);
    pFace->SetDivideDirNo(nDir);
    CDoubleArray dists;
    for (double d : offsets)
      dists.Add(d);
    pFace->SetDivideDist(dists);
    Site().GetLtItem()->TakeLtEtt(pFace, "face");
    return pFace;
  }
  // A wall along x from x0 (10 m long, 10 m high) with its entity and its excavation-wall face.
  CKsarRetainingWall& AddWallWithFace(double x0)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    CVectorArray upper, lower;
    upper.Add(CVector(x0, 0, 10));
    upper.Add(CVector(x0 + 10, 0, 10));
    lower.Add(CVector(x0, 0, 0));
    lower.Add(CVector(x0 + 10, 0, 0));
    pWall->SetArrBasicPosUpper(upper);
    pWall->SetArrBasicPosLower(lower);
    // Wall, entity and face are tied by keys: the entity is created from the wall's key, the wall
    // stores the entity's key, and the face stores the entity's key too, not the wall's. The
    // entity must therefore exist before the other two links can be set.
    auto* pWallEtt = new CSmartBeamRetWall;
    pWallEtt->SetTempObj(&Site());
    pWallEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pWallEtt->GetKey());
    Site().GetLtItem()->TakeLtEtt(pWallEtt, "wall");
    // The empty distance list leaves the face without division distances; the tests that use this
    // wall treat it as one whole 10 m face.
    CSmartPieceExcavationWall* pFace = AddFace(x0, 1, 2, {});
    pFace->SetTempObj(&Site());
    pFace->SetKeyEttRWall(pWallEtt->GetKey());
    return *pWall;
  }
  // Counts lines that contain the text anywhere, at most one per line. A bare number such as
  // "10068" therefore matches any kind of entry for that command, while a longer text picks out
  // one kind.
  INT_PTR JournalCount(const char* pszText)
  {
    INT_PTR n = 0;
    for (const CString& line : m_project.Journal())
      n += line.Find(pszText) >= 0 ? 1 : 0;
    return n;
  }

  // Members are built in this order and destroyed in reverse: the recording box is in place before
  // the project exists and outlives it, and the dialog driver goes before the project whose page
  // it drives.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  // Optional because the page can be opened only in SetUp, after the site has its item.
  std::optional<CDialogDriver> m_user;
};

TEST_F(RetainingWallLayoutPage, ThePlacementComboOffersTwoOrFourItems)
{
  struct Case
  {
    const char* name;
    UINT nBasis;
    UINT nSpacing;
    int nKeep;
    int nItems;
  };
  // Two items are expected when the spacing runs on along the alignment or from wall to wall, four
  // when each face is spaced by itself. The face rows carry an nSpacing value that the loop
  // doesn't use.
  const Case cases[] = {
      {"alignment placement, alignment spacing", IDC_RETWALL_BY_LINE, IDC_RETWALL_SPACE_LINE, 0, 2},
      {"alignment placement, face spacing", IDC_RETWALL_BY_LINE, IDC_RETWALL_SPACE_FACE, 0, 4},
      {"face placement, continuous", IDC_RETWALL_BY_FACE, IDC_RETWALL_SPACE_LINE, 1, 2},
      {"face placement, one wall at a time", IDC_RETWALL_BY_FACE, IDC_RETWALL_SPACE_LINE, 0, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The rows share one page, so each starts from the state the row before it left; both the
    // basis and its second option are set every time.
    ASSERT_TRUE(m_user->Click(c.nBasis));
    if (c.nBasis == IDC_RETWALL_BY_LINE)
      ASSERT_TRUE(m_user->Click(c.nSpacing));
    else
      ASSERT_TRUE(m_user->Check(IDC_RETWALL_KEEP_DIST, c.nKeep));
    EXPECT_EQ(Page().m_cbPlacement.GetCount(), c.nItems);
    EXPECT_EQ(Site().IsCreateRetWallLineMode(), c.nBasis == IDC_RETWALL_BY_LINE);
  }
  // The last row unticked the keep-distance box, so the site must hold the cleared value.
  EXPECT_FALSE(Site().IsKeepDistHPile());
}

TEST_F(RetainingWallLayoutPage, SiteValuesAreStoredAsTheirEditsAreLeft)
{
  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_PROTRUSION, "0.5"));
  // Setting the text alone is not the tested trigger: the value is expected in the site once the
  // edit loses the focus.
  ASSERT_TRUE(m_user->KillFocus(IDC_RETWALL_PROTRUSION));
  EXPECT_DOUBLE_EQ(Site().GetRetWProtrusion(), 0.5);
  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_ADD_END, "얼마"));
  ASSERT_TRUE(m_user->KillFocus(IDC_RETWALL_ADD_END));
  // This relies on the end distance starting at 0 in a new site; the refused text must leave that
  // value alone and bring up the message.
  EXPECT_DOUBLE_EQ(Site().m_dRetWAddDistEnd, 0.0) << "a text that is no number stores nothing";
  EXPECT_EQ(Boxes().Texts().back(), "숫자를 입력하십시오.");
}

TEST_F(RetainingWallLayoutPage, DivisionPointsFollowTheStartAndDirectionNodes)
{
  // Nodes of a face: 1 (x0, 0, 10), 2 (x0, 0, 0), 3 (x0 + 10, 0, 0), 4 (x0 + 10, 0, 10).
  struct Case
  {
    const char* name;
    LONG nStart;
    LONG nDir;
    std::vector<CVector> expected;
  };
  // The distance is 3 m in each row. From node 2 towards node 3 that gives (3, 0, 0); with both
  // numbers 3 there is no direction, so the distance drops out and node 3 itself, (10, 0, 0), is
  // the point. A number outside 1 to 4 gives no point.
  const Case cases[] = {
      {"along the bottom from node 2", 2, 3, {CVector(3, 0, 0)}},
      {"equal numbers: the start node", 3, 3, {CVector(10, 0, 0)}},
      {"start number 0", 0, 3, {}},
      {"start number beyond the nodes", 5, 3, {}},
      {"direction number beyond the nodes", 2, 9, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Faces pile up in the site from row to row, but only the new one is passed on, so the earlier
    // ones don't affect the result.
    CSmartPieceExcavationWall* pFace = AddFace(0.0, c.nStart, c.nDir, {3.0});
    const std::vector<CVector> points = CInputLayoutRetainingWall::GetDivisionPoints({pFace});
    // Must be an ASSERT, since the loop below indexes the expected points by the size of the
    // actual ones.
    ASSERT_EQ(points.size(), c.expected.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      EXPECT_LT((points[i] - c.expected[i]).GetLength(), 1e-9);
  }
}

TEST_F(RetainingWallLayoutPage, TheDivisionPointsRunAsOneActionWithSubActions)
{
  AddFace(0.0, 2, 3, {3.0});
  AddFace(20.0, 2, 3, {4.0});
  AddFace(40.0, 2, 3, {5.0});
  AddFace(60.0, 0, 3, {5.0});
  // The table was filled before these faces existed. Rows 0 and 1 are headings, so row 2 is the
  // first face and its column 2 shows start number 2.
  Page().SetDataInit();
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(2, 2), "2");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(1, 4), "분할점위치");
  const std::size_t nSteps = m_project.Manage().GetHistory().GetUndoCount();
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_DIVIDE));

  // Three faces give a point: the first runs as the main action and the other two as sub-actions,
  // which makes the three RunAction lines below. "CreateAction" is not part of "CreateSubAction",
  // so the two counts don't overlap.
  EXPECT_EQ(JournalCount("CreateAction 10101"), 1);
  EXPECT_EQ(JournalCount("CreateSubAction 10101"), 2) << "the face out of range gives no point";
  EXPECT_EQ(JournalCount("RunAction 10101 \"굴착벽면 수직분할\""), 3);
  EXPECT_EQ(m_project.Manage().GetActForSubAction(), nullptr) << "the owner registration is cleared";
  EXPECT_EQ(m_project.Manage().GetHistory().GetUndoCount(), nSteps + 1) << "one step for the series";
  const std::vector<CSmartPieceExcavationWall*> faces = Page().GetSiteFaces();
  // Three faces split in two and one left whole: 3 * 2 + 1 = 7.
  ASSERT_EQ(faces.size(), 7u);
  const auto nWithStart2 =
      std::count_if(faces.begin(), faces.end(),
                    [](const CSmartPieceExcavationWall* p) { return p->GetDivideStartNo() == 2; });
  // The six pieces have start number 2; the undivided face still has 0.
  EXPECT_EQ(nWithStart2, 6) << "the pieces keep their face's division parameters";
  // Seven faces plus the two heading rows.
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 9) << "the table shows the pieces";

  ASSERT_TRUE(m_project.Manage().UnDoCmdHsry());
  EXPECT_EQ(Page().GetSiteFaces().size(), 4u) << "one undo brings the four faces back";
}

TEST_F(RetainingWallLayoutPage, DroppingAWallTypeLaysASegmentAndSidePilesOnThePickedFace)
{
  CKsarDBRetainingWall& type = *m_project.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  type.m_nWallKind = 0;
  type.m_nSectionKind = 0;
  type.m_dSpace = 2.0;
  CKsarRetainingWall& wall = AddWallWithFace(0.0);
  CSmartPieceExcavationWall* pFace = Page().GetSiteFaces().front();
  // The selection is what tells the page which face the dropped type goes on.
  pFace->SetSelection(TRUE);

  Page().SetCreateUserObj(9999);
  EXPECT_EQ(JournalCount("10068"), 0) << "an unknown catalogue index creates nothing";
  EXPECT_EQ(wall.GetBitSize(), 0);

  Page().SetCreateUserObj(0);
  EXPECT_EQ(JournalCount("RunAction 10068 \"Create RetWall\""), 1);
  ASSERT_EQ(wall.GetBitSize(), 1);
  // 10 / 2 + 1 = 6, as there is a pile at both ends.
  EXPECT_EQ(wall.GetSidePileSize(0), 6) << "a 10 m wall at 2 m spacing";
  EXPECT_EQ(wall.GetIdxDBLast(), 0);
  CStringArray bits;
  wall.GetSortedBitKeyArray(bits);
  const CKsarRetainingWallBit* pBit = wall.GetBit(bits[0]);
  // The segment holds only the key of its entity, so the entity is looked up again and its type
  // checked before its face key is read.
  auto* pEtt = dynamic_cast<CSmartBeamRetWallBit*>(m_project.Manage().GetEtt(pBit->GetKeyEtt()));
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetKeyFace(), pFace->GetKey());
  CVectorArray upper;
  pBit->GetVecArrUpper(upper);
  ASSERT_EQ(upper.GetSize(), 2);
  EXPECT_NEAR(upper.GetAt(0).z, 10.0, 1e-9);

  // Apply rebuilds the segment over its face with the site's margins.
  Site().SetRetWProtrusion(0.5);
  ASSERT_TRUE(m_user->Click(IDC_BUTTON_APPLY));
  EXPECT_DOUBLE_EQ(wall.GetBit(bits[0])->GetProtrusion(), 0.5);

  // The drop's undo takes the segment and the piles out with their entities; the redo brings them back.
  const CString strEtt = pBit->GetKeyEtt();
  // A single undo has to reach the drop although Apply ran after it, so this also fails if Apply
  // adds an undo step of its own.
  ASSERT_TRUE(m_project.Manage().UnDoCmdHsry());
  EXPECT_EQ(wall.GetBitSize(), 0);
  EXPECT_EQ(wall.GetSidePileSize(0), 0);
  EXPECT_EQ(m_project.Manage().GetEtt(strEtt), nullptr);
  ASSERT_TRUE(m_project.Manage().ReDoCmdHsry());
  EXPECT_EQ(wall.GetBitSize(), 1);
  EXPECT_EQ(wall.GetSidePileSize(0), 6);
  EXPECT_NE(m_project.Manage().GetEtt(strEtt), nullptr);
}

TEST_F(RetainingWallLayoutPage, TheLayoutCommandsReplaceTheOldMembersInOneStep)
{
  CKsarDBRetainingWall& type = *m_project.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  type.m_nSectionKind = 0;
  type.m_dSpace = 2.0;
  CKsarRetainingWall& wall = AddWallWithFace(0.0);
  CKsarRetainingWall& bare = AddWallWithFace(20.0);
  bare.SetIdxDBLast(9999); // no chosen type: left as it is
  Page().GetSiteFaces().front()->SetSelection(TRUE);
  Page().SetCreateUserObj(0);
  ASSERT_EQ(wall.GetBitSize(), 1);

  // Taken after the drop, so the difference below belongs to the layout command alone: removing
  // the old members and laying new ones must count as one step.
  const std::size_t nSteps = m_project.Manage().GetHistory().GetUndoCount();
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_AA));
  EXPECT_EQ(wall.GetBitSize(), 1) << "the old segment went, the new one came";
  // Still 6; were the old piles kept beside the new ones, the count would be 12.
  EXPECT_EQ(wall.GetSidePileSize(0), 6);
  EXPECT_EQ(bare.GetBitSize(), 0);
  EXPECT_EQ(m_project.Manage().GetHistory().GetUndoCount(), nSteps + 1);

  // The spacing comes from the page's edit here and not from the type's 2 m: 10 / 5 + 1 = 3.
  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_BB_SPACE, "5"));
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_BB));
  EXPECT_EQ(wall.GetSidePileSize(0), 3) << "piles at 0, 5 and 10 m";
  ASSERT_TRUE(m_project.Manage().UnDoCmdHsry());
  EXPECT_EQ(wall.GetSidePileSize(0), 6) << "the undo brings the old piles back";

  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_BB_SPACE, "0"));
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_BB));
  EXPECT_EQ(wall.GetSidePileSize(0), 6) << "no spacing: nothing changes";
}

TEST_F(RetainingWallLayoutPage, TheLayoutTakesOutSegmentsWithoutAnEntityAndUndoBringsThemBack)
{
  CKsarDBRetainingWall& type = *m_project.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  type.m_nSectionKind = 0;
  type.m_dSpace = 2.0;
  CKsarRetainingWall& wall = AddWallWithFace(0.0);
  // AddBit on its own creates no entity, so this segment has no entity key through which it could
  // be found and removed.
  const CString strBare = wall.AddBit()->GetKey();
  // No type was dropped on this wall, so its catalogue index is set by hand; the layout takes the
  // type from it.
  wall.SetIdxDBLast(0);

  ASSERT_TRUE(m_user->Click(IDC_RETWALL_AA));
  ASSERT_EQ(wall.GetBitSize(), 1);
  // The size is 1 before and after the command, so only the lookup by key shows that the segment
  // was exchanged.
  EXPECT_EQ(wall.GetBit(strBare), nullptr) << "the segment without an entity went with the others";
  EXPECT_EQ(wall.GetSidePileSize(0), 6);

  ASSERT_TRUE(m_project.Manage().UnDoCmdHsry());
  ASSERT_EQ(wall.GetBitSize(), 1);
  EXPECT_NE(wall.GetBit(strBare), nullptr);
  // The wall had no piles before the command, so the undo returns to none.
  EXPECT_EQ(wall.GetSidePileSize(0), 0);
  ASSERT_TRUE(m_project.Manage().ReDoCmdHsry());
  EXPECT_EQ(wall.GetBit(strBare), nullptr);
}

TEST(RetainingWallLayoutGroups, FacesMetByTheStationLinesAndThoseBetweenThemFormTheTwoSides)
{
  // Faces of the wall on y = 0 (x 0-4, 4-7, 7-10 and one far off at 30-40) and of the wall on y = 10.
  std::vector<std::unique_ptr<CSmartPieceExcavationWall>> owned;
  // Each face is held by its own unique_ptr, so the returned pointers stay valid while the vector
  // grows.
  const auto face = [&](double x0, double x1, double y)
  {
    auto p = std::make_unique<CSmartPieceExcavationWall>();
    p->SetRectangle(CVector(x0, y, 10), CVector(x0, y, 0), CVector(x1, y, 0), CVector(x1, y, 10));
    owned.push_back(std::move(p));
    return owned.back().get();
  };
  CSmartPieceExcavationWall* pMiddle = face(4, 7, 0);
  CSmartPieceExcavationWall* pFar = face(30, 40, 0);
  CSmartPieceExcavationWall* pEnd = face(7, 10, 0);
  CSmartPieceExcavationWall* pStart = face(0, 4, 0);
  CSmartPieceExcavationWall* pUpper = face(0, 10, 10);
  // Deliberately not in order along the wall, so that the expected start, middle, end sequence
  // shows that the grouping sorts.
  const std::vector<CSmartPieceExcavationWall*> faces = {pMiddle, pFar, pEnd, pStart, pUpper};

  // The line runs in +x at y = 5, so y = 10 is its left side. The cross lines at x = 1 and x = 9
  // meet the faces 0-4 and 7-10, the face 4-7 lies between them, and 30-40 is outside.
  const auto groups = CInputLayoutRetainingWall::GroupFacesBySide(faces, CVector(1, 5, 0), CVector(9, 5, 0));
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], std::vector<CSmartPieceExcavationWall*>{pUpper}) << "left of the line";
  EXPECT_EQ(groups[1], (std::vector<CSmartPieceExcavationWall*>{pStart, pMiddle, pEnd}))
      << "met at both stations, the middle face between them, in order; the far face left out";

  // Stations that meet one face only keep no face between.
  const auto one = CInputLayoutRetainingWall::GroupFacesBySide(faces, CVector(1, 5, 0), CVector(3, 5, 0));
  EXPECT_EQ(one[1], std::vector<CSmartPieceExcavationWall*>{pStart});
  // Two equal points give the line no direction, hence no sides, and the result has no groups at
  // all.
  EXPECT_TRUE(CInputLayoutRetainingWall::GroupFacesBySide(faces, CVector(1, 5, 0), CVector(1, 5, 0)).empty());
}

TEST_F(RetainingWallLayoutPage, StationCommandsNeedAnAlignment)
{
  // This option makes the layout commands work by stations; the tests above lay walls without it
  // and without an alignment.
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_BY_LINE));
  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_STA_STT, "10"));
  ASSERT_TRUE(m_user->SetText(IDC_RETWALL_STA_END, "50"));
  EXPECT_FALSE(Page().GetStationPoint(10.0).has_value());
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_AA));
  EXPECT_EQ(JournalCount("10085"), 0) << "no alignment: nothing happens";

  AddTestAlignment(m_project.Root());
  const std::optional<CVector> p = Page().GetStationPoint(0.0);
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 0.0, 1e-6) << "station 0 is the start of the line";
  EXPECT_NEAR(p->y, 0.0, 1e-6);
  // The same click with the same stations now runs. The site has no walls here, so the journal is
  // the only thing checked.
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_AA));
  EXPECT_EQ(JournalCount("RunAction 10085 \"흙막이벽 재료 배치\""), 1);
  ASSERT_TRUE(m_user->Click(IDC_RETWALL_BB));
  EXPECT_EQ(JournalCount("RunAction 10107 \"측면파일 다시 배치\""), 1);
}

} // namespace
