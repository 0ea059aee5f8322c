// CKsarDrawGen: one H member in a cross section, in front or side view, with its label leader.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Sections/DBMatBeam.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// DrawBeam compares nView with these by equality, so a value that combines two of them draws
// neither view.
constexpr ULONG kViewFront = 1;
constexpr ULONG kViewLeft = 256;
constexpr ULONG kViewRight = 4096;

// The label leader: rising 7 and with a shelf of 25 paper units of the member canvas.
void LabelLeader(CSkedra& label, const CSkedra& member, const CDPoint& at, const CString& text)
{
  // The size follows the member canvas, not the label canvas: at a scale of 50 the leader rises
  // 350 and its shelf is 1250 long.
  const double d = member.GetScaleDim();
  label.GiSiArrowExtend(at.x, at.y, 7.0 * d, 25.0 * d, 1, text, CString(), 0);
}

} // namespace

// Picks the view and draws it on a child canvas that is merged into pDom at the end. FALSE means
// only that there is no beam; an unknown view, or a side view of a member that is not end-on,
// still returns TRUE with nothing drawn.
int CKsarDrawGen::DrawBeam(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, CDPoint webDir,
                           ULONG nView, int bLabel, CString strLabel)
{
  if (!pBeam)
    return FALSE;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  // The side views use stt alone as the section's centre, so they are drawn only when both ends
  // coincide in x and y within kPointTol.
  const bool endOn = std::fabs(stt.x - end.x) <= kPointTol && std::fabs(stt.y - end.y) <= kPointTol;
  if (nView == kViewFront)
    DrawBeam_Front(&child, pBeam, stt, end, bLabel, strLabel);
  else if (nView == kViewLeft && endOn)
    DrawBeam_Left(&child, pBeam, stt, webDir, bLabel, strLabel);
  else if (nView == kViewRight && endOn)
    DrawBeam_Right(&child, pBeam, stt, webDir, bLabel, strLabel);
  Merge(pDom, child);
  return TRUE;
}

void CKsarDrawGen::DrawBeam_Front(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, int bLabel,
                                  const CString& strLabel)
{
  CSkedra member = MakeChild(m_pDBDrawStd, pDom, 58);
  CSkedra label = MakeChild(m_pDBDrawStd, pDom, 40);
  const CDPoint u = UnitOrRaw(stt, end);
  const CDPoint n = u.GetRotateCW90(); // the right-hand normal
  // The outline and flange lines are offset from the axis along n. A depth of 300 with 15 thick
  // flanges puts the outline at ±150 and the inner flange lines at ±135.
  const double h = pBeam->m_dH / 2.0;
  const CDPoint o = n * h;
  member.LineTo(stt + o, end + o, -1);
  member.LineTo(end + o, end - o, -1);
  member.LineTo(end - o, stt - o, -1);
  member.LineTo(stt - o, stt + o, -1);
  const CDPoint i = n * (h - pBeam->m_dT2);
  member.LineTo(stt + i, end + i, -1);
  member.LineTo(stt - i, end - i, -1);
  if (bLabel)
    LabelLeader(label, member, (stt + end) * 0.5, strLabel);
  Merge(pDom, label);
  Merge(pDom, member);
}

void CKsarDrawGen::DrawBeam_Left(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir, int bLabel,
                                 const CString& strLabel)
{
  DrawBeam_Side(pDom, pBeam, centre, webDir, bLabel, strLabel, 47);
}

void CKsarDrawGen::DrawBeam_Right(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir,
                                  int bLabel, const CString& strLabel)
{
  DrawBeam_Side(pDom, pBeam, centre, webDir, bLabel, strLabel, 40);
}

// Shared by the left and right views, which differ only in the environment nEnv that the section
// is drawn in.
void CKsarDrawGen::DrawBeam_Side(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir, int bLabel,
                                 const CString& strLabel, LONG nEnv)
{
  CSkedra section = MakeChild(m_pDBDrawStd, pDom, nEnv);
  CSkedra label = MakeChild(m_pDBDrawStd, pDom, 40);
  // Without a material drawer the section stays empty, but a requested label leader is still drawn
  // at the centre.
  if (m_pDBDrawStd && m_pDBDrawStd->m_pDrawMaterial)
    m_pDBDrawStd->m_pDrawMaterial->DrawHBeam_Section(&section, pBeam, centre, webDir);
  if (bLabel)
    LabelLeader(label, section, centre, strLabel);
  Merge(pDom, label);
  Merge(pDom, section);
}
