// The deck load figures: the shared symbols and deck scheme, the six figures with the numbers of
// their layouts, and the governing values that draw nothing.
#include "DeckFigureList.h"
#include "PlanLines.h"

#include "Entry/KsarDBDrawStd.h"
#include "Sections/KsarDrawGen.h"

#include "Arrays/NumberArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace ksar::test;

namespace
{

// The texts of the canvas with their positions.
bool HasText(const CSkedraBase& dom, const CString& text, const CDPoint& at, double tol = 0.01)
{
  // Equal texts can occur several times in a figure, so one at the right place is enough. The
  // tolerance absorbs the rounded coordinates written in the cases.
  for (const CSkText& t : TextsEqual(dom, text))
    if ((t.p - at).GetLength() < tol)
      return true;
  return false;
}

int CountTexts(const CSkedraBase& dom, const CString& text)
{
  return static_cast<int>(TextsEqual(dom, text).size());
}

// The step texts of every chain on the side, chain after chain.
const CSkCircle* FindCircle(const CSkedraBase& dom, const CDPoint& centre)
{
  // Matches by centre alone and leaves the radius to the caller. The pointer refers into the
  // canvas, so it is valid only while that canvas lives; null means there is no such circle.
  for (const CSkedraEntity& e : dom.GetEntities())
    if (const CSkCircle* c = e.As<CSkCircle>(); c && (c->c - centre).GetLength() < 0.01)
      return c;
  return nullptr;
}

CDoubleArray Values(std::initializer_list<double> values)
{
  CDoubleArray out;
  for (const double v : values)
    out.Add(v);
  return out;
}

using Check = std::function<void(const CSkedra&)>;
using Draw = std::function<void(CKsarDrawGen&, CSkedra&)>;

// One figure: draw fills a canvas through the figure generator, and check then reads the finished
// canvas. The name doubles as the trace in failure messages.
struct SCase
{
  const char* name;
  Draw draw;
  Check check;
};

void RunCases(const std::vector<SCase>& cases)
{
  // One drawing object serves all cases of a test, while each case gets its own canvas. It is
  // built without a project, so the figures must manage without one.
  CKsarDBDrawStd std;
  for (const SCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom =
        DrawDeckFigure(std, {c.name, [&](CKsarDBDrawStd& s, CSkedra& d) { c.draw(*s.m_pDrawGen, d); }});
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    // A fatal assertion inside a check returns from that lambda only, so the remaining cases still
    // run.
    c.check(dom);
  }
}

} // namespace

