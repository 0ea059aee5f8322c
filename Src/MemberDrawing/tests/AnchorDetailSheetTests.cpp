// The anchor detail sheets: the load-bearing unit's fixed outline, the head plates of both wale
// arrangements with their sizes and list texts, the three strand sections, and their behaviour on
// a missing record, an unusable scale and the data they must leave alone.
#include "Members/KsarDrawDBData.h"

#include "Entry/DetailSection.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "CanvasQuery.h"
#include "DrawingPurity.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "ProgramSettingMng.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-6;
constexpr LONG kSingle = 0; // the catalogue's default single-wale anchor
constexpr LONG kDouble = 1; // and its double-wale one

template <class T> std::vector<const T*> Of(const CSkedraBase& dom)
{
  std::vector<const T*> out;
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const T* t = e.As<T>())
      out.push_back(t);
  return out;
}

const CSkCircle* CircleAt(const CSkedraBase& dom, const CDPoint& c, double r, double tol = 1e-6)
{
  for (const CSkCircle* k : Of<CSkCircle>(dom))
    if (Near(k->c, c, tol) && std::fabs(k->r - r) <= tol)
      return k;
  return nullptr;
}

std::vector<CString> TextsOf(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkText* t : Of<CSkText>(dom))
    out.push_back(t->strText);
  return out;
}

// Every chain step as (length, upper text), in canvas order.
std::vector<std::pair<double, CString>> StepsOf(const CSkedraBase& dom)
{
  std::vector<std::pair<double, CString>> out;
  for (const CSkChain* c : Of<CSkChain>(dom))
    for (const CSkChainStep& s : c->steps)
      out.emplace_back(s.dLength, s.strUpper.IsEmpty() ? s.strLower : s.strUpper);
  return out;
}

} // namespace

class AnchorDetailSheets : public ::testing::Test
{
protected:
  CKsarDBAnchor& Anchor(LONG n) { return *m_project.Catalogue().m_pDBDefault->GetAnchor(n); }
  CKsarDrawDBData& Figures() { return *m_std.m_pDrawDBData; }
  CDBMatBeam Wale(LONG n) { return m_std.DetailSectionById("HSteel", Anchor(n).m_pWale->m_nID); }

