// The deck and middle-pile details: the piece bracket, the bracket-to-middle-pile connection, the
// middle pile through the base slab, the girder bracing, the bearing beam, the main-girder angle, the
// record resolver of both modes and the purity of every figure.
#include "DeckDetailFigureList.h"
#include "DrawingPurity.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/DeckDetails/DeckRecords.h"
#include "Members/DeckDetails/StripSymbol.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/KsarDrawGen.h"

#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Site/SkedraDetailType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ksar::test;

namespace
{

// The one shared drawing object of the figure list, made once. A record that a test changes
// through it stays changed for the tests after it, so each change has to be put back.
CKsarDBDrawStd& Std()
{
  return DeckDetailDrawStd();
}

// The catalogue records that the figures read through Std(). It returns a reference into shared
// data, so writing to a record here changes what the next figure draws.
CKsarDBDefault& Db()
{
  return *Std().GetDBDefault();
}

// Runs one figure on a fresh canvas and returns the canvas by value. Records are read while draw
// runs, so a value scoped around this call may be restored before the canvas is examined.
CSkedra Draw(const std::function<void(CKsarDrawDBData&, CSkedra*)>& draw)
{
  CSkedra dom;
  // Set before drawing, because figures size parts from it: the elbow of the piece bracket's bolt
  // note, for example, stands 2 or 10 times this scale above the plate.
  dom.SetScaleDim(kFigureScale);
  draw(*Std().m_pDrawDBData, &dom);
  return dom;
}

// The chains of the side and row, in canvas order.
std::vector<const CSkChain*> Chains(const CSkedraBase& dom, ESkedraSide side, int row)
{
  // The pointers lead into dom, so the canvas must be a named object that outlives the result. The
  // order matters too: tests tell the chains of one row apart by index.
  std::vector<const CSkChain*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkChain* c = e.As<CSkChain>(); c && c->eSide == side && c->nRow == row)
      out.push_back(c);
  return out;
}

// Step lengths keep their sign: a chain running downwards has negative steps, as the right-hand
// chain of the piece bracket does with -100, -200, -100.
std::vector<double> Lengths(const CSkChain& c)
{
  std::vector<double> out;
  for (const CSkChainStep& step : c.steps)
    out.push_back(step.dLength);
  return out;
}

// Collects the upper texts alone. A step that splits its label, such as "2@100" over "=200", needs
// its strLower checked separately.
std::vector<CString> Texts(const CSkChain& c)
{
  std::vector<CString> out;
  for (const CSkChainStep& step : c.steps)
    out.push_back(step.strUpper);
  return out;
}

// Copies the lines, so the result may outlive dom. A negative nEnv takes lines of any environment
// code; otherwise just the lines with that code are returned.
std::vector<CSkLine> Lines(const CSkedraBase& dom, int nEnv = -1)
{
  std::vector<CSkLine> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLine* l = e.As<CSkLine>(); l && (nEnv < 0 || e.attr.nEnvCode == nEnv))
      out.push_back(*l);
  return out;
}

// Like Chains(), this returns pointers into dom, which must stay alive while they are used.
std::vector<const CSkLeader*> Leaders(const CSkedraBase& dom)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkLeader* l = e.As<CSkLeader>())
      out.push_back(l);
  return out;
}

bool HasLeader(const CSkedraBase& dom, const CString& upper)
{
  return FindLeader(dom, upper) != nullptr;
}

// Walks AllParts() instead of the entity list that the line, leader and hatch helpers use, and
// copies each circle out.
std::vector<CSkCircle> Circles(const CSkedraBase& dom)
{
  std::vector<CSkCircle> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkCircle* c = e.As<CSkCircle>())
      out.push_back(*c);
  return out;
}

// Counts matches instead of stopping at the first, so a test expecting exactly 1 also fails when a
// bolt is drawn twice at the same spot.
int CirclesAt(const CSkedraBase& dom, CDPoint c, double r)
{
  int n = 0;
  for (const CSkCircle& circle : Circles(dom))
    n += Near(circle.c, c, 1e-6) && std::fabs(circle.r - r) < 1e-6;
  return n;
}

// Counts hatches by exact pattern name. The bearing bracket tests use the count as a measure of
// how many bracket pockets were drawn.
int Hatches(const CSkedraBase& dom, const char* pattern)
{
  int n = 0;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkHatch* h = e.As<CSkHatch>())
      n += h->strPattern == CString(pattern);
  return n;
}

// Sets the values of a record while a test runs and puts them back after it.
template <class T> struct CScopedValue
{
  // The record must outlive this object, since the destructor writes through the reference. Both
  // constructor arguments deduce T, so a LONG field needs LONG{2}: a plain 2 would deduce int and
  // not compile.
  T& ref;
  T old;
  // old is initialised from the record before the body assigns the new value; the other order
  // would save the test's value and restore nothing.
  CScopedValue(T& r, T v) : ref(r), old(r) { ref = v; }
  // Runs on any exit from the scope, including the early return of a failed ASSERT, so the shared
  // record is restored then too.
  ~CScopedValue() { ref = old; }
};

// Dereferences the lookup directly, so i must be an index the catalogue has. Indexes outside the
// list are tested through PieceBracket() instead, which hands them to the figure.
CKsarDBPieceBracket& Bracket(LONG i)
{
  return *Db().GetPieceBracket(i);
}

// Draws with strut type 0 at scale 1. nKind 0 is the view with the bolt columns and 1 the side
// view; nMode selects the note size and where a bracket without its own section takes one from.
CSkedra PieceBracket(LONG nKind, int nMode = 0, LONG nBracket = 0)
{
  return Draw([&](CKsarDrawDBData& d, CSkedra* p)
              { d.DrawSangsePieceBracket(p, 0, nBracket, nKind, 1.0, nMode); });
}

} // namespace

