// CKsarDBAnchor: one earth-anchor type: its PS steel and strand count, angle, spacing, the wale
// arrangement and wale section its head sits on, the tendon strengths and the fabrication items
// of the anchor head fittings.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBAnchor : public CObject
{
public:
  CKsarDBAnchor() = default;
  CKsarDBAnchor(const CKsarDBAnchor&) = delete;
  // Copies every field except the owner, the records by value and the items row by row.
  CKsarDBAnchor& operator=(const CKsarDBAnchor& src);
  ~CKsarDBAnchor() override = default;

  // 0  name, angle, spacing, wale type, PS steel, wale, strand index, items, fpy, fpu
  void Serialize(CArchive& ar) override;

  // Rebuilds the fitting rows on the wale for a steel unit weight w (weight per m3): 8 rows for a
  // single wale, 9 for a double wale (plates, holes, cutting, welding). Plate sizes taken from the
  // wale section are rounded half up at 1 mm in metres before they are weighed.
  void SetBMAnchor(double w);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  std::unique_ptr<CDBMatWire> m_pWire = std::make_unique<CDBMatWire>(); // PS steel
  double m_dAngle = 0;     // installation angle, degrees
  LONG m_nSpaceType = 0;   // 0 at every space between side piles, 1 entered
  double m_dSpace = 0;     // entered spacing
  LONG m_nWaleType = 0;    // 0 single ("single"), 1 double ("double")
  LONG m_nStrandIdx = 0;   // number of strands minus 2
  std::unique_ptr<CDBMatBeam> m_pWale = std::make_unique<CDBMatBeam>(); // wale under the head
  CVolumnBMArray m_arrBM;
  double m_dFpy = 16000.0; // tendon yield strength: 10 x 0.2 % load / area
  double m_dFpu = 19000.0; // tendon tensile strength: 10 x tensile load / area

private:
  CKsarDBAnchor& operator=(CKsarDBAnchor&&) noexcept = default;
};
