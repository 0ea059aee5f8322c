// CVLine: the vertical side of an alignment: the planned profile (grades between vertical intersection
// points joined by parabolic vertical curves), the ground line and the cross slopes left and right.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <vector>

// A vertical intersection point: station and elevation (mm) and the length of its vertical curve (mm,
// 0 for none), centred on the station.
struct CVLineVip
{
  double dSta = 0.0;
  double dEl = 0.0;
  double dVcl = 0.0;
};

// A point of the ground line (mm).
struct CVLineEarth
{
  double dSta = 0.0;
  double dEl = 0.0;
};

// The cross slope of one side at a station, as a rise per unit of offset (−0.02 falls 2 % away from
// the line).
struct CVLineSlopeSide
{
  double dSta = 0.0;
  double dSlope = 0.0;
};

// Cross slopes of both sides at one station: left (negative offsets) and right (positive offsets).
struct CVLineSlope
{
  double dSta = 0.0;
  double dLeft = 0.0;
  double dRight = 0.0;
};

class CVLine : public CObject
{
public:
  CVLine();
  ~CVLine() override;
  CVLine(const CVLine&) = default;
  CVLine& operator=(const CVLine&) = default;

  // The planned elevation at a station. Between vertical curves the grade of the two neighbouring
  // points; inside a curve of length L about point k: the parabola y(x) = y0 + g1·x + (g2 − g1)·x² / (2L)
  // from x = 0 at the curve's start; before the first and after the last point their grades continue.
  // 0 without points; the one elevation with one point.
  double GetElevationPlanEl(double dSta) const;
  // The grade (rise per unit of station) of the planned profile at a station.
  double GetGradePlan(double dSta) const;
  // The ground elevation at a station, linear between ground points and level beyond the first and
  // last. FALSE without ground points; dEl is then the planned elevation.
  BOOL GetElevationErathOnStation(double dSta, double& dEl) const;
  // The cross slope at a station from the list of the offset's side (left for dDis < 0, right
  // otherwise), linear between that list's stations, level beyond them; 0 for an empty list.
  double GetSlope(double dSta, double dDis) const;
  // Both side lists from pairs at common stations.
  void SetSlopePairs(const std::vector<CVLineSlope>& pairs);

  // Checks the profile: stations increasing, vertical curves not overlapping each other or reaching past
  // the first or last point. FALSE with the reason appended to strMessage.
  BOOL CheckProfile(CString& strMessage) const;

  // The inputs, kept in station order by the callers.
  std::vector<CVLineVip> m_arrVip;
  std::vector<CVLineEarth> m_arrEarth;
  // The cross slopes of the two sides, each with its own stations.
  std::vector<CVLineSlopeSide> m_arrSlopeLeft;
  std::vector<CVLineSlopeSide> m_arrSlopeRight;

  // 1  the left and the right slope lists, each (station, slope), in place of the pairs
  // 0  VIPs (station, elevation, curve length), ground points, slopes as (station, left, right); a
  //    load gives both lists those stations
  void Serialize(CArchive& ar) override;
};
