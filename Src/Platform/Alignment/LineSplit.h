// CLineSplit: one intersection point of an alignment with the curve set into it: a circular arc of
// radius R between an entry and an exit clothoid (parameters A1 and A2, 0 for none).
#pragma once

#include "Types.h"

#include "Values/DPoint.h"

class CLineSplit
{
public:
  CLineSplit() = default;
  CLineSplit(const CDPoint& xyIp, double dR, double dA1 = 0.0, double dA2 = 0.0)
      : m_xyIp(xyIp), m_dR(dR), m_dA1(dA1), m_dA2(dA2)
  {
  }

  // Inputs (mm). A radius of 0 or less sets no curve: the line turns sharply at the point.
  CDPoint m_xyIp;
  double m_dR = 0.0;
  double m_dA1 = 0.0;
  double m_dA2 = 0.0;

  // Computed by CLineInfo::SetDataIp (mm): the stations where the entry spiral starts (TS), the arc
  // starts (SC), the arc ends (CS) and the exit spiral ends (ST), the station of the curve's middle,
  // the tangent lengths from the point back to TS and on to ST, and the deflection angle (radians,
  // positive turning left).
  double m_dStaTs = 0.0;
  double m_dStaSc = 0.0;
  double m_dStaCs = 0.0;
  double m_dStaSt = 0.0;
  double m_dStaMid = 0.0;
  double m_dTangent1 = 0.0;
  double m_dTangent2 = 0.0;
  double m_dDeflection = 0.0;
};
