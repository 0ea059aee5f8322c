// The retaining-wall figures: the H-steel oblique outline, the wall section at a support level, the
// pictorial figures of the H-pile walls, the CIP row, the SCW and slurry walls and the side piles, with
// their damaged inputs, the report forms' independence of earlier drawings and purity.
#include "Members/KsarDrawDBData.h"
#include "Members/WallFigures/ObliqueView.h"

#include "Entry/DetailSection.h"
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Dump/SkedraDump.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatPlate.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;
using namespace KsarDraw;

namespace
{

// Expected coordinates are written to two decimals, a rounding error of up to 0.005, so a
// tolerance of 0.01 accepts them and still tells neighbouring lines apart.
constexpr double kTol = 0.01;

// The default env of -2 is a sentinel for every environment code; another value keeps only the
// lines whose attribute equals it. The order is that of AllParts, which tests rely on when they
// index the result.
std::vector<CSkLine> Lines(const CSkedraBase& dom, int env = -2)
{
  std::vector<CSkLine> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkLine* l = e.As<CSkLine>(); l && (env == -2 || e.attr.nEnvCode == env))
      out.push_back(*l);
  return out;
}

// Only line end points count: the centre of an ellipse, a text's position or a point along a line
// is not found.
bool HasPoint(const CSkedraBase& dom, const CDPoint& p)
{
  for (const CSkLine& l : Lines(dom))
    if (Near(l.p1, p, kTol) || Near(l.p2, p, kTol))
      return true;
  return false;
}

// The figure's own texts (the leaders' texts not among them).
std::vector<CSkText> Texts(const CSkedraBase& dom)
{
  std::vector<CSkText> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkText* t = e.As<CSkText>())
      out.push_back(*t);
  return out;
}

// The strings come in drawing order, so comparing the whole vector checks the order of the
// dimension labels and that there are no extra ones.
std::vector<CString> TextStrings(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkText& t : Texts(dom))
    out.push_back(t.strText);
  return out;
}

// One pattern name per hatch entity, in drawing order; an empty result means that the figure has
// no hatch.
std::vector<CString> Hatches(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkHatch* h = e.As<CSkHatch>())
      out.push_back(h->strPattern);
  return out;
}

// Selects by the length of the major-axis vector, so a full outline and a partial arc of the same
// size both match. Callers that want closed ones must also look at the sweep.
std::vector<CSkEllipse> Ellipses(const CSkedraBase& dom, double a)
{
  std::vector<CSkEllipse> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkEllipse* el = e.As<CSkEllipse>(); el && std::fabs(el->major.GetLength() - a) < kTol)
      out.push_back(*el);
  return out;
}

// Collects only the bar symbol block, in insertion order. Several tests use the index of an insert
// to identify a particular bar, so a change in the drawing order shows up there.
std::vector<CDPoint> Inserts(const CSkedraBase& dom)
{
  std::vector<CDPoint> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkInsert* b = e.As<CSkInsert>(); b && b->strBlock == "CSBSEC1")
      out.push_back(b->p);
  return out;
}

// Gives null when no leader has this upper text, which tests use both ways. The result points into
// the canvas, so the canvas must be a named variable that outlives it.
const CSkLeader* Leader(const CSkedraBase& dom, const CString& upper)
{
  const CSkedraEntity* e = FindLeader(dom, upper);
  return e ? e->As<CSkLeader>() : nullptr;
}

// One NaN or infinite coordinate makes the sum of the four non-finite, so a single test covers a
// line. An empty canvas passes, hence the separate object counts where nothing should be drawn.
bool Finite(const CSkedraBase& dom)
{
  for (const CSkLine& l : Lines(dom))
    if (!std::isfinite(l.p1.x + l.p1.y + l.p2.x + l.p2.y))
      return false;
  return dom.GetDroppedCount() == 0;
}

// Wall entries of the tiny project's catalogue by wall type.
enum : LONG
{
  kPan = 0,
  kEarth = 1,
  kShot = 2,
  kCip = 3,
  kScw = 4,
  kSlurry = 5,
  // The sheet pile has a wall section only: DrawExcelSoilWall draws nothing for it, so loops over
  // the pictorial forms may stop at 6 while section loops go to 7.
  kSheet = 6
};

} // namespace

