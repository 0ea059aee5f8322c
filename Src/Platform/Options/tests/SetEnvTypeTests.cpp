// SetEnvType and SetEnvLType on a canvas: what the environment changes, what it leaves, sub-codes,
// misses, inheritance by children, explicit heights and colour overrides.
#include "PelmoOptionStd.h"

#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A canvas with every setting an environment must not touch set away from its default.
CSkedra MakeTunedCanvas()
{
  // Each value differs from the others, so a setting that ends up in the wrong field shows in the
  // checks as well as one that is reset.
  CSkedra canvas;
  canvas.SetScaleDim(50.0);
  canvas.SetLTScale(7.0);
  canvas.SetLineColor(3);
  canvas.SetTextColor(4);
  canvas.SetTextAlignHorz(2);
  canvas.SetTextAngle(30.0);
  return canvas;
}

// The look, the nominal text height and width factor, and the layer come from the environment. The
// six settings made by MakeTunedCanvas must come back exactly as they were set.
TEST(SetEnvType, AppliesTheLookAndLeavesScalesOverridesAlignmentAndAngle)
{
  const CPelmoOptionStd option;
  CSkedra canvas = MakeTunedCanvas();
  option.SetEnvType(&canvas, 55, 0, -1);

  const CPelmoEnvDef& def = *option.GetEnv(55);
  const CSkedraSettings& s = canvas.GetSettings();
  // What changes.
  EXPECT_EQ(s.look.nEnvCode, 55);
  EXPECT_EQ(s.look.strLayer, def.strLayer);
  // The look refers to the layer for its colour, so the colour of the definition is checked on the
  // layer below and not here.
  EXPECT_EQ(s.look.nColour, kSkedraColourByLayer);
  EXPECT_EQ(s.look.nLineType, def.nLineType);
  EXPECT_EQ(s.look.dLineWeight, def.dLineWeight);
  EXPECT_EQ(s.dTextHeight, 3.0);
  EXPECT_EQ(s.dTextWidthFactor, 0.85);
  const CSkedraLayerDef* layer = canvas.FindLayer(def.strLayer);
  // ASSERT ends the test on a missing layer, since the next checks dereference the pointer.
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->nColour, def.nColour);
  EXPECT_EQ(layer->nLineType, def.nLineType);
  // What does not.
  EXPECT_EQ(s.dScaleDim, 50.0);
  // An explicit line type scale stands by itself. Without one it follows the dim scale, as the
  // table in TheCallersSetUpsBeforeAndAfterSelection shows.
  EXPECT_EQ(canvas.GetLTScale(), 7.0);
  EXPECT_EQ(s.nLineColour, 3);
  EXPECT_EQ(s.nTextColour, 4);
  EXPECT_EQ(s.nTextAlignH, 2);
  EXPECT_EQ(s.dTextAngle, 30.0);
  EXPECT_EQ(option.GetEnvMissCount(), 0);
}

// For code 18 only sub-code 5 gives another line type; 3 and -1 must give the same one as 0.
TEST(SetEnvType, SubCodeFiveSelectsTheDashedVariantOthersActAsZero)
{
  struct Case
  {
    const char* name;
    LONG sub;
    int lineType;
  };
  const Case cases[] = {{"sub-code 0", 0, 0}, {"sub-code 5 dashed", 5, 5}, {"sub-code 3 as 0", 3, 0},
                        {"sub-code -1 as 0", -1, 0}};
  const CPelmoOptionStd option;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new canvas for each case, so that no line type is left over from the case before.
    CSkedra canvas;
    option.SetEnvType(&canvas, 18, c.sub, -1);
    EXPECT_EQ(canvas.GetLook().nLineType, c.lineType);
    // The layer keeps its own line type either way.
    EXPECT_EQ(canvas.FindLayer(option.GetEnv(18)->strLayer)->nLineType, 0);
  }
}

