// CKsarSoilInformatinAtRet: one region of a retaining wall's face that belongs to one stratum or
// one ground-water level, with its outline on the face; the wall owns and fills these records.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/VectorArray.h"

class CArchive;

class CKsarSoilInformatinAtRet : public CObject
{
public:
  CKsarSoilInformatinAtRet() = default;
  CKsarSoilInformatinAtRet(const CKsarSoilInformatinAtRet&) = delete;
  // Copies every field, the outline as new points (the wall's copy keeps its soil records).
  CKsarSoilInformatinAtRet& operator=(const CKsarSoilInformatinAtRet& src);
  ~CKsarSoilInformatinAtRet() override = default;

  // 0  outline, key, second key, kind
  // A newer version or a damaged record throws and leaves the record as it was.
  void Serialize(CArchive& ar) override;

  LONG m_nKind = 0;          // 0 a stratum, 2 a ground-water level
  CVectorArray m_arrOutline; // the region's outline on the wall face (m)
  CString m_strKey;          // key of the stratum or the water level
  CString m_strKey2;         // second key, stored only
  double m_dValue1 = 0.0;    // working values, not stored
  double m_dValue2 = 0.0;    // working value, not stored
};