// Each test gets its own project and entry object, so a test may alter wall and strut records
// freely. The drawing helpers below use a new canvas for each call and, except Slide, check it for
// non-finite values.
class WallFigures : public ::testing::Test
{
protected:
  // Fixes the sections and sizes behind the expected coordinates, so they do not depend on the
  // catalogue's defaults. A failed ASSERT here keeps the test body from running on a wrong
  // section.
  void SetUp() override
  {
    // The section is found by name; checking its height of 300 catches a failed lookup before five
    // walls take the copy.
    const CDBMatBeam pile = DetailSectionByName(&Catalogue(), 0, "H-300x300x10x15");
    ASSERT_EQ(pile.m_dH, 300.0);
    // Types 0 to 4 take the H-pile; the slurry wall and the sheet pile keep their own data.
    // Spacing and thickness are in metres in these records, while the figures' labels are in
    // millimetres.
    for (LONG n = 0; n < 5; ++n)
    {
      *Wall(n).m_pBeam = pile;
      Wall(n).m_dSpace = 1.8;
    }
    // The earth-pan and shotcrete walls get equal thickness as well as equal pile and spacing; the
    // comparison of their two dumps depends on that.
    Wall(kPan).m_dThick = 0.06;
    Wall(kShot).m_dThick = 0.06;
    CKsarDBStrut& strut = Strut();
    ASSERT_NE(strut.GetBeam(0), nullptr);
    // The assignment below replaces the whole beam record, so the bracket index is saved first and
    // put back to keep the strut's link to its bracket.
    const LONG nBracket = strut.GetBeam(0)->m_nBogeoliIndex;
    *strut.GetBeam(0) = DetailSectionByName(&Catalogue(), 0, "H-400x400x13x21");
    strut.GetBeam(0)->m_nBogeoliIndex = nBracket;
    ASSERT_EQ(strut.GetBeam(0)->m_dB, 400.0);
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBRetainingWall& Wall(LONG n) { return *Catalogue().GetRetainingWall(n, 0); }
  CKsarDBStrut& Strut() { return *Catalogue().GetStrut(0); }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }
  // Read at call time, after SetUp has replaced the beam, so the id belongs to the section the
  // expected outlines are computed from.
  LONG PileId() { return Wall(kPan).m_pBeam->m_nID; }

  // An nId of -2 stands for the fixture's own pile, which lets a test pass an id that does not
  // exist.
  CSkedra Slide(double angle, double s, LONG nId = -2)
  {
    CSkedra dom;
    Figures().DrawHSteelSlide(&dom, nId == -2 ? PileId() : nId, CDPoint(0, 0), angle, s);
    return dom;
  }
  // A non-finite value is reported by the helper itself, so a bare call to Section in a loop is
  // already a check.
  CSkedra Section(LONG nWall, int bKeep = 0)
  {
    CSkedra dom;
    Figures().DrawSangseSoilWallSection(&dom, nWall, 0, CDPoint(0, 0), 1.0, bKeep);
    EXPECT_TRUE(Finite(dom));
    return dom;
  }
  // The arguments follow DrawExcelSoilWall: figure scale, report form, pile emphasis, then the
  // switch that makes x, in metres, the spacing to label. SD is set before drawing because text
  // heights and bar symbols are sized from it.
  CSkedra Excel(LONG nWall, double s, int bReport = 0, int bEmph = 0, int bSwitch = 0, double x = 0.0,
                double SD = 1.0)
  {
    CSkedra dom;
    dom.SetScaleDim(SD);
    Figures().DrawExcelSoilWall(&dom, nWall, s, bReport, bEmph, bSwitch, x);
    EXPECT_TRUE(Finite(dom));
    return dom;
  }
  // Here the spacing is in millimetres, unlike m_dSpace in the wall records, and c scales the
  // section but not the spacing.
  CSkedra SidePile(double spacing, double c)
  {
    CSkedra dom;
    Figures().DrawExcelSoilWallSidePile(&dom, PileId(), spacing, c);
    EXPECT_TRUE(Finite(dom));
    return dom;
  }

