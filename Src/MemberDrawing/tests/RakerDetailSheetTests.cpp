// The raker detail sheet: the wall, cap and fillers at the defaults, the leader texts of each step and
// their lengths in both forms, the cut to the detail circle with the labels kept, the sheet form's size
// texts, the strength in both unit systems, the start of a raker past the list, the refusals and the data
// left alone.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-3;

const CSkLeader* Leader(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

class RakerDetailSheet : public ::testing::Test
{
protected:
  RakerDetailSheet() : m_std(nullptr, &m_project.Root(), 0, 1, 0, 1) {}

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  LONG WallId() { return m_std.DetailSectionByName(0, "H-300x300x10x15").m_nID; }

  CSkedra Draw(LONG nStep, double s = 1.0, int bSheet = 0, LONG nRaker = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(20.0);
    m_std.m_pDrawDBData->DrawSangseRakerDetail(&dom, nRaker, 0, WallId(), nStep, s, bSheet);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std;
};

TEST_F(RakerDetailSheet, WallCapAndFillersAtTheDefaults)
{
  const CSkedra dom = Draw(2); // the whole raker, uncut
  for (double x : {-300.0, 0.0, -285.0, -15.0})
    EXPECT_TRUE(HasLine(dom, {x, 2000}, {x, -2000}, kTol)) << x;
  const struct
  {
    CDPoint a, b;
  } lines[] = {
      {{0, 150}, {0, 250}},   {{0, 150}, {400, 150}},         {{400, 150}, {400, 250}},
      {{200, 150}, {0, 350}}, {{214.142, 150}, {0, 364.142}}, {{341.421, 150}, {0, 491.421}},
      {{0, 250}, {100, 250}}, {{400, 250}, {241.421, 250}},   {{100, 250}, {241.421, 250}},
      {{0, 160}, {190, 160}}, {{400, 160}, {331.421, 160}},   {{15, 150}, {15, 5}},
      {{15, 5}, {285, 5}},    {{285, -5}, {15, -5}},          {{15, -150}, {285, -150}},
  };
  for (const auto& l : lines)
    EXPECT_TRUE(HasLine(dom, l.a, l.b, kTol)) << l.a.x << "," << l.a.y << " " << l.b.x << "," << l.b.y;
  EXPECT_EQ(EntitiesOfEnv(dom, 59).size(), 3u);
}

TEST_F(RakerDetailSheet, LeadersOfEachStep)
{
  const CSkedra a = Draw(0), b = Draw(1), whole = Draw(2);
  ASSERT_NE(Leader(b, "PLATE1"), nullptr);
  EXPECT_EQ(Leader(b, "PLATE1")->strLower, "300×450×19");
  ASSERT_NE(Leader(a, "PLATE1"), nullptr);
  EXPECT_EQ(Leader(a, "PLATE1")->strLower, "300×450×19");
  ASSERT_NE(Leader(b, "PLATE2"), nullptr);
  EXPECT_EQ(Leader(b, "PLATE2")->strLower, "300×325×19");
  EXPECT_EQ(Leader(b, "PLATE3")->strLower, "150×145×45×19");
  EXPECT_EQ(Leader(b, "PLATE4")->strLower, "270×145×19");
  ASSERT_NE(Leader(a, "RAKER"), nullptr);
  // The default type is a single raker: its section without a member count.
  EXPECT_EQ(Leader(a, "RAKER")->strLower, "H-300x300x10x15");
  EXPECT_EQ(Leader(a, "WALE")->strLower, "H-300x300x10x15");
  EXPECT_EQ(Leader(b, "WALE")->strLower, "H-300x300x10x15");
  EXPECT_NE(Leader(a, "RAKER PILE"), nullptr);
  EXPECT_NE(Leader(a, "Con'c Block"), nullptr);
  EXPECT_EQ(Leader(a, "PLATE2"), nullptr);
  EXPECT_EQ(Leader(b, "RAKER"), nullptr);
  for (const char* name : {"PLATE2", "PLATE3", "PLATE4"})
    EXPECT_NE(Leader(whole, name), nullptr) << name;
  for (const char* name : {"WALE", "PLATE1", "H-PILE", "RAKER", "RAKER PILE", "Con'c Block"})
    EXPECT_EQ(Leader(whole, name), nullptr) << name;
  EXPECT_TRUE(EntitiesOfKind(whole, ESkedraKind::Hatch).empty());
  EXPECT_FALSE(EntitiesOfKind(a, ESkedraKind::Hatch).empty());
}

TEST_F(RakerDetailSheet, LeaderLengthsFollowTheForm)
{
  // 250·s long on the page, 15·S on the sheet whatever s; detail "B"'s wale leader half as long again.
  const struct
  {
    const char* name;
    double s;
    int bSheet;
    double L;
  } cases[] = {{"page, s 1", 1.0, 0, 250.0}, {"page, s 2", 2.0, 0, 500.0}, {"sheet, s 0.8", 0.8, 1, 300.0}};
  const std::vector<CString> uppers = {"PLATE1", "PLATE2", "PLATE3",     "PLATE4",     "WALE",
                                       "RAKER",  "H-PILE", "RAKER PILE", "Con'c Block"};
  for (const auto& c : cases)
  {
    for (const LONG nStep : {0, 1})
    {
      SCOPED_TRACE(testing::Message() << c.name << ", step " << nStep);
      const CSkedra dom = Draw(nStep, c.s, c.bSheet);
      size_t n = 0;
      for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
      {
        const CSkLeader* l = e->As<CSkLeader>();
        if (std::find(uppers.begin(), uppers.end(), l->strUpper) == uppers.end())
          continue;
        ++n;
        const double expected = nStep == 1 && l->strUpper == "WALE" ? 1.5 * c.L : c.L;
        EXPECT_NEAR(l->dRise, expected, kTol) << l->strUpper.GetString();
      }
      EXPECT_GE(n, 5u);
    }
  }
}

TEST_F(RakerDetailSheet, BraceJackAndBlockFollowTheRecords)
{
  // Without a brace the raker starts on the wale face (300, ±150); the jack starts 500 down the axis
  // from the face's middle, and without it the edges run straight to the end face at x = 4300.
  CKsarDBRaker& raker = *Catalogue().GetRaker(0);
  raker.m_dAngle = 0.0;
  const CDPoint O1(300, 150), J1(759.619, -247.487), E1(4300, -3850);
  const CSkedra jack = Draw(2);
  EXPECT_TRUE(HasLine(jack, O1, J1, kTol));
  EXPECT_FALSE(HasLine(jack, O1, E1, kTol));
  raker.m_dJackPosition = 0.0;
  const CSkedra straight = Draw(2);
  EXPECT_FALSE(HasLine(straight, O1, J1, kTol));
  EXPECT_TRUE(HasLine(straight, O1, E1, kTol));

  // The chamfered block has neither the block's nor the foot piece's leader, and is still hatched.
  Catalogue().GetRakerPile(0)->m_nBlockType = 1;
  const CSkedra chamfered = Draw(0);
  EXPECT_EQ(Leader(chamfered, "Con'c Block"), nullptr);
  EXPECT_EQ(Leader(chamfered, "WALE"), nullptr);
  EXPECT_NE(Leader(chamfered, "RAKER PILE"), nullptr);
  EXPECT_FALSE(EntitiesOfKind(chamfered, ESkedraKind::Hatch).empty());
}

TEST_F(RakerDetailSheet, CutToTheDetailCircleKeepsTheLabels)
{
  const CSkedra b = Draw(1);
  const CDPoint Q(150, 0);
  for (const CSkedraEntity* e : EntitiesOfKind(b, ESkedraKind::Line))
  {
    const CSkLine* l = e->As<CSkLine>();
    EXPECT_LE((l->p1 - Q).GetLength(), 1250.0 + kTol);
    EXPECT_LE((l->p2 - Q).GetLength(), 1250.0 + kTol);
  }
  const std::vector<const CSkedraEntity*> circles = EntitiesOfKind(b, ESkedraKind::Circle);
  EXPECT_TRUE(std::any_of(circles.begin(), circles.end(),
                          [&](const CSkedraEntity* e)
                          {
                            const CSkCircle* c = e->As<CSkCircle>();
                            return Near(c->c, Q, kTol) && std::fabs(c->r - 2150.0) <= kTol;
                          }));
  // The "H-PILE" leader stands outside the cut and is kept.
  EXPECT_NE(Leader(b, "H-PILE"), nullptr);
}

TEST_F(RakerDetailSheet, SheetFormWritesTheBlockSizes)
{
  const CSkedra a = Draw(0, 0.8, 1);
  EXPECT_FALSE(TextsEqual(a, "B = 1500mm").empty());
  EXPECT_FALSE(TextsEqual(a, "L = 1500mm").empty());
  EXPECT_TRUE(EntitiesOfKind(a, ESkedraKind::Chain).empty());
  const CSkedra page = Draw(0);
  EXPECT_EQ(EntitiesOfKind(page, ESkedraKind::Chain).size(), 2u);
}

TEST_F(RakerDetailSheet, StrengthFollowsTheUnitSystem)
{
  // The stored 240 (base system) is printed converted in an SI project, with the SI unit.
  const struct
  {
    LONG nUnit;
    const char* text;
  } cases[] = {{0, "fck=240kgf/cm²"}, {1, "fck=24MPa"}};
  for (const auto& c : cases)
  {
    m_project.Root().m_nUnitType = c.nUnit;
    m_project.Root().SetStringUnitType();
    const CSkedra dom = Draw(0);
    const CSkLeader* block = Leader(dom, "Con'c Block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->strLower, c.text);
  }
}

TEST_F(RakerDetailSheet, RakerPastTheListStartsLikeTheFirst)
{
  const LONG n = Catalogue().GetRakerSize();
  const CSkedra first = Draw(2, 1.0, 0, 0), past = Draw(2, 1.0, 0, n);
  EXPECT_EQ(first.GetEntities().size(), past.GetEntities().size());
  EXPECT_TRUE(first.GetEntities() == past.GetEntities());
}

TEST_F(RakerDetailSheet, NothingForAMissingRecordOrAnUnusableFactor)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Draw(0, 1.0, 0, -1).GetEntities().empty());
  for (double s : {0.0, nan})
    EXPECT_TRUE(Draw(0, s).GetEntities().empty()) << s;
}

TEST_F(RakerDetailSheet, LeavesTheCatalogueAndProjectUnchanged)
{
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     for (LONG nStep : {0, 1, 2})
                                       Draw(nStep);
                                     Draw(0, 0.8, 1);
                                   });
}

} // namespace
