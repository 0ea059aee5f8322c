// Members on their own layers on every sheet kind: the sections, sides and brackets of wales, struts,
// piles and beams that the section, detail, standard and construction-sequence sheets draw lie on their
// member's layer, as in the plans, so switching a member's layer off in CAD hides it on every sheet.
#include "Details/DetailSheetFixture.h"
#include "General/GeneralSheetFixture.h"
#include "Sections/SectionSheetFixture.h"
#include "Standard/StandardSheetFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace ksar::test;

namespace
{
// The sheet's arcs per layer: every rolled section's outline has its four fillet arcs, and no other
// figure of these sheets draws an arc on the main-line layer.
std::map<CString, int> ArcsPerLayer(const SDrawnPage& page)
{
  std::map<CString, int> arcs;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (e.As<CSkArc>())
      ++arcs[e.GetLayerName()];
  return arcs;
}

// The entities of the sheet on the main-line layer, counted by kind.
std::map<ESkedraKind, int> MainLineKinds(const SDrawnPage& page)
{
  std::map<ESkedraKind, int> kinds;
  for (const CSkedraEntity& e : page.canvas.GetEntities())
    if (e.GetLayerName() == "KS-58-MAIN-LINE")
      ++kinds[e.GetKind()];
  return kinds;
}

SDrawnPage DesignSectionSheet()
{
  auto s = MakeSectionSheetSet();
  return DrawSectionPage(*s->h, FindSectionPage(*s->h, -1));
}

SDrawnPage DetailSheet(const char* szTitle)
{
  auto d = MakeDetailSheetSet();
  return DrawDetailPage(*d, FindDetailPage(*d, szTitle));
}

SDrawnPage LevelPlanSheet()
{
  auto h = MakeGeneralSheetSet();
  return DrawGeneralPage(*h, FindGeneralPage(*h, 0));
}

SDrawnPage StandardSheet()
{
  auto s = MakeStandardSet();
  return DrawCategoryPage(*s->h, kCategoryPyojun, FindCategoryPage(*s->h, kCategoryPyojun, 0));
}
} // namespace

TEST(MemberLayers, NoSheetKindLeavesAMemberOnTheMainLineLayer)
{
  const struct
  {
    const char* szSheet;
    std::function<SDrawnPage()> draw;
    std::vector<const char*> memberLayers; // each holds a member's outline on this sheet
  } cases[] = {
      {"design section",
       DesignSectionSheet,
       {"KS-35-WALE", "KS-37-STRUT", "KS-14-BRACKET", "KS-30-BEARING-BEAM"}},
      {"strut detail",
       [] { return DetailSheet("버팀보(1)"); },
       {"KS-35-WALE", "KS-37-STRUT", "KS-16-WALL-HPILE"}},
      {"raker detail", [] { return DetailSheet("레이커(1)"); }, {"KS-35-WALE", "KS-14-BRACKET"}},
      {"anchor detail",
       [] { return DetailSheet("앵커(1)"); },
       {"KS-38-ANCHOR", "KS-35-WALE", "KS-14-BRACKET"}},
      {"corner brace detail", [] { return DetailSheet("화타쐐기(1)"); }, {"KS-37-STRUT"}},
      {"rock bolt detail", [] { return DetailSheet("록볼트(1)"); }, {"KS-16-WALL-HPILE", "KS-41-ROCK-BOLT"}},
      {"standard sheet", StandardSheet, {"KS-35-WALE", "KS-30-BEARING-BEAM"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szSheet);
    const std::map<CString, int> arcs = ArcsPerLayer(c.draw());
    EXPECT_EQ(arcs.count("KS-58-MAIN-LINE"), 0u);
    for (const char* szLayer : c.memberLayers)
      EXPECT_GT(arcs.count(szLayer) ? arcs.at(szLayer) : 0, 0) << szLayer;
  }
}

// No member keeps a line, arc, circle or hatch on the main-line layer: what stays there on a sheet is
// the boring columns beside a cross section, whose drawing environment the section figures give them.
// The fixture's column has three strata (sand, weathered rock, soft rock), each a hatched box (one
// hatch, one closed polyline) with its name and N value; the column carries its name and its ground
// water mark. A cross section shows a column at its first and at its last side: 2 x 3 = 6 hatches and
// polylines, 2 x (3 x 2 + 1) = 14 texts and 2 inserts. The strut detail sheet draws no boring. The raker
// detail sheet keeps only the titles of its four construction steps there, the first of two lines:
// 2 + 1 + 1 + 1 = 5 texts; its raker, support pile, concrete block, wall pile, cap, fillers and plates
// are on their layers. The anchor detail sheet keeps nothing there: the anchor's load-bearing unit and
// the bore, spacer, hose, sleeve and strands of its sections are on the anchor's layer. Nor do the
// corner brace detail (wale, brace and strut stub, plates and stiffeners, with the hidden marks of the
// brace's corners and plate), the rock bolt detail (wall pile, bearing plate, bars and nuts), the
// girder bracing detail (deck plate, girders, angles, filler, stiffener and gusset plates), the bearing
// beam detail (piles, girders and their angles, bearing beams, piece brackets, deck plates, supporting
// angles) and the level plan, whose upper horizontal bracing is on its own layer.
TEST(MemberLayers, TheMainLineLayerKeepsOnlyTheBoringColumns)
{
  using K = ESkedraKind;
  const std::map<K, int> borings = {{K::Hatch, 6}, {K::Polyline, 6}, {K::Text, 14}, {K::Insert, 2}};
  const struct
  {
    const char* szSheet;
    std::function<SDrawnPage()> draw;
    std::map<K, int> mainLine;
  } cases[] = {
      {"design section", DesignSectionSheet, borings},
      {"strut detail", [] { return DetailSheet("버팀보(1)"); }, {}},
      {"raker detail", [] { return DetailSheet("레이커(1)"); }, {{K::Text, 5}}},
      {"anchor detail", [] { return DetailSheet("앵커(1)"); }, {}},
      {"corner brace detail", [] { return DetailSheet("화타쐐기(1)"); }, {}},
      {"rock bolt detail", [] { return DetailSheet("록볼트(1)"); }, {}},
      {"girder bracing detail", [] { return DetailSheet("주형브레이싱(1)"); }, {}},
      {"bearing beam detail", [] { return DetailSheet("주형받침보,복공피스브라켓(1)"); }, {}},
      {"level plan", LevelPlanSheet, {}},
      {"standard sheet", StandardSheet, borings},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szSheet);
    EXPECT_EQ(MainLineKinds(c.draw()), c.mainLine);
  }
}
