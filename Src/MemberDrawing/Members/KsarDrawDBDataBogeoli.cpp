// CKsarDrawDBData: the wale support bracket seen from the side, as a bent bar or a frame of angles.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBBogeoli.h"

#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "ProgramSettingMng.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// Leaders are 70 × s long, the bar's label 1.2 times that.
constexpr double kLeader = 70.0;
constexpr double kBarLeader = 84.0;
// The lower bend's set-back, in bar thicknesses as drawn.
constexpr double kBendSetBack = 0.62;

// The three canvases of the figure: the outline F, its labels T and its dimension M.
struct SBogeoliCanvases
{
  CSkedra& f;
  CSkedra& t;
  CSkedra& m;
};

void DrawBar(const CKsarDBBogeoli& rec, SBogeoliCanvases c, CKsarDrawDBData& self, const CDPoint& P,
             double dTheta, int bDim, double s, int bLabel)
{
  const double a = dTheta * kRadiansPerDegree;
  const CDPoint u(std::cos(a), std::sin(a));
  const CDPoint m = u.GetRotateCCW90();
  const double sd = s * rec.m_dRebarDia;
  const CDPoint q0(P.x, P.y - s * (rec.m_dHeight - rec.m_dDiagPos));
  const CDPoint n = P + CDPoint(sd, -sd);
  const SBogeoliBarDiagonal dg = rec.GetBarDiagonal(P, dTheta, s);
  const double q = dg.dBar;

  // Upper stub at the wall, then the top leg.
  const double stubY = P.y - CKsarDBBogeoli::kBarUpperStub * s;
  c.f.LineTo(P, CDPoint(P.x, stubY), -1);
  c.f.LineTo(n, CDPoint(P.x + sd, stubY), -1);
  c.f.LineTo(CDPoint(P.x, stubY), CDPoint(P.x + sd, stubY), -1);
  c.f.LineTo(P, dg.R, -1);

  // The diagonal's inner face and the bend at the top, through R' turned about R by half the bend.
  c.f.LineTo(dg.X, dg.RInner, -1);
  const double half = GetXyAngleAtPoint(dg.ROuter, dg.R, dg.RInner) / 2.0;
  c.f.Arc(dg.RInner, GetXyRotatePoint(dg.R, dg.ROuter, half), dg.R);

  const double ld = (dg.X - dg.RInner).GetLength();
  if (bDim || bLabel)
  {
    CString text;
    text.Format("D%.0f L=%.3f", rec.m_dRebarDia, rec.GetBarLength(dTheta));
    CDPoint at = q0;
    GetXyMatchSegAndLine(dg.ROuter, q0, CDPoint(q0.x, q0.y + std::fabs(dg.ROuter.y - q0.y) / 3.0),
                         CDPoint(1.0, 0.0), &at);
    self.GiSiArrowExtend(&c.t, at.x, at.y, kBarLeader * s, text, "BRACKET", 0, 0);
  }
  if (bDim)
  {
    c.m.SetDirection("RIGHT");
    c.m.DimMoveTo(dg.RInner.x, dg.RInner.y, 0);
    c.m.DimLineTo(-ld, 0, CProgramSettingMng::Comma(IsUsableDivisor(s) ? ld / s : 0.0));
    const CDPoint diag = dg.X - dg.RInner;
    const double delta = std::atan2(diag.y, diag.x) * kDegreesPerRadian;
    c.m.Rotate(-(270.0 - delta) * kRadiansPerDegree, dg.RInner.x, dg.RInner.y);
  }

  // The bend between the top leg's lower face and the diagonal's upper face; left out when the two
  // faces give no usable bend angle (parallel faces or a bar along the wall).
  const CDPoint e = UnitOrRaw(q0, dg.ROuter);
  CDPoint v = n;
  GetXyMatchLineAndLine(n, u, q0, e, &v);
  const double tanHalf = std::tan(std::fabs(GetXyAngleAtPoint(q0, v, n)) / 2.0);
  if (IsUsableDivisor(tanHalf))
  {
    const double k = kBendSetBack * q / tanHalf;
    const CDPoint a1 = v - u * k;
    const CDPoint a2 = v - e * k;
    c.f.Arc(a2, a1 + (e - m) * (kBendSetBack * q), a1);
    c.f.LineTo(n, a1, -1);
    c.f.LineTo(q0, a2, -1);
  }

  // Lower stub at the wall.
  const double footY = q0.y - s * rec.m_dDiagPos;
  c.f.LineTo(q0, CDPoint(P.x, footY), -1);
  c.f.LineTo(dg.X, CDPoint(P.x + sd, footY), -1);
  c.f.LineTo(CDPoint(P.x, footY), CDPoint(P.x + sd, footY), -1);
}

// A hidden line in environment 57, environment 4 again afterwards.
void HiddenLine(const CKsarDBDrawStd* pStd, CSkedra& f, const CDPoint& a, const CDPoint& b)
{
  SelectEnv(pStd, &f, 57);
  f.LineTo(a, b, -1);
  SelectEnv(pStd, &f, 4);
}

CString AngleLabel(const CString& name, double length)
{
  CString text;
  text.Format("%s×%0.f", name.GetString(), length);
  return text;
}

