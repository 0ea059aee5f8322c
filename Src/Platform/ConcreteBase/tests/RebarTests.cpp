// Tests of the rebar placeholder's stream: its version word, and the refusal of a newer version or
// a truncated stream.
#include "Rebar.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using ksar::test::Bytes;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

TEST(Rebar, StoresItsVersionWord)
{
  CRebar rebar;
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { rebar.Serialize(ar); }), Int32Bytes(0));
}

TEST(Rebar, RejectsDamagedStreams)
{
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"newer version", Int32Bytes(1)},
      {"negative version", Int32Bytes(-1)},
      {"truncated version word", Bytes{0, 0}},
      {"empty stream", Bytes{}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRebar rebar;
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { rebar.Serialize(ar); }), CArchiveException);
  }
}
