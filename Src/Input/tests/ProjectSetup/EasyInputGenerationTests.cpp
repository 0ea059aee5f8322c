// The quick-input generation of a site from its record: the outline lines of each site kind, the
// levels of this run with their wales, and the supports of every level kind placed on them.
#include "InputTestProject.h"

#include "ProjectSetup/InputBaseComposition.h"

#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "BoringData.h"
#include "Command/OrbentStd.h"
#include "Ground/KsarGeologicColSec.h"
#include "MessageBox.h"
#include "ProgressService.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxLtEntityItem.h"
#include "SmartEntityPiece.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <optional>
#include <set>
#include <vector>

namespace
{
// Runs GenerateEasyInput on page 12007 for site 0 and reads the result back from the model:
// outline lines, walls, support levels, ground columns and the number of entities of a kind. Open
// must come first, since it wires the model to the commands, gives the site its item and fills the
// record with common dimensions. A test then adds levels or changes the record and generates.
// Results accumulate over repeated runs, so a test that wants a fresh count has to delete the
// earlier ones itself.
class EasyInput : public ::testing::Test
{
protected:
  void Open(LONG nTempType)
  {
    m_project.WireModelToCommands();
    // The outline test calls Open several times in one project; the guard keeps the site's first
    // item.
    if (!Site().GetLtItem())
      Site().SetLtItem(m_project.Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_project.Page(12007).SetUsedFlag(TRUE);
    m_driver.emplace(m_project.Open(12007));
    Record().m_nTempType = nTempType;
    ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 1));
    // Written after the wizard is checked, so these are the last values in the record. Top 10 and
    // depth 8 put the bottom at EL. 2; length 10 gives y from -5 to 5, and width 8 gives x from -4
    // to 4 for the kinds 1 and 2.
    Record().m_dELTop = 10.0;
    Record().m_dDepth = 8.0;
    Record().m_dLength = 10.0;
    Record().m_dWidth = 8.0;
    // Starts without levels; a test that needs supports adds its own.
    Record().m_xyArrSppStep.RemoveAll();
  }
  // A level is packed into a point: x is the spacing, y the support kind. The tests below show
  // kind 0 giving struts, 1 earth anchors, 2 rakers and 3 rock bolts.
  void AddRecordLevel(double dSpacing, LONG nKind) { Record().m_xyArrSppStep.Add(CDPoint(dSpacing, nKind)); }
  CInputBaseComposition& Page() { return *m_project.Input().GetDialogAs<CInputBaseComposition>(12007); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CKsarEasyBaseTempConst& Record() { return *Site().GetEasyBaseTempConst(); }
  // The outline lines under the line item, by name.
  std::vector<const CCmdEttPolyline*> Lines()
  {
    std::vector<const CCmdEttPolyline*> lines;
    // Follows the sibling chain, so the result keeps the tree's order; children of another type
    // are skipped. The pointers refer to items in the tree and must not be used after DeleteChild.
    for (CVxLtEntityItem* p = m_project.Orbent().GetLtLineItem()->GetChildItem(); p;
         p = p->GetNextSiblingItem())
      if (const auto* pLine = dynamic_cast<const CCmdEttPolyline*>(p))
        lines.push_back(pLine);
    return lines;
  }
  INT_PTR CountOf(VxEttKind kind)
  {
    CPtrArray etts;
    m_project.Manage().GetEttsOfKind(kind, etts);
    return etts.GetSize();
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project{1};
  std::optional<CDialogDriver> m_driver;
};

TEST_F(EasyInput, TheOutlineLinesFollowTheSiteKind)
{
  struct Case
  {
    LONG nTempType;
    std::vector<std::vector<CVector>> lines;
    BOOL bClosed;
  };
  // The lines lie on the excavation bottom: top 10 - depth 8 = 2.
  const double z = 2.0;
  // Kind 0 has one line at x = 0. Kind 1 has two lines at half the width, -4 and 4, running in
  // opposite directions. Kind 2 has one closed line of four corners, with the first corner not
  // repeated at the end.
  const Case cases[] = {
      {0, {{CVector(0, 5, z), CVector(0, -5, z)}}, FALSE},
      {1, {{CVector(-4, -5, z), CVector(-4, 5, z)}, {CVector(4, 5, z), CVector(4, -5, z)}}, FALSE},
      {2, {{CVector(-4, -5, z), CVector(-4, 5, z), CVector(4, 5, z), CVector(4, -5, z)}}, TRUE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nTempType);
    // The old driver goes before the page is opened again, and the previous lines are deleted so
    // that the count and the numbering from 1 belong to this case alone.
    m_driver.reset();
    m_project.Orbent().GetLtLineItem()->DeleteChild();
    Open(c.nTempType);
    Page().GenerateEasyInput();
    const std::vector<const CCmdEttPolyline*> lines = Lines();
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t k = 0; k < lines.size(); ++k)
    {
      CString strName;
      strName.Format("굴착벽면Line_%d", static_cast<int>(k + 1));
      EXPECT_EQ(lines[k]->GetLtName(), strName);
      EXPECT_EQ(lines[k]->IsClosed(), c.bClosed);
      const CVectorArray& points = lines[k]->GetVectorArray();
      ASSERT_EQ(points.GetSize(), static_cast<INT_PTR>(c.lines[k].size()));
      for (INT_PTR i = 0; i < points.GetSize(); ++i)
        EXPECT_NEAR((points[i] - c.lines[k][static_cast<size_t>(i)]).GetLength(), 0.0, 1e-12);
    }
  }
}

// The plan extent (min x, max x, min y, max y) and the lowest and highest z of the pieces below an item.
std::array<double, 6> ExtentBelow(const CVxLtEntityItem& item)
{
  // The limits start inverted, so the first point replaces them. If no piece is found they stay at
  // 1e9 and -1e9, and the comparisons fail instead of passing on an empty item.
  std::array<double, 6> e{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
  CPtrList list;
  item.GetListEntitiesBelow(list);
  // GetNext returns the entry and moves pos on, becoming null after the last one. The untyped
  // pointer is cast to CVxEntityObj first, because dynamic_cast cannot start from void*.
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (const auto* pPiece =
            dynamic_cast<const CSmartEntityPiece*>(static_cast<CVxEntityObj*>(list.GetNext(pos))))
    {
      CVectorArray points;
      pPiece->GetArrayBoundary(points);
      for (INT_PTR i = 0; i < points.GetSize(); ++i)
      {
        const CVector& p = points[i];
        e = {std::min(e[0], p.x), std::max(e[1], p.x), std::min(e[2], p.y),
             std::max(e[3], p.y), std::min(e[4], p.z), std::max(e[5], p.z)};
      }
    }
  return e;
}

TEST_F(EasyInput, AOneSidedPitReachesItsWidthFromTheWall)
{
  Open(0);
  // Set after Open, which writes 8. At 15 the doubled width, 30, exceeds the length of 10 and
  // decides the size of the square.
  Record().m_dWidth = 15.0;
  Page().GenerateEasyInput();
  // Width 15 m and length 10 m: a square of max(10, 2 x 15) + 2 = 32 m round the wall at x = 0, which
  // reaches 15 + 1 = 16 m into the pit; the excavation bottom lies at 10 - 8 = 2 m.
  const std::array<double, 6> ground =
      ExtentBelow(*m_project.Orbent().GetFixedLt(OrbentFixedLt::Topographic));
  const std::array<double, 6> bottom = ExtentBelow(*m_project.Orbent().GetFixedLt(OrbentFixedLt::Designed));
  // Both surfaces share the same plan square and differ in level. Equal lowest and highest z also
  // show that each is flat.
  for (const auto& [e, z] : {std::pair{ground, 10.0}, std::pair{bottom, 2.0}})
  {
    EXPECT_NEAR(e[0], -16.0, 1e-9);
    EXPECT_NEAR(e[1], 16.0, 1e-9);
    EXPECT_NEAR(e[2], -16.0, 1e-9);
    EXPECT_NEAR(e[3], 16.0, 1e-9);
    EXPECT_NEAR(e[4], z, 1e-9);
    EXPECT_NEAR(e[5], z, 1e-9);
  }
  // One face on the line x = 0: 10 m long (y from -5 to 5) and 8 m high (EL. 2 to 10), its wall as long.
  CPtrArray faces;
  m_project.Manage().GetEttsOfKind(kEttKindExcavationWallFace, faces);
  ASSERT_EQ(faces.GetSize(), 1);
  CVectorArray points;
  static_cast<CSmartEntityPiece*>(faces[0])->GetArrayBoundary(points);
  double yMin = 1e9, yMax = -1e9, zMin = 1e9, zMax = -1e9;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    // Every boundary point must lie in the plane of the wall; the extents in y and z then give the
    // face's length and height.
    EXPECT_NEAR(points[i].x, 0.0, 1e-9);
    yMin = std::min(yMin, points[i].y);
    yMax = std::max(yMax, points[i].y);
    zMin = std::min(zMin, points[i].z);
    zMax = std::max(zMax, points[i].z);
  }
  EXPECT_NEAR(yMax - yMin, 10.0, 1e-9);
  EXPECT_NEAR(zMax - zMin, 8.0, 1e-9);
  CStringArray walls;
  Site().GetArrKeyRetWall(walls);
  ASSERT_EQ(walls.GetSize(), 1);
  const CKsarRetainingWall& wall = *Site().GetRetainingWall(walls[0]);
  // The distance between the wall's two upper end points is its length, to be equal to the 10 m of
  // the face.
  EXPECT_NEAR((wall.GetIPUpper(TRUE) - wall.GetIPUpper(FALSE)).GetLength(), 10.0, 1e-9);
}

TEST_F(EasyInput, LevelsLieBelowTheTopByTheSummedSpacingsAndARepeatAddsItsOwn)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  AddRecordLevel(3.0, 0);
  Page().GenerateEasyInput();
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  // Spacings add up from the top: 10 - 2.5 = 7.5 for the first level, then 7.5 - 3 = 4.5 for the
  // second.
  EXPECT_DOUBLE_EQ(Site().GetDataSppStep(0)->GetElevation(), 7.5);
  EXPECT_DOUBLE_EQ(Site().GetDataSppStep(1)->GetElevation(), 4.5);
  EXPECT_EQ(CountOf(kEttKindSupportLevel), 2);
  // The record is unchanged, so the same two levels are generated again and the total becomes 2 +
  // 2 = 4, for the data and the entities alike.
  Page().GenerateEasyInput();
  EXPECT_EQ(Site().GetSizeDataSppStep(), 4) << "a second run appends its own levels";
  EXPECT_EQ(CountOf(kEttKindSupportLevel), 4);
}

