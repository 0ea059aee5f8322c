// CKsarEarthWorkArea: one computed area of an earthwork cross-section: the outline of the excavated
// part of one soil class (mm, plane of the cut), its area shapes, its area for the quantities and
// whether it lies under ground water.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "TwinVector.h"

class CArchive;
class CKsarDataStd;
class CTwinVectorAreaShape;

class CKsarEarthWorkArea : public CObject
{
public:
  CKsarEarthWorkArea() = default;
  CKsarEarthWorkArea(const CKsarEarthWorkArea&) = delete;
  // InitMember.
  ~CKsarEarthWorkArea() override;
  // The shapes (resized, then assigned one by one), the outline, soil class, area, water flag and
  // band index.
  CKsarEarthWorkArea& operator=(const CKsarEarthWorkArea& src);

  // 1  band index
  // 0  shapes (count, then each), outline, soil class, area, water flag
  // Loading reads into a fresh area and takes it over only when the whole record was read; a
  // version-0 record leaves the band index as it was.
  void Serialize(CArchive& ar) override;

  // Deletes every area shape and every outline segment.
  void InitMember();
  // The shapes deleted, then copies of p's shapes (none for null).
  void SetPtrArrAreaShape(const CTypedPtrArray<CObArray, CTwinVectorAreaShape*>* p);
  // The outline emptied, then copies of p's segments (none for null).
  void SetTvArrEarthWork(const CTwinVectorArray* p);
  const CTwinVectorArray& GetTvArrEarthWork() const { return m_tvArrEarthWork; }
  INT_PTR GetAreaShapeSize() const { return m_pArrAreaShape.GetSize(); }
  CTwinVectorAreaShape* GetAreaShape(INT_PTR i) const;
  LONG GetStratumTypeLt() const { return m_nStratumTypeLt; }
  void SetStratumTypeLt(LONG n) { m_nStratumTypeLt = n; }
  double GetAreaBM() const { return m_dAreaBM; }
  void SetAreaBM(double d) { m_dAreaBM = d; }
  LONG GetInnerGroundWater() const { return m_bInnerGroundWater; }
  void SetInnerGroundWater(LONG b) { m_bInnerGroundWater = b; }
  LONG GetMeterIdx() const { return m_nMeterIdx; }
  void SetMeterIdx(LONG n) { m_nMeterIdx = n; }
  // "수중" or "육상", then the soil-class name of the root (none without root or outside 0..3), then
  // " A = %.3f ㎡".
  CString GetBMAreaForEarthWork(const CKsarDataStd* pStd) const;

private:
  CObArray m_pArrAreaShape;         // CTwinVectorAreaShape*, owned
  CTwinVectorArray m_tvArrEarthWork; // outline (mm)
  LONG m_nStratumTypeLt = -1;       // soil class 0..3
  double m_dAreaBM = 0.0;           // m²
  LONG m_bInnerGroundWater = -1;
  LONG m_nMeterIdx = 0;             // excavation band of the area
};
