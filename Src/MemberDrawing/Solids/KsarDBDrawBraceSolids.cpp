// CKsarDBDrawStd: the corner-brace wedges as plates, in two forms, with their error messages.
#include "Entry/KsarDBDrawStd.h"

#include "Solids/SolidGeometry.h"

#include "Root/KsarLine.h"
#include "Records/Strut/KsarDBHwata.h"

#include "Arrays/VectorArray.h"
#include "MessageBox.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderData.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{
const char* const kMsgNoRecord = "[Error]::MakeHwata() CKsarDBHwata(NULL)";
const char* const kMsgNoLeft = "[Error]::MakeHwata() 화타쇄기의 왼쪽 교점을 찾지 못하였습니다(0)";
const char* const kMsgNoRight = "[Error]::MakeHwata() 화타쇄기의 오른쪽 교점을 찾지 못하였습니다(0)";
const char* const kMsgNoPlate = "[Error]::MakeBokgongPlate() CVxEttPlate(NULL)";

int Fail(const char* text)
{
  AfxMessageBox(text, MB_ICONERROR);
  return 0;
}

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Where the line through p along dir meets the line in plan, lifted onto the line's elevation.
BOOL MeetLine(const CDPoint& p, const CDPoint& dir, const CKsarLine& line, CVector& vOut)
{
  CDPoint xy;
  if (!GetXyMatchLineAndLine(p, dir, Plan(line.m_vStt), line.GetAngleFmPoint(0), &xy))
    return FALSE;
  vOut = line.GetVector(xy);
  return IsFiniteVector(vOut);
}

// The wedge's plan outline raised to a block of the height centred on its points' elevations, as
// one plate; null when the manager refuses it.
CVxEttPlate* AddWedge(CVxManage& manage, const std::vector<CVector>& pts, double dHeight,
                      const CVector& colour, const CString& strName)
{
  CVectorArray a, b;
  for (const CVector& p : pts)
  {
    a.Add(p - CVector(0, 0, dHeight / 2));
    b.Add(p + CVector(0, 0, dHeight / 2));
  }
  CVxEttPlate* pPlate = manage.AddPlate(-1, -1, a, b, colour, 1.0, strName, 1, "", 0, 0);
  if (pPlate)
    pPlate->SetUserData(-1, -1);
  return pPlate;
}

// The end of the line farther from the point, in plan.
CDPoint FarEnd(const CKsarLine& line, const CDPoint& p)
{
  const CDPoint a = Plan(line.m_vStt), b = Plan(line.m_vEnd);
  return (a - p).GetLength() >= (b - p).GetLength() ? a : b;
}
} // namespace

int CKsarDBDrawStd::MakeHwata(CKsarDBHwata* pHwata, CDPoint corner, CKsarLine& wale, CVector vDir1,
                              CDPoint pt1, CVector vDir2, CDPoint pt2, double dSize, int bApexAtFirst,
                              COLORREF colour, CString strName, double& dLength, CVector& vEnd1,
                              CVector& vEnd2)
{
  if (!pHwata)
    return Fail(kMsgNoRecord);
  const CVector rgb = ColourFractions(colour);
  CVector vLeft, vRight;
  if (!MeetLine(pt1, Plan(vDir1), wale, vLeft))
    return Fail(kMsgNoLeft);
  if (!MeetLine(pt2, Plan(vDir2), wale, vRight))
    return Fail(kMsgNoRight);
  // A right-angled wedge on the wale between the two ends, rising towards the corner's side at the
  // brace's angle from the wale.
  const CDPoint along = Plan(vRight - vLeft);
  const double dBase = along.GetLength();
  CDPoint normal = dBase > 0 ? CDPoint(-along.y / dBase, along.x / dBase) : CDPoint(0, 0);
  const CDPoint toCorner = corner - Plan(vLeft);
  if (normal.x * toCorner.x + normal.y * toCorner.y < 0)
    normal = CDPoint(-normal.x, -normal.y);
  const double dRise = dBase * std::tan(ToRadianPiFirst(pHwata->m_dAngleA));
  const CVector vFoot = bApexAtFirst ? vLeft : vRight;
  const CVector vApex = vFoot + CVector(normal.x * dRise, normal.y * dRise, 0);
  if (!m_pManage || !AddWedge(*m_pManage, {vLeft, vRight, vApex}, dSize, rgb, strName))
    return Fail(kMsgNoPlate);
  dLength = (vRight - vLeft).GetLength();
  vEnd1 = vLeft;
  vEnd2 = vRight;
  return 1;
}

int CKsarDBDrawStd::MakeHwata(CKsarDBHwata* pHwata, CVector vCorner, CDPoint corner, CKsarLine& line1,
                              CKsarLine& line2, CKsarLine& line3, CKsarLine& line4, double dSize,
                              COLORREF colour, CString strName)
{
  if (!pHwata)
    return Fail(kMsgNoRecord);
  const CVector rgb = ColourFractions(colour);
  struct Side
  {
    const CKsarLine* pOwn;
    const CKsarLine* pOpposite;
    double dAngle;
    CVector vEnd;
    BOOL bMet;
  };
  Side sides[2] = {{&line1, &line2, 0, CVector(), FALSE}, {&line3, &line4, 0, CVector(), FALSE}};
  for (Side& s : sides)
  {
    s.dAngle = ToDegreePiLast(
        std::fabs(GetXyAngleAtPoint(FarEnd(*s.pOwn, corner), corner, FarEnd(*s.pOpposite, corner))));
    const double a = ToRadianPiFirst(s.pOwn->GetAngleFmDouble(0) + pHwata->m_dAngleA);
    s.bMet = MeetLine(corner, CDPoint(std::cos(a), std::sin(a)), *s.pOpposite, s.vEnd);
  }
  if (!sides[0].bMet || !sides[1].bMet)
    return 1;
  const bool bSecondFirst = sides[1].dAngle > sides[0].dAngle;
  const CVector& vFirst = sides[bSecondFirst ? 1 : 0].vEnd;
  const CVector& vSecond = sides[bSecondFirst ? 0 : 1].vEnd;
  if (!m_pManage || !AddWedge(*m_pManage, {vCorner, vFirst, vSecond}, dSize, rgb, strName))
    return Fail(kMsgNoPlate);
  return 1;
}
