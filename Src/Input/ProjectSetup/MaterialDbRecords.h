// The records the material catalogue page adds to the section database: the values its two add
// popups return, turned into the field lists of the tables (each number written "%g"), and the
// index a new record gets.
#pragma once

#include "Arrays.h"
#include "String.h"

#include <vector>

// What the add-section popup returns: dimensions in mm, properties in cm units, W in kg/m.
struct CSectionValues
{
  CString m_strName; // nominal size, "H-300x300x10x15"
  CString m_strSize; // the size column, "%g×%g" of H and B
  double m_dH = 0, m_dB = 0, m_dT1 = 0, m_dT2 = 0, m_dR1 = 0, m_dR2 = 0, m_dD = 0;
  double m_dA = 0, m_dW = 0, m_dIx = 0, m_dIy = 0, m_dix = 0, m_diy = 0, m_dSx = 0, m_dSy = 0;
};

// What the add-tie-cable popup returns, in the columns of the tie-cable table.
struct CTieCableValues
{
  CString m_strName;
  CString m_strComposition;
  double m_dDia = 0, m_dArea = 0, m_dUnitWeight = 0, m_dCableWeight = 0;
  double m_dTu = 0, m_dTy = 0, m_dHarbour = 0, m_dEarthquake = 0, m_dLandPermanent = 0, m_dLandTemporary = 0;
  double m_dCover = 0;
  CString m_strPlate1;
  double m_dC = 0, m_dD = 0;
  CString m_strChannelWale;
  CString m_strPlate2;
  CString m_strHBeamWale;
};

// The table of a steel-shape sub-kind (0 "HSteel" ... 7 "HighSteelPile"); empty outside 0..7.
CString GetSteelShapeTable(int nSubKind);

// The fields of a new steel-shape record of the sub-kind, in its table's column order: H shapes
// index, name, size, t1, t2, r1, A, W, Ix, Iy, ix, iy, Sx, Sy; I shapes and channels with r2 after
// r1; angles index, name, size, t1, r1, r2, A, ...; pipes their nine columns index, name, D, t, A,
// W, I, Z, i. Empty for a sub-kind outside 0..7.
CStringArray MakeSectionRecord(int nSubKind, const CString& strIndex, const CSectionValues& v);
// The twenty fields of a new tie-cable record.
CStringArray MakeTieCableRecord(const CString& strIndex, const CTieCableValues& v);

// The index of a new record from the index texts of the shown records (top to bottom): the last
// one + 1, or the largest + 1 when that index is taken already; 1 for an empty table. A text that
// is no number counts as 0.
CString NextMaterialDbIndex(const std::vector<CString>& indexTexts);
