// CQnBaseDrawStd: symbol inserts, the symbol canvas, automatic chains, bar dots and hatch patterns.
#include "QnBaseDrawStd.h"

#include "Geometry/Explode.h"
#include "Rebar.h"
#include "SymbolContext.h"
#include "SymbolHatchPatterns.h"
#include "SymbolLibrary.h"
#include "TwinVector.h"
#include "Units/AngleUnits.h"

#include <cmath>

// Resolves symbol blocks from the installed library and turns points, lengths and twin vectors
// into entities on the caller's canvas. Both DrawPointRebar overloads end in InsertMivarBlock,
// which looks up the definition and either inserts it as a block or explodes it. The exploded
// insert and the dimension chain are each built on a scratch CSkedra made from the target canvas
// and then added to it. The first call that reaches GetInstalled, here or through
// GetMivarSymbolDom, also closes the library to later Install calls.
CSkedraEntity* CQnBaseDrawStd::InsertMivarBlock(CSkedraBase* canvas, const CString& name,
                                                const CDPoint& point, double scale, double angle, int,
                                                const CPelmoOptionStd* option)
{
  if (canvas == nullptr)
    return nullptr;
  const CSkedraBlockDef* def = CSymbolLibrary::GetInstalled().FindBlock(name);
  if (def == nullptr)
    return nullptr;
  if (GetSymbolContext(option).bUseBlocks)
  {
    // A definition the canvas already holds under this name is kept, so 100 bar dots add one block
    // and 100 inserts.
    if (canvas->GetBlocks().Find(def->strName) == nullptr)
      canvas->AddBlock(*def);
    return canvas->InsertBlock(def->strName, point, scale, scale, angle);
  }
  // Exploded: the insert is made on a scratch child (same look and settings) and its entities are
  // added, so both ways draw the same thing; only the block table and DXF differ.
  CSkedra scratch(canvas);
  scratch.AddBlock(*def);
  if (scratch.InsertBlock(def->strName, point, scale, scale, angle) == nullptr)
    return nullptr;
  std::vector<CSkedraEntity> out;
  // The insert just made is the last object of the scratch canvas; its block table is passed along
  // to resolve the definition.
  ExplodeInsert(scratch.GetObj(scratch.GetObjCount() - 1), scratch.GetBlocks(), out);
  for (CSkedraEntity& e : out)
    canvas->AddEntity(std::move(e));
  // Null is the result of success here too, as several entities may stand in for one insert, so a
  // caller cannot read null as a failure.
  return nullptr;
}

const CSkedra* CQnBaseDrawStd::GetMivarSymbolDom()
{
  return &CSymbolLibrary::GetInstalled().GetCanvas();
}

void CQnBaseDrawStd::DrawTvArray(CSkedraBase* canvas, const CTwinVectorArray& tvs, int, int, int)
{
  if (canvas == nullptr)
    return;
  for (INT_PTR i = 0; i < tvs.GetSize(); ++i)
  {
    const CTwinVector& tv = tvs[i];
    canvas->LineTo(tv.m_v1.x, tv.m_v1.y, tv.m_v2.x, tv.m_v2.y);
  }
}

double CQnBaseDrawStd::AutoDimCont(CSkedraBase* canvas, const CDPoint& start, const CDoubleArray& lengths,
                                   const CStringArray& texts1, const CStringArray& texts2, LONG row,
                                   const CString& side, double, int, int, int, int, int, int, int,
                                   double angle, int, const CString&, double, const CString&, int)
{
  if (canvas == nullptr || lengths.GetSize() == 0)
    return 0.0;
  CSkedra chain(canvas);
  chain.SetDirection(side);
  chain.DimMoveTo(start.x, start.y, row);
  double total = 0.0;
  for (INT_PTR i = 0; i < lengths.GetSize(); ++i)
  {
    const double length = lengths[i];
    // Either text array may be shorter than lengths; a missing entry counts as empty.
    const CString upper = i < texts1.GetSize() ? texts1[i] : CString();
    const CString lower = i < texts2.GetSize() ? texts2[i] : CString();
    if (lower.IsEmpty())
      chain.DimLineTo(length, row, upper);
    else
      chain.DimLineToExtend(length, row, upper, lower);
    total += length;
  }
  // The chain is turned before it joins the canvas, so entities already drawn there keep their
  // place.
  if (angle != 0.0)
    chain.Rotate(ToRadianPiFirst(angle), start.x, start.y);
  *canvas << chain;
  return total;
}

void CQnBaseDrawStd::DrawPointRebar(CSkedraBase* canvas, const CDPointArray& points, double diameter, int,
                                    const CPelmoOptionStd* option)
{
  // The negated comparison refuses NaN along with zero and negative diameters; isfinite then stops
  // infinity.
  if (canvas == nullptr || !(diameter > 0.0) || !std::isfinite(diameter))
    return;
  // The built-in dot has radius 0.5, so the diameter itself is the scale: 22 gives a dot of radius
  // 11.
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    InsertMivarBlock(canvas, "CSBSEC1", points[i], diameter, 0.0, 0, option);
}

void CQnBaseDrawStd::DrawPointRebar(CSkedraBase* canvas, const CDPointArray& points, const CRebar* rebar,
                                    int nReserved, const CPelmoOptionStd* option)
{
  if (rebar != nullptr)
    DrawPointRebar(canvas, points, rebar->m_dDia, nReserved, option);
}

const CSkedraHatchPatternTable& CQnBaseDrawStd::GetHatchPatterns()
{
  return GetSymbolHatchPatterns();
}
