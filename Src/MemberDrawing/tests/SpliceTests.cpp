// The splice views: welded and bolted records by type, the four welded side variants, the bolt rows
// and their chain, the edge-on plates and bolts of the front view, the section view's outline table,
// the scale rule, purity and damaged counts.
#include "Members/KsarDrawDBData.h"

#include "Members/Splices/SpliceRecords.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

using View = void (CKsarDrawDBData::*)(CSkedra*, LONG, LONG, double, int);

// Every test makes its own fixture, so its edits to joint records stay with it. Welded and Bolted
// return references to the live records: a changed field shows in the next Draw. The project must
// be declared before the entry object, which takes the address of its root.
struct CSpliceFixture
{
  CTinyProject project{1};
  CKsarDBDrawStd std{nullptr, &project.Root(), 0, 1, 0, 1};
  CKsarDBDefault& Catalogue() { return *std.GetDBDefault(); }
  CKsarDBWeldingJoint& Welded(LONG i) { return *Catalogue().GetWelding(i); }
  CKsarDBBoltingJoint& Bolted() { return *Catalogue().GetBolting(0); }

  // Runs one of the three views on a fresh canvas. nType 0 picks the welded list and other values
  // the bolted one, nIndex the record in it, s the drawing scale. A non-zero bKeep leaves the
  // canvas's dimension scale as the caller set it.
  CSkedra Draw(View view, LONG nType, LONG nIndex, double s = 1.0, int bKeep = 0)
  {
    CSkedra dom;
    // The 7 is set so that ScaleTriplesLengthsAndKeepsTexts can tell a kept dimension scale from
    // one the view sets itself, which is 45 at scale 3.
    dom.SetScaleDim(7.0);
    (std.m_pDrawDBData.get()->*view)(&dom, nType, nIndex, s, bKeep);
    return dom;
  }
};

constexpr View kSide = &CKsarDrawDBData::DrawSangseJointBeamSide;
constexpr View kFront = &CKsarDrawDBData::DrawSangseJointBeamFront;
constexpr View kSection = &CKsarDrawDBData::DrawSangseJointSection;

// A null chain gives an empty list, so a chain that was not drawn shows up as a failed comparison
// and not as a null access.
std::vector<double> StepLengths(const CSkChain* chain)
{
  std::vector<double> out;
  if (chain)
    for (const CSkChainStep& step : chain->steps)
      out.push_back(step.dLength);
  return out;
}

// The centres of the circles of radius r (the bolts seen along their axes).
std::vector<CDPoint> CircleCentres(const CSkedraBase& dom, double r)
{
  // The centres keep the order in which the parts were drawn, and the bolt-row test compares them
  // in that order.
  std::vector<CDPoint> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkCircle* c = e.As<CSkCircle>(); c && std::fabs(c->r - r) < 1e-9)
      out.push_back(c->c);
  return out;
}

// Order counts as well as content: two canvases with the same entities drawn in another sequence
// are unequal.
bool SameEntities(const CSkedraBase& a, const CSkedraBase& b)
{
  return a.GetEntities() == b.GetEntities();
}

} // namespace

TEST(Splices, RecordsByTypeAndIndex)
{
  CSpliceFixture f;
  struct Case
  {
    const char* name;
    View view;
    LONG nType, nIndex;
    bool bDrawn;
  };
  // The two last cases sit just outside the list, at -1 and at the list's size, which is the first
  // index without a record. The type 5 case shows that the bolted list does not hang on the value
  // 1.
  const Case cases[] = {
      {"welded side", kSide, 0, 0, true},       {"bolted side", kSide, 1, 0, true},
      {"welded front", kFront, 0, 1, true},     {"bolted front", kFront, 5, 0, true},
      {"welded section", kSection, 0, 2, true}, {"bolted section merges nothing", kSection, 1, 0, false},
      {"negative index", kSide, 0, -1, false},
      {"index past the list", kFront, 1, f.Catalogue().GetBoltingSize(), false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.Draw(c.view, c.nType, c.nIndex).GetObjCount() > 0, c.bDrawn);
  }
  // Any non-zero type is the bolted list.
  for (const View v : {kSide, kFront})
    EXPECT_TRUE(SameEntities(f.Draw(v, 1, 0), f.Draw(v, -3, 0)));
  // A middle-pile splice is drawn as a side-pile splice.
  f.Welded(2).m_sMemberSection = f.Welded(0).m_sMemberSection;
  // With the section and both plate widths taken from record 0, whatever still differs between
  // records 0 and 2 must not show in any of the three views.
  f.Welded(2).m_dFlangeW = f.Welded(0).m_dFlangeW;
  f.Welded(2).m_dWebW = f.Welded(0).m_dWebW;
  for (const View v : {kSide, kFront, kSection})
    EXPECT_TRUE(SameEntities(f.Draw(v, 0, 0), f.Draw(v, 0, 2)));
}

