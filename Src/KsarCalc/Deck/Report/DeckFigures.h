// The deck chapters' figures drawn by the drawing library: each function has the drawing routine's
// arguments and draws on the canvas (a test log, when one is set, gets one line per call); and the
// one place that puts a deck figure into the workbook.
#pragma once

#include "Arrays/NumberArrays.h"
#include "String.h"
#include "Types.h"

#include <vector>

class CDBMatBeam;
class CKsarCalcStd;
class CSkedra;
class CXLFormatText;

namespace deck_figures
{

// One logged call: the routine's name and its numbers.
struct CFigureCall
{
  CString strName;
  std::vector<double> numbers;
  bool operator==(const CFigureCall&) const = default;
};
// Null (the default): calls are not recorded. The log is not owned.
void SetTestLog(std::vector<CFigureCall>* pLog);

// A fresh figure canvas for the driver's window with the dimension scale (and a text height when
// positive).
CSkedra NewCanvas(double dScaleDim, double dTextHeight = 0);

// Puts the canvas at the cursor over nRows rows and 14 columns; while the canvas is empty (a figure
// still to come) the cursor moves down by the rows alone, so the text after it stands where it will
// stand with the figure.
void InsertFigure(CXLFormatText* pText, const CSkedra& canvas, LONG nRows);

// The girder's load figure: span (m), dead load per metre, 0 trucks along the girder, 1 across.
void DrawJuhyeungLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dSpan, double dDeadLoad, LONG nFlag);
// The girder's live-load figure with the adjacent wheels; girder spacing in mm.
void DrawJuhyeungLiveLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm);
// A bearing-beam part's load figure: girder spacing (mm), span (m), the dead weight of the span.
void DrawBearingBeamLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm, double dSpan,
                         double dWeight);
// The wheel loads of the largest girder reactions; girder spacing (mm), truck direction.
void DrawBearingBeamMaxAxialLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm,
                                 LONG nDirection);
// The piece bracket with its bolts: bracket catalogue index and the part's section.
void DrawPieceBracket(const CKsarCalcStd& calc, CSkedra& canvas, LONG nBracket, const CDBMatBeam* pSection);
// The live-load diagram at a deck middle pile: spans [L1, Y, L2 − Y] (mm), reactions [outer left,
// left at the pile, right at the pile, outer right], the leading wheel (mm), direction 0 or 1.
void DrawBokgongMidPile_LiveLoad(const CKsarCalcStd& calc, CSkedra& canvas, const CDoubleArray& spans,
                                 const CDoubleArray& reactions, double dLeadPos, LONG nDirection);
// The girders between two piles on the bearing beam: both spacings in mm, direction 0 or 1.
void DrawBokgongMidPile_MaxAxialLoad(const CKsarCalcStd& calc, CSkedra& canvas, double dGirderSpaceMm,
                                     double dPileSpaceMm, LONG nDirection);
// The dimensioned catalogue figure of an H section by its record id.
void DrawDataBaseHSteel(const CKsarCalcStd& calc, CSkedra& canvas, LONG nTable, LONG nRecord,
                        const CString& strName, LONG nReserved, LONG nScaleFlag);

} // namespace deck_figures
