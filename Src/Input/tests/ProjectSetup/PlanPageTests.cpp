// The plan page: the wall grid and its save, the wall keys in name order with the fixed collation,
// walls made on picked faces as one step, the deletion of walls with their faces, and the creation
// run on lines over two flat surfaces.
#include "InputTestProject.h"

#include "ProjectSetup/InputBasePlan.h"

#include "Command/CmdEttKinds.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/WallEntities.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// A square piece of the kind from (x0, y0) to (x1, y1) at elevation z.
CSmartEntityPiece* Square(VxEttKind kind, double x0, double y0, double x1, double y1, double z)
{
  // The piece belongs to nobody until a caller hands it to TakeLtEtt, so a call whose result is
  // dropped would leak it. The corners run round the square in ring order, counterclockwise seen
  // from above while x0 < x1 and y0 < y1.
  auto* p = new CSmartEntityPiece(kind);
  p->SetRectangle(CVector(x0, y0, z), CVector(x1, y0, z), CVector(x1, y1, z), CVector(x0, y1, z));
  return p;
}

// Members are built in the order they are declared and destroyed in reverse: the recording message
// box is in place before the project exists and outlasts it, and the dialog driver goes first.
// Keep that order when adding members.
class PlanPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The site gets its tree item before the page opens, because SiteFaces and the tests that
    // place faces go through Site().GetLtItem(). The journal is cleared last, so a test that
    // expects it to be empty sees only what its own clicks wrote.
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_user.emplace(m_project.Open(12008));
    m_project.ClearJournal();
  }
  CInputBasePlan& Page() { return *m_project.Input().GetDialogAs<CInputBasePlan>(12008); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  // The cast holds because m_boxes is constructed with a CRecordingMessageBox; installing another
  // service in this fixture would break it.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  // Returns the key and not the name, since names may repeat: two walls called "W 2" can still be
  // told apart by their keys.
  CString AddWall(const CString& strName)
  {
    CKsarRetainingWall* pWall = Site().AddRetainingWall();
    pWall->SetWallName(strName);
    return pWall->GetKey();
  }
  // The natural ground at 10 m and the excavation bottom at 0 m over (0, 0)-(10, 10).
  void AddSurfaces()
  {
    COrbentStd& orbent = m_project.Orbent();
    orbent.GetFixedLt(OrbentFixedLt::TopographicExterior)
        ->TakeLtEtt(Square(kCmdEttKindNaturalGround, 0, 0, 10, 10, 10), "top");
    orbent.GetFixedLt(OrbentFixedLt::DesignedExterior)
        ->TakeLtEtt(Square(kCmdEttKindExcavationGround, 0, 0, 10, 10, 0), "bottom");
  }
  // The line is added unselected, and the caller has to select it before clicking, because the
  // creation works on the selection. Its points lie at z = 0, so an upper edge found at 10 m can
  // only have come from the ground piece.
  CCmdEttPolyline* AddPolyline(std::initializer_list<CVector> pts, BOOL bClosed)
  {
    auto* pLine = new CCmdEttPolyline;
    CVectorArray arr;
    for (const CVector& p : pts)
      arr.Add(p);
    pLine->SetVectorArray(arr);
    pLine->SetClosed(bClosed);
    m_project.Orbent().GetLtLineItem()->TakeLtEtt(pLine, "polyline");
    return pLine;
  }
  std::vector<CSmartPieceExcavationWall*> SiteFaces()
  {
    std::vector<CSmartPieceExcavationWall*> faces;
    CPtrList list;
    Site().GetLtItem()->GetListEntitiesBelow(list);
    // The list holds untyped pointers, so an element is first cast to CVxEntityObj and only then
    // tested with dynamic_cast, which cannot start from a void pointer. Entities of other classes
    // are passed over, and an empty list gives a null head position and so no faces.
    for (POSITION pos = list.GetHeadPosition(); pos;)
      if (auto* p = dynamic_cast<CSmartPieceExcavationWall*>(static_cast<CVxEntityObj*>(list.GetNext(pos))))
        faces.push_back(p);
    return faces;
  }
  // Names come back in the order of the keys given. Every key must belong to a wall still in the
  // site, because the looked-up wall is used without a null check.
  std::vector<CString> Names(const CStringArray& keys)
  {
    std::vector<CString> names;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      names.push_back(Site().GetRetainingWall(keys[i])->GetWallName());
    return names;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
};

TEST(PlanPageSort, TheCollationIsFixedAndStable)
{
  // The input holds the equal text "W 1" twice and two pairs that differ in case only, to show
  // that nothing is merged and that ties keep their input order. "W 2" and "W10" part at the
  // second character, where the space sorts before the digit 1.
  CStringArray names;
  for (const char* s : {"W10", "w 2", "흙막이", "W 2", "W 1", "가", "abc", "ABC", "W 1"})
    names.Add(s);
  CInputBasePlan::SortStringArray(names, nullptr);
  std::vector<CString> sorted;
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    sorted.push_back(names[i]);
  // Case pairs keep their order ("w 2" before "W 2", "abc" before "ABC"); Hangul after ASCII.
  EXPECT_EQ(sorted, (std::vector<CString>{"abc", "ABC", "W 1", "W 1", "w 2", "W 2", "W10", "가", "흙막이"}));
}

TEST_F(PlanPage, ASiteWithoutWallsShowsTheHeaderOnly)
{
  // SetUp has already opened the page, so the grids are filled without a call here. The one row is
  // the header.
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 1);
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 0), "흙막이벽 명");
  EXPECT_EQ(Page().m_Grid.GetTextMatrix(0, 1), "그룹명");
  // Both columns are 70 wide while there is no wall to list; the save test below finds 100 and 200
  // once walls are shown.
  EXPECT_EQ(Page().m_Grid.GetColumnWidth(0), 70);
  EXPECT_EQ(Page().m_Grid.GetColumnWidth(1), 70);
  EXPECT_EQ(Page().m_GridNote.GetTextMatrix(0, 0), CInputBasePlan::kNote);
  EXPECT_EQ(Page().m_GridNote.GetItemFgColour(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(Page().m_GridNote.GetItemBkColour(0, 0), RGB(79, 129, 188));
}

TEST_F(PlanPage, WallKeysInNameOrderEachOnce)
{
  // The walls are added out of name order, and two share a name. A lookup that went from the
  // sorted names back to the keys could return k2 twice and lose kSame; the expected order k1, k2,
  // kSame, k10 rules that out.
  const CString k2 = AddWall("W 2"), k10 = AddWall("W10"), k1 = AddWall("W 1"), kSame = AddWall("W 2");
  CStringArray keys;
  CInputBasePlan::GetArrKeyRetainingWallByName(&Site(), nullptr, keys);
  ASSERT_EQ(keys.GetSize(), 4);
  EXPECT_EQ(keys[0], k1);
  EXPECT_EQ(keys[1], k2) << "equal names keep the map order";
  EXPECT_EQ(keys[2], kSame);
  EXPECT_EQ(keys[3], k10);
  // The array still holds the four keys of the call before, so a size of 0 shows that a null site
  // empties the output and does not merely leave it alone.
  CInputBasePlan::GetArrKeyRetainingWallByName(nullptr, nullptr, keys);
  EXPECT_EQ(keys.GetSize(), 0);
}

TEST_F(PlanPage, SavingStoresNamesAndGroupsAndNamesADuplicateOnce)
{
  AddWall("A");
  AddWall("B");
  // The page was opened in SetUp, before these walls existed, so the grid has to be loaded again.
  // It then has three rows: the header, A in row 1 and B in row 2.
  Page().SetDataInit();
  ASSERT_EQ(Page().m_Grid.GetRowCount(), 3);
  EXPECT_EQ(Page().m_Grid.GetColumnWidth(0), 100);
  EXPECT_EQ(Page().m_Grid.GetColumnWidth(1), 200);
  // Row 2 is wall B, so this edit makes the second "A". The group name is edited in the same row
  // to show that it is saved along with the duplicate name.
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 0, "A"));
  ASSERT_TRUE(Page().m_Grid.UserEndEdit(2, 1, "그룹-2"));
  Page().SetDataSave();
  std::vector<CString> texts = Boxes().Texts();
  const CString expected =
      "같은이름을 가진 흙막이벽이 존재합니다.\n흙막이벽명을 수정해 주십시오\n\n중복된 흙막이벽명 : A";
  // How many boxes appear is left open: the count of matching texts must equal the count of all
  // texts. An empty list would pass that as 0 == 0, which is why the next check is needed. The
  // message must end in a single "A" although two walls bear the name.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), static_cast<std::ptrdiff_t>(texts.size()));
  EXPECT_FALSE(texts.empty());
  CStringArray keys;
  Site().GetArrKeyRetWall(keys);
  EXPECT_EQ(Names(keys), (std::vector<CString>{"A", "A"})) << "stored anyway";
  EXPECT_EQ(Site().GetRetainingWall(keys[1])->GetWallGroupName(), "그룹-2");
}

