// CKsarUnderGround: the record of one underground structure of a design section: its name and
// eight settings.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CKsarUnderGround : public CObject
{
public:
  CKsarUnderGround() = default;
  CKsarUnderGround(const CKsarUnderGround&) = default;
  // Every field.
  CKsarUnderGround& operator=(const CKsarUnderGround&) = default;
  ~CKsarUnderGround() override = default;

  // A version word 0 (read and ignored), name, three integers, five reals.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CString m_strName;
  LONG m_nValue1 = 0, m_nValue2 = 0, m_nValue3 = 0;
  double m_dValue1 = 270.0; // stored, not read
  double m_dValue2 = 2.0;   // stored, not read
  double m_dValue3 = 0.3;   // stored, not read
  double m_dValue4 = 2.0;   // stored, not read
  double m_dValue5 = 2.0;   // stored, not read
};
