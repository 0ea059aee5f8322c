// Tests of DXF round trips: the kitchen sink written and read back in both versions keeps, per layer
// and kind, its counts, its extent and its texts; blocks with attributes, external references and
// pictures come back.
#include "CanvasKitchenSink.h"
#include "CanvasQuery.h"
#include "DxfCanvasReader.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{

// Entities per (layer, DXF type) of a written file.
std::map<std::string, int> Census(const std::string& dxf)
{
  // The key joins layer and type, as in "K-DIM/LINE", so an entity that moves to another layer
  // shows up even when the totals agree.
  std::map<std::string, int> counts;
  for (const CDxfEntity& e : ReadDxfBytes(dxf, "written").m_entities)
    ++counts[e.GetLayer().str() + "/" + e.m_strType.str()];
  return counts;
}

std::vector<std::string> TextsOf(const CSkedraBase& canvas)
{
  // Texts of height zero are left out because the writer never writes them, and empty ones are
  // skipped too. Sorting makes the comparison independent of drawing order, while repeated texts
  // stay in the list and still count.
  std::vector<std::string> texts;
  for (const CSkedraEntity& e : ksar::test::AllParts(canvas))
    if (const CSkText* t = e.As<CSkText>(); t && t->dHeight != 0.0 && !t->strText.IsEmpty())
      texts.push_back(t->strText.str());
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(DxfRoundTrip, KitchenSinkKeepsCountsExtentAndTexts)
{
  for (const char* version : {"AC1021", "AC1015"})
  {
    SCOPED_TRACE(version);
    ksar::test::TempDir dir;
    CSkedra sink;
    ksar::test::DrawKitchenSink(sink, 2.0);
    CDxfWriteOptions options;
    // Both versions are needed because they store text differently: AC1021 as UTF-8, AC1015 as
    // CP949 with escapes.
    options.strVersion = version;
    const std::string path = dir.File("sink.dxf");
    DxfWrite(sink, path.c_str(), options);
    const CSkedra read = DxfRead(path.c_str());

    // The extents are compared with a tolerance since coordinates pass through decimal text on the
    // way.
    const CSkedraExtent a = sink.GetExtent(), b = read.GetExtent();
    EXPECT_NEAR(a.dMinX, b.dMinX, 1e-6);
    EXPECT_NEAR(a.dMinY, b.dMinY, 1e-6);
    EXPECT_NEAR(a.dMaxX, b.dMaxX, 1e-6);
    EXPECT_NEAR(a.dMaxY, b.dMaxY, 1e-6);
    EXPECT_EQ(TextsOf(read), TextsOf(sink));
    // Written again, the file holds the same entities per layer and kind.
    EXPECT_EQ(Census(DxfWriteToString(read, options)), Census(DxfWriteToString(sink, options)));
    // Entities read carry environment -1 and the file's layers with their colours.
    for (const CSkedraEntity& e : read.GetEntities())
      EXPECT_EQ(e.attr.nEnvCode, -1);
    // Asserted, not just expected, because the next lines dereference the result.
    ASSERT_NE(read.FindLayer("K-DIM"), nullptr);
    EXPECT_EQ(read.FindLayer("K-DIM")->nColour, 3);
    EXPECT_NEAR(read.FindLayer("K-DIM")->dLineWeight, 0.25, 1e-12);
  }
}

TEST(DxfRoundTrip, BlocksAttributesExternalReferencesAndPictures)
{
  ksar::test::TempDir dir;
  CSkedra canvas;
  CSkedra symbol;
  symbol.Circle(0, 0, 5);
  symbol.LineTo(-5, 0, 5, 0);
  CSkedraAttributeDef tag;
  tag.strTag = "NO";
  tag.strPrompt = "번호";
  tag.strDefault = "1";
  tag.p = CDPoint(0, 6);
  tag.dHeight = 2.5;
  tag.nAlignH = 1;
  canvas.AddBlockDef("MARK", symbol, CDPoint(2, 0), {tag});
  // The referenced drawing is never created in the temporary folder, so writing and reading must
  // both work from the path alone.
  canvas.AddXrefBlock("BORDER", "borders/A1.dxf");
  canvas.InsertBlock("MARK", CDPoint(100, 100), 2.0, 2.0, 30.0, {{"NO", "흙7"}});
  canvas.InsertBlock("BORDER", CDPoint(0, 0));
  // A picture's bytes live in a file of their own beside the DXF. This test therefore goes through
  // the disk and not through DxfWriteToString.
  canvas.DrawPicture(ksar::test::TinyPng(), CDPoint(10, 10), 20.0, 30.0);
  const std::string path = dir.File("blocks.dxf");
  DxfWrite(canvas, path.c_str());
  const CSkedra read = DxfRead(path.c_str());

  const CSkedraBlockDef* mark = read.GetBlocks().Find("MARK");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->base, CDPoint(2, 0));
  // The two are the circle and the line; the attribute definition comes back in its own list and
  // must not be counted among the entities.
  EXPECT_EQ(mark->entities.size(), 2u);
  ASSERT_EQ(mark->attributes.size(), 1u);
  EXPECT_EQ(mark->attributes[0].strTag, "NO");
  EXPECT_EQ(mark->attributes[0].strPrompt, "번호");
  const CSkedraBlockDef* border = read.GetBlocks().Find("BORDER");
  ASSERT_NE(border, nullptr);
  EXPECT_TRUE(border->IsXref());
  EXPECT_EQ(border->strXrefPath, "borders/A1.dxf");

  const auto inserts = ksar::test::EntitiesOfKind(read, ESkedraKind::Insert);
  ASSERT_EQ(inserts.size(), 2u);
  const CSkInsert& i = *inserts[0]->As<CSkInsert>();
  EXPECT_EQ(i.strBlock, "MARK");
  EXPECT_NEAR(i.dAngle, 30.0, 1e-12);
  EXPECT_EQ(i.dScaleX, 2.0);
  ASSERT_EQ(i.attributes.size(), 1u);
  // The insert carries its own value, which must win over the default "1" of the definition.
  EXPECT_EQ(i.attributes[0].strValue, "흙7");

  const auto pictures = ksar::test::EntitiesOfKind(read, ESkedraKind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  const CSkPicture& p = *pictures[0]->As<CSkPicture>();
  EXPECT_EQ(*p.bytes, ksar::test::TinyPng());
  // The vectors u and v span the picture, so its width of 20 is in u.x and its height of 30 in
  // v.y.
  EXPECT_NEAR(p.u.x, 20.0, 1e-12);
  EXPECT_NEAR(p.v.y, 30.0, 1e-12);
  EXPECT_NEAR(read.GetExtRect().right, canvas.GetExtRect().right, 1e-6);
}

TEST(DxfRoundTrip, DxfInMergesIntoTheCanvasAndFiltersLayers)
{
  ksar::test::TempDir dir;
  CSkedra source;
  CSkedraLook a, b;
  a.strLayer = "KEEP";
  b.strLayer = "DROP";
  source.SetLook(a);
  source.LineTo(0, 0, 10, 0);
  source.SetLook(b);
  source.LineTo(0, 0, 0, 10);
  const std::string path = dir.File("layers.dxf");
  DxfWrite(source, path.c_str());

  CSkedra target;
  // The circle is there before the import and must keep index 0; what is read is appended after
  // it.
  target.Circle(0, 0, 1);
  CStringArray layers;
  // Lower case on purpose: the filter has to match the layer KEEP whatever the case.
  layers.Add("keep");
  CString error;
  EXPECT_TRUE(DxfIn(target, path.c_str(), &layers, &error));
  EXPECT_TRUE(error.IsEmpty());
  // One circle plus the single line on KEEP; the line on DROP is filtered out.
  ASSERT_EQ(target.GetObjCount(), 2);
  EXPECT_EQ(target.GetObj(1).GetLayerName(), "KEEP");
  // A null filter takes all layers, and no error string is asked for. Both lines are added, 2 + 2
  // = 4, although the line on KEEP is already there: importing again does not remove duplicates.
  EXPECT_TRUE(DxfIn(target, path.c_str(), nullptr));
  EXPECT_EQ(target.GetObjCount(), 4);
}

} // namespace
