// The fixture's drawing section with its members and the construction-stage model of its first side,
// on a fresh tiny project with a figure log on its entry object, for the analysis-stage tests.
#pragma once

#include "SectionMembersCase.h"

#include "Fixture/DrawingStagesFixture.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"

#include "Arrays/NumberArrays.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ksar::test
{

// The stands AddDrawingStages gives the first side (its struts, anchors and nails on the drawing
// level and 3 m below it, then the user anchor) and the step-data records of its catalogue.
inline constexpr LONG kStageStrut = 0;
inline constexpr LONG kStageAnchor = 1;
inline constexpr LONG kStageNail = 2;
inline constexpr LONG kStageDataSlab = 0;
inline constexpr LONG kStageDataRemoveAnchor = 3;
inline constexpr LONG kStageDataInstallUser = 5;
inline constexpr LONG kStageDataRemoveUser = 6;

struct CStageCase : CSectionMembersCase
{
  CDrawingStages stages;
  CStageCase() : stages(AddDrawingStages(project, 1, section)) {}
  CKsarAnaysisConstruction& Model() { return *stages.pModel; }
  CKsarRetainingWall& Wall() { return *section.pWallLeft; }
  double W() { return Wall().GetWidthSidePile(1); }
  double TopY() { return Side(0).m_ptWallTop.y; }
  // An order appended to step s.
  CConstructionOrder& AddOrder(LONG s, LONG nType, LONG nIndex, LONG nRemove)
  {
    CConstructionOrder& order = *Model().GetStep(s)->AddOrder(-1);
    order.m_nType = nType;
    order.m_nIndex = nIndex;
    order.m_nRemove = nRemove;
    return order;
  }
  // The stage section of step c after order d on a fresh canvas.
  CSkedra DrawStage(LONG c, LONG d)
  {
    return Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                { gen.DrawBackAnalysisSection(pDom, 1, stages.nAna, c, d); });
  }
  CSkedra DrawPreview(std::initializer_list<double> installed, std::initializer_list<double> removed)
  {
    CDoubleArray a, b;
    for (double v : installed)
      a.Add(v);
    for (double v : removed)
      b.Add(v);
    return Draw([&](CKsarDrawGen& gen, CSkedra* pDom)
                { gen.DrawBackAnalysisPreView(pDom, 1, stages.nAna, a, b); });
  }
};

// The bounding boxes (left, top, right, bottom with top > bottom) of the canvas's slab and wall
// hatches ("KHAT02" at scale 100), in order.
inline std::vector<CDRect> HatchBoxes(const CSkedraBase& dom)
{
  std::vector<CDRect> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Hatch))
  {
    if (e->As<CSkHatch>()->strPattern != CString("KHAT02") || e->As<CSkHatch>()->dScale != 100.0)
      continue;
    CDRect r(1e300, -1e300, -1e300, 1e300);
    for (const auto& loop : e->As<CSkHatch>()->loops)
      for (const CDPoint& p : loop)
      {
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::max(r.top, p.y);
        r.bottom = std::min(r.bottom, p.y);
      }
    out.push_back(r);
  }
  return out;
}

inline bool SameBox(const CDRect& a, const CDRect& b)
{
  constexpr double tol = 0.01;
  return std::fabs(a.left - b.left) < tol && std::fabs(a.right - b.right) < tol &&
         std::fabs(a.top - b.top) < tol && std::fabs(a.bottom - b.bottom) < tol;
}

} // namespace ksar::test
