// CKsarDrawDBData::DrawSanseBogeoli: the detail sheet of one wale support bracket: a length of H-pile
// between break lines, the bracket on its face, the wale resting on it in true section and the bracket's
// chains. DrawSanseBogeoliTable is its table companion, which has nothing to show.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Catalogue/KsarDBDefault.h"
#include "ProgramSettingMng.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Sections/DBMatBeam.h"

#include "Plane/RotateOffset.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

CString Comma(double v)
{
  return CProgramSettingMng::Comma(v);
}

} // namespace

void CKsarDrawDBData::DrawSanseBogeoli(CSkedra* pDom, LONG nBracket, double dScale, int bKeepScale)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  const CKsarDBBogeoli* pBracket = pCatalogue ? pCatalogue->GetBogeoli(nBracket) : nullptr;
  const double s = dScale;
  if (!pBracket || !std::isfinite(s) || s <= 0.0)
    return;
  CDBMatBeam wale = m_pDBDrawStd->DetailSectionByName(0, pBracket->m_sMemberSection);
  const double H = wale.m_dH, B = wale.m_dB, tf = wale.m_dT2;
  const double bh = pBracket->m_dHeight, width = pBracket->m_dWidth, diag = pBracket->m_dDiagPos;
  if (!std::isfinite(H + B + tf + bh + width + diag))
    return;

  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 4);
  // The pile's faces, cut by break lines at the foot and the top.
  const double top = (1.2 * bh + B) * s;
  F.LineTo(0.0, 0.0, 0.0, top);
  F.LineTo(s * H, 0.0, s * H, top);
  SelectEnv(m_pDBDrawStd, &F, 56);
  for (const double y : {0.0, top})
    F.CutLightning(-50.0 * s, y, s * H + 50.0 * s, y, 0, 1.0);
  // The flange inner lines: the left face moved inwards, the right face run downward and moved inwards.
  SelectEnv(m_pDBDrawStd, &F, 5);
  CDPoint l0(0.0, 0.0), l1(0.0, top), r0(s * H, top), r1(s * H, 0.0);
  GetXyOffsetSegment(l0, l1, s * tf);
  GetXyOffsetSegment(r0, r1, s * tf);
  F.LineTo(l0, l1);
  F.LineTo(r0, r1);

  // The bracket on the pile's right face; the keep-scale switch reaches only the rebar bracket.
  const bool bRebar = pBracket->m_nMaterial == 0;
  SelectEnv(m_pDBDrawStd, &F, 57);
  DrawBogeoli(&F, nBracket, CDPoint(s * H, 1.1 * bh * s), 0, 0.0, 1, s, bRebar ? bKeepScale : 0, 0);
  if (bRebar)
  {
    SelectEnv(m_pDBDrawStd, &F, 40);
    F.SetDirection("BOTTOM");
    F.DimMoveTo(s * H, 0.0, 0, "", 0, 1, 0);
    F.DimLineTo(s * width, 0, Comma(width), 1);
  }

  // The wale in true section, resting on the bracket against the pile.
  SelectEnv(m_pDBDrawStd, &F, 4);
  if (m_pDBDrawStd->m_pDrawMaterial)
    m_pDBDrawStd->m_pDrawMaterial->DrawHBeam_Section(
        &F, &wale, CDPoint(1.5 * s * H, 1.1 * bh * s + s * B / 2.0), CDPoint(1, 0));

  // The bracket's heights along the pile's left face.
  SelectEnv(m_pDBDrawStd, &F, 40);
  F.SetDirection("LEFT");
  const double y0 = 0.1 * bh * s;
  F.DimMoveTo(0.0, y0, 0, "", 0, 1, 0);
  F.DimLineTo(s * diag, 0, Comma(diag), 1);
  F.DimLineTo(s * (bh - 100.0 - diag), 0, Comma(bh - 100.0 - diag), 1);
  F.DimLineTo(s * 100.0, 0, Comma(100.0), 1);
  F.DimMoveTo(0.0, y0, 1, "", 0, 1, 0);
  F.DimLineTo(s * bh, 1, Comma(bh), 1);
  Merge(pDom, F);
}

void CKsarDrawDBData::DrawSanseBogeoliTable(CSkedra* pDom, LONG /*nUnused*/)
{
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 4);
  Merge(pDom, F);
}
