// CKsarDrawDBData: the reinforcement where a prop beam of a strut type butts against a wale at a corner:
// the corner detail in plan (member V with its bolted end plate, member W lying on it, the stiffeners,
// the bolt chain and section mark "C"), the whole plan with the strut of the type against the two
// member faces, and section C through the end plate.
#include "Members/KsarDrawDBData.h"

#include "Members/StrutConnections/JackConnectParts.h"

#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "ConcSymbol.h"
#include "ProgramSettingMng.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr double kMemberV = 3500.0; // the drawn length of member V
constexpr double kMemberW = 3850.0; // member W runs to x = kMemberW·s − H·s

CString Comma(double v)
{
  return CProgramSettingMng::Comma(v);
}

// The strut type at nStrut with its main section, or null for a missing catalogue, an index outside
// it, a missing record or section, or sizes that are not finite.
const CKsarDBStrut* PropBeamStrut(const CKsarDBDrawStd* pStd, LONG nStrut, double s)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize() || !std::isfinite(s) || s <= 0.0)
    return nullptr;
  const CKsarDBStrut* pStrut = pCatalogue->GetStrut(nStrut);
  const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  if (!pBeam)
    return nullptr;
  for (const double v : {pBeam->m_dH, pBeam->m_dB, pBeam->m_dT1, pBeam->m_dT2})
    if (!std::isfinite(v))
      return nullptr;
  return pStrut;
}

} // namespace

CDRect CKsarDrawDBData::DrawSangsePropBeamReinforce_Plan(CSkedra* pDom, LONG nStrut, LONG nPlanIndex,
                                                         LONG /*nIndex3*/, double dScale)
{
  const CKsarDBStrut* pStrut = PropBeamStrut(m_pDBDrawStd, nStrut, dScale);
  if (!pStrut)
    return CDRect();
  CSkedra C1 = MakeChild(m_pDBDrawStd, pDom, 58);
  C1.SetLTScale(15.0 * dScale);
  CDPoint P1, P2, P3;
  DrawSangsePropBeamReinforce_Plan_Wale(&C1, P1, P2, P3, nStrut, dScale);

  // The two member faces as one wale line for the strut plan.
  CDPointArray faces;
  for (const CDPoint& p : {P1, P2, P2, P3})
    faces.Add(p);
  const bool bDouble = pStrut->m_nStrutType != 0;
  const CDPoint start(P1.x, P1.y + (bDouble ? 0.4 : 0.2) * kMemberV * dScale);
  const LONG nPlanArg = pStrut->m_nSetting2;
  const CDRect rect =
      bDouble ? DrawPlan_Strut_Double(&C1, faces, start, 135.0, nStrut, nPlanIndex, nPlanArg, 0, 1, dScale, 1,
                                      CDPoint(0, 0), 1, 1)
              : DrawPlan_Strut_Single(&C1, faces, start, 135.0, nStrut, nPlanIndex, nPlanArg, 0, 1, dScale, 1,
                                      CDPoint(0, 0), 1, 1);
  Merge(pDom, C1);
  return rect;
}

void CKsarDrawDBData::DrawSangsePropBeamReinforce_Plan_Wale(CSkedra* pDom, CDPoint& p1, CDPoint& p2,
                                                            CDPoint& p3, LONG nStrut, double dScale)
{
  const CKsarDBStrut* pStrut = PropBeamStrut(m_pDBDrawStd, nStrut, dScale);
  if (!pStrut)
    return;
  const CDBMatBeam& beam = *pStrut->GetBeam(0);
  const double s = dScale;
  const double Hm = beam.m_dH;
  const double H = Hm * s, tf = beam.m_dT2 * s;
  const double yV = kMemberV * s; // member V's end
  const double y0 = yV + tf;      // member W's lower face
  const double xW = kMemberW * s - H;

  // The two members on the wale layer (their faces are the wale line the strut plan bears on), the
  // end plate and the stiffeners on the plate layer.
  CSkedra K = MakeChild(m_pDBDrawStd, pDom, kEnvPlate);
  CSkedra E1 = MakeChild(m_pDBDrawStd, pDom, kEnvWale);
  CSkedra E2 = MakeChild(m_pDBDrawStd, pDom, 56);
  CSkedra E3 = MakeChild(m_pDBDrawStd, pDom, 40);
  const double SD = E1.GetScaleDim();

  p1 = CDPoint(0, 0);

  // Member V along y with its end plate, broken off at its foot.
  for (const double x : {0.0, -tf, -H, -H + tf})
    E1.LineTo(x, 0, x, yV);
  SelectEnv(m_pDBDrawStd, &E1, kEnvPlate);
  E1.LineTo(0, yV, -H, yV);
  E1.LineTo(0, yV, 0, y0);
  E1.LineTo(-H, yV, -H, y0);
  E1.LineTo(0, y0, -H, y0);
  SelectEnv(m_pDBDrawStd, &E1, kEnvWale);
  E2.CutLightning(-H - 5.0 * SD, 0, 5.0 * SD, 0, 0, 1);
  p2 = CDPoint(0, y0);

  const double e = (Hm / 2.0 - beam.m_dT1) * s / 2.0;
  for (const double x : {-e, -H + e})
    DrawBolt(&E1, CDPoint(x, yV), 0, CDPoint(0, yV), CDPoint(-H, yV), CDPoint(0, 0), beam.m_dT2, beam.m_dT2, s);

  // Member W along x lying on the end plate, broken off at its far end.
  E1.LineTo(-H, y0, -H, y0 + H);
  E1.LineTo(-H, y0, xW, y0);
  E1.LineTo(-H, y0 + H, xW, y0 + H);
  E2.CutLightning(xW, y0 - 5.0 * SD, xW, y0 + H + 5.0 * SD, 1, 1);
  E1.LineTo(-H, yV + 2.0 * tf, xW, yV + 2.0 * tf);
  E1.LineTo(-H, yV + H, xW, yV + H);
  p3 = CDPoint(xW, y0);

  // The web stiffeners of both members, tf thick about x = −H/2.
  for (const double x : {-H / 2.0 - tf / 2.0, -H / 2.0 + tf / 2.0})
  {
    K.LineTo(x, yV + H, x, yV + 2.0 * tf);
    K.LineTo(x, yV, x, yV - H / 2.0);
  }
  K.LineTo(-H / 2.0 - tf / 2.0, yV - H / 2.0, -H / 2.0 + tf / 2.0, yV - H / 2.0);

  // The bolt chain over member W and the section mark.
  E3.SetDirection("TOP");
  E3.DimMoveTo(-H, yV + H, 0, "", 0, 1, 0);
  E3.DimLineToOver(e, 0, Comma(e / s), 2);
  E3.DimMoveTo(-H + e, yV + H, 0, "", 0, 1, 0);
  E3.DimLineTo(H - 2.0 * e, 0, Comma(Hm - 2.0 * e / s), 1);
  E3.DimLineToOver(e, 0, Comma(e / s), 1);
  E3.DimMoveTo(-H, yV + H, 1, "", 0, 1, 0);
  E3.DimLineTo(H, 1, Comma(Hm), 1);
  const CConcSymbol symbol(m_pDBDrawStd->m_pPelmoOptionStd);
  symbol.ArrowSection(&E3, "C", CDPoint(0, yV), H, CDPoint(0, -1), 0);

  K << E2;
  K << E3;
  K << E1;
  Merge(pDom, K);
}

