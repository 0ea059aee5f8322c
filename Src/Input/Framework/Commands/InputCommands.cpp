// The input library's actions on the command generator.
#include "Commands/InputCommands.h"

#include "Commands/Actions/CutbackAction.h"
#include "Commands/Actions/DeckActions.h"
#include "Commands/Actions/GroundActions.h"
#include "Commands/Actions/GroutingActions.h"
#include "Commands/Actions/PileActions.h"
#include "Commands/Actions/SiteObjectActions.h"
#include "Commands/Actions/MidPileMemberActions.h"
#include "Commands/Actions/StiffenerActions.h"
#include "Commands/Actions/WaleActions.h"
#include "Commands/DeckEntities.h"
#include "Commands/DivideFaces.h"
#include "Commands/DesignSectionAction.h"
#include "Commands/EarthWorkSection.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/OutputSectionPiece.h"
#include "Commands/GroundEntities.h"
#include "Commands/ModifyMembers.h"
#include "Commands/RakerBaseEntity.h"
#include "Commands/RetWallLayout.h"
#include "Commands/SmartMemberEntity.h"
#include "Commands/MidPileMembers.h"
#include "Commands/StiffenerEntities.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportingActions.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"

#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Exceptions.h"
#include "FileDialogService.h"
#include "Import/MeshDxfImporter.h"
#include "Member/EraseTakeOut.h"
#include "Member/KsarSmartData.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxEntityFactory.h"
#include "VxLtEntityItem.h"

#include <memory>

namespace
{
// The excavation-wall creation frame: the faces and walls a creation run commits become one step.
class CCmdActCreateExcv : public CCmdActBase
{
public:
  BOOL IsFrame() const override { return TRUE; }
};

// Moves the listed entities under the parent item, as one undoable change: the step takes each
// entity out of its old place and records a copy of it added under the new one.
class CCmdActRetakePiece : public CCmdActBase
{
public:
  void OnStart() override
  {
    CVxLtEntityItem* pTarget = GetParentItem();
    for (INT_PTR i = 0; pTarget && i < GetOperandCount(); ++i)
    {
      auto* pEtt = dynamic_cast<CVxEntityObj*>(GetOperand(i));
      if (!pEtt || pEtt->GetParentItem() == pTarget)
        continue;
      std::unique_ptr<CVxLtEntityItem> pItem = CreateVxItemByClassName(pEtt->GetRuntimeClassName());
      auto* pCopy = dynamic_cast<CVxEntityObj*>(pItem.get());
      if (!pCopy)
        continue;
      pCopy->CopyFrom(*pEtt);
      const CString strName = pEtt->GetLtName();
      GetStep().RemoveItem(pEtt);
      pTarget->TakeLtEtt(pItem.release(), strName);
      GetStep().AddAddedKey(pCopy->GetKey());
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
// Gives every member entity under the item the site.
void LinkSite(CVxLtEntityItem* pItem, CKsarObj* pSite)
{
  for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
  {
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pChild))
      pEtt->SetTempObj(pSite);
    else if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(pChild))
      pFace->SetTempObj(pSite);
    else if (auto* pSection = dynamic_cast<CSmartPieceOutputSec*>(pChild))
      pSection->SetTempObj(pSite);
    LinkSite(pChild, pSite);
  }
}

template <class T> void RegisterEntityClass()
{
  RegisterVxItemClass(T().GetRuntimeClassName(), [] { return std::make_unique<T>(); });
}

// The wall, excavation-face and support entities come back from the manager's stream by class name.
void RegisterWallEntityClasses()
{
  RegisterEntityClass<CSmartBeamRetWall>();
  RegisterEntityClass<CSmartBeamRetWallBit>();
  RegisterEntityClass<CSmartBeamSidePile>();
  RegisterEntityClass<CSmartPieceExcavationWall>();
  RegisterEntityClass<CSmartPieceOutputSec>();
  RegisterEntityClass<CSmartGrpSppStep>();
  RegisterEntityClass<CSmartPieceSppStep>();
  RegisterEntityClass<CSmartBeamWale>();
  RegisterEntityClass<CSmartBeamStiffnerHorizontal>();
  RegisterEntityClass<CSmartBeamStiffnerVertical>();
  RegisterEntityClass<CSmartBeamStrutBracing>();
  RegisterEntityClass<CSmartBeamTMidPile>();
  RegisterEntityClass<CSmartBeamSidePileBracing>();
  RegisterEntityClass<CSmartBeamMidPileStiffner>();
  RegisterEntityClass<CSmartBeamMidPileBracing>();
  RegisterEntityClass<CSmartBeamStrut>();
  RegisterEntityClass<CSmartBeamRaker>();
  RegisterEntityClass<CSmartBeamRakerBase>();
  RegisterEntityClass<CSmartBeamTieCable>();
  RegisterEntityClass<CSmartBeamEarthAnchor>();
  RegisterEntityClass<CSmartBeamRockBolt>();
  RegisterEntityClass<CSmartBeamSoilNail>();
}

} // namespace

