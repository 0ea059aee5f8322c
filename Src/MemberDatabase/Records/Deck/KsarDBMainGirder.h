// CKsarDBMainGirder: one main-girder type of the deck ("주형"): the girder section, its stiffeners,
// the lagging angle at the deck edge with its spacing, the girder-bracing angle, and the three
// fabrication lists of the girder-bracing connection.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBMainGirder : public CObject
{
public:
  CKsarDBMainGirder() = default;
  CKsarDBMainGirder(const CKsarDBMainGirder&) = delete;
  // Copies the name, stiffener spacing and thickness, lagging-angle spacing (mm), the three
  // sections and the three item lists; not the spacing in m nor the stored value.
  CKsarDBMainGirder& operator=(const CKsarDBMainGirder& src);
  ~CKsarDBMainGirder() override = default;

  // 0  name, three values, girder and bracing angle, two item lists, lagging angle, third item
  //    list, spacing in m, stored value
  void Serialize(CArchive& ar) override;

  // Welding and cutting lengths of the bracing connection from the girder section, m.
  double GetWeldLength() const;
  double GetCutLength() const;

  // Rebuilds the three lists (9, 9 and 3 rows). nUnit 1 (SI) takes ten times the angles' unit
  // weights; dLength is the angle piece length (mm); dDensity the steel weight per m3.
  void SetBMJuhyeung(LONG nUnit, double dLength, double dDensity);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>();         // girder ("강종")
  std::unique_ptr<CDBMatBeam> m_pAngleBracing = std::make_unique<CDBMatBeam>(); // girder-bracing angle
  std::unique_ptr<CDBMatBeam> m_pAngle = std::make_unique<CDBMatBeam>();        // lagging angle ("토류용 앵글")
  CString m_strName;
  double m_dStiffSpace = 0;  // stiffener spacing, mm
  double m_dStiffThick = 0;  // stiffener thickness, mm
  double m_dGirderSpace = 0; // lagging-angle spacing, mm
  CVolumnBMArray m_arrBM1;   // bracing at the girder end
  CVolumnBMArray m_arrBM2;   // bracing at mid-girder
  CVolumnBMArray m_arrBM3;   // lagging angle
  double m_dGirderOpt = 0;   // lagging-angle spacing in m
  double m_dValue = 0;       // stored value

private:
  CKsarDBMainGirder& operator=(CKsarDBMainGirder&&) noexcept = default;
};