TEST(LoadFigures, SymbolsAndDeckScheme)
{
  RunCases({
      {"the moving arrow from (0, 0) to (2000, 0), moved by 5500 in the bearing-beam figure",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBearingBeamLoad(&d, 1800, 6, 1); },
       [](const CSkedra& d)
       {
         // The head is an equilateral triangle of side 300 with its tip at 5500: its height is 300
         // · cos 30° = 259.8076 and its half base 150. The shaft is 2 · 200/3 thick and ends at
         // 5500 + 2000 = 7500, with the text over the middle.
         const double cx = 5500 + 259.8076211;
         EXPECT_TRUE(HasLine(d, {5500, 0}, {cx, 150}, 1e-4));
         EXPECT_TRUE(HasLine(d, {cx, 150}, {cx, -150}, 1e-4));
         EXPECT_TRUE(HasLine(d, {cx, -150}, {5500, 0}, 1e-4));
         EXPECT_TRUE(HasLine(d, {cx, -200.0 / 3}, {7500, -200.0 / 3}, 1e-4));
         EXPECT_TRUE(HasLine(d, {cx, 200.0 / 3}, {7500, 200.0 / 3}, 1e-4));
         EXPECT_TRUE(HasLine(d, {7500, 200.0 / 3}, {7500, -200.0 / 3}, 1e-4));
         EXPECT_TRUE(HasText(d, "이동하중", {6500, 200}));
       }},
      {"the simply supported beam, its uniform load and the girder's plates",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLoad(&d, 10, 1.5, 1); },
       [](const CSkedra& d)
       {
         // The legs of the fixed support are 300 long at 45 degrees: 300 / √2 = 212.132.
         EXPECT_TRUE(HasLine(d, {0, 0}, {212.132034, -212.132034}, 1e-5));
         EXPECT_TRUE(HasLine(d, {0, 0}, {-212.132034, -212.132034}, 1e-5));
         // The beam of 10 m is drawn 5000 long. The roller's centre lies one radius below the
         // axis, so the circle touches the beam from below.
         const CSkCircle* roller = FindCircle(d, {5000, -150});
         ASSERT_NE(roller, nullptr);
         EXPECT_DOUBLE_EQ(roller->r, 150);
         // Five load arrows at the quarter points of the 5000, the supports included. Each has its
         // tip on the beam at y = 0 and its shaft from 200 up to 500.
         for (const double x : {0.0, 1250.0, 2500.0, 3750.0, 5000.0})
         {
           EXPECT_TRUE(HasLine(d, {x, 500}, {x, 200})) << x;
           EXPECT_TRUE(HasLine(d, {x, 0}, {x - 100, 200})) << x;
         }
         EXPECT_TRUE(HasText(d, "1.500", {0, 650}));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Bottom), std::vector<CString>{"10.000"});
       }},
      {"a deck plate between the girders at 0 and 2000 with its five inner lines",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLiveLoad(&d, 2000); },
       [](const CSkedra& d)
       {
         EXPECT_TRUE(HasLine(d, {30, 0}, {1940, 0}));
         EXPECT_TRUE(HasLine(d, {30, 300}, {1940, 300}));
         EXPECT_TRUE(HasLine(d, {1940, 0}, {1940, 300}));
         for (const double y : {240.0, 180.0, 120.0, 60.0})
           EXPECT_TRUE(HasLine(d, {30, y}, {1940, y})) << y;
         EXPECT_TRUE(HasText(d, "복공판", {30 + 2000.0 / 3, -300}));
         // The web and bottom flange of the middle girder, its leader right of the flange.
         EXPECT_TRUE(HasLine(d, {1985, -30}, {1985, -1060}));
         EXPECT_TRUE(HasLine(d, {1850, -1060}, {2150, -1060}));
         const CSkedraEntity* leader = FindLeader(d, "주형보");
         ASSERT_NE(leader, nullptr);
         EXPECT_EQ(leader->As<CSkLeader>()->nCode, 4);
         // On the web, its rise out to 10 paper mm beside the flange.
         EXPECT_NEAR(leader->As<CSkLeader>()->p.x, 2015, 1e-9);
         // 135 is the way from the web's right face at 2015 to the flange edge at 2150. The sign
         // is negative for this code.
         EXPECT_NEAR(leader->As<CSkLeader>()->dRise, -(135 + kDeckFigureScale * 10), 1e-9);
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Bottom), (std::vector<CString>{"2.000", "2.000"}));
         // With s = 1 a wheel 1200 mm from the centre stands 1200 units away.
         EXPECT_TRUE(HasText(d, "P24r", {800, 1400}));
       }},
  });
}

