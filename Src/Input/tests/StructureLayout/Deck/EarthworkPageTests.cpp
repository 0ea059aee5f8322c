// The earthwork page: sections along a straight line with their pieces, ground data and undo, the
// section grid by quantity method, the quantity check through a real take-off, the vibration-zone
// commands and the defaults, which keep the soil names and work on each site itself.
#include "DeckFixture.h"
#include "InputTestProject.h"
#include "../SupportPageFixture.h"

#include "StructureLayout/Deck/InputLiningUtility.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/EarthWorkSection.h"
#include "Commands/VibrationZoneEntity.h"
#include "DrawingEntry.h"
#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Fixture/EarthworkFixture.h"
#include "GeometryExpect.h"
#include "MessageBox.h"
#include "ProgressService.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutBMStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "SkedraGLView.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace ksar::test;

namespace
{

// Tested as a plain function, without a page: the rule counts the whole intervals that fit in the
// range and adds one for the start. So 0 to 95 by 10 gives ten stations with the last at 90, short
// of the end.
TEST(EarthWorkStations, CountsWithATolerance)
{
  struct Case
  {
    double dStart, dEnd, dSpacing;
    std::size_t nCount;
  };
  // In doubles 0.3 / 0.1 comes out just below 3, so plain truncation would lose the station at
  // 0.3; the count of 4 needs the tolerance. A range of no length still gives its start, while a
  // zero or negative spacing or a reversed range gives an empty list.
  const Case cases[] = {
      {0.0, 100.0, 10.0, 11}, {0.0, 95.0, 10.0, 10}, {0.0, 0.3, 0.1, 4},  {5.0, 5.0, 10.0, 1},
      {0.0, 100.0, 0.0, 0},   {0.0, 100.0, -5.0, 0}, {10.0, 0.0, 5.0, 0},
  };
  for (const Case& c : cases)
  {
    const std::vector<double> stations = GetEarthWorkStations(c.dStart, c.dEnd, c.dSpacing);
    EXPECT_EQ(stations.size(), c.nCount) << c.dStart << ".." << c.dEnd << " by " << c.dSpacing;
    // back() on an empty vector is undefined, so the cases with a count of 0 stop at the size
    // check.
    if (!stations.empty())
    {
      EXPECT_DOUBLE_EQ(stations.back(), c.dStart + static_cast<double>(c.nCount - 1) * c.dSpacing);
    }
  }
}

// Gives each test two sites with trees, site 0 also with a wall and the middle line, while
// recorders stand in for message boxes and progress. The page is not open yet: a test prepares its
// data first and then calls Open().
class EarthworkPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Both sites need their tree items before anything is hung in them: the helpers and tests
    // reach fixed items such as 14 and 18 without a null check.
    for (int i = 0; i < 2; ++i)
      m_project.Root().GetTempObj(i)->CreateLtObj(Manage().GetRootItem());
    m_pWall = AddBearingWall(Site());
    AddMiddleLine(m_project.Root());
  }
  // Kept apart from SetUp() because opening the page already works on the data: it fills the zone
  // grids and completes missing ground data, so tests of that place their zones and sections
  // beforehand. The journal is cleared so that it holds only what comes after the opening.
  void Open()
  {
    m_user.emplace(m_project.Open(12042));
    m_project.ClearJournal();
  }
  CInputLiningUtility& Page() { return *m_project.Input().GetDialogAs<CInputLiningUtility>(12042); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site(int i = 0) { return *m_project.Root().GetTempObj(i); }
  // The cast is unchecked and holds because m_boxes below is built with exactly this type;
  // Progress() relies on m_progress in the same way.
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  CRecordingProgress& Progress() { return *static_cast<CRecordingProgress*>(m_progress.Get()); }
  // Walks the children of tree item 14 in sibling order and skips whatever is not a section piece.
  // Callers index the result in creation order, so piece i is expected to belong to section i.
  std::vector<CSmartPieceEarthWorkSec*> Pieces(int nSite = 0)
  {
    std::vector<CSmartPieceEarthWorkSec*> pieces;
    for (CVxLtEntityItem* p = Site(nSite).GetLtItemAt(14)->GetChildItem(); p; p = p->GetNextSiblingItem())
      if (auto* pPiece = dynamic_cast<CSmartPieceEarthWorkSec*>(p))
        pieces.push_back(pPiece);
    return pieces;
  }
  // Sections every 5 m over the 20 m line, 30 m either side.
  void CreateAlongLine()
  {
    m_user->SetText(IDC_EARTHWORK_SPACING, "5");
    m_user->SetText(IDC_EARTHWORK_WIDTH, "30");
    // The answer is queued before the click because the create button asks for confirmation within
    // the click itself.
    Boxes().AddAnswer(IDOK);
    m_user->Click(IDC_EARTHWORK_CREATE);
  }

  // Declared first so that it is destroyed last: the dialog driver and both recorder services go
  // away while the project still exists.
  CInputTestProject m_project;
  CKsarRetainingWall* m_pWall = nullptr;
  // Empty until Open(), so CreateAlongLine() and every other use of the driver need Open() first.
  std::optional<CDialogDriver> m_user;
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CScopedProgressService m_progress{std::make_unique<CRecordingProgress>()};
};

