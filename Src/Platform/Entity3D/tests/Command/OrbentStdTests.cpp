// The command generator: fixed layers, polylines and surfaces, the plan boundary and its stream.
#include "Command/CmdEttPolyline.h"
#include "Command/CmdEttSurface.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "StreamBytes.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& v : pts)
    arr.Add(v);
  return arr;
}

} // namespace

// CreateFixedLt is called twice on purpose: the second call must find the items in place, which
// the total at the end confirms. Before the first call the getters return null.
TEST(OrbentStd, FixedLayersAreMadeOnceInTheirTable)
{
  COrbentStd orbent;
  EXPECT_EQ(orbent.GetLtLineItem(), nullptr);
  orbent.CreateFixedLt();
  orbent.CreateFixedLt();
  CVxLtEntityItem* pExisting = orbent.GetFixedLt(OrbentFixedLt::Existing);
  ASSERT_NE(pExisting, nullptr);
  EXPECT_EQ(pExisting->GetLtName(), "현황");
  EXPECT_TRUE(pExisting->IsReadOnly());
  // Lies outside the enum values used as parents, so it cannot be mistaken for a fixed item; 0 is
  // itself a valid parent.
  constexpr int kRoot = -1;
  struct Case
  {
    OrbentFixedLt kind;
    const char* name;
    int parent; // the parent's fixed item, kRoot for the manager's root
  };
  using L = OrbentFixedLt;
  constexpr int kTopo = static_cast<int>(L::Topographic);
  constexpr int kDesigned = static_cast<int>(L::Designed);
  constexpr int kGeology = static_cast<int>(L::Geology);
  // clang-format off
  for (const Case& c : {
         Case{L::Alignment, "선형", 0}, Case{L::Obstacle, "지장물", 0}, Case{L::Topographic, "원지반면", 0},
         Case{L::Designed, "굴착지반면", 0}, Case{L::Geology, "지반정보", 0}, Case{L::Line, "Line", kRoot},
         Case{L::Face, "Face", kRoot},
         Case{L::TopographicExterior, "Exterior", kTopo}, Case{L::TopographicInterior, "Interior", kTopo},
         Case{L::DesignedExterior, "Exterior", kDesigned}, Case{L::DesignedInterior, "Interior", kDesigned},
         Case{L::StratumSoil, "토사", kGeology}, Case{L::StratumWeatheredRock, "풍화암", kGeology},
         Case{L::StratumSoftRock, "연암", kGeology}, Case{L::StratumHardRock, "경암", kGeology},
         Case{L::GroundWater, "지하수", kGeology}})
  // clang-format on
  {
    SCOPED_TRACE(c.name);
    CVxLtEntityItem* p = orbent.GetFixedLt(c.kind);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetLtName(), c.name);
    EXPECT_TRUE(p->IsReadOnly());
    EXPECT_EQ(p->GetParentItem(), c.parent == kRoot
                                      ? orbent.GetCmdManage()->GetRootItem()
                                      : orbent.GetFixedLt(static_cast<OrbentFixedLt>(c.parent)));
  }
  // The names and parents alone would not reveal duplicates; the total does, and it also shows
  // that the map holds nothing besides the fixed items.
  EXPECT_EQ(orbent.GetCmdManage()->GetMapItem().GetCount(), kOrbentFixedLtCount);
}

// A null parent puts a polyline into the current line layer, so that layer has to be set first.
// Surfaces need no parent, as their kind picks the layer.
TEST(OrbentStd, PolylinesSurfacesAndTheBoundary)
{
  COrbentStd orbent;
  orbent.CreateFixedLt();
  orbent.GetCmdManage()->SetLtCurrentLine(orbent.GetLtLineItem());
  CDRect rect(1, 2, 3, 4);
  EXPECT_FALSE(orbent.GetRectBoundary(rect)) << "no boundary line yet";
  // A failed call must leave the caller's rectangle as it was.
  EXPECT_EQ(rect.left, 1.0);
  // One point makes no line, so nothing is created and null comes back.
  EXPECT_EQ(orbent.MakePolyLine(Points({CVector(0, 0, 0)}), nullptr, "one point", 1), nullptr);
  CCmdEttPolyline* pLine =
      orbent.MakePolyLine(Points({CVector(-5, 2, 0), CVector(10, 20, 1)}), nullptr, "경계", 1);
  ASSERT_NE(pLine, nullptr);
  EXPECT_EQ(static_cast<int>(pLine->GetEttKind()), 112);
  EXPECT_EQ(pLine->GetParentItem(), orbent.GetLtLineItem());
  EXPECT_EQ(pLine->GetLtName(), "경계");
  // This line reaches from -100 to 100, far beyond the boundary line, so the rectangle below would
  // grow if it were counted.
  orbent.MakePolyLine(Points({CVector(-100, -100, 0), CVector(100, 100, 0)}), orbent.GetLtFaceItem(), "other",
                      0);
  ASSERT_TRUE(orbent.GetRectBoundary(rect));
  // The rectangle spans the x and y of the points (-5, 2) and (10, 20), with top as the smaller y;
  // z plays no part.
  EXPECT_EQ(rect.left, -5.0);
  EXPECT_EQ(rect.top, 2.0);
  EXPECT_EQ(rect.right, 10.0);
  EXPECT_EQ(rect.bottom, 20.0);

  const CVectorArray pts = Points({CVector(0, 0, 1), CVector(1, 0, 1), CVector(0, 1, 1)});
  // Index 7 does not exist among three points. Only that triangle is left out, and the surface is
  // still made from the valid one.
  CCmdEttSurface* pNatural = orbent.MakeSurface(pts, {{0, 1, 2}, {0, 1, 7}}, kOrbentSurfaceNatural);
  CCmdEttSurface* pDesigned = orbent.MakeSurface(pts, {{0, 1, 2}}, kOrbentSurfaceExcavation);
  EXPECT_EQ(static_cast<int>(pNatural->GetEttKind()), 129);
  EXPECT_EQ(pNatural->GetTriangleCount(), 1) << "a triangle outside the points is skipped";
  EXPECT_EQ(pNatural->GetParentItem(), orbent.GetFixedLt(OrbentFixedLt::Topographic));
  EXPECT_EQ(static_cast<int>(pDesigned->GetEttKind()), 130);
  EXPECT_EQ(pDesigned->GetParentItem(), orbent.GetFixedLt(OrbentFixedLt::Designed));
}

