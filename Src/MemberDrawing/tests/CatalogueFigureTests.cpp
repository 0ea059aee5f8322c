// The catalogue section figures on the test's section database: outline points, radii, dimension
// scales, leader lengths and the texts in drawing order, one table of named cases; then the sheet
// pile's mirror, the environments of outline and dimensions, and damaged rows.
#include "Catalogue/DrawKsarDBGeneral.h"

#include "SectionDbFixture.h"

#include "CanvasQuery.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{

// Whether the point is an end of a line, the centre of an arc or circle or the foot of a leader.
bool HasPoint(const CSkedraBase& dom, const CDPoint& p, double tol)
{
  for (const CSkedraEntity& e : dom.GetEntities())
  {
    // Both ends are tried, so a test names a corner without knowing which way its line was drawn.
    if (const CSkLine* l = e.As<CSkLine>(); l && (Near(l->p1, p, tol) || Near(l->p2, p, tol)))
      return true;
    if (const CSkArc* a = e.As<CSkArc>(); a && Near(a->c, p, tol))
      return true;
    if (const CSkCircle* c = e.As<CSkCircle>(); c && Near(c->c, p, tol))
      return true;
    // The foot of a leader counts too, so an expected point may be met by a dimension instead of
    // the outline.
    if (const CSkLeader* d = e.As<CSkLeader>(); d && Near(d->p, p, tol))
      return true;
  }
  return false;
}

// Only the radius is compared, not the centre. Where a radius must sit at a certain place, the
// case also has to list the arc's centre among its points.
bool HasRadius(const CSkedraBase& dom, double r, double tol)
{
  for (const CSkedraEntity& e : dom.GetEntities())
  {
    if (const CSkArc* a = e.As<CSkArc>(); a && std::fabs(a->r - r) <= tol)
      return true;
    if (const CSkCircle* c = e.As<CSkCircle>(); c && std::fabs(c->r - r) <= tol)
      return true;
  }
  return false;
}

// The non-empty texts of the chains and leaders in drawing order (upper, then lower).
std::vector<CString> DimTexts(const CSkedraBase& dom)
{
  std::vector<CString> out;
  // Empty strings are dropped here, so a collapsed figure, whose numbers are blank, is left with
  // its letters alone: "B", "T1", "H", "T2", "R1" for an H section.
  const auto add = [&out](const CString& s)
  {
    if (!s.IsEmpty())
      out.push_back(s);
  };
  // The entities are walked in drawing order and each chain step by step, upper text before lower.
  // The expected lists rely on that order: "B", "305" means the letter stands above the number.
  for (const CSkedraEntity& e : dom.GetEntities())
  {
    if (const CSkChain* c = e.As<CSkChain>())
      for (const CSkChainStep& s : c->steps)
      {
        add(s.strUpper);
        add(s.strLower);
      }
    if (const CSkLeader* l = e.As<CSkLeader>())
    {
      add(l->strUpper);
      add(l->strLower);
    }
  }
  return out;
}

// One figure with what it must contain. The texts must match completely, while the points and
// radii are a sample that has to be found among whatever else is drawn.
struct CatalogueCase
{
  const char* name;
  double canvasScale; // the caller's dimension scale
  // Receives the figure object and an empty canvas whose dimension scale is already set to
  // canvasScale.
  std::function<void(CDrawKsarDBGeneral&, CSkedra&)> draw;
  double dimScale;             // of every chain and leader
  std::vector<CString> texts;  // DimTexts
  std::vector<CDPoint> points; // HasPoint
  std::vector<double> radii;   // HasRadius
};

} // namespace

class CatalogueFigures : public SectionDbFixture
{
};

