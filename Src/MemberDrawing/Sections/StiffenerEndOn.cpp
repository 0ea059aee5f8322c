// A stiffener's catalogue section seen end-on on a cross section.
#include "Sections/StiffenerEndOn.h"

#include "Sections/KsarDrawGen.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace KsarDraw
{

LONG DrawStiffenerEndOn(CKsarDrawGen& gen, CKsarDrawMaterial& material, CSkedra& D, const CKsarObj& site,
                        const CDBMatBeam& catalogueSection, const CDPoint& p, double dBeta,
                        const std::function<CDPoint()>& facing)
{
  CDBMatBeam section = catalogueSection;
  // The switch below and the return value both use this code, so it must be set before either; the
  // type held in the catalogue record plays no part.
  section.m_nType = site.SetBeamType(section.m_strName);
  const double angle = ToRadianPiFirst(CKsarDataStd::GetBetaAngleReCalc(dBeta));
  const CDPoint Dr(std::cos(angle), std::sin(angle));
  // The flag comes from the stored angle, not from the recalculated one, so any stored value other
  // than 0 mirrors the angle section.
  const int F = dBeta != 0.0 ? 1 : 0;
  switch (section.m_nType)
  {
  case 0:
    gen.DrawBeam(&D, &section, p, p, Dr, 256, 0, CString());
    break;
  case 2:
  case 3:
    // The centre is shifted so that the heel stays at p.x either way. With B = 90 the centre lies
    // at p.x + 45 unmirrored and at p.x − 45 mirrored. Dr has no effect here, as the callee does
    // not read its second point.
    material.DrawLBeam_HStiffnerFront(&D, &section, CDPoint(p.x + (F ? -1.0 : 1.0) * section.m_dB / 2.0, p.y),
                                      Dr, F);
    break;
  case 4:
    // The callback is run for channels alone, so a caller's work to find the facing is not done
    // for other kinds.
    material.DrawCBeam_Section(&D, &section, CDPoint(p.x + section.m_dT1, p.y), facing());
    break;
  default:
    break;
  }
  return section.m_nType;
}

} // namespace KsarDraw
