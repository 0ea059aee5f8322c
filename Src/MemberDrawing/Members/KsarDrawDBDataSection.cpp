// CKsarDrawDBData: the section outlines read from the section database.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/SectionFields.h"
#include "Shapes/SectionOutlines.h"

#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The row's sizes × the scale.
CRolledRow ReadRow(const CKsarDBDrawStd* pStd, const char* table, LONG nID, int nValues, double dScale)
{
  // first, second and the entries of v all take the scale, so the outline functions receive
  // drawing lengths: at a scale of 0.5 a size of 300 arrives as 150.
  CRolledRow r = ReadRolledRow(pStd, table, nID, nValues);
  r.first *= dScale;
  r.second *= dScale;
  for (double& x : r.v)
    x *= dScale;
  return r;
}

// Turns degrees into the unit vector that Rotate is given here: 0 gives (1, 0) and 90 gives (0,
// 1), apart from rounding.
CDPoint DirOf(double dAngle)
{
  const double a = dAngle * kRadiansPerDegree;
  return CDPoint(std::cos(a), std::sin(a));
}

// Builds the outline about the origin, then moves it onto the point and turns it there.
void PlaceAndMerge(CSkedra* pDom, CSkedra& child, const CDPoint& point, double dAngle)
{
  // The move has to come first. Turned about the point while still at the origin, the outline
  // would swing round the point instead of turning in place.
  child.Move(point.x, point.y, 0.0);
  child.Rotate(point, DirOf(dAngle));
  Merge(pDom, child);
}

// With nEnvSwitch 0 only bKeepEnv counts. With another value bKeepEnv is ignored and nEnvChoice 0,
// 1 or 2 picks 31, 37 or 46; a choice outside that range gives kNoEnv.
LONG HEnvironment(int bKeepEnv, int nEnvSwitch, LONG nEnvChoice)
{
  if (nEnvSwitch == 0)
    return bKeepEnv ? kNoEnv : 58;
  static const LONG choices[] = {31, 37, 46};
  return nEnvChoice >= 0 && nEnvChoice < 3 ? choices[nEnvChoice] : kNoEnv;
}

} // namespace

void CKsarDrawDBData::DrawDataBaseHSteel(CSkedra* pDom, LONG nKind, LONG nID, CDPoint point, double dAngle,
                                         int bKeepEnv, double dScale, int nEnvSwitch, LONG nEnvChoice)
{
  const char* table = nKind == 0 ? "HSteel" : nKind == 1 ? "HSteelPile" : nullptr;
  const CRolledRow r = ReadRow(m_pDBDrawStd, table, nID, 3, dScale);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, HEnvironment(bKeepEnv, nEnvSwitch, nEnvChoice));
  DrawHOutline(child, r.first, r.second, r.v[0], r.v[1], r.v[2]);
  PlaceAndMerge(pDom, child, point, dAngle);
}

void CKsarDrawDBData::DrawDataBaseCSteel(CSkedra* pDom, LONG nID, CDPoint point, double dAngle, int bKeepEnv,
                                         double dScale)
{
  const CRolledRow r = ReadRow(m_pDBDrawStd, "Channels", nID, 4, dScale);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, bKeepEnv ? kNoEnv : 58);
  DrawChannelOutline(child, r.first, r.second, r.v[0], r.v[1], r.v[2], r.v[3]);
  PlaceAndMerge(pDom, child, point, dAngle);
}

// The outer child carries nEnv. The inner call passes bKeepEnv 1 and switch 0, so its own child is
// made with kNoEnv and brings no environment of its own.
void CKsarDrawDBData::DrawMemberHSteel(CSkedra* pDom, LONG nEnv, LONG nKind, LONG nID, CDPoint point,
                                       double dAngle, double dScale)
{
  CSkedra member = MakeChild(m_pDBDrawStd, pDom, nEnv);
  DrawDataBaseHSteel(&member, nKind, nID, point, dAngle, 1, dScale, 0, 0);
  Merge(pDom, member);
}

// Works as DrawMemberHSteel does: nEnv sits on the outer child, and bKeepEnv 1 keeps 58 off the
// inner one.
void CKsarDrawDBData::DrawMemberCSteel(CSkedra* pDom, LONG nEnv, LONG nID, CDPoint point, double dAngle,
                                       double dScale)
{
  CSkedra member = MakeChild(m_pDBDrawStd, pDom, nEnv);
  DrawDataBaseCSteel(&member, nID, point, dAngle, 1, dScale);
  Merge(pDom, member);
}

void CKsarDrawDBData::DrawDataBaseISteel(CSkedra* pDom, LONG nID, CDPoint point, double dAngle, int nUnused,
                                         double dScale)
{
  (void)nUnused;
  const CRolledRow r = ReadRow(m_pDBDrawStd, "ISteel", nID, 4, dScale);
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 4);
  DrawIOutline(child, r.first, r.second, r.v[0], r.v[1], r.v[2], r.v[3]);
  PlaceAndMerge(pDom, child, point, dAngle);
}

void CKsarDrawDBData::DrawDataBaseLSteel(CSkedra* pDom, LONG nKind, LONG nID, CDPoint point, double dAngle,
                                         int nUnused, double dScale, int bBolt, double dPlate)
{
  (void)nUnused;
  const char* table = nKind == 0 ? "EqualAngles" : nKind == 1 ? "UnequalAngles" : nullptr;
  const CRolledRow r = ReadRow(m_pDBDrawStd, table, nID, 3, dScale);
  const double A = r.first, B = r.second, t = r.v[0];
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, 4);
  // This outline is built at the point itself, not about the origin, so the method only rotates at
  // the end. PlaceAndMerge would shift it a second time.
  DrawAngleOutline(child, point, A, B, t, r.v[1], r.v[2]);
  // The bolt's second ply is the leg at the bolt's own scale; no scale, no bolt.
  if (bBolt && IsUsableDivisor(dScale))
  {
    const CDPoint u = UnitOrRaw(point, CDPoint(point.x + B, point.y));
    const CDPoint m = point + u * (B / 2.0);
    // The plate lies below the leg: with dPlate 10 and a scale of 0.5 its face is 5 under point.y.
    const double face = point.y - dPlate * dScale;
    // t is already scaled while dPlate is not. Dividing t by dScale hands DrawBolt both
    // thicknesses in the same unscaled measure, next to the scale.
    DrawBolt(&child, CDPoint(m.x, m.y + t), 0, CDPoint(point.x, face), CDPoint(point.x + B, face),
             CDPoint(0.0, 1.0), dPlate, t / dScale, dScale);
  }
  // The turn follows the bolt, so that leg and bolt rotate together about the point.
  child.Rotate(point, DirOf(dAngle));
  Merge(pDom, child);
}
