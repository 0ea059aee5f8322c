// The document: its entry objects after construction, their wiring, a new document and the
// destruction order.
#include "Document/KsarDoc.h"
#include "Set/KsarOutDrawStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"
#include "Manager/MeshDataStd.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutBMStd.h"

#include "MessageBox.h"
#include "Driver/KsarCalcStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

namespace
{

struct ShellEnvironment
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
};

} // namespace

TEST(KsarDoc, ConstructionCreatesAndWiresTheBuiltEntryObjects)
{
  ShellEnvironment env;
  CKsarDoc doc;
  ASSERT_NE(doc.m_pOptionStd, nullptr);
  ASSERT_NE(doc.m_pDataStd, nullptr);
  ASSERT_NE(doc.m_pDBDataStd, nullptr);
  ASSERT_NE(doc.m_pOrbentStd, nullptr);
  ASSERT_NE(doc.m_pMeshDataStd, nullptr);
  ASSERT_NE(doc.m_pOutBMStd, nullptr);
  EXPECT_EQ(doc.m_pOutBMStd->m_pDataStd, doc.m_pDataStd);
  EXPECT_EQ(doc.m_pOutBMStd->m_pDoc, static_cast<IInputDocument*>(&doc));
  EXPECT_EQ(doc.m_pOutBMStd->m_pOptionStd, doc.m_pOptionStd);
  ASSERT_NE(doc.m_pInputStd, nullptr);
  EXPECT_EQ(doc.m_pInputStd->GetDataStd(), doc.m_pDataStd);
  EXPECT_EQ(doc.m_pInputStd->GetDBDataStd(), doc.m_pDBDataStd);
  EXPECT_EQ(doc.m_pInputStd->GetOptionStd(), doc.m_pOptionStd);
  EXPECT_EQ(doc.m_pInputStd->GetDocument(), static_cast<IInputDocument*>(&doc));
  EXPECT_EQ(doc.m_pInputStd->GetOutBMStd(), doc.m_pOutBMStd);
  EXPECT_EQ(doc.m_pInputStd->GetManage(), doc.m_pOrbentStd->GetCmdManage());
  ASSERT_NE(doc.m_pOutDrawingOptionStd, nullptr);
  EXPECT_EQ(doc.m_pOutDrawingOptionStd->GetDataStd(), doc.m_pDataStd);
  ASSERT_NE(doc.m_pOutDrawStd, nullptr);
  EXPECT_EQ(doc.m_pOutDrawStd->m_pDataStd, doc.m_pDataStd);
  EXPECT_EQ(doc.m_pOutDrawStd->m_pDBDataStd, doc.m_pDBDataStd);
  EXPECT_EQ(doc.m_pOutDrawStd->m_pOptionStd, doc.m_pOutDrawingOptionStd);
  EXPECT_EQ(doc.m_pOutDrawStd->m_pPelmoOptionDoc, doc.m_pOptionStd);
  EXPECT_EQ(doc.GetDrawingSetLink().GetDrawStd(), doc.m_pOutDrawStd);
  ASSERT_NE(doc.m_pCalcStd, nullptr);
  EXPECT_EQ(doc.m_pCalcStd->m_pDoc, &doc);
  EXPECT_EQ(doc.m_pCalcStd->m_pDataStd, doc.m_pDataStd);
  EXPECT_EQ(doc.m_pCalcStd->m_pDBDataStd, doc.m_pDBDataStd);
  EXPECT_EQ(doc.m_pCalcStd->m_pOptionStd, doc.m_pOptionStd);
  EXPECT_EQ(doc.m_pOutDrawStd->m_pCalcStd, doc.m_pCalcStd);
  ASSERT_NE(doc.m_pOutDesignStd, nullptr);
  EXPECT_EQ(doc.m_pOutDesignStd->m_pDoc, static_cast<IInputDocument*>(&doc));
  EXPECT_EQ(doc.m_pOutDesignStd->m_pOptionStd, doc.m_pOptionStd);
  EXPECT_EQ(doc.m_pOutDesignStd->m_pDataStd, doc.m_pDataStd);
  EXPECT_EQ(doc.m_pOutDesignStd->m_pDBDataStd, doc.m_pDBDataStd);
  EXPECT_EQ(doc.m_pOutDesignStd->m_pCalcStd, doc.m_pCalcStd);

  EXPECT_EQ(doc.m_pOptionStd->GetKind(), 5);
  EXPECT_EQ(doc.m_pDataStd->m_pOrbentStd, doc.m_pOrbentStd);
  EXPECT_EQ(doc.m_pDataStd->m_pDBDataStd, doc.m_pDBDataStd);
  EXPECT_EQ(doc.m_pDataStd->m_pMeshDataStd, doc.m_pMeshDataStd);
  EXPECT_EQ(doc.m_pDataStd->m_pInputStd, doc.m_pInputStd);
  EXPECT_EQ(doc.m_pDataStd->m_pOutDrawStd, doc.m_pOutDrawStd);
  EXPECT_EQ(doc.m_pDBDataStd->m_pDoc, &doc);
  CCmdManage* pManage = doc.m_pOrbentStd->GetCmdManage();
  EXPECT_EQ(pManage->GetUserData(), doc.m_pDataStd);
  EXPECT_EQ(pManage->GetRootUserData(), doc.m_pDataStd);
  EXPECT_EQ(doc.m_pMeshDataStd->GetVxManage(), pManage);
  // The catalogue holds its built-in types before any project.
  EXPECT_GT(doc.m_pDBDataStd->m_pDBDefault->m_arrStrut.GetSize(), 0);

  EXPECT_FALSE(doc.m_bProjectReady);
  EXPECT_EQ(doc.m_nDetailTreeMode, 0);
  EXPECT_EQ(doc.m_byProjectFlag, 0);
  EXPECT_FALSE(doc.m_bRegenLayerTree);
}

