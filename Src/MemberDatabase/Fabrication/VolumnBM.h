// CVolumnBM: one row of a member type's fabrication bill of materials (a plate, a rolled piece, a
// cut, a set of holes, a weld run, bolts and nuts, a jack), and the helpers the builders share.
#pragma once

#include "Arrays/VectorArray.h"
#include "Catalogue/OwnedObArray.h"

#include "Arrays.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <initializer_list>

class CArchive;

class CVolumnBM : public CObject
{
public:
  CVolumnBM() = default;
  CVolumnBM(const CVolumnBM&) = default;
  CVolumnBM& operator=(const CVolumnBM&) = default;
  ~CVolumnBM() override = default;

  // 0  the row as it is (its stream order is not its declaration order)
  void Serialize(CArchive& ar) override;

  // Weights of count pieces of unitWeight (kg) each: total, total with the 10 % allowance, ratio 0.1.
  void SetWeights(double unitWeight, LONG count);
  // The work, size text, count and length (m) of a row.
  void SetItem(const CString& name, const CString& sizeText, LONG count, double length = 0);

  CString m_strGroup;       // row group text
  CString m_strName;        // the work: "강판", "절단", "용접", "BOLT&NUT" ...
  CString m_strSpec;        // size text: "300x245x6", "T=15", "6V", a section name ...
  double m_dSize2 = 0;      // second plan dimension of one piece, mm (plate length; section depth)
  double m_dSize1 = 0;      // first plan dimension of one piece, mm (plate width)
  double m_dSize3 = 0;      // thickness of one piece, mm
  double m_dLength = 0;     // length, m (of a rolled piece, a cut line or a weld run)
  CString m_strNote;        // second note text
  LONG m_nCount = 0;        // number of pieces, holes or bolts
  double m_dUnitWeight = 0; // weight of one piece, kg
  double m_dWeight = 0;     // weight of all pieces, kg
  double m_dWeightAdd = 0;  // weight of all pieces with the allowance, kg
  double m_dRateAdd = 0;    // allowance ratio
  LONG m_nValue1 = 0;       // spare
  double m_dSize4 = 0;      // height of a trapezoid plate, mm
  double m_dValue = 0;      // spare
  CString m_strMark;        // mark of the piece on the drawing ("①" ...)
  LONG m_nValue2 = 0;       // spare
};

using CVolumnBMArray = COwnedObArray<CVolumnBM>;

// Empties the list (deleting its rows) and fills it with count new, empty rows.
void MakeFreshRows(CVolumnBMArray& rows, INT_PTR count);

// Fills rows 0 ... counts.size() - 1 as the plates "①", "②", ... of a take-off: work "강판", the
// size text, the count and the weight of one piece (x * y * z of the size in m, times density).
// The texts and sizes must hold at least counts.size() entries.
void SetTakeOffPlates(CVolumnBMArray& rows, const CStringArray& texts, const CVectorArray& sizes,
                      std::initializer_list<LONG> counts, double density);
