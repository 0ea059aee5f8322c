// The keys of the frame's accelerator table.
#include "Frame/AccelTable.h"

#include "Window/Messages.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr UINT kVkF6 = 0x75;
constexpr UINT kVkF7 = 0x76;
constexpr UINT kVkF8 = 0x77;
constexpr UINT kVkF9 = 0x78;

// Undo and redo send the ribbon's 취소 and 재실행, which reach the 3-D view's command history
// whichever view is in front, as the command line's Undo does.
constexpr UINT kUndoRedoIds[] = {50371, 50372};
// The frame's copy, cut and paste.
constexpr UINT kClipboardIds[] = {57634, 57635, 57637};
// The frame's Delete (the erase of the 3-D selection) and arrows (the view's moves).
constexpr UINT kDeleteId = 13062;
constexpr UINT kArrowIds[] = {5506, 5507, 5508, 5509};

} // namespace

const std::vector<CAccelKey>& GetFrameAccelTable()
{
  // clang-format off
  static const std::vector<CAccelKey> table = {
    {kAccelAlt, '2', 4793},                        {kAccelAlt, '3', 4794},
    {kAccelControl, 'C', kClipboardIds[0]},        {kAccelControl, 'E', 4835},
    {kAccelControl, 'N', 57600},                   {kAccelControl, 'O', 57601},
    {kAccelControl, 'P', 57607},                   {kAccelControl, 'R', 4855},
    {kAccelControl, 'S', 57603},                   {kAccelControl, 'V', kClipboardIds[2]},
    {kAccelAlt, VK_BACK, 57643},                   {0, VK_DELETE, kDeleteId},
    {kAccelShift, VK_DELETE, kClipboardIds[1]},    {0, VK_DOWN, kArrowIds[1]},
    {0, VK_F2, 13019},                             {0, VK_F3, 13021},
    {0, VK_F4, 13023},                             {0, VK_F5, 13020},
    {0, kVkF6, 13022},                             {0, kVkF7, 13024},
    {0, kVkF8, 13026},                             {0, kVkF9, 13027},
    {kAccelControl, VK_INSERT, kClipboardIds[0]},  {kAccelShift, VK_INSERT, kClipboardIds[2]},
    {0, VK_LEFT, kArrowIds[2]},                    {0, VK_RIGHT, kArrowIds[3]},
    {0, VK_UP, kArrowIds[0]},                      {kAccelControl, 'X', kClipboardIds[1]},
    {kAccelControl, 'Y', kUndoRedoIds[1]},
    {kAccelControl, 'Z', kUndoRedoIds[0]},
    {kAccelControl | kAccelShift, 'Z', kUndoRedoIds[1]},
  };
  // clang-format on
  return table;
}

UINT FindFrameAccel(BYTE fModifiers, UINT nKey)
{
  for (const CAccelKey& key : GetFrameAccelTable())
    if (key.fModifiers == fModifiers && key.nKey == nKey)
      return key.nCmd;
  return 0;
}

bool IsUndoRedoKey(BYTE fModifiers, UINT nKey)
{
  const UINT nCmd = FindFrameAccel(fModifiers, nKey);
  return nCmd == kUndoRedoIds[0] || nCmd == kUndoRedoIds[1];
}

bool IsTextEditKey(BYTE fModifiers, UINT nKey)
{
  const UINT nCmd = FindFrameAccel(fModifiers, nKey);
  const auto isOneOf = [nCmd](const auto& ids)
  { return std::find(std::begin(ids), std::end(ids), nCmd) != std::end(ids); };
  return IsUndoRedoKey(fModifiers, nKey) || isOneOf(kClipboardIds) || isOneOf(kArrowIds) || nCmd == kDeleteId;
}
