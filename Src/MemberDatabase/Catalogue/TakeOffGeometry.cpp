// CKsarDBDefault: the plate pieces of corner-brace wedges and rakers for their fabrication items,
// where a strut meets its wale, and the plan position of a raker's support pile.
#include "Catalogue/KsarDBDefault.h"

#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// A plate piece: its size text and its sizes in m, rounded half up at 3 decimals.
void AddPiece(CStringArray& texts, CVectorArray& sizes, const CString& text, double x, double y, double z)
{
  texts.Add(text);
  sizes.Add(CVector(RoundHalfUp(x, 3), RoundHalfUp(y, 3), RoundHalfUp(z, 3)));
}

CDPoint Turned(const CDPoint& v, double degrees)
{
  return GetXyRotatePoint(CDPoint(), v, degrees / kDegreesPerRadian);
}

} // namespace

void CKsarDBDefault::GetHwataBMData(LONG nStrut, LONG nHwata)
{
  const CKsarDBStrut* strut = m_arrStrut.GetAtOrNull(nStrut);
  if (!strut)
    return;
  if (nHwata == -1)
  {
    if (strut->GetHwataSize() == 0)
      return;
    nHwata = strut->m_nHwataIndex;
  }
  CKsarDBHwata* hwata = GetHwata(nHwata);
  const CDBMatPlate* wedgePlate = hwata ? hwata->GetPlate(0) : nullptr;
  const CDBMatPlate* endPlate = hwata ? hwata->GetPlateMagam(0) : nullptr;
  const CDBMatBeam* section = strut->GetBeam(0);
  if (!wedgePlate || !endPlate || !section)
    return;
  const double T = wedgePlate->m_dT, Tm = endPlate->m_dT;
  const double H = section->m_dH, B = section->m_dB, t1 = section->m_dT1;
  const bool twin = strut->m_nStrutType == 1;
  hwata->m_nStrutType = strut->m_nStrutType;
  hwata->m_sArrPlateSize.RemoveAll();
  hwata->m_vArrPlateSize.RemoveAll();

  // The plan frame: x along the wale face; the strut axis runs at 135 degrees from Q to its end R.
  const CDPoint axis = GetXyDirection(135.0 / kDegreesPerRadian);
  const CDPoint q(3 * H, -Tm);
  const CDPoint r = q + axis * hwata->m_dLength;
  double faceY = Tm;
  if (!GetXyMatchSegAndSeg(q, r, CDPoint(0, Tm), CDPoint(6 * H, Tm), nullptr, 0.001))
    faceY = -Tm;
  const CDPoint faceA(0, faceY), faceB(6 * H, faceY), faceDir(1, 0);

  // The strut's two side lines, half its width to either side of the axis.
  const double width = twin ? 2 * B : B;
  CDPoint q1 = q, r1 = r, q2 = q, r2 = r;
  GetXyOffsetSegment(q1, r1, width / 2);
  GetXyOffsetSegment(q2, r2, -width / 2);
  CDPoint c1, c2;
  const BOOL met1 = GetXyMatchLineAndLine(q1, axis, faceA, faceDir, &c1);
  const BOOL met2 = GetXyMatchLineAndLine(q2, axis, faceA, faceDir, &c2);
  if (!met1)
    c1 = c2;
  if (!met2)
    c2 = c1;

  // The wedge's sides leave the strut end turned by the wedge angles.
  const double theta1 = std::fabs(GetXyAngleAtPoint(r, q, c2)) * kDegreesPerRadian;
  const double theta2 = std::fabs(GetXyAngleAtPoint(r, q, c1)) * kDegreesPerRadian;
  const double a = hwata->m_dAngleA, b = hwata->m_dAngleB;
  const CDPoint dir1 = Turned(c1 - r1, theta1 >= theta2 ? -b : -a);
  const CDPoint dir2 = Turned(c2 - r2, theta1 >= theta2 ? a : b);
  if (!GetXyMatchSegAndLine(faceA, faceB, r1, dir1, &c1))
    c1 = faceA;
  if (!GetXyMatchSegAndLine(faceA, faceB, r2, dir2, &c2))
    c2 = faceA;

  // A chamfer cuts the longer side short of the face, towards the strut; its foot on the face
  // then ends the edge along the face.
  CDPoint corner1 = c1, corner2 = c2;
  double faceEdge = (c1 - c2).GetLength();
  const double chamfer = hwata->m_dChamfer;
  const bool cut1 = chamfer != 0 && (r1 - c1).GetLength() >= (r2 - c2).GetLength();
  if (chamfer != 0)
  {
    const double towardStrut = r.y > faceY ? 1.0 : -1.0;
    const CDPoint cutLine(0, faceY + towardStrut * chamfer);
    CDPoint& corner = cut1 ? corner1 : corner2;
    GetXyMatchLineAndLine(cut1 ? r1 : r2, cut1 ? dir1 : dir2, cutLine, faceDir, &corner);
    const CDPoint foot(corner.x, faceY);
    faceEdge = ((cut1 ? c2 : c1) - foot).GetLength();
  }
  const double l1 = (r1 - corner2).GetLength();
  const double l2 = (r2 - corner1).GetLength();
  // The web plates between the wedge plates stand on the wedge's sides, from the strut's end to
  // the face side.
  const double l4 = (r1 - corner1).GetLength();
  const double l5 = (r2 - corner2).GetLength();

  CStringArray& texts = hwata->m_sArrPlateSize;
  CVectorArray& sizes = hwata->m_vArrPlateSize;
  CString text;
  text.Format("%.0fx%.0fx%.0f", l1, l2, T);
  AddPiece(texts, sizes, text, l1 * kMPerMm, l2 * kMPerMm, T * kMPerMm);
  text.Format("%.0fx%.0fx%.0f", B, faceEdge, Tm);
  AddPiece(texts, sizes, text, B * kMPerMm, faceEdge * kMPerMm, Tm * kMPerMm);
  const double across = twin ? 2 * H : H;
  text.Format("%.0fx%.0fx%.0f", across, B, Tm);
  AddPiece(texts, sizes, text, across * kMPerMm, B * kMPerMm, Tm * kMPerMm);
  text.Format("%.0fx%.0fx%.0f", l4, B - 2 * T, T);
  AddPiece(texts, sizes, text, l4 * kMPerMm, (B - 2 * T) * kMPerMm, T * kMPerMm);
  if (twin)
  {
    text.Format("%.0fx%.0fx%.0f", l5, B - 2 * T, T);
    AddPiece(texts, sizes, text, l5 * kMPerMm, (B - 2 * T) * kMPerMm, T * kMPerMm);
  }
  text.Format("%.0fx%.0fx%.0fx%.0f", 20.0, (B - t1) / 2, B / 2, T);
  AddPiece(texts, sizes, text, 0.020, (B - t1) / 2 * kMPerMm, B / 2 * kMPerMm);
}