TEST_F(EasyInput, WithoutTheWizardNothingIsGenerated)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  // The record still holds a level, so the empty result comes from the unchecked wizard and not
  // from missing input.
  ASSERT_TRUE(m_driver->Check(IDC_COMPOSITION_WIZARD, 0));
  Page().GenerateEasyInput();
  EXPECT_EQ(Site().GetSizeDataSppStep(), 0);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(EasyInput, ATwoSidedSiteGetsItsWallsWalesStrutsAndRakers)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  AddRecordLevel(3.0, 2);
  // Drops the entries written while opening, so the searches below see those of the generation.
  m_project.ClearJournal();
  Page().GenerateEasyInput();
  EXPECT_EQ(CountOf(kEttKindExcavationWallFace), 2);
  EXPECT_EQ(Site().GetRetainingWallSize(), 2);
  EXPECT_EQ(CountOf(kEttKindGeologicColumn), 0) << "a column without layers makes no columns";
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  CKsarSppStep& level1 = *Site().GetDataSppStep(0);
  CKsarSppStep& level2 = *Site().GetDataSppStep(1);
  // The number of struts is not fixed here; it must be above zero and, further down, match the
  // number of strut entities. The rakers are tested the same way.
  EXPECT_GT(level1.GetSizeDataStrut(), 0);
  EXPECT_EQ(level1.GetSizeDataRaker(), 0);
  EXPECT_EQ(level2.GetSizeDataStrut(), 0);
  EXPECT_GT(level2.GetSizeDataRaker(), 0);
  EXPECT_EQ(level2.GetSizeDataRakerBase(), level2.GetSizeDataRaker());
  EXPECT_EQ(CountOf(kEttKindStrut), level1.GetSizeDataStrut());
  EXPECT_EQ(CountOf(kEttKindRaker), level2.GetSizeDataRaker());
  const std::vector<CString> journal = m_project.Journal();
  auto has = [&journal](const char* pszText)
  {
    // Find returns -1 when the text is absent, so 0 or more accepts a match anywhere in the entry.
    return std::any_of(journal.begin(), journal.end(),
                       [&](const CString& s) { return s.Find(pszText) >= 0; });
  };
  EXPECT_TRUE(has("RunAction 10068 \"버팀보 생성\""));
  EXPECT_TRUE(has("RunAction 10068 \"레이커 생성\""));
  EXPECT_TRUE(has("StartAction 10091 \"굴착벽면 생성\""));
}

