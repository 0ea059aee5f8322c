// The picture of one construction order: the side after it with the order's name.
#include "ConstructionStage/StageOrderPicture.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"

#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"

void DrawStageOrderPicture(CKsarInputStd& std, CSkedra& view, LONG nSite, LONG nAna, LONG nStep, LONG nOrder,
                           const CString& strName)
{
  view.ClearEtt();
  view.SetScaleDim(std.GetScaleInputDialog());
  if (nStep < 0 || nOrder < 0)
    return;
  CSkedra assembly(&view), piece(&view), text(&view);
  if (const CPelmoOptionStd* pOption = std.GetOptionStd())
    pOption->SetEnvType(&text, 43, 0, -1);
  text.SetTextHeight(10.0);
  drawing_entry::DrawBackAnalysisSection(std.GetOptionStd(), std.GetDataStd(), &piece, nSite, nAna, nStep,
                                         nOrder);
  // Extents run from the smallest to the largest coordinate: the picture's top is the largest y.
  const CDRect r = piece.GetExtRect();
  text.TextOut(0.25 * (r.right - r.left), r.bottom + 5.0 * assembly.GetTextHeight(1), strName);
  assembly << text;
  assembly << piece;
  view << assembly;
}
