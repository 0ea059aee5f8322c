// The influence-line figures of a deck span, drawn on the canvas alone: the loading of the largest
// moment and of the governing shear of a simply supported span under the truck's axles.
#include "Fem/KsarSectionFem.h"

#include "Deck/InfluenceLineData.h"
#include "Driver/KsarCalcStd.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"

#include <cmath>

namespace
{

// The span's drawn length and the height of the dead-load line, the arrows and the unit axle.
constexpr double kSpan = 5000.0;
constexpr double kDeadLine = 500.0;
constexpr double kArrowTail = 200.0;
constexpr double kAxleHeight = 1000.0;
constexpr double kHatchStep = 100.0;

// An arrow head of three lines with its tip at (x, 0).
void ArrowHead(CSkedra& c, double x)
{
  c.LineTo(x, 0, x - 100, kArrowTail);
  c.LineTo(x, 0, x + 100, kArrowTail);
  c.LineTo(x + 100, kArrowTail, x - 100, kArrowTail);
}

// The beam, the hinge at the left end, the roller at the right end and the dead load.
void DrawBase(CSkedra& c, const CInfluenceLineData& data)
{
  c.LineTo(0, 0, kSpan, 0);
  const double a1 = 5.497787143782139;  // 315°
  const double a2 = 3.9269908169872414; // 225°
  const CDPoint p1(200 * std::cos(a1), 200 * std::sin(a1));
  const CDPoint p2(200 * std::cos(a2), 200 * std::sin(a2));
  c.LineTo(CDPoint(0, 0), p1);
  c.LineTo(CDPoint(0, 0), p2);
  c.LineTo(p1, p2);
  c.Circle(kSpan, -100, 100);
  c.LineTo(0, kDeadLine, kSpan, kDeadLine);
  for (int i = 0; i <= 4; ++i)
  {
    const double x = i * kSpan / 4;
    c.LineTo(x, kDeadLine, x, kArrowTail);
    ArrowHead(c, x);
  }
  c.TextOut(1250, 900, "고정하중");
  CString strLoad;
  strLoad.Format("%.3f", data.m_dDeadLoad);
  c.TextOut(1250, 650, strLoad);
}

// The axles with the critical one at the position xc (m), the others by their spacings, each an
// arrow of height P / Pmax and its name.
void DrawAxles(CSkedra& c, const CInfluenceLineData& data, double s, double xc, LONG nCritical)
{
  const CDPointArray& axles = data.m_arrAxle;
  const INT_PTR n = axles.GetSize();
  if (n == 0 || nCritical < 0 || nCritical >= n)
    return;
  double dPmax = axles[0].y;
  for (INT_PTR i = 1; i < n; ++i)
    if (std::abs(axles[i].y) > std::abs(dPmax))
      dPmax = axles[i].y;
  if (dPmax == 0)
    return;
  auto draw = [&](INT_PTR i, double x)
  {
    const double X = x * s;
    const double h = axles[i].y * kAxleHeight / dPmax;
    c.LineTo(X, 0, X, h);
    ArrowHead(c, X);
    if (i < data.m_sArrAxleName.GetSize())
      c.TextOut(X, h + 200, data.m_sArrAxleName[i]);
  };
  draw(nCritical, xc);
  double x = xc;
  for (INT_PTR i = nCritical - 1; i >= 0; --i)
  {
    x -= axles[i + 1].x;
    draw(i, x);
  }
  x = xc;
  for (INT_PTR i = nCritical + 1; i < n; ++i)
  {
    x += axles[i].x;
    draw(i, x);
  }
}

// The child canvases of one figure in their environments, and the text height of environment 40.
struct CFigureCanvases
{
  CSkedra a, b, d;
  double dTextHeight = 0;

  CFigureCanvases(CSkedra* pDom, const CPelmoOptionStd* pOption) : a(pDom), b(pDom), d(pDom)
  {
    CSkedra text(pDom);
    if (pOption)
    {
      pOption->SetEnvType(&a, 4, 0, -1);
      pOption->SetEnvType(&b, 4, 0, -1);
      pOption->SetEnvType(&text, 40, 0, -1);
      pOption->SetEnvType(&d, 40, 0, -1);
    }
    dTextHeight = text.GetTextHeight(1);
  }
};

} // namespace

void CKsarSectionFem::DrawMaxMoment(CSkedra* pDom, double dSpan, const CInfluenceLineData* pData) const
{
  if (!pDom || !pData || !(dSpan > 0) || !std::isfinite(dSpan))
    return;
  const CInfluenceLineData& data = *pData;
  CFigureCanvases f(pDom, m_pCalcStd ? m_pCalcStd->m_pOptionStd : nullptr);
  const double s = kSpan / dSpan;
  DrawBase(f.b, data);

  const double dMmax = data.m_dMd + data.m_dMmaxLive;
  if (dMmax != 0)
  {
    CDPoint prev;
    for (INT_PTR i = 0; i < data.m_arrMoment.GetSize(); i += 2)
    {
      const CDPoint p(data.m_arrMoment[i].x * s, -data.m_arrMoment[i].y / dMmax * kAxleHeight);
      f.b.LineTo(p.x, 0, p.x, p.y);
      if (i > 0)
        f.b.LineTo(prev, p);
      prev = p;
    }
    CString strMax;
    strMax.Format("Mmax = %.3f", dMmax);
    f.b.TextOut(data.m_ptMmax.x * s, -data.m_ptMmax.y / dMmax * kAxleHeight - f.dTextHeight, strMax);
  }
  DrawAxles(f.b, data, s, data.m_ptMmax.x, data.m_nMmaxAxle);
  f.a << f.b;

  f.d.SetDirection("BOTTOM");
  f.d.DimMoveTo(0, 0, 0, CString(), 0, 1, 0);
  CString strPos;
  strPos.Format("%.3fm", data.m_ptMmax.x);
  f.d.DimLineTo(data.m_ptMmax.x * s, 0, strPos, 1);
  f.a << f.d;
  *pDom << f.a;
}

void CKsarSectionFem::DrawMaxShear(CSkedra* pDom, double dSpan, const CInfluenceLineData* pData) const
{
  if (!pDom || !pData || !(dSpan > 0) || !std::isfinite(dSpan))
    return;
  const CInfluenceLineData& data = *pData;
  CFigureCanvases f(pDom, m_pCalcStd ? m_pCalcStd->m_pOptionStd : nullptr);
  const double s = kSpan / dSpan;
  DrawBase(f.b, data);

  // The band between the influence line's two branches, hatched by verticals every kHatchStep.
  f.b.LineTo(0, -kAxleHeight, kSpan, 0);
  f.b.LineTo(0, 0, kSpan, kAxleHeight);
  f.b.LineTo(0, -kAxleHeight, 0, 0);
  f.b.LineTo(kSpan, 0, kSpan, kAxleHeight);
  for (int i = 0; i < 50; ++i)
  {
    const double x = i * kHatchStep;
    const double dRise = x / kSpan * kAxleHeight;
    f.b.LineTo(x, -kAxleHeight + dRise, x, dRise);
  }
  CString strMax;
  strMax.Format("Smax = %.3f", data.m_dSd + data.m_dSmaxLive);
  f.b.TextOut(data.m_ptSmax.x * s, -kAxleHeight - f.dTextHeight, strMax);
  DrawAxles(f.b, data, s, data.m_ptSmax.x, data.m_nSmaxAxle);
  f.a << f.b;
  *pDom << f.a;
}
