// Faults the fuzzer found in the canvas stream, each kept as the case that names it.
#include "Skedra/Skedra.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

using ksar::test::Bytes;

TEST(CanvasFaults, ACanvasOfShortLayersReloads)
{
  struct Case
  {
    const char* name;
    int nLayers;
  };
  // Each layer with a one-letter name stores 18 bytes; the loader took at least 21 per layer as the
  // bound of its count and refused a canvas it had stored itself when nothing larger followed.
  const Case cases[] = {
      {"one layer", 1},
      {"twenty short layers and nothing else (refused as a count beyond the end)", 20},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra canvas;
    for (int i = 0; i < c.nLayers; ++i)
    {
      CSkedraLayerDef layer;
      layer.strName = CString(std::string(1, static_cast<char>('A' + i)).c_str());
      canvas.AddLayer(layer);
    }
    const Bytes stored = ksar::test::StoreBytes([&](CArchive& ar) { canvas.Serialize(ar); });
    CSkedra loaded;
    ASSERT_NO_THROW(ksar::test::LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.GetLayers().size(), static_cast<std::size_t>(c.nLayers));
  }
}

} // namespace
