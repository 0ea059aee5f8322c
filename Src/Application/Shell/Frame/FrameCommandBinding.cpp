// The frame's own command families.
#include "Frame/FrameCommandBinding.h"

#include "Export/Model3DExport.h"
#include "Help/HelpCommands.h"
#include "Export/QnExportMain.h"
#include "Frame/CommandRouter.h"
#include "Frame/FrameSurface.h"
#include "Frame/InputPageHost.h"
#include "Frame/PageCommandUpdate.h"
#include "Frame/ProgramSettings.h"
#include "Frame/SupportDetailFile.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/InputStdLink.h"
#include "EntryLinks/ViewLinks.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"

#include <memory>

namespace
{

inline constexpr UINT kCmdToggleInputBox = 1202;
inline constexpr UINT kCmdInputPane = 50403;
inline constexpr UINT kCmdNewDocument = 57600;
inline constexpr UINT kCmdExistingLayer = 50192;
inline constexpr UINT kCmdSiteLayers = 50193;
inline constexpr UINT kCmdMultiSelect = 50349;
inline constexpr UINT kCmdProgramSettings = 50288;
inline constexpr UINT kCmdExportTool = 4834;
inline constexpr UINT kCmdExportToolRibbon = 50287;
inline constexpr UINT kCmdDrawingList = 50144;
inline constexpr UINT kCmdAddDetail = 50330;
inline constexpr UINT kCmdExtractPlan = 50329;
inline constexpr UINT kCmdExtractLong = 50328;
inline constexpr UINT kCmdAddNote = 50286;
inline constexpr UINT kCmdQuantityOutput = 50148;
inline constexpr UINT kCmdInputOption = 50347;
inline constexpr UINT kCmdInputOptionRibbon = 50060;
inline constexpr UINT kNavQuantity = 50322; // the navigation bar's "수량" item

BOOL IsEnvSheetCommand(UINT nId)
{
  return nId == 50163 || (nId >= 50165 && nId <= 50167);
}

BOOL IsExportToolCommand(UINT nId)
{
  return nId == kCmdExportTool || nId == kCmdExportToolRibbon;
}

// The drawing set's own dialogs and its note-adding switch.
BOOL IsDrawingSetCommand(UINT nId)
{
  return nId == kCmdDrawingList || nId == kCmdAddDetail || nId == kCmdExtractPlan || nId == kCmdExtractLong ||
         nId == kCmdAddNote;
}

void RunDrawingSetCommand(CKsarOutDrawStd& set, UINT nId)
{
  if (nId == kCmdDrawingList)
    set.ShowContentsDialog();
  else if (nId == kCmdAddDetail)
    set.ShowAddingDetailDialog();
  else if (nId == kCmdExtractPlan)
    set.ShowExtractionPlan();
  else if (nId == kCmdExtractLong)
    set.ShowExtractionLong();
  else if (nId == kCmdAddNote)
    set.SetAddNote(!set.IsAddNote());
}

// The page a page command opens: its own id, or the menu id of a ribbon command.
UINT PageOfCommand(UINT nId)
{
  const int nMapped = MenuIdOfRibbonCommand(nId);
  return nMapped < 0 ? nId : static_cast<UINT>(nMapped);
}

void OpenPage(CInputPageHost& host, UINT nMenuId)
{
  if (nMenuId >= kFirstSetupMenuId)
    host.OpenSetupPage(nMenuId);
  else
    host.OpenInputPage(nMenuId);
}

void InvalidateRender(IFrameSurface& surface)
{
  if (CView3DLink* pView = surface.GetView3DLink())
    if (CVxRenderWnd* pWnd = pView->GetRenderWnd())
      pWnd->InvalidateWnd();
}

CVxLtEntityItem* SiteLayer(const CKsarDataStd& data, INT_PTR i)
{
  const CKsarObj* pSite = data.GetTempObj(i);
  return pSite ? pSite->GetLtItem() : nullptr;
}

} // namespace

BOOL ToggleExistingLayer(CKsarDoc& doc)
{
  CVxLtEntityItem* pItem = doc.m_pOrbentStd ? doc.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Existing) : nullptr;
  if (!pItem)
    return FALSE;
  pItem->SetLtState(0, pItem->GetLtState(0) ? FALSE : TRUE);
  return TRUE;
}