  // The project must be declared before the entry object: members are initialised in declaration
  // order and m_std takes the address of the project's root. Destruction runs in reverse, so the
  // root also outlives the entry.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// --- the H-steel oblique outline ----------------------------------------------------------------------

TEST_F(WallFigures, SlideCornersAlongTheObliqueAxes)
{
  const CSkedra dom = Slide(30.0, 1.0);
  const std::vector<CSkLine> l = Lines(dom);
  ASSERT_EQ(l.size(), 12u);
  // Corners 1, 2, 5 and 8 start lines 1, 2, 5 and 8; the outline closes on corner 1.
  EXPECT_TRUE(Near(l[0].p1, {-259.81, 0}, kTol));
  // The 300 flange is foreshortened to 300·cos 30° = 259.81 and laid along 30°, a step of (225,
  // 129.90). From corner 1 at -259.81 this gives x = -34.81.
  EXPECT_TRUE(Near(l[1].p1, {-34.81, 129.90}, kTol));
  EXPECT_TRUE(Near(l[4].p1, {137.69, -95.26}, kTol));
  EXPECT_TRUE(Near(l[7].p1, {32.69, -168.87}, kTol));
  EXPECT_TRUE(Near(l[11].p2, l[0].p1, 1e-9));

  // Scale acts about the insertion point, here the origin, so every start point is simply doubled.
  const std::vector<CSkLine> twice = Lines(Slide(30.0, 2.0));
  ASSERT_EQ(twice.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_TRUE(Near(twice[i].p1, l[i].p1 * 2.0, 1e-6)) << i;

  // At 0 degrees the oblique axes have no vertical component, so the outline collapses onto y = 0.
  for (const CSkLine& flat : Lines(Slide(0.0, 1.0)))
    EXPECT_NEAR(flat.p1.y, 0.0, 1e-9);
  // The cosine of 90 degrees comes out near 6e-17 in doubles rather than exactly 0, so the drawing
  // code has to treat tiny cosines as 0 for this to hold.
  EXPECT_EQ(Slide(90.0, 1.0).GetObjCount(), 0) << "a cosine of 0 draws nothing";
  for (const CSkLine& none : Lines(Slide(30.0, 1.0, 999999)))
    EXPECT_TRUE(Near(none.p1, {0, 0}, 1e-12) && Near(none.p2, {0, 0}, 1e-12));
}

// --- the wall section at a support level -------------------------------------------------------------

TEST_F(WallFigures, SectionOfAnEarthPanWall)
{
  // Overrides SetUp's 0.06 m, so the hatched band is 80 wide: its edges below are at 1771 and
  // 1851.
  Wall(kPan).m_dThick = 0.08;
  const CSkedra dom = Section(kPan);
  for (const auto& [p, q] : {std::pair<CDPoint, CDPoint>{{0, 0}, {0, -1750}},
                             {{3500, 0}, {3500, -1750}},
                             {{0, 0}, {3500, 0}},
                             {{0, -1750}, {3500, -1750}}})
    EXPECT_TRUE(HasLineOnEnv(dom, 4, p, q, kTol)) << p.x << "," << p.y;
  // The pile is 300 deep from x = 1750 to 2050; the inner pair lies one 15 flange thickness in
  // from each face.
  for (const double x : {1750.0, 2050.0, 1765.0, 2035.0})
    EXPECT_TRUE(HasLineOnEnv(dom, 10, {x, 0}, {x, -1750}, kTol)) << x;
  // The wale's top line, the strut's outer lines to the frame and the hatched band.
  EXPECT_TRUE(HasLineOnEnv(dom, 4, {1350, -500}, {1750, -500}, kTol));
  // The 400 wide strut spans y = -900 to -500, and its 21 flanges give the inner lines at -879 and
  // -521, all reaching the frame at x = 0.
  for (const double y : {-900.0, -879.0, -500.0, -521.0})
    EXPECT_TRUE(HasPoint(dom, {0, y})) << y;
  EXPECT_TRUE(HasLineOnEnv(dom, 4, {1771, 0}, {1771, -1750}, kTol));
  EXPECT_TRUE(HasLineOnEnv(dom, 4, {1851, 0}, {1851, -1750}, kTol));
  EXPECT_EQ(Hatches(dom), std::vector<CString>{"KHAT02"});
  // The jack starts at the wale's far flange, 1371.
  EXPECT_TRUE(HasPoint(dom, {1371, -900}) && HasPoint(dom, {1371, -500}));
}

TEST_F(WallFigures, SectionBandsAndMembersByWallType)
{
  Wall(kShot).m_dThick = 0.08;
  const CSkedra shot = Section(kShot);
  // The text gives the thickness in centimetres: 0.08 m becomes 8cm. The arrow's y of -875 is half
  // the 1750 frame height.
  const CSkLeader* label = Leader(shot, "숏크리트(t=8cm)");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(Near(label->p, {1790, -875}, kTol));
  EXPECT_EQ(Hatches(shot), std::vector<CString>{"KHAT03"});

  const CSkedra slurry = Section(kSlurry);
  EXPECT_TRUE(Lines(slurry, 10).size() < 10u) << "no pile lines, only the bracket";
  EXPECT_FALSE(HasLineOnEnv(slurry, 10, {1750 + 300, 0}, {1750 + 300, -1750}, kTol));
  EXPECT_EQ(Hatches(slurry), std::vector<CString>{"KHAT03"});

  const CSkedra sheet = Section(kSheet);
  // The expected lines follow the catalogue's own sheet-pile depth S, and S must be positive or
  // the three x values would coincide.
  const double S = Wall(kSheet).m_pSheetPile->m_dH;
  ASSERT_GT(S, 0.0);
  for (const double x : {1750.0, 1750.0 + S, 1750.0 + 2 * S})
    EXPECT_TRUE(HasLineOnEnv(sheet, 10, {x, 0}, {x, -1750}, kTol)) << x;
  EXPECT_TRUE(Hatches(sheet).empty());

  const CSkedra earth = Section(kEarth);
  // The earth wall is the one type here with two hatches, and the vector also fixes which is drawn
  // first.
  EXPECT_EQ(Hatches(earth), (std::vector<CString>{"KHAT02", "KHAT03"}));
}

TEST_F(WallFigures, SectionScalesAndTheJackPlate)
{
  // With the keep flag set, a caller's dimension scale must survive the call; 7 is an arbitrary
  // value that a reset would change.
  CSkedra parent;
  parent.SetScaleDim(7.0);
  parent.SetLTScale(3.0);
  Figures().DrawSangseSoilWallSection(&parent, kPan, 0, CDPoint(0, 0), 1.0, 1);
  EXPECT_DOUBLE_EQ(parent.GetScaleDim(), 7.0);
  // The wedge strut takes the corner brace's closing plate; without the wedge its own end plate.
  CKsarDBStrut& strut = Strut();
  CKsarDBHwata* pBrace = Catalogue().GetHwata(strut.m_nHwataIndex);
  ASSERT_NE(pBrace, nullptr);
  ASSERT_NE(pBrace->GetPlateMagam(0), nullptr);
  // The two plates get different thicknesses, 40 and 10, so the dump shows which one the jack
  // used. Once the strut's own plate is also 40, the dump without the wedge must equal the one
  // with it.
  pBrace->GetPlateMagam(0)->m_dT = 40.0;
  strut.m_pEndPlate->m_dT = 10.0;
  strut.m_bHwata = 1;
  const CString wedge = DumpSkedra(Section(kPan));
  strut.m_bHwata = 0;
  const CString own = DumpSkedra(Section(kPan));
  strut.m_pEndPlate->m_dT = 40.0;
  EXPECT_EQ(DumpSkedra(Section(kPan)), wedge);
  EXPECT_NE(own, wedge);
  // Missing records draw nothing.
  strut.m_bHwata = 1;
  // The wedge is switched on again first, because the brace record is needed only then; with an
  // index that finds none, the whole section stays empty.
  strut.m_nHwataIndex = 9999;
  EXPECT_EQ(Section(kPan).GetObjCount(), 0);
  EXPECT_EQ(Section(9999).GetObjCount(), 0);
}

// --- the H-pile walls ---------------------------------------------------------------------------------

TEST_F(WallFigures, EarthPanFigureAtScaleTwo)
{
  // At scale 2 the flange runs 2 · 259.81 along 30°, to (450, 259.81). The second pile stands 4000
  // along the same direction, at (-4000·cos 30°, -2000) = (-3464.10, -2000).
  const CSkedra dom = Excel(kPan, 2.0);
  EXPECT_TRUE(HasLine(dom, {0, 0}, {450, 259.81}, kTol));
  EXPECT_TRUE(HasLine(dom, {450, 259.81}, {472.5, 246.82}, kTol));
  EXPECT_TRUE(HasLine(dom, {472.5, 246.82}, {255, 121.24}, kTol));
  EXPECT_TRUE(HasLine(dom, {255, 121.24}, {795, -190.53}, kTol));
  EXPECT_TRUE(HasLine(dom, {-3464.10, -2000}, {-3464.10 + 450, -2000 + 259.81}, kTol));
  EXPECT_TRUE(HasLine(dom, {-3464.10, -2000}, {-3464.10, -4400}, kTol));
  // The body's top corners and the hidden-line cut of the first pile's corner 1.
  EXPECT_TRUE(HasLine(dom, {624.12, -169.19}, {728.04, -229.19}, kTol));
  EXPECT_TRUE(HasLine(dom, {624.12, -169.19}, {-2773.02, -2130.53}, kTol));
  EXPECT_TRUE(HasLine(dom, {-2669.10, -2190.53}, {-2773.02, -2130.53}, kTol));
  // The 2400 high pile edge is split where the body hides it, from -529.52 to -1849.52, so the
  // uncut line must be absent.
  EXPECT_TRUE(HasLine(dom, {0, 0}, {0, -529.52}, kTol));
  EXPECT_TRUE(HasLine(dom, {0, -1849.52}, {0, -2400}, kTol));
  EXPECT_FALSE(HasLine(dom, {0, 0}, {0, -2400}, kTol));
  EXPECT_EQ(TextStrings(dom), (std::vector<CString>{"1,800", "60"}));
  EXPECT_EQ(Hatches(dom), std::vector<CString>{"KHAT02"});

  // With the switch on, x changes the spacing label from 1,800 to 1,500, but the second pile does
  // not move.
  const CSkedra x = Excel(kPan, 2.0, 0, 0, 1, 1.5);
  EXPECT_TRUE(HasLine(x, {-3464.10, -2000}, {-3464.10, -4400}, kTol));
  EXPECT_EQ(TextStrings(x), (std::vector<CString>{"1,500", "60"}));

  // Shotcrete is the same figure with the other hatch.
  CString pan = DumpSkedra(dom);
  pan.Replace("KHAT02", "KHAT03");
  EXPECT_EQ(DumpSkedra(Excel(kShot, 2.0)), pan);
}

TEST_F(WallFigures, ReportAndEmphasisForms)
{
  // At a dimension scale of 10 the texts are 12 high and the leader rises 52.5; both grow with the
  // canvas scale, not with the figure scale of 2.
  const CSkedra report = Excel(kPan, 2.0, 1, 0, 0, 0.0, 10.0);
  EXPECT_TRUE(Hatches(report).empty());
  for (const CSkText& t : Texts(report))
    EXPECT_NEAR(t.dHeight, 1.2 * 10.0, 1e-9) << t.strText.str();
  const CSkLeader* leader = Leader(report, Wall(kPan).m_pBeam->m_strName);
  ASSERT_NE(leader, nullptr);
  EXPECT_NEAR(leader->dRise, 5.25 * 10.0, 1e-9);
  // The report form drops the hatch of the earth-pan wall, but the earth wall keeps its KHAT02.
  EXPECT_EQ(Hatches(Excel(kEarth, 1.0, 1, 0, 1, 1.5)), std::vector<CString>{"KHAT02"});

  // The pile emphasis swaps the looks of the piles and the body; the texts keep theirs.
  const CSkedra plain = Excel(kPan, 2.0), emphasis = Excel(kPan, 2.0, 0, 1);
  // P1 to P2 is the first pile's flange edge. Pa to Pb is the body's top edge, 120 long: 60 mm of
  // thickness at scale 2.
  const CDPoint P1(0, 0), P2(450, 259.81), Pa(624.12, -169.19), Pb(728.04, -229.19);
  EXPECT_TRUE(HasLineOnEnv(plain, 5, P1, P2, kTol) && HasLineOnEnv(plain, 4, Pa, Pb, kTol));
  EXPECT_TRUE(HasLineOnEnv(emphasis, 4, P1, P2, kTol) && HasLineOnEnv(emphasis, 5, Pa, Pb, kTol));
  const std::vector<CSkText> t = Texts(emphasis);
  ASSERT_FALSE(t.empty());
  const CSkedraEntity* first = nullptr;
  // Texts returns copies without attributes, so the entity itself is looked up to read its
  // environment code.
  for (const CSkedraEntity& e : emphasis.GetEntities())
    if (!first && e.As<CSkText>())
      first = &e;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->attr.nEnvCode, 4);
}

TEST_F(WallFigures, EarthWallCageBarsAndChain)
{
  const CSkedra dom = Excel(kEarth, 1.0, 0, 0, 1, 1.5);
  EXPECT_TRUE(HasLine(dom, {-1558.85, -900}, {-1558.85 + 225, -900 + 129.90}, kTol));
  // Seven gaps of 200 make 1,400, and the two remainders of 109.067 bring the chain to 1618.13,
  // the length expected of the first cage line below. Seven gaps also mean eight bars.
  EXPECT_EQ(TextStrings(dom), (std::vector<CString>{"109.067", "7@200=1,400", "109.067"}));
  // Eight bars a row, the two corner symbols of each row.
  EXPECT_EQ(Inserts(dom).size(), 2u * (8 + 2));
  std::vector<CSkLine> rebar = Lines(dom, 10);
  ASSERT_GE(rebar.size(), 4u);
  EXPECT_NEAR((rebar[0].p2 - rebar[0].p1).GetLength(), 1618.13, 0.01);

  // At scale 2 the cage is inset by twice the covers: its back side shrinks by twice as much.
  const std::vector<CSkLine> twice = Lines(Excel(kEarth, 2.0, 0, 0, 1, 1.5), 10);
  ASSERT_GE(twice.size(), 4u);
  EXPECT_NEAR((twice[0].p2 - twice[0].p1).GetLength(), 2.0 * 1618.13, 0.02);

  // Without the switch the piles still stand one catalogue spacing apart.
  const CSkedra off = Excel(kEarth, 1.0);
  EXPECT_TRUE(HasLine(off, {-1558.85, -900}, {-1558.85 + 225, -900 + 129.90}, kTol));
  EXPECT_EQ(Inserts(off).size(), 2u * (8 + 2));

  // Covers larger than the bay: piles, concrete and leader only.
  Wall(kEarth).m_pEarthWall->m_dCoverRight = 5000.0;
  // The cover of 5000 leaves no width for a cage, so the bars and the dimension chain are both
  // left out while the pile's leader remains.
  const CSkedra none = Excel(kEarth, 1.0);
  EXPECT_TRUE(Lines(none, 10).empty());
  EXPECT_TRUE(TextStrings(none).empty());
  EXPECT_NE(Leader(none, Wall(kEarth).m_pBeam->m_strName), nullptr);
}

// --- the CIP row --------------------------------------------------------------------------------------

TEST_F(WallFigures, CipRowByDiameter)
{
  // Shape 1 is set for the round cages measured below; the test switches to 0 later for the
  // rectangular one.
  CKsarDBCIP& cip = *Wall(kCip).m_pCIP;
  cip.m_nRebarShape = 1;
  cip.m_nRebarType = 1;
  struct SCase
  {
    double D;
    int piles;
  };
  for (const SCase& c : {SCase{0.4, 6}, SCase{0.5, 5}, SCase{0.3, 7}, SCase{2.0, 3}})
  {
    SCOPED_TRACE(c.D);
    Wall(kCip).m_dThick = c.D;
    const CSkedra dom = Excel(kCip, 2.0);
    // The drawn diameter is thickness in metres × 1000 × scale 2, so 0.4 gives 800.
    const double Dd = 2000.0 * c.D;
    int tops = 0;
    // A closed top may be stored with a sweep of 360 or with equal start and end angles, so both
    // count; partial arcs of the same size do not.
    for (const CSkEllipse& e : Ellipses(dom, 0.58 * Dd))
      tops += std::fabs(e.dEnd - e.dStart - 360.0) < 1e-6 || std::fabs(e.dEnd - e.dStart) < 1e-6 ? 1 : 0;
    EXPECT_EQ(tops, c.piles);
    // H-piles stand at piles 0 and m, and each of the other piles carries a cage of six bar
    // symbols. For 0.4 that is 6 piles, m = 4 and 24 symbols.
    const int m = c.piles - 2;
    // The H-pile outlines: 12 lines each at piles 0 and m.
    EXPECT_TRUE(HasPoint(dom, kObliqueU * (-m * Dd) - kObliqueW * (0.9 * 300.0) - kObliqueU * (0.9 * 300.0)));
    EXPECT_EQ(Inserts(dom).size(), 6u * (c.piles - 2));
  }
  Wall(kCip).m_dThick = 0.4;
  const CSkedra dom = Excel(kCip, 2.0);
  // The cage rings have a half axis of 348 = 0.58 · 600, one for each of the four caged piles. The
  // last pile is 5 · 800 = 4000 along the row, which gives the point at -3464.10 + 464.
  EXPECT_EQ(Ellipses(dom, 348.0).size(), 4u);
  EXPECT_TRUE(HasPoint(dom, {-3464.10 + 464, -2000}));
  EXPECT_TRUE(HasLine(dom, {464, 0}, {464, -1600}, kTol));
  EXPECT_EQ(TextStrings(dom), (std::vector<CString>{"1,800", "400"}));

  // The rectangular cage does not follow the cover; the report form halves the symbols.
  cip.m_nRebarShape = 0;
  const CString rect = DumpSkedra(Excel(kCip, 2.0));
  // The cover is changed after the dump was taken; for shape 0 the second dump must still be the
  // same.
  cip.m_dCover = 120.0;
  EXPECT_EQ(DumpSkedra(Excel(kCip, 2.0)), rect);
  const std::vector<CDPoint> full = Inserts(Excel(kCip, 2.0, 0, 0, 0, 0, 10.0));
  const std::vector<CDPoint> half = Inserts(Excel(kCip, 2.0, 1, 0, 0, 0, 10.0));
  ASSERT_EQ(full.size(), half.size());
  ASSERT_FALSE(full.empty());
  // E2 of the first cage: the symbol sits q = 0.45·SD·K in along −(u + w).
  const CDPoint E2 = kObliqueU * -800.0 + CDPoint(0.58 * 800 * kObliqueK, 0);
  EXPECT_TRUE(Near(full[0], E2 - (kObliqueU + kObliqueW) * 4.5, kTol));
  EXPECT_TRUE(Near(half[0], E2 - (kObliqueU + kObliqueW) * 2.25, kTol));
}

// --- the SCW and slurry walls -------------------------------------------------------------------------

TEST_F(WallFigures, ScwColumnsAndDimensions)
{
  Wall(kScw).m_dThick = 0.6;
  struct SCase
  {
    double L;
    int n;
    double p;
  };
  for (const SCase& c : {SCase{1.8, 4, 450}, SCase{2.0, 4, 500}, SCase{1.2, 3, 400}})
  {
    SCOPED_TRACE(c.L);
    Wall(kScw).m_dSpace = c.L;
    const CSkedra dom = Excel(kScw, 1.0, 0, 0, 0, 0, 10.0);
    // Each column's right silhouette, 900 deep for 1.8.
    for (int i = 0; i <= c.n; ++i)
    {
      // Columns 0 to n stand p apart, so 1.8 m gives five columns at 450. The right silhouette is
      // offset by 348 = 0.58 · 600, and the line after the loop shows that there is no further
      // column.
      const CDPoint Z = kObliqueU * (-i * c.p);
      EXPECT_TRUE(HasLine(dom, Z + CDPoint(348, 0), Z + CDPoint(348, -c.L * 500.0), kTol)) << i;
    }
    EXPECT_FALSE(HasLine(dom, kObliqueU * (-(c.n + 1) * c.p) + CDPoint(348, 0),
                         kObliqueU * (-(c.n + 1) * c.p) + CDPoint(348, -c.L * 500.0), kTol));
    if (c.L == 1.8)
    {
      EXPECT_EQ(TextStrings(dom), (std::vector<CString>{"1,800", "450", "600"}));
      EXPECT_TRUE(HasPoint(dom, {-1558.85 - 348, -900 - 900}));
    }
  }
}

TEST_F(WallFigures, SlurryPanelCageBarsLabelsAndChain)
{
  CKsarDBRetainingWall& w = Wall(kSlurry);
  w.m_dThick = 0.6;
  w.m_dSpace = 1.8;
  const CSkedra dom = Excel(kSlurry, 1.0, 0, 0, 0, 0, 10.0);
  // The back edge starts 300, half the 600 thickness, from the axis at (-259.81, 150) and runs
  // 1800 along the wall.
  EXPECT_TRUE(HasLine(dom, {-259.81, 150}, {-1818.65, -750}, kTol));
  EXPECT_TRUE(HasLineOnEnv(dom, 10, {-259.81, 34.53}, {-1618.65, -750}, kTol));
  EXPECT_TRUE(HasLineOnEnv(dom, 10, {59.81, -150}, {-1299.04, -934.53}, kTol));
  // The chain reads back cover, cage, front cover and adds up to the 600 thickness; the uneven
  // covers further down confirm the order.
  EXPECT_EQ(TextStrings(dom), (std::vector<CString>{"100", "400", "100"}));
  // Seven bars a row and the corner symbols.
  EXPECT_EQ(Inserts(dom).size(), 2u * (7 + 2));
  const CSkLeader* dist = Leader(dom, "배력철근 H13");
  ASSERT_NE(dist, nullptr);
  EXPECT_TRUE(Near(dist->p, {-519.62, -115.47}, kTol));
  EXPECT_EQ(dist->strLower, "C.T.C 200");
  const CSkLeader* bars = Leader(dom, "주철근 H16");
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->strLower, "C.T.C 150");
  EXPECT_TRUE(Near(bars->p, Inserts(dom)[5], kTol));
  // At this size the bar leader has no extra arrowheads; the wider panel below adds them.
  EXPECT_TRUE(EntitiesOfKind(dom, ESkedraKind::Terminator).empty());