TEST(LoadFigures, GirderFigures)
{
  RunCases({
      {"trucks across the girders, span 10 m: k 0.5, five lanes from 2600",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLoad(&d, 10, 1, 1); },
       [](const CSkedra& d)
       {
         // At k = 0.5 a truck 1.8 m wide takes 900 and the gap of 1.2 m takes 600, so lanes repeat
         // every 1500. The fifth starts at 2600 + 4 · 1500 = 8600 and ends at 9500.
         EXPECT_TRUE(HasLine(d, {2600, 500}, {9500, 500}));
         const double tops[5] = {1000, 1200, 1500, 1200, 1000};
         const char* labels[5] = {"P3", "P2", "P1", "P2", "P3"};
         for (int i = 0; i < 5; ++i)
         {
           const double x = 2600 + 1500 * i;
           EXPECT_TRUE(HasLine(d, {x, 500}, {x, tops[i]})) << x;
           EXPECT_TRUE(HasLine(d, {x + 900, 500}, {x + 900, tops[i]})) << x;
           EXPECT_TRUE(HasText(d, labels[i], {x + 450, tops[i] + 200})) << x;
         }
         // The second lane's right wheel over the right support.
         EXPECT_TRUE(HasLine(d, {5000, 500}, {5000, 1200}));
         const std::vector<CString> lanes = ChainTexts(d, ESkedraSide::Top);
         // Five truck widths and four gaps, named in real metres: 13.8 m in all, which at k = 0.5
         // is the 6900 between 2600 and 9500.
         EXPECT_EQ(lanes,
                   (std::vector<CString>{"1.8", "1.2", "1.8", "1.2", "1.8", "1.2", "1.8", "1.2", "1.8"}));
       }},
      {"trucks along the girders: the fixed picture moved beside the beam",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLoad(&d, 7, 1, 0); },
       [](const CSkedra& d)
       {
         EXPECT_TRUE(HasLine(d, {8000, 0}, {13600, 0}));
         EXPECT_TRUE(HasText(d, "Pf", {8000, 700}));
         EXPECT_TRUE(HasText(d, "Pr", {13600, 1700}));
         // In this mode the load value stands at x = 1500; with the trucks across the girders it
         // stands at x = 0.
         EXPECT_TRUE(HasText(d, "1.000", {1500, 650}));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Bottom),
                   (std::vector<CString>{"7.000", "4.2", "4.2", "2.8", "4.2", "4.2"}));
       }},
      {"live load at a spacing of 3000: four wheels and their ordinates",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLiveLoad(&d, 3000); },
       [](const CSkedra& d)
       {
         // The spacing of 3000 mm is drawn 2000 wide, so a millimetre is 2/3 of a unit. Measured
         // from the centre girder at 2000 the wheels are at −3000, −1200, 0 and +1800 mm, which
         // gives 0, 1200, 2000 and 3200.
         EXPECT_TRUE(HasText(d, "P18r", {0, 1400}));
         EXPECT_TRUE(HasText(d, "P24r", {1200, 1400}));
         EXPECT_TRUE(HasText(d, "P24r", {2000, 1400}));
         EXPECT_TRUE(HasText(d, "P24r", {3200, 1400}));
         // The sum over the three possible wheel labels rules out a fifth wheel anywhere in the
         // figure.
         EXPECT_EQ(CountTexts(d, "P24r") + CountTexts(d, "P18r") + CountTexts(d, "P13.5r"), 4);
         EXPECT_TRUE(HasText(d, "3.0/3.0", {0, -3800}));
         EXPECT_TRUE(HasText(d, "1.2/3.0", {1200, -3800}));
         EXPECT_TRUE(HasText(d, "1.8/3.0", {3200, -3800}));
         // The ordinate is 500 at the centre girder and falls to 0 one spacing away: 500 · (1 −
         // 1.2 / 3.0) = 300.
         EXPECT_TRUE(HasLine(d, {1200, -3000}, {1200, -3300}, 1e-6));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Top), (std::vector<CString>{"1.800", "1.200", "1.800"}));
       }},
      {"live load at a spacing of 1000: the centre wheel alone",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawJuhyeungLiveLoad(&d, 1000); },
       [](const CSkedra& d)
       {
         // The spacing is still drawn 2000 wide, now two units to the millimetre. A wheel 1200 mm
         // from the centre would be 2400 away, beyond the neighbouring girder, and is left out.
         EXPECT_EQ(CountTexts(d, "P24r") + CountTexts(d, "P18r") + CountTexts(d, "P13.5r"), 1);
         EXPECT_TRUE(HasLine(d, {2000, -3000}, {2000, -3500}));
         // A single wheel has no distance to a next one, so the figure has no upper chain.
         EXPECT_TRUE(ChainTexts(d, ESkedraSide::Top).empty());
       }},
  });
}