// The expected coordinates follow from the section's numbers. For the H 300x305 with web 11,
// flange 17 and radius 19, a fillet centre lies at x = 11 / 2 + 19 = 24.5 and y = 150 - 17 - 19 =
// 114. For the pipe the outer radius is 508 / 2 = 254 and the inner one 254 - 9.5 = 244.5. The
// factor 2.5 enlarges the diameter to 1270 but leaves the wall at 9.5, which gives 635 and 625.5.
TEST_F(CatalogueFigures, PartsNumbersOnTheFixtureRows)
{
  using G = CDrawKsarDBGeneral;
  // With scale flag 0 the H figure takes its dimension scale from its own diagonal: about 427.81 *
  // 0.016 = 6.85, whatever the canvas says.
  const double s0 = 2 * 0.008 * std::sqrt(305.0 * 305.0 + 300.0 * 300.0);
  // clang-format off
  const std::vector<CatalogueCase> cases = {
    {"H 300x305, scale flag 1 on scale 50", 50, [](G& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 0, 2, "", -1, 1); }, 5.0,
     {"B", "305", "T1", "11", "H", "300", "T2", "17", "19", "R1"},
     {{-152.5, -150}, {152.5, 150}, {5.5, 114}, {-5.5, -114}, {24.5, 114}, {-24.5, -114}, {24.5, -114}, {15, -123.5}}, {19}},
    {"H 300x305, scale flag 0", 50, [](G& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 0, 2, "", -1, 0); }, s0,
     {"B", "305", "T1", "11", "H", "300", "T2", "17", "19", "R1"}, {{152.5, 150}}, {19}},
    {"H pile table", 10, [](G& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 1, 1, "", -1, 1); }, 1.0,
     {"B", "305", "T1", "20", "H", "310", "T2", "20", "18", "R1"}, {{152.5, 155}}, {18}},
    {"H table 2 collapses", 10, [](G& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 2, 1, "", -1, 1); }, 1.0,
     {"B", "T1", "H", "T2", "R1"}, {{0, 0}}, {0}},
    {"H row -1 collapses", 10, [](G& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 0, -1, "", -1, 0); }, 0.0,
     {"B", "T1", "H", "T2", "R1"}, {{0, 0}}, {0}},
    {"I 300x150", 10, [](G& g, CSkedra& d) { g.DrawDataBaseISteel(&d, 1, "", -1); }, 335.41 / 145 * 2.5,
     {"B", "150", "H", "300", "T1", "10", "T2", "18.5", "9.5", "R2", "19", "R1"},
     {{65.5, 145.38}, {66.82, 135.97}, {75, 145.38}, {24, 110.77}, {21.36, 129.58}, {5, 110.77},
      {-66.82, -135.97}, {70.25, 140.63}, {14.5, -120.27}}, {9.5, 19}},
    {"equal angle 100x100", 10, [](G& g, CSkedra& d) { g.DrawDataBaseLSteel(&d, 0, 1, "", -1); }, 141.42 * 0.032,
     {"B", "100", "H", "100", "T", "10", "T", "10", "6", "R2", "12", "R1", "6", "R2"},
     {{44, 10}, {-40, 94}, {-28, 22}, {-50, 0}, {50, 0}, {-50, 100}}, {6, 12}},
    {"unequal angle 125x75", 10, [](G& g, CSkedra& d) { g.DrawDataBaseLSteel(&d, 1, 1, "", -1); },
     std::hypot(75.0, 125.0) * 0.032, {"B", "75", "H", "125", "T", "10", "T", "10", "5", "R2", "10", "R1", "5", "R2"},
     {{-37.5, 125}, {37.5, 0}}, {5, 10}},
    {"angle table 2 collapses", 10, [](G& g, CSkedra& d) { g.DrawDataBaseLSteel(&d, 2, 1, "", -1); }, 0.0,
     {"B", "H", "T", "T", "R2", "R1", "R2"}, {{0, 0}}, {0}},
    {"channel 300x90", 10, [](G& g, CSkedra& d) { g.DrawDataBaseCSteel(&d, 1, "", -1); }, 313.21 * 0.02,
     {"300", "H", "13", "T2", "13", "90", "B", "9", "T1", "7", "R2", "14", "R1"},
     {{83, 146.96}, {90, 146.96}, {83.61, 139.98}, {23, 120.63}, {21.78, 134.58}, {9, 120.63},
      {87.11, -142.90}, {14.78, 128.75}}, {7, 14}},
    {"sheet pile 400/125/13", 10, [](G& g, CSkedra& d) { g.DrawSheetPile(&d, 1, "", -1); },
     452.24 * 0.02, // the diagonal of both halves, claws included
     {"13", "T", "125", "H", "400", "B"},
     {{-192.70, 7.30}, {-207.30, -7.30}, {-195.88, -5.08}, {192.70, 7.30}, {0, 123.95}, {0, 112.29}}, {17.28}},
    {"pipe 508/9.5", 10, [](G& g, CSkedra& d) { g.DrawDataBaseOSteel(&d, 1, 1.0, 0); }, 25.4,
     {"508", "D", "9.5", "T"}, {{-304.8, 0}, {304.8, 0}, {0, 304.8}, {0, -304.8}, {0, 254}, {254, 0}}, {254, 244.5}},
    {"pipe, factor 2.5", 10, [](G& g, CSkedra& d) { g.DrawDataBaseOSteel(&d, 1, 2.5, 0); }, 63.5,
     {"1270", "D", "9.5", "T"}, {{0, 635}, {762, 0}}, {635, 625.5}},
    {"pipe row -1", 10, [](G& g, CSkedra& d) { g.DrawDataBaseOSteel(&d, -1, 1.0, 0); }, 0.0,
     {"D", "T"}, {{0, 0}}, {0}},
    {"pipe of the high-strength table", 10, [](G& g, CSkedra& d) { g.DrawDataBaseOSteel(&d, 1, 1.0, 1); }, 0.0,
     {"D", "T"}, {{0, 0}}, {0}},
  };
  // clang-format on
  for (const CatalogueCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    // This must come before the drawing, because the H figure with scale flag 1 derives its
    // dimension scale from it: 50 gives 5.0 and 10 gives 1.0. The other figures are expected to
    // ignore it, as with the pipe's 508 / 20 = 25.4.
    dom.SetScaleDim(c.canvasScale);
    c.draw(*m_std.m_pDrawDBGeneral, dom);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // The whole list is compared, so a missing, extra or reordered text fails the case.
    EXPECT_EQ(DimTexts(dom), c.texts);
    for (const CDPoint& p : c.points)
      EXPECT_TRUE(HasPoint(dom, p, 1e-2)) << "(" << p.x << ", " << p.y << ")";
    for (double r : c.radii)
      EXPECT_TRUE(HasRadius(dom, r, 1e-2)) << "radius " << r;
    // Counts the chains and leaders met below. Without the final check on it, a figure that lost
    // all its dimensions would pass, as the scale checks would never run.
    int dims = 0;
    for (const CSkedraEntity& e : dom.GetEntities())
    {
      if (const CSkChain* ch = e.As<CSkChain>())
      {
        ++dims;
        EXPECT_NEAR(ch->style.dScale, c.dimScale, 2e-3);
      }
      if (const CSkLeader* l = e.As<CSkLeader>())
      {
        ++dims;
        EXPECT_NEAR(l->style.dScale, c.dimScale, 2e-3);
        // Rise and shelf grow with the dimension scale: 35 each at scale 5, and 0 for a figure
        // collapsed to scale 0.
        EXPECT_NEAR(l->dRise, 7 * c.dimScale, 1e-2);
        EXPECT_NEAR(l->dShelf, 7 * c.dimScale, 1e-2);
      }
    }
    EXPECT_GT(dims, 0);
  }
}

