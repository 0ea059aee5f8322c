// CKsarGrouting: a grouting zone along a retaining wall, drawn on the wall's unfolded face between
// an upper and a lower boundary: its catalogue type, the wall type whose grouting data apply, the
// applied depths, the columns added at both ends and the positions of its row-1 columns (m).
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"

class CArchive;

class CKsarGrouting : public CKsarSmartData
{
public:
  // Direction from the wall piece's start, everything else 0 or empty; a new member key.
  CKsarGrouting() = default;
  // Deletes the piece outlines.
  ~CKsarGrouting() override;
  // The member base (twin link) and every stored field; the piece outlines are not copied.
  CKsarGrouting& operator=(const CKsarGrouting& src);
  int IsTempObj() const override { return 1; }
  // This zone assigned from pSrc (when it is a grouting zone).
  void CopyForModify(CKsarSmartData* pSrc) override;
  // A new zone made a copy of pSrc; the caller owns it.
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // After the member base:
  // 3  columns added at both ends
  // 2  direction along the wall
  // 1  applied depths
  // 0  catalogue index, wall type, entered elevations, boundaries, row-1 positions and the retired
  //    values (written empty)
  // The piece outlines are not stored. Loading reads into a fresh record and takes it over only
  // when the whole record was read; fields an older version lacks take their initial values.
  void Serialize(CArchive& ar) override;

  LONG GetIdxDB() const { return m_nIdxDB; }
  void SetIdxDB(LONG n) { m_nIdxDB = n; }
  BOOL IsDirRetWallStt() const { return m_bDirRetWallStt; }
  void SetDirection(BOOL b) { m_bDirRetWallStt = b; }
  LONG GetAddLeft() const { return m_nAddLeft; }
  void SetAddLeft(LONG n) { m_nAddLeft = n; }
  LONG GetAddRight() const { return m_nAddRight; }
  void SetAddRight(LONG n) { m_nAddRight = n; }
  double GetProtrusionWater() const { return m_dProtrusionWater; }
  void SetProtrusionWater(double d) { m_dProtrusionWater = d; }
  double GetUnderDepthStone() const { return m_dUnderDepthStone; }
  void SetUnderDepthStone(double d) { m_dUnderDepthStone = d; }
  CString GetDBNameRWallBit() const { return m_strDBNameRWallBit; }
  void SetDBNameRWallBit(const CString& str) { m_strDBNameRWallBit = str; }
  void SetElevUpperStt(double d) { m_dElevUpperStt = d; }
  void SetElevUpperEnd(double d) { m_dElevUpperEnd = d; }
  void SetElevLowerStt(double d) { m_dElevLowerStt = d; }
  void SetElevLowerEnd(double d) { m_dElevLowerEnd = d; }
  double GetElevUpperStt() const { return m_dElevUpperStt; }
  double GetElevUpperEnd() const { return m_dElevUpperEnd; }
  double GetElevLowerStt() const { return m_dElevLowerStt; }
  double GetElevLowerEnd() const { return m_dElevLowerEnd; }
  // The boundaries: stored as copies; returned as copies.
  void SetVecArrayUpper(const CVectorArray& arr) { m_arrUpper = arr; }
  void SetVecArrayLower(const CVectorArray& arr) { m_arrLower = arr; }
  CVectorArray GetVecArrayUpper() const { return m_arrUpper; }
  CVectorArray GetVecArrayLower() const { return m_arrLower; }
  // The closed outline: out emptied, then the upper boundary and the lower boundary reversed.
  void GetBoundary(CVectorArray& out) const;
  // The row-1 column positions along the zone (m): out emptied and filled with copies.
  void GetSpanArrayRow1(CDoubleArray& out) const { out = m_arrSpanRow1; }
  void SetSpanArrayRow1Values(const CDoubleArray& arr) { m_arrSpanRow1 = arr; }
  // Closed outlines of the zone's pieces by stratum (owned, never stored or copied).
  INT_PTR GetPieceByStratumSize() const { return m_arrPieceByStratum.GetSize(); }

private:
  BOOL m_bDirRetWallStt = 1;       // 1: column positions counted from the wall piece's start
  LONG m_nIdxDB = 0;               // grouting type in the catalogue
  LONG m_nAddLeft = 0;             // columns added (removed when negative) at the start
  LONG m_nAddRight = 0;            // the same at the end
  double m_dProtrusionWater = 0.0; // reach above the upper boundary (m)
  double m_dUnderDepthStone = 0.0; // reach below the lower boundary (m)
  CString m_strDBNameRWallBit;     // wall type whose grouting data apply
  CDoubleArray m_arrSpanRow1;      // row-1 column positions (m), ascending
  CVectorArray m_arrUpper;         // upper boundary along the wall (m)
  CVectorArray m_arrLower;         // lower boundary, same direction
  double m_dElevUpperStt = 0.0;
  double m_dElevUpperEnd = 0.0;
  double m_dElevLowerStt = 0.0;
  double m_dElevLowerEnd = 0.0;
  CObArray m_arrPieceByStratum;    // CVectorArray* outlines, owned

  void CopyStored(const CKsarGrouting& src);
  void DeletePieces();
};