  CSkedra Canvas(double s = 10.0)
  {
    CSkedra dom;
    dom.SetScaleDim(s);
    return dom;
  }
  CSkedra Plate(LONG nWaleType, LONG nAnchor, double m, int bSheet = 1, double s = 10.0)
  {
    CSkedra dom = Canvas(s);
    Figures().DrawSangseAnchorPlate(&dom, nWaleType, nAnchor, m, bSheet);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }
  CSkedra Section(int nArrange, int bSheet, double s = 50.0)
  {
    CSkedra dom = Canvas(s);
    Figures().DrawSangseAnchorSection(&dom, 12.0, nArrange, bSheet);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
};

// --- the load-bearing unit ------------------------------------------------------------------------

TEST_F(AnchorDetailSheets, UnitIsTheFixedOutlineWhateverTheCanvasOrCatalogue)
{
  CSkedra dom = Canvas(10.0);
  Figures().DrawSangseAnchorNaeha(&dom);
  ASSERT_EQ(dom.GetObjCount(), 115);
  EXPECT_EQ(Of<CSkLine>(dom).size(), 112u);
  ASSERT_EQ(Of<CSkArc>(dom).size(), 3u);
  for (const CSkedraEntity& e : dom.GetEntities())
    EXPECT_EQ(e.attr.nEnvCode, KsarDraw::kEnvAnchor);
  const CDRect ext = dom.GetExtRect();
  EXPECT_NEAR(ext.left, 0.0, kTol);
  EXPECT_NEAR(ext.right, 1882.096333, kTol);
  EXPECT_NEAR(ext.top, -250.0, kTol); // extent order: top is the smallest y
  EXPECT_NEAR(ext.bottom, 250.0, kTol);

  // The flares through the Part's rounded points, and the bore bottom's half circle.
  const CSkArc* upper = Of<CSkArc>(dom)[0];
  EXPECT_NEAR(upper->r, 272.4139425, 1e-6);
  EXPECT_TRUE(Near(upper->c, CDPoint(1692.040877, 365.127107), 1e-6));
  EXPECT_TRUE(Near(Of<CSkArc>(dom)[1]->c, CDPoint(1692.040877, -365.127107), 1e-6));
  const CSkArc* bore = Of<CSkArc>(dom)[2];
  EXPECT_TRUE(Near(bore->c, CDPoint(1705.022776, 0.0), 1e-6));
  EXPECT_NEAR(bore->r, 65.844832, 1e-6);
  EXPECT_TRUE(HasLine(dom, {1677.783833, 93.086498}, {1882.096333, 93.086498}, 1e-6));
  EXPECT_TRUE(HasLine(dom, {1882.096333, -65.844832}, {1705.022776, -65.844832}, 1e-6));

  // Eight ribbed units ending on the second plate's face, which has no line at its far side.
  EXPECT_TRUE(HasLine(dom, {1363.425, 250}, {1363.425, -250}));
  EXPECT_TRUE(HasLine(dom, {1363.425 - 136.15 + 114.3625 + 5.446875, 125}, {1363.425, 125}));
  for (const CSkLine* l : Of<CSkLine>(dom))
  {
    EXPECT_FALSE(std::fabs(l->p1.x - 1445.15) < kTol && std::fabs(l->p2.x - 1445.15) < kTol);
    EXPECT_FALSE(l->p1.x > 1363.425 + 136.15 - kTol && l->p1.x < 1445.15 - kTol); // no ninth unit
  }

  // The same outline on another canvas and after the catalogue changes.
  Anchor(kSingle).m_dAngle = -15.0;
  CSkedra other = Canvas(50.0);
  Figures().DrawSangseAnchorNaeha(&other);
  ASSERT_EQ(other.GetObjCount(), dom.GetObjCount());
  for (int i = 0; i < dom.GetObjCount(); ++i)
    EXPECT_TRUE(dom.GetObj(i).geom == other.GetObj(i).geom) << i;
}

// --- the head plates -------------------------------------------------------------------------------

TEST_F(AnchorDetailSheets, DoubleWaleListTextsAreFixed)
{
  for (const double angle : {30.0, 0.0, -15.0})
  {
    SCOPED_TRACE(angle);
    Anchor(kDouble).m_dAngle = angle;
    const std::vector<CString> texts = TextsOf(Plate(1, kDouble, 2.0));
    EXPECT_EQ(texts,
              (std::vector<CString>{"① t = 25 mm  N = 5 ", "② t = 35 mm  N = 2 ", "③ t = 25 mm  N = 2 ",
                                    "④ t = 25 mm  N = 1 ", "⑤ t = 25 mm  N = 1 "}));
  }
}

TEST_F(AnchorDetailSheets, DoublingTheMagnificationDoublesLengthsAndKeepsTextsAndOffsets)
{
  for (const LONG nType : {0, 1})
  {
    SCOPED_TRACE(nType);
    const LONG nAnchor = nType == 0 ? kSingle : kDouble;
    const CSkedra one = Plate(nType, nAnchor, 1.5);
    const CSkedra two = Plate(nType, nAnchor, 3.0);
    const auto a = StepsOf(one);
    const auto b = StepsOf(two);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i)
    {
      EXPECT_NEAR(b[i].first, 2.0 * a[i].first, 1e-9);
      EXPECT_EQ(b[i].second, a[i].second);
    }
    const auto ta = Of<CSkText>(one);
    const auto tb = Of<CSkText>(two);
    ASSERT_EQ(ta.size(), tb.size());
    for (std::size_t i = 0; i < ta.size(); ++i)
    {
      EXPECT_EQ(ta[i]->strText, tb[i]->strText);
      EXPECT_DOUBLE_EQ(ta[i]->dHeight, tb[i]->dHeight);
      EXPECT_DOUBLE_EQ(ta[i]->dHeight, 3.0 * 50.0 / 10.0 * 10.0); // 3k paper mm at the scale 10
    }
    // The first three labels stand at y = 500 whatever m is.
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ(tb[i]->p.y, 500.0);
  }
  // The double wale's offsets: the wedge's base line at −300 and the lower plates at −1500.
  const CSkedra two = Plate(1, kDouble, 2.0);
  EXPECT_TRUE(HasLine(two, {1500, -300}, {1500, -360}));
  EXPECT_TRUE(HasLine(two, {600, -1500}, {852, -1500}));
  EXPECT_DOUBLE_EQ(Of<CSkText>(two)[3]->p.y, -1000.0);
}