  w.m_dThick = 0.8;
  w.m_dSpace = 2.5;
  const CSkedra wide = Excel(kSlurry, 1.0, 0, 0, 0, 0, 10.0);
  const std::vector<CDPoint> row = Inserts(wide);
  // The size is checked before row[6] and row[8] are read.
  ASSERT_GE(row.size(), 13u);
  // The back-row list starts after corner A's symbol: points 5 and 7 are inserts 6 and 8.
  int arrows = 0;
  for (const CSkedraEntity& e : AllParts(wide))
    if (const CSkTerminator* t = e.As<CSkTerminator>())
      arrows += Near(t->p, row[6], kTol) || Near(t->p, row[8], kTol) ? 1 : 0;
  EXPECT_EQ(arrows, 2);

  w.m_dThick = 0.6;
  w.m_dSpace = 1.8;
  w.m_pSlurryWall->m_dCoverFront = 40;
  w.m_pSlurryWall->m_dCoverBack = 60;
  // The yield strength selects the bar prefix: with 300 the labels read D13 and D16 in place of
  // H13 and H16.
  w.m_pSlurryWall->m_dFy = 300;
  const CSkedra covers = Excel(kSlurry, 1.0, 0, 0, 0, 0, 10.0);
  EXPECT_EQ(TextStrings(covers), (std::vector<CString>{"60", "500", "40"}));
  // A cover below half the end cover still finds the cage.
  EXPECT_EQ(Inserts(covers).size(), 2u * (7 + 2));
  EXPECT_NE(Leader(covers, "배력철근 D13"), nullptr);
  EXPECT_NE(Leader(covers, "주철근 D16"), nullptr);

