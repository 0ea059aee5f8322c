// CKsarDBStiffener: one stiffener type (strut horizontal and vertical stiffeners, middle-pile and
// deck middle-pile stiffeners): a horizontal and a vertical group, each with a large and a small
// section, a further section, the size choice and the spacings.
#pragma once

#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBStiffener : public CObject
{
public:
  CKsarDBStiffener() = default;
  CKsarDBStiffener(const CKsarDBStiffener&) = delete;
  // Copies every stored field except the name.
  CKsarDBStiffener& operator=(const CKsarDBStiffener& src);
  ~CKsarDBStiffener() override = default;

  // 0  name, horizontal group, a whole default middle-pile record (read and dropped), vertical
  //    group, and last the second integer of the horizontal group
  void Serialize(CArchive& ar) override;

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  // horizontal group
  std::unique_ptr<CDBMatBeam> m_pHorBig = std::make_unique<CDBMatBeam>();   // large section ("종류")
  std::unique_ptr<CDBMatBeam> m_pHorSmall = std::make_unique<CDBMatBeam>(); // small section ("보강재")
  std::unique_ptr<CDBMatBeam> m_pAngleSub = std::make_unique<CDBMatBeam>();
  LONG m_nHorSize = 0;          // 1 large section, 0 small section
  LONG m_nStiffOpt1 = 0;
  LONG m_nStiffOpt2 = 0;
  double m_dHorSpaceBig = 0;    // spacing of the large section, m
  double m_dHorSpaceSmall = 0;  // spacing of the small section, m
  LONG m_nStiffOpt3 = 0;
  // vertical group
  std::unique_ptr<CDBMatBeam> m_pVerBig = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CDBMatBeam> m_pVerSmall = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CDBMatBeam> m_pAngleSubVer = std::make_unique<CDBMatBeam>();
  LONG m_nVerSize = 0;
  LONG m_nVerOpt1 = 0;
  double m_dVerSpaceBig = 0;
  double m_dVerSpaceSmall = 0;
  LONG m_nVerOpt2 = 0;
  LONG m_nVerOpt3 = 0;

private:
  CKsarDBStiffener& operator=(CKsarDBStiffener&&) noexcept = default;
};
