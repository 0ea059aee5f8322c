// Tests of the object walk, blocks (inserts, attributes, renames, the layer-0 rule), pictures, cursor
// marks and the hit test.
#include "CanvasKitchenSink.h"
#include "CanvasQuery.h"
#include "Geometry/Explode.h"

#include <gtest/gtest.h>

#include <set>

using ksar::test::EntitiesOfKind;

namespace
{

// Absolute tolerance, used only for the picked box; the other coordinates in these tests have to
// match exactly.
constexpr double kTol = 1e-9;

TEST(SkedraWalk, ObjectKindsAreFixed)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 1.0);
  std::set<int> kinds;
  for (const CSkedraEntity& e : canvas.GetEntities())
    kinds.insert(e.GetObjKind());
  // A set drops repeats, so this checks which kinds occur and not how many of each. It needs the
  // kitchen sink to draw at least one object of each kind, and fails if a kind is renumbered.
  EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // After the semantic explode only primitives, texts, terminators, inserts and pictures remain.
  canvas.ExplodeSemantic();
  // Without this, kinds 6, 7, 9 and 10 from the first walk would still be in the set and the
  // second comparison would fail.
  kinds.clear();
  for (const CSkedraEntity& e : canvas.GetEntities())
    kinds.insert(e.GetObjKind());
  EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5, 8}));
}

TEST(SkedraWalk, LayerSeparationStyleWalk)
{
  CSkedra canvas;
  CSkedraLook look;
  look.strLayer = "DRAW-40";
  canvas.SetLook(look);
  canvas.SetLineColor(3);
  canvas.DimMoveTo(0, 0, 0, "", 0, 1, 0);
  canvas.DimLineTo(100, 0, "", 1);
  canvas.ExplodeSemantic();
  CSkedraLayerDef target;
  target.strName = "OUT-62";
  canvas.AddLayer(target);
  int terminators = 0;
  // The walk runs from the end, so that removing object i leaves the indexes still to be visited
  // unchanged.
  for (int i = canvas.GetObjCount() - 1; i >= 0; --i)
  {
    CSkedraEntity& e = canvas.GetObj(i);
    if (e.GetObjKind() == kSkedraObjTerminator)
    {
      EXPECT_TRUE(e.HasRefFields());
      EXPECT_EQ(e.GetRefPoint().y, 8.0);
      canvas.Remove(i);
      ++terminators;
    }
    else
    {
      e.SetLayerName("OUT-62");
      e.SetColour(-1);
    }
  }
  // The one dimension segment from 0 to 100 has a terminator at each end. The count also proves
  // that the checks inside the loop ran at all.
  EXPECT_EQ(terminators, 2);
  for (const CSkedraEntity& e : canvas.GetEntities())
  {
    EXPECT_EQ(e.GetLayerName(), "OUT-62");
    EXPECT_EQ(e.GetColour(), -1);
  }
}

