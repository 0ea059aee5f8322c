// KsarMakeSamples: writes the four sample projects "Sample1.nvk" ... "Sample4.nvk" into a folder,
// each made as a user makes it: the site list page's quick-input generation from a record (the
// ground surfaces, the outline faces, the geological columns and strata, the walls, the support
// levels, the wales and the supports), then the side piles on the side-pile page, the
// design sections across the pit on the analysis-section page and the earthwork sections on the
// earthwork page. Keys follow a fixed sequence, so the files are the same on every build.
// Usage: KsarMakeSamples <folder>
#include "Document/KsarDoc.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "AnalysisSection/InputFemSection01.h"
#include "Commands/DesignSectionAction.h"
#include "Commands/EarthWorkSection.h"
#include "QuantityEntry.h"
#include "Ground/KsarGeologicColSec.h"
#include "KsarInputStd.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "StructureLayout/Deck/InputLiningUtility.h"
#include "StructureLayout/InputLayoutSidePile.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Script/DialogDriver.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Wall/KsarRetainingWall.h"
#include "Site/KsarObj.h"

#include "BoringData.h"
#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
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
constexpr UINT kSidePilePage = 12012;
constexpr UINT kEarthworkPage = 12042;
constexpr UINT kSectionPage = 12050;
// The pages the quick input's Apply marks done.
constexpr UINT kFirstWorkflowPage = 12001;
constexpr UINT kLastQuickInputPage = 12015;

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
  const char* pszSidePile;         // the side piles' section
  double dSidePileSpacing;         // mm
  double dLagging;                 // timber lagging thickness (m)
  double dEmbedment;               // of the side piles below the excavation bottom (mm)
  std::vector<double> arrSections; // plan y (m) of the design sections across the pit
};

// A layer of the samples' ground, in the stored units (tonf, m).
struct CSampleLayer
{
  const char* pszName;
  LONG nSoilCode;
  LONG nNValue;
  double dDepth; // of the layer's bottom below the ground surface
  double dGammaT;
  double dGammaSub;
  double dCohesion;
  double dPhi;
  double dKs;
  double dFriction; // skin friction (tonf/m²)
};

// The ground of an urban site in Korean practice: silty sand over weathered soil, weathered rock
// and soft rock, with the usual design values (N, γt and γsub in tonf/m³, c in tonf/m², φ in
// degrees, Ks in tonf/m³: 2 000 tonf/m³ = 20 MN/m³).
const CSampleLayer kLayers[] = {
    {"실트질 모래", 2, 12, 5.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0}, // loose to medium
    {"풍화토", 15, 35, 10.0, 1.9, 1.0, 1.0, 32.0, 3000.0, 4.0},    // dense
    {"풍화암", 8, 50, 16.0, 2.0, 1.0, 3.0, 33.0, 6000.0, 8.0},     // N 50/10
    {"연암", 9, 50, 40.0, 2.3, 1.3, 10.0, 35.0, 15000.0, 15.0},
};

// H-300 side piles at 1.8 m (1.5 m in the deep pit) with 10 cm lagging (12 cm); embedment
// about half the excavation depth in soil, less where the toe stands in rock.
constexpr const char* kSidePileH300 = "H-300x300x10x15";
const CSample kSamples[] = {
    {"건축(1st)",
     "건축 1공구",
     kTwoSided,
     8.0,
     24.0,
     16.0,
     {{2.5, kStrut}, {3.0, kStrut}},
     kSidePileH300,
     1800.0,
     0.10,
     4000.0,
     {0.0}},
    {"건축(2nd)",
     "건축 2공구",
     kOneSided,
     9.0,
     30.0,
     12.0,
     {{2.5, kAnchor}, {3.0, kAnchor}},
     kSidePileH300,
     1800.0,
     0.10,
     4500.0,
     {0.0}},
    {"지하차도",
     "지하차도 본선",
     kTwoSided,
     10.0,
     80.0,
     20.0,
     {{2.0, kStrut}, {3.5, kStrut}},
     kSidePileH300,
     1800.0,
     0.10,
     5000.0,
     {-20.0, 20.0}},
    {"지하철",
     "지하철 정거장",
     kTwoSided,
     20.0,
     40.0,
     22.0,
     {{3.0, kStrut}, {5.0, kStrut}, {5.0, kStrut}},
     kSidePileH300,
     1500.0,
     0.12,
     6000.0,
     {0.0}},
};

// The page of the menu id made current and its window made (hidden from no one: the pages run
// without a frame), as the input pane shows it.
template <class T> T* OpenPage(CKsarInputStd& input, UINT nMenuId)
{
  auto* pPage = input.GetDialogAs<T>(nMenuId);
  if (!pPage)
    return nullptr;
  if (input.GetCurrentDialog() && input.GetCurrentDialog() != pPage)
    input.HideDialog();
  input.SetCurrentDialog(pPage);
  input.SetCurrentInputMenuID(nMenuId);
  if (!pPage->GetSafeHwnd() && !pPage->Create(pPage->GetIDD(), nullptr))
    return nullptr;
  pPage->ShowWindow(SW_SHOW);
  return pPage;
}

