// CDrawStd: page records, drawing a page under its scoped state, invalidation, the view's cache and export.
#include "DrawStd.h"

#include <algorithm>
#include <cmath>

// Draws the pages of a set by finding the part that owns a page number and letting that part draw
// on a chosen canvas. DrawPageTo is the single route: it sets the current page and target that
// GetSkedra and the border code rely on, and puts them back afterwards. GetViewPage keeps the
// result in the canvas cache, while MakeTotalDomPage and DrawPagesInto draw afresh and move each
// canvas into a sink. Pages are found by the parts' stored starts and counts, so these must be
// assigned before drawing.
CDrawStd::CDrawStd()
{
  m_Zoraz.SetOwner(this);
  m_PageMng.SetModifyHook([this] { m_cache.InvalidateAll(); });
}

CDrawStd::~CDrawStd()
{
  // Parts may call back into the set while they are destroyed; they go first.
  m_PageMng.ResetAll();
}

CSkedra* CDrawStd::GetSkedra(LONG)
{
  return m_pTarget ? m_pTarget : m_pViewCanvas;
}

COutMovePoint* CDrawStd::GetMovePoint(LONG page)
{
  if (page < 1 || page > GetTotalPage())
    return nullptr;
  const CString key = GetPageKey(page);
  auto it = m_movePoints.find(page);
  // Records are filed by page number but belong to a key, and a new part order can give the number
  // to another page. With parts A and B of two pages each, page 3 is "B#1"; once B stands first it
  // is "A#1" and the record is replaced. The old record is destroyed then, so don't hold the
  // returned pointer across a reorder.
  if (it == m_movePoints.end() || it->second->GetPageKey() != key)
  {
    auto record = std::make_unique<COutMovePoint>(m_store, key);
    if (CDrawPage* part = m_PageMng.FindPartOfPage(page))
      record->SetSheetScale(part->GetScale());
    it = m_movePoints.insert_or_assign(page, std::move(record)).first;
  }
  return it->second.get();
}

void CDrawStd::SetModified(LONG page, BOOL)
{
  m_cache.Invalidate(page);
  if (CDrawPage* part = m_PageMng.FindPartOfPage(page))
    part->SetModify(TRUE);
}

void CDrawStd::SetModifiedAll(BOOL modified)
{
  // FALSE does not take the mark back; only ClearSetModified does. The cache is emptied either
  // way.
  if (modified)
    m_bSetModified = TRUE;
  m_cache.InvalidateAll();
}

LONG CDrawStd::GetCnvPage(LONG sequence)
{
  return sequence;
}

LONG CDrawStd::GetCnvSubPage(LONG page)
{
  return GetPageSequence(page);
}

CString CDrawStd::GetPageKey(LONG page)
{
  CDrawPage* part = m_PageMng.FindPartOfPage(page);
  if (!part)
    return CString();
  CString key;
  // The number counts from 1 within the part: with a start page of 4, page 6 gives "#2". The key
  // therefore survives changes in the parts before it.
  key.Format("%s#%d", part->GetPartTitle().GetString(), page - part->m_nSttPage);
  return key;
}

LONG CDrawStd::GetPageSequence(LONG page)
{
  return page;
}

BOOL CDrawStd::DrawPageTo(LONG page, CSkedra& target, DWORD flags, CDrawnPageInfo* info)
{
  target.ClearEtt();
  CDrawPage* part = m_PageMng.FindPartOfPage(page);
  if (!part)
  {
    if (info)
      *info = CDrawnPageInfo();
    return FALSE;
  }

  // Every change below is undone on the way out, also when the part throws.
  struct CStateGuard
  {
    CDrawStd& set;
    LONG nPage;
    CSkedra* pTarget;
    BOOL bDxf;
    ~CStateGuard()
    {
      set.m_nCurPage = nPage;
      set.m_pTarget = pTarget;
      set.m_bDrawingDxfOut = bDxf;
      // The last insert refers to the target canvas, which the caller may move or destroy after
      // this call, so it is forgotten instead of restored.
      set.m_Zoraz.ForgetLastInsert();
    }
  } guard{*this, m_nCurPage, m_pTarget, m_bDrawingDxfOut};
  // A part may cause ResetAll from inside its DrawPage. The scope defers the deletion, so the part
  // pointer can still be used below.
  CDrawPageMng::CCallScope scope(m_PageMng);

  const BOOL dxfOut = (flags & kDrawPageDxfOut) != 0;
  m_nCurPage = page;
  m_pTarget = &target;
  m_bDrawingDxfOut = dxfOut;
  m_Zoraz.ForgetLastInsert();
  COutMovePoint* record = GetMovePoint(page);
  if (record)
    record->ClearBlocks();

  // Key and sequence are read before drawing, so they describe the page as it was asked for even
  // if the part list changes meanwhile.
  const CString key = GetPageKey(page);
  const LONG sequence = GetPageSequence(page);
  const BOOL partDxf = part->m_bDxfOut;
  part->m_bDxfOut = dxfOut;
  const int borders = m_Zoraz.GetAddCount();
  if (!part->DrawPage())
  {
    // Refused or stopped early (the model busy, the page's site gone): no page, and the part stays
    // marked for drawing.
    part->m_bDxfOut = partDxf;
    target.ClearEtt();
    if (info)
      *info = CDrawnPageInfo();
    return FALSE;
  }
  CDrawnPageInfo drawn;
  drawn.bDrawn = TRUE;
  drawn.nPage = page;
  drawn.strKey = key;
  drawn.nSequence = sequence;
  drawn.strTitle = part->GetTitle();
  part->m_bDxfOut = partDxf;
  part->SetModify(FALSE);

  // A changed count means the part added a border during this call, so the border's own scale and
  // paper size apply.
  if (m_Zoraz.GetAddCount() != borders)
  {
    drawn.dSheetScale = m_Zoraz.GetLastScale();
    drawn.dPaperWidthMm = m_Zoraz.GetPaperWidthMm();
    drawn.dPaperHeightMm = m_Zoraz.GetPaperHeightMm();
  }
  else
  {
    // Without a border the paper size comes from what was drawn: an extent 42000 units wide at
    // scale 50 gives 840 mm. A scale that is zero, negative or not finite becomes 1 to keep the
    // division valid.
    const double scale = part->GetScale();
    drawn.dSheetScale = std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
    const CDRect extent = target.GetExtRect();
    drawn.dPaperWidthMm = (extent.right - extent.left) / drawn.dSheetScale;
    drawn.dPaperHeightMm = (extent.bottom - extent.top) / drawn.dSheetScale;
  }
  if (info)
    *info = drawn;
  return TRUE;
}