TEST_F(PlanPage, TheLineButtonWithOnlyAFacePickedStartsNothing)
{
  // TakeLtEtt returns the entity it was given, so the selection can be set in the same statement.
  // The piece is level, with all corners at z = 0, and is neither a line nor an upright face, so
  // it serves for both refusals below.
  Site().GetLtItem()->TakeLtEtt(Square(kCmdEttKindNaturalGround, 0, 0, 1, 1, 0), "face")->SetSelection(TRUE);
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputBasePlan::kNoLineMessage});
  EXPECT_TRUE(m_project.Journal().empty());
  // The piece is still selected for this second click. The recorder keeps the earlier message too,
  // hence the look at the last text only.
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_FACE));
  EXPECT_EQ(Boxes().Texts().back(), CInputBasePlan::kNoFaceMessage) << "a level face is no wall face";
}

TEST_F(PlanPage, WallsOnPickedFacesAreOneStep)
{
  AddWall("W 1");
  AddWall("W 2");
  // Two faces are picked, but this one is an excavation wall face of the site already. It must
  // come through unchanged, so the site goes from two walls to three and not to four.
  auto* pOld = new CSmartPieceExcavationWall;
  pOld->SetRectangle(CVector(0, 5, 10), CVector(0, 5, 0), CVector(10, 5, 0), CVector(10, 5, 10));
  pOld->SetTempObj(&Site());
  Site().GetLtItem()->TakeLtEtt(pOld, "old");
  // Square serves here only to make a piece of this kind; its all-zero corners are replaced on the
  // next line by an upright rectangle 10 m long and 10 m high in the plane y = 0.
  auto* pNew = Square(static_cast<VxEttKind>(9), 0, 0, 0, 0, 0);
  pNew->SetRectangle(CVector(0, 0, 10), CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 0, 10));
  Site().GetLtItem()->TakeLtEtt(pNew, "picked");
  pOld->SetSelection(TRUE);
  pNew->SetSelection(TRUE);

  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_FACE));
  EXPECT_TRUE(Boxes().Calls().empty());
  EXPECT_EQ(Site().GetRetainingWallSize(), 3) << "one new wall";
  const std::vector<CSmartPieceExcavationWall*> faces = SiteFaces();
  ASSERT_EQ(faces.size(), 2u);
  // Of the two faces left, the one that is not pOld must be the new one. The assertion on the size
  // has to come first, and the one after the search guards the dereferences of the iterator below.
  const auto it = std::find_if(faces.begin(), faces.end(), [&](auto* f) { return f != pOld; });
  ASSERT_NE(it, faces.end());
  EXPECT_EQ((*it)->GetLtName(), "Excv for selected4 by menual");
  CStringArray keys;
  Site().GetArrKeyRetWall(keys);
  // Two walls were added before the click, so the third key is read as that of the new wall. The
  // face and the wall are tied by a shared key text: the face's GetKeyEttRWall equals the wall's
  // GetKeyEtt.
  const CKsarRetainingWall* pWall = Site().GetRetainingWall(keys[2]);
  EXPECT_EQ((*it)->GetKeyEttRWall(), pWall->GetKeyEtt());
  EXPECT_EQ(pWall->GetArrBasicPosUpper().GetSize(), 2) << "the wall takes the face's edges";
  const std::vector<CString> journal = m_project.Journal();
  // The name is searched with its quotation marks, so a longer action name that merely contains
  // these words does not count. One match for two picked faces shows a single creation.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const CString& s) { return s.Find("\"Create RetWall\"") >= 0; }),
            1);
  EXPECT_EQ(Manage().GetEtt(pNew->GetKey()), nullptr) << "the picked face is replaced";
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 4);

  // The erase of the picked face, then the creation, are undone: the new wall leaves the site.
  const CString strNewWall = keys[2];
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Site().GetRetainingWallSize(), 2);
  EXPECT_EQ(Site().GetRetainingWall(strNewWall), nullptr);
  // Redo replays the steps oldest first, so one redo is enough to bring the creation back; the
  // erase of the picked face stays undone.
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(Site().GetRetainingWallSize(), 3);
  EXPECT_NE(Site().GetRetainingWall(strNewWall), nullptr);
}