TEST_F(AnchorDetailSheets, SingleWalePlatesFollowTheWaleAndTheAngle)
{
  const CDBMatBeam w = Wale(kSingle);
  ASSERT_GT(w.m_dH, 0.0);
  const double m = 2.0;
  const double H = w.m_dH;
  for (const double angle : {30.0, 0.0, -15.0})
  {
    SCOPED_TRACE(angle);
    Anchor(kSingle).m_dAngle = angle;
    const CSkedra dom = Plate(0, kSingle, m);
    const double h3 = H * m * std::tan(angle * M_PI / 180.0);
    // ③: its far side at −h3 (a line on y = 0 at 0°, above it for a negative angle).
    EXPECT_TRUE(HasLine(dom, {1200 * m, -h3}, {1200 * m + H * m, -h3}, 1e-9));
    const auto steps = StepsOf(dom);
    const auto it =
        std::find_if(steps.begin(), steps.end(),
                     [&](const auto& s)
                     {
                       return std::fabs(s.first + h3) < 1e-9 &&
                              s.second == CProgramSettingMng::Comma(H * std::tan(angle * M_PI / 180.0));
                     });
    EXPECT_NE(it, steps.end());
    // ①: the clear depth by the outstand with its corner cuts.
    const double Lw = m * (H - 2 * w.m_dT2);
    const double W = m * (w.m_dB - w.m_dT1) / 2;
    const double c = 28 * m * std::cos(M_PI / 4);
    EXPECT_TRUE(HasLine(dom, {Lw, -W}, {Lw - c, -W - c}, 1e-9));
    EXPECT_TRUE(HasLine(dom, {c, -W - c}, {Lw - c, -W - c}, 1e-9));
    // ④'s bottom chain covers 225 of its 250, and the 20-long plate of the broken-out view reads "25".
    double bottom = 0;
    for (const CSkChain* ch : Of<CSkChain>(dom))
      if (ch->eSide == ESkedraSide::Bottom && Near(ch->start, {300 * m, -850 * m}))
        for (const CSkChainStep& s : ch->steps)
          bottom += s.dLength;
    EXPECT_NEAR(bottom, 225 * m, 1e-9);
    EXPECT_NE(std::find(steps.begin(), steps.end(), std::make_pair(-20.0 * m, CString("25"))), steps.end());
    EXPECT_TRUE(CircleAt(dom, {425 * m, -725 * m}, 50 * m));
    EXPECT_EQ(Of<CSkBreakMark>(dom).size(), 2u);
    EXPECT_EQ(TextsOf(dom), (std::vector<CString>{"①", "②", "③", "④"}));
  }
}

TEST_F(AnchorDetailSheets, DoubleWaleWedgeFollowsTheAngle)
{
  const CDBMatBeam w = Wale(kDouble);
  const double m = 1.5;
  for (const double angle : {30.0, 0.0, -15.0})
  {
    SCOPED_TRACE(angle);
    Anchor(kDouble).m_dAngle = angle;
    const CSkedra dom = Plate(1, kDouble, m);
    const double a = angle * M_PI / 180.0;
    const double D = (w.m_dB + 636.0) * std::sin(std::fabs(a));
    const double E = 2 * m * D * std::cos(a);
    // ③ starts at 1350 m + E (1350 m when the angle is 0).
    EXPECT_TRUE(HasLine(dom, {1350 * m + E, 0}, {1350 * m + E + 270 * m, 0}, 1e-9));
    const CDPoint P(750 * m + m * D * std::cos(a), -300 + m * D * std::sin(a));
    if (angle != 0.0)
    {
      EXPECT_TRUE(HasLine(dom, {750 * m, -300}, P, 1e-6));
    }
    // The sloped dimension: always 396.0667 m turned by −20°, its text following D.
    bool found = false;
    for (const CSkChain* ch : Of<CSkChain>(dom))
      if (ch->steps.size() == 1 && std::fabs(ch->steps[0].dLength - 396.0667 * m) < 1e-9)
      {
        found = true;
        EXPECT_EQ(ch->steps[0].strUpper, CProgramSettingMng::Comma(D));
        EXPECT_NEAR(ch->place.c, -std::sin(20 * M_PI / 180), 1e-9);
      }
    EXPECT_TRUE(found);
  }
}