namespace
{
// Gives every ground entity under the item the project root.
void LinkRoot(CVxLtEntityItem* pItem, CKsarDataStd* pData)
{
  for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
  {
    if (auto* pEtt = dynamic_cast<CSmartGroundEntity*>(pChild))
      pEtt->SetDataStd(pData);
    LinkRoot(pChild, pData);
  }
}
} // namespace

void RelinkEntitySites(CCmdManage& manage)
{
  // Entities of a site that is gone lose their link; the others get their site by its tree item.
  LinkSite(manage.GetRootItem(), nullptr);
  auto* pData = static_cast<CKsarDataStd*>(manage.GetUserData());
  LinkRoot(manage.GetRootItem(), pData);
  if (!pData)
    return;
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
  {
    CKsarObj* pSite = pData->GetTempObj(i);
    CVxLtEntityItem* pItem = pSite ? pSite->GetLtItem() : nullptr;
    if (pItem && manage.GetItem(pItem->GetKey()) == pItem)
      LinkSite(pItem, pSite);
  }
}

void LinkLoadedEntities(CCmdManage& manage)
{
  if (auto* pData = static_cast<CKsarDataStd*>(manage.GetUserData()))
    for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
      if (CKsarObj* pSite = pData->GetTempObj(i))
        pSite->InitPointer(&manage);
  RelinkEntitySites(manage);
  CPtrList entities;
  manage.GetRootItem()->GetListEntitiesBelow(entities);
  for (POSITION pos = entities.GetHeadPosition(); pos;)
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(entities.GetNext(pos))))
      pEtt->Make();
}

void RegisterInputCommands(COrbentStd& orbent)
{
  CCmdManage& manage = *orbent.GetCmdManage();
  // The one DXF reader of the program; it keeps no state between files.
  static CMeshDxfImporter importer;
  manage.SetDrawingImporter(&importer);
  // An erased entity's member leaves its owner map with it and comes back with the undo.
  manage.SetEraseHook(
      [](CVxEntityObj& ett)
      {
        auto* pMember = dynamic_cast<CKsarSmartData*>(ett.GetSyncData());
        return pMember ? TakeOutForErase(*pMember) : CCmdCompanion{};
      });
  manage.SetAllTempPointerHandler(RelinkEntitySites);
  RegisterWallEntityClasses();
  RegisterGroundEntityClasses();
  RegisterGroundDragDropHandlers();
  RegisterRetWallDragDropHandler();
  RegisterMidPileMemberDragDropHandlers();
  RegisterDeckAndSiteEntityClasses();
  RegisterEarthWorkSecCommand();
  RegisterCmdAction(kCmdActionModify, [] { return std::make_unique<CCmdActModifyMembers>(); });
  RegisterCmdAction(kCmdActionCreateExcv, [] { return std::make_unique<CCmdActCreateExcv>(); });
  RegisterCmdAction(kCmdActionRetakePiece, [] { return std::make_unique<CCmdActRetakePiece>(); });
  RegisterCmdAction(kCmdActionOptimizeCutback, [] { return std::make_unique<CCmdActOptimizeCutback>(); });
  RegisterCmdAction(kCmdActionImportDrawing, [] { return std::make_unique<CCmdActImportDrawing>(); });
  RegisterCmdAction(kCmdActionDesignSec, [] { return std::make_unique<CCmdActDesignSec>(); });
  RegisterCmdAction(kCmdActionDivideHorz, [] { return std::make_unique<CCmdActDivideFaces>(); });
  RegisterCmdAction(kCmdActionDivideVert, [] { return std::make_unique<CCmdActDivideFaces>(); });
  RegisterCmdAction(kCmdActionLayoutWalls, [] { return std::make_unique<CCmdActLayoutWalls>(); });
  RegisterCmdAction(kCmdActionReplaceSidePiles, [] { return std::make_unique<CCmdActReplaceSidePiles>(); });
  RegisterSupportingActions();
  RegisterWaleActions();
  RegisterPileActions();
  RegisterDeckActions();
  RegisterGroutingActions();
  RegisterGroundActions();
  RegisterSiteObjectActions();
  RegisterStiffenerActions();
  RegisterMidPileMemberActions();
}
