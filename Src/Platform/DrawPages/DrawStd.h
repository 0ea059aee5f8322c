// CDrawStd: the base of a drawing set: its border, page manager, movable-block offsets, the one entry
// point that draws a page (views, export, print, previews), the view's page canvases, the layout
// commands and the mouse and key hooks of the sheet view.
#pragma once

#include "Arrays.h"
#include "DrawPageMng.h"
#include "DrawZoraz.h"
#include "MovePointStore.h"
#include "Object.h"
#include "OutMovePoint.h"
#include "PageCanvasCache.h"
#include "PageSink.h"
#include "String.h"
#include "Types.h"

#include <map>
#include <memory>
#include <vector>

class CPelmoOptionStd;

// DrawPageTo flags.
inline constexpr DWORD kDrawPageDxfOut = 0x1;
// The key codes and the flag the view passes to OnKeyDown and the mouse hooks (the platform's virtual-key
// and mouse-flag values).
// clang-format off
inline constexpr UINT kPageKeyEscape = 0x1B;
inline constexpr UINT kPageKeyLeft   = 0x25;
inline constexpr UINT kPageKeyUp     = 0x26;
inline constexpr UINT kPageKeyRight  = 0x27;
inline constexpr UINT kPageKeyDown   = 0x28;
inline constexpr UINT kPageFlagShift = 0x0004;
// clang-format on

// What DrawPageTo drew.
struct CDrawnPageInfo
{
  BOOL bDrawn = FALSE;
  LONG nPage = 0;
  CString strKey;
  LONG nSequence = 0;
  CString strTitle;
  double dSheetScale = 1.0;    // drawing units per paper mm
  double dPaperWidthMm = 0.0;  // the border's size, or the canvas extent / sheet scale without border
  double dPaperHeightMm = 0.0;
};

class CDrawStd : public CObject
{
public:
  CDrawStd();
  ~CDrawStd() override;
  CDrawStd(const CDrawStd&) = delete;
  CDrawStd& operator=(const CDrawStd&) = delete;

  // The set's own part of the project file (ledger in DrawStdArchive.cpp): the movable-block offsets and
  // the part order. The load is bounded, goes into a fresh store and is taken over on success.
  void Serialize(CArchive& ar) override;

  // --- pages --------------------------------------------------------------------------------------
  // The canvas to draw page n on: the target while DrawPageTo draws, else the view canvas (may be null).
  CSkedra* GetSkedra(LONG page);
  void SetSkedra(CSkedra* viewCanvas) { m_pViewCanvas = viewCanvas; }
  // The movable-block record of a page 1..GetTotalPage(), or nullptr.
  COutMovePoint* GetMovePoint(LONG page);
  // Every spelling means "draw again": the page (or all pages) leave the view's cache.
  void SetModified(LONG page, BOOL modified);
  void SetModifiedAll(BOOL modified);
  // TRUE once SetModifiedAll(TRUE) was called (the set has changes to save).
  BOOL IsSetModified() const { return m_bSetModified; }
  void ClearSetModified() { m_bSetModified = FALSE; }
  // The pages of all parts (their stored counts).
  LONG GetTotalPage() const { return m_PageMng.GetTotalPageCount(); }

  // Sequence number -> page number (base: equal).
  virtual LONG GetCnvPage(LONG sequence);
  // Page number -> sequence number (base: GetPageSequence).
  virtual LONG GetCnvSubPage(LONG page);
  // The stable key of a page, under which its block offsets are kept. Base: the part title and the
  // position in the part ("<title>#<k>"); empty for a page outside every part.
  virtual CString GetPageKey(LONG page);
  // The sequence number of a page (drawing numbers, export order). Base: the page number.
  virtual LONG GetPageSequence(LONG page);
  // Draws each chosen page (null: every page) afresh for DXF and hands it to the sink in sequence order.
  virtual void MakeTotalDomPage(IPageSink& sink, const CDWordArray* pages);
  // Draws the pages afresh with the flags, each on a canvas of the view canvas's settings, and hands
  // them to the sink in the order given; a page drawn after the others goes, when the sink holds
  // places, into a place held for it, so that the pages before it in the order are drawn (and a
  // PDF's workers paint them) while it waits. Returns the pages that could not be drawn.
  int DrawPagesInto(IPageSink& sink, const std::vector<LONG>& pages, DWORD flags);
  // A page whose drawing draws the other pages' figures too (a drawing list measures every sheet's
  // scale): drawn after the others where the sink allows. Base: none.
  virtual BOOL IsDrawnAfterTheOthers(LONG) { return FALSE; }

