// The deck detail sheets and the U-bolts: registration of the girder bracing in pairs, the bearing
// beams, the U-bolts with their level's strut and the one deck plate; the sheets' geometry, texts and
// labels; the deck plate drawing centred on every site; the page goldens.
#include "Details/DetailSheetFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Details/PageDetail.h"
#include "Details/ProjectDetails.h"
#include "GoldenExpect.h"
#include "Member/SmartContainers.h"
#include "ProgramFolders.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "TempDir.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace ksar::test;

namespace
{
std::unique_ptr<CDrawingSetHarness> MakeDeckDetailSet()
{
  auto h = MakeDetailSheetSet();
  AddDeckDetailData(*h);
  h->set.MakePageInfo();
  return h;
}

const CKsarPageInfo& Record(CDrawingSetHarness& h, const char* szTitle)
{
  const LONG k = FindDetailPage(h, szTitle);
  EXPECT_GT(k, 0) << szTitle;
  return *h.set.GetPageInfoOrg(kCategoryDetail, std::max<LONG>(k, 1));
}

const CSkedraDetailType& DetailOf(CDrawingSetHarness& h, const CKsarPageInfo& page, LONG i)
{
  return *h.project.Site(page.m_nTemp)->GetDetail(page.GetDetailPos(i));
}

CDRect Block(const SDrawnPage& page, LONG nId)
{
  const CMovableBlock* p = FindBlock(page, nId);
  EXPECT_NE(p, nullptr) << "block " << nId;
  return p ? p->extent : CDRect();
}

std::vector<CString> Texts(const SDrawnPage& page)
{
  std::vector<CString> texts;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (const CSkText* pText = e.As<CSkText>())
      texts.push_back(pText->strText);
  return texts;
}

bool HasText(const SDrawnPage& page, const CString& text)
{
  const std::vector<CString> texts = Texts(page);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void ExpectGolden(const char* szName, const SDrawnPage& page)
{
  ksar::test::ExpectGolden(szName, PageDumpText(page));
}
} // namespace

TEST(DeckDetailRegistration, BracingInPairsBearingBeamsUBoltsAndOneDeckPlate)
{
  auto h = MakeDeckDetailSet();
  CKsarDBDefault& db = *h->project.Catalogue().m_pDBDefault;
  // Two bracing types: a page each, with the type's end and centre details.
  EXPECT_EQ(FindDetailPage(*h, "주형브레이싱(3)"), 0);
  const struct
  {
    const char* szPage;
    const char* szName;
    int nPart;
    int nType;
  } expected[] = {{"주형브레이싱(1)", "주형보 BRACING 단부", 0, 0},
                  {"주형브레이싱(1)", "주형보 BRACING 중앙부", 1, 0},
                  {"주형브레이싱(2)", "주형보 BRACING 단부", 0, 1},
                  {"주형브레이싱(2)", "주형보 BRACING 중앙부", 1, 1}};
  for (LONG i = 0; i < 4; ++i)
  {
    const CKsarPageInfo& bracing = Record(*h, expected[i].szPage);
    ASSERT_EQ(bracing.GetDetailCount(), 2);
    const CSkedraDetailType& d = DetailOf(*h, bracing, i % 2);
    EXPECT_EQ(d.m_strName, expected[i].szName) << i;
    EXPECT_EQ(d.m_nValue1, expected[i].nPart) << i;
    EXPECT_EQ(d.m_nIndex, expected[i].nType) << i;
    EXPECT_EQ(d.m_nCount, 1) << i;
    EXPECT_FALSE(d.m_strKey.IsEmpty());
  }
  EXPECT_EQ(db.GetJuhyeung(0)->m_arrBM1.GetSize(), 9) << "the bracing lists are filled";

  // Bearing beams: one detail per type, of the outer side, with the deck's girder and the bracket.
  const CKsarPageInfo& bearing = Record(*h, "주형받침보,복공피스브라켓(1)");
  ASSERT_EQ(bearing.GetDetailCount(), 2);
  for (LONG i = 0; i < 2; ++i)
  {
    const CSkedraDetailType& d = DetailOf(*h, bearing, i);
    EXPECT_EQ(d.m_strName, "복공 외측 주형받침보");
    EXPECT_EQ(d.m_nValue1, 0);
    EXPECT_EQ(d.m_nIndex, i);
    EXPECT_EQ(d.m_nValue14, h->project.Site(0)->GetLining(d.m_strKey)->GetIdxMainGirder());
    EXPECT_EQ(db.GetBearing(i)->m_arrBMOut.GetSize(), 7);
  }
  EXPECT_EQ(db.GetPieceBracket(0)->m_arrBM1.GetSize(), 9) << "the bracket's list from the carrying pile";

  // U-bolts: each detail takes the first strut of its stiffener's level (DU2).
  const CKsarPageInfo& ubolt = Record(*h, "U-볼트(1)");
  ASSERT_EQ(ubolt.GetDetailCount(), 2);
  CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(0)->m_mapSppStep).begin();
  const LONG nStrut = SmartItems<CKsarStrut>(level.m_mapStrut).begin()->GetIdxDB();
  ASSERT_NE(nStrut, 0) << "the fixture's first strut is not the first catalogue type";
  for (LONG i = 0; i < 2; ++i)
  {
    EXPECT_EQ(DetailOf(*h, ubolt, i).m_nIndex, i);
    EXPECT_EQ(DetailOf(*h, ubolt, i).m_nValue8, nStrut);
  }