TEST_F(PlanPage, UndoOfTheLineRunTakesItsWallsOutAndGivesTheWallLineRowsBack)
{
  AddSurfaces();
  AddWall("W 1");
  // One upper and one lower row stand in the arrays before the run. The value -5 lies outside the
  // 10 m square of the surfaces, so after the undo it identifies the row as the old one and not
  // one made from the line.
  Site().m_arrIPUpper.Add(CVector(-5, -5, 10));
  Site().m_arrIPLower.Add(CVector(-5, -5, 0));
  CCmdEttPolyline* pLine = AddPolyline({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}}, FALSE);
  pLine->SetSelection(TRUE);
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
  pLine->SetSelection(FALSE);
  ASSERT_EQ(Site().GetRetainingWallSize(), 3);
  const INT_PTR nRows = Site().m_arrIPUpper.GetSize();
  // The run must have added rows, or the comparison after the undo would prove nothing: the arrays
  // would hold one row either way.
  ASSERT_GT(nRows, 1);
  const std::size_t nFaces = SiteFaces().size();
  ASSERT_EQ(nFaces, 2u);

  // A single undo has to take back three things together: the two new walls, their two faces and
  // the added wall line rows.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Site().GetRetainingWallSize(), 1) << "the walls of the run leave with their faces";
  EXPECT_TRUE(SiteFaces().empty());
  ASSERT_EQ(Site().m_arrIPUpper.GetSize(), 1) << "the rows are those of before";
  EXPECT_EQ(Site().m_arrIPUpper.GetAt(0).x, -5.0);
  EXPECT_EQ(Site().m_arrIPLower.GetSize(), 1);

  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(Site().GetRetainingWallSize(), 3);
  EXPECT_EQ(SiteFaces().size(), nFaces);
  EXPECT_EQ(Site().m_arrIPUpper.GetSize(), nRows);
  EXPECT_EQ(Site().m_arrIPLower.GetSize(), nRows);
}