// A progress box that runs a step when the generation shows the text.
class CProgressHook : public CNullProgress
{
public:
  CProgressHook(const char* pszText, std::function<void()> fn) : m_strText(pszText), m_fn(std::move(fn)) {}

protected:
  void OnSetPos(int, const CString& strText) override
  {
    // The text has to match exactly. The exchange empties m_fn before the step runs, so the step
    // runs once even if the same text is shown again or the step itself moves the progress.
    if (strText == m_strText && m_fn)
      std::exchange(m_fn, nullptr)();
  }

private:
  CString m_strText;
  std::function<void()> m_fn;
};

TEST_F(EasyInput, AWaleWithoutItsEntityIsSkippedForStrutsWithTheStatusText)
{
  Open(1);
  AddRecordLevel(2.5, 0);
  // Filled by the hook through a reference, so it has to be declared before the progress service
  // and outlive it.
  CString strLost;
  // Once the wales are made, the entity of the level's first wale goes missing.
  CScopedProgressService progress{
      std::make_unique<CProgressHook>("버팀보 생성",
                                      [&]
                                      {
                                        CKsarSppStep& level = *Site().GetDataSppStep(0);
                                        // A failed assertion here leaves just the lambda, not the
                                        // test. strLost then stays empty, and the check after the
                                        // generation stops the test; the same check catches a hook
                                        // that was never run.
                                        ASSERT_GE(level.GetWaleSize(), 2);
                                        POSITION pos = level.m_mapWale.GetStartPosition();
                                        CString strKey;
                                        void* pValue = nullptr;
                                        // Gives the first wale in the map's own order, which need
                                        // not be the order of creation. The wale is therefore
                                        // given a known name for the message.
                                        level.m_mapWale.GetNextAssoc(pos, strKey, pValue);
                                        auto* pWale = static_cast<CKsarWale*>(pValue);
                                        pWale->SetName("띠장 1");
                                        strLost = pWale->GetName();
                                        // The wale stays in the level's map, but its key no longer
                                        // leads to an entity. That is the state the strut step has
                                        // to skip and report.
                                        pWale->SetKeyEtt("no entity");
                                      })};
  // Clears the earlier status texts, so the text found below was issued during the generation.
  m_project.MainWindow().Clear();
  Page().GenerateEasyInput();
  ASSERT_FALSE(strLost.IsEmpty());
  CString strText;
  strText.Format("띠장 객체가 없어 버팀보를 만들 수 없습니다: %s", strLost.GetString());
  const std::vector<CString>& texts = m_project.MainWindow().Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), strText), texts.end());
  // A skipped wale must leave neither a strut record without an entity nor an entity without a
  // record, so both counts agree.
  EXPECT_EQ(CountOf(kEttKindStrut), Site().GetDataSppStep(0)->GetSizeDataStrut())
      << "every strut made has its entity";
}

