// The planar piece: boundary, normal, flatness and validity, the meeting segment of two pieces, state
// bits, and a manager stream that reloads kind, bits and boundary.
#include "SmartEntityPiece.h"

#include "VxManage.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using ksar::test::LoadBytes;
using ksar::test::StoreBytes;

namespace
{

// Tests a flat polygon entity from its boundary through to its reloaded copy. The boundary is the
// starting point: triangles, normal, validity and flatness all follow from it, and GetClashPiece
// intersects two such pieces and gives the ends of their common segment. Horizontal and Vertical
// build the ground and wall pieces for the clash cases, so the expected segments can be read off
// their ranges. The last test sends a piece through a manager's stream and then through CopyFrom.
// Geometry is compared within kTol, counts and states exactly.
constexpr double kTol = 1e-9;

CVectorArray Points(std::initializer_list<CVector> list)
{
  CVectorArray pts;
  for (const CVector& v : list)
    pts.Add(v);
  return pts;
}

// A square in the plane z = dZ over x, y in [x0, x1] × [y0, y1].
std::unique_ptr<CSmartEntityPiece> Horizontal(double x0, double x1, double y0, double y1, double dZ)
{
  // The corners run counter-clockwise seen from above, which turns the normal towards +z.
  auto piece = std::make_unique<CSmartEntityPiece>();
  piece->SetRectangle(CVector(x0, y0, dZ), CVector(x1, y0, dZ), CVector(x1, y1, dZ), CVector(x0, y1, dZ));
  return piece;
}

// A vertical rectangle in the plane x = dX over y in [y0, y1], z in [z0, z1].
std::unique_ptr<CSmartEntityPiece> Vertical(double dX, double y0, double y1, double z0, double z1)
{
  auto piece = std::make_unique<CSmartEntityPiece>();
  // Going through SetBoundaryArray here and SetRectangle above lets the clash test meet pieces
  // built in both ways.
  piece->SetBoundaryArray(
      Points({CVector(dX, y0, z0), CVector(dX, y1, z0), CVector(dX, y1, z1), CVector(dX, y0, z1)}));
  return piece;
}

TEST(SmartEntityPiece, BoundaryGivesFanTrianglesNormalAndKind)
{
  CSmartEntityPiece piece(static_cast<VxEttKind>(131));
  piece.SetBoundaryArray(
      Points({CVector(0, 0, 0), CVector(2, 0, 0), CVector(3, 1, 0), CVector(2, 2, 0), CVector(0, 2, 0)}));
  EXPECT_EQ(piece.GetEttKind(), static_cast<VxEttKind>(131));
  EXPECT_TRUE(piece.IsSmartObject());
  EXPECT_TRUE(piece.IsPieceObject());
  EXPECT_TRUE(piece.IsFace());
  // A fan over n corners has n - 2 triangles, so five corners give three.
  EXPECT_EQ(piece.GetTriangleCount(), 3);
  CVectorArray boundary;
  piece.GetArrayBoundary(boundary);
  EXPECT_EQ(boundary.GetSize(), 5);
  EXPECT_NEAR(piece.GetNormal().z, 1.0, kTol);
  // The plan crossing of a vertical line lands on the fan.
  CVector x;
  // The vertical line meets the plane at (2.5, 1, 0). That lies beyond the corners at x = 2, so it
  // is hit only if the fan covers the part reaching out to (3, 1).
  EXPECT_TRUE(piece.GetCrossPointWithLine(CVector(2.5, 1, 5), CVector(0, 0, -1), x));
  EXPECT_NEAR(x.z, 0.0, kTol);
  // Only the axis of the normal is checked, since its sign depends on the direction in which the
  // corners run.
  EXPECT_NEAR(std::fabs(Vertical(4, 0, 1, 0, 1)->GetNormal().x), 1.0, kTol);
}

TEST(SmartEntityPiece, ValidityAndFlatness)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* name;
    CVectorArray pts;
    BOOL bValid;
    BOOL bFlat; // at the tolerance 1e-3
  };
  const Case cases[] = {
      {"flat square", Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)}), TRUE, TRUE},
      {"corner raised within tolerance",
       Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0.0005), CVector(0, 1, 0)}), TRUE, TRUE},
      {"corner raised beyond tolerance",
       Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0.01), CVector(0, 1, 0)}), TRUE, FALSE},
      {"two points", Points({CVector(0, 0, 0), CVector(1, 0, 0)}), FALSE, FALSE},
      {"points on a line", Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, 0, 0)}), FALSE, FALSE},
      {"a point not finite", Points({CVector(0, 0, 0), CVector(1, 0, 0), CVector(nan, 1, 0)}), FALSE, FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSmartEntityPiece piece;
    piece.SetBoundaryArray(c.pts);
    EXPECT_EQ(piece.IsValidPiece(), c.bValid);
    // With the tolerance 1e-3 a corner lifted by 0.0005 still counts as flat and one lifted by
    // 0.01 doesn't, though both pieces are valid. An invalid piece is never flat in these cases,
    // not even three points on a line.
    EXPECT_EQ(piece.IsFlatPiece(1e-3), c.bFlat);
    if (!c.bValid)
    {
      // The normal of an invalid piece must be exactly the zero vector. Dividing by a zero length
      // would give NaN, which fails this comparison.
      EXPECT_EQ(piece.GetNormal().GetLength(), 0.0);
    }
  }
}