TEST(Splices, BoltRowsAndTheirChainOfANewBoltedType)
{
  CSpliceFixture f;
  const CKsarDBBoltingJoint& j = f.Bolted();
  // The positions and chain steps below are worked out for a 600 plate with one P1 bolt and two P2
  // bolts to each half, so a catalogue with other defaults must stop the test here.
  ASSERT_EQ(j.m_dFlangeL, 600.0);
  ASSERT_EQ(j.m_nBoltCount1, 1);
  ASSERT_EQ(j.m_nBoltCount2, 2);
  const CSkedra side = f.Draw(kSide, 1, 0);
  std::vector<double> xs;
  for (const CDPoint& c : CircleCentres(side, j.m_dBoltDia / 2.0))
    xs.push_back(c.x);
  // The plate runs from -300 to 300. The left group starts 60 in from its end, at -240, and takes
  // two steps of 80 to -160 and -80. The right group is mirrored and also runs from its end
  // inwards, hence 240, 160, 80.
  const std::vector<double> row = {-240, -160, -80, 240, 160, 80};
  std::vector<double> expected = row;
  // The bolts lie in two rows with the same x positions, drawn one row after the other.
  expected.insert(expected.end(), row.begin(), row.end());
  EXPECT_EQ(xs, expected);
  // The chain also stops at the plate's centre: the gap of 160 between the bolts at -80 and 80
  // appears as two steps of 80, and the eight steps add up to 600.
  EXPECT_EQ(StepLengths(FindChain(side, ESkedraSide::Top, 0)),
            (std::vector<double>{60, 80, 80, 80, 80, 80, 80, 60}));
  EXPECT_EQ(ChainTexts(side, ESkedraSide::Top, 0),
            (std::vector<CString>{"60", "80", "80", "80", "80", "80", "80", "60"}));

  // N1 = 0 still draws one bolt at P1 from each plate end; N2 = 0 draws no P2 bolts or steps.
  f.Bolted().m_nBoltCount1 = 0;
  // The reference j names this same record, so it sees these edits too; the bolt diameter it is
  // read for below is left alone.
  f.Bolted().m_nBoltCount2 = 0;
  const CSkedra one = f.Draw(kSide, 1, 0);
  // Two rows with one bolt near each plate end make four.
  EXPECT_EQ(CircleCentres(one, j.m_dBoltDia / 2.0).size(), 4u);
  EXPECT_EQ(StepLengths(FindChain(one, ESkedraSide::Top, 0)), (std::vector<double>{60, 240, 240, 60}));

  // A damaged count is capped; a zero pitch stacks the bolts at the plate ends.
  f.Bolted().m_nBoltCount1 = 1000000000;
  // N2 is still 0 from the step above, so the circles counted are P1 bolts alone.
  f.Bolted().m_dBoltPitch1 = 0.0;
  const CSkedra capped = f.Draw(kSide, 1, 0);
  // The cap holds for each group by itself, and there are four groups: two rows with a left and a
  // right half.
  EXPECT_EQ(CircleCentres(capped, j.m_dBoltDia / 2.0).size(), size_t(4 * KsarDraw::kMaxSpliceGroupBolts));
  EXPECT_EQ(capped.GetDroppedCount(), 0);
}