TEST_F(AnchorDetailSheets, PlateSheetScalesAndRefusals)
{
  // On the type page the dimensions use the scale 20 whatever the caller's canvas uses.
  const CSkedra page = Plate(0, kSingle, 1.5, 0);
  const CSkedra sheet = Plate(0, kSingle, 1.5, 1);
  for (const CSkChain* ch : Of<CSkChain>(page))
    EXPECT_DOUBLE_EQ(ch->style.dScale, 20.0);
  for (const CSkChain* ch : Of<CSkChain>(sheet))
    EXPECT_DOUBLE_EQ(ch->style.dScale, 10.0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Plate(2, kSingle, 2.0).GetObjCount(), 0); // another arrangement
  EXPECT_EQ(Plate(0, 99, 2.0).GetObjCount(), 0);      // no record
  EXPECT_EQ(Plate(1, -1, 2.0).GetObjCount(), 0);
  for (const double m : {0.0, nan})
    EXPECT_EQ(Plate(1, kDouble, m).GetObjCount(), 0);
  EXPECT_EQ(Plate(0, kSingle, 2.0, 1, 0.0).GetObjCount(), 0); // no usable dimension scale
  Anchor(kSingle).m_dAngle = nan;
  EXPECT_EQ(Plate(0, kSingle, 2.0).GetObjCount(), 0);
}

// --- the strand sections ---------------------------------------------------------------------------

TEST_F(AnchorDetailSheets, SectionsStackDownwardsAtTheUnit)
{
  const CSkedra dom = Section(0, 0);
  const double R = 29 * 12.0;
  for (const double y : {0.0, -1218.0})
    EXPECT_TRUE(CircleAt(dom, {0, y}, R));
  EXPECT_TRUE(CircleAt(dom, {0, -2436.0}, 0.9 * R));
  const auto titles = Of<CSkText>(dom);
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0]->strText, "SECTION A-A");
  EXPECT_DOUBLE_EQ(titles[0]->p.y, 522.0);
  EXPECT_EQ(titles[2]->strText, "SECTION C-C");
  double lowest = 0;
  for (const CSkLine* l : Of<CSkLine>(dom))
    lowest = std::min({lowest, l->p1.y, l->p2.y});
  EXPECT_NEAR(lowest, -2853.6, kTol);
}

TEST_F(AnchorDetailSheets, ArrangementMovesOnlyTheCentres)
{
  const CSkedra down = Section(0, 1);
  const CSkedra side = Section(1, 1);
  ASSERT_EQ(down.GetObjCount(), side.GetObjCount());
  const double R = 29 * 12.0;
  // The entities of section n keep their offsets from its centre.
  const CDPoint shiftB = CDPoint(2.5 * R, 0) - CDPoint(0, -3.5 * R);
  const CDPoint shiftC = CDPoint(5 * R, 0) - CDPoint(0, -7 * R);
  const auto cd = Of<CSkCircle>(down);
  const auto cs = Of<CSkCircle>(side);
  ASSERT_EQ(cd.size(), cs.size());
  int moved = 0;
  for (std::size_t i = 0; i < cd.size(); ++i)
  {
    const CDPoint d = cs[i]->c - cd[i]->c;
    EXPECT_TRUE(Near(d, {0, 0}, 1e-9) || Near(d, shiftB, 1e-9) || Near(d, shiftC, 1e-9)) << i;
    moved += Near(d, {0, 0}, 1e-9) ? 0 : 1;
    EXPECT_DOUBLE_EQ(cs[i]->r, cd[i]->r);
  }
  EXPECT_GT(moved, 0);
}

