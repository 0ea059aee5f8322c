// Tests of the rebar record: its stream (round trip, the version 0 form, damaged streams) and the
// length of one bar by shape.
#include "Rebar.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// Builds one filled rebar record that serves as the baseline: a round trip must give it back, a
// failed load must leave it untouched and a version 0 load must replace it by a default record.
// The length cases start from it too and change only the shape number and the switch for the added
// length.
CRebar MakeTie()
{
  CRebar r;
  r.m_sMark = "S";
  r.m_nTypeRebar = 17;
  r.m_dDia = 16.0;
  r.m_dEa = 2.3;
  r.m_dLengthA = 640.0;
  r.m_dLengthB = 410.0;
  r.m_dLengthAdd = 100.0;
  r.m_bLengthAdd = TRUE;
  return r;
}

} // namespace

TEST(Rebar, RoundTripsEveryField)
{
  const CRebar stored = MakeTie();
  CRebar tmp = stored;
  // Stored through a copy, so the comparison below is with a record that Serialize never touched.
  const Bytes bytes = StoreBytes([&](CArchive& ar) { tmp.Serialize(ar); });
  CRebar loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == stored);
}

TEST(Rebar, VersionZeroLoadsAsAnEmptyRecord)
{
  CRebar loaded = MakeTie();
  // The stream is the 4-byte version word alone, so the values of MakeTie must be cleared although
  // no field follows.
  LoadBytes(Int32Bytes(0), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == CRebar());
}

TEST(Rebar, RejectsDamagedStreams)
{
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // Versions 2 and -1 lie just outside the accepted 0 to 1. The last case has a good version and
  // the mark as length byte 1 and "S", then ends after two more bytes.
  const Case cases[] = {
      {"newer version", Int32Bytes(2)},
      {"negative version", Int32Bytes(-1)},
      {"truncated version word", Bytes{0, 0}},
      {"empty stream", Bytes{}},
      {"fields cut after the mark", Concat(Int32Bytes(1), Bytes{1, 'S', 17, 0})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRebar rebar = MakeTie();
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { rebar.Serialize(ar); }), CArchiveException);
    EXPECT_TRUE(rebar == MakeTie()) << "a failed load leaves the record as it was";
  }
}

TEST(Rebar, LengthOfOneBarByShape)
{
  struct Case
  {
    const char* name;
    LONG shape;
    BOOL add;
    double expected;
  };
  // A = 640, B = 410, added 100.
  const Case cases[] = {
      {"straight bar", 1, FALSE, 640.0},
      {"hook at each end", 3, FALSE, 640.0 + 2 * 410.0},
      {"closed rectangle", 17, FALSE, 2 * (640.0 + 410.0)},
      {"closed circle of the given perimeter", 81, FALSE, 640.0},
      {"added length counts when switched on", 1, TRUE, 740.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CRebar r = MakeTie();
    r.m_nTypeRebar = c.shape;
    // MakeTie switches the added length on, so each case sets the flag itself; with FALSE the
    // stored 100 is left out.
    r.m_bLengthAdd = c.add;
    EXPECT_DOUBLE_EQ(r.GetLengthOneBar(), c.expected);
  }
}
