// The values the CIP pile and cap-beam figures share: the wall type's CIP record, its sizes × the
// figure factor and the bar-size text, read once with the figures' refusals.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBCIP;
class CKsarDBDrawStd;
class CKsarDBRetainingWall;
class CKsarObj;
class CRebar;
class CSkedra;
class CTwinVectorArray;

namespace KsarDraw
{

struct CCipFigure
{
  const CKsarDBRetainingWall* pWall = nullptr;
  const CKsarDBCIP* pCip = nullptr;
  double f = 1.0;
  double D = 0.0; // pile diameter
  double c = 0.0; // cover
  double s = 0.0; // tie spacing; 0 when the record's is not positive (no ties)
  double p = 0.0; // main-bar projection past the pile top

  // A length of the figure as its true size in the texts ("%.0f"-free, through Comma).
  CString Text(double length) const;
};

// The figure values of wall type nWall, or false (nothing to draw) without the wall, its CIP record,
// a finite positive factor and diameter or finite cover, spacing and projection.
bool ReadCipFigure(const CKsarDBDrawStd* pStd, LONG nWall, double f, CCipFigure& out);

// The cap's width and height (m × 1000 × f) of the site's take-off options; false for a missing site
// or a size that is not finite and positive.
bool ReadCipCap(const CKsarDBDrawStd* pStd, LONG nSite, double f, double& Wc, double& Hc);
// The site of the index, or null.
const CKsarObj* CipSite(const CKsarDBDrawStd* pStd, LONG nSite);

// "D%.0f" of a bar diameter.
CString BarSizeText(double diameter);

// The bar-shape detail of a record on a child in environment 18: the shape at (50k, 0), its size
// texts at (0, −20k), k the child's dimension scale.
void DrawBarShape(const CKsarDBDrawStd* pStd, CSkedra* pDom, const CRebar& rebar);

// One bar line from (x1, y1) to (x2, y2) appended to the array.
void AddBar(CTwinVectorArray& bars, double x1, double y1, double x2, double y2);

} // namespace KsarDraw
