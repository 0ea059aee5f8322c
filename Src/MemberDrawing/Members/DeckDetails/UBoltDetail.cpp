// CKsarDrawDBData::DrawSangseUBolt: the U-bolt that fixes a strut to a middle pile's stiffener, from one
// U-bolt detail record of a site: the plan (view 0), the side view with the stiffener's section (1) and
// the section across the strut with the angle, the two legs with their threads and nuts (2).
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"

#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"

#include "Plane/LineMatch.h"

#include <array>
#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

// The detail kind of the U-bolt detail sheets; its fields: the U-bolt type in the catalogue index, the
// strut type in value 8, the stiffener type in value 14, the small size in value 1.
constexpr int kUBoltDetailKind = 14;

// The records one detail needs. The pointers are borrowed from the catalogue and must not be
// deleted here.
struct SUBolt
{
  const CKsarDBStrut* pStrut = nullptr;
  const CDBMatBeam* pBeam = nullptr;
  const CKsarDBUBolt* pUBolt = nullptr;
  const CDBMatBeam* pStiff = nullptr;
  LONG nStrut = 0, nStiff = 0, nUBolt = 0;
  bool bSmall = false;
};

// Follows the site to its detail and from there to the strut, U-bolt and stiffener. Anything
// missing on the way, the angle included, gives an empty result, so the views can use these
// pointers without testing them again.
std::optional<SUBolt> Records(const CKsarDBDrawStd* pStd, LONG nSite, LONG nDetail)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  // A null catalogue also covers a null pStd, which is why pStd can be used after the test of pDB.
  const CKsarObj* pSite = pDB && pStd->m_pDataStd ? pStd->m_pDataStd->GetTempObj(nSite) : nullptr;
  const CSkedraDetailType* pDetail = pSite ? pSite->GetDetail(nDetail) : nullptr;
  if (!pDetail || pDetail->m_nType != kUBoltDetailKind)
    return std::nullopt;
  SUBolt r;
  r.nUBolt = pDetail->m_nIndex;
  r.nStrut = pDetail->m_nValue8;
  r.nStiff = pDetail->m_nValue14;
  r.bSmall = pDetail->m_nValue1 != 0;
  r.pStrut = pDB->GetStrut(r.nStrut);
  r.pBeam = r.pStrut ? r.pStrut->GetBeam(0) : nullptr;
  r.pUBolt = pDB->GetUBolt(r.nUBolt);
  const CKsarDBStiffener* pStiff = pDB->GetMidPileStiffner(r.nStiff);
  // A stiffener record holds two horizontal sections, and the detail's size flag picks one; if
  // that one is absent, nothing is drawn.
  r.pStiff = !pStiff ? nullptr : r.bSmall ? pStiff->m_pHorSmall.get() : pStiff->m_pHorBig.get();
  if (!r.pBeam || !r.pUBolt || !r.pUBolt->m_pAngle || !r.pStiff)
    return std::nullopt;
  return r;
}

// The drawn sizes (stored × s) and the derived lengths of the figure.
struct SSizes
{
  // A, Ba and ta belong to the angle, Hm, Bm and twm to the stiffener. W is the strut's full
  // width, V the stiffener's drawn length in the section, La the angle's length, K the overhang of
  // break marks and R the leader length.
  double s, H, B, tw, tf, d, dStored, A, Ba, ta, Hm, Bm, twm, W, V, e, La, K, R;
  bool bDouble, bSmall, bSecondAngle;
};

CString BoltText(double d)
{
  CString text;
  text.Format("BOLT φ%.0f", d);
  return text;
}

// A chain of 50, La − 100 and 50 on row 0 and La on row 1, texts in mm.
void AngleChain(CSkedra& A, const char* side, const CDPoint& at, const SSizes& z)
{
  A.SetDirection(side);
  A.DimMoveTo(at.x, at.y, 0, CString(), 0, 1, 0);
  // Dividing by s turns drawn lengths back into millimetres for the text. For La = 425 the steps
  // are 50, 325 and 50.
  for (const double v : {50.0 * z.s, z.La - 100.0 * z.s, 50.0 * z.s})
    A.DimLineTo(v, 0, DeckComma(v / z.s), 1);
  A.DimMoveTo(at.x, at.y, 1, CString(), 0, 1, 0);
  A.DimLineTo(z.La, 1, DeckComma(z.La / z.s), 1);
}

