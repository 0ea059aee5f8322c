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
       []
       {
         auto s = MakeSectionSheetSet();
         return DrawSectionPage(*s->h, FindSectionPage(*s->h, -1));
       },
       {"KS-35-WALE", "KS-37-STRUT", "KS-14-BRACKET", "KS-30-BEARING-BEAM"}},
      {"strut detail",
       []
       {
         auto d = MakeDetailSheetSet();
         return DrawDetailPage(*d, FindDetailPage(*d, "버팀보(1)"));
       },
       {"KS-35-WALE", "KS-37-STRUT", "KS-16-WALL-HPILE"}},
      {"raker detail",
       []
       {
         auto d = MakeDetailSheetSet();
         return DrawDetailPage(*d, FindDetailPage(*d, "레이커(1)"));
       },
       {"KS-35-WALE", "KS-14-BRACKET"}},
      {"standard sheet",
       []
       {
         auto s = MakeStandardSet();
         return DrawCategoryPage(*s->h, kCategoryPyojun, FindCategoryPage(*s->h, kCategoryPyojun, 0));
       },
       {"KS-35-WALE", "KS-30-BEARING-BEAM"}},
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
