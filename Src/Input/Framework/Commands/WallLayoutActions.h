// The retaining-wall page's layout runs: 10085 lays the segments and side piles of the site's walls
// out again between two station points (zero points: over the faces), 10107 places the side piles
// again at a spacing. The page gives their inputs before it runs them.
#pragma once

#include "Command/CmdActBase.h"
#include "Values/Vector.h"

inline constexpr LONG kCmdActionLayoutWalls = 10085;
inline constexpr LONG kCmdActionReplaceSidePiles = 10107;

class CCmdActLayoutWalls : public CCmdActBase
{
public:
  void SetStationPoints(const CVector& vStt, const CVector& vEnd)
  {
    m_vStt = vStt;
    m_vEnd = vEnd;
  }
  const CVector& GetPointStt() const { return m_vStt; }
  const CVector& GetPointEnd() const { return m_vEnd; }
  // The layout itself comes with the segment placement; until then the run changes nothing.
  void OnStart() override { Finish(); }

private:
  CVector m_vStt; // m
  CVector m_vEnd; // m
};

class CCmdActReplaceSidePiles : public CCmdActBase
{
public:
  void SetSpacing(double dSpacing) { m_dSpacing = dSpacing; }
  double GetSpacing() const { return m_dSpacing; }
  // The placement comes with the side-pile layout; until then the run changes nothing.
  void OnStart() override { Finish(); }

private:
  double m_dSpacing = 0.0; // m
};
