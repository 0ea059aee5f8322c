// The pictorial toolkit of the retaining-wall figures: the oblique view at 30 degrees with its two
// plan axes (depth straight down), the twelve corners of an H section laid out along them, the
// dimensions the figures draw themselves (witness lines, dimension line, end dots and a turned
// text), the rebar cage set in from a panel's edges by its covers and the bar spread along a side.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <array>
#include <optional>
#include <vector>

class CKsarDBDrawStd;
class CSkedra;
class CSkedraBase;

namespace KsarDraw
{

// cos 30°: the plan axes are u = (k, 0.5) at 30° and w = (k, −0.5) at −30°.
inline constexpr double kObliqueK = 0.86602540378443865;
inline const CDPoint kObliqueU(kObliqueK, 0.5);
inline const CDPoint kObliqueW(kObliqueK, -0.5);

// An H section's depth, flange width, web and flange thickness (mm).
struct SHSize
{
  double H = 0.0, B = 0.0, tw = 0.0, tf = 0.0;
};

// The sizes of "HSteel" row nId ("Field3" split, "Field4" and "Field5" when not empty), zeros for a
// row that is not there.
SHSize ReadHSteelSize(const CKsarDBDrawStd* pStd, LONG nId);

// Where the anchor of ObliqueHCorners lies: the section's centre or its first corner.
enum class EObliqueAnchor
{
  Centre,
  Corner1
};

// Corners 1-12 of the section at scale s in the oblique view of angle degrees: the flanges along
// u = (cos a, sin a) with their width and thickness × cos a, the web along w = (cos a, −sin a) with
// its length between the flanges ÷ cos a. Nothing when cos a is not a usable divisor or a value is
// not finite.
std::optional<std::array<CDPoint, 12>> ObliqueHCorners(const SHSize& size, double s, double angle,
                                                       const CDPoint& anchor, EObliqueAnchor where);

// The closed outline of the corners on the canvas.
void DrawClosedOutline(CSkedraBase& dom, const std::array<CDPoint, 12>& corners);

// One dimension drawn by the figure itself, in units of g along the unit offset v from the base
// points P and Q: witness lines from a to b (the first twice with bFirstTwice), the dimension line at
// c, filled dots of radius r at its ends; the text t out from the dimension line's middle.
struct SOwnDimStyle
{
  double a, b, c, r, t;
  bool bFirstTwice = false;
};

// The Parts' dimension forms.
inline constexpr SOwnDimStyle kDimPile = {0.5, 2.5, 1.5, 0.1, 0.5};          // the H-pile walls
inline constexpr SOwnDimStyle kDimChain = {4.0, 6.5, 6.0, 0.1, 0.5};         // their bar chain
inline constexpr SOwnDimStyle kDimShort = {2.0, 6.0, 5.0, 0.2, 1.0};         // a pitch or a diameter
inline constexpr SOwnDimStyle kDimLong = {4.0, 10.0, 9.0, 0.2, 1.5};         // the H-pile spacing of a row
inline constexpr SOwnDimStyle kDimPanel = {10.0, 24.0, 22.0, 0.5, 0.0};      // the slurry thickness chain
inline constexpr SOwnDimStyle kDimSidePile = {30.0, 150.0, 90.0, 6.0, 30.0}; // the side-pile spacing

// The witness lines, dimension line and end dots on dim; returns the dimension line's ends.
std::array<CDPoint, 2> DrawOwnDimensionLines(CSkedraBase& dim, const CDPoint& P, const CDPoint& Q,
                                             const CDPoint& v, double g, const SOwnDimStyle& style);
// The text at the point on the text canvas, turned about it onto the direction and merged into main.
void WriteTurnedText(CSkedra& text, CSkedra& main, const CDPoint& at, const CString& str,
                     const CDPoint& direction);
// The whole dimension: the lines, and the text at the line's middle moved t·g along v.
void DrawOwnDimension(CSkedraBase& dim, CSkedra& text, CSkedra& main, const CDPoint& P, const CDPoint& Q,
                      const CDPoint& v, double g, const SOwnDimStyle& style, const CString& str,
                      const CDPoint& direction);

// The cage of a convex panel: its edges back (A to D side), front (B to C), first end (A to B) and
// second end (D to C), each moved inward by its cover and met in turn; the corners A, B, C and D that
// lie inside all four moved edges (covers larger than the panel leave them out).
std::vector<CDPoint> CageByOffsets(const std::array<std::array<CDPoint, 2>, 4>& edges,
                                   const std::array<double, 4>& covers);

// The bars along a side of length L at pitch p: n = ⌊L/p⌋ less one with the rest raised by p, the end
// distance e half the rest, bars at e + i·p for i = 0 … n. No bars (n −1) for an unusable pitch.
struct SBarSpread
{
  int n = -1;
  double e = 0.0;
  double p = 0.0;
  std::vector<double> positions;
};
SBarSpread SpreadBars(double L, double p);

// The offset of a bar symbol from its bar: 0.45 × the dimension scale × the symbol factor.
inline double BarSymbolOffset(double SD, double K)
{
  return 0.45 * SD * K;
}

// The cage lines A-D, A-B, D-C, B-C and its two bar rows along A-D and B-C spread at pitch p, each
// bar's symbol ("CSBSEC1" at symbol scale K) set in by qRow across the row, the corner symbols by q
// along u and across; returns the bar spread and fills the back row's symbol points, corner D last.
SBarSpread DrawCageBars(const CKsarDBDrawStd* pStd, CSkedra& rebar, const std::vector<CDPoint>& cage,
                        double p, double q, double qRow, double K, std::vector<CDPoint>& backRow);

// A box of the oblique view seen from its front: the top a-d-c-b-a, the verticals at b, c and d down
// by h and the bottom edges b′-c′ and c′-d′.
void DrawObliqueBox(CSkedraBase& dom, const CDPoint& a, const CDPoint& b, const CDPoint& c, const CDPoint& d,
                    double h);

} // namespace KsarDraw
