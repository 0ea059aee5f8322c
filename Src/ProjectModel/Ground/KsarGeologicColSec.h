// CKsarGeologicColSec: a geological column: its boring log, plan position, offset from the
// alignment and four per-layer values (submerged unit weight, friction resistance, bond stress,
// bearing capacity), owned by the project root or a site's quick input.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/NumberArrays.h"

#include <memory>

class CBoringData;
class CBoringDataEx;
class CKsarDataStd;

class CKsarGeologicColSec : public CKsarSmartData
{
public:
  // No layers, a new empty boring log, position (0, 0).
  CKsarGeologicColSec();
  ~CKsarGeologicColSec() override;
  CKsarGeologicColSec(const CKsarGeologicColSec&) = delete;
  // Base part (twins linked), boring log, root, layer count, offset, position and the four lists.
  CKsarGeologicColSec& operator=(const CKsarGeologicColSec& src);

  // Boring log, base record, version, offset, layer count, x, y, the four per-layer lists (count,
  // values), the friction-angle formula.
  // Loading reads into a fresh column and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 0; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // n layers: new layers (N 10, friction angle 27, 2 m deeper each than the one above) and zero
  // per-layer values are appended, surplus ones deleted from the end. A negative n does nothing.
  void MakeBoring(LONG n);
  LONG GetSizeBoring() const { return m_nSizeBoring; }
  // The point of a layer boundary (m): node 0 the column top, node i the bottom of layer i - 1; the
  // zero vector outside 0..layer count or for a missing layer.
  CVector GetPosition(LONG nNode) const;

  // ---- column services (Ground/Services/GeologicColSecServices.cpp) ----------------------------
  // Friction angle of every layer from its N value by formula nType 0-5 (rounded half up to whole
  // degrees); 6 leaves the entered angles, any other type sets 0.
  void SetCalcPhi(LONG nType);
  // After the N of one layer changed from nOldN: its friction angle follows the new N by the column's
  // formula, but only while it is the formula's value of the old N (an angle the user entered stays),
  // and never under "사용자 입력". The other layers are left as they are.
  void FollowNOfLayer(LONG nLayer, LONG nOldN);
  // The raw-then-rounded friction angle (degrees) of an N value by formula nType; 0 for other types.
  static double GetValuePhi(double dN, LONG nType);
  // The first node whose point equals vPos within 0.0001 m; -1 when none does.
  LONG GetNodeBoring(const CVector& vPos) const;
  // TRUE when vPos lies on the column's vertical (plan within 0.001 m, from its last layer's bottom
  // to its top, both included); FALSE for a column without layers.
  BOOL InIncludePos(const CVector& vPos) const;
  // Station of the boring and offset (m_dDistLine, signed as the alignment gives it) from the nearest
  // line of the root's alignments; unchanged without a line or a foot on it.
  void SetCalcStation();
  // The layer holding the elevation (m, bounds rounded to 3 decimals, a boundary belonging to the
  // upper layer); null above the top or below the last layer. Owned by the column.
  CBoringData* GetBoringByElevation(double dEL) const;
  // The soil name of that layer; an empty text when no layer holds the elevation.
  CString GetBoringNameAtEL(double dEL) const;
  // Copies N, friction angle, unit weight, cohesion, subgrade modulus and the further constant of
  // this column's layer nSource into the target's layer nTarget, then the four per-layer values where
  // both lists hold the indices. Nothing when either layer is missing.
  void SetBoringDataFrAnother(CKsarGeologicColSec* pTarget, LONG nTarget, LONG nSource) const;
  // Index of the first layer of the stratum type; -1 when none.
  LONG GetBoringIndexByType(LONG nTypeStratum) const;
  // Deletes layer nIndex and its four per-layer values; the layers below keep their depths. Nothing
  // outside 0..layer count - 1.
  void RemoveBoring(LONG nIndex);

  CBoringDataEx* GetBoringDataEx() const { return m_pBoringDataEx.get(); }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }

  // The friction-angle formulas of SetCalcPhi: the page's default and "사용자 입력".
  static constexpr LONG kPhiFormulaDefault = 3;
  static constexpr LONG kPhiUserInput = 6;

  LONG m_nPhiFormula = kPhiFormulaDefault; // the formula φ is derived from N with (0-6), stored since v1
  double m_dDistLine = 0.0; // offset from the nearest alignment line (m)
  double m_dX = 0.0;        // plan position (m)
  double m_dY = 0.0;        // m
  CDoubleArray m_dArrGammaSub;       // per layer: submerged unit weight
  CDoubleArray m_dArrFrictionResist; // per layer: friction resistance
  CDoubleArray m_dArrBondStress;     // per layer: allowable bond stress
  CDoubleArray m_dArrBearing;        // per layer: ultimate bearing capacity

private:
  CKsarDataStd* m_pDataStd = nullptr;
  std::unique_ptr<CBoringDataEx> m_pBoringDataEx;
  LONG m_nSizeBoring = 0;

  CDoubleArray* PerLayer(int i);
};
