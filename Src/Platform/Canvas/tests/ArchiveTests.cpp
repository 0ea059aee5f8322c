// Tests of the canvas stream: a golden byte stream of the kitchen sink, lossless reloads and the
// corrupt-input table (each case a clean exception and an unchanged canvas).
#include "StreamBytes.h"
#include "CanvasKitchenSink.h"
#include "Cp949.h"
#include "Dump/SkedraDump.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

using ksar::test::Bytes;
using ksar::test::LoadInto;
using ksar::test::Stored;

namespace
{

void PutInt32(Bytes& bytes, std::size_t at, std::int32_t value)
{
  const Bytes image = ksar::test::Int32Bytes(value);
  std::copy(image.begin(), image.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

TEST(SkedraArchive, KitchenSinkStreamMatchesItsGoldenAndReloads)
{
  CSkedra canvas;
  ksar::test::DrawKitchenSink(canvas, 2.0);
  const Bytes bytes = Stored(canvas);
  const ksar::test::GoldenResult r = ksar::test::CompareWithGolden(
      KSAR_TEST_DATA_DIR, "kitchen_sink_canvas.bin", std::string(bytes.begin(), bytes.end()));
  EXPECT_TRUE(r.bMatches) << r.strMessage;

  CSkedra reloaded;
  LoadInto(reloaded, bytes);
  CSkedraDumpOptions exploded;
  exploded.bExploded = true;
  EXPECT_EQ(DumpSkedra(reloaded), DumpSkedra(canvas));
  EXPECT_EQ(DumpSkedra(reloaded, exploded), DumpSkedra(canvas, exploded));
  EXPECT_EQ(reloaded.GetSettings(), canvas.GetSettings());
  EXPECT_EQ(reloaded.GetLayers(), canvas.GetLayers());
  EXPECT_TRUE(reloaded.GetBlocks() == canvas.GetBlocks());
  EXPECT_EQ(Stored(reloaded), bytes);
}

TEST(SkedraArchive, RescaleMarksAndBytesThatAreNotCp949Survive)
{
  CSkedra canvas;
  CSkedraLook look;
  // A stored key that is not valid CP949 (the single byte 0xFF), as it reads into the program.
  const CString key(Cp949ToUtf8("\xFF"));
  look.strLayer = key;
  canvas.SetLook(look);
  canvas.LineTo(0, 0, 1, 1);
  canvas.RedrawByScale(2.0, 1);
  CSkedra reloaded;
  LoadInto(reloaded, Stored(canvas));
  EXPECT_EQ(reloaded.GetObj(0).attr.strLayer, key);
  EXPECT_TRUE(reloaded.GetObj(0).bRescaled);
  EXPECT_EQ(Stored(reloaded), Stored(canvas));
}

TEST(SkedraArchive, LoadedLayerNamesThatRepeatIgnoringCaseMergeIntoTheFirst)
{
  // A stream whose layers are "ABC" (colour 1) and "abc" (colour 2): written as "ABC" and "XYZ".
  CSkedra source;
  CSkedraLayerDef layer;
  layer.strName = "ABC";
  layer.nColour = 1;
  source.AddLayer(layer);
  layer.strName = "XYZ";
  layer.nColour = 2;
  source.AddLayer(layer);
  Bytes bytes = Stored(source);
  const auto at = std::search(bytes.begin(), bytes.end(), "XYZ", "XYZ" + 3);
  ASSERT_NE(at, bytes.end());
  std::copy_n("abc", 3, at);
  CSkedra loaded;
  LoadInto(loaded, bytes);
  ASSERT_EQ(loaded.GetLayers().size(), 2u);

  // A child holds both at the loaded canvas's places; merging it adds each by name, so "abc"
  // replaces the first match.
  CSkedra child(&loaded);
  loaded << child;
  ASSERT_EQ(loaded.GetLayers().size(), 2u);
  EXPECT_EQ(loaded.GetLayers()[0].strName, "abc");
  EXPECT_EQ(loaded.GetLayers()[0].nColour, 2);
}

// A canvas holding a block cycle in its stream: CCCC, BBBB inserting CCCC, AAAA inserting BBBB, with
// the insert of CCCC in BBBB renamed to AAAA.
Bytes CycleStream()
{
  CSkedra canvas;
  CSkedra plain;
  plain.LineTo(0, 0, 1, 0);
  canvas.AddBlockDef("CCCC", plain, CDPoint());
  CSkedra b;
  b.AddBlockDef("CCCC", plain, CDPoint());
  b.InsertBlock("CCCC", CDPoint());
  canvas.AddBlockDef("BBBB", b, CDPoint());
  CSkedra a(&canvas);
  a.InsertBlock("BBBB", CDPoint());
  canvas.AddBlockDef("AAAA", a, CDPoint());
  Bytes bytes = Stored(canvas);
  const char* name = "CCCC";
  int seen = 0;
  for (std::size_t i = 0; i + 4 <= bytes.size(); ++i)
    if (std::memcmp(bytes.data() + i, name, 4) == 0 && ++seen == 2)
    {
      std::memcpy(bytes.data() + i, "AAAA", 4);
      break;
    }
  return bytes;
}

TEST(SkedraArchive, CorruptStreamsThrowAndLeaveTheCanvasUnchanged)
{
  CSkedra empty;
  const Bytes emptyStream = Stored(empty);
  CSkedra oneLine;
  oneLine.LineTo(1, 2, 3, 4);
  const Bytes lineStream = Stored(oneLine);

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty file", Bytes()});
  {
    Bytes b = emptyStream;
    PutInt32(b, 0, 2);
    cases.push_back({"newer version", b});
  }
  {
    Bytes b = emptyStream;
    PutInt32(b, 0, 0);
    cases.push_back({"version 0", b});
  }
  {
    Bytes b = emptyStream;
    PutInt32(b, b.size() - 4, -1);
    cases.push_back({"negative count", b});
  }
  {
    Bytes b = emptyStream;
    PutInt32(b, b.size() - 4, 1000000);
    cases.push_back({"count beyond the end", b});
  }
  {
    Bytes b = emptyStream;
    PutInt32(b, b.size() - 4, 1);
    b.push_back(99); // kind tag 99
    b.push_back(0);
    b.resize(b.size() + 64, 0);
    cases.push_back({"unknown kind tag", b});
  }
  {
    Bytes b = lineStream;
    const Bytes nan = ksar::test::DoubleBytes(std::numeric_limits<double>::quiet_NaN());
    std::copy(nan.begin(), nan.end(), b.end() - 32);
    cases.push_back({"NaN coordinate", b});
  }
  cases.push_back({"block cycle", CycleStream()});
  for (std::size_t cut = 1; cut < lineStream.size(); cut += 7)
    cases.push_back(
        {"truncated", Bytes(lineStream.begin(), lineStream.begin() + static_cast<std::ptrdiff_t>(cut))});

  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra target;
    target.SetScaleDim(9.0);
    target.Circle(5, 5, 5);
    const CString before = DumpSkedra(target);
    EXPECT_THROW(LoadInto(target, c.bytes), CArchiveException);
    EXPECT_EQ(DumpSkedra(target), before);
    EXPECT_EQ(target.GetScaleDim(), 9.0);
  }
}

TEST(SkedraArchive, DefinitionsThatWouldCycleAreRefused)
{
  CSkedra canvas;
  CSkedra plain;
  plain.LineTo(0, 0, 1, 0);
  canvas.AddBlockDef("A", plain, CDPoint());
  CSkedra usesA(&canvas);
  usesA.InsertBlock("A", CDPoint());
  canvas.AddBlockDef("B", usesA, CDPoint());
  // Redefining A to insert B would close a cycle: the old A stays.
  CSkedra usesB(&canvas);
  usesB.InsertBlock("B", CDPoint());
  canvas.AddBlockDef("A", usesB, CDPoint());
  ASSERT_NE(canvas.GetBlocks().Find("A"), nullptr);
  EXPECT_EQ(canvas.GetBlocks().Find("A")->entities.front().GetKind(), ESkedraKind::Line);
  EXPECT_EQ(canvas.GetBlocks().GetNestingDepth("B"), 2);
}

} // namespace
