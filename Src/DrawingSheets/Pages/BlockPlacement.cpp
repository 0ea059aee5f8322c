// The block helpers of the sheets.
#include "Pages/BlockPlacement.h"

#include "OutMovePoint.h"
#include "Set/KsarOutDrawStd.h"
#include "Skedra/Skedra.h"

#include <algorithm>

namespace
{
// Moves by the stored offset, registers and merges through the current page's record; without one
// the piece is merged as it is.
void Place(CKsarOutDrawStd& set, CSkedra& target, CSkedra& piece, LONG id, const CString& name)
{
  if (COutMovePoint* pRecord = set.GetMovePoint(set.m_nCurPage))
    pRecord->PlaceBlock(target, piece, id, name);
  else
    target << piece;
}

CDRect ExtentOf(CSkedra& canvas)
{
  canvas.SetCalcExtRect();
  return canvas.GetExtRect();
}
} // namespace

CSkedra NewPieceCanvas(const CSkedra& parent, double s)
{
  CSkedra piece(&parent);
  piece.SetScaleDim(s);
  return piece;
}

CDRect PlaceSheetPiece(CKsarOutDrawStd& set, CSkedra& target, CSkedra& piece, double s, double S,
                       const CDPoint& paperOffset, LONG id, const CString& name)
{
  piece.RedrawByScale(S / s, 1);
  piece.Move(paperOffset.x * S, paperOffset.y * S);
  const CDRect extent = ExtentOf(piece);
  Place(set, target, piece, id, name);
  return extent;
}

void PlaceSheetTitle(CKsarOutDrawStd& set, CSkedra& target, CSkedra& titleCanvas, const CString& text,
                     double scale, LONG number, const CDPoint& paperPoint, double S, LONG id,
                     const CString& name)
{
  set.AddTitleOnDom(&titleCanvas, 0, text, CDPoint(0.0, 0.0), 0, scale, number);
  titleCanvas.Move(paperPoint.x * S, paperPoint.y * S);
  set.ChangeSeperateLayer(&titleCanvas);
  Place(set, target, titleCanvas, id, name);
}

double PlaceSheetTitleAbove(CKsarOutDrawStd& set, CSkedra& target, CSkedra& titleCanvas, const CString& text,
                            double scale, LONG number, const CDPoint& paperPoint, double yClear, double S,
                            LONG id, const CString& name)
{
  set.AddTitleOnDom(&titleCanvas, 0, text, CDPoint(0.0, 0.0), 0, scale, number);
  const CDRect e = ExtentOf(titleCanvas); // left, lower, right, upper
  const double y = std::max(paperPoint.y, yClear + kTitleGap - e.top / S);
  titleCanvas.Move(paperPoint.x * S, y * S);
  set.ChangeSeperateLayer(&titleCanvas);
  Place(set, target, titleCanvas, id, name);
  return y;
}

CDRect PlaceDetailFigure(CKsarOutDrawStd& set, CSkedra& frame, CSkedra& child, double sk,
                         const CDPoint& paperPoint, LONG id, const CString& name)
{
  set.DomMoveOrg(&child, 0);
  child.Move(paperPoint.x * sk, paperPoint.y * sk);
  const CDRect extent = ExtentOf(child);
  Place(set, frame, child, id, name);
  return extent;
}

void PlaceStandardBlock(CKsarOutDrawStd& set, CSkedra& target, CSkedra& block, double s,
                        const CDPoint& paperOffset, LONG id, const CString& name)
{
  block.Move(paperOffset.x * s, paperOffset.y * s);
  Place(set, target, block, id, name);
}

CDRect PlaceMovedPiece(CKsarOutDrawStd& set, CSkedra& target, CSkedra& piece, const CDPoint& offset, LONG id,
                       const CString& name)
{
  piece.Move(offset.x, offset.y);
  const CDRect extent = ExtentOf(piece);
  Place(set, target, piece, id, name);
  return extent;
}

CDRect MergeAtOrigin(CSkedra& dom, CSkedra& target)
{
  const CDRect extent = dom.MoveExtentToOrigin();
  target << dom;
  return extent;
}
