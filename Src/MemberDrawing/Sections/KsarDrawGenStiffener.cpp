// CKsarDrawGen: the spacing chains of horizontal stiffeners and the deck on the developed elevation.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;

// Builds the chain from the groups GetSameValueCnt makes of the points: one dimension step for
// each group, merged into pDom at the end. nRow is only read here, so the caller moves to the next
// row itself.
void CKsarDrawGen::DimDanmyun_HSfiffner(CSkedra* pDom, LONG& nRow, CVectorArray& points, CString& strText,
                                        int bDraw)
{
  // Emptied ahead of the checks, so an early return leaves the caller with an empty text, not the
  // one from a previous call.
  strText.Empty();
  if (!pDom || !m_pDBDrawStd)
    return;
  CDPointArray groups;
  m_pDBDrawStd->GetSameValueCnt(&points, &groups, 1);
  if (groups.GetSize() == 0)
    return;
  // No DimMoveTo and no SetDirection: the chain goes on from the caller's position and side.
  CSkedra child(pDom);
  for (INT_PTR i = 0; i < groups.GetSize(); ++i)
  {
    // x holds the length of one span and y how often it repeats. A group of (1500, 3) gives one
    // step of 4500 with a text of the form 3@1500=4500.
    const double length = groups.ElementAt(i).x;
    const int count = static_cast<int>(groups.ElementAt(i).y);
    CString text;
    double step = length;
    if (count != 1)
    {
      step = count * length;
      text.Format("%d@%s=%s", count, CProgramSettingMng::Comma(length).GetString(),
                  CProgramSettingMng::Comma(step).GetString());
    }
    else
      text = CProgramSettingMng::Comma(length);
    // Gathered even when bDraw is 0, so a caller can get the text without drawing; the groups
    // follow each other with no separator.
    strText += text;
    if (bDraw)
      child.DimLineTo(step, static_cast<int>(nRow), text);
  }
  Merge(pDom, child);
}

void CKsarDrawGen::DimDanmyun_HSfiffner(CSkedra* pDom, LONG& nRow, CDPoint start, CDoubleArray& lengths, int)
{
  if (!pDom)
    return;
  CSkedra child(pDom);
  CStringArray texts1, texts2;
  CQnBaseDrawStd::AutoDimCont(&child, start, lengths, texts1, texts2, nRow, "TOP", -1.0, 0, 1, 0, 1, 0, 1, 1,
                              90.0, 1, "", 0.0, "", 0);
  texts1.RemoveAll();
  texts2.RemoveAll();
  Merge(pDom, child);
}

void CKsarDrawGen::DrawBokgong_Exp(CSkedra*, LONG, int)
{
  if (m_pDBDrawStd)
    m_pDBDrawStd->GetSite();
}
