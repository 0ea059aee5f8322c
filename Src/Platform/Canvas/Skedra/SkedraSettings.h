// The settings of a canvas that a child copies from its parent when it is built: scales, the text
// state, colour overrides, the current look, the dimension settings and the open chain cursor.
#pragma once

#include "Model/Entity.h"
#include "Model/SkedraLook.h"

struct CSkedraSettings
{
  double dScaleDim = 1.0;
  double dLTScale = 10.0; // used once bLTScaleFixed; before, 10 x the dimension scale
  bool bLTScaleFixed = false;

  double dTextHeight = 2.5; // nominal paper height
  bool bTextHeightExplicit = false;
  int nTextAlignH = 1; // a new canvas starts centred
  double dTextWidthFactor = 1.0;
  double dTextAngle = 0.0; // degrees

  int nLineColour = -1; // overrides; -1 none
  int nTextColour = -1;
  CSkedraLook look;

  ESkedraSide eDimSide = ESkedraSide::Top;
  double dDimExtGap = 1.0; // paper mm
  double dDimRowPitch = 8.0;
  double dDimVLen = 0.0;
  double dDimOblique = 0.0; // degrees

  // The open chain cursor: where the last chain ended, on which side and row.
  bool bCursorValid = false;
  CDPoint cursorEnd;
  ESkedraSide eCursorSide = ESkedraSide::Top;
  int nCursorRow = 0;

  // The line-type scale that entities drawn now take.
  double GetEffectiveLTScale() const { return bLTScaleFixed ? dLTScale : 10.0 * dScaleDim; }
  bool operator==(const CSkedraSettings&) const = default;
};