// The origin is the strut's centre. The sign sg puts the angle on one side of the strut and the
// stiffener on the other, so one set of formulas serves both sizes: angle above for the large one,
// below for the small one.
void Section(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& Br, CSkedra& A,
             const SUBolt& r, const SSizes& z)
{
  const double s = z.s, H = z.H, B = z.B, tf = z.tf, d = z.d, Aa = z.A, W = z.W, V = z.V, Hm = z.Hm, K = z.K;
  const double sg = z.bSmall ? -1.0 : 1.0; // the angle's side of the strut
  if (z.bDouble)
  {
    // The two beams stand side by side and meet at x = 0, which gives the width W = 2B.
    data.DrawMemberHSteel(&M, kEnvStrut, 0, r.pBeam->m_nID, CDPoint(-B / 2.0, 0.0), 0.0, s);
    data.DrawMemberHSteel(&M, kEnvStrut, 0, r.pBeam->m_nID, CDPoint(B / 2.0, 0.0), 0.0, s);
  }
  else
    data.DrawMemberHSteel(&M, kEnvStrut, 0, r.pBeam->m_nID, CDPoint(0.0, 0.0), 0.0, s);
  data.GiSiArrowExtend(&A, (B + d) / 2.0, 0.0, z.R, BoltText(z.dStored), CString(), 0, 0);

  // The angle on the strut (large stiffener) or under it (small).
  const double xa = W / 2.0 + 60.0 * s, y0 = sg * H / 2.0, y1 = sg * (H / 2.0 + Aa);
  SelectEnv(pStd, &M, kEnvPlate);
  M.LineTo(-xa, y1, xa, y1);
  M.LineTo(-xa, y0, xa, y0);
  M.LineTo(-xa, y1, -xa, y0);
  M.LineTo(xa, y1, xa, y0);
  SelectEnv(pStd, &M, 5);
  // The inner line shows the thickness of the angle's leg that lies against the strut.
  M.LineTo(-xa, sg * (H / 2.0 + z.ta), xa, sg * (H / 2.0 + z.ta));
  if (!z.bSmall)
    data.GiSiArrowExtend(&A, W / 2.0 + 30.0 * s, y1, z.R, "ANGLE", r.pUBolt->m_pAngle->m_strName, 1, 0);
  AngleChain(A, z.bSmall ? "BOTTOM" : "TOP", CDPoint(-xa, y1), z);
  if (z.bSmall)
    data.GiSiArrowExtend(&A, W / 2.0 + 30.0 * s, y1, z.R, "ANGLE", r.pUBolt->m_pAngle->m_strName, 7, 0);

  // The stiffener on the other side of the strut, cut at both ends.
  SelectEnv(pStd, &M, 4);
  // Minus sg places the stiffener against the flange opposite the angle.
  for (const double y : {H / 2.0, H / 2.0 + Hm, H / 2.0 + tf, H / 2.0 + Hm - tf})
    M.LineTo(-V / 2.0, -sg * y, V / 2.0, -sg * y);
  for (const double x : {-V / 2.0, V / 2.0})
    Br.CutLightning(x, -sg * (H / 2.0 - K), x, -sg * (H / 2.0 + Hm + K), 1, 0.5 * s);

  // The two legs with their thread marks and nuts.
  const double Lg = (z.bSecondAngle ? 2.1 : 1.1) * Aa + H + Hm + d;
  // A leg starts 1.1 angle heights beyond the strut face and ends d past the stiffener. With H =
  // 300, Hm = 200, A = 100 and d = 20 it runs from 260 down 630 to -370, which is 150 + 200 + 20.
  // A second angle adds one more A.
  const double yS = sg * (H / 2.0 + 1.1 * Aa), yE = yS - sg * Lg;
  const CDPoint thread(std::cos(M_PI / 9.0), std::sin(M_PI / 9.0));
  // The values are the left edges of the legs, which stand just outside the strut and touch it.
  for (const double x0 : {-W / 2.0 - d, W / 2.0})
  {
    SelectEnv(pStd, &M, 10);
    M.LineTo(x0, yS, x0 + d, yS);
    M.LineTo(x0, yS, x0, yE);
    M.LineTo(x0 + d, yS, x0 + d, yE);
    M.LineTo(x0, yE, x0 + d, yE);
    // Ten thread marks, 5 apart, slope at 20° across the leg. A mark is drawn only if its line
    // meets the leg's other edge within its length, so one that would run past the end is left
    // out.
    for (int i = 0; i <= 45; i += 5)
    {
      const CDPoint from(x0 + d, yS - sg * i * s);
      CDPoint to;
      if (GetXyMatchSegAndLine(CDPoint(x0, yS), CDPoint(x0, yE), from, thread, &to))
        M.LineTo(from, to);
    }
    SelectEnv(pStd, &M, 4);
    // The nut rests on the angle's leg, 20 high and 3d wide, and yFar follows sg so that it points
    // away from the strut.
    const double xc = x0 + d / 2.0, yNear = sg * (H / 2.0 + z.ta), yFar = yNear + sg * 20.0 * s;
    M.LineTo(xc - 1.5 * d, yFar, xc + 1.5 * d, yFar);
    M.LineTo(xc - 1.5 * d, yNear, xc - 1.5 * d, yFar);
    M.LineTo(xc + 1.5 * d, yNear, xc + 1.5 * d, yFar);
    M.LineTo(xc - 1.5 * d, yNear, xc + 1.5 * d, yNear);
    M.LineTo(xc - 0.7 * d, yNear, xc - 0.7 * d, yFar);
    M.LineTo(xc + 0.7 * d, yNear, xc + 0.7 * d, yFar);
  }

  A.SetDirection("RIGHT");
  // The chain runs upward from the lowest edge, which is the angle for the small size and the
  // stiffener for the large one. The order of the two steps has to change with it.
  const double yStart = z.bSmall ? -H / 2.0 - Aa : -H / 2.0 - Hm;
  A.DimMoveTo(V / 2.0, yStart, 0, CString(), 0, 1, 0);
  for (const double v : z.bSmall ? std::array<double, 2>{Aa, Hm + H} : std::array<double, 2>{Hm + H, Aa})
    A.DimLineTo(v, 0, DeckComma(v / s), 1);
  A.DimMoveTo(V / 2.0, yStart, 1, CString(), 0, 1, 0);
  A.DimLineTo(Aa + Hm + H, 1, DeckComma((Aa + Hm + H) / s), 1);
}