  // Two decks with deck plates: one deck-plate page.
  EXPECT_EQ(Record(*h, "복공판(1)").GetDetailCount(), 1);
  EXPECT_EQ(FindDetailPage(*h, "복공판(2)"), 0);

  // A cleared bit: no bracing pages, the later kinds' sub-pages move up by two.
  const LONG nBearingSub = bearing.m_nSubPage;
  h->Option(0).m_dwDetail &= ~(1u << 16);
  h->set.MakePageInfo();
  EXPECT_EQ(FindDetailPage(*h, "주형브레이싱(1)"), 0);
  EXPECT_EQ(Record(*h, "주형받침보,복공피스브라켓(1)").m_nSubPage, nBearingSub - 2);
}

TEST(DeckDetailSheets, BracingHalvesAndTablesUnderTheirFiguresInsideTheFrame)
{
  auto h = MakeDeckDetailSet();
  const SDrawnPage page = DrawDetailPage(*h, FindDetailPage(*h, "주형브레이싱(1)"));
  const double s = 20.0;
  const double qx[] = {100.0, 450.0};
  for (LONG j = 0; j < 2; ++j)
  {
    SCOPED_TRACE(j);
    const CDRect figure = Block(page, 14000 + j);
    EXPECT_DOUBLE_EQ(figure.left, qx[j] * s);
    EXPECT_DOUBLE_EQ(figure.bottom, 500.0 * s);
    // The table at (x + 30, y - (h / s + 80)), its title a block of its own.
    const CDRect table = Block(page, 14100 + j);
    EXPECT_NEAR(table.left, (qx[j] + 30.0) * s, 1e-6);
    EXPECT_NEAR(table.bottom, figure.top - 80.0 * s, 1e-6);
    const char* const titleLabels[] = {"주형브레이싱 재료표 제목_1", "주형브레이싱 재료표 제목_2"};
    EXPECT_EQ(FindBlock(page, 14110 + j)->strName, titleLabels[j]);
    EXPECT_NE(FindBlock(page, 14010 + j), nullptr);
    // The table ends above the frame's lower edge (10 mm from the paper's).
    EXPECT_GT(table.top, 10.0 * s);
  }
  EXPECT_EQ(FindBlock(page, 14002), nullptr);
  EXPECT_TRUE(HasText(page, "복공 단부 주형 브레이싱 재료표"));
  EXPECT_TRUE(HasText(page, "복공 중앙부 주형 브레이싱 재료표"));
  EXPECT_TRUE(h->set.GetMovePoint(Record(*h, "주형브레이싱(1)").m_nPage)->GetDuplicateIds().empty());
  ExpectGolden("dumps/detail-bracing.dump", page);
}

