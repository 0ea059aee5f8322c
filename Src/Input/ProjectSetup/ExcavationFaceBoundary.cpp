// Cut curves of a face with surface pieces, the outer ones kept, chained and cleaned into profiles.
#include "ProjectSetup/ExcavationFaceBoundary.h"

#include "Layer/MeshLayer.h"
#include "SmartEntityPiece.h"
#include "Space/LinesAndSegments.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double kTol = 0.001;  // m
constexpr int kProbeSteps = 10; // a curve is probed at 11 points
constexpr double kProbeRise = 1000.0;

using Curve = std::pair<CVector, CVector>;

BOOL Same(const CVector& a, const CVector& b)
{
  return std::fabs(a.x - b.x) <= kTol && std::fabs(a.y - b.y) <= kTol && std::fabs(a.z - b.z) <= kTol;
}

BOOL SamePlan(const CVector& a, const CVector& b)
{
  return std::fabs(a.x - b.x) <= kTol && std::fabs(a.y - b.y) <= kTol;
}

// Cuts the face with each piece and keeps the cut as an unordered pair of ends. Invalid pieces,
// pieces the face misses and cuts no longer than the tolerance on each axis are passed over. A cut
// along an edge shared by two pieces comes back twice, perhaps with its ends swapped, so both
// directions are compared before it is added.
std::vector<Curve> CutCurves(const CSmartEntityPiece& face,
                             const std::vector<const CSmartEntityPiece*>& pieces)
{
  std::vector<Curve> curves;
  for (const CSmartEntityPiece* piece : pieces)
  {
    CVector a, b;
    if (!piece->IsValidPiece() || !face.GetClashPiece(*piece, kTol, a, b) || Same(a, b))
      continue;
    BOOL bKnown = FALSE;
    for (const Curve& c : curves)
      bKnown |= (Same(c.first, a) && Same(c.second, b)) || (Same(c.first, b) && Same(c.second, a));
    if (!bKnown)
      curves.emplace_back(a, b);
  }
  return curves;
}

// Deletes the curves that another curve covers from above (upper) or below at all probe points.
void KeepOuterCurves(std::vector<Curve>& curves, bool bUpper)
{
  // The index advances only when nothing is erased, because the next curve moves into the freed
  // place. An erased curve no longer covers others, so of two curves that cover each other the
  // later one stays.
  for (std::size_t i = 0; i < curves.size();)
  {
    // Each probe point may be covered by a different curve, but one uncovered point keeps the
    // curve. Neighbours that merely share an end cover that end alone, so they don't delete each
    // other.
    BOOL bCovered = TRUE;
    for (int j = 0; j <= kProbeSteps && bCovered; ++j)
    {
      const CVector p =
          curves[i].first + (curves[i].second - curves[i].first) * (static_cast<double>(j) / kProbeSteps);
      BOOL bHit = FALSE;
      for (std::size_t k = 0; k < curves.size() && !bHit; ++k)
      {
        CVector out;
        // The sign of the height difference picks the side. For the ground, a curve at z 3 beneath
        // one at z 5 is covered since 5 >= 2.999, while the one at z 5 stays since 3 < 4.999.
        if (k != i && GetXyzMatchLineAndSeg(p, p + CVector(0.0, 0.0, kProbeRise), curves[k].first,
                                            curves[k].second, out, kTol))
          bHit = bUpper ? out.z >= p.z - kTol : out.z <= p.z + kTol;
      }
      bCovered = bHit;
    }
    if (bCovered)
      curves.erase(curves.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

// The curves chained from the one that starts at the segment's start; the profile of their points.
CVectorArray ChainProfile(std::vector<Curve> curves, const CVector& vSegStt)
{
  // The start is matched in plan only, because the segment's own elevation need not be that of the
  // surface.
  for (std::size_t i = 0; i < curves.size(); ++i)
    if (SamePlan(curves[i].first, vSegStt) || SamePlan(curves[i].second, vSegStt))
    {
      Curve first = curves[i];
      curves.erase(curves.begin() + static_cast<std::ptrdiff_t>(i));
      if (!SamePlan(first.first, vSegStt))
        std::swap(first.first, first.second);
      curves.insert(curves.begin(), first);
      break;
    }
  if (curves.size() > 1)
  {
    // The chain grows from the second end of the first curve alone, so that curve is turned round
    // when no other curve touches this end.
    BOOL bContinues = FALSE;
    for (std::size_t i = 1; i < curves.size(); ++i)
      bContinues |= Same(curves[i].first, curves[0].second) || Same(curves[i].second, curves[0].second);
    if (!bContinues)
      std::swap(curves[0].first, curves[0].second);
  }
  CVectorArray profile;
  if (curves.empty())
    return profile;
  std::vector<Curve> rest(curves.begin() + 1, curves.end());
  profile.Add(curves[0].first);
  profile.Add(curves[0].second);
  CVector end = curves[0].second;
  // Each pass takes one touching curve out of the rest and moves the end on, so the loop finishes.
  // The match includes z: a gap or a step above the tolerance ends the profile, and the curves
  // beyond it are left out.
  for (BOOL bFound = TRUE; bFound && !rest.empty();)
  {
    bFound = FALSE;
    for (std::size_t i = 0; i < rest.size(); ++i)
      if (Same(rest[i].first, end) || Same(rest[i].second, end))
      {
        end = Same(rest[i].first, end) ? rest[i].second : rest[i].first;
        profile.Add(end);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        bFound = TRUE;
        break;
      }
  }
  CMeshLayer::ChangeTpArrayToFlat(profile, kTol);
  return profile;
}

} // namespace

BOOL MakeExcavationFaceBoundary(const CSmartEntityPiece& face,
                                const std::vector<const CSmartEntityPiece*>& upper,
                                const std::vector<const CSmartEntityPiece*>& lower, const CVector& vSegStt,
                                CExcavationFaceBoundary& out)
{
  std::vector<Curve> upperCurves = CutCurves(face, upper);
  std::vector<Curve> lowerCurves = CutCurves(face, lower);
  if (upperCurves.empty() || lowerCurves.empty())
    return FALSE;
  KeepOuterCurves(upperCurves, true);
  KeepOuterCurves(lowerCurves, false);
  CVectorArray upperProfile = ChainProfile(upperCurves, vSegStt);
  CVectorArray lowerProfile = ChainProfile(lowerCurves, vSegStt);
  if (upperProfile.GetSize() < 2 || lowerProfile.GetSize() < 2)
    return FALSE;
  // The outline runs along the ground and back along the bottom.
  if (SamePlan(lowerProfile.GetAt(0), upperProfile.GetAt(0)))
    lowerProfile.Reverse();
  out.upper = upperProfile;
  out.lower = lowerProfile;
  out.boundary = upperProfile;
  // With ground points G0, G1 and the bottom turned to B1, B0, the ring reads G0, G1, B1, B0. The
  // closing side from B0 up to G0 is implied and not stored.
  for (INT_PTR i = 0; i < lowerProfile.GetSize(); ++i)
    out.boundary.Add(lowerProfile.GetAt(i));
  CMeshLayer::ChangeTpArrayToFlat(out.boundary, kTol);
  return TRUE;
}
