// CDBMatSheetPile: one sheet pile of the section database, a U pile or a box wall of two U piles.
// Lengths mm; per pile cm2, kg/m, cm4, cm3; per metre of wall cm2/m, kg/m2, cm4/m, cm3/m.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatSheetPile : public CObject
{
public:
  CDBMatSheetPile() = default;
  CDBMatSheetPile(LONG nID, LONG nBoxType);
  CDBMatSheetPile(const CDBMatSheetPile&) = default;
  CDBMatSheetPile& operator=(const CDBMatSheetPile&) = default;
  ~CDBMatSheetPile() override = default;

  // 0  id, box type, the eleven values, name, section type, three integers, six weights
  void Serialize(CArchive& ar) override;

  LONG m_nID = 0;
  LONG m_nBoxType = 0; // 0 U type, 1 all box, 2 alternate box, 3 alternate double box
  double m_dH = 0;
  double m_dB = 0;
  double m_dT = 0;
  double m_dAreaPile = 0;
  double m_dAreaWall = 0;
  double m_dWeightPile = 0;
  double m_dWeightWall = 0;
  double m_dIPile = 0;
  double m_dIWall = 0;
  double m_dZPile = 0;
  double m_dZWall = 0;
  CString m_strName;        // "U-400x150x13.1", or a box title with "U_T2", "U_T3", "U_T4"
  CString m_strSectionType; // "SP-IIIA"
  LONG m_nLeft = 0;         // ids in "SheetPile" of the two piles of a box pair
  LONG m_nRight = 0;
  LONG m_nValue = 0;
  double m_dWeightRatio[6] = {}; // wall weight (kg/m2) with the second pile at 100 ... 50 % length
};
