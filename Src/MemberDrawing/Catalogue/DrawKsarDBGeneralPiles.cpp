// CDrawKsarDBGeneral: the sheet pile and the steel pipe.
#include "Catalogue/DrawKsarDBGeneral.h"

#include "Catalogue/CatalogueFrame.h"
#include "Entry/DrawFrame.h"
#include "Entry/SectionFields.h"
#include "Shapes/SheetPileProfile.h"

using namespace KsarDraw;

// Draws the sheet pile and the steel pipe as dimensioned figures built from looked-up row values.
// Both are composed on local children and reach the caller's canvas only through the final Merge.
// The sheet pile takes its dimension scale from the drawn outline, so its halves are joined before
// the set-up; the pipe takes it from its diameter before anything is drawn.
void CDrawKsarDBGeneral::DrawSheetPile(CSkedra* pDom, LONG nRow, CString, LONG)
{
  CSkedra result = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra mirror = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra half = MakeChild(m_pDBDrawStd, pDom, 4);
  const double W = SectionNumber(m_pDBDrawStd, "SheetPile", nRow, "Field4");
  const double h = SectionNumber(m_pDBDrawStd, "SheetPile", nRow, "Field5");
  const double t = SectionNumber(m_pDBDrawStd, "SheetPile", nRow, "Field6");
  const CSheetPileHalf profile = DrawSheetPileHalfProfile(half, W, h);
  // Only one half is computed; the copy is mirrored about x = 0, so the halves stay symmetric.
  mirror = half;
  mirror.Mirror(0.0, 1);
  result << half;
  result << mirror;

  const double d = BeginCatalogueDims(m_pDBDrawStd, result);
  SetCatalogueDimScale(result, d * 0.008 * 2.5);
  const double yTop = profile.dPanTopY;
  // Negative lengths run the chain downwards from the pan top; T is on row 0 and H on row 1, so
  // they do not overlap.
  CatalogueChain(result, "RIGHT", 0, yTop, -t, NumberText(t), "T", 0);
  CatalogueChain(result, "RIGHT", 0, yTop, -h, NumberText(h), "H", 1);
  CatalogueChain(result, "BOTTOM", -W / 2, 0, W, NumberText(W), "B", 0);
  Merge(pDom, result);
}

void CDrawKsarDBGeneral::DrawDataBaseOSteel(CSkedra* pDom, LONG nRow, double dFactor, LONG nTable)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const char* table = nTable == 0 ? "SteelPile" : "HighSteelPile";
  double D = 0.0, t = 0.0;
  if (nRow != -1)
  {
    D = SectionNumber(m_pDBDrawStd, table, nRow, "Field3");
    t = SectionNumber(m_pDBDrawStd, table, nRow, "Field4");
  }
  // With D 500, t 10 and factor 2 the circles get radii 500 and 490, and the dimension scale
  // becomes 50.
  const double Dk = D * dFactor; // the wall keeps its thickness
  child.SetScaleDim(Dk * 0.05);
  child.SetLTScale(5);
  SelectEnv(m_pDBDrawStd, &child, 4);
  child.Circle(0, 0, Dk / 2, 0, 0.0);
  child.Circle(0, 0, (Dk - 2 * t) / 2, 0, 0.0);
  SelectEnv(m_pDBDrawStd, &child, 36);
  child.LineTo(-0.6 * Dk, 0, 0.6 * Dk, 0, -1);
  child.LineTo(0, 0.6 * Dk, 0, -0.6 * Dk, -1);
  // Called for its environment switch; the returned diagonal is dropped because the scale already
  // follows from Dk.
  BeginCatalogueDims(m_pDBDrawStd, child);
  child.SetDimVLen(5);
  child.SetDimExo(0);
  CatalogueLeader(child, 0, Dk / 2, 1, NumberText(Dk / 2 + Dk / 2), "D");
  CatalogueLeader(child, Dk / 2, 0, 0, NumberText(t), "T");
  child.ZoomAll();
  Merge(pDom, child);
}