TEST(Splices, WeldedSideVariantsAndTheirChains)
{
  CSpliceFixture f;
  const CDBMatBeam pile = KsarDraw::SpliceSection(&f.std, f.Welded(0).m_sMemberSection).beam;
  // With a zero width the three pile cases would no longer be different variants.
  ASSERT_GT(pile.m_dB, 0.0);
  const double B = pile.m_dB;
  struct Case
  {
    const char* name;
    LONG nIndex;
    double FW;
    ESkedraSide side;
    std::vector<double> row0;
    bool bRow1;
  };
  // For the pile, FW is the plate width itself: B = 300 with FW = 260 gives the steps 20, 260, 20.
  // At equal widths the two zero steps stay in the chain, and a wider plate leaves a single step.
  // For the wale, FW is only a mark, turned into a width in the loop.
  const Case cases[] = {
      {"pile B > FW", 0, B - 40, ESkedraSide::Top, {20, B - 40, 20}, true},
      {"pile B = FW", 0, B, ESkedraSide::Top, {0, B, 0}, true},
      {"pile B < FW", 0, B + 40, ESkedraSide::Top, {B + 40}, false},
      {"wale B = FW", 1, 0, ESkedraSide::Left, {}, true},
      {"wale B < FW", 1, 1.0e9, ESkedraSide::Left, {}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDBWeldingJoint& j = f.Welded(c.nIndex);
    const double Bw = KsarDraw::SpliceSection(&f.std, j.m_sMemberSection).beam.m_dB;
    // The wale's own section width is known only here: a 0 in the table stands for a plate as wide
    // as the section, anything else for one 40 wider.
    j.m_dFlangeW = c.nIndex == 1 ? (c.FW == 0 ? Bw : Bw + 40) : c.FW;
    const CSkedra dom = f.Draw(kSide, 0, c.nIndex);
    // The wale's chain runs along the left side with negative steps. The sign of the zeros does
    // not matter, as -0.0 equals 0.0 in the comparison.
    const std::vector<double> expected =
        c.nIndex == 1 ? (c.bRow1 ? std::vector<double>{-0.0, -Bw, -0.0} : std::vector<double>{-(Bw + 40)}) : c.row0;
    EXPECT_EQ(StepLengths(FindChain(dom, c.side, 0)), expected);
    // The second chain row appears only when the plate is no wider than the section.
    EXPECT_EQ(FindChain(dom, c.side, 1) != nullptr, c.bRow1);
    // The text is made from the edited width, so the label has to follow the record and not a
    // stored default.
    EXPECT_NE(FindLeader(dom, KsarDraw::SplicePlateText(j.m_dFlangeL, j.m_dFlangeW, j.m_dFlangeT)), nullptr);
  }
}

TEST(Splices, FrontViewsPlatesBoltsAndSectionMark)
{
  CSpliceFixture f;
  const CSkedra welded = f.Draw(kFront, 0, 0);
  EXPECT_FALSE(TextsEqual(welded, "A").empty());
  const CSkedra wale = f.Draw(kFront, 0, 1);
  EXPECT_FALSE(TextsEqual(wale, "A").empty());

  const CKsarDBBoltingJoint& j = f.Bolted();
  const CDBMatBeam m = KsarDraw::SpliceSection(&f.std, j.m_sMemberSection).beam;
  const CSkedra bolted = f.Draw(kFront, 1, 0);
  // The steps add up to the section depth: with a depth of 300 and a pitch of 60 they would be 60,
  // 180, 60.
  EXPECT_EQ(StepLengths(FindChain(bolted, ESkedraSide::Left, 0)),
            (std::vector<double>{j.m_dBoltPitch1, m.m_dH - 2 * j.m_dBoltPitch1, j.m_dBoltPitch1}));
  EXPECT_NE(FindLeader(bolted, j.m_pBolt->m_strName), nullptr);
  EXPECT_NE(FindLeader(bolted, KsarDraw::SplicePlateText(j.m_dEndL, j.m_dEndW, j.m_dEndT)), nullptr);
}

TEST(Splices, SectionViewOutlineTable)
{
  CSpliceFixture f;
  // A pile section that only the pile table holds is served by it: selector 1.
  ASSERT_TRUE(f.Catalogue().m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  const KsarDraw::SSpliceSection pile = KsarDraw::SpliceSection(&f.std, "H-310x305x20x20");
  EXPECT_EQ(pile.nSelector, 1);
  EXPECT_EQ(pile.beam.m_dH, 310.0);
  // With the last argument true the same name is not found, and the beam comes back with depth 0.
  EXPECT_EQ(KsarDraw::SpliceSection(&f.std, "H-310x305x20x20", true).beam.m_dH, 0.0);
  EXPECT_EQ(KsarDraw::SpliceSection(&f.std, "H-300x300x10x15").nSelector, 0);

  f.Welded(0).m_sMemberSection = "H-310x305x20x20";
  const CSkedra dom = f.Draw(kSection, 0, 0);
  // The outline (on the wall piles' layer, 16) spans the pile's depth along x; read from the wrong
  // table it would collapse onto the point.
  double xMin = 0, xMax = 0;
  // Both limits start at 0, so an outline collapsed onto the point, or no outline, leaves them at
  // 0 and fails the checks below.
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkLine* l = e.As<CSkLine>(); l && e.attr.nEnvCode == 16)
    {
      xMin = std::min({xMin, l->p1.x, l->p2.x});
      xMax = std::max({xMax, l->p1.x, l->p2.x});
    }
  // Half of the depth 310 lies on each side of x = 0.
  EXPECT_NEAR(xMin, -155.0, 1e-9);
  EXPECT_NEAR(xMax, 155.0, 1e-9);
  // Piles carry plates on both faces, a wale on one.
  EXPECT_NE(FindLeader(dom, "H-PILE"), nullptr);
  EXPECT_NE(FindLeader(f.Draw(kSection, 0, 1), "WALE"), nullptr);
}

TEST(Splices, ScaleTriplesLengthsAndKeepsTexts)
{
  CSpliceFixture f;
  for (const View v : {kSide, kFront})
    for (const LONG t : {0L, 1L})
    {
      const CSkedra one = f.Draw(v, t, 0, 1.0, 0);
      const CSkedra three = f.Draw(v, t, 0, 3.0, 0);
      const CSkedra kept = f.Draw(v, t, 0, 3.0, 1);
      // The loop pairs entities by index, which works only while both scales draw the same number
      // in the same order.
      ASSERT_EQ(one.GetObjCount(), three.GetObjCount());
      for (int i = 0; i < one.GetObjCount(); ++i)
      {
        const CSkedraEntity& a = one.GetEntities()[i];
        const CSkedraEntity& b = three.GetEntities()[i];
        // Member, hidden and plate lines of the welded types (bolts, drawn in the plate environment
        // of a bolted type, and section marks size their own details).
        const int env = a.attr.nEnvCode;
        if (const CSkLine* la = a.As<CSkLine>(); la && t == 0 && (env == 4 || env == 5 || env == 57))
        {
          const CSkLine* lb = b.As<CSkLine>();
          ASSERT_NE(lb, nullptr);
          EXPECT_NEAR(lb->p1.x, 3 * la->p1.x, 1e-9);
          EXPECT_NEAR(lb->p2.y, 3 * la->p2.y, 1e-9);
        }
        else if (const CSkChain* ca = a.As<CSkChain>())
        {
          const CSkChain* cb = b.As<CSkChain>();
          ASSERT_NE(cb, nullptr);
          // The chain's start moves out threefold while its texts stay the real sizes.
          EXPECT_EQ(ChainStepRowTexts(*ca), ChainStepRowTexts(*cb));
          EXPECT_NEAR(cb->style.dScale, 45.0, 1e-9);
          EXPECT_NEAR(cb->start.x, 3 * ca->start.x, 1e-9);
        }
        else if (const CSkLeader* ld = a.As<CSkLeader>())
        {
          const CSkLeader* lb = b.As<CSkLeader>();
          ASSERT_NE(lb, nullptr);
          EXPECT_EQ(ld->strUpper, lb->strUpper);
          EXPECT_NEAR(lb->dRise, 3 * ld->dRise, 1e-9);
        }
      }
      // Keep 1 leaves the caller's dimension scale.
      for (const CSkedraEntity& e : kept.GetEntities())
      {
        if (const CSkChain* c = e.As<CSkChain>())
        {
          EXPECT_NEAR(c->style.dScale, 7.0, 1e-9);
        }
      }
    }
}

TEST(Splices, BoltTextAndPurity)
{
  struct Case
  {
    CString name, text;
  };
  // The blank before M22 belongs to the expected text. The names of three characters or fewer give
  // an empty text, and no part of the Hangul before M20 is carried over.
  const Case cases[] = {{"F8T M22", " M22"}, {"F8T", ""}, {"M2", ""}, {"", ""}, {"고장력M20", "M20"}};
  for (const Case& c : cases)
    EXPECT_EQ(KsarDraw::SpliceBoltText(c.name), c.text) << c.name.GetString();

  CSpliceFixture f;
  // The loop also asks for bolted indices that may lie past the list; those draw nothing, so it
  // needs no size check.
  ExpectDrawingLeavesDataUnchanged(f.project,
                                   [&]
                                   {
                                     for (const View v : {kSide, kFront, kSection})
                                       for (const LONG t : {0L, 1L})
                                         for (const LONG i : {0L, 1L, 2L})
                                           f.Draw(v, t, i, 3.0, 1);
                                   });
}
