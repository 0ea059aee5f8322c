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
  double m_dJewonEx1 = 0, m_dJewonEx2 = 0, m_dJewonEx3 = 0; // never set; they take part in matching
  double m_dLength = 0;       // one piece, m
  double m_dCount = 0;        // pieces
  double m_dUnitWeight = 0;   // t/m
  double m_dExtraFactor = 0;  // no unit: 1 + rate / 100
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

  // ---- take-off orders, matching and texts (TakeOff/TempJewonOrder.cpp, TakeOff/TempJewonText.cpp)
  // The three orders of the take-off lists: -1 or +1, never 0; +1 when this record belongs after
  // pOther (equal records answer +1 both ways). List: kind, group, sub-kind, section type up, then
  // section sizes, length and count down. Jewon: sizes down, then kind codes, length, count and
  // diameter down. Length: kind codes down, then sizes, length, count and diameter down.
  int CompareForList(const CTempJewon* pOther) const;
  int CompareForJewon(const CTempJewon* pOther) const;
  int CompareForLength(const CTempJewon* pOther) const;
  // The same orders as the Shell sort's "belongs after" test.
  BOOL IsAfterForList(const CTempJewon& other) const { return CompareForList(&other) > 0; }
  BOOL IsAfterForJewon(const CTempJewon& other) const { return CompareForJewon(&other) > 0; }
  BOOL IsAfterForLength(const CTempJewon& other) const { return CompareForLength(&other) > 0; }
  // TRUE when both records describe the same piece (kind codes, section, unit weight, allowance,
  // buried length and plate sizes equal; length and span within 0.001 m), so their quantities add.
  BOOL IsSameBuje(const CTempJewon* pOther) const;
  // Section text ("H-300x300x10x15", "U-400x170x16", "O508x12", ...); empty when the sizes give none.
  CString GetStringJewon() const;
  // Work-kind text of the kind code ("측면 PILE" ... "복공중앙부 주형보 브레이싱"); empty outside 0..22.
  CString GetStringClassBig() const;
};

class CGroutingSortBM : public CObject
{
public:
  CGroutingSortBM() = default;
  ~CGroutingSortBM() override = default;

  // Quantity lines are rebuilt, never stored.
  void Serialize(CArchive&) override {}
  // Hole count (total length / CTC, unrounded), grouted length (rounded count x average height at
  // 3 decimals) and every title and formula text from the lengths, heights, CTC and type name. A
  // CTC of 0 or no heights gives 0 for the quantity that divides by it; the texts are still built.
  // Calling it again rebuilds the same two text lines.
  void SetGroutingBMCalc();

  LONG m_nIdxDB = 0;
  CString m_strTitleCount, m_strTitleCount2, m_strTitleLength, m_strTitleLength2;
  CString m_strCalcCount, m_strText1, m_strCalcLength, m_strText2;
  CDoubleArray m_dArrHeight; // grouting heights, two per piece
  CDoubleArray m_dArrLength; // construction lengths, one per piece
  CString m_strText3, m_strText4;
  double m_dCount = 0;  // holes: the lengths' sum over the spacing
  double m_dLength = 0; // m: the rounded holes times the mean height
  double m_dCTC = 0;    // m, the hole spacing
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