TEST(DeckDetailSheets, BearingBeamTablesFollowTheBracketTableAndTheSide)
{
  auto h = MakeDeckDetailSet();
  const LONG k = FindDetailPage(*h, "주형받침보,복공피스브라켓(1)");
  const SDrawnPage page = DrawDetailPage(*h, k);
  const double s = 20.0;
  // The second type starts at 400 or 10 mm past the first type's front view and tables.
  double xRight = 0.0;
  for (LONG nKey : {14200, 14300, 14800, 14400})
    xRight = std::max(xRight, Block(page, nKey).right);
  EXPECT_GT(xRight, 400.0 * s) << "the fixture's first front view reaches past 400 mm";
  for (LONG j = 0; j < 2; ++j)
  {
    SCOPED_TRACE(j);
    const double x0 = j == 0 ? 30.0 : xRight / s + 10.0;
    EXPECT_NEAR(Block(page, 14200 + j).left, x0 * s, 1e-6);
    // The bearing table starts h_T / s + 40 below the bracket table, which stands at 340; the second
    // type's column, over the title block, rises until it clears it.
    const CDRect bracket = Block(page, 14800 + j);
    const CDRect beam = Block(page, 14400 + j);
    if (j == 0)
      EXPECT_NEAR(bracket.bottom, 340.0 * s, 1e-6);
    else
      EXPECT_NEAR(beam.top, (kZorazTitleBlockTop + 5.0) * s, 1e-6);
    EXPECT_NEAR(beam.bottom, bracket.top - 40.0 * s, 1e-6);
    EXPECT_EQ(FindBlock(page, 14810 + j)->strName, "피스브라켓 재료표 제목_&d");
    EXPECT_NE(FindBlock(page, 16000 + j), nullptr);
    EXPECT_NE(FindBlock(page, 16100 + j), nullptr);
    EXPECT_NE(FindBlock(page, 14500 + j), nullptr) << "the bracket on the deck's pile";
  }
  EXPECT_GT(Block(page, 14801).right, kZorazTitleBlockLeft * s)
      << "the fixture's second column is over the title block";
  const std::vector<CString> faults = LayoutFaults(page, s);
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_TRUE(HasText(page, "복공 외측 주형 받침보 측면도"));
  EXPECT_TRUE(HasText(page, "외측 피스-브라켓 (A-1 TYPE)"));
  EXPECT_TRUE(
      h->set.GetMovePoint(h->set.GetPageInfoOrg(kCategoryDetail, k)->m_nPage)->GetDuplicateIds().empty());
  ExpectGolden("dumps/detail-bearing.dump", page);
  // A detail of the inner side names that side in every text.
  const CKsarPageInfo& info = *h->set.GetPageInfoOrg(kCategoryDetail, k);
  for (LONG i = 0; i < 2; ++i)
    h->project.Site(0)->GetDetail(info.GetDetailPos(i))->m_nValue1 = 1;
  const SDrawnPage inner = DrawDetailPage(*h, k);
  EXPECT_TRUE(HasText(inner, "복공 내측 주형 받침보 정면도"));
  EXPECT_TRUE(HasText(inner, "내측 피스-브라켓 (B-1 TYPE)"));
  EXPECT_FALSE(HasText(inner, "복공 외측 주형 받침보 측면도"));
}

