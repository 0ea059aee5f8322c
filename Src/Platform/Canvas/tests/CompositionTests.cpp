// Tests of canvas composition: what a child inherits, merges, appends, deep copies and clearing.
#include "CanvasQuery.h"
#include "Dump/SkedraDump.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ksar::test::EntitiesOfKind;

namespace
{

CSkedraLook LookOf(int env, const char* layer)
{
  CSkedraLook look;
  look.nEnvCode = env;
  look.strLayer = layer;
  // The tests below expect this height of 4 back wherever no explicit height is in force. Colour
  // and line type stay at their defaults, which read as -1 on the entities.
  look.text.dHeight = 4.0;
  look.text.dWidthFactor = 0.8;
  return look;
}

TEST(SkedraComposition, ChildInheritsEverySetting)
{
  struct Case
  {
    const char* name;
    // Applied to the parent before the child is constructed, because a child takes its settings
    // over at construction.
    std::function<void(CSkedra&)> set;
    // Asked of the child alone; it tells whether the value set on the parent arrived.
    std::function<bool(const CSkedra&)> inherited;
  };
  // Setting the dimension scale also sets the line-type scale to ten times its value, so 3 gives
  // 30. The other cases read back the value that was set.
  const Case cases[] = {
      {"dimension scale", [](CSkedra& p) { p.SetScaleDim(50.0); },
       [](const CSkedra& c) { return c.GetScaleDim() == 50.0; }},
      {"line-type scale", [](CSkedra& p) { p.SetLTScale(7.0); },
       [](const CSkedra& c) { return c.GetLTScale() == 7.0; }},
      {"line-type scale follows the dimension scale", [](CSkedra& p) { p.SetScaleDim(3.0); },
       [](const CSkedra& c) { return c.GetLTScale() == 30.0; }},
      {"text height with its explicit bit",
       [](CSkedra& p)
       {
         // The explicit height comes first and the look, with its own height of 4, second: the
         // child must report 5 and also inherit the bit that makes 5 win.
         p.SetTextHeight(5.0);
         p.SetLook(LookOf(40, "A"));
       },
       [](const CSkedra& c) { return c.GetTextHeight(0) == 5.0 && c.GetSettings().bTextHeightExplicit; }},
      {"alignment", [](CSkedra& p) { p.SetTextAlignHorz(2); },
       [](const CSkedra& c) { return c.GetTextAlignHorz() == 2; }},
      {"width factor", [](CSkedra& p) { p.SetTextWidthFactor(0.7); },
       [](const CSkedra& c) { return c.GetTextWidthFactor() == 0.7; }},
      {"text angle", [](CSkedra& p) { p.SetTextAngle(30.0); },
       [](const CSkedra& c) { return c.GetSettings().dTextAngle == 30.0; }},
      {"line colour override", [](CSkedra& p) { p.SetLineColor(6); },
       [](const CSkedra& c) { return c.GetSettings().nLineColour == 6; }},
      {"text colour override", [](CSkedra& p) { p.SetTextColor(3); },
       [](const CSkedra& c) { return c.GetSettings().nTextColour == 3; }},
      {"look with its environment", [](CSkedra& p) { p.SetLook(LookOf(53, "TABLE")); },
       [](const CSkedra& c) { return c.GetLook().nEnvCode == 53 && c.GetLook().strLayer == "TABLE"; }},
      {"dimension side", [](CSkedra& p) { p.SetDirection("LEFT"); },
       [](const CSkedra& c) { return c.GetSettings().eDimSide == ESkedraSide::Left; }},
      {"extension gap", [](CSkedra& p) { p.SetDimExo(0.0); },
       [](const CSkedra& c) { return c.GetSettings().dDimExtGap == 0.0; }},
      {"row pitch", [](CSkedra& p) { p.SetDimRowPitch(10.0); },
       [](const CSkedra& c) { return c.GetDimExo() == 10.0; }},
      {"extension length", [](CSkedra& p) { p.SetDimVLen(4.0); },
       [](const CSkedra& c) { return c.GetSettings().dDimVLen == 4.0; }},
      {"oblique angle", [](CSkedra& p) { p.SetDimObq(30.0); },
       [](const CSkedra& c) { return c.GetSettings().dDimOblique == 30.0; }},
      {"chain cursor",
       [](CSkedra& p)
       {
         // On the RIGHT side steps run along y, so the cursor goes from (10, 20) to (10, 120). It
         // holds the measured point, not a point on the row line.
         p.SetDirection("RIGHT");
         p.DimMoveTo(10.0, 20.0, 2, "", 0, 1, 0);
         p.DimLineTo(100.0, 2, "", 1);
       },
       [](const CSkedra& c)
       {
         const CSkedraSettings& s = c.GetSettings();
         return s.bCursorValid && s.cursorEnd == CDPoint(10.0, 120.0) &&
                s.eCursorSide == ESkedraSide::Right && s.nCursorRow == 2;
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra parent;
    c.set(parent);
    const CSkedra child(&parent);
    EXPECT_TRUE(c.inherited(child));
    // Settings are inherited, drawn entities are not: the cursor case leaves a chain on the
    // parent, yet the child starts empty.
    EXPECT_EQ(child.GetObjCount(), 0);
  }
}

TEST(SkedraComposition, SettingsNeverCrossBetweenParentAndChild)
{
  CSkedra parent;
  parent.SetScaleDim(10.0);
  CSkedra child(&parent);
  child.SetScaleDim(20.0);
  child.SetLineColor(1);
  child.SetLook(LookOf(4, "PILE"));
  // Changed after the child was made, to show that the child holds values of its own and does not
  // look them up in the parent.
  parent.SetTextHeight(9.0);
  EXPECT_EQ(parent.GetScaleDim(), 10.0);
  // -1 stands for "no override" here, and for "no environment selected" in the look's code below.
  EXPECT_EQ(parent.GetSettings().nLineColour, -1);
  EXPECT_EQ(parent.GetLook().nEnvCode, -1);
  EXPECT_EQ(child.GetTextHeight(0), 4.0); // its own look's height, not the parent's later 9
  // A merge moves entities, never settings, and never writes the cursor back.
  child.DimMoveTo(0.0, 0.0, 0, "", 0, 1, 0);
  child.DimLineTo(50.0, 0, "", 1);
  parent << child;
  EXPECT_EQ(parent.GetScaleDim(), 10.0);
  // The child's own DimMoveTo gave it a valid cursor, but the parent has drawn no chain, so its
  // cursor must still be invalid after the merge.
  EXPECT_FALSE(parent.GetSettings().bCursorValid);
}

TEST(SkedraComposition, MergeMovesEntitiesInOrderAndEmptiesTheChild)
{
  CSkedra parent;
  parent.LineTo(0, 0, 1, 0);
  CSkedra child(&parent);
  child.SetLook(LookOf(40, "DIM"));
  child.LineTo(0, 0, 2, 0);
  child.Circle(0, 0, 3);
  parent << child;
  ASSERT_EQ(parent.GetObjCount(), 3);
  EXPECT_EQ(child.GetObjCount(), 0);
  EXPECT_EQ(parent.GetObj(1).GetKind(), ESkedraKind::Line);
  EXPECT_EQ(parent.GetObj(1).attr.nEnvCode, 40); // each entity keeps its own look
  EXPECT_EQ(parent.GetObj(0).attr.nEnvCode, -1);
  EXPECT_EQ(parent.GetObj(2).GetKind(), ESkedraKind::Circle);

  // A second merge hands over only what was drawn since.
  child.Rectangle(0, 0, 1, 1);
  // The first merge emptied the child, so this one adds a single entity, 3 + 1 = 4. Had the child
  // kept its content, the line and the circle would arrive twice.
  parent << child;
  EXPECT_EQ(parent.GetObjCount(), 4);
  // A rectangle is stored as one polyline, not as four lines.
  EXPECT_EQ(parent.GetObj(3).GetKind(), ESkedraKind::Polyline);
}

TEST(SkedraComposition, MergeBringsBlockAndLayerDefinitions)
{
  CSkedra parent;
  CSkedra child(&parent);
  CSkedraLayerDef layer;
  layer.strName = "SYM";
  layer.nColour = 3;
  child.AddLayer(layer);
  CSkedra symbol;
  symbol.Circle(0, 0, 1);
  child.AddBlockDef("DOT", symbol, CDPoint());
  ASSERT_NE(child.InsertBlock("DOT", CDPoint(5, 5)), nullptr);
  parent << child;
  // Layers are found by name regardless of case, so "sym" and "SYM" reach the same definition.
  ASSERT_NE(parent.FindLayer("sym"), nullptr);
  EXPECT_EQ(parent.FindLayer("SYM")->nColour, 3);
  EXPECT_NE(parent.GetBlocks().Find("DOT"), nullptr);
  // The child keeps its definitions, so it can insert again.
  EXPECT_NE(child.InsertBlock("DOT", CDPoint(6, 6)), nullptr);
}

TEST(SkedraComposition, MergesIntoAnEmptyCanvasKeepOrderChainIdsAndTheChildUsable)
{
  CSkedra parent;
  // The first round merges into an empty parent and the second into one that already has content;
  // both must give the same result.
  for (int i = 0; i < 2; ++i)
  {
    CSkedra child(&parent);
    child.LineTo(0, i, 1, i);
    child.DimMoveTo(0, 50, 0, "", 0, 1, 0);
    child.DimLineTo(10, 0, "", 1);
    parent << child;
    EXPECT_EQ(child.GetObjCount(), 0);
    // This line is drawn after the merge and goes away with the child at the end of the round, so
    // it does not count in the parent's total below.
    child.LineTo(0, 0, 5, 5); // the child draws on after its merge, as before
    EXPECT_EQ(child.GetObjCount(), 1);
  }
  // Each round hands over a line and then a chain: lines at 0 and 2, chains at 1 and 3. The y of
  // each line is its round number, which shows the order of the merges.
  ASSERT_EQ(parent.GetObjCount(), 4);
  EXPECT_EQ(parent.GetObj(0).As<CSkLine>()->p1.y, 0.0);
  EXPECT_EQ(parent.GetObj(2).As<CSkLine>()->p1.y, 1.0);
  const auto chains = EntitiesOfKind(parent, ESkedraKind::Chain);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_NE(chains[0]->As<CSkChain>()->nId, chains[1]->As<CSkChain>()->nId);
}

// A layer whose name matches apart from case is replaced in place: the parent's first entry takes
// over both the new spelling "wall" and colour 4. A name without a match is appended, so the table
// grows from one entry to two.
TEST(SkedraComposition, MergedLayersUpdateTheParentsByName)
{
  CSkedra parent;
  CSkedraLayerDef wall;
  wall.strName = "WALL";
  wall.nColour = 1;
  parent.AddLayer(wall);
  CSkedra child(&parent); // holds WALL at the parent's place
  CSkedraLayerDef recoloured = wall;
  recoloured.strName = "wall";
  recoloured.nColour = 4;
  child.AddLayer(recoloured);
  CSkedraLayerDef extra;
  extra.strName = "EXTRA";
  child.AddLayer(extra);
  parent << child;
  ASSERT_EQ(parent.GetLayers().size(), 2u);
  EXPECT_EQ(parent.GetLayers()[0].strName, "wall");
  EXPECT_EQ(parent.GetLayers()[0].nColour, 4);
  EXPECT_EQ(parent.GetLayers()[1].strName, "EXTRA");
}

TEST(SkedraComposition, LayerTablesNeverCrossBetweenCanvasesThatShareThem)
{
  // Children and copies start from their source's table; what each adds or recolours afterwards stays
  // its own.
  const auto layer = [](const char* name, int colour)
  {
    CSkedraLayerDef def;
    def.strName = name;
    def.nColour = colour;
    return def;
  };
  const auto names = [](const CSkedra& c)
  {
    CString text;
    // Writes the table as "name:colour;" in table order, so that one string comparison covers
    // names, colours, order and count. GetString is needed because a formatted argument for %s
    // must be a plain character pointer.
    for (const CSkedraLayerDef& def : c.GetLayers())
      text.AppendFormat("%s:%d;", def.strName.GetString(), def.nColour);
    return text;
  };
  CSkedra parent;
  parent.AddLayer(layer("WALL", 1));
  CSkedra child(&parent);
  // Taken while the table holds just WALL:1. All three canvases then add to their tables, and each
  // must end up with its own additions alone.
  CSkedra copy = parent;
  child.AddLayer(layer("WALL", 4));
  child.AddLayer(layer("EXTRA", 2));
  parent.AddLayer(layer("GROUND", 3));
  EXPECT_EQ(names(parent), "WALL:1;GROUND:3;");
  EXPECT_EQ(names(child), "WALL:4;EXTRA:2;");
  EXPECT_EQ(names(copy), "WALL:1;");

  // A grandchild that adds nothing changes nothing merged back; one that adds a layer adds it to its
  // parent only; a canvas appended to itself keeps its table.
  CSkedra quiet(&child);
  child << quiet;
  EXPECT_EQ(names(child), "WALL:4;EXTRA:2;");
  CSkedra adding(&child);
  adding.AddLayer(layer("NOTE", 5));
  child << adding;
  EXPECT_EQ(names(child), "WALL:4;EXTRA:2;NOTE:5;");
  EXPECT_EQ(names(parent), "WALL:1;GROUND:3;");
  // Here the table is read and updated by the same call; every name matches itself, so nothing is
  // added.
  parent += parent;
  EXPECT_EQ(names(parent), "WALL:1;GROUND:3;");
}

// Going out of scope does not merge a child. Its entities reach the parent through << and are lost
// without it.
TEST(SkedraComposition, UnmergedChildAddsNothing)
{
  CSkedra parent;
  {
    CSkedra child(&parent);
    child.LineTo(0, 0, 10, 10);
  }
  EXPECT_EQ(parent.GetObjCount(), 0);
}

TEST(SkedraComposition, CopyAndAppendAreDeep)
{
  // Held by pointer so that the source can be destroyed in the middle of the test. Whatever the
  // copies still borrowed from it would then be gone when the checks below read them.
  auto source = std::make_unique<CSkedra>();
  source->DrawPicture(std::vector<BYTE>{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                                        'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 3},
                      CDPoint(), 0.0, 0.0);
  CSkedra symbol;
  symbol.LineTo(0, 0, 1, 1);
  source->AddBlockDef("B", symbol, CDPoint());
  source->InsertBlock("B", CDPoint(2, 2));
  source->SetScaleDim(7.0);

  CSkedra copy;
  copy = *source;
  CSkedra appended;
  appended.LineTo(0, 0, 1, 0);
  appended += *source;
  EXPECT_EQ(source->GetObjCount(), 2); // the source keeps its content
  // The dump is taken while the source is alive and compared after its destruction, so a
  // difference would mean that the copy depended on it.
  const CString copyDump = DumpSkedra(copy);
  source.reset();

  EXPECT_EQ(copy.GetScaleDim(), 7.0);
  EXPECT_EQ(DumpSkedra(copy), copyDump);
  ASSERT_EQ(EntitiesOfKind(copy, ESkedraKind::Picture).size(), 1u);
  EXPECT_EQ(EntitiesOfKind(copy, ESkedraKind::Picture)[0]->As<CSkPicture>()->nPixelWidth, 4);
  EXPECT_NE(copy.GetBlocks().Find("B"), nullptr);
  // Its own line plus the source's picture and block insert: 1 + 2 = 3.
  EXPECT_EQ(appended.GetObjCount(), 3);
  EXPECT_NE(appended.GetBlocks().Find("B"), nullptr);
  EXPECT_EQ(appended.GetScaleDim(), 1.0); // += takes no settings
  EXPECT_FALSE(appended.IsExtEmpty());
}

TEST(SkedraComposition, AppendingACanvasToItselfDoublesIt)
{
  CSkedra canvas;
  canvas.LineTo(0, 0, 1, 0);
  // The list being read is also the list being extended. The append must stop at the content
  // present at the start, which makes 1 entity into 2.
  canvas += canvas;
  EXPECT_EQ(canvas.GetObjCount(), 2);
  // Merging normally empties its source; with source and target the same canvas, that would lose
  // the drawing.
  canvas << canvas; // merging into itself changes nothing
  EXPECT_EQ(canvas.GetObjCount(), 2);
}

TEST(SkedraComposition, ClearKeepsSettingsAndBlocks)
{
  CSkedra canvas;
  canvas.SetScaleDim(20.0);
  CSkedra symbol;
  symbol.LineTo(0, 0, 1, 1);
  canvas.AddBlockDef("B", symbol, CDPoint());
  canvas.LineTo(0, 0, 5, 5);
  // Clearing removes the drawn entities and resets the extents with them, while the scale and the
  // block definitions remain for further drawing.
  canvas.ClearEtt(1, 0);
  EXPECT_EQ(canvas.GetObjCount(), 0);
  EXPECT_TRUE(canvas.IsExtEmpty());
  EXPECT_EQ(canvas.GetScaleDim(), 20.0);
  EXPECT_NE(canvas.GetBlocks().Find("B"), nullptr);
}

// Terminators refer to their chain by id, so two chains with the same id on one canvas could not
// be told apart. The parent and the child each draw a chain before the merge, and the ids must
// differ afterwards.
TEST(SkedraComposition, MergedChainsGetIdsOfTheirOwn)
{
  CSkedra parent;
  parent.DimMoveTo(0, 0, 0, "", 0, 1, 0);
  parent.DimLineTo(10, 0, "", 1);
  CSkedra child(&parent);
  child.DimMoveTo(0, 50, 0, "", 0, 1, 0);
  child.DimLineTo(10, 0, "", 1);
  parent << child;
  const auto chains = EntitiesOfKind(parent, ESkedraKind::Chain);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_NE(chains[0]->As<CSkChain>()->nId, chains[1]->As<CSkChain>()->nId);
}

TEST(SkedraComposition, StateCallsReturnPreviousValuesAndRejectBadOnes)
{
  CSkedra canvas;
  EXPECT_EQ(canvas.SetScaleDim(0.0), 1.0); // 0 is accepted
  EXPECT_EQ(canvas.GetScaleDim(), 0.0);
  // A refused value still returns the current one, here 0, and changes nothing. Zero itself is
  // allowed, so the limit lies at negative and non-finite scales.
  EXPECT_EQ(canvas.SetScaleDim(-5.0), 0.0);
  EXPECT_EQ(canvas.SetScaleDim(std::nan("")), 0.0);
  EXPECT_EQ(canvas.GetScaleDim(), 0.0);
  EXPECT_EQ(canvas.Always(32.0), 0.0);
  EXPECT_EQ(canvas.SetLineColor(6), -1);
  EXPECT_EQ(canvas.SetLineColor(7), 6);
  EXPECT_EQ(canvas.SetTextColor(2), -1);
  // -1 is accepted as a value and takes the override away again; the call returns the 2 that was
  // in force.
  EXPECT_EQ(canvas.SetTextColor(-1), 2);
  canvas.SetScaleDim(50.0);
  canvas.SetTextHeight(3.0);
  // Argument 1 gives the height multiplied by the dimension scale, 3 * 50 = 150, and 0 gives it as
  // set. The scale had to be raised first, since it was still 0 from the calls above.
  EXPECT_EQ(canvas.GetTextHeight(1), 150.0);
  EXPECT_EQ(canvas.GetTextHeight(0), 3.0);
}

TEST(SkedraComposition, EnvironmentTextHeightAppliesOnlyWithoutAnExplicitHeight)
{
  CSkedra canvas;
  canvas.SetLook(LookOf(1, "T"));
  EXPECT_EQ(canvas.GetTextHeight(0), 4.0);
  canvas.SetTextHeight(7.0);
  canvas.SetLook(LookOf(2, "T"));
  EXPECT_EQ(canvas.GetTextHeight(0), 7.0);
  // Drops the explicit 7, so the height of the current look, 4, shows through again.
  canvas.UseEnvTextHeight();
  EXPECT_EQ(canvas.GetTextHeight(0), 4.0);
}

TEST(SkedraComposition, OverridesAndLooksReachTheEntities)
{
  CSkedra canvas;
  CSkedraLook look = LookOf(40, "DIM");
  look.nLineType = 3;
  canvas.SetLook(look);
  canvas.LineTo(0, 0, 1, 0);
  // The extra argument sets the line type of this one line; the next line is back at the look's 3.
  canvas.LineTo(0, 0, 1, 0, 5);
  canvas.SetLineColor(6);
  canvas.LineTo(0, 0, 1, 0);
  canvas.TextOut(0, 0, "T");
  canvas.SetTextColor(2);
  canvas.SetLook(LookOf(41, "OTHER")); // selecting an environment keeps the overrides
  canvas.TextOut(0, 0, "U");
  canvas.LineTo(0, 0, 1, 0);
  struct Case
  {
    const char* name;
    // The index follows the order of the calls above. Colour and line type are the values expected
    // on the entity, with -1 where neither an override nor the look gives one.
    int index, env, colour, lineType;
  };
  // Line and text colours are separate overrides: the text at index 3 ignores line colour 6. The
  // line type belongs to the look, so it falls to -1 with the second look, whereas the two colours
  // stay.
  const Case cases[] = {{"current look", 0, 40, -1, 3},
                        {"explicit line type", 1, 40, -1, 5},
                        {"line colour override", 2, 40, 6, 3},
                        {"text without a text override", 3, 40, -1, 3},
                        {"text colour survives a new environment", 4, 41, 2, -1},
                        {"line colour survives a new environment", 5, 41, 6, -1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedraEntity& e = canvas.GetObj(c.index);
    EXPECT_EQ(e.attr.nEnvCode, c.env);
    EXPECT_EQ(e.attr.nColour, c.colour);
    EXPECT_EQ(e.attr.nLineType, c.lineType);
  }
}

} // namespace