  // Covers of 500 and 400 exceed the 600 thickness, so the cage would be -300 deep. The chain
  // still prints that number, but no cage, bars or bar leaders are drawn. Fy is still 300, so D13
  // is the label that has to be absent.
  w.m_pSlurryWall->m_dCoverFront = 500;
  w.m_pSlurryWall->m_dCoverBack = 400;
  const CSkedra tight = Excel(kSlurry, 1.0, 0, 0, 0, 0, 10.0);
  EXPECT_EQ(TextStrings(tight), (std::vector<CString>{"400", "-300", "500"}));
  EXPECT_TRUE(Inserts(tight).empty());
  EXPECT_TRUE(Lines(tight, 10).empty());
  EXPECT_EQ(Leader(tight, "배력철근 D13"), nullptr);

  EXPECT_EQ(Excel(kSheet, 1.0).GetObjCount(), 0);
}

// The text canvas's height is ten times the paper height as a drawing height, so the texts keep one
// size against the figure whatever the dimension scale.
TEST_F(WallFigures, ScwTextHeightAgainstTheFigure)
{
  Wall(kScw).m_dThick = 0.6;
  for (const double SD : {10.0, 40.0})
  {
    SCOPED_TRACE(SD);
    const CSkedra dom = Excel(kScw, 1.0, 0, 0, 0, 0, SD);
    const std::vector<CSkText> t = Texts(dom);
    ASSERT_FALSE(t.empty());
    const CDRect r = dom.GetExtRect();
    // The height is measured against the larger side of the extents; the absolute value is needed
    // because bottom may lie below top in drawing coordinates.
    const double ratio = t[0].dHeight / std::max(r.right - r.left, std::fabs(r.bottom - r.top));
    EXPECT_GT(ratio, 0.005);
    EXPECT_LT(ratio, 0.05);
  }
}