// Follows one run of the create button through sections, pieces and ground data to undo and redo.
// The line is 20 m long, so a spacing of 5 gives stations 0, 5, 10, 15 and 20.
TEST_F(EarthworkPage, SectionsAlongTheLineGetPiecesAcrossItAndGroundDataFromTheWallsTheyCross)
{
  Open();
  EXPECT_DOUBLE_EQ(Page().m_dStaStart, 0.0);
  EXPECT_DOUBLE_EQ(Page().m_dStaEnd, 20.0);
  EXPECT_DOUBLE_EQ(Page().m_dSpacing, 10.0);
  EXPECT_DOUBLE_EQ(Page().m_dWidth, 30.0);

  CreateAlongLine();
  ASSERT_EQ(Boxes().Calls().size(), 1u);
  EXPECT_EQ(Boxes().Calls()[0].caption, CString(CInputLiningUtility::kCreateCaption));
  // Start and close both appear after the single click: the command runs through without waiting
  // for picks, unlike the AA command further down.
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"StartAction 10087 \"EarthWorkSec\" 0", "CloseAction 10087"}));
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the command ends once the sections are made";

  ASSERT_EQ(Site().GetTogongSize(), 5);
  const std::vector<CSmartPieceEarthWorkSec*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 5u);
  for (int i = 0; i < 5; ++i)
  {
    CSmartPieceEarthWorkSec& piece = *pieces[i];
    // Section and piece refer to each other by key, so both directions are checked: the piece's
    // data key finds the section, and the section's entity key names the piece.
    const CKsarTogongDanmyun* pSec = Site().GetTogong(piece.GetKeyData());
    ASSERT_NE(pSec, nullptr) << i;
    EXPECT_EQ(piece.GetEttKind(), kEttKindEarthworkSection);
    EXPECT_EQ(pSec->GetKeyEttEarthWork(), piece.GetKey());
    EXPECT_EQ(pSec->GetIndex(), i);
    CString strName;
    strName.Format("단면%d", i + 1);
    EXPECT_EQ(pSec->m_strName, strName);
    EXPECT_EQ(piece.GetLtName(), pSec->m_strName);
    EXPECT_DOUBLE_EQ(pSec->m_dStation, 5.0 * i);
    EXPECT_DOUBLE_EQ(pSec->m_dInterval, 5.0);
    // 60 m centred on the line (y = 4), from the natural ground + 2 down to the excavation - 20.
    const double x = 5.0 * i;
    const CVectorArray& b = piece.GetBoundary();
    // The corners come in pairs, top then bottom at y = 4 - 30 = -26, then top then bottom at y =
    // 4 + 30 = 34. They do not run round the outline: joined in this order as a polygon, the sides
    // would cross.
    ASSERT_EQ(b.GetSize(), 4);
    ExpectNear(b.GetAt(0), CVector(x, -26.0, 2.0), 1e-9);
    ExpectNear(b.GetAt(1), CVector(x, -26.0, -20.0), 1e-9);
    ExpectNear(b.GetAt(2), CVector(x, 34.0, 2.0), 1e-9);
    ExpectNear(b.GetAt(3), CVector(x, 34.0, -20.0), 1e-9);
    // The wall runs along y = 0 from x = 0 to 10: the first three sections cross it.
    CStringArray keys;
    CVectorArray points;
    // The wall's end counts as crossed: x = 10 still yields one entry, while 15 and 20 yield none.
    EXPECT_EQ(pSec->GetDataInfo(keys, points), x <= 10.0 ? 1 : 0) << x;
  }
  // Section 1 crosses the wall at x = 5. The position is kept in metres, but the distance along
  // the wall and the section points are in millimetres: 5 m becomes 5000 and the wall top at z =
  // 10 becomes 10000.
  const CKsarAnalysisSoilInfo* pSide =
      Site().GetTogong(pieces[1]->GetKeyData())->GetAnalysisSoilInfo(LONG{0});
  ASSERT_NE(pSide, nullptr);
  EXPECT_EQ(pSide->GetGUID(), m_pWall->GetKey());
  ExpectNear(pSide->m_vPos, CVector(5.0, 0.0, 10.0), 1e-9);
  EXPECT_DOUBLE_EQ(pSide->m_dDistOnWall, 5000.0);
  // Section points are measured from the first wall crossed, as the section's drawing measures them.
  ExpectNear(pSide->m_ptWallTop, CDPoint(0.0, 10000.0), 1e-9);
  ExpectNear(pSide->m_ptWallBottom, CDPoint(0.0, 0.0), 1e-9);
  // The side pile at the crossing and the facing the section drawing reads.
  EXPECT_EQ(pSide->GetSidePileKey(), m_pWall->GetSidePileSkeyAtPoint(pSide->m_vPos));
  // Without this check the comparison above would also pass with two empty keys.
  EXPECT_FALSE(pSide->GetSidePileKey().IsEmpty());
  ExpectNear(pSide->m_ptSideDir, CDPoint(1.0, 0.0), 0.0);

  // One undo takes every section and piece out, the redo brings them back.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Site().GetTogongSize(), 0);
  EXPECT_TRUE(Pieces().empty());
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(Site().GetTogongSize(), 5);
  EXPECT_EQ(Pieces().size(), 5u);
}

