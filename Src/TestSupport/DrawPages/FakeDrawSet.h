// Test doubles of a drawing set: a page class with a fixed page count that draws a border, a title and
// numbered movable blocks, and a drawing set with its own page keys and sequence numbers.
#pragma once

#include "DrawStd.h"

#include "Skedra/Skedra.h"

#include <functional>
#include <map>

namespace ksar::test
{

// A part of count pages at the scale; each page draws the border, then block ids 1..blocks as 10 x 5
// paper-mm rectangles at (20 + 30 k, 100) paper mm, placed through PlaceBlock.
class CFakePage : public CDrawPage
{
public:
  CFakePage(LONG count, double scale, int blocks = 3) : m_nCount(count), m_nBlocks(blocks)
  {
    m_dScale = scale;
  }

  LONG CountPages() override
  {
    ++m_nCountCalls;
    if (onCount)
      onCount();
    m_nPage = m_nCount;
    return m_nPage;
  }
  CString GetTitle() override
  {
    CString title;
    title.Format("%s %d", GetPartTitle().GetString(), GetOwner()->m_nCurPage - GetSttPage());
    return title;
  }
  BOOL DrawPage() override
  {
    CDrawStd* set = GetOwner();
    const LONG n = set->m_nCurPage;
    ++m_nDrawCalls;
    m_lastDxf = IsDxfOut();
    if (onDraw)
      onDraw();
    CSkedra* page = set->GetSkedra(n);
    if (!page)
      return FALSE;
    SetNumber(n);
    page->SetScaleDim(m_dScale);
    CSkedra child(page);
    if (m_bBorder)
    {
      set->GetZoraz().Add(&child, n, m_dScale, CString(), "KS-", GetTitle(), 0, m_strXref, TRUE);
      set->GetZoraz().AddTitle(&child, CString(), GetTitle(), TRUE);
    }
    *page << child;
    COutMovePoint* record = set->GetMovePoint(n);
    for (int k = 1; k <= m_nBlocks; ++k)
    {
      CSkedra block(page);
      const double x = (20.0 + 30.0 * (k - 1)) * m_dScale;
      block.Rectangle(x, 100.0 * m_dScale, x + 10.0 * m_dScale, 105.0 * m_dScale);
      CString name;
      name.Format("block %d", k);
      if (record)
        record->PlaceBlock(*page, block, k, name);
      else
        *page << block;
    }
    // A refusing part draws its page like a frame that stops half way, and reports it.
    return m_bRefuse ? FALSE : TRUE;
  }

  void SetCount(LONG count) { m_nCount = count; }
  void SetScale(double scale) { m_dScale = scale; }

  LONG m_nCount;
  int m_nBlocks;
  bool m_bBorder = true;
  bool m_bRefuse = false; // DrawPage reports that it could not draw the page
  CString m_strXref;
  int m_nCountCalls = 0;
  int m_nDrawCalls = 0;
  BOOL m_lastDxf = FALSE;
  std::function<void()> onCount;
  std::function<void()> onDraw;
};

// A drawing set whose sequence numbers run backwards (so export order differs from page order).
class CFakeDrawSet : public CDrawStd
{
public:
  LONG GetPageSequence(LONG page) override { return bReverse ? GetTotalPage() + 1 - page : page; }
  LONG GetCnvPage(LONG sequence) override { return bReverse ? GetTotalPage() + 1 - sequence : sequence; }
  bool bReverse = false;
};

} // namespace ksar::test
