// The input library's actions on the command generator.
#include "Commands/InputCommands.h"

#include "Commands/SmartMemberEntity.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Exceptions.h"
#include "FileDialogService.h"
#include "Import/MeshDxfImporter.h"
#include "MessageBox.h"

#include <memory>

namespace
{
// Fits the cut-back of one end of the entity that is the action's first operand to its related
// entities.
class CCmdActOptimizeCutback : public CCmdActBase
{
public:
  void OnStart() override
  {
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(GetOperand(0)))
    {
      CPtrList related;
      pEtt->GetRelatedEttsForCutback(related);
      pEtt->OptimizeCutback(static_cast<int>(GetArgument()), related);
    }
    Finish();
  }
};

// Reads a drawing the user picks into the manager; the DWG variant explains first that only DXF
// is read and then offers the DXF prompt.
class CCmdActImportDrawing : public CCmdActBase
{
public:
  void OnStart() override
  {
    Finish();
    CCmdManage* pManage = GetManage();
    if (!pManage)
      return;
    if (GetArgument() == 1)
      AfxMessageBox(kDwgNotSupportedMessage, MB_OK | MB_ICONINFORMATION);
    CFileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filters = {{"DXF 도면 (*.dxf)", {"*.dxf"}}};
    request.strDefaultExt = "dxf";
    request.bFileMustExist = TRUE;
    request.bHideReadOnly = TRUE;
    CFileDialogResult result;
    if (!GetFileDialogService().ShowFileDialog(request, result) || result.paths.empty())
      return;
    try
    {
      pManage->ImportDwg(result.paths.front(), 0);
    }
    catch (const CException& e)
    {
      AfxMessageBox(e.GetMessageText(), MB_OK | MB_ICONWARNING);
    }
  }
};
} // namespace

void RegisterInputCommands(COrbentStd& orbent)
{
  // The one DXF reader of the program; it keeps no state between files.
  static CMeshDxfImporter importer;
  orbent.GetCmdManage()->SetDrawingImporter(&importer);
  RegisterCmdAction(kCmdActionOptimizeCutback, [] { return std::make_unique<CCmdActOptimizeCutback>(); });
  RegisterCmdAction(kCmdActionImportDrawing, [] { return std::make_unique<CCmdActImportDrawing>(); });
}
