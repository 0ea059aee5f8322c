// The export of the 3-D model as a drawing: the shown entities (all, or the selection) as faces and
// lines on their layers, in text or binary DXF; DWG is answered with an offer of DXF beside the
// chosen name.
#pragma once

#include "String.h"
#include "Types.h"

class CCmdManage;
struct CDxf3DScene;
class CKsarDoc;

// Export formats.
inline constexpr int kExportFormatDwg = 0;
inline constexpr int kExportFormatDxf = 1;
inline constexpr int kExportFormatDxfBinary = 2;

// The scene of the entities the render window shows (bSelectedOnly: the selected ones).
CDxf3DScene MakeExportScene(const CCmdManage& manage, BOOL bSelectedOnly);
// Exports the model to the path in the format, the selection only when the manager's export switch
// is set. DWG asks whether to write DXF with the extension ".dxf" instead. A failure says why and
// leaves any previous file; FALSE when nothing was written.
BOOL ExportModel3D(CCmdManage& manage, const CString& strPath, int nFormat);
// The export commands 50348, 50323, 50007 and 50326: the save dialog of the row, then the export of
// the active document's model. FALSE for another command.
BOOL RunModel3DExportCommand(CKsarDoc* pDoc, UINT nId);
// TRUE for the four export commands.
BOOL IsModel3DExportCommand(UINT nId);