TEST_F(EasyInput, AOneSidedSiteGetsAnchorsAndRockBoltsCommittedPerWale)
{
  Open(0);
  // Kind 1 puts earth anchors on the first level, kind 3 rock bolts on the second. Both are placed
  // from a single wale, whereas a strut needs two.
  AddRecordLevel(2.5, 1);
  AddRecordLevel(3.0, 3);
  m_project.ClearJournal();
  Page().GenerateEasyInput();
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  const CKsarSppStep& level1 = *Site().GetDataSppStep(0);
  const CKsarSppStep& level2 = *Site().GetDataSppStep(1);
  EXPECT_GT(level1.GetSizeDataEarthAnchor(), 0);
  EXPECT_GT(level2.GetSizeDataRockBolt(), 0);
  EXPECT_EQ(level1.GetSizeDataStrut(), 0) << "one wale has no partner";
  EXPECT_EQ(CountOf(kEttKindEarthAnchor), level1.GetSizeDataEarthAnchor());
  EXPECT_EQ(CountOf(kEttKindRockBolt), level2.GetSizeDataRockBolt());
  // One commit per wale of each level.
  const std::vector<CString> journal = m_project.Journal();
  // Counts entries that begin with the action and mention objects later in the text. One wall
  // gives one wale per level, so two levels make 2 commits, however many anchors or bolts they
  // hold.
  const auto nCommits = std::count_if(journal.begin(), journal.end(),
                                      [](const CString& s)
                                      { return s.Find("RunAction 10068") == 0 && s.Find("Object(s)") > 0; });
  EXPECT_EQ(nCommits, 2);
}

