// The table of interactive actions.
#include "Command/CmdActInteractive.h"

namespace
{
// clang-format off
constexpr CCmdInteractiveRow kInteractive[] = {
  {10031, "a geological column entity (kind 136) at the picked point, linked to a new boring of the site"},
  {10032, "column-group cells (kind 133) over the picked columns, one group of the ground model"},
  {10033, "stratum cells (kind 132) drawn on the picked group, each with its stratum record"},
  {10034, "a surface (129, 130) or obstacle (163) entity from the picked outline under its fixed item"},
  {10039, "strut entities (141) between the picked wales, each with its strut member on the level"},
  {10040, "earth-anchor entities (144) on the picked wale, with their anchor members"},
  {10041, "raker entities (142) and their blocks (143) from the picked wale, with their members"},
  {10042, "rock-bolt entities (145) on the picked wall, with their members"},
  {10043, "soil-nail entities (146) on the picked wall, with their members"},
  {10044, "tie-cable entities (147) between the picked walls, with their members"},
  {10045, "main-girder entities (153) across the picked deck zone (layout AA), with their members"},
  {10046, "a ground-water cell (134) on the picked group, with the group's water elevation"},
  {10048, "horizontal strut stiffeners (151) on the picked struts"},
  {10049, "vertical strut stiffeners (152) on the picked struts"},
  {10050, "girder-bracing entities (155) between the picked girders"},
  {10051, "main-girder entities (153) across the picked deck zone (layout BB), with their members"},
  {10052, "strut-bracing entities (157) between the picked struts"},
  {10053, "an instrument entity (202) at the picked point, with its instrument record"},
  {10054, "bearing-beam entities (149) placed by hand on the picked piles, with their members"},
  {10055, "deck middle-pile entities (159) at the picked points, with their members"},
  {10056, "middle-pile stiffeners (162) on the picked deck middle piles"},
  {10057, "a deck-zone entity (154) from the picked outline, with its deck record"},
  {10058, "a user-defined deck entity (201) from the picked outline, with its record"},
  {10059, "strut middle-pile entities (138) at the picked strut crossings, with their members"},
  {10061, "one wale entity (140) in place of the picked wales, their members merged"},
  {10071, "piece-bracket entities (150, 160, 167) at the picked joints"},
  {10077, "strut middle-pile entities (138) at the picked points, with their members"},
  {10084, "a grouting-zone entity (166) from the picked outline (layout AA), with its record"},
  {10086, "wale entities (140) along the picked wall on the level, with their members"},
  {10093, "middle-pile bracing entities (173) between the picked piles"},
  {10094, "a grouting-zone entity (166) from the picked outline (layout BB), with its record"},
  {10103, "side-pile bracing entities (178) between the picked side piles"},
  {10104, "strut entities (141) from the picked points, with their members"},
  {10105, "a vibration-zone entity (203) of the piling (punching) from the picked outline"},
  {10106, "a vibration-zone entity (203) of the earthwork from the picked outline"},
};
// clang-format on
} // namespace

const CCmdInteractiveRow* FindInteractiveAction(LONG nActionId)
{
  for (const CCmdInteractiveRow& row : kInteractive)
    if (row.nActionId == nActionId)
      return &row;
  return nullptr;
}