void CKsarDBDefault::GetRakerBMData(LONG nIndex, LONG nPile)
{
  CKsarDBRaker* raker = m_arrRaker.GetAtOrNull(nIndex);
  if (nPile != 0 || !raker)
    return;
  raker->m_sArrPlateSize.RemoveAll();
  raker->m_vArrPlateSize.RemoveAll();
  const CDBMatBeam& section = *raker->m_pBeam;
  const double H = section.m_dH, B = section.m_dB, t1 = section.m_dT1, t2 = section.m_dT2;
  const double T = raker->m_pPlate->m_dT;
  CStringArray& texts = raker->m_sArrPlateSize;
  CVectorArray& sizes = raker->m_vArrPlateSize;
  CString text;
  text.Format("%.0f×%.0f×%.0f", H, 1.5 * B, T);
  AddPiece(texts, sizes, text, H * kMPerMm, B * 0.0015, T * kMPerMm);
  text.Format("%.0f×%.0f×%.0f", H, B + 25, T);
  AddPiece(texts, sizes, text, H * kMPerMm, B * kMPerMm + 0.025, T * kMPerMm);
  text.Format("%.0f×%.0f×%.0f×%.0f", H / 2, (B - t1) / 2, 3 * t2, T);
  AddPiece(texts, sizes, text, H * 0.0005, (B - t1) / 2 * kMPerMm, t2 * 0.003);
  text.Format("%.0f×%.0f×%.0f", H - 2 * t2, (B - t1) / 2, T);
  AddPiece(texts, sizes, text, (H - 2 * t2) * kMPerMm, (B - t1) / 2 * kMPerMm, T * kMPerMm);
}

CDPoint CKsarDBDefault::GetXyOrgAtStrut(CDPoint& a, CDPoint& b, CDPoint p, CDPoint d)
{
  CDPoint meet;
  if (GetXyMatchSegAndLine(a, b, p, d, &meet))
    return meet;
  if (!GetXyMatchLineAndLine(a, (b - a).GetUnitVector(), p, d, &meet))
    return p;
  // The wale is drawn through the meeting point: its nearer end is mirrored through p.
  if ((a - p).GetLength() > (b - p).GetLength())
    b = p * 2 - b;
  else
    a = p * 2 - a;
  return meet;
}

CDPoint CKsarDBDefault::GetRakerPilePos(LONG nRaker, LONG nRakerPile, CDPoint p, LONG nHKey, double dDist,
                                        int bSide, double dScale)
{
  if (nHKey < 0)
    nHKey = 26;
  const CKsarDBRaker* raker = m_arrRaker.GetAtOrNull(nRaker);
  const CKsarDBRakerPile* pile = m_arrRakerPile.GetAtOrNull(nRakerPile);
  if (!raker || !pile)
    return CDPoint();
  const double hs = SetCalcData(0, ReadNameOfID("HSteel", nHKey, "Field2"))->m_dH;
  const double hp = pile->m_pBeam->m_dH;
  const double hr = raker->m_pBeam->m_dH;
  const bool type2 = pile->m_nBlockType != 0;
  const double s = dScale;
  const double t = bSide ? 1.0 : -1.0;
  const double angle = 45.0 / kDegreesPerRadian;
  const double o = dDist - s * (hp / 2 + 12) - 2 * s * hs;
  const double c = type2 ? hr * std::cos(angle) : hr / std::cos(angle);
  const double q = p.y - s * o * std::tan(angle);
  const double y = type2 ? q + s * c : q - s * c / 2;
  return CDPoint(p.x + t * s * dDist + t * s * hp / 2, y + kMmPerM * s * pile->m_dProtrude);
}