// Every wall's side piles get the sample's section, spacing and embedment, entered in the per-wall
// table and applied to the walls in 3-D; its wall type the same spacing and the lagging thickness.
BOOL SetSidePiles(CKsarInputStd& input, CKsarObj& site, const CSample& sample)
{
  auto* pPage = OpenPage<CInputLayoutSidePile>(input, kSidePilePage);
  if (!pPage)
    return FALSE;
  for (const CInputLayoutSidePile::CWallRow& row : pPage->GetWallRows())
    if (CKsarDBRetainingWall* pType = site.GetRetainingWall(row.strKey)->GetDBDataLast())
    {
      pType->m_dSpace = sample.dSidePileSpacing / 1000.0;
      pType->m_dThick = sample.dLagging;
    }
  CString strSpacing, strEmbed;
  strSpacing.Format("%.0f", sample.dSidePileSpacing);
  strEmbed.Format("%.0f", sample.dEmbedment);
  CGridDriver grid(&pPage->m_Grid);
  for (int r = 0; r < static_cast<int>(pPage->GetWallRows().size()); ++r)
  {
    if (!grid.Edit(r + 2, 1, sample.pszSidePile) || !grid.Edit(r + 2, 2, strSpacing) ||
        !grid.Edit(r + 2, 4, strEmbed))
      return FALSE;
    // "3D 적용": the wall is built again with its new embedment.
    if (!pPage->GetWallRows()[static_cast<std::size_t>(r)].nApply3D && !grid.Check(r + 2, 5))
      return FALSE;
  }
  return CDialogDriver(*pPage).Click(IDC_BUTTON_APPLY);
}

// The design sections across the pit, each placed by the page's section command from two points
// beyond the walls, as a user picks them; the command builds each section from the members it meets.
BOOL PlaceDesignSections(CKsarInputStd& input, CKsarObj& site, const CSample& sample)
{
  auto* pPage = OpenPage<CInputFemSection01>(input, kSectionPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  const double dHalf = sample.nSiteKind == kOneSided ? 5.0 : sample.dWidth / 2.0 + 3.0;
  for (double y : sample.arrSections)
  {
    pPage->ExecuteActionAA();
    auto* pAction = dynamic_cast<CCmdActDesignSec*>(pManage->GetCurAction());
    if (!pAction)
      return FALSE;
    pAction->OnPickPoint(CVector(-dHalf, y, 0.0));
    pAction->OnPickPoint(CVector(dHalf, y, 0.0));
  }
  return site.GetDesignSecSize() == static_cast<LONG>(sample.arrSections.size());
}

// Every analysed side's ground constants, as the user enters them on the excavation-stage page's
// ground tab from the borings: the layers down from the wall top at the ground surface.
void EnterSoilLayers(CKsarObj& site)
{
  for (LONG g = 0; CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g); ++g)
  {
    CKsarSoilElasticAnalySis& in = *pInput;
    for (CDoubleArray* p : {&in.m_arrN, &in.m_arrDepth, &in.m_arrGammaT, &in.m_arrGammaSub, &in.m_arrCohesion,
                            &in.m_arrPhi, &in.m_arrKs, &in.m_arrFriction})
      p->RemoveAll();
    in.m_arrSoilName.RemoveAll();
    in.m_arrLayerChange.RemoveAll();
    for (const CSampleLayer& layer : kLayers)
    {
      in.m_arrSoilName.Add(layer.pszName);
      in.m_arrN.Add(static_cast<double>(layer.nNValue));
      in.m_arrDepth.Add(layer.dDepth);
      in.m_arrGammaT.Add(layer.dGammaT);
      in.m_arrGammaSub.Add(layer.dGammaSub);
      in.m_arrCohesion.Add(layer.dCohesion);
      in.m_arrPhi.Add(layer.dPhi);
      in.m_arrKs.Add(layer.dKs);
      in.m_arrFriction.Add(layer.dFriction);
      in.m_arrLayerChange.Add("");
    }
  }
}

// Earthwork sections across the pit every quarter of its length, made by the earthwork page's
// command, with their quantity data, then the page's Apply.
BOOL PlaceEarthworkSections(CKsarInputStd& input, const CSample& sample)
{
  auto* pPage = OpenPage<CInputLiningUtility>(input, kEarthworkPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  pPage->ExecuteActionAA();
  auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(pManage->GetCurAction());
  if (!pAction)
    return FALSE;
  const double dHalf = sample.nSiteKind == kOneSided ? 8.0 : sample.dWidth / 2.0 + 5.0;
  std::vector<std::pair<CVector, CVector>> segments;
  std::vector<double> stations;
  for (int i = 1; i <= 3; ++i)
  {
    const double dStation = sample.dLength * i / 4.0;
    const double y = dStation - sample.dLength / 2.0;
    segments.emplace_back(CVector(-dHalf, y, 0.0), CVector(dHalf, y, 0.0));
    stations.push_back(dStation);
  }
  for (CSmartPieceEarthWorkSec* pPiece : pAction->CreatePieceEarthWorkSec(segments, stations))
    pAction->SyncAnalysisGroundInfo(*pPiece);
  pAction->SetLinkNumAll();
  pAction->FinishAction();
  if (quantity_entry::GetTempOutBMObjSize(input.GetOutBMStd()) == 0)
    quantity_entry::MakeTmpOutBMObj(input.GetOutBMStd());
  pPage->CheckBMData(0);
  return CDialogDriver(*pPage).Click(IDC_BUTTON_APPLY);
}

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
  // What the page's Apply does after the generation.
  pInput->SetUseFlagRange(kFirstWorkflowPage, kLastQuickInputPage);
  pInput->OpenWorkflowPages();
  if (!SetSidePiles(*pInput, site, sample) || !PlaceDesignSections(*pInput, site, sample) ||
      !PlaceEarthworkSections(*pInput, sample))
    return FALSE;
  EnterSoilLayers(site);
  pInput->HideDialog();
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