// --- the side piles -----------------------------------------------------------------------------------

TEST_F(WallFigures, SidePilesBoardAndSpacing)
{
  const CSkedra dom = SidePile(1800, 1.0);
  EXPECT_TRUE(HasLine(dom, {0, 0}, {225, 129.90}, kTol));
  // The 15 flange thickness is foreshortened like the width, to 15·cos 30° = 12.99, and laid along
  // -30°, a step of (11.25, -6.50).
  EXPECT_TRUE(HasLine(dom, {225, 129.90}, {236.25, 123.41}, kTol));
  EXPECT_TRUE(HasLine(dom, {127.5, 60.62}, {397.5, -95.26}, kTol));
  EXPECT_TRUE(HasLine(dom, {-1558.85, -900}, {-1558.85, -2100}, kTol));
  // The board's top edge is 50 long along -30°: 50·cos 30° = 43.30 across and 25 down.
  EXPECT_TRUE(HasLine(dom, {325.05, -87.09}, {368.35, -112.09}, kTol));
  const std::vector<CSkText> t = Texts(dom);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].strText, "1.800 m");
  EXPECT_TRUE(Near(t[0].p, {-770.85, -325.05}, kTol));

  // A spacing small enough that the bottom board line starts on the vertical through Pb.
  const CSkedra close = SidePile(12, 1.0);
  // Q is where the bottom board line would begin if the near pile did not hide its start; it has
  // to be gone, and a line must start at x = 368.35 instead.
  const CDPoint Q = CDPoint(281.25, -162.38 - 600);
  EXPECT_FALSE(HasPoint(close, Q));
  bool bCrossing = false;
  for (const CSkLine& l : Lines(close, 5))
    bCrossing = bCrossing || std::fabs(l.p1.x - 368.35) < kTol;
  EXPECT_TRUE(bCrossing);

  // Scale 2 doubles the section's lengths but not the spacing.
  const CSkedra twice = SidePile(1800, 2.0);
  EXPECT_TRUE(HasLine(twice, {0, 0}, {450, 259.81}, kTol));
  // The second pile stays at 1800 along the oblique direction, while its height doubles from 1200
  // to 2400.
  EXPECT_TRUE(HasLine(twice, {-1558.85, -900}, {-1558.85, -900 - 2400}, kTol));
}

