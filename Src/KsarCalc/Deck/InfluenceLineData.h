// CInfluenceLineData: the moving-load envelopes of one simply supported span under a train of
// concentrated loads (largest moment and governing shear per station, the absolute maxima with the
// load that stands at their station) and the dead-load shear and moment of a uniform load.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Values/DPoint.h"

class CInfluenceLineData : public CObject
{
public:
  CInfluenceLineData() = default;
  CInfluenceLineData(const CInfluenceLineData&) = delete;
  CInfluenceLineData& operator=(const CInfluenceLineData&) = delete;
  ~CInfluenceLineData() override = default;

  // Refills the four per-station arrays and the maxima from m_dLength, m_dDeadLoad and m_arrAxle.
  // Stations lie on the 0.1 grid from 0 (k / 10 from an integer k), plus the span's end when it is
  // not on the grid; every load of the train is tried at every station. A span that is not finite,
  // not positive or over 1000 m gives no stations and zero results.
  void CalculateAll();
  // Governing (signed) shear at station x; appends the governing load's index to m_arrShearAxle.
  double GetSmaxAtPos(double x);
  // Largest moment at station x (0 < x < L); appends the governing load's index to m_arrMomentAxle.
  double GetMmaxAtPos(double x);

  double m_dLength = 0;        // span L (m)
  double m_dDeadLoad = 0;      // uniform dead load w per metre
  CDPointArray m_arrAxle;      // the train, left to right: x = distance from the previous load, y = load
  CStringArray m_sArrAxleName; // one name per load, for the figures
  CDPoint m_ptMmax;            // (station, moment) of the largest moment
  CDPoint m_ptSmax;            // (station, shear) of the governing shear
  double m_dMmaxLive = 0;
  double m_dSmaxLive = 0;
  double m_dSd = 0;             // w·L/2
  double m_dMd = 0;             // w·L²/8
  CDPointArray m_arrMoment;     // (station, largest moment)
  CDPointArray m_arrShear;      // (station, governing shear)
  LONG m_nMmaxAxle = 0;         // index of the load at the station of the largest moment
  LONG m_nSmaxAxle = 0;         // index of the load at the station of the governing shear
  CDoubleArray m_arrMomentAxle; // per station, the governing load's index
  CDoubleArray m_arrShearAxle;
};