void CKsarDrawDBData::DrawSangsePropBeamSection(CSkedra* pDom, LONG nStrut, LONG nView, double dScale)
{
  const CKsarDBStrut* pStrut = PropBeamStrut(m_pDBDrawStd, nStrut, dScale);
  if (!pStrut || nView != 0 || !pStrut->GetBolt(0))
    return;
  const CDBMatBeam& beam = *pStrut->GetBeam(0);
  const double s = dScale;
  const double Hm = beam.m_dH, Bm = beam.m_dB;
  const double H = Hm * s, B = Bm * s, tw = beam.m_dT1 * s;
  const double d = EffectiveBoltDiameter(pStrut->GetBolt(0));

  CSkedra D0 = MakeChild(m_pDBDrawStd, pDom);
  CSkedra D1 = MakeChild(m_pDBDrawStd, pDom, kEnvPlate); // the end plate's edges and its bolt heads
  CSkedra D2 = MakeChild(m_pDBDrawStd, pDom, 59);
  CSkedra D3 = MakeChild(m_pDBDrawStd, pDom, 40);
  const double SD = D3.GetScaleDim();

  DrawMemberHSteel(&D2, kEnvStrut, 0, beam.m_nID, CDPoint(0, 0), 0.0, s);
  for (const double x : {-B / 2.0, B / 2.0})
    D1.LineTo(x, H / 2.0, x, -H / 2.0);
  for (const double y : {tw / 2.0, -tw / 2.0})
    D1.LineTo(-B / 2.0, y, B / 2.0, y);
  const double q = (B / 2.0 + tw / 2.0) / 2.0, v = (H / 2.0 + tw / 2.0) / 2.0;
  for (const CDPoint& p : {CDPoint(-q, v), CDPoint(q, v), CDPoint(-q, -v), CDPoint(q, -v)})
    DrawBoltFront(&D1, p, d * s);

  const double yTop = H / 2.0 - 2.0 * SD * s;
  D3.SetDirection("TOP");
  D3.DimMoveTo(-B / 2.0, yTop, 0, "", 0, 1, 0);
  D3.DimLineToOver(B / 2.0 - q, 0, Comma((B / 2.0 - q) / s), 2);
  D3.DimMoveTo(-q, yTop, 0, "", 0, 1, 0);
  D3.DimLineTo(2.0 * q, 0, Comma(2.0 * q / s), 1);
  D3.DimLineToOver(B / 2.0 - q, 0, Comma((B / 2.0 - q) / s), 1);
  D3.DimMoveTo(-B / 2.0, yTop, 1, "", 0, 1, 0);
  D3.DimLineTo(B, 1, Comma(Bm), 1);
  const double xRight = B / 2.0 - 2.0 * SD * s;
  D3.SetDirection("RIGHT");
  D3.DimMoveTo(xRight, -H / 2.0, 0, "", 0, 1, 0);
  D3.DimLineToOver(H / 2.0 - v, 0, Comma((H / 2.0 - v) / s), 2);
  D3.DimMoveTo(xRight, -v, 0, "", 0, 1, 0);
  D3.DimLineTo(2.0 * v, 0, Comma(2.0 * v / s), 1);
  D3.DimLineToOver(H / 2.0 - v, 0, Comma((H / 2.0 - v) / s), 1);
  D3.DimMoveTo(xRight, -H / 2.0, 1, "", 0, 1, 0);
  D3.DimLineTo(H, 1, Comma(Hm), 1);

  // The drilling note from the two lower bolts.
  const CDPoint N(B / 2.0, -H / 2.0 - 7.0 * SD * s);
  D3.LineTo(CDPoint(-q, -v), N);
  D3.LineTo(CDPoint(q, -v), N);
  D3.LineTo(N, CDPoint(N.x + 20.0 * SD * s, N.y));
  D3.TextOut(N.x + 10.0 * SD * s, N.y + 10.0 * s, HoleText(d));

  D0 << D1;
  D0 << D2;
  D0 << D3;
  Merge(pDom, D0);
}
