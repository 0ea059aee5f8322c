// CKsarDBMidPile: one middle-pile type: the pile section and a second section, its placement
// beside the struts and under the deck, its spacing and the fabrication items of its fittings.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBMidPile : public CObject
{
public:
  CKsarDBMidPile() = default;
  CKsarDBMidPile(const CKsarDBMidPile&) = delete;
  // Copies both sections, the placements, the spacing and the items; not the owner nor the name.
  CKsarDBMidPile& operator=(const CKsarDBMidPile& src);
  ~CKsarDBMidPile() override = default;

  // 0  sections, placement, second-section flag, items, spacing, deck placement
  // 1  the name at the end
  void Serialize(CArchive& ar) override;

  // Rebuilds the 6 fitting rows (two plates, three cuts, a weld) for a steel density in weight per
  // m3; they do not depend on the pile section.
  void SetBMMid(double dDensity);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>();    // pile section
  std::unique_ptr<CDBMatBeam> m_pBeamSub = std::make_unique<CDBMatBeam>(); // second section
  LONG m_nInstallType = 1; // 0 "double버팀보 중앙", 1 "single버팀보 측면", 2 "버팀보와 무관"
  LONG m_bSubBeam = 0;     // the second section is used
  double m_dSpace = 3.0;   // spacing, m
  CVolumnBMArray m_arrBM;
  LONG m_nDeckInstallType = 1; // 0 "주형보에 간격 맞춤", 1 "동일 간격으로 적용"

private:
  CKsarDBMidPile& operator=(CKsarDBMidPile&&) noexcept = default;
};