TEST_F(AnchorDetailSheets, SectionLeadersFollowTheCanvasScale)
{
  for (const int bSheet : {0, 1})
  {
    SCOPED_TRACE(bSheet);
    const double L = bSheet == 0 ? 100.0 : 250.0;
    const CSkedra dom = Section(0, bSheet, 50.0);
    const auto leaders = Of<CSkLeader>(dom);
    ASSERT_EQ(leaders.size(), 10u);
    for (std::size_t i = 0; i + 1 < leaders.size(); ++i)
      EXPECT_DOUBLE_EQ(leaders[i]->dRise, L) << i;
    EXPECT_EQ(leaders.back()->strUpper, "GROUTING HOSE");
    EXPECT_DOUBLE_EQ(leaders.back()->dRise, 1.5 * L);
    EXPECT_EQ(leaders.back()->nCode, 7);
  }
}

TEST_F(AnchorDetailSheets, StrandsSitInTheDiagonalSlotsAndTheHoseAt180)
{
  const CSkedra dom = Section(0, 1);
  const double a = 72.0, b = 216.0, R = 348.0;
  for (int n = 0; n < 2; ++n)
  {
    const CDPoint c(0, -3.5 * R * n);
    for (int k = 0; k < 8; ++k)
    {
      const double t = 45.0 * k * M_PI / 180.0;
      const CDPoint P = c + CDPoint(std::cos(t), std::sin(t)) * b;
      const bool strand = k % 2 == 1 && (n == 1 || k == 3 || k == 7);
      SCOPED_TRACE(n * 10 + k);
      EXPECT_EQ(CircleAt(dom, P, a / 3, 1e-9) != nullptr, strand);
      EXPECT_EQ(CircleAt(dom, P, a, 1e-9) != nullptr, strand || k == 4);
    }
  }
}

// The bore, spacer, hose, sleeve and strands are the anchor's. A-A: bore, spacer core and hose (3
// circles), the spacer's eight slots (8 arcs, 8 x 2 sides + 8 outer lines = 24 lines) and two strands of
// 8 circles (16); B-B the same with four strands (32 circles); C-C: bore, the sleeve's two circles and the
// hose (4) and four strands (32). On the anchor's layer: 3 + 16 + 3 + 32 + 4 + 32 = 90 circles, 2 x 8 = 16
// arcs and 2 x 24 = 48 lines; on the centre layer 3 x 2 centre lines; on the dimension layer the ten
// leaders and the three titles. Nothing on the main-line or border layers.
TEST_F(AnchorDetailSheets, SectionsDrawTheAnchorOnItsLayer)
{
  using K = ESkedraKind;
  const std::map<std::pair<int, K>, int> expected = {{{KsarDraw::kEnvAnchor, K::Circle}, 90},
                                                     {{KsarDraw::kEnvAnchor, K::Arc}, 16},
                                                     {{KsarDraw::kEnvAnchor, K::Line}, 48},
                                                     {{36, K::Line}, 6},
                                                     {{40, K::Leader}, 10},
                                                     {{40, K::Text}, 3}};
  for (const int nArrange : {0, 1})
  {
    SCOPED_TRACE(nArrange);
    const CSkedra dom = Section(nArrange, 1);
    std::map<std::pair<int, K>, int> drawn;
    for (const CSkedraEntity& e : dom.GetEntities())
      ++drawn[{e.attr.nEnvCode, e.GetKind()}];
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(AnchorDetailSheets, SectionsWithoutAUsableUnitOrScale)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double d : {nan, std::numeric_limits<double>::infinity()})
  {
    CSkedra dom = Canvas(50.0);
    Figures().DrawSangseAnchorSection(&dom, d, 0, 1);
    EXPECT_EQ(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
  // A zero unit collapses the sections onto their centres; a zero scale gives leaders of length 0.
  for (const double s : {0.0, 50.0})
  {
    CSkedra dom = Canvas(s);
    Figures().DrawSangseAnchorSection(&dom, s == 0.0 ? 12.0 : 0.0, 0, 1);
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
  }
}

TEST_F(AnchorDetailSheets, SheetsLeaveTheCatalogueAndProjectUnchanged)
{
  ExpectDrawingLeavesDataUnchanged(m_project,
                                   [&]
                                   {
                                     CSkedra dom = Canvas();
                                     Figures().DrawSangseAnchorNaeha(&dom);
                                     for (const LONG t : {0, 1})
                                       Figures().DrawSangseAnchorPlate(&dom, t, t, 2.0, 1);
                                     Figures().DrawSangseAnchorSection(&dom, 12.0, 0, 0);
                                   });
}