// ---- piece bracket ----------------------------------------------------------------------------------

TEST(DeckDetails, PieceBracketCentresItsBoltColumnAndLabelsThePitch)
{
  // In this figure the row count is read as the number of pitches: 2 at 100 give three bolts
  // spread over 200, and the 400 length leaves (400 - 200) / 2 = 100 at each end.
  CKsarDBPieceBracket& b = Bracket(0);
  CScopedValue rows(b.m_nBoltRows, LONG{2});
  CScopedValue length(b.m_dLength, 400.0);
  const CSkedra dom = PieceBracket(0);
  // T is the top plate, below which the bolts are measured. Each column is centred on half of the
  // flange beside the 10 web: (300 - 10) / 4 = 72.5, with the other at 227.5.
  const double T = 14.0, c = (300.0 - 10.0) / 4.0;
  for (const double y : {-T - 100.0, -T - 200.0, -T - 300.0})
    for (const double x : {c, 300.0 - c})
      EXPECT_EQ(CirclesAt(dom, CDPoint(x, y), 11.0), 1) << x << ", " << y;
  const std::vector<const CSkChain*> right = Chains(dom, ESkedraSide::Right, 0);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(Lengths(*right[1]), (std::vector<double>{-100.0, -200.0, -100.0}));
  EXPECT_EQ(Texts(*right[1])[1], CString("2@100=200"));
}

// Zero pitches still leave one bolt in each column. With the 500 length it sits 250 below the 14
// plate, at y = -264, and the chain keeps a middle step of length 0 between its two halves.
TEST(DeckDetails, PieceBracketWithoutPitchesHasOneBoltPerColumnAtMidHeight)
{
  CKsarDBPieceBracket& b = Bracket(0);
  CScopedValue rows(b.m_nBoltRows, LONG{0});
  const CSkedra dom = PieceBracket(0);
  EXPECT_EQ(CirclesAt(dom, CDPoint(72.5, -14.0 - 250.0), 11.0), 1);
  const std::vector<const CSkChain*> right = Chains(dom, ESkedraSide::Right, 0);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(Lengths(*right[1]), (std::vector<double>{-250.0, 0.0, -250.0}));
  EXPECT_EQ(Texts(*right[1])[1], CString("0@100=0"));
}

TEST(DeckDetails, PieceBracketModesDifferInTheBoltNoteAndTheSection)
{
  const double k = kFigureScale;
  const CSkedra page = PieceBracket(0, 0);
  const CSkedra sheet = PieceBracket(0, 1);
  // The elbow over the plate's middle: 2·k in mode 0, 10·k otherwise, with the shelf of 4·k or 20·k.
  EXPECT_TRUE(HasLine(page, CDPoint(150.0, 2.0 * k), CDPoint(150.0 + 4.0 * k, 2.0 * k)));
  EXPECT_TRUE(HasLine(sheet, CDPoint(150.0, 10.0 * k), CDPoint(150.0 + 20.0 * k, 10.0 * k)));
  // Bracket 1 has no own section: mode 0 takes strut type 0's, mode 1 the "HSteel" row idA.
  const CSkedra strut = PieceBracket(0, 0, 1);
  // The expected edge is read from the strut record instead of being a fixed number, so it follows
  // the fixture. It runs from the underside of the 14 plate down the 500 length, to -514.
  const CDBMatBeam& strutBeam = *Db().GetStrut(0)->GetBeam(0);
  EXPECT_TRUE(HasLine(strut, CDPoint(strutBeam.m_dB, -14.0), CDPoint(strutBeam.m_dB, -514.0)));
  // Bracket 1 needs the strut's section in mode 0, so an index without a strut must end the figure
  // before anything is drawn.
  const CSkedra none =
      Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangsePieceBracket(p, -1, 1, 0, 1.0, 0); });
  EXPECT_EQ(none.GetObjCount(), 0) << "no strut type -1";
}

// The chain adds up to the 300 width: 6 + 69 + 150 + 69 + 6. The plate label's 288 is that width
// less 6 at both ends, and the rib's 145 is the flange beside the web, (300 - 10) / 2.
TEST(DeckDetails, PieceBracketSideViewChainsTheTopPlate)
{
  const CSkedra dom = PieceBracket(1);
  const std::vector<const CSkChain*> bottom = Chains(dom, ESkedraSide::Bottom, 0);
  ASSERT_FALSE(bottom.empty());
  EXPECT_EQ(Lengths(*bottom[0]), (std::vector<double>{6.0, 69.0, 150.0, 69.0, 6.0}));
  EXPECT_EQ(Texts(*bottom[0]), (std::vector<CString>{"6", "69", "150", "69", "6"}));
  EXPECT_TRUE(HasLeader(dom, "PL-288×300×14"));
  EXPECT_TRUE(HasLeader(dom, "PL-150×(145~20)×14"));
}

// The bracket length of 100 is less than the rib's usual 150, so the rib's slanted edge must end
// at the bracket's bottom, y = -(14 + 100) = -114.
TEST(DeckDetails, ShortPieceBracketRibsStopAtItsBottom)
{
  CKsarDBPieceBracket& b = Bracket(0);
  CScopedValue length(b.m_dLength, 100.0);
  const CSkedra dom = PieceBracket(0);
  // Flange width beside the web: half of 300 less half of the 10 web, 145. The slanted edge ends
  // 20 short of the web, at x = 125.
  const double wl = 150.0 - 5.0;
  EXPECT_TRUE(HasLine(dom, CDPoint(0.0, -14.0), CDPoint(wl - 20.0, -114.0)));
  for (const CSkLine& l : Lines(dom, 59))
    EXPECT_FALSE(Near(l.p1, CDPoint(0, 0)) || Near(l.p2, CDPoint(0, 0))) << "a rib runs to the origin";
}

