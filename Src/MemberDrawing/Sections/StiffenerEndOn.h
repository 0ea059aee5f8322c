// A stiffener's catalogue section seen end-on on a cross section, drawn by the section's type code.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

#include <functional>

class CDBMatBeam;
class CKsarDrawGen;
class CKsarDrawMaterial;
class CKsarObj;
class CSkedra;

namespace KsarDraw
{

// The section end-on at p in the canvas's environment, its web turned by the member's beta angle
// (degrees, as stored): an H section through DrawBeam, an angle with its heel B/2 beside p (mirrored
// for a non-zero beta), a channel at p + (tw, 0) facing as facing() gives; other kinds nothing. The
// type code comes from the section's name on a local copy, so the catalogue keeps its own. Returns
// that type code.
LONG DrawStiffenerEndOn(CKsarDrawGen& gen, CKsarDrawMaterial& material, CSkedra& D, const CKsarObj& site,
                        const CDBMatBeam& catalogueSection, const CDPoint& p, double dBeta,
                        const std::function<CDPoint()>& facing);

} // namespace KsarDraw