// The comparison goes by position on the canvas, so it depends on the order of drawing as well as
// on the shapes: element i of the left half pairs with element i + 16.
TEST_F(CatalogueFigures, SheetPileRightHalfIsTheExactMirrorAndRowsStayApart)
{
  CSkedra dom;
  dom.SetScaleDim(10);
  m_std.m_pDrawDBGeneral->DrawSheetPile(&dom, 1, "", -1);
  // 16 elements of the left half, their 16 mirror images, then the three chains.
  ASSERT_EQ(dom.GetObjCount(), 35);
  for (int i = 0; i < 16; ++i)
  {
    SCOPED_TRACE(i);
    const CSkedraEntity& left = dom.GetObj(i);
    const CSkedraEntity& right = dom.GetObj(i + 16);
    if (const CSkLine* l = left.As<CSkLine>())
    {
      const CSkLine* r = right.As<CSkLine>();
      ASSERT_NE(r, nullptr);
      // Compared exactly, without a tolerance: the right half has to be the left one with the sign
      // of x changed, not a second calculation. The first end must also stay the first end.
      EXPECT_EQ(r->p1.x, -l->p1.x);
      EXPECT_EQ(r->p1.y, l->p1.y);
      EXPECT_EQ(r->p2.x, -l->p2.x);
    }
    else
    {
      const CSkArc* a = left.As<CSkArc>();
      const CSkArc* b = right.As<CSkArc>();
      // Whatever is not a line has to be an arc on both sides. The assertion stops the test before
      // either pointer is used.
      ASSERT_TRUE(a && b);
      EXPECT_EQ(b->c.x, -a->c.x);
      EXPECT_EQ(b->r, a->r);
    }
  }
  // The "T" and "H" chains start at the pan's top on rows 0 and 1.
  const CSkChain* t = FindChain(dom, ESkedraSide::Right, 0);
  const CSkChain* h = FindChain(dom, ESkedraSide::Right, 1);
  ASSERT_TRUE(t && h);
  EXPECT_NEAR(t->start.y, 123.95, 1e-2);
  // The sign belongs to the expectation: a chain of the right size running the opposite way fails.
  EXPECT_NEAR(h->steps.at(0).dLength, -125.0, 1e-9);
  EXPECT_NEAR(t->steps.at(0).dLength, -13.0, 1e-9);
}