// The fallback shows as a radius of 9.5, half of 19, and must stay local to the figure: the record
// still has to read 0 afterwards.
TEST(DeckDetails, PieceBracketDrawsABoltOfDiameterZeroAsM19AndKeepsTheRecord)
{
  CKsarDBPieceBracket& b = Bracket(0);
  CScopedValue dia(b.m_pBolt->m_dDia, 0.0);
  const CSkedra dom = PieceBracket(0);
  // With the fixture's count of 3 this figure draws three pitches of 100 in 500, which leaves (500
  // - 300) / 2 = 100 above the first bolt.
  EXPECT_GT(CirclesAt(dom, CDPoint(72.5, -14.0 - 100.0), 9.5), 0);
  EXPECT_EQ(b.m_pBolt->m_dDia, 0.0);
}

// Covers an index below the list, one beyond it, and a valid bracket with view kind 2. Each must
// leave the canvas empty rather than fall back to another bracket or view.
TEST(DeckDetails, PieceBracketOutsideTheListOrOfAnotherKindDrawsNothing)
{
  for (const auto& [nBracket, nKind] :
       {std::pair{LONG{-1}, LONG{0}}, std::pair{LONG{99}, LONG{0}}, std::pair{LONG{0}, LONG{2}}})
    EXPECT_EQ(PieceBracket(nKind, 0, nBracket).GetObjCount(), 0) << nBracket << " " << nKind;
}

// ---- bracket to middle pile -------------------------------------------------------------------------

TEST(DeckDetails, BracketConnectDrawsTheStrutPieceCutAtBothEnds)
{
  // Strut type 2 gets a 300 width and a 10 web for this test, so that the web faces fall at (300 -
  // 10) / 2 = 145 and (300 + 10) / 2 = 155.
  CKsarDBStrut& strut = *Db().GetStrut(2);
  CDBMatBeam& beam = *strut.GetBeam(0);
  CScopedValue B(beam.m_dB, 300.0);
  CScopedValue tw(beam.m_dT1, 10.0);
  const CSkedra dom = Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseBracketConnect(p, 2, 0, 1.0); });
  EXPECT_TRUE(HasLine(dom, CDPoint(0, 0), CDPoint(0, 1800)));
  EXPECT_TRUE(HasLine(dom, CDPoint(300, 0), CDPoint(300, 1800)));
  EXPECT_TRUE(HasLine(dom, CDPoint(145, 0), CDPoint(145, 1800)));
  EXPECT_TRUE(HasLine(dom, CDPoint(155, 0), CDPoint(155, 1800)));
  // One break mark for each end of the 1800 long piece.
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::BreakMark).size(), 2u);
}

// Strut type 3 is drawn once with each install type of the middle pile. The comparison is of
// segments within 1e-9, so it does not depend on how the two canvases are grouped.
TEST(DeckDetails, BracketConnectOfADoubleStrutIsTheSameInBothStyles)
{
  CKsarDBMidPile& pile = *Db().GetLMidPile(0);
  const auto Dump = [&](LONG nStyle)
  {
    // Restored when the lambda returns, so the second drawing starts from the record's own style
    // again.
    CScopedValue style(pile.m_nInstallType, nStyle);
    return Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseBracketConnect(p, 3, 0, 1.0); });
  };
  const CSkedra a = Dump(0), b = Dump(1);
  EXPECT_GT(a.GetObjCount(), 0);
  EXPECT_TRUE(SameSegments(SegmentsOf(AllParts(a)), SegmentsOf(AllParts(b)), 1e-9));
  // A middle-pile index of -1 names no pile, so nothing is drawn even though strut type 2 exists.
  const CSkedra none =
      Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseBracketConnect(p, 2, -1, 1.0); });
  EXPECT_EQ(none.GetObjCount(), 0);
}

// ---- middle pile through the base slab -------------------------------------------------------------

TEST(DeckDetails, StripCellsOfRuleA)
{
  // A length that divides evenly gives up one cell to two half openings: 900 = 37.5 + 11 · 75 +
  // 37.5. Otherwise the remainder is the opening: 930 = 30 + 12 · 75. A zero length or cell size
  // gives no cells.
  struct Case
  {
    double dLength, c, dOpening;
    int nCells;
  } cases[] = {{900.0, 75.0, 37.5, 11},
               {930.0, 75.0, 30.0, 12},
               {630.0, 52.5, 26.25, 11},
               {0.0, 75.0, 0.0, 0},
               {900.0, 0.0, 0.0, 0}};
  for (const Case& c : cases)
  {
    const KsarDraw::SStripCells cells = KsarDraw::StripCellsA(c.dLength, c.c);
    EXPECT_NEAR(cells.dOpening, c.dOpening, 1e-9) << c.dLength;
    EXPECT_EQ(cells.nCells, c.nCells) << c.dLength;
  }
}

