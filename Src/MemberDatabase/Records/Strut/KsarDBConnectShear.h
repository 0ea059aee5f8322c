// CKsarDBConnectShear: the joint shear reinforcement ("접합부 전단보강") of a strut type or its knee
// bracket: the reinforcing member, by section name, and whether it is fitted.
#pragma once

#include "Sections/DBMatBeam.h"

#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBConnectShear
{
public:
  CKsarDBConnectShear() = default;
  // A copy owns a section record of its own with the source's values.
  CKsarDBConnectShear(const CKsarDBConnectShear& src);
  CKsarDBConnectShear& operator=(const CKsarDBConnectShear& src);
  virtual ~CKsarDBConnectShear() = default;

  // 0  section, use flag, name
  void Serialize(CArchive& ar);

  CString m_strName; // the section name under which the strut type's store step re-reads m_pBeam
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>(); // the reinforcing member
  LONG m_nUse = 0;   // non-zero when the reinforcement is fitted
};
