// CKsarVBracing: the vertical bracing record of older site files, read so that they load and then
// dropped; it has no member record of its own in the stream and no site link that is ever set.
#pragma once

#include "Member/KsarSmartData.h"

class CArchive;
class CDBMatBeam;
class CKsarObj;

class CKsarVBracing : public CKsarSmartData
{
public:
  CKsarVBracing() = default;
  ~CKsarVBracing() override = default;

  // 0  three ints, four int/double pairs, two doubles (no member record)
  void Serialize(CArchive& ar) override;
  // Copies fields 2, 3, 4, 7 and 8 only: neither the base part nor the pairs.
  CKsarVBracing& operator=(const CKsarVBracing& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  int GetIdxDB() const { return m_d.m_nIdxDB; }
  // The first section of the strut bracing type through the record's own site link, which
  // nothing sets: null.
  CDBMatBeam* GetDBMatBeam() const;

private:
  struct CData
  {
    int m_nValue2 = 1;
    int m_nIdxDB = 0;
    int m_nValue4 = 0;
    int m_nValue5[4] = {0, 0, 0, 0};
    double m_dValue6[4] = {0.0, 0.0, 0.0, 0.0}; // stored, not read
    double m_dValue7 = 0.0;                     // stored, not read
    double m_dValue8 = 0.0;                     // stored, not read
  };
  CKsarObj* m_pOwnTempObj = nullptr; // never set
  CData m_d;
};