// Views 0 and 1 share the pile but not the notes: the pile name and the filling concrete belong to
// view 0, the cut line for removing the pile and the marks A and B to view 1.
TEST(DeckDetails, MidPileWaterLabelsEachViewItsOwnWay)
{
  // nKind 2 takes the middle-pile record and 1 the support system's pile. The kinds on either
  // side, 0 and 3, must draw nothing.
  const auto View = [](LONG nView, LONG nKind = 2)
  {
    return Draw([&](CKsarDrawDBData& d, CSkedra* p)
                { d.DrawSangseMidPileWater(p, 0, nView, 1.0, 0, nKind); });
  };
  const CSkedra v0 = View(0), v1 = View(1);
  EXPECT_TRUE(HasLeader(v0, "PL-500x100x6"));
  EXPECT_TRUE(HasLeader(v0, "H-PILE"));
  EXPECT_TRUE(HasLeader(v0, "채움콘크리트"));
  EXPECT_FALSE(HasLeader(v0, "파일철거시절단선"));
  EXPECT_TRUE(TextsEqual(v0, "B").empty());
  EXPECT_FALSE(HasLeader(v1, "H-PILE"));
  EXPECT_FALSE(HasLeader(v1, "채움콘크리트"));
  EXPECT_TRUE(HasLeader(v1, "파일철거시절단선"));
  EXPECT_EQ(TextsEqual(v1, "B").size(), 1u);
  EXPECT_EQ(TextsEqual(v1, "A").size(), 1u);
  // The support system's pile H-350x350x12x19 in the plate plan: (350 + 200 − 12) / 2 = 269.
  EXPECT_TRUE(HasLeader(View(2, 1), "PL-350x269x6"));
  // Comparing the full dumps shows that an unknown view number draws the same as view 3, down to
  // texts and attributes.
  EXPECT_EQ(DumpSkedra(View(7)), DumpSkedra(View(3))) << "any other view is the pocket plan";
  EXPECT_EQ(View(0, 0).GetObjCount(), 0);
  EXPECT_EQ(View(0, 3).GetObjCount(), 0);
}

// Makes the depth differ from the 300 width to show which size goes where: 350 comes from the
// depth, and 245 from the width and web, (300 + 200 - 10) / 2.
TEST(DeckDetails, MidPileWaterWebPlateLabelOfA350Pile)
{
  CDBMatBeam& beam = *Db().GetLMidPile(0)->m_pBeam;
  CScopedValue H(beam.m_dH, 350.0);
  const CSkedra dom =
      Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseMidPileWater(p, 0, 2, 1.0, 0, 2); });
  EXPECT_TRUE(HasLeader(dom, "PL-350x245x6"));
}

TEST(DeckDetails, MidPileWaterKeepsTheCallersScalesWhenAsked)
{
  // Reads the scale left on the first top chain. A missing chain gives 0, which cannot pass for
  // the figure's own 15.
  const auto Chain = [](int bKeep)
  {
    const CSkedra dom =
        Draw([&](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseMidPileWater(p, 0, 2, 1.0, bKeep, 2); });
    const std::vector<const CSkChain*> top = Chains(dom, ESkedraSide::Top, 0);
    return top.empty() ? 0.0 : top[0]->style.dScale;
  };
  EXPECT_DOUBLE_EQ(Chain(0), 15.0);
  EXPECT_DOUBLE_EQ(Chain(1), kFigureScale);
}

// ---- girder bracing ---------------------------------------------------------------------------------

TEST(DeckDetails, BracingCrossesAtTheMiddleAndChainsTheMember)
{
  // The last argument 1 draws from catalogue types, so site 0 and an empty deck key are enough.
  // With 0 the figure looks up the deck by site and key.
  const CSkedra dom =
      Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseJuhyungBracing(p, 0, CString(), 0, 0, 1.0, 1); });
  // K = (995, −294): the filler plate 150 square about it.
  EXPECT_TRUE(HasLine(dom, CDPoint(920, -369), CDPoint(1070, -369), 1e-6));
  EXPECT_TRUE(HasLine(dom, CDPoint(1070, -219), CDPoint(920, -219), 1e-6));
  const std::vector<const CSkChain*> bottom = Chains(dom, ESkedraSide::Bottom, 0);
  ASSERT_EQ(bottom.size(), 2u);
  EXPECT_EQ(Lengths(*bottom[0]), std::vector<double>{1990.0});
  // Lengths are stored in millimetres but labelled in metres with three decimals, so 1990 reads
  // 1.990.
  EXPECT_EQ(Texts(*bottom[0])[0], CString("1.990"));
  // The member chain is 0.95 of the 1990 span, 1890.5. Its text is formatted here with the same
  // pattern as the label because 1.8905 lies midway between two three-decimal values and its
  // rounding is best not assumed.
  const double m = 0.95 * 1990.0;
  CString member;
  member.Format("%.3f", m * 0.001);
  EXPECT_NEAR(bottom[1]->steps[0].dLength, m, 1e-9);
  EXPECT_EQ(Texts(*bottom[1])[0], member);
}

TEST(DeckDetails, BracingGussetsAreMirroredAboutTheCrossing)
{
  const CSkedra dom =
      Draw([](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseJuhyungBracing(p, 0, CString(), 0, 0, 1.0, 1); });
  // Each gusset hatch has its mirror images about x = 995 and y = −294.
  std::vector<std::vector<CDPoint>> loops;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkHatch* h = e.As<CSkHatch>(); h && !h->loops.empty())
      loops.push_back(h->loops[0]);
  ASSERT_FALSE(loops.empty());
  // Looks for a loop containing the wanted points in any order, since mirroring reverses the
  // winding and may move the starting point.
  const auto Has = [&](const std::vector<CDPoint>& want)
  {
    for (const auto& loop : loops)
    {
      bool all = loop.size() >= want.size();
      for (const CDPoint& p : want)
        all =
            all && std::any_of(loop.begin(), loop.end(), [&](const CDPoint& q) { return Near(p, q, 1e-6); });
      if (all)
        return true;
    }
    return false;
  };
  for (const auto& loop : loops)
  {
    std::vector<CDPoint> mx, my;
    for (const CDPoint& p : loop)
    {
      // Reflection about x = 995 maps x to 1990 - x, and about y = -294 maps y to -588 - y, so the
      // girder's ends and its flanges change places.
      mx.emplace_back(2.0 * 995.0 - p.x, p.y);
      my.emplace_back(p.x, 2.0 * -294.0 - p.y);
    }
    EXPECT_TRUE(Has(mx));
    EXPECT_TRUE(Has(my));
  }
}

