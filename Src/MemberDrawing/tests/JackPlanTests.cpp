// The jack end of a strut in plan: the plate and offset piece without a jack, the simplified jack box,
// the plate lines of a braced end, and nothing for a strut the catalogue lacks.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "PlanLines.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

class JackPlan : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_GE(Catalogue().GetStrutSize(), 1);
    Strut().m_bPipe = 0;
    Strut().m_bHwata = 0;
    Strut().m_nJackCapacityIndex = 0;
    Strut().m_dJackPosition = 1.0;
    Strut().m_dJackLength = 0.45;
    Strut().m_pEndPlate->m_dT = 20;
    ASSERT_NE(Catalogue().GetHwata(Strut().m_nHwataIndex), nullptr);
    ASSERT_NE(Catalogue().GetHwata(Strut().m_nHwataIndex)->GetPlateMagam(0), nullptr);
    Catalogue().GetHwata(Strut().m_nHwataIndex)->GetPlateMagam(0)->m_dT = 25;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBStrut& Strut() { return *Catalogue().GetStrut(0); }

  // The square end face (−150, 0)–(150, 0), the strut running up along +y from the axis point (0, 0).
  CSkedra Draw(int bBrace, int bSimplified, LONG nStrut = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pDrawDBData->DrawStrutJackPlan(&dom, nStrut, 0, {0, 0}, {-150, 0}, {150, 0}, {0, 1}, 90.0, 1,
                                           bBrace, 0, m_out1, m_out2, 0, bSimplified, 1.0, 1);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CDPoint m_out1, m_out2;
};

TEST_F(JackPlan, NoJackGivesThePlateAndThePieceAndItsFarCorners)
{
  Strut().m_nJackCapacityIndex = 3;
  const CSkedra dom = Draw(0, 0);
  EXPECT_TRUE(HasLine(dom, {-150, 0}, {150, 0})) << "the jack-end plate";
  EXPECT_TRUE(HasLine(dom, {-150, 20}, {-150, 1000})) << "the piece's side";
  EXPECT_FALSE(HasLine(dom, {-150, 1000}, {150, 1000})) << "no far line without a jack";
  EXPECT_NEAR(m_out1.x, -150, 1e-9);
  EXPECT_NEAR(m_out1.y, 1000, 1e-9);
  EXPECT_NEAR(m_out2.x, 150, 1e-9);
  EXPECT_FALSE(EntitiesOfEnv(dom, 50).empty()) << "the plate's bolts with the display option";
}

TEST_F(JackPlan, SimplifiedJackIsABoxOfTheJackLength)
{
  const CSkedra dom = Draw(0, 1);
  EXPECT_NEAR(m_out1.y, 1000 + 450, 1e-9);
  EXPECT_NEAR(m_out2.y, 1000 + 450, 1e-9);
  EXPECT_TRUE(HasLine(dom, {-150, 1000}, {150, 1450})) << "a diagonal";

  // The full jack continues from the piece at its own length.
  Draw(0, 0);
  EXPECT_GT(m_out1.y, 1000 + 450);
}

TEST_F(JackPlan, BracedEndHasTwoPlateLinesAndAMissingStrutNothing)
{
  Strut().m_bHwata = 1; // the brace's end plate, 25 thick
  const CSkedra dom = Draw(1, 1);
  EXPECT_TRUE(HasLine(dom, {-150, 25}, {150, 25}));
  EXPECT_TRUE(HasLine(dom, {-150, 50}, {150, 50}));
  EXPECT_TRUE(EntitiesOfEnv(dom, 50).empty()) << "a braced end has no plate bolts";

  m_out1 = CDPoint(5, 5);
  EXPECT_EQ(Draw(0, 0, Catalogue().GetStrutSize()).GetObjCount(), 0);
  EXPECT_EQ(m_out1.x, 5.0);
}