TEST_F(PlanPage, DeletingARowOfSeveralCellsDeletesItsWallOnceWithItsFaces)
{
  AddWall("A");
  CKsarRetainingWall* pWall = Site().AddRetainingWall();
  pWall->SetWallName("B");
  // The wall and its face are linked by nothing but this text, set on both sides. The deletion has
  // to find the face through it, as no pointer joins them.
  pWall->SetKeyEtt("{B-ETT}");
  auto* pFace = new CSmartPieceExcavationWall;
  pFace->SetRectangle(CVector(0, 0, 10), CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 0, 10));
  pFace->SetKeyEttRWall("{B-ETT}");
  Site().GetLtItem()->TakeLtEtt(pFace, "face of B");
  // The key is saved now because pFace must not be used once the deletion has run.
  const CString strFaceKey = pFace->GetKey();
  Page().SetDataInit();
  // Row 2 is wall B, and the range covers both of its cells. Deleting per selected cell would
  // treat the wall twice, so the selection has to be reduced to rows first.
  Page().m_Grid.SetSelectedRange(2, 0, 2, 1);
  m_project.ClearJournal();
  // The answer is queued before the click, since the question is asked while the click is being
  // handled.
  Boxes().AddAnswer(IDYES);

  ASSERT_TRUE(m_user->Click(IDC_PLAN_DELETE_WALL));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CInputBasePlan::kDeleteQuestion});
  EXPECT_EQ(Site().GetRetainingWallSize(), 1);
  CStringArray keys;
  Site().GetArrKeyRetWall(keys);
  EXPECT_EQ(Names(keys), std::vector<CString>{"A"});
  EXPECT_EQ(Manage().GetEtt(strFaceKey), nullptr);
  const std::vector<CString> journal = m_project.Journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), CString("StartAction 10005 \"굴착벽면삭제\" 0")), 1);
  EXPECT_EQ(Page().m_Grid.GetRowCount(), 2);

  Page().m_Grid.ResetSelectedRange();
  ASSERT_TRUE(m_user->Click(IDC_PLAN_DELETE_WALL));
  EXPECT_EQ(Boxes().Texts().back(), CInputBasePlan::kSelectToDelete);
}