// The refusals differ in what they leave behind: cancelling starts no action, a confirmed spacing
// of 0 leaves no section and no undo step, and text that is no number brings a message.
TEST_F(EarthworkPage, CancelAndAnUnusableSpacingMakeNothing)
{
  Open();
  Boxes().AddAnswer(IDCANCEL);
  m_user->Click(IDC_EARTHWORK_CREATE);
  EXPECT_TRUE(m_project.Journal().empty());

  // 0 is a proper number, so it is not refused as text; it fails because a spacing that is not
  // positive gives no stations, as in the station cases above.
  m_user->SetText(IDC_EARTHWORK_SPACING, "0");
  Boxes().AddAnswer(IDOK);
  m_user->Click(IDC_EARTHWORK_CREATE);
  EXPECT_EQ(Site().GetTogongSize(), 0);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(Manage().GetCurAction(), nullptr) << "the command ends with nothing made";
  EXPECT_FALSE(Manage().UnDoCmdHsry()) << "no step without a change";

  m_user->SetText(IDC_EARTHWORK_SPACING, "열");
  Boxes().AddAnswer(IDOK);
  m_user->Click(IDC_EARTHWORK_CREATE);
  // Only the last text is compared, because the recorder still holds the boxes of the earlier
  // clicks.
  EXPECT_EQ(Boxes().Texts().back(), CString("숫자를 입력하십시오."));
  EXPECT_EQ(Site().GetTogongSize(), 0);
}