TEST(SetEnvType, UnknownCodeOrNullCanvasChangesNothingAndIsCounted)
{
  const CPelmoOptionStd option;
  CSkedra canvas = MakeTunedCanvas();
  // A known code comes first, so the snapshot holds a selected environment and its layer, not just
  // the tuned canvas.
  option.SetEnvType(&canvas, 40, 0, -1);
  const CSkedraSettings before = canvas.GetSettings();
  const auto layersBefore = canvas.GetLayers();

  option.SetEnvType(&canvas, 63, 0, -1);
  option.SetEnvType(&canvas, -1, 0, -1);
  // Code 40 is known, so this miss can only come from the null canvas. With 63 and -1 it makes the
  // three counted below; the successful selection above adds none.
  option.SetEnvType(nullptr, 40, 0, -1);
  EXPECT_EQ(canvas.GetSettings(), before);
  EXPECT_EQ(canvas.GetLayers(), layersBefore);
  EXPECT_EQ(option.GetEnvMissCount(), 3);
}

TEST(SetEnvType, ChildrenBuiltLaterInheritExistingOnesDoNot)
{
  const CPelmoOptionStd option;
  CSkedra canvas;
  option.SetEnvType(&canvas, 57, 0, -1);
  // A child takes over the parent's state when it is built, so this one keeps 57 although the
  // parent goes on to 40. With a live link to the parent it would report 40.
  CSkedra before(&canvas);
  option.SetEnvType(&canvas, 40, 0, -1);
  CSkedra after(&canvas);
  EXPECT_EQ(before.GetLook().nEnvCode, 57);
  EXPECT_EQ(after.GetLook().nEnvCode, 40);
  EXPECT_NE(after.FindLayer(option.GetEnv(40)->strLayer), nullptr);
}

