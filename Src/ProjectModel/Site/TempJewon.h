// CTempJewon and CGroutingSortBM: one line of a site's steel take-off (identical pieces of one
// kind, section and length with count, weights and buried length; lengths m, weights t, section
// sizes mm) and one line of its grouting quantity table. Neither is stored.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CTempJewon : public CObject
{
public:
  CTempJewon() = default;
  CTempJewon(const CTempJewon& src);
  // Copies every field, the keys and the extra values (deep).
  CTempJewon& operator=(const CTempJewon& src);
  ~CTempJewon() override = default;

  // Take-off lines are rebuilt, never stored.
  void Serialize(CArchive&) override {}

  LONG m_nGroupIndex = -1;
  LONG m_nClassBig = 0;
  LONG m_nClassSmall = 0;
  LONG m_nSectionType = 0;
  double m_dJewonH = 0, m_dJewonB = 0, m_dJewonT1 = 0, m_dJewonT2 = 0; // mm
  double m_dJewonEx1 = 0, m_dJewonEx2 = 0, m_dJewonEx3 = 0;
  double m_dLength = 0;       // one piece, m
  double m_dCount = 0;
  double m_dUnitWeight = 0;   // t/m
  double m_dExtraFactor = 0;  // 1 + rate / 100
  double m_dWeight = 0;       // t
  double m_dWeightTotal = 0;  // t
  double m_dLengthBurying = 0; // m
  double m_dAreaTotal = 0, m_dAreaUnit = 0;               // deck plates, m²
  double m_dPlateB = 0, m_dPlateH = 0, m_dPlateL = 0;     // deck plates, mm
  double m_dLengthSpan = 0;   // m
  double m_dDiameter = 0;     // mm
  CString m_strJewon;
  CStringArray m_arrKey;      // owner keys, outermost first
  CDoubleArray m_arrValue;    // extra numbers
  LONG m_nPieceIndex = 0;
};

class CGroutingSortBM : public CObject
{
public:
  CGroutingSortBM() = default;
  ~CGroutingSortBM() override = default;

  // Quantity lines are rebuilt, never stored.
  void Serialize(CArchive&) override {}

  LONG m_nIdxDB = 0;
  CString m_strTitleCount, m_strTitleCount2, m_strTitleLength, m_strTitleLength2;
  CString m_strCalcCount, m_strText1, m_strCalcLength, m_strText2;
  CDoubleArray m_dArrHeight; // grouting heights, two per piece
  CDoubleArray m_dArrLength; // construction lengths, one per piece
  CString m_strText3, m_strText4;
  double m_dCount = 0;
  double m_dLength = 0;
  double m_dCTC = 0;
  CString m_strGroutingName;
  CStringArray m_sArrCalcCount;
  CStringArray m_sArrCalcLength;
  CString m_strWallBitName;
  LONG m_nSoilCode = 0;
  LONG m_nNValue = 0;
};

// Sorts take-off lines in place with Shell's method (gaps 1, 4, 13, 40, ... from the largest below
// the count down to 1). pAfter(a, b), called on a, answers non-zero when a belongs after b.
using TempJewonAfter = BOOL (CTempJewon::*)(const CTempJewon&) const;
void ShellSortTempJewonList(CObArray& arr, TempJewonAfter pAfter);