BOOL ToggleSiteLayers(CKsarDoc& doc)
{
  const CKsarDataStd* pData = doc.m_pDataStd;
  const CVxLtEntityItem* pFirst = pData && pData->GetTempObjSize() > 0 ? SiteLayer(*pData, 0) : nullptr;
  if (!pFirst)
    return FALSE;
  const BOOL bState = pFirst->GetLtState(0) ? FALSE : TRUE;
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
    if (CVxLtEntityItem* pItem = SiteLayer(*pData, i))
      pItem->SetLtState(0, bState);
  return TRUE;
}

int ExistingLayerCheck(CKsarDoc& doc)
{
  const CVxLtEntityItem* pItem =
      doc.m_pOrbentStd ? doc.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Existing) : nullptr;
  return pItem && pItem->GetLtState(0) ? 1 : 0;
}

int SiteLayersCheck(CKsarDoc& doc)
{
  const CKsarDataStd* pData = doc.m_pDataStd;
  const CVxLtEntityItem* pFirst = pData && pData->GetTempObjSize() > 0 ? SiteLayer(*pData, 0) : nullptr;
  return pFirst && pFirst->GetLtState(0) ? 1 : 0;
}

void BindFrameCommands(CCommandRouter& router, IFrameSurface& surface, CInputPageHost& host,
                       CFrameCommandHooks hooks)
{
  const auto withInput = [&surface](UINT nId, CCommandUpdate& update)
  {
    CKsarDoc* pDoc = surface.GetActiveChildDocument();
    if (!pDoc)
    {
      update.bEnable = FALSE;
      return;
    }
    UpdatePageCommand(nId, pDoc->GetInputLink(), update);
  };
  const auto openPage = [&host](UINT nId) { OpenPage(host, PageOfCommand(nId)); };
  router.Bind(CommandFamily::InputPage, openPage, withInput);
  router.Bind(CommandFamily::SetupPage, openPage, withInput);

  router.Bind(
      CommandFamily::InputBox,
      [&surface, &host, hooks](UINT nId)
      {
        CKsarDoc* pDoc = surface.GetActiveChildDocument();
        if (nId == kCmdNewDocument)
        {
          if (hooks.fnNewDocument)
            hooks.fnNewDocument();
          surface.RefreshTreeStates();
          surface.RefreshDrawingList();
          const UINT nItem = hooks.fnSelectedNavigationItem ? hooks.fnSelectedNavigationItem() : 0;
          if (nItem == kNavItemInputTree)
            host.OpenInputPage(kFirstInputMenuId);
          else if (nItem == kNavItemDetail)
            host.OpenSetupPage(kFirstSetupMenuId);
          else
            surface.SelectNavigationItem(kNavItemInputTree);
        }
        else if (surface.IsPaneOpen(kInputPaneId))
          surface.ShowPane(kInputPaneId, FALSE);
        else if (nId == kCmdToggleInputBox)
        {
          if (pDoc)
            host.OpenInputPage(pDoc->GetInputLink().GetCurrentInputMenuID());
          surface.ShowPane(kInputPaneId, TRUE);
        }
        else
          surface.ShowPane(kInputPaneId, TRUE);
      },
      [&surface](UINT nId, CCommandUpdate& update)
      {
        if (nId == kCmdInputPane)
          update.nCheck = surface.IsPaneOpen(kInputPaneId) ? 1 : 0;
      });

  router.Bind(
      CommandFamily::File,
      [&surface](UINT nId)
      {
        CKsarDoc* pDoc = surface.GetActiveChildDocument();
        if (!pDoc)
          return;
        if (nId == kCmdReadSupportDetail)
          ReadSupportDetailFile(*pDoc, surface);
        else if (nId == kCmdWriteSupportDetail)
          WriteSupportDetailFile(*pDoc);
        else
          RunModel3DExportCommand(pDoc, nId);
      },
      [&surface](UINT nId, CCommandUpdate& update)
      {
        update.bEnable =
            (nId == kCmdReadSupportDetail || nId == kCmdWriteSupportDetail || IsModel3DExportCommand(nId)) &&
                    surface.GetActiveChildDocument()
                ? TRUE
                : FALSE;
      });

  router.Bind(
      CommandFamily::Help, [&surface](UINT nId) { RunHelpCommand(nId, surface); }, UpdateHelpCommand);

  // The export tool lives as long as the binding; it follows the active document.
  auto pExportTool = std::make_shared<CQnExportMain>([&surface] { return surface.GetActiveChildDocument(); });
  router.Bind(
      CommandFamily::DrawingOutput,
      [&surface, pExportTool, hooks](UINT nId)
      {
        if (nId == kCmdInputOption || nId == kCmdInputOptionRibbon)
        {
          if (CKsarDoc* pDoc = surface.GetActiveChildDocument())
            pDoc->GetInputLink().CallInputOptionDlg();
        }
        else if (nId == kCmdQuantityOutput)
        {
          if (hooks.fnSelectNavigationItem && surface.GetActiveChildDocument())
            hooks.fnSelectNavigationItem(kNavQuantity);
        }
        else if (nId == kCmdProgramSettings)
          RunProgramSettings(surface);
        else if (IsEnvSheetCommand(nId))
          RunDrawingEnvironmentSheet(surface, nId);
        else if (IsExportToolCommand(nId))
        {
          if (pExportTool->IsRun())
            pExportTool->Stop();
          else
            pExportTool->Run(surface.GetSheetParent());
        }
        else if (CKsarDoc* pDoc = surface.GetActiveChildDocument(); pDoc && pDoc->m_pOutDrawStd)
          RunDrawingSetCommand(*pDoc->m_pOutDrawStd, nId);
      },
      [&surface, pExportTool](UINT nId, CCommandUpdate& update)
      {
        // The 2-D view's own program settings are the view's.
        const CKsarDoc* pDoc = surface.GetActiveChildDocument();
        update.bEnable =
            nId == kCmdProgramSettings || (pDoc && (IsEnvSheetCommand(nId) || IsExportToolCommand(nId) ||
                                                    nId == kCmdQuantityOutput || nId == kCmdInputOption ||
                                                    nId == kCmdInputOptionRibbon ||
                                                    (IsDrawingSetCommand(nId) && pDoc->m_pOutDrawStd)))
                ? TRUE
                : FALSE;
        if (IsExportToolCommand(nId))
          update.nCheck = pExportTool->IsRun() ? 1 : 0;
        else if (nId == kCmdAddNote && pDoc && pDoc->m_pOutDrawStd)
          update.nCheck = pDoc->m_pOutDrawStd->IsAddNote() ? 1 : 0;
      });

  router.Bind(
      CommandFamily::DisplaySwitch,
      [&surface](UINT nId)
      {
        CKsarDoc* pDoc = surface.GetActiveChildDocument();
        if (!pDoc)
          return;
        BOOL bSwitched = FALSE;
        if (nId == kCmdExistingLayer)
          bSwitched = ToggleExistingLayer(*pDoc);
        else if (nId == kCmdSiteLayers)
          bSwitched = ToggleSiteLayers(*pDoc);
        else if (nId == kCmdMultiSelect && pDoc->m_pOrbentStd)
        {
          CCmdManage& manage = *pDoc->m_pOrbentStd->GetCmdManage();
          manage.m_bMultiSelect = manage.m_bMultiSelect ? FALSE : TRUE;
        }
        if (bSwitched)
          InvalidateRender(surface);
      },
      [&surface](UINT nId, CCommandUpdate& update)
      {
        CKsarDoc* pDoc = surface.GetActiveChildDocument();
        if (nId == kCmdExistingLayer)
          update.nCheck = pDoc ? ExistingLayerCheck(*pDoc) : 0;
        else if (nId == kCmdSiteLayers)
          update.nCheck = pDoc ? SiteLayersCheck(*pDoc) : 0;
        else if (nId == kCmdMultiSelect)
          update.nCheck =
              pDoc && pDoc->m_pOrbentStd && pDoc->m_pOrbentStd->GetCmdManage()->m_bMultiSelect ? 1 : 0;
      });
}
