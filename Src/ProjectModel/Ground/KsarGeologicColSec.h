// CKsarGeologicColSec: a geological column: its boring log, plan position, offset from the
// alignment and four per-layer values (submerged unit weight, friction resistance, bond stress,
// bearing capacity), owned by the project root or a site's quick input.
#pragma once

#include "Member/KsarSmartData.h"

#include "Arrays/NumberArrays.h"

#include <memory>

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

  // Boring log, base record, 0, offset, layer count, x, y, the four per-layer lists (count, values).
  // Loading reads into a fresh column and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  int IsTempObj() const override { return 0; }
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // n layers: new layers (N 10, friction angle 27, 2 m deeper each than the one above) and zero
  // per-layer values are appended, surplus ones deleted from the end. A negative n does nothing.
  void MakeBoring(LONG n);
  LONG GetSizeBoring() const { return m_nSizeBoring; }

  CBoringDataEx* GetBoringDataEx() const { return m_pBoringDataEx.get(); }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }

  double m_dDistLine = 0.0; // offset from the nearest alignment line (m)
  double m_dX = 0.0;        // plan position (m)
  double m_dY = 0.0;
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