TEST(DeckDetailSheets, UBoltRowsPlaceEachViewAfterTheOneBefore)
{
  auto h = MakeDeckDetailSet();
  const LONG k = FindDetailPage(*h, "U-볼트(1)");
  const SDrawnPage page = DrawDetailPage(*h, k);
  const double s = 20.0;
  for (LONG j = 0; j < 2; ++j)
  {
    SCOPED_TRACE(j);
    const double y0 = j == 0 ? 500.0 : 200.0;
    const CDRect plan = Block(page, 15000 + j), front = Block(page, 15100 + j),
                 section = Block(page, 15200 + j);
    EXPECT_DOUBLE_EQ(plan.left, 50.0 * s);
    EXPECT_DOUBLE_EQ(plan.bottom, y0 * s);
    EXPECT_NEAR(front.left, plan.right - plan.left + 90.0 * s, 1e-6);
    EXPECT_NEAR(section.left, front.left + (front.right - front.left) + 40.0 * s, 1e-6);
    EXPECT_NEAR(Block(page, 15300 + j).left, section.right + 40.0 * s, 1e-6);
    EXPECT_EQ(FindBlock(page, 15000 + j)->strName, "평면도_d");
  }
  EXPECT_TRUE(
      h->set.GetMovePoint(h->set.GetPageInfoOrg(kCategoryDetail, k)->m_nPage)->GetDuplicateIds().empty());
  ExpectGolden("dumps/detail-ubolt.dump", page);

  // One U-bolt type draws the upper row only; a strut type that is gone leaves the stiffener in the
  // plan's title.
  CKsarSppStep& level = *SmartItems<CKsarSppStep>(h->project.Site(0)->m_mapSppStep).begin();
  for (CKsarHStiffner& stiff : SmartItems<CKsarHStiffner>(level.m_mapHStiffner))
    stiff.SetIdxUBolt(0);
  h->set.MakePageInfo();
  const LONG k1 = FindDetailPage(*h, "U-볼트(1)");
  h->project.Site(0)->GetDetail(h->set.GetPageInfoOrg(kCategoryDetail, k1)->GetDetailPos(0))->m_nValue8 = -1;
  const SDrawnPage one = DrawDetailPage(*h, k1);
  EXPECT_EQ(FindBlock(one, 15001), nullptr);
  const std::vector<CString> texts = Texts(one);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const CString& t) { return t.Find("U-볼트 (") == 0 && t.Find('+') < 0; }));
}

TEST(DeckDetailSheets, TheDeckPlateIsCentredAndTheSameOnEverySite)
{
  auto h = MakeDeckDetailSet();
  AddDrawingDeck(h->project, 1);
  h->set.MakePageInfo();
  auto plateOnly = [](const SDrawnPage& page)
  {
    // The dump without the border, whose title fields name the site and the page.
    CString out;
    const CString dump = PageDumpText(page);
    for (int start = 0; start < dump.GetLength();)
    {
      int end = dump.Find('\n', start);
      if (end < 0)
        end = dump.GetLength();
      const CString line = dump.Mid(start, end - start);
      if (line.Find("BORDER") < 0)
        out += line + "\n";
      start = end + 1;
    }
    return out;
  };
  LONG pages[2] = {};
  for (LONG k = 1; const CKsarPageInfo* pInfo = h->set.GetPageInfoOrg(kCategoryDetail, k); ++k)
    if (pInfo->m_strTitle == "복공판(1)")
      pages[pInfo->m_nTemp] = k;
  ASSERT_GT(pages[0], 0);
  ASSERT_GT(pages[1], 0);
  const SDrawnPage first = DrawDetailPage(*h, pages[0]);
  EXPECT_TRUE(first.blocks.empty()) << "the deck plate registers no block";
  EXPECT_EQ(plateOnly(DrawDetailPage(*h, pages[1])), plateOnly(first));
  ExpectGolden("dumps/detail-lining.dump", first);
}