// The columns are name 1, station 2, interval or width 3, connection 4 and key 5. Row 0 is the
// header, so section i sits in row i + 1 and five sections give six rows.
TEST_F(EarthworkPage, TheSectionGridFollowsTheQuantityMethodAndTheLinks)
{
  Open();
  CreateAlongLine();
  CGridCtrlMng& grid = Page().m_Grid;
  ASSERT_EQ(grid.GetRowCount(), 6);
  EXPECT_EQ(grid.GetTextMatrix(0, 3), CString("단면간격"));
  EXPECT_EQ(grid.GetTextMatrix(2, 1), CString("단면2"));
  EXPECT_EQ(grid.GetTextMatrix(2, 2), CString("5.000"));
  EXPECT_EQ(grid.GetColumnWidth(5), 0) << "the key column is hidden";
  EXPECT_EQ(grid.GetTextMatrix(2, 4), CString("-")) << "connection -1";

  // The defaults link each section to the one before it, whose area the average-end-area rule
  // pairs with its own; the connection becomes a choice of the names.
  Boxes().AddAnswer(IDYES);
  // The handler asks first, hence the queued IDYES, and SetDataInit() then fills the grid again
  // from the changed links. The grid reference stays good because it names the page's own member.
  Page().OnButtonDefault();
  Page().SetDataInit();
  EXPECT_EQ(grid.GetTextMatrix(1, 4), CString("-")) << "the first links nowhere";
  EXPECT_EQ(grid.GetCellInfo(2, 4)->m_nKind, GRID_KIND_COMBO);
  EXPECT_EQ(grid.GetTextMatrix(2, 4), CString("단면1"));
  EXPECT_EQ(grid.GetTextMatrix(5, 4), CString("단면4"));

  // Under method 1 the links are not shown: rows 2 to 5, which named a section a moment ago, go
  // back to a dash and cannot be edited.
  m_user->SelectCombo(IDC_EARTHWORK_METHOD, 1);
  EXPECT_EQ(Site().m_nTypeCalcBM, 1);
  EXPECT_EQ(grid.GetTextMatrix(0, 3), CString("단면점유폭"));
  for (int r = 1; r < grid.GetRowCount(); ++r)
  {
    EXPECT_EQ(grid.GetTextMatrix(r, 4), CString("-")) << r;
    EXPECT_TRUE(grid.GetItemState(r, 4) & GVIS_READONLY) << r;
  }
}

TEST_F(EarthworkPage, AnEditedNameRenamesTheSectionsPiece)
{
  Open();
  CreateAlongLine();
  CGridCtrlMng& grid = Page().m_Grid;
  // The handler receives no notification data, so the focus cell is what tells it which row was
  // edited; it must be set before the call.
  grid.SetFocusCell(3, 1);
  grid.SetTextMatrix(3, 1, "진입부");
  LRESULT result = 1;
  Page().OnCellChangedData(nullptr, &result);
  // The section is looked up by the key in hidden column 5, which a rename leaves alone.
  const CKsarTogongDanmyun* pSec = Site().GetTogong(grid.GetTextMatrix(3, 5));
  ASSERT_NE(pSec, nullptr);
  EXPECT_EQ(pSec->m_strName, CString("진입부"));
  CVxEntityObj* pEtt = Manage().GetEtt(pSec->GetKeyEttEarthWork());
  ASSERT_NE(pEtt, nullptr);
  EXPECT_EQ(pEtt->GetLtName(), CString("진입부"));
  EXPECT_TRUE(pEtt->IsSelected());
}

