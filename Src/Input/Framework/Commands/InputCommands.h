// The input library's model-aware command pieces, installed once on a command generator by the
// document (and by the test host).
#pragma once

#include "Types.h"

class CCmdManage;
class COrbentStd;

// Action ids the input pages start.
inline constexpr LONG kCmdActionModify = 10078;
inline constexpr LONG kCmdActionOptimizeCutback = 10095;
inline constexpr LONG kCmdActionImportDrawing = 10035;
inline constexpr LONG kCmdActionCreateExcv = 10091;
inline constexpr LONG kCmdActionRetakePiece = 10092;

// The answer to a DWG import, which this program cannot read.
inline constexpr const char* kDwgNotSupportedMessage =
    "DWG 파일은 지원하지 않습니다. 도면을 DXF로 저장한 뒤 DXFIN으로 불러오십시오.";

// Gives every member entity the site whose entity-tree item holds it (null outside every site's
// item), and every ground entity the project data root, which is the manager's user data.
void RelinkEntitySites(CCmdManage& manage);

// After a project was read: every site finds its entity-tree items again by their stored keys, the
// member entities get their sites (RelinkEntitySites) and are rebuilt from their members, which
// links each to its member.
void LinkLoadedEntities(CCmdManage& manage);

// Installs the input library's actions and gives the command manager the program's DXF reader:
// - the erase action's member hook: an erased entity's member leaves its owner map into the step
//   (TakeOutForErase) and the undo puts it back at its place;
// - SetAllTempPointer: RelinkEntitySites;
// - 10078 modify (also "Modify Wale" as a sub-action): the listed member entities rebuilt from
//   their members, the members' stored bytes kept for undo (CCmdActModifyMembers);
// - 10091 "굴착벽면 생성" (CCmdActCreateExcv): a frame; the entities committed while it is current
//   join its one history step, which its CloseAction files;
// - 10092 "Retake PieceEntity": every listed entity moves under the action's parent item (the
//   step keeps the entity removed from its old place and the copy added at the new one);
// - 10095 "OPTIMIZE CUTBACK": the cut-back of the entity at the head of the operand list, at the
//   end the argument names (0 start, 1 end);
// - 10100 "굴착벽면 수평분할" and 10101 "굴착벽면 수직분할" (DivideFaces.h): the listed faces split
//   along the target cells or at the division point; 10085 "흙막이벽 재료 배치" and 10107 "측면파일
//   다시 배치" (RetWallLayout.h): the site's walls laid out again, or its side piles placed again;
// - 10087 "EarthWorkSec" (EarthWorkSection.h): earthwork sections with their pieces, their ground
//   data and their links;
// - 10039-10042 (SupportingActions.h): the struts, earth anchors, rakers and rock bolts of the
//   model's default layouts with their entities when a program creates them, a wait for the 3-D
//   picks when a page starts them;
// - the drag-drop of a wall type (prototype CSmartBeamRetWallBit) on excavation-wall faces;
// - 10035 drawing import: asks for a ".dxf" file and reads it into a new top-level item named after
//   the file; argument 1 (DWG) first says that DWG is not read. An unreadable file shows the
//   reader's message and adds nothing.
void RegisterInputCommands(COrbentStd& orbent);
