// Section outlines of the catalogue's section names, for the member entities' section solids.
#pragma once

#include "SweptOutline.h"

#include "String.h"
#include "Types.h"

// The outline families; the first seven are the rolled-section type codes of the catalogue.
enum class ESectionFamily : LONG
{
  HShape = 0,
  IShape = 1,
  EqualAngle = 2,
  UnequalAngle = 3,
  Channel = 4,
  SheetPile = 5,
  HPile = 6,
  Pipe = 7,
  Plate = 8,
  Rectangle = 9,
};

// The outline (m, centred on its bounding box, y along the depth) of the named section, read from
// the sizes its catalogue name carries (mm): H and I shapes "H-HxBxt1xt2" (12 corners, no fillets),
// channels "ㄷ-HxBxt1xt2" (8, web at the left), angles "L-AxBxtxt" (6, leg A along y), pipes
// "O-Dxt" (a 16-gon ring as two loops), sheet piles "U-BxHxt" (the U profile of width B and height
// H), plates "PL-BxHxT" (B by T) and rectangles "BxH". Empty for a name whose sizes do not fit the
// family (missing, not positive, walls thicker than the section), and then the entity draws its axis.
CSectionOutline GetSectionOutline(const CString& strName, ESectionFamily family);