TEST(LoadFigures, BearingBeamFigures)
{
  RunCases({
      {"bearing-beam load at 1800 mm over 6 m: R 600",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBearingBeamLoad(&d, 1800, 6, 2.5); },
       [](const CSkedra& d)
       {
         for (const auto& [x, label] : {std::pair{8000.0, "P1"}, {8600.0, "P2"}, {9200.0, "P3"}})
         {
           EXPECT_TRUE(HasLine(d, {x, 0}, {x, 1500})) << x;
           EXPECT_TRUE(HasText(d, label, {x, 1700})) << x;
         }
         EXPECT_TRUE(HasText(d, "2.500", {1500, 650})) << "no project: the value without a unit";
         // The girder spacing is passed in millimetres and the pile spacing in metres, yet both
         // read in metres: 6 gives 6.000 and 1800 gives 1.800. The loads themselves stand 600
         // units apart.
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Bottom), (std::vector<CString>{"6.000", "1.800", "1.800"}));
       }},
      {"largest reactions at 3000 mm, trucks along: the right side stops at D 9000",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBearingBeamMaxAxialLoad(&d, 3000, 0); },
       [](const CSkedra& d)
       {
         // At 2/3 unit per mm the wheels to the right of the one at 2000 are 1200, 3000, 4200,
         // 6000 and 7200 mm away. Another step of 1800 would reach 9000, the limit itself, and the
         // count of eight below shows that no wheel stands there.
         const std::pair<double, const char*> wheels[] = {{0, "P18r"},      {800, "P24r"},  {2000, "P24r"},
                                                          {2800, "P18r"},   {4000, "P18r"}, {4800, "P13.5r"},
                                                          {6000, "P13.5r"}, {6800, "P24r"}};
         for (const auto& [x, label] : wheels)
           EXPECT_TRUE(HasText(d, label, {x, 1400})) << x;
         EXPECT_EQ(CountTexts(d, "P24r") + CountTexts(d, "P18r") + CountTexts(d, "P13.5r"), 8);
         EXPECT_TRUE(HasText(d, "P1", {2215, -1060}));
         EXPECT_TRUE(HasText(d, "P3", {8050, -6000}));
         EXPECT_TRUE(HasText(d, "최대 윤하중", {2000, -5700}));
         EXPECT_TRUE(HasLine(d, {2000, 1500}, {2000, -5500}));
         EXPECT_GE(CountTexts(d, "y1"), 3);
       }},
      {"largest reactions at 2000 mm, trucks across: the driving direction and two axles",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBearingBeamMaxAxialLoad(&d, 2000, 1); },
       [](const CSkedra& d)
       {
         EXPECT_TRUE(HasLine(d, {0, 800}, {1600, 800}));
         // The tip is at the left end, so the arrow points to the left; its barb is 200 long at 45
         // degrees, 200 / √2 = 141.42.
         EXPECT_TRUE(HasLine(d, {0, 800}, {141.42136, 941.42136}, 1e-4));
         EXPECT_TRUE(HasText(d, "차량진행방향", {800, 1000}));
         // A spacing of 2000 mm is drawn one to one, so the axles follow the chain directly: 2000
         // + 2800 = 4800 and 4800 + 4200 = 9000.
         EXPECT_TRUE(HasText(d, "Pr", {2000, 1400}));
         EXPECT_TRUE(HasText(d, "Pf", {4800, 1400}));
         EXPECT_TRUE(HasText(d, "Pr", {9000, 1400}));
         EXPECT_EQ(CountTexts(d, "Pf") + CountTexts(d, "Pr"), 3);
         EXPECT_TRUE(HasLine(d, {4800, 300}, {4800, 1000}));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Top), (std::vector<CString>{"2.800", "4.200"}));
       }},
  });
}