TEST(DeckDetailProject, BracingPairsMergeAcrossSitesAndStayOnOnePage)
{
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty();
  h->options.m_bDetailPerStructure = 0;
  h->options.m_bDrawByMember = 1;
  AddDetailSheetData(*h);
  AddDeckDetailData(*h);
  // Site 1's deck is of bracing type 0 like site 0's first deck.
  AddDrawingDeck(h->project, 1);
  h->set.MakePageInfo();
  const LONG k = FindDetailPage(*h, "주형브레이싱(1)");
  ASSERT_GT(k, 0);
  EXPECT_EQ(FindDetailPage(*h, "주형브레이싱(3)"), 0);
  const std::vector<CProjectDetailEntry> list = BuildProjectDetailList(h->project.Root());
  for (const char* szTitle : {"주형브레이싱(1)", "주형브레이싱(2)"})
  {
    SCOPED_TRACE(szTitle);
    const LONG kPage = FindDetailPage(*h, szTitle);
    ASSERT_GT(kPage, 0);
    const CKsarPageInfo& page = *h->set.GetPageInfoOrg(kCategoryDetail, kPage);
    EXPECT_EQ(page.m_nTemp, -1);
    ASSERT_EQ(page.GetDetailCount(), 2);
    LONG nType = -1;
    for (LONG i = 0; i < 2; ++i)
    {
      const CProjectDetailEntry& e = list[static_cast<std::size_t>(page.GetDetailPos(i))];
      const CSkedraDetailType& d = *h->project.Site(e.nTemp)->GetDetail(e.nPos);
      EXPECT_EQ(d.m_nValue1, i) << "end, then centre";
      if (i == 0)
        nType = d.m_nIndex;
      EXPECT_EQ(d.m_nIndex, nType) << "one type a page";
      // Type 0 counts the bracing of both sites.
      EXPECT_EQ(e.nCount, d.m_nIndex == 0 ? 2 : 1) << i;
    }
  }
  // The merged kinds 8 to 14 each have their pages; the deck plate has none project-wide.
  for (const char* szTitle :
       {"흙막이벽(1)", "용접이음(1)", "볼트이음(1)", "주형받침보,복공피스브라켓(1)", "U-볼트(1)"})
    EXPECT_GT(FindDetailPage(*h, szTitle), 0) << szTitle;
  EXPECT_EQ(FindDetailPage(*h, "복공판(1)"), 0);
  const SDrawnPage drawn = DrawDetailPage(*h, k);
  for (LONG j = 0; j < 2; ++j)
    EXPECT_NE(FindBlock(drawn, 14000 + j), nullptr) << j;
}

TEST(DeckDetailSheets, ADeckPlateDrawingAwayFromTheOriginIsCentredAndAMissingOneLeavesTheFrame)
{
  auto h = MakeDeckDetailSet();
  TempDir dir;
  std::filesystem::create_directories(dir.Path() / "dxf");
  SetResourceFolder(dir.Path().string().c_str());
  const LONG k = FindDetailPage(*h, "복공판(1)");
  CKsarPageDetail& part = *dynamic_cast<CKsarPageDetail*>(
      h->set.GetPageManage()->GetPage(h->set.GetIndexCategory(kCategoryDetail)));
  auto lines = [](const SDrawnPage& page)
  {
    std::vector<CSkLine> found;
    for (const CSkedraEntity& e : page.canvas.GetEntities())
      if (const CSkLine* pLine = e.As<CSkLine>())
        found.push_back(*pLine);
    return found;
  };
  // Missing: the frame alone.
  const SDrawnPage missing = DrawDetailPage(*h, k);
  EXPECT_GT(missing.canvas.GetObjCount(), 0);
  EXPECT_TRUE(lines(missing).empty());
  // One line from (5000, 3000) to (7000, 4000): its middle comes to the frame's centre.
  std::ofstream(dir.Path() / "dxf" / "Bokgong.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n5000\n20"
                                                       "\n3000\n11\n7000\n21\n4000\n0\nENDSEC\n0\nEOF\n";
  const SDrawnPage page = DrawDetailPage(*h, k);
  SetResourceFolder(nullptr);
  const std::vector<CSkLine> drawn = lines(page);
  ASSERT_EQ(drawn.size(), 1u);
  const CDRect& F = part.m_rcSheet;
  EXPECT_NEAR((drawn[0].p1.x + drawn[0].p2.x) / 2.0, (F.left + F.right) / 2.0, 1e-6);
  EXPECT_NEAR((drawn[0].p1.y + drawn[0].p2.y) / 2.0, (F.top + F.bottom) / 2.0, 1e-6);
  EXPECT_NEAR(std::fabs(drawn[0].p2.x - drawn[0].p1.x), 2000.0 * 3.0, 1e-6) << "redrawn by 3";
}