TEST(DeckDetails, BracingOfTheSecondVariantOnASquareGirderHasTheFirstVariantsGussets)
{
  CDBMatBeam& girder = *Std().GetDBDefault()->GetJuhyeung(0)->m_pBeam;
  // Setting the depth to the flange width makes the girder 300 by 300. It stays so until the test
  // ends, which covers both calls of Loops().
  CScopedValue H(girder.m_dH, girder.m_dB);
  const auto Loops = [](LONG nVariant)
  {
    const CSkedra dom = Draw([&](CKsarDrawDBData& d, CSkedra* p)
                             { d.DrawSangseJuhyungBracing(p, 0, CString(), 0, nVariant, 1.0, 1); });
    std::vector<std::vector<CDPoint>> loops;
    for (const CSkedraEntity& e : dom.GetEntities())
      if (const CSkHatch* h = e.As<CSkHatch>(); h && !h->loops.empty())
        loops.push_back(h->loops[0]);
    return loops;
  };
  // Stricter than a set comparison: the corners must agree index by index, so both variants have
  // to build each gusset from the same corner in the same direction.
  const auto Same = [](const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
  {
    if (a.size() != b.size())
      return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Near(a[i], b[i], 1e-6))
        return false;
    return true;
  };
  const std::vector<std::vector<CDPoint>> first = Loops(0), second = Loops(1);
  int nGussets = 0;
  for (const auto& loop : first)
  {
    // The first variant's two full-height stiffeners reach the outer flange edges.
    const bool bStiffener = std::any_of(
        loop.begin(), loop.end(),
        [](const CDPoint& p) { return Near(p, CDPoint(-150, -20)) || Near(p, CDPoint(2140, -20)); });
    if (bStiffener)
      continue;
    ++nGussets;
    EXPECT_TRUE(
        std::any_of(second.begin(), second.end(), [&](const auto& other) { return Same(loop, other); }));
  }
  EXPECT_EQ(nGussets, 20) << "five gusset pieces in each of the four quarters";
}

// The scale enlarges the geometry of the notes, such as the rise from 70 to 140, while the labels
// state real sizes and must read the same at both scales.
TEST(DeckDetails, BracingAtScaleTwoDoublesLeadersAndKeepsTexts)
{
  const auto At = [](double s)
  {
    return Draw([&](CKsarDrawDBData& d, CSkedra* p)
                { d.DrawSangseJuhyungBracing(p, 0, CString(), 0, 0, s, 1); });
  };
  const CSkedra one = At(1.0), two = At(2.0);
  const CSkLeader* pOne = FindLeader(one, "6V")->As<CSkLeader>();
  const CSkLeader* pTwo = FindLeader(two, "6V")->As<CSkLeader>();
  EXPECT_DOUBLE_EQ(pOne->dRise, 70.0);
  EXPECT_DOUBLE_EQ(pTwo->dRise, 140.0);
  EXPECT_EQ(Leaders(one).size(), Leaders(two).size());
  for (const CSkLeader* p : Leaders(one))
    EXPECT_TRUE(HasLeader(two, p->strUpper)) << p->strUpper.GetString();
  EXPECT_EQ(Texts(*Chains(two, ESkedraSide::Bottom, 0)[0])[0], CString("1.990"));
}

// The last argument 0 selects the deck mode, where site and key must lead to a deck. The cases
// cover an unknown key for each figure, a valid key under site 7, and a NaN scale in the catalogue
// mode.
TEST(DeckDetails, DeckFiguresWithoutTheirDeckDrawNothing)
{
  const CString none = "no such deck";
  const std::function<void(CKsarDrawDBData&, CSkedra*)> figures[] = {
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseJuhyungBracing(p, kDeckDetailSite, none, 0, 0, 1.0, 0); },
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseJuhyeungAngle(p, kDeckDetailSite, none, 0, 0, 1.0, 0); },
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseBearingBeamSide(p, kDeckDetailSite, none, 0, 0, 1.0, 0); },
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseBearingBeamFront(p, kDeckDetailSite, none, 0, 1, 1.0, 0); },
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseJuhyungBracing(p, 7, DeckDetailDeckKey(), 0, 0, 1.0, 0); },
      [&](CKsarDrawDBData& d, CSkedra* p)
      { d.DrawSangseJuhyungBracing(p, 0, CString(), 0, 0, std::nan(""), 1); },
  };
  for (const auto& figure : figures)
    EXPECT_EQ(Draw(figure).GetObjCount(), 0);
}

// ---- bearing beam ----------------------------------------------------------------------------------

TEST(DeckDetails, BearingBeamFrontChainsTheBracketBolts)
{
  const auto Front = []
  {
    return Draw([](CKsarDrawDBData& d, CSkedra* p)
                { d.DrawSangseBearingBeamFront(p, 0, CString(), 0, 0, 1.0, 1); });
  };
  // Several chains may lie on this row, so the bolt chain is recognised by its three steps. The
  // empty chain returned otherwise fails the size assertion before any step is indexed.
  const auto BracketChain = [](const CSkedra& dom)
  {
    for (const CSkChain* c : Chains(dom, ESkedraSide::Left, 0))
      if (c->steps.size() == 3)
        return *c;
    return CSkChain{};
  };
  const CSkedra three = Front();
  const CSkChain c3 = BracketChain(three);
  ASSERT_EQ(c3.steps.size(), 3u);
  // Here the record's 3 counts bolts, not pitches as in the piece bracket figure: two pitches of
  // 100 make 200, and the 500 length leaves 150 at each end.
  EXPECT_EQ(Lengths(c3), (std::vector<double>{150.0, 200.0, 150.0}));
  EXPECT_EQ(c3.steps[1].strUpper, CString("2@100"));
  EXPECT_EQ(c3.steps[1].strLower, CString("=200"));
  ASSERT_EQ(Chains(three, ESkedraSide::Left, 1).size(), 1u);
  EXPECT_EQ(Lengths(*Chains(three, ESkedraSide::Left, 1)[0]), std::vector<double>{500.0});

  // A single row leaves no pitch, so the middle step shrinks to length 0 but stays in the chain,
  // keeping its three steps.
  CScopedValue rows(Bracket(0).m_nBoltRows, LONG{1});
  const CSkChain c1 = BracketChain(Front());
  ASSERT_EQ(c1.steps.size(), 3u);
  EXPECT_EQ(c1.steps[1].dLength, 0.0);
  EXPECT_EQ(c1.steps[1].strUpper, CString("@100")) << "printf's %.d prints no digit for 0";
}

