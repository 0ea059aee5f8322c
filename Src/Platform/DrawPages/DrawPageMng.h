// CDrawPageMng: the parts of a drawing set, owned and numbered in order, their start pages and part
// order, progress reports, and the call scope that defers deleting a part while any part is running.
#pragma once

#include "Arrays.h"
#include "DrawPage.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class CDrawStd;

class CDrawPageMng
{
public:
  CDrawPageMng() = default;
  ~CDrawPageMng();
  CDrawPageMng(const CDrawPageMng&) = delete;
  CDrawPageMng& operator=(const CDrawPageMng&) = delete;

  // Takes ownership of the part, gives it the title and owner, appends it, sorts the parts by the part
  // order and returns it. A null part returns null.
  CDrawPage* AddOnePage(CDrawPage* page, const CString& title, CDrawStd* owner);
  // Part i (from 0), or nullptr.
  CDrawPage* GetPage(LONG i) const;
  LONG GetPagePartSize() const { return static_cast<LONG>(m_parts.size()); }
  // Removes and deletes every part. While a part's CountPages or DrawPage is running, the parts leave the
  // list at once and are deleted when the outermost call returns.
  void ResetAll();

  // Forwards to the installed progress sink with percent clamped to 0-100; nothing without one.
  void SetProgressData(const CString& text, int percent);
  void SetProgressSink(std::function<void(const CString&, int)> sink) { m_progress = std::move(sink); }
  // While a mute lives the manager reports no progress (a figure drawn only to be measured); the sink
  // comes back when it ends.
  class CProgressMute
  {
  public:
    explicit CProgressMute(CDrawPageMng& mng) : m_mng(mng), m_saved(std::move(mng.m_progress))
    {
      mng.m_progress = {};
    }
    ~CProgressMute() { m_mng.m_progress = std::move(m_saved); }
    CProgressMute(const CProgressMute&) = delete;
    CProgressMute& operator=(const CProgressMute&) = delete;

  private:
    CDrawPageMng& m_mng;
    std::function<void(const CString&, int)> m_saved;
  };
  // Marks every part modified and every page to be drawn again.
  void SetPageModifyAll();
  // Called by SetPageModifyAll (the drawing set invalidates its page canvases).
  void SetModifyHook(std::function<void()> hook) { m_onModifyAll = std::move(hook); }

  // --- part order -------------------------------------------------------------------------------
  // Titles in the order the parts are to stand; titles not in it keep their relative order at the end.
  const CStringArray& GetPartOrder() const { return m_partOrder; }
  void SetPartOrder(const CStringArray& order);
  void ApplyPartOrder();
  // The page-sort dialog (PageSortDialog.h) on the part titles in their order; when the user confirms,
  // the new order is taken and the start pages are assigned again. TRUE when confirmed.
  BOOL ResetPageSort();

  // --- pages ------------------------------------------------------------------------------------
  // Counts every part (CountPages, in the call scope) and gives each the cumulative start page; returns
  // the total. A part list rebuilt from inside a CountPages is counted afresh.
  LONG AssignStartPages();
  // The sum of the stored page counts.
  LONG GetTotalPageCount() const;
  // The part owning the page (start + 1 .. start + count), or nullptr.
  CDrawPage* FindPartOfPage(LONG page) const;
  // The index of a part, or -1.
  LONG IndexOf(const CDrawPage* page) const;

  // While a scope lives, parts removed by ResetAll are kept alive; the outermost scope deletes them.
  class CCallScope
  {
  public:
    explicit CCallScope(CDrawPageMng& mng) : m_mng(mng) { ++m_mng.m_nCallDepth; }
    ~CCallScope();
    CCallScope(const CCallScope&) = delete;
    CCallScope& operator=(const CCallScope&) = delete;

  private:
    CDrawPageMng& m_mng;
  };
  int GetCallDepth() const { return m_nCallDepth; }
  // Parts removed and not deleted yet.
  int GetDeferredCount() const { return static_cast<int>(m_deferred.size()); }

private:
  std::vector<std::unique_ptr<CDrawPage>> m_parts;
  std::vector<std::unique_ptr<CDrawPage>> m_deferred;
  int m_nCallDepth = 0;
  unsigned m_nGeneration = 0; // changes whenever the part list is rebuilt
  CStringArray m_partOrder;
  std::function<void(const CString&, int)> m_progress;
  std::function<void()> m_onModifyAll;
};