TEST(LoadFigures, MiddlePileFigures)
{
  // The spans 4000, 6000 and 4000 add up to 14000 mm, and the girder is drawn 5000 long whatever
  // their sum. The checks below capture k by reference, which holds because RunCases finishes
  // before it goes out of scope.
  const double k = 5000.0 / 14000.0;
  RunCases({
      {"live load with two spans draws nothing",
       [](CKsarDrawGen& g, CSkedra& d) {
         // The figure needs three spans and the four reactions of their supports. This case breaks
         // the first count and the next one the second.
         g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000}), Values({1, 2, 3, 4}), 9000, 0);
       },
       [](const CSkedra& d) { EXPECT_EQ(d.GetObjCount(), 0); }},
      {"live load with three reactions draws nothing",
       [](CKsarDrawGen& g, CSkedra& d) {
         g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({1, 2, 3}), 9000, 0);
       },
       [](const CSkedra& d) { EXPECT_EQ(d.GetObjCount(), 0); }},
      {"live load 4000/6000/4000, one truck",
       [](CKsarDrawGen& g, CSkedra& d) {
         g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({10, 20, 30, 40}), 9000, 0);
       },
       [&](const CSkedra& d)
       {
         EXPECT_NEAR(k, 0.357143, 1e-6);
         EXPECT_TRUE(HasLine(d, {0, 0}, {5000, 0}));
         // Here the supports shrink with the scale, 212.132 · k = 75.7614, whereas the single
         // girder's figure keeps them at full size.
         EXPECT_TRUE(HasLine(d, {0, 0}, {75.7614, -75.7614}, 1e-4));
         EXPECT_TRUE(HasLine(d, {3571.4286, 0}, {3571.4286 - 75.7614, -75.7614}, 1e-4));
         // The supports lie at 0, 4000, 10000 and 14000 mm, times k. Fixed ones and rollers
         // alternate, so the rollers are the second at 1428.57 and the fourth at 5000.
         for (const double x : {1428.5714, 5000.0})
         {
           const CSkCircle* roller = FindCircle(d, {x, -150 * k});
           ASSERT_NE(roller, nullptr) << x;
           EXPECT_NEAR(roller->r, 53.5714, 1e-4);
         }
         // Counting back from the axle at 9000 by 2800, 4200 and 4200 gives −2200 mm, which is
         // −785.7143 after scaling.
         EXPECT_TRUE(HasLine(d, {-785.7143, 0}, {-785.7143, 900 * k}, 1e-4)) << "off the girder, drawn";
         // The chain covers the girder and not the truck: it starts at the left end, meets the
         // axles at 2000, 6200 and 9000 mm and closes with 5.000 to the right end, 14 m in all.
         // The axle off the girder has no step.
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Top),
                   (std::vector<CString>{"2.000", "4.200", "2.800", "5.000"}));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Bottom), (std::vector<CString>{"4.000", "6.000", "4.000"}));
         EXPECT_TRUE(HasText(d, "Rar = 10.000", {0, -1800 * k - 100}));
         EXPECT_TRUE(HasText(d, "Rcr = 30.000", {3571.4286, -1800 * k - 300}));
         EXPECT_EQ(CountTexts(d, "Raf = 2.500"), 0);
       }},
      {"live load 4000/6000/4000, four trucks side by side",
       [](CKsarDrawGen& g, CSkedra& d) {
         g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({10, 20, 30, 40}), 9000, 1);
       },
       [&](const CSkedra& d)
       {
         EXPECT_TRUE(HasText(d, "Rar = 10.000", {0, -1800 * k - 100}));
         // A quarter of the reaction above it, 10 / 4. This second row appears with four trucks
         // only, and it pushes the third support's text down from −300 to −500.
         EXPECT_TRUE(HasText(d, "Raf = 2.500", {0, -1800 * k - 300}));
         EXPECT_TRUE(HasText(d, "Rcr = 30.000", {3571.4286, -1800 * k - 500}));
         // The first pair from 9000 − 10800 = −1800 mm, joined at 600·k.
         EXPECT_TRUE(HasLine(d, {-1800 * k, 600 * k}, {0, 600 * k}, 1e-6));
         // Pairs repeat every 3000 mm from −1800, so the third runs from 4200 to 6000 and its
         // label stands over the middle at 5100.
         EXPECT_TRUE(HasText(d, "P1", {5100 * k, 1700 * k}));
       }},
      {"any other mode: the girder and its supports",
       [](CKsarDrawGen& g, CSkedra& d) {
         g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, 6000, 4000}), Values({10, 20, 30, 40}), 9000, 2);
       },
       [](const CSkedra& d)
       {
         // The count separates this mode from the rejected input above, which leaves the canvas
         // empty.
         EXPECT_GT(d.GetObjCount(), 0);
         EXPECT_TRUE(TextsEqual(d, "Pf").empty());
         EXPECT_TRUE(ChainTexts(d, ESkedraSide::Top).empty());
       }},
      {"pile figure at 2000 mm, wheels across the deck",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBokgongMidPile_MaxAxialLoad(&d, 2000, 3000, 0); },
       [](const CSkedra& d)
       {
         // A spacing of 2000 mm is drawn one to one, so the differences between these positions
         // are the chain's steps: 1800, 1200 and then three times 1800.
         const std::pair<double, const char*> wheels[] = {{1000, "P18r"}, {2800, "P18r"}, {4000, "P24r"},
                                                          {5800, "P24r"}, {7600, "P18r"}, {9400, "P18r"}};
         for (const auto& [x, label] : wheels)
           EXPECT_TRUE(HasText(d, label, {x, 1400})) << x;
         EXPECT_EQ(CountTexts(d, "P24r") + CountTexts(d, "P18r") + CountTexts(d, "P13.5r"), 6);
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Top),
                   (std::vector<CString>{"1.800", "1.200", "1.800", "1.800", "1.800"}));
         EXPECT_TRUE(HasText(d, "G1", {4215, -860}));
         // The tip is the upper end, so this arrow points up, against the load arrows.
         EXPECT_TRUE(HasLine(d, {4000, -1300}, {3900, -1500}));
         EXPECT_NE(FindLeader(d, "중간파일"), nullptr);
       }},
      {"pile figure at 2000 mm, wheels along the deck",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBokgongMidPile_MaxAxialLoad(&d, 2000, 3000, 1); },
       [](const CSkedra& d)
       {
         EXPECT_TRUE(HasText(d, "Pr(후륜하중)", {0, 1400}));
         EXPECT_TRUE(HasText(d, "Pf(전륜하중)", {2800, 1400}));
         EXPECT_TRUE(HasText(d, "Pr(후륜하중)", {7000, 1400}));
         EXPECT_EQ(ChainTexts(d, ESkedraSide::Top), (std::vector<CString>{"2.800", "4.200"}));
         // With the wheels along the deck this label belongs to the girder at 0; with the wheels
         // across it belongs to the one at 4000. In both cases it stands 215 to the right of its
         // girder.
         EXPECT_TRUE(HasText(d, "G1", {215, -860}));
         // The fifth girder stands at 4 · 2000 = 8000.
         EXPECT_TRUE(HasLine(d, {8000, -1000}, {8000, -1300})) << "five girders";
       }},
      {"pile figure at 1500 mm: the second pile at 4000 + 1.3333 × 3000",
       [](CKsarDrawGen& g, CSkedra& d) { g.DrawBokgongMidPile_MaxAxialLoad(&d, 1500, 3000, 0); },
       [](const CSkedra& d)
       {
         // The spacing of 1500 mm is stretched to 2000 units, a factor of 1.3333, so the pile
         // spacing of 3000 mm becomes 4000 and the pile lands at 8000. The line is 30 wide about
         // it.
         EXPECT_TRUE(HasLine(d, {7985, -1500}, {8015, -1500}, 1e-6));
         const std::vector<CString> bottom = ChainTexts(d, ESkedraSide::Bottom);
         // front() on an empty vector is undefined, so a figure without a chain has to fail here.
         // The text below keeps the real 3.000 m despite the stretch.
         ASSERT_FALSE(bottom.empty());
         EXPECT_EQ(bottom.front(), "3.000");
       }},
  });
}