void DrawAngles(const CKsarDBBogeoli& rec, double dWorkingT, SBogeoliCanvases c, CKsarDrawDBData& self,
                const CDPoint& P, double dTheta, double s, int bAngleLabel)
{
  const CKsarDBDrawStd* pStd = self.m_pDBDrawStd;
  const double b = rec.m_pBeam->m_dB;
  const double t = rec.m_pBeam->m_dT1;
  const CString& name = rec.m_sMemberSection;
  const double a = dTheta * kRadiansPerDegree;
  const CDPoint u(std::cos(a), std::sin(a));
  const CDPoint qd(P.x, P.y - s * rec.m_dHeight);
  const CDPoint pt(P.x, P.y - s * t);

  // The post against the wall.
  SelectEnv(pStd, &c.f, 4);
  CDPoint x1(P.x + s * b, pt.y);
  GetXyMatchLineAndLine(pt, u, CDPoint(P.x + s * b, 0.0), CDPoint(0.0, 1.0), &x1);
  c.f.LineTo(pt, qd, -1);
  c.f.LineTo(x1, CDPoint(P.x + s * b, qd.y), -1);
  c.f.LineTo(pt, x1, -1);
  c.f.LineTo(qd, CDPoint(P.x + s * b, qd.y), -1);
  CDPoint xt(P.x + s * t, pt.y);
  GetXyMatchLineAndLine(pt, u, CDPoint(P.x + s * t, 0.0), CDPoint(0.0, 1.0), &xt);
  HiddenLine(pStd, c.f, xt, CDPoint(P.x + s * t, qd.y));
  if (bAngleLabel)
    self.GiSiArrowExtend(&c.t, P.x + s * b - b / 3.0, qd.y + b, kLeader * s, CString(),
                         AngleLabel(name, rec.m_dHeight), 0, 0);

  // The top member reaches the width horizontally: a vertical one has no far end to draw, and the
  // diagonal that meets it is left out with it.
  const double cosT = std::cos(a);
  if (!IsUsableDivisor(cosT))
    return;
  const CDPoint down(std::sin(a), -cosT);
  const CDPoint E = P + u * (s * rec.m_dWidth / cosT);
  const CDPoint E1 = E + down * (s * b);
  c.f.LineTo(P, E, -1);
  c.f.LineTo(CDPoint(P.x, P.y - s * b), E1, -1);
  c.f.LineTo(P, CDPoint(P.x, P.y - s * b), -1);
  c.f.LineTo(E, E1, -1);
  if (bAngleLabel)
  {
    const CDPoint mid = P + u * (s * rec.m_dWidth / (2.0 * cosT)) + down * (s * b / 2.0);
    self.GiSiArrowExtend(&c.t, mid.x, mid.y, kLeader * s, CString(), AngleLabel(name, rec.m_dWidth), 1, 0);
  }
  HiddenLine(pStd, c.f, pt, E + down * (s * dWorkingT));

  // The diagonal from the post to the top member's far lower corner, its second face inside.
  const CDPoint g1(P.x + s * b, qd.y + s * rec.m_dDiagPos);
  const CDPoint& g2 = E1;
  const CDPoint e = UnitOrRaw(g1, g2);
  const CDPoint nb = e.GetRotateCCW90() * (s * b);
  c.f.LineTo(g1, g2, -1);
  c.f.LineTo(g1 + nb, g2 + nb, -1);
  c.f.LineTo(g1, g1 + nb, -1);
  c.f.LineTo(g2, g2 + nb, -1);
  const CDPoint nt = e.GetRotateCCW90() * (s * t);
  HiddenLine(pStd, c.f, g1 + nb - nt, g2 + nb - nt);
  if (bAngleLabel)
  {
    const double len = (g2 - g1).GetLength();
    const CDPoint at = g1 + e * (len / 2.0) + nb * 0.5;
    self.GiSiArrowExtend(&c.t, at.x, at.y, kLeader * s, CString(), AngleLabel(name, len), 0, 0);
  }
}

} // namespace

void CKsarDrawDBData::DrawBogeoli(CSkedra* pDom, LONG nIndex, CDPoint P, LONG nSide, double dTheta, int bDim,
                                  double s, int bLabel, int bAngleLabel)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarDBBogeoli* pRec = pCatalogue ? pCatalogue->GetBogeoli(nIndex) : nullptr;
  if (!pRec)
    return;
  CSkedra f = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra t = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra m = MakeChild(m_pDBDrawStd, pDom, 40);
  if (!bLabel)
  {
    t.SetScaleDim(15.0 * s);
    m.SetScaleDim(15.0 * s);
  }
  SelectEnv(m_pDBDrawStd, &f, kEnvBracket);
  if (pRec->m_nMaterial == 0)
    DrawBar(*pRec, {f, t, m}, *this, P, dTheta, bDim, s, bLabel);
  else
  {
    const CDBMatBeam working = m_pDBDrawStd->DetailSectionByName(0, pRec->m_sMemberSection);
    DrawAngles(*pRec, working.m_dT1, {f, t, m}, *this, P, dTheta, s, bAngleLabel);
  }
  Merge(&f, t);
  Merge(&f, m);
  if (nSide == 1)
    f.Mirror(P.x, 1);
  Merge(pDom, f);
}
