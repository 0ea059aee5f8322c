// The corner-brace connection figures: the edge rule, the bolt plan and its chains, the section of a
// single and a double strut, the scale rules, the hidden corner texts, the strut look-up shared by
// the five figures, and purity.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataConnectParts.h"
#include "Members/Connections/HwataStrut.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDefault.h"
#include "DxfWriter.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{

struct CConnectFixture
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CKsarDrawDBData& Draw() { return *std.m_pDrawDBData; }
  CKsarDBDefault& Catalogue() { return *std.GetDBDefault(); }

  CSkedra Figure(LONG nType, int bDouble = 0, int bKeep = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10.0);
    Draw().DrawSangseHwataConnect(&dom, 0, bDouble, nType, 1.0, bKeep);
    return dom;
  }
  KsarDraw::SHwataConnectParts Parts(int bDouble)
  {
    KsarDraw::SHwataConnectParts q;
    KsarDraw::HwataConnectPartsOf(&std, 0, KsarDraw::FindHwataStrut(&std, 0, bDouble), q);
    return q;
  }
};

std::vector<double> Steps(const CSkChain* chain, std::vector<CString>* texts = nullptr)
{
  std::vector<double> out;
  if (chain)
    for (const CSkChainStep& step : chain->steps)
    {
      out.push_back(step.dLength);
      if (texts)
        texts->push_back(step.strUpper);
    }
  return out;
}

} // namespace

TEST(HwataConnect, EdgeDistanceRule)
{
  const struct
  {
    double w, g;
  } cases[] = {{300, 75}, {250, 65}, {200, 50}, {150, 35}, {100, 25}, {240, 60}, {242, 60}};
  for (const auto& c : cases)
    EXPECT_EQ(KsarDraw::HwataEdge(c.w), c.g) << c.w;
}

TEST(HwataConnect, FiguresDrawOnTheSharedStrutType)
{
  CConnectFixture f;
  ASSERT_GT(f.Catalogue().GetHwataSize(), 0);
  ASSERT_GE(KsarDraw::FindHwataStrut(&f.std, 0, 0), 0);
  for (LONG nType = 0; nType < 5; ++nType)
    EXPECT_GT(f.Figure(nType).GetObjCount(), 0) << nType;
  // Another type merges empty canvases; an index outside the list draws nothing.
  EXPECT_EQ(f.Figure(5).GetObjCount(), 0);
  CSkedra outside;
  f.Draw().DrawSangseHwataConnect(&outside, f.Catalogue().GetHwataSize(), 0, 0, 1.0, 0);
  EXPECT_EQ(outside.GetObjCount(), 0);
  // Without a strut type that carries the brace nothing is drawn.
  for (LONG i = 0; i < f.Catalogue().GetStrutSize(); ++i)
    f.Catalogue().GetStrut(i)->m_bHwata = 0;
  for (LONG nType = 0; nType < 5; ++nType)
    EXPECT_EQ(f.Figure(nType).GetObjCount(), 0) << nType;
}

TEST(HwataConnect, BoltPlanRowsAndChains)
{
  CConnectFixture f;
  CKsarDBHwata& brace = *f.Catalogue().GetHwata(0);
  brace.m_dPartStart = 40;
  brace.m_dPartMiddle = 100;
  const CSkedra dom = f.Figure(2);
  std::vector<CString> texts;
  const std::vector<double> total = Steps(FindChain(dom, ESkedraSide::Bottom, 1));
  ASSERT_EQ(total.size(), 1u);
  const double chain = total[0];
  const int n = static_cast<int>(std::floor((chain - 40.0) / 100.0));
  ASSERT_GE(n, 3) << "the default brace's foot holds at least four bolts";
  const std::vector<double> row = Steps(FindChain(dom, ESkedraSide::Bottom, 0), &texts);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_DOUBLE_EQ(row[0], 40.0);
  EXPECT_DOUBLE_EQ(row[1], n * 100.0);
  EXPECT_NEAR(row[2], chain - n * 100.0 - 40.0, 1e-9);
  CString group;
  group.Format("%d@100=%d", n, n * 100);
  EXPECT_EQ(texts[1], group);
  // The right chain shows the edge distances of the stored flange width.
  const KsarDraw::SHwataConnectParts q = f.Parts(0);
  const double g = KsarDraw::HwataEdge(q.B);
  EXPECT_EQ(Steps(FindChain(dom, ESkedraSide::Right, 0)), (std::vector<double>{g, q.B - 2.0 * g, g}));
  CString hole;
  hole.Format("HOLE-φ%.0f", q.d);
  EXPECT_NE(FindLeader(dom, hole), nullptr);
  // A pitch that is not usable draws no bolt row, and no leader, but keeps the total.
  brace.m_dPartMiddle = 0;
  const CSkedra none = f.Figure(2);
  EXPECT_EQ(FindLeader(none, hole), nullptr);
  EXPECT_EQ(Steps(FindChain(none, ESkedraSide::Bottom, 1)), total);
}

