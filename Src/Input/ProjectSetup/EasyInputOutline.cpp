// The outline lines, the ground-surface side and the column points of a quick-input pit.
#include "ProjectSetup/EasyInputOutline.h"

#include "Root/KsarEasyBaseTempConst.h"

#include <algorithm>
#include <initializer_list>

std::vector<CEasyOutline> GetEasyInputOutlines(const CKsarEasyBaseTempConst& record)
{
  // With length 20, width 10, top 5 and depth 8, z is -3 and a two-sided pit gets the lines (-5,
  // -10) to (-5, 10) and (5, 10) to (5, -10).
  const double L = record.m_dLength, W = record.m_dWidth, z = record.m_dELTop - record.m_dDepth;
  std::vector<CEasyOutline> outlines;
  auto add = [&outlines](std::initializer_list<CVector> points, BOOL bClosed)
  {
    CEasyOutline outline;
    for (const CVector& v : points)
      outline.points.Add(v);
    outline.bClosed = bClosed;
    outlines.push_back(outline);
  };
  // Point order matters: in each branch the excavation lies to the right of the line's direction.
  // Turning a line round would put the excavation on its other side.
  if (record.m_nTempType == kEasySiteTwoSided)
  {
    add({CVector(-W / 2, -L / 2, z), CVector(-W / 2, L / 2, z)}, FALSE);
    add({CVector(W / 2, L / 2, z), CVector(W / 2, -L / 2, z)}, FALSE);
  }
  else if (record.m_nTempType == kEasySitePier)
    add({CVector(-W / 2, -L / 2, z), CVector(-W / 2, L / 2, z), CVector(W / 2, L / 2, z),
         CVector(W / 2, -L / 2, z)},
        TRUE);
  else
    add({CVector(0.0, L / 2, z), CVector(0.0, -L / 2, z)}, FALSE);
  return outlines;
}

double GetEasyInputGroundSide(const CKsarEasyBaseTempConst& record)
{
  // With length 20 and width 15 the side is 32 for a one-sided pit and 22 for the others.
  const double dAcross = record.m_nTempType == kEasySiteOneSided ? 2.0 * record.m_dWidth : record.m_dWidth;
  return std::max(record.m_dLength, dAcross) + 2.0;
}

std::vector<CDPoint> GetEasyInputColumnPoints(const CKsarEasyBaseTempConst& record)
{
  const double y = record.m_dLength / 2 + 1.0;
  return {CDPoint(0.0, y), CDPoint(0.0, -y)};
}