TEST(DeckDetails, DeckModeTakesTheFirstMatchingBearingBeamsBracket)
{
  CKsarLinning& deck = *DeckDetailProject().Site(kDeckDetailSite)->GetLining(DeckDetailDeckKey());
  std::vector<CKsarBearingBeam*> wall, inner;
  // Splits the deck's bearing beams as the resolver's variants do: variant 0 looks among the wall
  // beams and variant 1 among the inner ones, both in map order.
  for (CKsarBearingBeam* p : ksar::site::MapMembers<CKsarBearingBeam>(deck.GetMapBearing()))
    (p->IsWallBeam() ? wall : inner).push_back(p);
  ASSERT_EQ(wall.size(), 2u);
  ASSERT_EQ(inner.size(), 1u);
  // Giving just the first wall beam bracket 1 makes it distinguishable from the second, so the
  // resolved bracket shows which of the two was taken.
  wall[0]->SetIdxPieceBracket(1);
  const KsarDraw::SDeckSource source{kDeckDetailSite, DeckDetailDeckKey(), false};
  const auto outer = KsarDraw::ResolveBearingRecords(&Std(), source, 0, 0);
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->pBracket, Db().GetPieceBracket(1));
  EXPECT_EQ(outer->strBearingKey, wall[0]->GetKey());
  // The beam belongs to the shared project and is changed through a setter, which CScopedValue
  // cannot wrap, so the index is put back by hand.
  wall[0]->SetIdxPieceBracket(0);
  const auto in = KsarDraw::ResolveBearingRecords(&Std(), source, 0, 1);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->strBearingKey, inner[0]->GetKey());
  EXPECT_FALSE(KsarDraw::ResolveBearingRecords(&Std(), source, 5, 0)) << "no bearing beam of type 5";
  EXPECT_EQ(outer->nDesignSection, 0);
}

TEST(DeckDetails, DeckModeSideViewsDrawTheBracketSection)
{
  for (const LONG nVariant : {0, 1})
  {
    const CSkedra dom =
        Draw([&](CKsarDrawDBData& d, CSkedra* p)
             { d.DrawSangseBearingBeamSide(p, kDeckDetailSite, DeckDetailDeckKey(), 0, nVariant, 1.0, 0); });
    // One bracket section contributes two pockets. The wall beam's view therefore has 2 and the
    // inner beam's view twice that.
    EXPECT_EQ(Hatches(dom, "KHAT02"), nVariant == 0 ? 2 : 4) << "the pockets of the bracket section";
    const CSkedra front =
        Draw([&](CKsarDrawDBData& d, CSkedra* p)
             { d.DrawSangseBearingBeamFront(p, kDeckDetailSite, DeckDetailDeckKey(), 0, nVariant, 1.0, 0); });
    EXPECT_GT(front.GetObjCount(), 0);
  }
}

TEST(DeckDetails, BearingBracketSectionFollowsItsRecord)
{
  // H-400x400x13x21 on a bracket of 300 wide, 500 long, 14 plate, 3 rows at 100.
  const auto Section = [](int bMirror)
  {
    CSkedra dom;
    dom.SetScaleDim(kFigureScale);
    // The bracket section is placed with its origin at the bearing beam's centre, so the 400 deep
    // beam reaches 200 below it.
    Std().m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&dom, 0, "0", -1, CDPoint(0, 0), bMirror, 0, -1, 1);
    return dom;
  };
  const CSkedra dom = Section(0);
  EXPECT_EQ(Hatches(dom, "KHAT02"), 2);
  // The bracket hangs from the beam's flange edge at x = 200 and, being 300 wide, ends at -100.
  // Its bottom is the half depth, plate and length together: -(200 + 14 + 500) = -714.
  EXPECT_TRUE(HasLine(dom, CDPoint(200, -206), CDPoint(200, -714)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-100, -206), CDPoint(-100, -714)));
  // This edge lies 7, half of the 14 plate, from the bracket's middle at x = 50. It starts under
  // the plate at -214 and runs down 145.
  EXPECT_TRUE(HasLine(dom, CDPoint(43, -214), CDPoint(43, -359)));
  const CSkedra mirrored = Section(1);
  // Mirroring negates x and leaves the heights alone, so the 300 width now runs from -200 to 100.
  EXPECT_TRUE(HasLine(mirrored, CDPoint(-200, -206), CDPoint(-200, -714)));
  EXPECT_TRUE(HasLine(mirrored, CDPoint(100, -206), CDPoint(100, -714)));
}