TEST(HwataConnect, SectionOfSingleAndDoubleStrut)
{
  CConnectFixture f;
  ASSERT_GE(KsarDraw::FindHwataStrut(&f.std, 0, 1), 0) << "the default catalogue has a double strut type";
  for (const int bDouble : {0, 1})
  {
    SCOPED_TRACE(bDouble);
    const KsarDraw::SHwataConnectParts q = f.Parts(bDouble);
    EXPECT_EQ(q.bDouble, bDouble != 0);
    const CSkedra dom = f.Figure(3, bDouble);
    const std::vector<double> widths = Steps(FindChain(dom, ESkedraSide::Bottom, 1));
    EXPECT_EQ(widths, std::vector<double>(bDouble ? 2 : 1, q.B));
    const double gH = KsarDraw::HwataEdge(q.H);
    EXPECT_EQ(Steps(FindChain(dom, ESkedraSide::Right, 0)), (std::vector<double>{gH, q.H - 2.0 * gH, gH}));
  }
}

TEST(HwataConnect, ScaleRulesOfTheFigures)
{
  CConnectFixture f;
  // The bolt plan and the section set their own scales even when told to keep the caller's.
  for (const LONG nType : {2, 3})
    EXPECT_TRUE(f.Figure(nType, 0, 1).GetEntities() == f.Figure(nType, 0, 0).GetEntities()) << nType;
  // The side view's hatches follow keep: 32·k with it, 4·k without.
  const auto hatchScales = [](const CSkedra& dom)
  {
    std::vector<double> out;
    for (const CSkedraEntity& e : AllParts(dom))
      if (const CSkHatch* h = e.As<CSkHatch>())
        out.push_back(h->dScale);
    return out;
  };
  const std::vector<double> kept = hatchScales(f.Figure(4, 0, 1)), own = hatchScales(f.Figure(4, 0, 0));
  ASSERT_EQ(kept.size(), 3u);
  ASSERT_EQ(own.size(), 3u);
  for (std::size_t i = 0; i < kept.size(); ++i)
  {
    EXPECT_DOUBLE_EQ(kept[i], 32.0 * 10.0);
    EXPECT_DOUBLE_EQ(own[i], 4.0 * 10.0);
  }
  // The front view follows keep.
  EXPECT_FALSE(f.Figure(0, 0, 1).GetEntities() == f.Figure(0, 0, 0).GetEntities());
}

TEST(HwataConnect, FrontViewMarksItsCornersWithHiddenTexts)
{
  CConnectFixture f;
  for (const int bDouble : {0, 1})
  {
    SCOPED_TRACE(bDouble);
    const CSkedra dom = f.Figure(0, bDouble);
    for (const char* pszText : {"a", "b", "Plate"})
    {
      const std::vector<CSkText> texts = TextsEqual(dom, pszText);
      ASSERT_EQ(texts.size(), 1u) << pszText;
      EXPECT_EQ(texts[0].dHeight, 0.0) << pszText;
    }
    // They are not written to DXF, the shown texts are.
    const std::string dxf = DxfWriteToString(dom);
    EXPECT_EQ(dxf.find("\nPlate\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("\nH-BEAM\r\n"), std::string::npos);
    EXPECT_EQ(TextsEqual(dom, "B").size(), 1u);
    EXPECT_EQ(TextsEqual(dom, "H-BEAM").size(), bDouble ? 2u : 1u);
  }
}

TEST(HwataConnect, FiguresLeaveTheCatalogueUnchanged)
{
  CConnectFixture f;
  // A stored bolt diameter of 0 is drawn as 19 and stays 0.
  f.Catalogue().GetHwata(0)->GetBolt(0)->m_dDia = 0;
  for (LONG nType = 0; nType < 5; ++nType)
    for (const int bDouble : {0, 1})
      ExpectDrawingLeavesDataUnchanged(f.project, [&] { f.Figure(nType, bDouble); });
  EXPECT_EQ(f.Catalogue().GetHwata(0)->GetBolt(0)->m_dDia, 0.0);
  EXPECT_NE(FindLeader(f.Figure(2), "HOLE-φ19"), nullptr);
}