// Storing the loaded generator again must give the same bytes, which covers everything the stream
// holds without comparing it item by item.
TEST(OrbentStd, StreamRoundTripAndADamagedStream)
{
  COrbentStd orbent;
  orbent.CreateFixedLt();
  // Obstacle is used and not the Line item, so a load that merely fell back to the Line item would
  // fail the check further down.
  orbent.GetCmdManage()->SetLtCurrentLine(orbent.GetFixedLt(OrbentFixedLt::Obstacle));
  orbent.GetCmdManage()->SetLtCurrentFace(orbent.GetLtFaceItem());
  orbent.MakePolyLine(Points({CVector(0, 0, 0), CVector(1, 1, 0)}), nullptr, "line", 1)->SetClosed(TRUE);
  orbent.MakeSurface(Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0)}), {{0, 1, 2}},
                     kOrbentSurfaceExcavation);
  const std::vector<BYTE> bytes = ksar::test::Stored(orbent);

  COrbentStd loaded;
  ksar::test::LoadInto(loaded, bytes);
  EXPECT_EQ(ksar::test::Stored(loaded), bytes);
  // The current layer must be the loaded generator's own item, not a pointer into the one that was
  // stored.
  EXPECT_EQ(loaded.GetCmdManage()->GetLtCurrentLine(), loaded.GetFixedLt(OrbentFixedLt::Obstacle));
  EXPECT_EQ(loaded.GetFixedLt(OrbentFixedLt::Existing)->GetKey(),
            orbent.GetFixedLt(OrbentFixedLt::Existing)->GetKey());
  CDRect rect;
  EXPECT_TRUE(loaded.GetRectBoundary(rect));

  // A cut stream leaves the loaded generator as it was.
  const std::vector<BYTE> cut(bytes.begin(), bytes.end() - 6);
  // The last six bytes are missing, so the failure comes only after much of the stream has been
  // read. The load must therefore not replace the existing state before reading has succeeded.
  EXPECT_THROW(ksar::test::LoadInto(loaded, cut), CArchiveException);
  EXPECT_EQ(ksar::test::Stored(loaded), bytes);
}

TEST(OrbentStd, AVersionZeroStreamGetsTheItemsItLacks)
{
  // A version-0 stream stores the first eight fixed keys only.
  COrbentStd old;
  old.CreateFixedLt();
  for (int i = kOrbentFixedLtCountV0; i < kOrbentFixedLtCount; ++i)
  {
    CVxLtEntityItem* pItem = old.GetFixedLt(static_cast<OrbentFixedLt>(i));
    // Releasing detaches the item and hands it over, and the temporary pointer deletes it at once.
    // The old generator's later fixed items must not be used after this loop.
    std::unique_ptr<CVxLtEntityItem>(pItem->GetParentItem()->ReleaseLtEtt(pItem));
  }
  ksar::test::StreamBytes v0;
  // The order is fixed by the format: version, manager, the eight fixed keys, then the keys of the
  // Line and Face items. The manager is also written in its version 0 form.
  v0.Int(0).Add(ksar::test::StoreBytes([&](CArchive& ar) { old.GetCmdManage()->Serialize(ar, 0); }));
  for (int i = 0; i < kOrbentFixedLtCountV0; ++i)
    v0.Str(old.GetFixedLt(static_cast<OrbentFixedLt>(i))->GetKey());
  v0.Str(old.GetLtLineItem()->GetKey()).Str(old.GetLtFaceItem()->GetKey());

  COrbentStd loaded;
  ksar::test::LoadInto(loaded, v0.bytes());
  for (int i = 0; i < kOrbentFixedLtCount; ++i)
  {
    SCOPED_TRACE(i);
    ASSERT_NE(loaded.GetFixedLt(static_cast<OrbentFixedLt>(i)), nullptr);
    // Only the first eight have a stored key to compare. The later ones are made during the load,
    // so it is enough that they exist.
    if (i < kOrbentFixedLtCountV0)
    {
      EXPECT_EQ(loaded.GetFixedLt(static_cast<OrbentFixedLt>(i))->GetKey(),
                old.GetFixedLt(static_cast<OrbentFixedLt>(i))->GetKey());
    }
  }
  // An added item must hang below the Geology item that came from the stream, not below a second
  // one made beside it.
  EXPECT_EQ(loaded.GetFixedLt(OrbentFixedLt::GroundWater)->GetParentItem(),
            loaded.GetFixedLt(OrbentFixedLt::Geology));
  // The total shows that the load added just the lacking items and did not repeat the eight it had
  // read.
  EXPECT_EQ(loaded.GetCmdManage()->GetMapItem().GetCount(), kOrbentFixedLtCount);
}
