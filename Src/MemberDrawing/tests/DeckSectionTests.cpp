// The deck section figures: the piece bracket with its bolts, chains and leaders, the U-bolt section
// of a middle pile's stiffener, the missing entries that draw nothing and a catalogue that drawing
// never changes.
#include "DeckFigureList.h"
#include "DrawingPurity.h"
#include "PlanLines.h"

#include "Entry/BoltRules.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBolt.h"
#include "Skedra/Skedra.h"
#include "Support/StiffenerSection.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

std::vector<CString> ChainTexts(const CSkedraBase& dom, ESkedraSide side)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side)
      for (const CSkChainStep& step : c->steps)
        out.push_back(step.strUpper);
  return out;
}

// The radius of the first circle about the centre, −1 without one.
double CircleRadius(const CSkedraBase& dom, const CDPoint& centre)
{
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkCircle* c = e.As<CSkCircle>(); c && (c->c - centre).GetLength() < 1e-3)
      return c->r;
  return -1;
}

class DeckSections : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_project.Populate();
    PrepareDeckSectionCatalogue(Catalogue());
    m_column = DeckSectionColumn();
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CSkedra Canvas(double dScale) const
  {
    CSkedra dom;
    dom.SetScaleDim(dScale);
    return dom;
  }
  CSkedra Bracket(LONG nIndex)
  {
    CSkedra dom = Canvas(30);
    m_std.m_pDrawGen->DrawPieceBracket(&dom, nIndex, &m_column);
    return dom;
  }
  CSkedra UBolt(LONG nUBolt)
  {
    CSkedra dom = Canvas(10);
    m_std.m_pDrawGen->DrawDanmyunVStiff_UBolt(&dom, CDPoint(0, 0), 0, 0, 0, nUBolt);
    return dom;
  }

  CTinyProject m_project;
  CDBMatBeam m_column;
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

} // namespace

TEST(BoltRules, EffectiveDiameter)
{
  CDBMatBolt bolt;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(nullptr), 0.0);
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 19.0);
  bolt.m_dDia = 24;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 24.0);
  bolt.m_dDia = 0.5;
  EXPECT_EQ(KsarDraw::EffectiveBoltDiameter(&bolt), 0.5);
}

TEST_F(DeckSections, PieceBracketBoltsChainsAndLeaders)
{
  const CSkedra dom = Bracket(0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  for (const double x : {65.0, 315.0})
    for (const double y : {-79.0, -169.0, -259.0, -349.0})
    {
      EXPECT_DOUBLE_EQ(CircleRadius(dom, {x, y}), 11) << x << ", " << y;
    }
  EXPECT_TRUE(HasLine(dom, {0, -14}, {0, -414}));
  EXPECT_TRUE(HasLine(dom, {0, -14}, {163, -159})) << "the rib edge";
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Right), (std::vector<CString>{"14", "65", "3@90=270", "65", "414"}));
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Bottom), (std::vector<CString>{"65", "250", "65", "380"}));
  EXPECT_EQ(ChainTexts(dom, ESkedraSide::Left), (std::vector<CString>{"14", "400"}));
  EXPECT_FALSE(TextsEqual(dom, "BOLT,NUT").empty());
  EXPECT_FALSE(TextsEqual(dom, "F10T M22").empty());
  EXPECT_NE(FindLeader(dom, "H-400x380x13x21x400"), nullptr);
  EXPECT_TRUE(HasLine(dom, {65, -79}, {190, 60})) << "the bolt leader to 2 × the dimension scale";
}

TEST_F(DeckSections, PieceBracketOutsideTheCatalogueOrWithoutSectionDrawsNothing)
{
  EXPECT_EQ(Bracket(Catalogue().GetPieceBracketSize()).GetObjCount(), 0);
  EXPECT_EQ(Bracket(-1).GetObjCount(), 0);
  CSkedra dom = Canvas(30);
  m_std.m_pDrawGen->DrawPieceBracket(&dom, 0, nullptr);
  EXPECT_EQ(dom.GetObjCount(), 0);
}

// A bolt stored without a diameter is drawn as M19 and stays stored as it was.
TEST_F(DeckSections, PieceBracketDrawsAZeroDiameterAsNineteenAndLeavesTheCatalogue)
{
  Catalogue().GetPieceBracket(0)->m_pBolt->m_dDia = 0;
  CSkedra dom;
  ExpectDrawingLeavesDataUnchanged(m_project, [&] { dom = Bracket(0); });
  EXPECT_DOUBLE_EQ(CircleRadius(dom, {65, -79}), 9.5);
  EXPECT_EQ(Catalogue().GetPieceBracket(0)->m_pBolt->m_dDia, 0.0);
}

TEST_F(DeckSections, UBoltSectionAroundTheStiffener)
{
  const CSkedra dom = UBolt(0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  for (const double x : {56.547, -56.547})
    for (const double y : {161.547, -161.547})
      EXPECT_GT(CircleRadius(dom, {x, y}), 0) << x << ", " << y;
  const double tol = 1e-3;
  EXPECT_TRUE(HasLine(dom, {94.047, -211.547}, {19.047, -211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {94.047, -211.547}, {94.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {88.047, -211.547}, {88.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {-88.047, -211.547}, {-88.047, 211.547}, tol));
  EXPECT_TRUE(HasLine(dom, {-19.047, -211.547}, {-19.047, 211.547}, tol));
  EXPECT_FALSE(HasLine(dom, {-106.547, -193.047}, {106.547, -193.047}, tol)) << "no cross angles for type 0";

  Catalogue().GetUBolt(0)->m_nUBoltType = 1;
  const CSkedra framed = UBolt(0);
  EXPECT_TRUE(HasLine(framed, {106.547, -124.047}, {106.547, -199.047}, tol));
  EXPECT_TRUE(HasLine(framed, {-106.547, -193.047}, {106.547, -193.047}, tol));
  EXPECT_TRUE(HasLine(framed, {-106.547, 193.047}, {106.547, 193.047}, tol));
}

TEST_F(DeckSections, UBoltSectionWithAMissingEntryDrawsNothing)
{
  EXPECT_EQ(UBolt(Catalogue().GetUBoltSize()).GetObjCount(), 0);
  CKsarDBDrawStd noProject;
  CSkedra dom;
  noProject.m_pDrawGen->DrawDanmyunVStiff_UBolt(&dom, CDPoint(0, 0), 0, 0, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}
