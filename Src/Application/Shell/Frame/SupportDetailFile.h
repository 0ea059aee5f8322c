// The support-detail data file (".ksd": design field, unit system and member catalogue): commands
// 4820 (read) and 4821 (write) of the "파일" menu.
#pragma once

#include "Types.h"

class CKsarDoc;
class IFrameSurface;

// The menu items of the "파일" menu, with their status prompts.
inline constexpr UINT kCmdReadSupportDetail = 4820;
inline constexpr UINT kCmdWriteSupportDetail = 4821;
inline constexpr char kMsgSupportDetailUnreadable[] = "파일을 읽을 수 없습니다: %s (%s)";
inline constexpr char kMsgSupportDetailUnwritable[] = "파일을 저장할 수 없습니다: %s (%s)";

// Asks for a ".ksd" file ("ksd file Open") and reads it into the document's root; after a read the
// unit box takes the root's unit system and the unit-system change runs for it. A damaged file
// shows the message and changes nothing. FALSE when cancelled or not read.
BOOL ReadSupportDetailFile(CKsarDoc& doc, IFrameSurface& surface);
// Asks for a ".ksd" path ("ksd file Save") and writes the root's data file through a save object,
// so a failed write leaves a previous file as it was. FALSE when cancelled or not written.
BOOL WriteSupportDetailFile(CKsarDoc& doc);