// The check does nothing until the input has a quantity object. With one, it runs the take-off for
// the sections that lack data, shows a progress step for each and reports how many it completed.
TEST_F(EarthworkPage, TheQuantityCheckCompletesWhatIsMissingThroughTheSitesQuantityObject)
{
  Open();
  Page().CheckBMData(1);
  EXPECT_TRUE(Boxes().Calls().empty()) << "no quantity object: nothing";

  CKsarOutBMStd outBM;
  // The root is set before MakeTmpOutBMObj(), which makes the quantity objects from it, and the
  // input gets the object only once it is complete.
  outBM.m_pDataStd = &m_project.Root();
  outBM.MakeTmpOutBMObj();
  m_project.Input().SetOutBMStd(&outBM);
  for (int i = 0; i < 2; ++i)
  {
    // These sections are added straight to the site and get no piece, so the take-off has to work
    // from the layered cut alone.
    CKsarTogongDanmyun* pSec = Site().AddTogongDanmyun();
    pSec->SetIndex(i);
    FillLayeredCut(*pSec);
  }
  Page().CheckBMData(1);
  std::vector<CString> steps;
  // Other kinds of progress call are left out, so the comparison covers just the step texts and
  // their order.
  for (const CProgressCall& c : Progress().Calls())
    if (c.kind == ProgressCallKind::SetPos)
      steps.push_back(c.strText);
  EXPECT_EQ(steps, (std::vector<CString>{"수량 데이터 생성 중...[1/2]", "수량 데이터 생성 중...[2/2]"}));
  EXPECT_EQ(
      Boxes().Texts(),
      std::vector<CString>{"2 토공단면이 추가 되었습니다.  그룹트리의 [토공단면]에서 확인할 수 있습니다."});
  // Sections with their areas and bottom lengths need nothing more.
  for (LONG i = 0; i < Site().GetTogongSize(); ++i)
    if (Site().GetTogong(i)->GetEarthWorkAreaSize() == 0)
      Site().GetTogong(i)->GetPtrArrEarthWorkArea()->Add(new CKsarEarthWorkArea);
  CStringArray keys;
  // The loop above gives an area to a section still without one. Asserting that nothing is missing
  // makes the next run a test of the complete case.
  ASSERT_EQ(Site().GetNeedClacBMData(keys), 0);
  Page().CheckBMData(1);
  EXPECT_EQ(Boxes().Calls().size(), 1u) << "every section complete: no message";
  // outBM is local while m_project lives until the fixture goes, so the pointer must be taken back
  // before the test ends.
  m_project.Input().SetOutBMStd(nullptr);
}

TEST_F(EarthworkPage, VibrationCommandsNeedTheirItemsAndRunOnThePagesSite)
{
  Open();
  EXPECT_TRUE(Page().IsValidCommandBB());
  EXPECT_TRUE(Page().IsValidCommandCC());
  // The manager is set to the other site first; otherwise the test could not show that the command
  // switches it to the page's site.
  Manage().SetTemp(&Site(1));
  Page().ExecuteActionBB();
  EXPECT_EQ(Manage().GetTemp(), &Site());
  Page().ExecuteActionCC();
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"StartAction 10106 \"EarthWorkOscillation\" 0",
                                                       "StartAction 10105 \"PunchingOscillation\" 0"}));

  // Without the site's tree items neither command has a place for its zones.
  Site().InitPointer(nullptr);
  EXPECT_FALSE(Page().IsValidCommandBB());
  EXPECT_FALSE(Page().IsValidCommandCC());
  EXPECT_TRUE(Page().IsValidCommandAA());
}

TEST_F(EarthworkPage, TheAACommandWaitsWithTheLimits)
{
  Open();
  Page().ExecuteActionAA();
  // The cast checks that the pending command is the section command and not just some action. Its
  // limits are the same heights, 2 and -20, that the create button gives its pieces.
  auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(Manage().GetCurAction());
  ASSERT_NE(pAction, nullptr) << "it waits for the 3-D picks";
  EXPECT_DOUBLE_EQ(pAction->GetUpperLimit(), 2.0);
  EXPECT_DOUBLE_EQ(pAction->GetLowerLimit(), -20.0);
  EXPECT_EQ(Manage().GetTemp(), &Site());
}

