// CKsarWale: the horizontal beam along a retaining wall at a support level that carries the
// level's struts, cables, anchors and rakers: its own rolled section, offsets, length, beam count
// and spacing; its wall comes from its 3-D entity.
#pragma once

#include "Member/KsarSmartData.h"

#include "Sections/DBMatBeam.h"

#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;

class CKsarWale : public CKsarSmartData
{
public:
  // Section H-300x300x10x15, one beam, spacing 600 mm, in use.
  CKsarWale();
  ~CKsarWale() override = default;

  // 2  use flag
  // 1  end offset (version 0: the start offset moved by the length along x)
  // 0  beam count, length, spacing, two values, start offset, section
  void Serialize(CArchive& ar) override;
  // The base part (twin link), counts, lengths, offsets, use flag and the section's values.
  CKsarWale& operator=(const CKsarWale& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Offsets: x the separation from the wall line (m) at the start / end.
  CVector GetDistStt() const { return m_d.m_vDistStt; }
  void SetDistStt(const CVector& v) { m_d.m_vDistStt = v; }
  CVector GetDistEnd() const { return m_d.m_vDistEnd; }
  void SetDistEnd(const CVector& v) { m_d.m_vDistEnd = v; }
  BOOL IsbUse() const { return m_d.m_bUse; }
  void SetbUse(BOOL b) { m_d.m_bUse = b; }
  // Number of beams ("단수"); 0 or less means no wale in place.
  int GetBeamCount() const { return m_d.m_nBeamCount; }
  void SetBeamCount(int n) { m_d.m_nBeamCount = n; }
  // Spacing of the two beams of a double wale, mm.
  double GetBeamSpace() const { return m_d.m_dBeamSpace; }
  void SetBeamSpace(double d) { m_d.m_dBeamSpace = d; }
  double GetTakeOffValue() const { return m_d.m_dTakeOff; }
  void SetTakeOffValue(double d) { m_d.m_dTakeOff = d; }
  // The entity's length (m) when it has both beam ends, else the stored length.
  double GetLength() const;
  void SetLength(double d) { m_d.m_dLength = d; }
  // The wale's own section (owned).
  CDBMatBeam* GetDBMatBeam() { return &m_d.m_section; }
  const CDBMatBeam* GetDBMatBeam() const { return &m_d.m_section; }
  // "H-%gx%gx%gx%g" of the section's H, B and the two thicknesses.
  CString GetStrWaleType() const;
  // Length and lower section of the catalogue's PS-II wale; nothing without site, root, catalogue
  // or PS-II record.
  void SetPS2DataFrDB();

  // The wall the wale runs along (the member behind the entity's first reference); empty without.
  CString GetKeyRWall() const { return GetKeyRefFirst(); }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }

private:
  struct CData
  {
    CVector m_vDistStt;
    CVector m_vDistEnd;
    BOOL m_bUse = 1;
    double m_dValue = 0.0;  // stored, not read
    double m_dLength = 0.0; // m, as entered
    int m_nBeamCount = 1;
    double m_dBeamSpace = 600.0; // mm
    double m_dTakeOff = 0.0;     // buried length, m
    CDBMatBeam m_section;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
