// CKsarInstrumentation: one monitoring instrument of a site (its type index and position), with
// the support level it belongs to by elevation.
#pragma once

#include "Member/KsarSmartData.h"

#include "String.h"
#include "Values/Vector.h"

class CArchive;

class CKsarInstrumentation : public CKsarSmartData
{
public:
  CKsarInstrumentation() = default;
  ~CKsarInstrumentation() override = default;

  // 0  type, two values, position
  void Serialize(CArchive& ar) override;
  // The base part (twin link), the type and the two values; the position is copied as well, so a
  // copied instrument stays where its source is.
  CKsarInstrumentation& operator=(const CKsarInstrumentation& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // Index into the site's list of instrument type names.
  int GetType() const { return m_d.m_nType; }
  void SetType(int n) { m_d.m_nType = n; }
  // Position, m; z its elevation.
  CVector GetPosition() const { return m_d.m_vPosition; }
  void SetPosition(const CVector& v) { m_d.m_vPosition = v; }
  // Size of the instrument's plan symbol (the site's mark size when it was placed; 0 when created).
  double GetMarkSize() const { return m_d.m_dValue3; }
  void SetMarkSize(double d) { m_d.m_dValue3 = d; }
  // The site's type name at the type index; empty without site or for an index outside the list.
  CString GetTypeName() const;
  // The key of the level whose band holds the instrument's elevation: level 0 for an instrument
  // above level 0 or down to level 1 (exclusive), level i for (EL(i+1), EL(i)], the last level
  // for one at or below it. Elevations compare with a tolerance of 1e-5 m. Empty without site, or
  // with fewer than two levels, or when a level index of the site is missing.
  CString GetKeyDataSppStep() const;

private:
  struct CData
  {
    int m_nType = 0;
    double m_dValue3 = 0.0; // the site's mark size: the mark's arm is a tenth of it in m
    double m_dValue4 = 0.0; // stored, not read
    CVector m_vPosition;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