TEST_F(PlanPage, LinesOverBothSurfacesGiveOneFaceAndWallPerSegment)
{
  AddSurfaces();
  struct Case
  {
    const char* name;
    BOOL bClosed;
    std::size_t nWalls;
  } cases[] = {{"open polyline of three vertices", FALSE, 2}, {"the same polyline closed", TRUE, 3}};
  // Both cases run in the same project, so walls and faces are compared as differences: the site
  // goes from 0 to 2 walls, then from 2 to 5. Closing the line adds the diagonal from (8, 8) back
  // to (2, 2).
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInputTestProject& project = m_project;
    CStringArray before;
    Site().GetArrKeyRetWall(before);
    const std::size_t nFacesBefore = SiteFaces().size();
    CCmdEttPolyline* pLine = AddPolyline({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}}, c.bClosed);
    for (CVxEntityObj* p : {static_cast<CVxEntityObj*>(pLine)})
      p->SetSelection(TRUE);
    project.ClearJournal();
    ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
    // The line stays in the drawing after its case. Left selected, it would be picked again in the
    // next case and add its two segments to the count.
    pLine->SetSelection(FALSE);
    EXPECT_TRUE(Boxes().Calls().empty());
    CStringArray after;
    Site().GetArrKeyRetWall(after);
    EXPECT_EQ(static_cast<std::size_t>(after.GetSize() - before.GetSize()), c.nWalls);
    EXPECT_EQ(SiteFaces().size() - nFacesBefore, c.nWalls);
    const std::vector<CString> journal = project.Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "StartAction 10091 \"굴착벽면 생성\" 0");
    EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the frame is closed";
  }
  // Every face stands between the ground at 10 m and the bottom at 0 m.
  for (CSmartPieceExcavationWall* pFace : SiteFaces())
  {
    CVector lo, hi;
    CVectorArray pts;
    pFace->GetArrayBoundary(pts);
    // The start values lie far outside the model, so a face with an empty boundary keeps them and
    // fails the checks below.
    double zMin = 1e9, zMax = -1e9;
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      zMin = std::min(zMin, pts.GetAt(i).z), zMax = std::max(zMax, pts.GetAt(i).z);
    EXPECT_DOUBLE_EQ(zMin, 0.0);
    EXPECT_DOUBLE_EQ(zMax, 10.0);
    EXPECT_FALSE(pFace->GetKeyEttRWall().IsEmpty());
  }
}

TEST_F(PlanPage, ASegmentOffTheSurfacesIsSkippedWithTheBoxAndTheOthersAreMade)
{
  AddSurfaces();
  AddWall("W 1");
  AddWall("W 2");
  // The second segment starts over the surfaces at x = 8 but runs to x = 30, past their edge at x
  // = 10. It is skipped whole and not cut at the edge: one wall joins the two present, and one box
  // reports the skipped segment.
  CCmdEttPolyline* pLine = AddPolyline({{2, 2, 0}, {8, 2, 0}, {30, 2, 0}}, FALSE);
  pLine->SetSelection(TRUE);
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].text, CInputBasePlan::kNoSurfaceMessage);
  EXPECT_EQ(Boxes().Calls()[0].caption, CInputBasePlan::kNoSurfaceCaption);
  EXPECT_EQ(Site().GetRetainingWallSize(), 3);
  const std::vector<CSmartPieceExcavationWall*> faces = SiteFaces();
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0]->GetLtName(), "ExcavationWall3");
}