TEST(SkedraWalk, RenameBlockRenamesDefinitionAndEveryInsert)
{
  CSkedra canvas;
  CSkedra dot;
  dot.Circle(0, 0, 1, 1);
  canvas.AddBlockDef("CGDOT", dot, CDPoint());
  // Built on canvas, whose block table holds CGDOT. An insert of a name that is not found adds
  // nothing, and PAIR would then be empty.
  CSkedra nested(&canvas);
  nested.InsertBlock("CGDOT", CDPoint(1, 1));
  canvas.AddBlockDef("PAIR", nested, CDPoint());
  canvas.InsertBlock("cgdot", CDPoint(5, 5)); // names are case-insensitive
  canvas.InsertBlock("PAIR", CDPoint(9, 9));
  EXPECT_EQ(canvas.InsertBlock("NOPE", CDPoint()), nullptr); // unknown: nothing inserted
  // The inserts of "cgdot" and PAIR count; the refused one does not, and neither do the block
  // definitions.
  EXPECT_EQ(canvas.GetObjCount(), 2);

  ASSERT_TRUE(canvas.RenameBlock("CGDOT", "CXDOT"));
  EXPECT_EQ(canvas.GetBlocks().Find("CGDOT"), nullptr);
  ASSERT_NE(canvas.GetBlocks().Find("CXDOT"), nullptr);
  EXPECT_EQ(canvas.GetObj(0).GetBlockName(), "CXDOT");
  // This insert sits in another block's definition and not among the canvas's objects. If the
  // rename missed it, PAIR would refer to a name that no longer exists.
  EXPECT_EQ(canvas.GetBlocks().Find("PAIR")->entities[0].GetBlockName(), "CXDOT");
  EXPECT_FALSE(canvas.RenameBlock("MISSING", "X"));
  EXPECT_FALSE(canvas.RenameBlock("PAIR", "CXDOT")); // the new name is taken
  // The nested insert still draws after the rename.
  std::vector<CSkedraEntity> parts;
  ExplodeInsert(canvas.GetObj(1), canvas.GetBlocks(), parts);
  ASSERT_EQ(parts.size(), 1u);
  // The offsets of both levels add up: the outer insert at (9, 9) plus the nested one at (1, 1)
  // puts the circle's centre (0, 0) at (10, 10).
  EXPECT_EQ(parts[0].As<CSkCircle>()->c, CDPoint(10, 10));
}

// The block's three lines each stand for one case: layer "0" coloured by layer, colour by block,
// and a layer and colour of its own. The insert has layer SYM and colour 2, which no line of the
// block uses, so an inherited value can be told from a kept one.
TEST(SkedraWalk, InsertsTakeLayerZeroAndColourZeroFromTheInsert)
{
  CSkedra canvas;
  CSkedra symbol;
  symbol.LineTo(0, 0, 1, 0); // layer "0", by layer
  symbol.SetLineColor(0);
  symbol.LineTo(0, 0, 0, 1); // by block
  CSkedraLook own;
  own.strLayer = "OWN";
  symbol.SetLook(own);
  symbol.SetLineColor(4);
  symbol.LineTo(0, 0, 1, 1);
  CSkedraAttributeDef attr;
  attr.strTag = "NO";
  attr.strDefault = "?";
  canvas.AddBlockDef("S", symbol, CDPoint(), {attr});
  CSkedraLook insertLook;
  insertLook.strLayer = "SYM";
  canvas.SetLook(insertLook);
  canvas.SetLineColor(2);
  // The tag is written "no" here and "NO" in the definition, so the value reaches the text only if
  // tags are matched without regard to case.
  canvas.InsertBlock("S", CDPoint(10, 0), 2.0, 2.0, 0.0, {{"no", "42"}});
  std::vector<CSkedraEntity> parts;
  ExplodeInsert(canvas.GetObj(0), canvas.GetBlocks(), parts);
  // Three lines, then the attribute's text, which comes after the block's own entities.
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].attr.strLayer, "SYM");
  // By layer stays by layer and does not become the insert's colour 2; only colour 0 is replaced.
  EXPECT_EQ(parts[0].attr.nColour, -1);
  EXPECT_EQ(parts[1].attr.nColour, 2);
  EXPECT_EQ(parts[2].attr.strLayer, "OWN");
  EXPECT_EQ(parts[2].attr.nColour, 4);
  // The end point (1, 0) is scaled by 2 to (2, 0) and then moved by the insert's (10, 0).
  EXPECT_EQ(parts[0].As<CSkLine>()->p2, CDPoint(12, 0));
  ASSERT_TRUE(parts[3].As<CSkText>());
  EXPECT_EQ(parts[3].As<CSkText>()->strText, "42"); // the insert's value of the tag
}