TEST(SmartEntityPiece, ClashGivesTheSegmentOnBothPiecesEitherWay)
{
  struct Case
  {
    const char* name;
    // The unique pointers make a case impossible to copy, so the table is built in place and the
    // loop takes each case by reference.
    std::unique_ptr<CSmartEntityPiece> a;
    std::unique_ptr<CSmartEntityPiece> b;
    BOOL bClash;
    double y0, y1; // the segment's ends along y (x = 1, z = 0) when they clash
  };
  // The segment is the overlap in y: ground 0 to 10 and wall -5 to 5 give 0 to 5, while a wall
  // from 2 to 3 keeps its own ends. A wall whose lower edge lies at z = 0 touches the ground and
  // counts as a clash; one starting at z = 0.5 doesn't.
  const Case cases[] = {
      {"wall through the middle of the ground", Horizontal(0, 2, 0, 10, 0), Vertical(1, -5, 5, -1, 1), TRUE, 0, 5},
      {"wall inside the ground's extent", Horizontal(0, 2, 0, 10, 0), Vertical(1, 2, 3, -1, 1), TRUE, 2, 3},
      {"wall standing on the ground", Horizontal(0, 2, 0, 10, 0), Vertical(1, 2, 3, 0, 1), TRUE, 2, 3},
      {"wall above the ground", Horizontal(0, 2, 0, 10, 0), Vertical(1, 2, 3, 0.5, 1), FALSE, 0, 0},
      {"wall beside the ground", Horizontal(0, 2, 0, 10, 0), Vertical(5, 2, 3, -1, 1), FALSE, 0, 0},
      {"wall past the ground's end", Horizontal(0, 2, 0, 10, 0), Vertical(1, 11, 12, -1, 1), FALSE, 0, 0},
      {"parallel pieces", Horizontal(0, 2, 0, 10, 0), Horizontal(0, 2, 0, 10, 0), FALSE, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each pair is tried both ways round, because the answer must not depend on which piece is
    // asked.
    for (int nWay = 0; nWay < 2; ++nWay)
    {
      const CSmartEntityPiece& first = nWay == 0 ? *c.a : *c.b;
      const CSmartEntityPiece& second = nWay == 0 ? *c.b : *c.a;
      CVector p1, p2;
      // A wrong answer stops the test here, as the points mean nothing unless the pieces clash.
      ASSERT_EQ(first.GetClashPiece(second, 1e-3, p1, p2), c.bClash);
      if (!c.bClash)
        continue;
      EXPECT_NEAR(p1.x, 1.0, kTol);
      EXPECT_NEAR(p2.x, 1.0, kTol);
      EXPECT_NEAR(p1.z, 0.0, kTol);
      EXPECT_NEAR(p2.z, 0.0, kTol);
      // The two ends may come in either order, so they are sorted by y before comparing.
      EXPECT_NEAR(std::min(p1.y, p2.y), c.y0, kTol);
      EXPECT_NEAR(std::max(p1.y, p2.y), c.y1, kTol);
    }
  }
}

TEST(SmartEntityPiece, StateBitsAndStreamReloadKindStateAndBoundary)
{
  CVxManage source;
  auto* pPiece = new CSmartEntityPiece(static_cast<VxEttKind>(130));
  pPiece->SetRectangle(CVector(0, 0, 1), CVector(2, 0, 1), CVector(2, 2, 1), CVector(0, 2, 1));
  pPiece->SetPieceState(3, TRUE);
  pPiece->SetPieceState(40, TRUE); // no such bit: ignored
  // Bit 3 is set and its neighbour 2 is not, which shows that the call touches one bit only. Bit
  // 40 reads as unset even after the attempt to set it.
  EXPECT_TRUE(pPiece->GetPieceState(3));
  EXPECT_FALSE(pPiece->GetPieceState(2));
  EXPECT_FALSE(pPiece->GetPieceState(40));
  source.GetRootItem()->TakeLtEtt(pPiece, "MeshElement");
  // This test doesn't fix the key sequence, so the key has to be read from the piece; it's the
  // only link to the reloaded one.
  const CString strKey = pPiece->GetKey();

  const auto bytes = StoreBytes([&](CArchive& ar) { source.Serialize(ar, 0); });
  CVxManage loaded;
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar, 0); });
  // The cast shows that the stream recreated a piece and not just a face.
  auto* pLoaded = dynamic_cast<CSmartEntityPiece*>(loaded.GetEtt(strKey));
  ASSERT_NE(pLoaded, nullptr);
  EXPECT_EQ(pLoaded->GetEttKind(), static_cast<VxEttKind>(130));
  EXPECT_TRUE(pLoaded->GetPieceState(3));
  // Four boundary corners come back as four vertices and fan into two triangles.
  EXPECT_EQ(pLoaded->GetVertexArray().GetSize(), 4);
  EXPECT_EQ(pLoaded->GetTriangleCount(), 2);

  // The copy starts without the kind or the state bit, so both must come from CopyFrom.
  CSmartEntityPiece copy;
  copy.CopyFrom(*pLoaded);
  EXPECT_EQ(copy.GetEttKind(), static_cast<VxEttKind>(130));
  EXPECT_TRUE(copy.GetPieceState(3));
}

} // namespace
