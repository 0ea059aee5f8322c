// CQnBaseDrawStd: the base drawing statics the drawing code calls: symbol blocks, the symbol canvas,
// twin-vector lines, automatic dimension chains, bar section dots, the rebar schedule and the hatch
// patterns. None keeps state between calls; the drawing context is passed, never held statically.
#pragma once

#include "Arrays.h"
#include "Arrays/NumberArrays.h"
#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"

class CPelmoOptionStd;
class CBasicConcInfo;
class CRebar;
class CTwinVectorArray;
class CSkedraHatchPatternTable;

class CQnBaseDrawStd
{
public:
  // Inserts the library block of the name at the point with uniform scale and the angle (degrees):
  // the definition is copied into the canvas's block table once, and the insert returned (valid
  // until the canvas changes). With the context's use-blocks switch off the block's entities are
  // added instead, transformed, in the current look, and the result is null. A missing name or a
  // null canvas adds nothing and returns null. A null option means blocks on.
  static CSkedraEntity* InsertMivarBlock(CSkedraBase* canvas, const CString& name, const CDPoint& point,
                                         double scale, double angle, int nReserved = 0,
                                         const CPelmoOptionStd* option = nullptr);
  // The canvas of the installed symbol library (see CSymbolLibrary); never null.
  static const CSkedra* GetMivarSymbolDom();

  // One line per twin vector, from its first to its second point (x and y). The other arguments are
  // kept for the callers and not read.
  static void DrawTvArray(CSkedraBase* canvas, const CTwinVectorArray& tvs, int nReserved1 = 0,
                          int nReserved2 = 0, int nReserved3 = 0);

  // One chain from the start along the side's direction: step i has lengths[i] with texts1[i] as its
  // text (empty: the length), through DimLineToExtend with texts2[i] below it when that text is not
  // empty; the chain is then turned by angle (degrees, counter-clockwise) about the start. Returns
  // the sum of the lengths. The remaining arguments are kept for the callers and not read.
  static double AutoDimCont(CSkedraBase* canvas, const CDPoint& start, const CDoubleArray& lengths,
                            const CStringArray& texts1, const CStringArray& texts2, LONG row,
                            const CString& side, double dReserved1 = -1.0, int nReserved2 = 0,
                            int nReserved3 = 1, int nReserved4 = 0, int nReserved5 = 1, int nReserved6 = 0,
                            int nReserved7 = 1, int nReserved8 = 1, double angle = 0.0, int nReserved9 = 1,
                            const CString& strReserved10 = CString(), double dReserved11 = 0.0,
                            const CString& strReserved12 = CString(), int nReserved13 = 0);

  // The bar section dot "CSBSEC1" at each point, scaled to the bar diameter (mm).
  static void DrawPointRebar(CSkedraBase* canvas, const CDPointArray& points, double diameter,
                             int nReserved = 0, const CPelmoOptionStd* option = nullptr);
  // The same with the diameter of the rebar record (nothing for a null record).
  static void DrawPointRebar(CSkedraBase* canvas, const CDPointArray& points, const CRebar* rebar,
                             int nReserved = 0, const CPelmoOptionStd* option = nullptr);

  // The rebar schedule of the records, top-left corner at the origin: mark, diameter, shape,
  // lengths A and B, count, total length (m), unit weight (kgf/m) and weight (kgf) per record, and a
  // totals row. Returns through the references the total count, the total length (m), the total
  // weight (kgf), the weight with the extra rate and the extra rate. Reads the records only.
  // Null records are skipped; a null canvas gives the totals alone. fy (kgf/cm²) is shown in the
  // title; the concrete basics and the other arguments are not read.
  static void DrawRebarTable(CSkedraBase* canvas, int nReserved1, int nReserved2, const CDPoint& origin,
                             double& totalCount, double& totalLength, double& totalWeight,
                             double& totalWeightExtra, double& extraRate,
                             const CTypedPtrArray<CObArray, CRebar*>& rebars, double fy, int nReserved3 = 0,
                             const CString& strReserved4 = CString(),
                             const CBasicConcInfo* pConcInfo = nullptr, int nReserved5 = 1,
                             int nReserved6 = 1);
  // The unit weight of a deformed bar (kgf/m) by exact diameter; 0 for another diameter.
  static double GetUnitWeightRebar(double diameter);
  // The extra rate of the schedule's last total.
  static constexpr double kRebarExtraRate = 0.03;

  // The symbol hatch patterns (see SymbolHatchPatterns.h).
  static const CSkedraHatchPatternTable& GetHatchPatterns();
};