TEST_F(EasyInput, APierGetsStrutsAtItsFourCornersAndARepeatUsesItsOwnLevels)
{
  Open(2);
  AddRecordLevel(2.5, 0);
  Page().GenerateEasyInput();
  ASSERT_EQ(Site().GetSizeDataSppStep(), 1);
  CKsarSppStep& level = *Site().GetDataSppStep(0);
  ASSERT_GT(level.GetSizeDataStrut(), 0);
  // Every strut joins two neighbouring wales; the four corners give four pairs.
  std::set<std::pair<CString, CString>> pairs;
  for (POSITION pos = level.m_mapStrut.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    level.m_mapStrut.GetNextAssoc(pos, strKey, pValue);
    const auto* pStrut = static_cast<CKsarSmartData*>(pValue);
    // The strut record holds just a key; the wales it joins are read from the references of its
    // entity.
    const CVxEntityObj* pEtt = m_project.Manage().GetEtt(pStrut->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_NE(pEtt->GetEttKeyRefFirst(), pEtt->GetEttKeyRefSecond());
    // Ordering the two keys makes A-B and B-A the same pair, and the set merges the several struts
    // of one corner. Wales A, B, C and D round the pier give AB, BC, CD and DA; a strut between
    // opposite wales would add a fifth pair.
    pairs.emplace(std::min(pEtt->GetEttKeyRefFirst(), pEtt->GetEttKeyRefSecond()),
                  std::max(pEtt->GetEttKeyRefFirst(), pEtt->GetEttKeyRefSecond()));
  }
  EXPECT_EQ(pairs.size(), 4u);

  // The count is copied before the second run, and the levels are then fetched again by index.
  const LONG nFirstRun = level.GetSizeDataStrut();
  Page().GenerateEasyInput();
  ASSERT_EQ(Site().GetSizeDataSppStep(), 2);
  EXPECT_EQ(Site().GetDataSppStep(0)->GetSizeDataStrut(), nFirstRun) << "the first run's level is left alone";
  EXPECT_GT(Site().GetDataSppStep(1)->GetSizeDataStrut(), 0) << "the second run places on its own level";
}

TEST_F(EasyInput, TwoColumnsBeyondTheEndsCarryTheLayersAndTheWater)
{
  Open(1);
  // Two layers, which each column must carry as two borings and which give the two stratum cells
  // checked below.
  Record().MakeBoring(2);
  Record().m_bWater = 1;
  Record().m_dDepthWater = 3.0;
  Page().GenerateEasyInput();
  CStringArray keys;
  m_project.Root().GetArrKeyGeoColSec(keys);
  ASSERT_EQ(keys.GetSize(), 2);
  std::set<double> ys;
  std::set<CString> names;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarGeologicColSec* pColumn = m_project.Root().GetGeoColSec(keys[i]);
    EXPECT_EQ(pColumn->GetSizeBoring(), 2);
    EXPECT_DOUBLE_EQ(pColumn->GetBoringDataEx()->m_dELTop, 10.0);
    // Water level = top 10 - water depth 3 = 7.
    EXPECT_DOUBLE_EQ(pColumn->GetBoringDataEx()->m_dELWater, 7.0);
    ys.insert(pColumn->m_dY);
    names.insert(pColumn->GetBoringDataEx()->m_strName);
  }
  // The length of 10 ends at y = -5 and 5, and the columns stand 1 m beyond, at -6 and 6.
  // Collecting into sets makes the test independent of the order of the keys.
  EXPECT_EQ(ys, (std::set<double>{-6.0, 6.0}));
  EXPECT_EQ(names, (std::set<CString>{"TP-1", "TP-2"}));
  EXPECT_EQ(CountOf(kEttKindGeologicColumn), 2);
  EXPECT_EQ(CountOf(kEttKindColumnGroupCell), 1);
  EXPECT_EQ(CountOf(kEttKindStratumCell), 2) << "one cell per layer";
  EXPECT_EQ(CountOf(kEttKindGroundWaterCell), 1);
  // The stratum width spans the distance between the columns: 6 - (-6) = 12.
  EXPECT_DOUBLE_EQ(m_project.Root().GetWidthStratum(), 12.0);
}
} // namespace