  // Draws page n on the target: the current page is n and GetSkedra(n) is the target for the call, the
  // target and the page's block registrations are cleared, the part's DXF-output flag follows the flags,
  // and everything is restored afterwards. FALSE (target cleared, info reset) for a page outside every
  // part or one its part could not draw.
  BOOL DrawPageTo(LONG page, CSkedra& target, DWORD flags, CDrawnPageInfo* info = nullptr);
  // TRUE while DrawPageTo draws with kDrawPageDxfOut.
  BOOL IsDrawingDxfOut() const { return m_bDrawingDxfOut; }
  // The view's canvas of the page: cached, or drawn now (as a child of the view canvas's settings); a
  // page its part could not draw is empty and not kept as drawn.
  const CSkedra* GetViewPage(LONG page);

  // Loads the border with the drawing-number prefix (CDrawZoraz::Initialize) and, when given and the border
  // uses title-block texts, takes the title-block texts in order (as many as both lists hold).
  BOOL SetInitZoraz(const CString& borderFile, const CString& prefix, const CStringArray* titleTexts = nullptr);
  CDrawZoraz& GetZoraz() { return m_Zoraz; }
  CDrawPageMng& GetPageMng() { return m_PageMng; }
  CMovePointStore& GetMovePointStore() { return m_store; }
  CPageCanvasCache& GetCanvasCache() { return m_cache; }

  // --- layout commands on the current page's selection ----------------------------------------------
  void OnAlignLeft();
  void OnAlignCenter();
  void OnAlignRight();
  void OnAlignTop();
  void OnAlignVCenter();
  void OnAlignBottom();
  // Equal gaps between the outermost two.
  void OnAlignHorz();
  void OnAlignVer();
  // Edge to edge from the first, in selection order.
  void OnAttachHor();
  void OnAttachVer();
  // Drops every stored offset of every page.
  void InitMovePointInfo();

  // --- view hooks (model coordinates of the current page) -------------------------------------------
  // Selects the topmost block at the point (kPageFlagShift adds) and starts a drag; TRUE on a block.
  BOOL OnLButtonDown(const CDPoint& point, UINT flags);
  // Commits a drag: the selection moves by the delta, stored / sheet scale, and the page is drawn again.
  BOOL OnLButtonUp(const CDPoint& point, UINT flags);
  // Follows a drag (the delta is projected on its larger axis while orthogonal dragging is on).
  void OnMouseMove(const CDPoint& point, UINT flags);
  // Arrow keys move the selection by 1 paper mm (10 with kPageFlagShift); Esc clears it. TRUE when handled.
  BOOL OnKeyDown(UINT key, UINT flags = 0);
  // The delta of the drag in progress (0, 0 when none).
  CDPoint GetDragDelta() const { return m_bDragging ? m_dragDelta : CDPoint(0.0, 0.0); }

  BOOL IsObjectEdit() const { return m_bObjectEdit; }
  void SetObjectEdit(BOOL edit) { m_bObjectEdit = edit ? TRUE : FALSE; }
  BOOL IsOrthoDrag() const { return m_bOrthoDrag; }
  void SetOrthoDrag(BOOL ortho) { m_bOrthoDrag = ortho ? TRUE : FALSE; }
  BOOL IsAddNote() const { return m_bAddNote; }
  void SetAddNote(BOOL add) { m_bAddNote = add ? TRUE : FALSE; }

  CDrawZoraz m_Zoraz;
  CDrawPageMng m_PageMng;
  // The drawing context the pages draw with (a per-operation copy) and the document's option object.
  CPelmoOptionStd* m_pPelmoOptionStd = nullptr;
  CPelmoOptionStd* m_pPelmoOptionDoc = nullptr;
  // The page being drawn or shown, from 1.
  LONG m_nCurPage = 1;

private:
  // The record of the current page, or nullptr; after an edit the page is drawn again.
  COutMovePoint* CurrentRecord() { return GetMovePoint(m_nCurPage); }
  void EditDone() { SetModified(m_nCurPage, TRUE); }
  CDPoint ProjectDrag(const CDPoint& delta) const;

  CSkedra* m_pViewCanvas = nullptr;
  CSkedra* m_pTarget = nullptr;
  BOOL m_bDrawingDxfOut = FALSE;
  BOOL m_bSetModified = FALSE;
  CMovePointStore m_store;
  std::map<LONG, std::unique_ptr<COutMovePoint>> m_movePoints;
  CPageCanvasCache m_cache;

  BOOL m_bObjectEdit = FALSE;
  BOOL m_bOrthoDrag = FALSE;
  BOOL m_bAddNote = FALSE;
  BOOL m_bDragging = FALSE;
  LONG m_nDragPage = 0;
  CDPoint m_dragStart;
  CDPoint m_dragDelta;
};