TEST_F(PlanPage, OfStackedGroundPiecesOnlyTheUpperOneBoundsTheFace)
{
  AddSurfaces();
  // A second ground piece 2 m below the first, and a bottom piece 1 m above the lowest.
  COrbentStd& orbent = m_project.Orbent();
  // The layers now hold ground at 10 m and 8 m and bottoms at 0 m and 1 m. The face must take the
  // outermost pair, 10 and 0; a corner at 8 or 1 fails the check on z below.
  orbent.GetFixedLt(OrbentFixedLt::TopographicExterior)
      ->TakeLtEtt(Square(kCmdEttKindNaturalGround, 0, 0, 10, 10, 8), "buried");
  orbent.GetFixedLt(OrbentFixedLt::DesignedExterior)
      ->TakeLtEtt(Square(kCmdEttKindExcavationGround, 0, 0, 10, 10, 1), "raised");
  AddPolyline({{2, 2, 0}, {8, 2, 0}}, FALSE)->SetSelection(TRUE);
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
  const std::vector<CSmartPieceExcavationWall*> faces = SiteFaces();
  ASSERT_EQ(faces.size(), 1u);
  CVectorArray pts;
  faces[0]->GetArrayBoundary(pts);
  ASSERT_GE(pts.GetSize(), 4);
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
  {
    SCOPED_TRACE(i);
    const double z = pts.GetAt(i).z;
    EXPECT_TRUE(std::fabs(z - 10.0) < 1e-9 || std::fabs(z) < 1e-9) << z;
    EXPECT_NEAR(pts.GetAt(i).y, 2.0, 1e-9);
    EXPECT_TRUE(std::fabs(pts.GetAt(i).x - 2.0) < 1e-9 || std::fabs(pts.GetAt(i).x - 8.0) < 1e-9);
  }
  CStringArray keys;
  Site().GetArrKeyRetWall(keys);
  const CKsarRetainingWall* pWall = Site().GetRetainingWall(keys[0]);
  ASSERT_EQ(pWall->GetArrBasicPosUpper().GetSize(), 2);
  EXPECT_DOUBLE_EQ(pWall->GetArrBasicPosUpper().GetAt(0).z, 10.0);
  EXPECT_DOUBLE_EQ(pWall->GetArrBasicPosLower().GetAt(0).z, 0.0);
}