// Shows a 3B length of the strut from the side, with the stiffener cut across. The stiffener lies
// on the same side as in the section view: above for the small size, below for the large one.
void Side(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& Br, CSkedra& A,
          const SUBolt& r, const SSizes& z)
{
  const double s = z.s, H = z.H, B = z.B, tf = z.tf, Hm = z.Hm, Bm = z.Bm, K = z.K;
  SelectEnv(pStd, &M, 4);
  for (const double y : {H / 2.0, H / 2.0 - tf, -H / 2.0, -H / 2.0 + tf})
    M.LineTo(-1.5 * B, y, 1.5 * B, y);
  for (const double x : {-1.5 * B, 1.5 * B})
    Br.CutLightning(x, H / 2.0 + K, x, -H / 2.0 - K, 1, 0.5 * s);
  data.GiSiArrowExtend(&A, (Bm + z.d) / 2.0, 0.0, z.R, BoltText(z.dStored), CString(), 0, 0);
  data.GiSiArrowExtend(&A, B, -0.4 * H, z.R, "버팀보", r.pBeam->m_strName, 7, 0);

  // The stiffener's centre when it touches the strut: H = 300 and Hm = 200 give 250, so it spans
  // 150 to 350.
  const double yc = (z.bSmall ? 1.0 : -1.0) * (Hm + H) / 2.0, angle = z.bSmall ? 0.0 : 180.0;
  const LONG kind = r.pStiff->m_nType;
  CDPoint label;
  // The placing point depends on the section type: the centre for type 0, mid-height of one side
  // for type 4, and a point on the strut's face for the rest. The label follows that point.
  if (kind == 0)
  {
    data.DrawMemberHSteel(&M, kEnvStiffenerH, 0, r.pStiff->m_nID, CDPoint(0.0, yc), 0.0, s);
    label = CDPoint(0.0, yc);
  }
  else if (kind == 4)
  {
    label = CDPoint(Bm / 2.0, yc);
    data.DrawMemberCSteel(&M, kEnvStiffenerH, r.pStiff->m_nID, label, angle, s);
  }
  else
  {
    const double yL = (z.bSmall ? 1.0 : -1.0) * H / 2.0;
    data.DrawDataBaseLSteel(&M, kind != 2 ? 1 : 0, r.pStiff->m_nID, CDPoint(-Bm / 2.0, yL), angle, 0, s, 0,
                            0);
    label = CDPoint(-Bm / 2.0, yL);
    // These two start at the strut's face, so the label is moved half a height to the stiffener's
    // middle.
    if (kind == 2 || kind == 3)
      label.y += (z.bSmall ? 1.0 : -1.0) * Hm / 2.0;
  }
  data.GiSiArrowExtend(&A, label.x, label.y, z.R, "보강재", r.pStiff->m_strName, 4, 0);
}