// The first pick only begins a pair; the section is made by the second, once it lies away from the
// first in plan.
TEST_F(EarthworkPage, TwoPickedPointsMakeOneSectionAtTheStationOfTheirMiddle)
{
  Open();
  CCmdInputRouter& router = m_project.Orbent().GetCmdInput();
  // Esc after the first point leaves nothing; a second point on the first is refused.
  Page().ExecuteActionAA();
  router.OnPickPoint(CVector(7.0, -5.0, 0.0), 0);
  router.OnCancel();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Manage().GetHistory().GetUndoCount(), 0u);

  Page().ExecuteActionAA();
  router.OnPickPoint(CVector(7.0, -5.0, 0.0), 0);
  // This point differs from the first only in z, so the section line would have no length in plan.
  // The command keeps the first point and goes on waiting, and the next pick completes the pair.
  router.OnPickPoint(CVector(7.0, -5.0, 3.0), 0);
  EXPECT_EQ(Site().GetTogongSize(), 0) << "two picks on one plan point";
  EXPECT_NE(Manage().GetCurAction(), nullptr);
  router.OnPickPoint(CVector(7.0, 15.0, 0.0), 0);
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  ASSERT_EQ(Manage().GetHistory().GetUndoCount(), 1u);
  ASSERT_EQ(Site().GetTogongSize(), 1);
  const std::vector<CSmartPieceEarthWorkSec*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  const CKsarTogongDanmyun* pSec = Site().GetTogong(pieces[0]->GetKeyData());
  ASSERT_NE(pSec, nullptr);
  // The middle of the picks is (7, 5), and its foot on the line y = 4 is (7, 4), which is station
  // 7.
  EXPECT_NEAR(pSec->m_dStation, 7.0, 1e-9) << "the middle's foot on the line";
  EXPECT_EQ(pSec->m_nLinkOrder, -1);
  // The plan position comes from the picks and the height from the limits: both picks had z = 0,
  // yet the piece runs from 2 down to -20.
  ExpectNear(pieces[0]->GetBoundary().GetAt(0), CVector(7.0, -5.0, 2.0), 1e-9);
  ExpectNear(pieces[0]->GetBoundary().GetAt(3), CVector(7.0, 15.0, -20.0), 1e-9);
  CStringArray keys;
  CVectorArray points;
  EXPECT_EQ(pSec->GetDataInfo(keys, points), 1) << "it crosses the wall";

  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_EQ(Site().GetTogongSize(), 0);
  EXPECT_TRUE(Pieces().empty());
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(EarthworkPage, DefaultsKeepTheSoilNamesAndWorkOnEachSiteItself)
{
  // Site 1 has its own wall and a section whose ground data is missing.
  AddBearingWall(Site(1));
  // The page is not open yet, so the command is started by hand and takes its site from the
  // manager.
  Manage().SetTemp(&Site(1));
  Manage().StartAction(kCmdActionEarthWorkSec, "EarthWorkSec", 0);
  auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(Manage().GetCurAction());
  ASSERT_NE(pAction, nullptr);
  pAction->CreatePieceEarthWorkSec({{CVector(3, -5, 0), CVector(3, 5, 0)}}, {3.0});
  pAction->FinishAction();
  CKsarTogongDanmyun* pOther = Site(1).GetTogong(LONG{0});
  ASSERT_NE(pOther, nullptr);
  // Making the section had already given it ground data; the entry is removed so that Open() has
  // something to restore.
  pOther->RemoveAnalysisSoilInfo(0);
  // With null here, the check after Open() shows that the page gives back the manager's former
  // site even when there was none.
  Manage().SetTemp(nullptr);

  Open();
  EXPECT_EQ(pOther->GetAnalysisSoilInfoSize(), 1) << "site 1's section synchronised with site 1's wall";
  EXPECT_EQ(pOther->GetAnalysisSoilInfo(LONG{0})->GetGUID(), Site(1).GetRetainingWallFirstKey());
  // The base point is the crossing with site 1's wall, taken at the wall top: x = 3, y = 0, z =
  // 10.
  ExpectNear(pOther->m_vBasePoint, CVector(3.0, 0.0, 10.0), 1e-9);
  EXPECT_EQ(Manage().GetTemp(), nullptr) << "the manager's site is given back";
  ASSERT_EQ(Site(1).m_arrTogongSoilName.GetSize(), 4);

  CStringArray names;
  for (const char* p : {"매립토", "풍화암", "연암", "경암"})
    names.Add(p);
  Site(1).SetTogongSoilName(names);
  // The direct call acts as a second entry to the page, where existing names are kept. The Default
  // button below overwrites them after a yes, on site 1 too, although the page shows site 0.
  Page().SetDataDefault();
  EXPECT_EQ(Site(1).m_arrTogongSoilName[0], CString("매립토")) << "not reset on a later entry";

  Boxes().AddAnswer(IDYES);
  Page().OnButtonDefault();
  EXPECT_EQ(Site(1).m_arrTogongSoilName[0], CString("토사")) << "Default resets them";
}