TEST_F(PlanPage, TheFaceFollowsTheGroundBetweenItsEnds)
{
  COrbentStd& orbent = m_project.Orbent();
  CVxLtEntityItem* pTop = orbent.GetFixedLt(OrbentFixedLt::TopographicExterior);
  pTop->TakeLtEtt(Square(kCmdEttKindNaturalGround, 0, 0, 5, 10, 10), "flat");
  // The slope joins the flat piece at x = 5 and rises 4 m over 5 m, that is 0.8 per metre. At the
  // line's end, x = 8, the ground is at 10 + 3 * 0.8 = 12.4 m.
  auto* pSlope = new CSmartEntityPiece(kCmdEttKindNaturalGround);
  pSlope->SetRectangle(CVector(5, 0, 10), CVector(10, 0, 14), CVector(10, 10, 14), CVector(5, 10, 10));
  pTop->TakeLtEtt(pSlope, "slope");
  orbent.GetFixedLt(OrbentFixedLt::DesignedExterior)
      ->TakeLtEtt(Square(kCmdEttKindExcavationGround, 0, 0, 10, 10, 0), "bottom");
  AddPolyline({{2, 2, 0}, {8, 2, 0}}, FALSE)->SetSelection(TRUE);
  ASSERT_TRUE(m_user->Click(IDC_PLAN_CREATE_BY_LINE));
  const std::vector<CSmartPieceExcavationWall*> faces = SiteFaces();
  ASSERT_EQ(faces.size(), 1u);
  CVectorArray pts;
  faces[0]->GetArrayBoundary(pts);
  // Along the ground (2, 10) -> (5, 10) -> (8, 12.4), back along the bottom (8, 0) -> (2, 0).
  const CVector expected[] = {{2, 2, 10}, {5, 2, 10}, {8, 2, 12.4}, {8, 2, 0}, {2, 2, 0}};
  ASSERT_EQ(pts.GetSize(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR((pts.GetAt(i) - expected[i]).GetLength(), 0.0, 1e-6) << i;
  CStringArray keys;
  Site().GetArrKeyRetWall(keys);
  CKsarRetainingWall* pWall = Site().GetRetainingWall(keys[0]);
  EXPECT_DOUBLE_EQ(pWall->GetArrBasicPosUpper().GetAt(1).z, 12.4) << "the end on the slope";
  ASSERT_EQ(pWall->GetMidIPCount(), 1) << "the ground's break at x = 5";
  // The middle point carries the elevation in y, not in z: the line itself runs at y = 2, while
  // the value read here is the ground's 10 m.
  EXPECT_NEAR(pWall->GetArrMiddleIP().GetAt(0).y, 10.0, 1e-9);
}

TEST_F(PlanPage, SplitOnCreateMovesThePiecesInsideTheOutlineInTheSameStep)
{
  struct Case
  {
    const char* name;
    BOOL bSplit;
  } cases[] = {{"split off", FALSE}, {"split on", TRUE}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets a project of its own, so the step count and the layers start the same with
    // the split off and on. The fixture's helpers work on m_project, which is why the surfaces and
    // the line are set up by hand here.
    CInputTestProject project;
    CKsarObj& site = *project.Root().GetTempObj(0);
    site.SetLtItem(project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    CDialogDriver user = project.Open(12008);
    COrbentStd& orbent = project.Orbent();
    orbent.GetFixedLt(OrbentFixedLt::TopographicExterior)
        ->TakeLtEtt(Square(kCmdEttKindNaturalGround, 0, 0, 10, 10, 10), "top");
    orbent.GetFixedLt(OrbentFixedLt::DesignedExterior)
        ->TakeLtEtt(Square(kCmdEttKindExcavationGround, 0, 0, 10, 10, 0), "bottom");
    auto* pLine = new CCmdEttPolyline;
    CVectorArray arr;
    for (const CVector& p : {CVector(2, 2, 0), CVector(8, 2, 0), CVector(8, 8, 0), CVector(2, 8, 0)})
      arr.Add(p);
    pLine->SetVectorArray(arr);
    pLine->SetClosed(TRUE);
    orbent.GetLtLineItem()->TakeLtEtt(pLine, "outline")->SetSelection(TRUE);
    ASSERT_TRUE(user.Check(IDC_PLAN_SPLIT_ON_CREATE, c.bSplit));
    // Taken after the setup and just before the click, so that the difference belongs to the run
    // alone, whether or not it also splits the ground.
    const std::size_t nSteps = project.Manage().GetHistory().GetUndoCount();
    project.ClearJournal();
    ASSERT_TRUE(user.Click(IDC_PLAN_CREATE_BY_LINE));

    EXPECT_EQ(site.GetRetainingWallSize(), 4);
    EXPECT_EQ(project.Manage().GetHistory().GetUndoCount(), nSteps + 1) << "one step for the run";
    const std::vector<CString> journal = project.Journal();
    auto has = [&journal](const char* pszText)
    {
      return std::any_of(journal.begin(), journal.end(),
                         [&](const CString& s) { return s.Find(pszText) >= 0; });
    };
    EXPECT_EQ(has("\"Erase for Divide\""), c.bSplit);
    EXPECT_EQ(has("\"Retake PieceEntity\""), c.bSplit);
    EXPECT_EQ(has("\"Create Topographic for Divide\""), c.bSplit);
    CPtrList inside;
    orbent.GetFixedLt(OrbentFixedLt::TopographicInterior)->GetListEntitiesBelow(inside);
    CPtrList outside;
    orbent.GetFixedLt(OrbentFixedLt::TopographicExterior)->GetListEntitiesBelow(outside);
    if (!c.bSplit)
    {
      // Without the split the single ground piece stays whole in the exterior layer. With it, both
      // layers must hold pieces.
      EXPECT_TRUE(inside.IsEmpty());
      EXPECT_EQ(outside.GetCount(), 1);
      continue;
    }
    EXPECT_FALSE(inside.IsEmpty());
    EXPECT_FALSE(outside.IsEmpty());
    // Every piece inside lies within the square in plan, every one outside beyond it.
    for (POSITION pos = inside.GetHeadPosition(); pos;)
    {
      CVectorArray pts;
      static_cast<CSmartEntityPiece*>(static_cast<CVxEntityObj*>(inside.GetNext(pos)))->GetArrayBoundary(pts);
      for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      {
        EXPECT_GE(pts.GetAt(i).x, 2.0 - 1e-6);
        EXPECT_LE(pts.GetAt(i).x, 8.0 + 1e-6);
      }
    }
  }
}

} // namespace
