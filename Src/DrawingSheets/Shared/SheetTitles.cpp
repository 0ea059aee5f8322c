// The routines every sheet uses after drawing a figure: its title, the separation of its layers,
// its move to the page's origin and a note under it.
#include "Set/KsarOutDrawStd.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "PelmoEnvDef.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <cmath>

namespace
{
// clang-format off
constexpr DWORD kCommonTitleBox = 0x2;   // "TITLEBOX"
constexpr LONG  kEnvTitle = 1, kEnvBubble = 2, kEnvNote = 43, kEnvTitleBox = 53;
// ChangeSeperateLayer uses these in pairs: objects on the layer of 40 move to that of 62, and
// those on the layer of 52 to that of 55.
constexpr LONG  kEnvDrawing = 40, kEnvDrawingSep = 62, kEnvSecond = 52, kEnvSecondSep = 55;
// clang-format on

BOOL EndsWith(const CString& text, const CString& tail)
{
  // An empty tail never matches; otherwise an environment without a layer name would claim every
  // object.
  return !tail.IsEmpty() && text.GetLength() >= tail.GetLength() && text.Right(tail.GetLength()) == tail;
}

// The text must end with the tail, so callers test with EndsWith first. Whatever stands before the
// tail is kept: "P-A" with tail "A" and new tail "B" becomes "P-B".
CString ReplaceTail(const CString& text, const CString& tail, const CString& with)
{
  return text.Left(text.GetLength() - tail.GetLength()) + with;
}
} // namespace

void CKsarOutDrawStd::AddTitleOnDom(CSkedra* pDom, LONG, const CString& strTitle, const CDPoint& xy,
                                    LONG nAlign, double dScale, LONG nNumber)
{
  if (!pDom || !m_pPelmoOptionStd)
    return;
  const CPelmoOptionStd& env = *m_pPelmoOptionStd;
  const BOOL bTitleBox = m_pOptionStd && (m_pOptionStd->m_dwCommon & kCommonTitleBox) != 0;
  // Without an option record this is false, so the numbered bubble form is the default.
  const BOOL bPlain = m_pOptionStd && m_pOptionStd->m_nOutStd == 1;
  CSkedra child(pDom);
  const double s = child.GetScaleDim();
  const double x = xy.x, y = xy.y;
  // Selected before measuring, so that w and h belong to the title's own text; the box and the
  // bubble are laid out from them.
  env.SetEnvType(&child, kEnvTitle);
  const double w = child.GetTextWidth(strTitle);
  const double h = child.GetTextHeight(1);
  if (bTitleBox)
  {
    env.SetEnvType(&child, kEnvTitleBox);
    const double l = x - w / 2 - 8 * s, r = x + w / 2 + 8 * s, b = y - 3 * s, t = y + h + 3 * s;
    child.Rectangle(l, b, r, t);
    // Two solid strips of thickness s, along the right and bottom edges and shifted by s, form the
    // box's shadow.
    child.RectSolid(r, b, r + s, t - s);
    child.RectSolid(l + s, b - s, r + s, b);
  }
  // Needed again because the box may have left its own environment selected.
  env.SetEnvType(&child, kEnvTitle);
  child.TextOut(x, y, strTitle);

  const double dOffset = (bTitleBox ? 2.5 : 2.0);
  // A positive scale is printed as a whole number: 100 gives "SCALE 1/100" beside a bubble and
  // "S=1:100" in the plain form. Zero gives "S=NONE" and a negative scale an empty text.
  auto scaleText = [&](BOOL bBubble)
  {
    CString strScale;
    if (dScale > 0 && bBubble)
      strScale.Format("SCALE 1/%.f", dScale);
    else if (dScale > 0)
      strScale.Format("S=1:%.f", dScale);
    else if (dScale == 0)
      strScale = "S=NONE";
    return strScale;
  };
  if (!bPlain)
  {
    const double a = w + 10 * s;
    const double r = 8 * s;
    // The circle's right edge ends s short of the title's left edge whatever the title's width.
    // With x = 0, w = 60 and s = 1, a is 70, the centre lies at -39, the edge at -31 and the title
    // starts at -30.
    const CDPoint c(x - a / 2 - 4 * s, y - h / 2);
    env.SetEnvType(&child, kEnvBubble);
    child.Circle(c, r);
    CString strNumber;
    strNumber.Format("%d", static_cast<int>(nNumber));
    child.TextOut(c.x, c.y + 0.2 * r, strNumber);
    child.TextOut(c.x, c.y - 0.7 * r, "－");
    // The line runs through the circle's centre and on under the title, parting the number above
    // it from the dash below.
    child.LineTo(c.x - r - s, c.y, x + a / 2 + s, c.y);
    // A negative alignment leaves the scale text out altogether.
    if (nAlign >= 0)
    {
      env.SetEnvType(&child, kEnvBubble);
      child.SetTextAlignHorz(nAlign != 0 ? 2 : 0);
      const CString strScale = scaleText(TRUE);
      child.TextOut(x + a / 2 - child.GetTextWidth(strScale), y - child.GetTextHeight(1) * dOffset, strScale);
    }
  }
  else if (nAlign >= 0)
  {
    child.SetTextAlignHorz(nAlign != 0 ? 2 : 0);
    const CString strScale = scaleText(FALSE);
    child.TextOut(x + w / 2 - child.GetTextWidth(" "), y - child.GetTextHeight(1) * dOffset, strScale);
  }
  *pDom << child;
}