TEST(KsarDoc, NewDocumentResetsTheFlagsAndMakesTheFixedLayersOnce)
{
  ShellEnvironment env;
  CKsarDoc doc;
  int nClears = 0;
  COrbentStd* pCurrent = nullptr;
  CDocFrameHooks hooks;
  hooks.fnGetLayerTreeWnd = [] { return reinterpret_cast<HWND>(0x1234); };
  hooks.fnSetCurrentOrbent = [&](COrbentStd* p) { pCurrent = p; };
  hooks.fnClearTrees = [&] { ++nClears; };
  doc.SetFrameHooks(hooks);
  doc.m_bProjectReady = TRUE;
  doc.m_byProjectFlag = 7;
  doc.m_nDetailTreeMode = 2;

  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_FALSE(doc.m_bProjectReady);
  EXPECT_EQ(doc.m_byProjectFlag, 0);
  EXPECT_EQ(doc.m_nDetailTreeMode, 0);
  EXPECT_EQ(nClears, 2);
  EXPECT_EQ(pCurrent, doc.m_pOrbentStd);
  CCmdManage* pManage = doc.m_pOrbentStd->GetCmdManage();
  EXPECT_EQ(pManage->GetParentForAction(), reinterpret_cast<HWND>(0x1234));
  // "현황" with five children, "Line" and "Face", the two surface items' "Exterior" and "Interior"
  // and the five ground items under "지반정보": the whole fixed table, made once.
  EXPECT_EQ(pManage->GetMapItem().GetCount(), kOrbentFixedLtCount);
  EXPECT_EQ(pManage->GetRootItem()->GetChildCount(), 3);
  EXPECT_EQ(pManage->GetLtCurrentLine(), doc.m_pOrbentStd->GetLtLineItem());
  EXPECT_EQ(pManage->GetLtCurrentFace(), doc.m_pOrbentStd->GetLtFaceItem());
  EXPECT_EQ(pManage->GetLtCurrentLine()->GetLtName(), "Line");
}

TEST(KsarDoc, DestroysEveryObjectWithoutFollowingLinks)
{
  // Under the sanitizer a destructor that followed a deleted object's link fails here.
  ShellEnvironment env;
  auto pDoc = std::make_unique<CKsarDoc>();
  pDoc->OnNewDocument();
  CVectorArray points;
  points.Add(CVector(0, 0, 0));
  points.Add(CVector(10, 5, 0));
  pDoc->m_pOrbentStd->MakePolyLine(points, nullptr, "경계", 1);
  pDoc->m_pDataStd->AddTempObj();
  pDoc->m_pOutDrawingOptionStd->MakeDrawingOption(-1);
  pDoc.reset();
  SUCCEED();
}

TEST(KsarDoc, TheLinksForwardToTheDocumentsOwnObjectsAlsoAfterALoad)
{
  ShellEnvironment env;
  CKsarDoc doc;
  doc.OnNewDocument();
  doc.m_pDataStd->AddTempObj();
  doc.m_pDataStd->AddTempObj();
  doc.GetQuantityLink().MakeTmpOutBMObj();
  EXPECT_EQ(doc.m_pOutBMStd->GetTempOutBMSize(), 2) << "one quantity object per site";
  EXPECT_EQ(doc.GetQuantityLink().GetOutBMDlg(), nullptr) << "no report dialog yet";
  doc.GetDrawingOptionLink().MakeDrawingOption(-1);
  EXPECT_EQ(doc.m_pOutDrawingOptionStd->GetDrawingOptionSize(), 2) << "one option record per site";
  doc.GetDrawingOptionLink().SetCurrentStructure(1);
  EXPECT_EQ(doc.GetDrawingOptionLink().GetCurrentStructure(), 1);
  EXPECT_FALSE(doc.GetDrawingOptionLink().RunOptionSheet()) << "an unscripted sheet is cancelled";
  doc.SetModifiedFlag(FALSE);
  {
    CScopedModalScript ok(0, [](CDialogDriver& driver) { driver.Ok(); });
    EXPECT_TRUE(doc.GetDrawingOptionLink().RunOptionSheet());
  }
  EXPECT_TRUE(doc.IsModified()) << "the sheet's OK marks the document modified";

  doc.LoadProjectFile(doc.BuildProjectFile());
  doc.SetModifiedFlag(FALSE);
  doc.m_pOutDrawStd->NotifyDocumentModified();
  EXPECT_TRUE(doc.IsModified()) << "the loaded drawing set's dialogs mark the document modified";
  EXPECT_EQ(doc.GetDrawingOptionLink().GetCurrentStructure(), 0)
      << "a loaded project starts on its first site";
  doc.m_pOutBMStd->InitTmpOutBMObj();
  doc.GetQuantityLink().MakeTmpOutBMObj();
  EXPECT_EQ(doc.m_pOutBMStd->GetTempOutBMSize(), 2) << "the link follows the loaded take-off";
  EXPECT_EQ(&doc.GetInputLink().GetDialogByMenuID(12001)->GetDialog(),
            doc.m_pInputStd->GetDialogByMenuID(12001));
}