// --- damaged input, the report forms and purity -------------------------------------------------------

TEST_F(WallFigures, DamagedEntriesNeverCrashOrDrawNonFiniteValues)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (LONG n = 0; n < 7; ++n)
  {
    // The finiteness checks fail inside the helpers, so the trace is what tells which wall type
    // was being drawn.
    SCOPED_TRACE(n);
    Wall(n).m_dSpace = 0.0;
    Wall(n).m_dThick = 0.0;
    // The result is not needed: the helper checks that zero spacing and thickness lead to no
    // infinite or NaN coordinate. A NaN scale is stricter and must draw nothing.
    Excel(n, 1.0);
    Excel(n, 1.0, 1, 1, 1, 0.0, 40.0);
    EXPECT_EQ(Excel(n, nan).GetObjCount(), 0);
    Section(n);
  }
  Wall(kEarth).m_pEarthWall->m_dDistCtc = 0.0;
  // The loop above left this spacing at 0, so it is restored to let the zero bar pitch be tested
  // with a real bay width.
  Wall(kEarth).m_dSpace = 1.8;
  EXPECT_TRUE(Texts(Excel(kEarth, 1.0)).empty());
  EXPECT_EQ(Excel(9999, 1.0).GetObjCount(), 0);
  EXPECT_EQ(SidePile(nan, 1.0).GetObjCount(), 0);
  CSkedra none;
  Figures().DrawExcelSoilWallSidePile(&none, 999999, 1800, 1.0);
  // For an unknown pile id only finite output is required, not an empty canvas.
  EXPECT_TRUE(Finite(none));
}

