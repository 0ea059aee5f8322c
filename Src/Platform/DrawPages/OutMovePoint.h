// COutMovePoint: the movable blocks of one page: the user's stored offsets (through the store, by the
// page's key), the blocks registered while the page is drawn, the selection and the layout edits.
#pragma once

#include "MovePointStore.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <cstdint>
#include <vector>

class CSkedraBase;

// A block registered on the page: its id, name and extent (drawing units, extent order).
struct CMovableBlock
{
  LONG nId = 0;
  CString strName;
  CDRect extent;
};

// The alignments against the first selected block.
enum class EBlockAlign : std::int32_t
{
  Left = 0,
  Center = 1,
  Right = 2,
  Top = 3,
  VCenter = 4,
  Bottom = 5,
};

class COutMovePoint
{
public:
  // The record of the page with the key; offsets go to and come from the store.
  COutMovePoint(CMovePointStore& store, const CString& pageKey);

  // The stored offset of block id in drawing units (paper mm x the page's sheet scale); (0, 0) for an
  // id without one.
  CDPoint GetPoint(LONG id) const;
  // Registers a drawn block by its extent after the move. A second registration of an id on the page
  // keeps the first and is reported (GetDuplicateIds); a non-finite or empty extent is not registered.
  // The canvas and the two ints are accepted as the sheets pass them.
  void AddMPE(CSkedraBase* canvas, const CDRect& extent, LONG id, const CString& name, int nReserved1 = 0,
              int nReserved2 = 0);
  // The one helper for a movable block: moves the child by GetPoint(id), registers its extent after the
  // move, and merges it into the target (the child is left empty).
  void PlaceBlock(CSkedraBase& target, CSkedraBase& child, LONG id, const CString& name);

  const CString& GetPageKey() const { return m_strPageKey; }
  // Drawing units per paper mm of the page (set when its border is added); 1 until then.
  double GetSheetScale() const { return m_dSheetScale; }
  void SetSheetScale(double scale);
  const std::vector<CMovableBlock>& GetBlocks() const { return m_blocks; }
  // Ids registered twice on the page since the last ClearBlocks, in the order seen.
  const std::vector<LONG>& GetDuplicateIds() const { return m_duplicates; }
  // Drops the registrations (a page is drawn again); the selection keeps the ids still registered.
  void ClearBlocks();
  BOOL HasBlocks() const { return !m_blocks.empty(); }

  // --- selection --------------------------------------------------------------------------------
  // Selects the topmost (last registered) block containing the point; add keeps the selection and
  // adds (or removes, when selected) the block. FALSE when no block contains the point (the selection
  // is cleared unless add).
  BOOL SelectAt(const CDPoint& point, BOOL add);
  // Selects one block by id (add as above); FALSE for an id that is not registered.
  BOOL Select(LONG id, BOOL add);
  void ClearSelection() { m_selection.clear(); }
  const std::vector<LONG>& GetSelection() const { return m_selection; }
  BOOL IsSelected(LONG id) const;

  // --- edits (drawing units; stored offsets change by delta / sheet scale) --------------------------
  // Moves the selected blocks by the delta: their stored offsets and their registered extents.
  void MoveSelection(const CDPoint& delta);
  // Aligns every selected block to the first selected one.
  void Align(EBlockAlign align);
  // Spreads the selected blocks (three or more) at equal gaps between the outermost two, along x
  // (horizontal) or y.
  void Distribute(BOOL horizontal);
  // Packs the selected blocks edge to edge in selection order from the first: rightwards
  // (horizontal) or downwards.
  void Attach(BOOL horizontal);
  // Drops the stored offsets of every block of the page.
  void ResetOffsets();

private:
  CMovableBlock* FindBlock(LONG id);
  void MoveBlock(CMovableBlock& block, const CDPoint& delta);

  CMovePointStore* m_pStore;
  CString m_strPageKey;
  double m_dSheetScale = 1.0;
  std::vector<CMovableBlock> m_blocks;
  std::vector<LONG> m_duplicates;
  std::vector<LONG> m_selection;
};