// Looks down on the strut, which runs along x, with the stiffener crossing it along y. The U-bolt
// itself is drawn by the double-stand object; without one the symbols are left out and the rest is
// still drawn.
void Plan(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& Br, CSkedra& A,
          const SUBolt& r, const SSizes& z, LONG nSite)
{
  const double s = z.s, H = z.H, B = z.B, tw = z.tw, W = z.W, e = z.e, Bm = z.Bm, K = z.K, x1 = 1.5 * B;
  const auto Along = [&](int nEnv, double y)
  {
    SelectEnv(pStd, &M, nEnv);
    M.LineTo(-x1, y, x1, y);
  };
  if (!z.bDouble)
  {
    Along(4, B / 2.0);
    Along(4, -B / 2.0);
    Along(59, tw / 2.0);
    Along(59, -tw / 2.0);
  }
  else
  {
    Along(4, H);
    Along(4, 0.0);
    Along(59, B / 2.0 + tw / 2.0);
    Along(59, B / 2.0 - tw / 2.0);
    Along(4, -H);
    Along(4, 0.0);
    Along(59, -B / 2.0 + tw / 2.0);
    Along(59, -B / 2.0 - tw / 2.0);
  }
  SelectEnv(pStd, &M, 4);
  CKsarDrawDoubleStand* pPlan = pStd->m_pDrawDoubleStand.get();
  const LONG nSmall = z.bSmall ? 1 : 0;
  if (pPlan)
    pPlan->DrawUBolt_Plane_AtPoint(&M, 0, r.nStrut, r.nStiff, CDPoint(0, 0), CDPoint(0, 1), nSite, r.nUBolt,
                                   s, nSmall, 0);
  const double E = z.bDouble ? H : B / 2.0;
  for (const double x : {-x1, x1})
    Br.CutLightning(x, E + K, x, -E - K, 1, 0.5 * s);
  data.GiSiArrowExtend(&A, B, -E + 0.1 * H, z.R, "버팀보", r.pBeam->m_strName, 7, 0);
  data.GiSiArrowExtend(&A, Bm / 2.0, -E - 0.8 * e, z.R, "ANGLE", r.pUBolt->m_pAngle->m_strName, 7, 0);
  // The stiffener's edges are split at W/2 + e: the free ends are drawn here in environment 4 and
  // the stretch between them below in environment 5.
  for (const double side : {1.0, -1.0})
  {
    const double yOut = side * (W / 2.0 + 3.0 * e), yIn = side * (W / 2.0 + e);
    M.LineTo(-Bm / 2.0, yOut, -Bm / 2.0, yIn);
    M.LineTo(Bm / 2.0, yOut, Bm / 2.0, yIn);
  }
  SelectEnv(pStd, &M, 5);
  M.LineTo(-Bm / 2.0, W / 2.0 + e, -Bm / 2.0, -W / 2.0 - e);
  M.LineTo(Bm / 2.0, W / 2.0 + e, Bm / 2.0, -W / 2.0 - e);
  for (const double y : {W / 2.0 + 3.0 * e, -W / 2.0 - 3.0 * e})
    Br.CutLightning(-Bm / 2.0 - K, y, Bm / 2.0 + K, y, 0, 0.5 * s);
  // Only type 0 has a web in the middle, so only that type gets the two web lines.
  if (r.pStiff->m_nType == 0)
  {
    SelectEnv(pStd, &M, 59);
    M.LineTo(-z.twm / 2.0, W / 2.0 + 3.0 * e, -z.twm / 2.0, -W / 2.0 - 3.0 * e);
    M.LineTo(z.twm / 2.0, W / 2.0 + 3.0 * e, z.twm / 2.0, -W / 2.0 - 3.0 * e);
  }
  SelectEnv(pStd, &M, 4);
  // The second symbol stands at -1.8B, past the strut's left end at -1.5B, so it is clear of the
  // figure and can carry the angle's chain.
  if (pPlan)
    pPlan->DrawUBolt_Plane_AtPoint(&M, 0, r.nStrut, r.nStiff, CDPoint(-1.8 * B, 0), CDPoint(0, 1), nSite,
                                   r.nUBolt, s, nSmall, 1);
  // Starting at -La/2 centres the chain on the symbol.
  AngleChain(A, "LEFT", CDPoint(-1.8 * B - Bm / 2.0 - z.Ba / 2.0, -z.La / 2.0), z);
}

} // namespace

