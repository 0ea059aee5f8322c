// The base page's geometry queries: the elevation range of the ground surfaces under the command
// generator's fixed items, and the plan segments of picked lines and polylines.
#include "InputTestProject.h"

#include "KsarInputBaseDlg.h"

#include "Command/CmdEttPolyline.h"
#include "Command/OrbentStd.h"
#include "VxEttFace.h"
#include "VxEttLines.h"
#include "VxGeoCurve.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

CVectorArray Points(std::initializer_list<CVector> pts)
{
  CVectorArray arr;
  for (const CVector& v : pts)
    arr.Add(v);
  return arr;
}

std::vector<double> Xyz(const CVector& v)
{
  return {v.x, v.y, v.z};
}

// A line of the 3-D view's kind 111 (its own class is the view's; the base page reads the edge).
class CKindLine : public CVxEttEdge
{
public:
  CKindLine(const CVector& a, const CVector& b) : CVxEttEdge(a, b) {}
  VxEttKind GetEttKind() const override { return static_cast<VxEttKind>(111); }
};

TEST(InputBasePageGeometry, ElevationsOfTheGroundSurfacesAndZeroWithoutAny)
{
  CInputTestProject project;
  CKsarInputBaseDlg& page = project.Page(12010);
  EXPECT_EQ(page.GetMaxElevationOnToporaphic(), 0.0) << "no surface piece";
  EXPECT_EQ(page.GetMinElevationOnDesigned(), 0.0);

  COrbentStd& orbent = project.Orbent();
  orbent.MakeSurface(Points({{0, 0, 12.5}, {10, 0, 11.0}, {0, 10, 10.0}}), {{0, 1, 2}},
                     kOrbentSurfaceNatural);
  // A piece under the exterior sub-item counts too.
  auto pOuter = std::make_unique<CCmdEttPolyline>();
  pOuter->SetVectorArray(Points({{0, 0, 14.0}, {1, 0, 13.0}}));
  orbent.GetFixedLt(OrbentFixedLt::TopographicExterior)->TakeLtEtt(pOuter.release());
  orbent.MakeSurface(Points({{0, 0, -6.0}, {10, 0, -7.5}, {0, 10, -6.5}}), {{0, 1, 2}},
                     kOrbentSurfaceExcavation);
  EXPECT_EQ(page.GetMaxElevationOnToporaphic(), 14.0);
  EXPECT_EQ(page.GetMinElevationOnDesigned(), -7.5);
}

TEST(InputBasePageGeometry, LinesAndPolylinesGiveTheirPlanSegments)
{
  CKindLine line(CVector(0, 0, 0), CVector(5, 0, 0));
  CVxEttEdge edge(CVector(0, 0, 0), CVector(9, 9, 0)); // kind 10: no line of the view
  CCmdEttPolyline open;
  open.SetVectorArray(Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  CCmdEttPolyline closed;
  closed.SetVectorArray(Points({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}}));
  closed.SetClosed(TRUE);
  CPtrArray etts;
  for (CVxEntityObj* p : std::initializer_list<CVxEntityObj*>{&line, &edge, &open, &closed})
    etts.Add(p);

  CVxGeoCurveArray segments;
  CPtrArray polylines;
  CKsarInputBaseDlg::GetArrayOfCreatedAtEttLines(segments, polylines, etts);
  ASSERT_EQ(segments.GetSize(), 1 + 2 + 3);
  EXPECT_EQ(Xyz(segments[0].GetPointEnd()), (std::vector<double>{5, 0, 0}));
  EXPECT_EQ(Xyz(segments[2].GetPointEnd()), (std::vector<double>{1, 1, 0}))
      << "the open polyline has no closing segment";
  EXPECT_EQ(Xyz(segments[5].GetPointStt()), (std::vector<double>{3, 1, 0}))
      << "the closed one ends at its first vertex";
  EXPECT_EQ(Xyz(segments[5].GetPointEnd()), (std::vector<double>{2, 0, 0}));
  ASSERT_EQ(polylines.GetSize(), 2);
  EXPECT_EQ(polylines[0], &open);
  EXPECT_EQ(polylines[1], &closed);
}

} // namespace