void CKsarOutDrawStd::ChangeSeperateLayer(CSkedra* pDom)
{
  if (!pDom || !m_pPelmoOptionStd)
    return;
  const CPelmoOptionStd& env = *m_pPelmoOptionStd;
  const LONG nEnvs = env.GetEnvCount();
  // A code past the end of the list, or one without a definition, gives an empty name, which
  // EndsWith then never matches.
  auto layerOf = [&](LONG code)
  {
    const CPelmoEnvDef* pDef = code < nEnvs ? env.GetEnv(code) : nullptr;
    return pDef ? pDef->strLayer : CString();
  };
  const CString L40 = layerOf(kEnvDrawing), L52 = layerOf(kEnvSecond);
  pDom->ExplodeSemantic();
  const double s = pDom->GetScaleDim();
  const CPelmoEnvDef* pBlockEnv = env.GetEnv(kEnvDrawing);
  const double dBlockScale = pBlockEnv ? pBlockEnv->dBlockScale : 1.0;

  // New blocks are collected apart and merged after the loop, so the loop does not visit them.
  CSkedra blocks(pDom);
  // Runs backwards because Remove(i) shifts the objects behind i, which have already been handled.
  for (int i = pDom->GetObjCount() - 1; i >= 0; --i)
  {
    CSkedraEntity& e = pDom->GetObj(i);
    const int nKind = e.GetObjKind();
    CString& strLayer = e.attr.strLayer;
    if (nKind == kSkedraObjPrimitive || nKind == kSkedraObjText)
    {
      LONG nTarget = -1;
      CString strTail;
      // The layer of 40 is tested first. If the list has no entry 62, such an object stays as it
      // is and is not tried against the layer of 52.
      if (EndsWith(strLayer, L40))
      {
        if (nEnvs > kEnvDrawingSep)
          nTarget = kEnvDrawingSep, strTail = L40;
      }
      else if (EndsWith(strLayer, L52) && nEnvs > kEnvSecondSep)
        nTarget = kEnvSecondSep, strTail = L52;
      if (nTarget < 0)
        continue;
      strLayer = ReplaceTail(strLayer, strTail, layerOf(nTarget));
      // Drops the object's own colour so that it takes the colour of its new layer.
      e.attr.nColour = kSkedraColourByLayer;
      pDom->AddLayer(env.GetEnv(nTarget)->ToLayerDef());
    }
    else if (nKind == kSkedraObjTerminator && EndsWith(strLayer, L40) && m_pPelmoOptionStd->IsUseMivarBlock())
    {
      const CSkTerminator* pTerm = e.As<CSkTerminator>();
      // Terminators without a chain or step number are left in place and not replaced by a block.
      if (!pTerm || pTerm->nChainId < 0 || pTerm->nStep < 0)
        continue;
      // Position and angle are copied before Remove, since pTerm points into the object being
      // removed.
      const CDPoint p = pTerm->p;
      const double dAngle = pTerm->dAngle;
      pDom->Remove(i);
      CQnBaseDrawStd::InsertMivarBlock(&blocks, "CGDIMDT", p, s * dBlockScale, dAngle, 0, m_pPelmoOptionStd);
    }
  }
  *pDom << blocks;

  // The names are gathered first so that renaming cannot disturb the walk over the block table. A
  // block named "CGDIMDT" becomes "CXDIMDT"; the blocks merged just above are included.
  std::vector<CString> names;
  for (int i = 0; i < pDom->GetBlocks().GetCount(); ++i)
    names.push_back(pDom->GetBlocks().GetAt(i).strName);
  for (const CString& strName : names)
    if (strName.Left(2) == "CG")
      pDom->RenameBlock(strName, "CX" + strName.Mid(2));
}

void CKsarOutDrawStd::DomMoveOrg(CSkedra* pDom, LONG)
{
  if (!pDom || !GetMovePoint(m_nCurPage))
    return;
  // The extent is recalculated before it is read, so it covers all that has been drawn. A figure
  // with left 30 and bottom -20 moves by (-30, 20), which puts its lower-left corner at the
  // origin.
  pDom->SetCalcExtRect();
  const CDRect ext = pDom->GetExtRect();
  pDom->Move(-ext.left, -ext.bottom);
}

void CKsarOutDrawStd::DrawNoteBottomOfSkedra(CSkedra* pDom, const CString& strNote)
{
  if (!pDom || !m_pPelmoOptionStd)
    return;
  // Measured before the note is written into its own child, so the note does not affect the extent
  // it is placed by.
  pDom->SetCalcExtRect();
  const CDRect ext = pDom->GetExtRect();
  CSkedra child(pDom);
  m_pPelmoOptionStd->SetEnvType(&child, kEnvNote);
  child.SetTextAlignHorz(2);
  child.TextOut(ext.right, ext.top - child.GetTextHeight(1), strNote);
  *pDom << child;
}