TEST_F(EarthworkPage, TheZoneGridsListTheUsableZonesAndRenameThem)
{
  // The zones go under tree item 18 before the page opens, because the grids are filled on
  // opening.
  for (const char* psz : {"발파구간", "항타구간"})
  {
    auto* pZone = new CSmartPieceVibration;
    CVectorArray outline;
    for (const CVector& v : {CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 10, 0)})
      outline.Add(v);
    pZone->SetBoundaryArray(outline);
    Site().GetLtItemAt(18)->TakeLtEtt(pZone, psz);
  }
  Site().GetLtItemAt(18)->TakeLtEtt(new CVxLtEntityItem("묶음")); // a plain group is no zone
  Open();
  CGridCtrlMng& grid = Page().m_GridEarth;
  // The header and two zones: the plain group under the same item is passed over.
  ASSERT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetTextMatrix(0, 0), CString("토공 진동 구간명"));
  EXPECT_EQ(grid.GetTextMatrix(2, 0), CString("항타구간"));
  EXPECT_EQ(Page().m_GridDrill.GetTextMatrix(0, 0), CString("천공 진동 구간명"));
  // Just the header: zones under item 18 belong to the earthwork grid and do not show up among the
  // drilling ones.
  EXPECT_EQ(Page().m_GridDrill.GetRowCount(), 1);

  grid.SetFocusCell(2, 0);
  grid.SetTextMatrix(2, 0, "야간 항타");
  LRESULT result = 1;
  Page().OnEarthZoneChangedData(nullptr, &result);
  // Zones are listed in tree order, so grid row 2 is the second child of the item.
  CVxLtEntityItem* pSecond = Site().GetLtItemAt(18)->GetChildItem()->GetNextSiblingItem();
  EXPECT_EQ(pSecond->GetLtName(), CString("야간 항타"));
  EXPECT_TRUE(pSecond->IsSelected());
}

TEST_F(EarthworkPage, ThePreviewAsksForTheSelectedSectionOnlyWhenTheViewIsShown)
{
  CSkedraGLView view;
  // Created without WS_VISIBLE, so the view exists but starts hidden, which the first draw below
  // needs.
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  Page().SetView(&view);
  Open();
  CreateAlongLine();
  std::vector<CDrawingEntryCall> log;
  // Logging starts after the sections are made, so nothing from the opening or the create button
  // is in it. The log is a local vector and must be detached before the test ends.
  drawing_entry::SetTestLog(&log);
  // Filters the log anew on each call, since it can grow between the two draws and can hold other
  // drawing calls as well.
  const auto sections = [&log]
  {
    std::vector<CDrawingEntryCall> calls;
    for (const CDrawingEntryCall& c : log)
      if (c.strName == "DrawTogongSection")
        calls.push_back(c);
    return calls;
  };
  Page().DrawInputSkedraView(TRUE);
  EXPECT_TRUE(sections().empty()) << "a hidden view gets no section";

  view.ShowWindow(SW_SHOW);
  // The focus row decides which section the preview asks for; row 2 is the second section.
  Page().m_Grid.SetFocusCell(2, 1);
  Page().DrawInputSkedraView(TRUE);
  const CString strKey = Page().m_Grid.GetTextMatrix(2, 5);
  // The log is not cleared between the draws, so the single entry also shows that the hidden draw
  // added none.
  EXPECT_EQ(sections(), (std::vector<CDrawingEntryCall>{{"DrawTogongSection", {0, 1, 1.0}, {strKey}}}))
      << "the second section, without a quantity object";
  EXPECT_GT(view.GetSkedra()->GetObjCount(), 0) << "its ground lines are drawn";
  drawing_entry::SetTestLog(nullptr);
  // The view is local and is destroyed before the page, so the page must let go of it first.
  Page().SetView(nullptr);
}

} // namespace
