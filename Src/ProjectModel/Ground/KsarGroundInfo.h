// CKsarGroundInfo and CKsarGroundInfoEx: a site's own ground description: soil layer records (or
// the soil line of a layer inside a section) and ground-information sections with their ground
// and water lines. Lines are (horizontal distance, elevation) points in metres.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"

class CArchive;

class CKsarGroundInfo : public CObject
{
public:
  // N 10, depth 5 m, friction angle from N (27), unit weight 2.0, constant 4 1.1.
  CKsarGroundInfo();
  CKsarGroundInfo(const CKsarGroundInfo& src);
  CKsarGroundInfo& operator=(const CKsarGroundInfo& src);
  ~CKsarGroundInfo() override = default;

  // 0  name, type, index, N, depth, line, eight soil values, option
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int m_nType = 0;   // stratum type 0..3
  int m_nIndex = 0;  // soil code (site layer) or site layer index (section record)
  CString m_sName;
  double m_dN = 10.0;    // no unit: the blow count N
  double m_dDepth = 5.0; // m below the ground top
  CDPointArray m_ptArrLine;
  double m_dPhi = 27.0;  // degrees
  double m_dCohesion = 0.0;   // tonf/m²
  double m_dSoilConst1 = 0.0; // the boring layer's spare value, not read
  double m_dSoilConst2 = 0.0; // the boring layer's further value: no unit shown
  double m_dGammaT = 2.0;     // tonf/m³
  double m_dSoilConst3 = 0.0; // stored, not read
  double m_dKs = 0.0;         // tonf/m³, the subgrade reaction modulus
  double m_dSoilConst4 = 1.1; // stored, not read
  int m_nOption = 0;
};

class CKsarGroundInfoEx : public CObject
{
public:
  CKsarGroundInfoEx();
  CKsarGroundInfoEx(const CKsarGroundInfoEx& src);
  // Name, values and lines; the records brought to the source's count and assigned index by index.
  CKsarGroundInfoEx& operator=(const CKsarGroundInfoEx& src);
  ~CKsarGroundInfoEx() override;

  // 0  name, three values, ground and water lines, records (count, then each)
  // Loading reads into a fresh section and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // n records (new default records appended, surplus deleted from the end); a negative n does nothing.
  void MakeGroundInfo(LONG n);
  // The record at an index, or null.
  CKsarGroundInfo* GetGroundInfo(INT_PTR nIndex) const;
  // A new record appended (negative position) or inserted at the position (clamped to the end).
  CKsarGroundInfo* AddGroundInfo(INT_PTR nPos);
  void RemoveGroundInfo(INT_PTR nIndex);
  INT_PTR GetGroundInfoSize() const { return m_arrGroundInfo.GetSize(); }
  // The largest point count of any record's line; 0 without records.
  INT_PTR GetMaxGroundInfoLine() const;

  CObArray m_arrGroundInfo; // CKsarGroundInfo*, owned
  CString m_sName = "BH-1";
  double m_dValue1 = -1.0; // stored, not read
  int m_nValue = 0;
  double m_dValue2 = 0.0;     // stored, not read
  CDPointArray m_ptArrGround; // ground-surface line (m)
  CDPointArray m_ptArrWater;  // ground-water line (m)
};