// The environment's height is multiplied by the option's text scale, an explicit height is not.
// For code 55, 3.0 times 2.0 gives 6.0, while an explicit 5.0 stays 5.0 at the same scale.
// UseEnvTextHeight drops the explicit height, and the scaled 6.0 comes back.
TEST(SetEnvType, ExplicitHeightWinsAndIsNeverScaled)
{
  struct Case
  {
    const char* name;
    double explicitHeight; // < 0: none
    bool useEnvAfter;      // UseEnvTextHeight after the explicit height
    double textScale;
    double expected;
  };
  // clang-format off
  const Case cases[] = {
    {"environment height",                       -1.0, false, 1.0, 3.0},
    {"environment height times the text scale",  -1.0, false, 2.0, 6.0},
    {"explicit height before selection stays",    5.0, false, 1.0, 5.0},
    {"explicit height is not scaled",             5.0, false, 2.0, 5.0},
    {"back to the environment height",            5.0, true,  2.0, 6.0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CPelmoOptionStd option;
    option.SetScaleText(c.textScale);
    CSkedra canvas;
    canvas.SetScaleDim(10.0);
    // A negative value in the table leaves the canvas without an explicit height.
    if (c.explicitHeight >= 0.0)
      canvas.SetTextHeight(c.explicitHeight);
    option.SetEnvType(&canvas, 55, 0, -1);
    if (c.useEnvAfter)
      canvas.UseEnvTextHeight();
    EXPECT_EQ(canvas.GetTextHeight(), c.expected);
    // With the argument 1 the height is multiplied by the dim scale of 10, so the 6.0 cases must
    // give 60.0 here.
    EXPECT_EQ(canvas.GetTextHeight(1), c.expected * 10.0);
  }
}

TEST(SetEnvType, ColourOverridesSurviveAndColourTheEntities)
{
  const CPelmoOptionStd option;
  CSkedra canvas;
  canvas.SetLineColor(1);
  option.SetEnvType(&canvas, 4, 0, -1);
  canvas.LineTo(0.0, 0.0, 10.0, 0.0);
  // -1 removes the override. The first line still has colour 1, because an entity keeps the colour
  // that was in force when it was drawn.
  canvas.SetLineColor(-1);
  option.SetEnvType(&canvas, 4, 0, -1);
  canvas.LineTo(0.0, 1.0, 10.0, 1.0);
  ASSERT_EQ(canvas.GetObjCount(), 2);
  EXPECT_EQ(canvas.GetObj(0).attr.nColour, 1);
  EXPECT_EQ(canvas.GetObj(1).attr.nColour, kSkedraColourByLayer);
  EXPECT_EQ(canvas.GetObj(1).attr.strLayer, option.GetEnv(4)->strLayer);
}

// Where a row sets no line type scale, ten times the dim scale is expected: 150 gives 1500, 1
// gives 10, and 25s with s = 2 gives 500. An explicit scale such as 15s = 30 is kept.
TEST(SetEnvType, TheCallersSetUpsBeforeAndAfterSelection)
{
  const CPelmoOptionStd option;
  const double s = 2.0;
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> before; // on the child, before the environment
    LONG code;
    std::function<void(CSkedra&)> after;  // after it
    double textHeight;                    // nominal
    double dimScale;
    double ltScale;
    int lineColour;
  };
  // clang-format off
  const Case cases[] = {
    {"deck table: scale 150 then 55",        [](CSkedra& c) { c.SetScaleDim(150.0); },        55, nullptr, 3.0,      150.0,    1500.0, -1},
    {"strut detail text: height 25s kept",   [s](CSkedra& c) { c.SetTextHeight(25.0 * s); },   43, nullptr, 25.0 * s, 1.0,      10.0,   -1},
    {"strut detail outline: LT scale 15s",   [s](CSkedra& c) { c.SetLTScale(15.0 * s); },      58, nullptr, 2.5,      1.0,      15.0 * s, -1},
    {"strut detail chains: dim scale 25s",   [s](CSkedra& c) { c.SetScaleDim(25.0 * s); },     40, nullptr, 2.5,      25.0 * s, 250.0 * s, -1},
    {"wall figure text: 10 x main height",   [](CSkedra& c) { c.SetTextHeight(10.0 * 2.5); },  4,  nullptr, 25.0,     1.0,      10.0,   -1},
    {"lagging child: colour 7 then 16",      [](CSkedra& c) { c.SetLineColor(7); },            16, nullptr, 2.5,      1.0,      10.0,   7},
    {"bolt: 50 then colour 4",               nullptr,                                          50, [](CSkedra& c) { c.SetLineColor(4); }, 2.5, 1.0, 10.0, 4},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra caller;
    CSkedra child(&caller);
    // An empty std::function tests false, so a row can leave out either step.
    if (c.before)
      c.before(child);
    option.SetEnvType(&child, c.code, 0, -1);
    if (c.after)
      c.after(child);
    EXPECT_EQ(child.GetTextHeight(), c.textHeight);
    EXPECT_EQ(child.GetScaleDim(), c.dimScale);
    EXPECT_EQ(child.GetLTScale(), c.ltScale);
    // A line is drawn because the override is checked on the entity's attributes, where it is
    // resolved against the layer colour.
    child.LineTo(0.0, 0.0, 1.0, 0.0);
    EXPECT_EQ(child.GetObj(0).attr.nColour, c.lineColour);
    EXPECT_EQ(child.GetObj(0).attr.strLayer, option.GetEnv(c.code)->strLayer);
  }
}

TEST(SetEnvLType, ChangesOnlyTheLineType)
{
  const CPelmoOptionStd option;
  CSkedra canvas;
  option.SetEnvType(&canvas, 55, 0, -1);
  // Code 55 brings a width factor of 0.85, so 0.7 would be lost if SetEnvLType applied the whole
  // environment again.
  canvas.SetTextWidthFactor(0.7);
  canvas.SetDimRowPitch(12.0);
  // Comparing the whole settings with one field edited also catches a side effect on the others.
  CSkedraSettings expected = canvas.GetSettings();
  expected.look.nLineType = 3;
  option.SetEnvLType(&canvas, 3);
  EXPECT_EQ(canvas.GetSettings(), expected);
}

} // namespace
