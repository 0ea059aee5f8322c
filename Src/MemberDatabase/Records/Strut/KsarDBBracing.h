// CKsarDBBracing: one bracing type, shared by the strut, middle-pile, side-pile and girder bracing
// lists: its members for each use, the installation pattern, spacing and offset.
#pragma once

#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBBracing : public CObject
{
public:
  CKsarDBBracing() = default;
  CKsarDBBracing(const CKsarDBBracing&) = delete;
  // Copies every field except the name, the sections by value.
  CKsarDBBracing& operator=(const CKsarDBBracing& src);
  ~CKsarDBBracing() override = default;

  // 0  name, sections 1, 2, 5, 6, spacing, value, section 3, value
  // 1  the offset
  // 2  section 4
  // Fields an older stream lacks keep what they held.
  void Serialize(CArchive& ar) override;

  CString m_strName;
  LONG m_nInstall = 0; // 0 "버팀보 2개씩 묶기 /", 1 "버팀보 2개씩 묶기 X", 2 "버팀보 3개씩 묶기 X"
  std::unique_ptr<CDBMatBeam> m_pSection1 = std::make_unique<CDBMatBeam>(); // strut bracing
  std::unique_ptr<CDBMatBeam> m_pSection2 = std::make_unique<CDBMatBeam>(); // middle-pile bracing
  LONG m_nValue = 0;
  std::unique_ptr<CDBMatBeam> m_pSection3 = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CDBMatBeam> m_pSection4 = std::make_unique<CDBMatBeam>(); // side-pile bracing
  std::unique_ptr<CDBMatBeam> m_pSection5 = std::make_unique<CDBMatBeam>(); // first girder bracing
  std::unique_ptr<CDBMatBeam> m_pSection6 = std::make_unique<CDBMatBeam>(); // second girder bracing
  double m_dSpacing = 2.0; // girder bracing spacing, m
  double m_dValue = 2.0;
  double m_dOffset = 200.0; // mm

private:
  CKsarDBBracing& operator=(CKsarDBBracing&&) noexcept = default;
};