// The model form reads the deck of the design section's first deck record; a key naming nothing ends it.
TEST(DeckDetails, BearingBracketSectionOfTheModelEndsOnKeysThatNameNothing)
{
  CKsarObj& site = *DeckDetailProject().Site(kDeckDetailSite);
  CKsarLinning& deck = *site.GetLining(DeckDetailDeckKey());
  const std::vector<CKsarBearingBeam*> beams = ksar::site::MapMembers<CKsarBearingBeam>(deck.GetMapBearing());
  ASSERT_FALSE(beams.empty());
  // A reference into the shared project, so the edits to its girder keys below change the model
  // the section reads. The key assertion makes sure this record really describes the deck under
  // test.
  CKsarDanmyunRegularLinning& record = *site.GetDesingSec(LONG{0})->GetDanmyun()->GetRegularLinning(LONG{0});
  ASSERT_EQ(record.m_strLinningKey, DeckDetailDeckKey());
  const auto Section = [&](const CString& strDeck, const CString& strBearing)
  {
    CSkedra dom;
    dom.SetScaleDim(kFigureScale);
    Std().m_pDrawGen->DrawDanmyeonBokgongBearingBracket(&dom, 0, strDeck, strBearing, -1, CDPoint(0, 0), 0, 0,
                                                        kDeckDetailSite, 0);
    return dom;
  };
  EXPECT_EQ(Hatches(Section(DeckDetailDeckKey(), beams[0]->GetKey()), "KHAT02"), 2);
  EXPECT_EQ(Section("없는 복공", beams[0]->GetKey()).GetObjCount(), 0) << "no such deck";
  EXPECT_EQ(Section(DeckDetailDeckKey(), "없는 받침보").GetObjCount(), 0) << "no such bearing beam";
  // Keeps the original girder keys for the last line of the test, which copies them back for later
  // tests.
  const CStringArray keys = record.m_arrMainGirderKey;
  record.m_arrMainGirderKey.RemoveAll();
  record.m_arrMainGirderKey.Add("없는 주형");
  EXPECT_EQ(Section(DeckDetailDeckKey(), beams[0]->GetKey()).GetObjCount(), 0) << "no such girder";
  // An empty key list differs from a list with an unknown key: the empty one falls back to the
  // deck's girder type and draws, the unknown one ends the section.
  record.m_arrMainGirderKey.RemoveAll();
  EXPECT_EQ(Hatches(Section(DeckDetailDeckKey(), beams[0]->GetKey()), "KHAT02"), 2)
      << "without a girder key the deck's own girder type";
  record.m_arrMainGirderKey.Copy(keys);
}

// ---- main-girder angle ------------------------------------------------------------------------------

TEST(DeckDetails, GirderAnglesSpanTheWebBetweenTheFlanges)
{
  const auto At = [](double s)
  {
    return Draw([&](CKsarDrawDBData& d, CSkedra* p)
                { d.DrawSangseJuhyeungAngle(p, 0, CString(), 0, 0, s, 1); });
  };
  // A scale other than 1 shows that each size is multiplied. The angle runs from 30 to 588 - 30 =
  // 558, giving 45 and 837 at 1.5.
  const CSkedra dom = At(1.5);
  EXPECT_TRUE(HasLine(dom, CDPoint(-9, 45), CDPoint(-9, 837)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-121.5, 45), CDPoint(-121.5, 837)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-22.5, 45), CDPoint(-22.5, 837)));
  EXPECT_TRUE(HasLine(dom, CDPoint(22.5, 45), CDPoint(22.5, 837)));
  for (const CSkLeader* p : Leaders(dom))
    EXPECT_DOUBLE_EQ(p->dRise, 225.0);
  const CSkedra one = At(1.0);
  EXPECT_TRUE(HasLeader(one, "H-588x300x12x20") && HasLeader(dom, "H-588x300x12x20"));
  EXPECT_TRUE(HasLeader(one, "L-75x75x9x9") && HasLeader(dom, "L-75x75x9x9"));
}

// ---- purity --------------------------------------------------------------------------------------

TEST(DeckDetails, NoFigureWritesTheCatalogueOrTheProject)
{
  // A zero diameter makes the piece bracket substitute 19 while drawing. If that value were ever
  // stored in the record, the unchanged-data check would notice it.
  CScopedValue dia(Bracket(0).m_pBolt->m_dDia, 0.0);
  ExpectDrawingLeavesDataUnchanged(DeckDetailProject(),
                                   [&]
                                   {
                                     for (const CEntryFigure& figure : DeckDetailFigures())
                                       DrawEntryFigure(Std(), figure);
                                   });
}

