// CLineInfo: one road alignment: its plan line from a start point through intersection points to an
// end point, built of straights, circular arcs and clothoids, with the vertical profile of CVLine.
#pragma once

#include "LineElement.h"
#include "LineSplit.h"
#include "VLine.h"

#include "Values/DPoint.h"

#include <vector>

// Units: every length, station, coordinate and elevation is in millimetres.
//
// Offsets: a signed offset is measured perpendicular to the line; POSITIVE offsets lie to the RIGHT of
// the line looking towards increasing stations, NEGATIVE offsets to the LEFT. The cross slopes of CVLine
// follow the same sides.
//
// Before the start and after the end the line continues along its end tangents, so stations slightly
// outside the line still give points.
class CLineInfo : public CVLine
{
public:
  CLineInfo();
  ~CLineInfo() override;
  CLineInfo(const CLineInfo&) = default;
  CLineInfo& operator=(const CLineInfo&) = default;

  // Inputs.
  const CString& GetName() const { return m_strName; }
  void SetName(const CString& strName) { m_strName = strName; }
  double GetStationStt() const { return m_dStaStt; }
  void SetStationStt(double dSta) { m_dStaStt = dSta; }
  // The step between the points with which the line is drawn.
  double GetDrawStep() const { return m_dStep; }
  void SetDrawStep(double dStep) { m_dStep = dStep; }
  const CDPoint& GetPointStt() const { return m_xyStt; }
  void SetPointStt(const CDPoint& xy) { m_xyStt = xy; }
  const CDPoint& GetPointEnd() const { return m_xyEnd; }
  void SetPointEnd(const CDPoint& xy) { m_xyEnd = xy; }
  // The intersection points between start and end, in order.
  int GetIpsu() const { return static_cast<int>(m_arrSplit.size()); }
  void AddIp(const CLineSplit& ip) { m_arrSplit.push_back(ip); }
  void RemoveAllIp() { m_arrSplit.clear(); }
  // The intersection point at an index (0 to GetIpsu() − 1), or null.
  CLineSplit* GetLineSplitByIp(int nIndex);
  const CLineSplit* GetLineSplitByIp(int nIndex) const;

  // Builds the plan geometry from the inputs and checks the profile. FALSE, with the reasons appended to
  // strMessage (naming the line and the point), when a curve does not fit: a transition longer than the
  // deflection allows, tangents of two curves overlapping, a line turning back on itself, a start equal
  // to the end, or a profile that CheckProfile refuses. The line then holds no data.
  BOOL SetDataIp(CString& strMessage);
  // TRUE once SetDataIp has built the geometry.
  BOOL IsHasData() const { return !m_arrElement.empty(); }
  const std::vector<CLineElement>& GetElements() const { return m_arrElement; }

  // The station of the end point; the start station without data.
  double GetStationEpLine() const;
  // The plan point at a station; the start point without data.
  CDPoint GetXyLine(double dSta) const;
  // The direction of the line at a station (radians counter-clockwise from +x); 0 without data.
  double GetAngleLine(double dSta) const;
  // The plan point at a station and a signed offset (positive to the right).
  CDPoint GetXyLineDis(double dSta, double dDis) const;
  // The station of the foot of the perpendicular from pt onto the line: the nearest foot, also on the
  // tangents continued beyond the ends. When dStaMin and dStaMax are not both 0, only feet at stations
  // from dStaMin to dStaMax count. FALSE (dSta unchanged) when there is none or no data.
  BOOL GetStationMatchVerticalByXy(const CDPoint& pt, double& dSta, double dStaMin = 0.0,
                                   double dStaMax = 0.0) const;
  // The signed offset of pt from its foot (GetStationMatchVerticalByXy); 0 when there is none.
  double GetDisMatchVerticalByXy(const CDPoint& pt, double dStaMin = 0.0, double dStaMax = 0.0) const;

  // 0  the profile (CVLine), name, start station, draw step, start and end point, intersection points
  //    (point, R, A1, A2); the geometry is rebuilt by SetDataIp after loading
  void Serialize(CArchive& ar) override;

private:
  // The element holding a station (the first or last beyond the ends); null without data.
  const CLineElement* FindElement(double dSta) const;
  BOOL GetFoot(const CDPoint& pt, double& dSta, double& dDis, double dStaMin, double dStaMax) const;

  CString m_strName;
  double m_dStaStt = 0.0;
  double m_dStep = 10000.0;
  CDPoint m_xyStt;
  CDPoint m_xyEnd;
  std::vector<CLineSplit> m_arrSplit;
  std::vector<CLineElement> m_arrElement;
};