// The environment code of every entity is checked, so an element added to a figure has to carry
// one of the expected codes as well.
TEST_F(CatalogueFigures, OutlinesInTheMemberEnvironmentDimensionsInTheirOwn)
{
  struct Case
  {
    const char* name;
    std::function<void(CDrawKsarDBGeneral&, CSkedra&)> draw;
  };
  const Case cases[] = {
      {"H", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawDataBaseHSteel(&d, 0, 1, "", -1, 0); }},
      {"I", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawDataBaseISteel(&d, 1, "", -1); }},
      {"angle", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawDataBaseLSteel(&d, 0, 1, "", -1); }},
      {"channel", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawDataBaseCSteel(&d, 1, "", -1); }},
      {"sheet pile", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawSheetPile(&d, 1, "", -1); }},
      {"pipe", [](CDrawKsarDBGeneral& g, CSkedra& d) { g.DrawDataBaseOSteel(&d, 1, 1.0, 0); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom;
    dom.SetScaleDim(10);
    // Code 57 acts as a marker. A figure that failed to set its own environment would leave it on
    // its entities, and none of the checks below accepts it.
    m_std.m_pPelmoOptionStd->SetEnvType(&dom, 57, 0, -1); // the caller's own environment is not used
    c.draw(*m_std.m_pDrawDBGeneral, dom);
    for (const CSkedraEntity& e : dom.GetEntities())
    {
      // Dimensions are sorted out first, then the lines of the pipe. The name is compared as a
      // std::string because comparing two char pointers would compare addresses.
      const bool dim = e.As<CSkChain>() || e.As<CSkLeader>();
      if (dim)
        EXPECT_EQ(e.attr.nEnvCode, 40);
      else if (e.As<CSkLine>() && c.name == std::string("pipe"))
        EXPECT_EQ(e.attr.nEnvCode, 36); // the centre lines
      else
        EXPECT_EQ(e.attr.nEnvCode, 4);
    }
  }
}

// The drawing object is default-constructed, without the fixture's database, and the three figures
// share one canvas.
TEST_F(CatalogueFigures, NoCatalogueDrawsCollapsedFiguresWithEmptyNumbers)
{
  CKsarDBDrawStd bare;
  CSkedra dom;
  bare.m_pDrawDBGeneral->DrawDataBaseHSteel(&dom, 0, 1, "", -1, 0);
  bare.m_pDrawDBGeneral->DrawDataBaseCSteel(&dom, 1, "", -1);
  bare.m_pDrawDBGeneral->DrawSheetPile(&dom, 1, "", -1);
  // Collapsed does not mean absent: entities must still be there, which also keeps the loop below
  // from passing on an empty canvas.
  EXPECT_GT(dom.GetObjCount(), 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);
  // The letters such as "T1" have at most two characters and no leading digit. "305" fails on
  // length, "11" on its first character. Reading t[0] needs a non-empty text, which DimTexts
  // guarantees.
  for (const CString& t : DimTexts(dom))
    EXPECT_TRUE(t.GetLength() <= 2 && !std::isdigit(static_cast<unsigned char>(t[0]))) << t.GetString();
}