// Combines a bracket without length, a negative row count and a pile without flange width. Figures
// may degenerate, but none of their entities may end up in the canvas's dropped count.
TEST(DeckDetails, DamagedSizesGiveDegenerateFiguresWithoutACrash)
{
  CKsarDBPieceBracket& b = Bracket(0);
  CDBMatBeam& pile = *Db().GetLMidPile(0)->m_pBeam;
  CScopedValue length(b.m_dLength, 0.0);
  CScopedValue rows(b.m_nBoltRows, LONG{-1});
  CScopedValue width(pile.m_dB, 0.0);
  for (const CEntryFigure& figure : DeckDetailFigures())
  {
    SCOPED_TRACE(figure.pszName);
    CSkedra dom;
    dom.SetScaleDim(kFigureScale);
    figure.draw(Std(), dom);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
  // Scale is checked apart from the sizes: NaN and 0 must both give an empty canvas, not a
  // collapsed drawing.
  for (const double s : {std::nan(""), 0.0})
  {
    EXPECT_EQ(Draw([&](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangsePieceBracket(p, 0, 0, 0, s, 0); })
                  .GetObjCount(),
              0);
    EXPECT_EQ(Draw([&](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseMidPileWater(p, 0, 0, s, 0, 2); })
                  .GetObjCount(),
              0);
    EXPECT_EQ(
        Draw([&](CKsarDrawDBData& d, CSkedra* p) { d.DrawSangseJuhyeungAngle(p, 0, CString(), 0, 0, s, 1); })
            .GetObjCount(),
        0);
  }
}

// ---- U-bolt -----------------------------------------------------------------------------------------

namespace
{

// View nView of the large or small U-bolt detail at scale 3 on strut type 2 made H-300x300x10x15.
CSkedra UBoltView(LONG nView, bool bSmall, LONG nDetail = -1)
{
  CDBMatBeam& beam = *Db().GetStrut(2)->GetBeam(0);
  // The expected coordinates rest on these two sizes, at scale 3 a half width of 450. They are
  // restored on return, after the canvas has been filled.
  CScopedValue B(beam.m_dB, 300.0);
  CScopedValue tw(beam.m_dT1, 10.0);
  // An explicit index of 0 or more overrides the large or small choice, which lets a test ask for
  // a detail the site does not have.
  const LONG n = nDetail >= 0 ? nDetail : DeckDetailUBolt(bSmall);
  return Draw([&](CKsarDrawDBData& d, CSkedra* p)
              { d.DrawSangseUBolt(p, kDeckDetailSite, nView, n, 3.0, 1); });
}

} // namespace

TEST(DeckDetails, UBoltSectionOfALargeStiffener)
{
  const CSkedra dom = UBoltView(2, false);
  // e = 30 / cos 30° + 150 = 184.64; the angle from −630 to 630 between 450 and 675.
  EXPECT_TRUE(HasLine(dom, CDPoint(-630, 675), CDPoint(630, 675)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-630, 450), CDPoint(630, 450)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-630, 477), CDPoint(630, 477)));
  int nAngleLines = 0;
  for (const CSkLine& l : Lines(dom, 25))
    nAngleLines += std::fabs(std::fabs(l.p1.x) - 630.0) < 1e-6 || std::fabs(l.p1.y - 675.0) < 1e-6;
  EXPECT_GE(nAngleLines, 3) << "the angle lines lie on the plate layer (environment 25)";
  const std::vector<const CSkChain*> top0 = Chains(dom, ESkedraSide::Top, 0),
                                     top1 = Chains(dom, ESkedraSide::Top, 1);
  ASSERT_EQ(top0.size(), 1u);
  ASSERT_EQ(top1.size(), 1u);
  // At scale 3 the 300 strut measures 900, so La = 2 · 184.64 + 900 = 1269.28. The end steps
  // labelled 50 take 150 each, which leaves La - 300 for the middle step.
  const double e = 30.0 / std::cos(M_PI / 6.0) + 150.0, La = 2.0 * e + 900.0;
  ASSERT_EQ(top0[0]->steps.size(), 3u);
  EXPECT_NEAR(top0[0]->steps[1].dLength, La - 300.0, 1e-9);
  EXPECT_EQ(top0[0]->steps[0].strUpper, CString("50"));
  EXPECT_NEAR(top1[0]->steps[0].dLength, La, 1e-9);
  // The left leg and its nut.
  EXPECT_TRUE(HasLine(dom, CDPoint(-510, 697.5), CDPoint(-510, -1110)));
  // The nut is centred on the leg's axis at x = -480 and stands on the angle's leg, 450 + 3 · 9 =
  // 477, rising by one bolt diameter to 537.
  EXPECT_TRUE(HasLine(dom, CDPoint(-570, 537), CDPoint(-390, 537)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-522, 477), CDPoint(-522, 537)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-438, 477), CDPoint(-438, 537)));
  for (const double y : {-450.0, -1050.0, -495.0, -1005.0})
    EXPECT_TRUE(HasLine(dom, CDPoint(-900, y), CDPoint(900, y))) << y;
  const std::vector<const CSkChain*> right = Chains(dom, ESkedraSide::Right, 0);
  ASSERT_EQ(right.size(), 1u);
  // Labels give unscaled sizes: from -1050 to 450 is 1500, or 500, and the angle adds 75, which
  // makes the 575 of the outer chain.
  EXPECT_EQ(Texts(*right[0]), (std::vector<CString>{"500", "75"}));
  EXPECT_EQ(Texts(*Chains(dom, ESkedraSide::Right, 1)[0]), std::vector<CString>{"575"});
  EXPECT_EQ(Lines(dom, 10).size(), 2u * (4 + 10)) << "ten thread marks on each leg";
}

// The small stiffener lies on the other side of the strut, so the heights change sign while the x
// positions stay. The thread marks are not a plain mirror image: eight remain on each leg instead
// of ten.
TEST(DeckDetails, UBoltSectionOfASmallStiffenerIsMirrored)
{
  const CSkedra dom = UBoltView(2, true);
  EXPECT_TRUE(HasLine(dom, CDPoint(-630, -675), CDPoint(630, -675)));
  EXPECT_TRUE(HasLine(dom, CDPoint(-510, -697.5), CDPoint(-510, 1110)));
  for (const double y : {450.0, 1050.0, 495.0, 1005.0})
    EXPECT_TRUE(HasLine(dom, CDPoint(-900, y), CDPoint(900, y))) << y;
  EXPECT_EQ(Lines(dom, 10).size(), 2u * (4 + 8)) << "the marks below d·tan 20° find no crossing";
}

// Type 1 adds a second angle at the far end, which lengthens the leg by that angle's scaled
// height: -1110 - 3 · 75 = -1335. The upper end stays at 697.5.
TEST(DeckDetails, UBoltSecondAngleLengthensTheLegs)
{
  CScopedValue type(Db().GetUBolt(0)->m_nUBoltType, LONG{1});
  EXPECT_TRUE(HasLine(UBoltView(2, false), CDPoint(-510, 697.5), CDPoint(-510, -1335)));
}

TEST(DeckDetails, UBoltOfAnotherViewOrDetailDrawsNothing)
{
  EXPECT_EQ(UBoltView(3, false).GetObjCount(), 0);
  CSkedraDetailType& detail = *DeckDetailProject().Site(kDeckDetailSite)->GetDetail(DeckDetailUBolt(false));
  // Gives an existing detail a kind other than kUBoltDetailKind, so the figure has to check the
  // kind and not merely that the index is found.
  CScopedValue kind(detail.m_nType, 13);
  EXPECT_EQ(UBoltView(2, false).GetObjCount(), 0);
  EXPECT_EQ(UBoltView(2, false, 999).GetObjCount(), 0);
}