// A non-positive or non-finite governing value would put infinite coordinates into the canvas: the
// figure draws nothing.
TEST(LoadFigures, UnusableGoverningValuesDrawNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  CKsarDBDrawStd std;
  CKsarDrawGen& g = *std.m_pDrawGen;
  // Neither NaN nor infinity satisfies x <= 0, so a test of the sign alone would let both through.
  for (const double bad : {0.0, -2000.0, nan, inf})
  {
    SCOPED_TRACE(bad);
    // Each entry spoils one argument and keeps the others usable, so the empty canvas can be put
    // down to that argument. The list is rebuilt for each bad value because the lambdas refer to
    // it.
    const std::vector<std::pair<const char*, std::function<void(CSkedra&)>>> figures = {
        {"girder load", [&](CSkedra& d) { g.DrawJuhyeungLoad(&d, bad, 1, 1); }},
        {"girder live load", [&](CSkedra& d) { g.DrawJuhyeungLiveLoad(&d, bad); }},
        {"bearing beam, girder spacing", [&](CSkedra& d) { g.DrawBearingBeamLoad(&d, bad, 6, 1); }},
        {"bearing beam, pile spacing", [&](CSkedra& d) { g.DrawBearingBeamLoad(&d, 2000, bad, 1); }},
        {"largest reactions", [&](CSkedra& d) { g.DrawBearingBeamMaxAxialLoad(&d, bad, 0); }},
        {"pile live load, span",
         [&](CSkedra& d) {
           // The array lengths are right here, so it is the value of the middle span that has to
           // be rejected and not the number of entries.
           g.DrawBokgongMidPile_LiveLoad(&d, Values({4000, bad, 4000}), Values({1, 2, 3, 4}), 9000, 0);
         }},
        {"pile, girder spacing", [&](CSkedra& d) { g.DrawBokgongMidPile_MaxAxialLoad(&d, bad, 3000, 0); }},
        {"pile, pile spacing", [&](CSkedra& d) { g.DrawBokgongMidPile_MaxAxialLoad(&d, 2000, bad, 1); }},
    };
    for (const auto& [name, draw] : figures)
    {
      CSkedra dom;
      draw(dom);
      EXPECT_EQ(dom.GetObjCount(), 0) << name;
    }
  }
}

// The arrays are the caller's: the figure reads them and leaves them as they were.
TEST(LoadFigures, MiddlePileLiveLoadLeavesTheCallersArrays)
{
  CKsarDBDrawStd std;
  // Named variables instead of temporaries, so they can be read again after the call. Mode 1 also
  // prints quarters of the reactions; dividing in place would leave 10 in the last entry instead
  // of 40.
  CDoubleArray spans = Values({4000, 6000, 4000});
  CDoubleArray reactions = Values({10, 20, 30, 40});
  CSkedra dom;
  std.m_pDrawGen->DrawBokgongMidPile_LiveLoad(&dom, spans, reactions, 9000, 1);
  ASSERT_EQ(spans.GetSize(), 3);
  ASSERT_EQ(reactions.GetSize(), 4);
  EXPECT_EQ(spans[1], 6000);
  EXPECT_EQ(reactions[3], 40);
}