const CSkedra* CDrawStd::GetViewPage(LONG page)
{
  if (const CSkedra* cached = m_cache.Find(page))
    return cached;
  CSkedra canvas(m_pViewCanvas);
  const BOOL drawn = DrawPageTo(page, canvas, 0);
  const CSkedra* stored = m_cache.Store(page, std::move(canvas));
  // A page its part could not draw is shown empty and drawn again the next time.
  if (!drawn)
    m_cache.Invalidate(page);
  return stored;
}

void CDrawStd::MakeTotalDomPage(IPageSink& sink, const CDWordArray* pages)
{
  const LONG total = GetTotalPage();
  std::vector<LONG> chosen;
  if (pages)
  {
    for (INT_PTR i = 0; i < pages->GetSize(); ++i)
    {
      const LONG page = static_cast<LONG>(pages->GetAt(i));
      // Numbers out of range and repeats are dropped: with 5 pages, a request for 3, 3, 9 draws
      // page 3 once.
      if (page >= 1 && page <= total && std::find(chosen.begin(), chosen.end(), page) == chosen.end())
        chosen.push_back(page);
    }
  }
  else
  {
    for (LONG page = 1; page <= total; ++page)
      chosen.push_back(page);
  }
  // The sort is stable, so pages with equal sequence numbers keep the order in which they were
  // chosen.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [this](LONG a, LONG b) { return GetPageSequence(a) < GetPageSequence(b); });

  CPageSetInfo setInfo;
  setInfo.nPageCount = static_cast<int>(chosen.size());
  sink.Begin(setInfo);
  DrawPagesInto(sink, chosen, kDrawPageDxfOut);
  sink.End();
}

int CDrawStd::DrawPagesInto(IPageSink& sink, const std::vector<LONG>& pages, DWORD flags)
{
  int nSkipped = 0;
  std::vector<std::pair<LONG, int>> later; // pages drawn after the others, with their places
  const auto draw = [&](LONG page, int place)
  {
    CSkedra canvas(m_pViewCanvas);
    CDrawnPageInfo info;
    if (!DrawPageTo(page, canvas, flags, &info))
    {
      ++nSkipped;
      return;
    }
    sink.TakePage(place, info.strKey, info.nSequence, info.strTitle, std::move(canvas), info.dPaperWidthMm,
                  info.dPaperHeightMm, info.dSheetScale);
  };
  for (LONG page : pages)
  {
    // A negative place means the sink holds none, and the page is drawn in its turn. If page 1 of
    // 1, 2, 3 gets a place, the drawing order is 2, 3, 1, and page 1 still lands first.
    const int place = IsDrawnAfterTheOthers(page) ? sink.HoldPlace() : -1;
    if (place >= 0)
      later.emplace_back(page, place);
    else
      draw(page, -1);
  }
  for (const auto& [page, place] : later)
    draw(page, place);
  return nSkipped;
}

BOOL CDrawStd::SetInitZoraz(const CString& borderFile, const CString& prefix, const CStringArray* titleTexts)
{
  // Initialize refills the texts with the border's defaults, so the given texts must be set after
  // it. With five texts and three given, the last two keep their defaults.
  const BOOL read = m_Zoraz.Initialize(1, borderFile, prefix, 1);
  if (titleTexts && m_Zoraz.IsTextFlag())
  {
    CStringArray& texts = m_Zoraz.GetTexts();
    for (INT_PTR i = 0; i < texts.GetSize() && i < titleTexts->GetSize(); ++i)
      texts[i] = titleTexts->GetAt(i);
  }
  m_cache.InvalidateAll();
  return read;
}
