// The one family of block helpers every sheet places its pieces with. Each ends in the page record's
// PlaceBlock: the piece is moved by the user's stored offset, its extent after the move is
// registered, and it is merged into the target. A paper offset applied before a redraw is multiplied
// by the piece scale s, one applied after it by the sheet scale S. Block ids never carry a page-level
// index (the page key holds it).
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

class CKsarOutDrawStd;
class CSkedra;

// A child of the parent drawn at the piece scale s (its dimension scale is s).
CSkedra NewPieceCanvas(const CSkedra& parent, double s);

// A piece drawn at 1 : s on a sheet at 1 : S: redrawn by S/s, moved by the paper offset x S, placed.
// Returns the piece's extent before the user's offset.
CDRect PlaceSheetPiece(CKsarOutDrawStd& set, CSkedra& target, CSkedra& piece, double s, double S,
                       const CDPoint& paperOffset, LONG id, const CString& name);

// A title of the sheet: written on the title canvas at the paper point (x S), separated, placed.
void PlaceSheetTitle(CKsarOutDrawStd& set, CSkedra& target, CSkedra& titleCanvas, const CString& text,
                     double scale, LONG number, const CDPoint& paperPoint, double S, LONG id,
                     const CString& name);

// A sheet title as PlaceSheetTitle, raised where its lowest line (the number bubble) would come
// closer than kTitleGap above the paper height yClear (the top of the figure it names). Returns the
// paper height of the title's point after the raise.
double PlaceSheetTitleAbove(CKsarOutDrawStd& set, CSkedra& target, CSkedra& titleCanvas, const CString& text,
                            double scale, LONG number, const CDPoint& paperPoint, double yClear, double S,
                            LONG id, const CString& name);

// The paper gap (mm) PlaceSheetTitleAbove keeps between a figure's top and its title.
inline constexpr double kTitleGap = 3.0;

// A detail figure on the detail frame F drawn at 1 : s_k: moved to the page origin, by s_k x the paper
// point, placed into F. Returns the extent before the user's offset; the caller redraws F and merges it.
CDRect PlaceDetailFigure(CKsarOutDrawStd& set, CSkedra& frame, CSkedra& child, double sk,
                         const CDPoint& paperPoint, LONG id, const CString& name);

// A standard block drawn at 1 : s, moved by the paper offset x s, placed.
void PlaceStandardBlock(CKsarOutDrawStd& set, CSkedra& target, CSkedra& block, double s,
                        const CDPoint& paperOffset, LONG id, const CString& name);

// A piece moved by the drawing-unit offset, then placed. Returns its extent before the user's offset.
CDRect PlaceMovedPiece(CKsarOutDrawStd& set, CSkedra& target, CSkedra& piece, const CDPoint& offset, LONG id,
                       const CString& name);

// The canvas moved so that its extent's lower-left corner is at the origin, merged into the target;
// the extent after the move.
CDRect MergeAtOrigin(CSkedra& dom, CSkedra& target);

// Integer progress steps: each of the total steps adds the whole share span / total to from, so the
// last step may end short of from + span (7 steps of 60 end at 56). A total of 0 gives no step.
class CProgressSteps
{
public:
  CProgressSteps(int total, int from, int span) : m_nTotal(total), m_nFrom(from), m_nSpan(span) {}
  // The percent after step k (1 .. total); from for a total of 0 or less.
  int Percent(int k) const { return m_nTotal > 0 ? m_nFrom + m_nSpan / m_nTotal * k : m_nFrom; }
  int GetTotal() const { return m_nTotal; }

private:
  int m_nTotal;
  int m_nFrom;
  int m_nSpan;
};
