// KsarMakeSamples: writes the four sample projects "Sample1.nvk" ... "Sample4.nvk" into a folder,
// each made by the site list page's quick-input generation from a record: the ground surfaces,
// the outline faces, the geological columns and strata, the walls, the support levels, the wales
// and the supports. Keys follow a fixed sequence, so the files are the same on every build.
// Usage: KsarMakeSamples <folder>
#include "Document/KsarDoc.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "KsarInputStd.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Script/DialogDriver.h"
#include "Site/KsarObj.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Guid.h"
#include "MessageBox.h"
#include "VxRenderWnd.h"

#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

namespace
{

// Support kinds of a level in the quick-input record.
constexpr LONG kStrut = 0;
constexpr LONG kAnchor = 1;
// Site kinds of the record.
constexpr LONG kOneSided = 0;
constexpr LONG kTwoSided = 1;
constexpr UINT kSiteListPage = 12007;

struct CSampleLevel
{
  double dSpacing; // below the level above (m)
  LONG nKind;
};

struct CSample
{
  const char* pszProject;
  const char* pszSite;
  LONG nSiteKind;
  double dDepth;
  double dLength;
  double dWidth;
  std::vector<CSampleLevel> levels;
};

// A layer of the samples' ground, in the stored units (tonf, m).
struct CSampleLayer
{
  LONG nSoilCode;
  LONG nNValue;
  double dDepth; // of the layer's bottom below the ground surface
  double dGammaT;
  double dGammaSub;
  double dCohesion;
  double dPhi;
  double dKs;
};

// Silty sand, weathered rock and soft rock, the rock below every sample's excavation.
const CSampleLayer kLayers[] = {
    {2, 15, 6.0, 1.8, 0.9, 0.0, 30.0, 2000.0},
    {8, 50, 14.0, 2.0, 1.0, 3.0, 33.0, 5000.0},
    {9, 50, 40.0, 2.3, 1.3, 10.0, 35.0, 10000.0},
};

const CSample kSamples[] = {
    {"건축(1st)", "건축 1공구", kTwoSided, 8.0, 24.0, 16.0, {{2.5, kStrut}, {3.0, kStrut}}},
    {"건축(2nd)", "건축 2공구", kOneSided, 9.0, 30.0, 12.0, {{2.5, kAnchor}, {3.0, kAnchor}}},
    {"지하차도", "지하차도 본선", kTwoSided, 10.0, 80.0, 20.0, {{2.0, kStrut}, {3.5, kStrut}}},
    {"지하철", "지하철 정거장", kTwoSided, 20.0, 40.0, 22.0, {{3.0, kStrut}, {5.0, kStrut}, {5.0, kStrut}}},
};

// The sample made in a fresh document and saved under strPath; FALSE when a step failed.
BOOL WriteSample(const CSample& sample, const CString& strPath)
{
  CKsarDoc doc;
  doc.OnNewDocument();
  CKsarDataStd& root = *doc.m_pDataStd;
  CKsarInputStd* pInput = doc.m_pInputStd;
  if (!pInput)
    return FALSE;
  // The pages render into a window without a display.
  CVxRecordingRenderWnd render;
  render.m_pVxManage = doc.m_pOrbentStd->GetCmdManage();
  pInput->OnChangeRender(&render);
  pInput->m_nCurTempObj = 0;

  root.m_strProject[0] = sample.pszProject;
  // The page as the input pane shows it, without a frame around it.
  auto* pPage = pInput->GetDialogAs<CInputBaseComposition>(kSiteListPage);
  if (!pPage)
    return FALSE;
  pInput->SetCurrentDialog(pPage);
  pInput->SetCurrentInputMenuID(kSiteListPage);
  if (!pPage->Create(pPage->GetIDD(), nullptr))
    return FALSE;
  pPage->ShowWindow(SW_SHOW);
  // The page's first opening in a project made its site.
  if (root.GetTempObjSize() != 1)
    return FALSE;
  CKsarObj& site = *root.GetTempObj(0);
  site.SetName(sample.pszSite);
  CDialogDriver driver(*pPage);
  if (!driver.Check(IDC_COMPOSITION_WIZARD, 1))
    return FALSE;

  CKsarEasyBaseTempConst& record = *site.GetEasyBaseTempConst();
  record.m_nTempType = sample.nSiteKind;
  record.m_nTypeRetWall = 0; // H-pile with lagging
  record.m_dELTop = 10.0;
  record.m_dDepth = sample.dDepth;
  record.m_dLength = sample.dLength;
  record.m_dWidth = sample.dWidth;
  record.m_bWater = 1;
  record.m_dDepthWater = 3.0;
  record.m_xyArrSppStep.RemoveAll();
  for (const CSampleLevel& level : sample.levels)
    record.m_xyArrSppStep.Add(CDPoint(level.dSpacing, static_cast<double>(level.nKind)));
  // Soil over weathered and soft rock, each layer with the values the page's layer grid asks for.
  CKsarGeologicColSec& column = *record.GetGeoColSec();
  column.MakeBoring(static_cast<LONG>(std::size(kLayers)));
  for (LONG i = 0; i < column.GetSizeBoring(); ++i)
  {
    const CSampleLayer& from = kLayers[i];
    CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(i);
    layer.m_nSoilCode = from.nSoilCode;
    layer.m_nType = CKsarDataStd::GetBoringType(from.nSoilCode);
    layer.m_nNValue = from.nNValue;
    layer.m_dDepth = from.dDepth;
    layer.m_dFrictionAngle = from.dPhi;
    BoringSoilValue(layer, EBoringSoilValue::GammaT) = from.dGammaT;
    BoringSoilValue(layer, EBoringSoilValue::Cohesion) = from.dCohesion;
    BoringSoilValue(layer, EBoringSoilValue::Ks) = from.dKs;
    column.m_dArrGammaSub[i] = from.dGammaSub;
  }
  pPage->GenerateEasyInput();
  pInput->OnChangeRender(nullptr);
  doc.SetModifiedFlag(FALSE);
  return doc.OnSaveDocument(strPath);
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: KsarMakeSamples <folder>\n";
    return 2;
  }
  SetGuidTestSequence(true, 1);
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  int nIndex = 0;
  for (const CSample& sample : kSamples)
  {
    CString strPath;
    strPath.Format("%s/Sample%d.nvk", argv[1], ++nIndex);
    if (!WriteSample(sample, strPath))
    {
      std::cerr << "KsarMakeSamples: " << strPath.GetString() << " could not be made\n";
      return 1;
    }
  }
  return 0;
}
