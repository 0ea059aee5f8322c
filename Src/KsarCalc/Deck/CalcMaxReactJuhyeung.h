// CCalcMaxReactJuhyeung: the share of the truck wheel lines that one main girder on a bearing beam
// receives when the deck plates between neighbouring girders spread the wheels by the lever rule.
// Four channels at once (two b, two c); each channel's result is the sum of its shares plus the
// addend of its label.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CKsarCalcStd;

class CCalcMaxReactJuhyeung : public CObject
{
public:
  CCalcMaxReactJuhyeung() = default;
  CCalcMaxReactJuhyeung(const CCalcMaxReactJuhyeung&) = delete;
  CCalcMaxReactJuhyeung& operator=(const CCalcMaxReactJuhyeung&) = delete;
  ~CCalcMaxReactJuhyeung() override = default;

  // Finds the girder spacing of the deck (the first girder design record's girder, else the deck's
  // default girder) and distributes the wheels. A missing site, section, deck or girder leaves the
  // results 0 and the texts empty.
  void CalculateAll();
  // The distribution itself for girder spacing s (m); s or H not finite, s not positive or either
  // outside 0 … 1000 m leaves the results 0 and the texts empty.
  void CalculateShares(double dSpacing);

  CKsarCalcStd* m_pCalcStd = nullptr; // the owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  LONG m_nRegularLinning = 0;
  LONG m_nDirection = 0; // 0 trucks parallel to the girders, otherwise perpendicular
  double m_dPos = 0;     // transverse position H of this girder (m)
  double m_dRb1 = 0, m_dRc1 = 0, m_dRb2 = 0, m_dRc2 = 0; // parallel: class-24 wheel values
  double m_dRbAdd = 0, m_dRcAdd = 0;
  double m_dRb1Max = 0, m_dRc1Max = 0;
  CStringArray m_sArrRb1Name, m_sArrRb1Value;
  CStringArray m_sArrRc1Name, m_sArrRc1Value;
  double m_dRb2Max = 0, m_dRc2Max = 0;
  CStringArray m_sArrRb2Name, m_sArrRb2Value;
  CStringArray m_sArrRc2Name, m_sArrRc2Value;
  double m_dPileCtc = 0;   // the caller's; not read
  CDoubleArray m_arrRearB; // perpendicular: rear-axle values of channels 1 and 3
  CDoubleArray m_arrRearC; // of channels 2 and 4
  CDoubleArray m_arrFrontB;
  CDoubleArray m_arrFrontC;
  CString m_strLinning; // the deck's key

private:
  struct CWheel
  {
    double v[4];
    const char* szLabel[4];
  };
  void Clear();
  // Adds the wheel with share dNumerator / s to every channel, with its texts.
  void AddShare(const CWheel& wheel, double dNumerator, double s);
  // The wheel standing on the girder (H = 0), perpendicular case: label and value alone.
  void AddWhole(const CWheel& wheel);
  void AddAddends();
  CWheel ParallelWheel(int nClass) const;
  CWheel AxleWheel(bool bRear) const;
  void Parallel(double s);
  void Perpendicular(double s);
};