TEST_F(WallFigures, ReportFormsAfterPageFormsEqualAFreshEntry)
{
  // Draws wall types 0 to 5 in the workbook's manner and joins their dumps: type 1 without the
  // report form, and emphasis for type 0 only. Each wall has its own canvas, so only the entry
  // object can carry state from one to the next.
  auto reportForms = [&](CKsarDBDrawStd& entry)
  {
    CString all;
    for (LONG n = 0; n < 6; ++n)
    {
      CSkedra dom;
      dom.SetScaleDim(40.0);
      entry.m_pDrawDBData->DrawExcelSoilWall(&dom, n, n == 1 || n >= 4 ? 1.0 : 0.5, n != 1, n == 0, 1, 1.5);
      all += DumpSkedra(dom);
    }
    return all;
  };
  // The page forms must run on m_std before the comparison; anything they leave behind in the
  // entry object would make its report dumps differ from those of the fresh one on the same
  // project.
  for (LONG n = 0; n < 7; ++n)
  {
    Excel(n, n == kSlurry ? 0.8 : 2.0);
    Section(n);
  }
  CKsarDBDrawStd fresh{nullptr, &m_project.Root(), 0, 1, 0, 1};
  EXPECT_EQ(reportForms(m_std), reportForms(fresh));
}

TEST_F(WallFigures, FiguresLeaveTheCatalogueAndProjectUnchanged)
{
  // SetUp has already edited the records by now, so only changes made while drawing count. The
  // lambda takes each wall type through the page form, the report form with emphasis and the
  // section, then draws the side piles.
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     for (LONG n = 0; n < 7; ++n)
                                     {
                                       Excel(n, 2.0);
                                       Excel(n, 0.5, 1, 1, 1, 1.5, 40.0);
                                       Section(n);
                                     }
                                     SidePile(1800, 1.0);
                                   });
}
