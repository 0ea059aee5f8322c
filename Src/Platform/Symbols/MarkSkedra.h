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
  // The cap-beam form: one straight leader square to the marked bars, crossing all of them where
  // dRatio of their common run lies (from the left end of horizontal bars, from the bottom of vertical
  // ones) and running leaderOffset (drawing units) past the last bar to the mark. nLeaderCode is the
  // side the leader leaves the group by: 0 up, 1 down, 3 right, 2 across the run on its positive side
  // (up for horizontal bars, right for vertical ones); a side along the bars counts as 2. nMarkCode is
  // where the mark circle stands at the leader's end, with the same codes (0 above, 1 below, 3 right,
  // 2 on at the far end along the leader). The crossing bars are kept and not read.
  void SetRebar(const CTwinVectorArray& barsToMark, const CTwinVectorArray& crossingBars, const CString& mark,
                const CString& diameterText, double dRatio, LONG nLeaderCode, LONG nMarkCode,
                double leaderOffset);
  // Draws the leaders and the mark. Nothing without a canvas or bars to mark. The arguments are kept
  // for the callers and not read.
  void MarkRebar(int nReserved1 = 1, int nReserved2 = 0, int nReserved3 = 0);

  // Distance of the mark beyond the bars (paper mm).
  static constexpr double kMarkDistance = 10.0;

private:
  void MarkAtSide(double s);
  void MarkAcross(double s);
  void MarkAtRatio();

  CSkedraBase* m_pCanvas = nullptr;
  const CPelmoOptionStd* m_pOption = nullptr;
  CTwinVectorArray m_tvMark;
  CTwinVectorArray m_tvCross;
  CString m_sMark;
  CString m_sDia;
  LONG m_nMarkCount = 1;
  LONG m_nPosition = 0;
  double m_dOffset = 0.0;
  bool m_bAtRatio = false; // the cap-beam form
  double m_dRatio = 0.0;
  LONG m_nMarkSide = 0;
};