TEST(SkedraWalk, PicturesReadOnlyTheirHeader)
{
  CSkedra canvas;
  EXPECT_TRUE(canvas.DrawPicture(ksar::test::TinyPng(), CDPoint(1, 1), 0.0, 10.0));
  const std::vector<BYTE> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00,
                                  0x0B, 0x08, 0x00, 0x30, 0x00, 0x40, 0x01, 0x01, 0x11, 0x00};
  EXPECT_TRUE(canvas.DrawPicture(jpeg, CDPoint(), 0.0, 0.0));
  EXPECT_FALSE(canvas.DrawPicture(std::vector<BYTE>{1, 2, 3}, CDPoint(), 1.0, 1.0));
  EXPECT_FALSE(canvas.DrawPicture("/nonexistent/picture.png", CDPoint(), 1.0, 1.0));
  // Neither refused picture left an object behind. An ASSERT, because the lines below read objects
  // 0 and 1.
  ASSERT_EQ(canvas.GetObjCount(), 2);
  const CSkPicture& png = *canvas.GetObj(0).As<CSkPicture>();
  EXPECT_EQ(png.nFormat, kSkedraPicturePng);
  EXPECT_EQ(png.u, CDPoint(2, 0)); // one unit per pixel where the width is 0
  EXPECT_EQ(png.v, CDPoint(0, 10));
  const CSkPicture& jpg = *canvas.GetObj(1).As<CSkPicture>();
  EXPECT_EQ(jpg.nFormat, kSkedraPictureJpeg);
  EXPECT_EQ(jpg.nPixelWidth, 64);
  EXPECT_EQ(jpg.nPixelHeight, 48);
}

TEST(SkedraWalk, CursorMarksAreAnOverlay)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 1.0);
  // Count and extent are taken before any mark is set, to show that marks are neither objects nor
  // part of the extent.
  const int count = canvas.GetObjCount();
  const CDRect extent = canvas.GetExtRect();
  canvas.STMakeCursor("흙막이벽"); // a text
  canvas.STMakeCursor("UP");       // a chain text
  canvas.STMakeCursor("L3");       // a leader text
  canvas.STMakeCursor("합계");     // a table cell
  canvas.STMakeCursor("ZERO");     // a height-0 text and a chain step's text that draws nothing
  EXPECT_EQ(canvas.GetCursorMarks().size(), 5u);
  EXPECT_EQ(canvas.GetObjCount(), count);
  EXPECT_EQ(canvas.GetExtRect().right, extent.right);
  // One call clears all five marks, not just the latest.
  canvas.DeleteCursor();
  EXPECT_TRUE(canvas.GetCursorMarks().empty());
}

TEST(SkedraWalk, PickFindsTheTopmostEntityNearThePoint)
{
  CSkedra canvas;
  canvas.LineTo(0, 0, 100, 0);
  canvas.SetTextAlignHorz(0);
  canvas.TextOut(10, -1, "PICK");
  canvas.Circle(50, 50, 10, 1);
  struct Case
  {
    const char* name;
    CDPoint point;
    int index;
  };
  // With a tolerance of 1, (80, 0.5) is half a unit from the line. (12, 0.2) is near the line as
  // well as in the text, and the text wins because it was drawn later. (52, 48) is about 2.8 from
  // the centre, so some 7 from the rim, and hits only because the circle is filled. No hit gives
  // -1.
  const Case cases[] = {{"on the line", CDPoint(80, 0.5), 0},
                        {"inside the text box over the line", CDPoint(12, 0.2), 1},
                        {"inside a filled circle", CDPoint(52, 48), 2},
                        {"nothing near", CDPoint(200, 200), -1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedraPick pick = canvas.Pick(c.point, 1.0);
    EXPECT_EQ(pick.nIndex, c.index);
  }
  const CSkedraPick circle = canvas.Pick(CDPoint(50, 50), 0.1);
  EXPECT_NEAR(circle.box.left, 40.0, kTol);
  // The box's bottom is its larger y: centre 50 plus radius 10.
  EXPECT_NEAR(circle.box.bottom, 60.0, kTol);
}

} // namespace