void CKsarDrawDBData::DrawSangseUBolt(CSkedra* pDom, LONG nSite, LONG nView, LONG nDetail, double dScale,
                                      int bKeepScale)
{
  const double s = dScale;
  const std::optional<SUBolt> rec = Records(m_pDBDrawStd, nSite, nDetail);
  if (!rec || nView < 0 || nView > 2 || !IsUsableScale(s))
    return;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra Br = MakeChild(m_pDBDrawStd, pDom, 56);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 43);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);
  if (!bKeepScale)
    A.SetScaleDim(15.0 * s);
  const CDBMatBeam& beam = *rec->pBeam;
  const CDBMatBeam& angle = *rec->pUBolt->m_pAngle;
  const CDBMatBeam& stiff = *rec->pStiff;
  const double k = M.GetScaleDim(), dStored = EffectiveBoltDiameter(rec->pUBolt->m_pBolt.get());
  const bool bDouble = rec->pStrut->m_nStrutType == 1;
  // Filled by position in the field order of SSizes. The four zeros stand for W, V, e and La,
  // which depend on the other values and are set right after.
  SSizes z{s,
           s * beam.m_dH,
           s * beam.m_dB,
           s * beam.m_dT1,
           s * beam.m_dT2,
           s * dStored,
           dStored,
           s * angle.m_dH,
           s * angle.m_dB,
           s * angle.m_dT1,
           s * stiff.m_dH,
           s * stiff.m_dB,
           s * stiff.m_dT1,
           0,
           0,
           0,
           0,
           2.0 * k * s,
           4.0 * k * s,
           bDouble,
           rec->bSmall,
           rec->pUBolt->m_nUBoltType != 0};
  z.W = bDouble ? 2.0 * z.B : z.B;
  // The stiffener is drawn one strut width longer than W, so it projects B/2 on both sides for
  // single and double struts alike.
  z.V = bDouble ? 3.0 * z.B : 2.0 * z.B;
  // The order matters, since La needs both e and W. With d = 22, e is 11 / cos 30° + 50, about
  // 62.7, and a strut 300 wide gives La of about 425.4.
  z.e = (z.d / 2.0) / std::cos(M_PI / 6.0) + 50.0 * s;
  z.La = 2.0 * z.e + z.W;
  if (nView == 2)
    Section(*this, m_pDBDrawStd, M, Br, A, *rec, z);
  else if (nView == 1)
    Side(*this, m_pDBDrawStd, M, Br, A, *rec, z);
  else
    Plan(*this, m_pDBDrawStd, M, Br, A, *rec, z, nSite);
  Merge(&M, A);
  Merge(&M, T);
  Merge(&M, Br);
  Merge(pDom, M);
}
