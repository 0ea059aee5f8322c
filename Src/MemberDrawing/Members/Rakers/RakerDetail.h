// The raker detail sheet's shared state: its canvases, the records and sections it draws from, the
// scales and the leader rule, and the foot half of the figure (RakerDetailFoot.cpp).
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"
#include "Values/DPoint.h"

#include "Records/Raker/KsarDBRaker.h"

class CKsarDBDrawStd;
class CKsarDrawDBData;

namespace KsarDraw
{

struct SRakerDetail
{
  const CKsarDBDrawStd* pStd;
  CSkedra& F;  // the figure
  CSkedra& Lb; // leaders, dimensions and size texts, merged after the cut
  const CKsarDBRaker& raker;
  const CKsarDBRakerPile& pile;
  CDBMatBeam W;        // the wall pile and wale section, copied once at the look-up
  const CDBMatBeam& R; // the raker section
  const CDBMatBeam& P; // the support pile section
  LONG nSectionId;
  LONG nStep;  // 0 detail "A" (foot), 1 detail "B" (head)
  double s;    // scale factor
  double S;    // the figure's dimension scale
  bool bSheet; // sheet form: size texts instead of chains, no circle outline
  double L;    // leader length
  double Lc;   // overhang of the wall's break marks
  double tE;   // end plate thickness
  CKsarDrawDBData* pSelf;
  // The fixed raker direction, 315°: down and away from the wall.
  CDPoint u{0.70710678118654752, -0.70710678118654752};

  // Whether every catalogue value and scale the figure uses is finite.
  bool Finite() const;
  // A leader with its two texts on the label canvas.
  void Leader(const CDPoint& p, double dLength, const CString& upper, const CString& lower, LONG nCode) const;
};

// The raker from its start O1/O2 (upper and lower edge) to the foot line through T, N being the
// axis point at the start: the end plate, the foot piece, the support pile, the concrete block and
// the detail circle's cut.
void DrawRakerDetailFoot(const SRakerDetail& d, const CDPoint& O1, const CDPoint& O2, const CDPoint& N,
                         const CDPoint& T);

} // namespace KsarDraw
