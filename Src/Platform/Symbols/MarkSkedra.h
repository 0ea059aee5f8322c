// CMarkSkedra: bar marks with leaders on a bound canvas: the bars to mark, the bars they cross, the
// mark and its diameter text, and where the mark goes.
#pragma once

#include "String.h"
#include "TwinVector.h"
#include "Types.h"

class CPelmoOptionStd;
class CSkedraBase;

class CMarkSkedra
{
public:
  CMarkSkedra() = default;

  // Binds the canvas the marks are drawn on (current look) and the drawing context; neither is owned.
  void SetSkedra(CSkedraBase* canvas, const CPelmoOptionStd* option);
  // The bars to mark and the bars they cross (copied), the mark, the diameter text, the number of
  // marks, the position code and the leader offset (drawing units). Position codes: 0 the mark above
  // the bars, 1 below them, 3 right of them, each with a leader from the nearest point of every
  // marked bar; 2 one leader across the marked bars at the leader offset along them from their
  // start, running 10 paper mm past the last bar to the mark.
  void SetRebar(const CTwinVectorArray& barsToMark, const CTwinVectorArray& crossingBars, const CString& mark,
                const CString& diameterText, LONG markCount, LONG positionCode, double leaderOffset);
  // Draws the leaders and the mark. Nothing without a canvas or bars to mark. The arguments are kept
  // for the callers and not read.
  void MarkRebar(int nReserved1 = 1, int nReserved2 = 0, int nReserved3 = 0);

  // Distance of the mark beyond the bars (paper mm).
  static constexpr double kMarkDistance = 10.0;

private:
  void MarkAtSide(double s);
  void MarkAcross(double s);

  CSkedraBase* m_pCanvas = nullptr;
  const CPelmoOptionStd* m_pOption = nullptr;
  CTwinVectorArray m_tvMark;
  CTwinVectorArray m_tvCross;
  CString m_sMark;
  CString m_sDia;
  LONG m_nMarkCount = 1;
  LONG m_nPosition = 0;
  double m_dOffset = 0.0;
};
