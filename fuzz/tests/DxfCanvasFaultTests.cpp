// Faults the fuzzer found in the canvas DXF reader, each kept as the case that names it.
#include "DxfCanvasReader.h"
#include "DxfRecordScan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Group codes and values on alternating lines. The closing newline matters: each tail is appended
// directly, so its first line falls where the next group code would be.
const char* const kEmptyDrawing = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";

TEST(DxfCanvasFaults, GroupsAfterTheEndMarkerAreIgnored)
{
  struct Case
  {
    const char* name;
    const char* tail;
  };
  const Case cases[] = {
      {"a group code that overflows int after EOF (it overflowed the record scan)", "291151124000\nX\n"},
      {"a layer table after EOF (the scan took it as a layer of the drawing)",
       "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nGHOST\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n"},
      {"a code line that is not a number after EOF", "zz\n1\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string bytes = std::string(kEmptyDrawing) + c.tail;
    EXPECT_NO_THROW((void)DxfReadBytes(bytes, "tail.dxf"));
    // The scan is a separate call over the same bytes, so it needs its own check. The drawing
    // declares no layers, so a scan that read past EOF would show up here as GHOST.
    EXPECT_TRUE(ScanDxfRecords(bytes, false).layers.empty());
  }
}

} // namespace
