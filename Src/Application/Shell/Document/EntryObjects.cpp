// Creation, wiring and destruction of a document's entry objects.
#include "Document/EntryObjects.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Manager/MeshDataStd.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Document/KsarDoc.h"
#include "Commands/InputCommands.h"
#include "Driver/KsarCalcStd.h"
#include "KsarInputStd.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutBMStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Set/KsarOutDrawStd.h"

namespace
{

// Links the objects, in the fixed order of the wiring steps. Steps 13 and 14 need no link here: the
// sheet border reads its texts from the data root when a sheet is drawn, and every drawing call
// takes its option object.
void WireEntryObjects(CKsarEntryObjects& set, CKsarDoc* pDoc, int nDetailTreeMode)
{
  CKsarDataStd* pData = set.m_pDataStd;
  // 1  data root -> input manager
  pData->m_pInputStd = set.m_pInputStd;
  // 2  data root -> command generator
  pData->m_pOrbentStd = set.m_pOrbentStd;
  // 3  data root -> drawing set
  pData->m_pOutDrawStd = set.m_pOutDrawStd;
  // 4  data root -> member-catalogue root
  pData->m_pDBDataStd = set.m_pDBDataStd;
  // 5  data root -> mesh manager
  pData->m_pMeshDataStd = set.m_pMeshDataStd;
  // 6  member-catalogue root -> document
  set.m_pDBDataStd->m_pDoc = pDoc;
  // 7  calculation driver -> document, data root, catalogue root
  set.m_pCalcStd->m_pDoc = pDoc;
  set.m_pCalcStd->PointAt(set.m_pDataStd, 0, -1);
  set.m_pCalcStd->m_pDBDataStd = set.m_pDBDataStd;
  // 8  design report -> document, option object, data root, catalogue root, calculation driver
  set.m_pOutDesignStd->m_pDoc = pDoc;
  set.m_pOutDesignStd->m_pOptionStd = set.m_pOptionStd;
  set.m_pOutDesignStd->m_pDataStd = set.m_pDataStd;
  set.m_pOutDesignStd->m_pDBDataStd = set.m_pDBDataStd;
  set.m_pOutDesignStd->m_pCalcStd = set.m_pCalcStd;
  // 9  drawing set -> data root, catalogue root, calculation driver, option object (the page-library
  //    base part's document option object)
  set.m_pOutDrawStd->m_pDataStd = set.m_pDataStd;
  set.m_pOutDrawStd->m_pDBDataStd = set.m_pDBDataStd;
  set.m_pOutDrawStd->m_pCalcStd = set.m_pCalcStd;
  set.m_pOutDrawStd->m_pPelmoOptionDoc = set.m_pOptionStd;
  // 10 calculation driver -> option object
  set.m_pCalcStd->m_pOptionStd = set.m_pOptionStd;
  // 11 drawing options -> data root (it counts and links the sites through it; the root keeps no
  //    document link)
  set.m_pOutDrawingOptionStd->SetDataStd(set.m_pDataStd);
  // 12 drawing set -> drawing options
  set.m_pOutDrawStd->m_pOptionStd = set.m_pOutDrawingOptionStd;
  // 13 drawing set's sheet border -> the data root's title text and first project text
  // 14 base drawing library's option object: not a static here; the drawing calls take the option
  //    object per call.
  // 15 quantity take-off -> data root, document, option object
  set.m_pOutBMStd->m_pDataStd = set.m_pDataStd;
  set.m_pOutBMStd->m_pDoc = pDoc;
  set.m_pOutBMStd->m_pOptionStd = set.m_pOptionStd;
  // 16 input manager -> data root, catalogue root, option object, document, quantity take-off
  set.m_pInputStd->SetDataStd(set.m_pDataStd);
  set.m_pInputStd->SetDBDataStd(set.m_pDBDataStd);
  set.m_pInputStd->SetOptionStd(set.m_pOptionStd);
  set.m_pInputStd->SetDocument(pDoc);
  set.m_pInputStd->SetOutBMStd(set.m_pOutBMStd);
  // 17 the member catalogue gets its built-in defaults
  set.m_pDBDataStd->m_pDBDefault->SetDBDefault();
  // 18 input manager -> detail-tree mode
  set.m_pInputStd->m_nDetailTreeMode = nDetailTreeMode;
  // 19 the input pages' actions on the command generator, with the erase action's member hook (an
  //    erased entity's member leaves its owner map with it and comes back with the undo)
  RegisterInputCommands(*set.m_pOrbentStd);
}

} // namespace

void CreateEntryObjects(CKsarEntryObjects& set, CKsarDoc* pDoc, int nDetailTreeMode)
{
  try
  {
    set.m_pOptionStd = new CPelmoOptionStd(5);
    set.m_pDataStd = new CKsarDataStd();
    set.m_pDBDataStd = new CKsarDBDataStd();
    set.m_pInputStd = new CKsarInputStd();
    set.m_pOutBMStd = new CKsarOutBMStd();
    set.m_pOutDrawStd = new CKsarOutDrawStd();
    set.m_pCalcStd = new CKsarCalcStd();
    set.m_pOutDesignStd = new CKsarOutDesignStd();
    set.m_pOutDrawingOptionStd = new CKsarOutDrawingOptionStd();
    set.m_pOrbentStd = new COrbentStd();
    set.m_pOrbentStd->SetUserData(set.m_pDataStd);
    set.m_pMeshDataStd = new CMeshDataStd(set.m_pOrbentStd->GetCmdManage());
    WireEntryObjects(set, pDoc, nDetailTreeMode);
  }
  catch (...)
  {
    DeleteEntryObjects(set);
    throw;
  }
}

void DeleteEntryObjects(CKsarEntryObjects& set)
{
  delete set.m_pOptionStd;
  delete set.m_pDBDataStd;
  delete set.m_pDataStd;
  delete set.m_pInputStd;
  delete set.m_pOutBMStd;
  delete set.m_pOutDrawStd;
  delete set.m_pCalcStd;
  delete set.m_pOutDesignStd;
  delete set.m_pOutDrawingOptionStd;
  // The mesh manager works on the command manager, which the command generator owns: the mesh
  // manager's destructor must not follow that link (the order of the table puts it last).
  delete set.m_pOrbentStd;
  delete set.m_pMeshDataStd;
  set = CKsarEntryObjects();
}
