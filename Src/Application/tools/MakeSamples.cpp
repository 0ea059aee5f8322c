// KsarMakeSamples: writes the four sample projects "Sample1.nvk" ... "Sample4.nvk" into a folder,
// each made as a user makes it: the raker blocks on the raker-pile type page (where the sample has
// rakers), the site list page's quick-input generation from a record (the ground surfaces, the
// outline faces, the geological columns and strata, the walls, the support levels, the wales and
// the supports), the far boring's log (where the ground changes along the site), then the side
// piles on the side-pile page, the middle piles
// under the struts on the middle-pile page, the road deck on the deck pages (where the sample has
// one), the design sections across the pit on the analysis-section page, the deck's design data on
// the deck design page, the earthwork sections on the earthwork page and every side's recommended
// construction sequence on the construction-stage page. Keys follow a fixed
// sequence, so the files are the same on every build. Last, every side's excavation analysis runs
// through the bundled engine (from the resource folder's davor/), its deck and listing left beside the
// sample, so that the sample opens with its results.
// Usage: KsarMakeSamples <folder>
#include "Document/KsarDoc.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "AnalysisSection/InputFemSection01.h"
#include "ConstructionStage/ConstructionStageEdits.h"
#include "ConstructionStage/InputFemConstruction.h"
#include "Commands/DesignSectionAction.h"
#include "Commands/EarthWorkSection.h"
#include "Commands/GroundEntities.h"
#include "ExcavationStage/ExcavationRunEverySide.h"
#include "QuantityEntry.h"
#include "Samples/SampleDeck.h"
#include "Samples/SamplePages.h"
#include "Samples/SampleRecords.h"
#include "KsarInputStd.h"
#include "StructureLayout/Deck/InputLiningUtility.h"
#include "StructureLayout/InputLayoutMidPile.h"
#include "StructureLayout/InputLayoutSidePile.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Construction/ConstructionRecords.h"
#include "Ground/KsarGeologicColSec.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/SideSoilLayers.h"
#include "Wall/KsarRetainingWall.h"
#include "Site/KsarObj.h"
#include "Member/SmartContainers.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarEarthAnchor.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SmartMemberEntity.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Raker/KsarDBRaker.h"
#include "StructureLayout/InputLayoutWale.h"
#include "Records/Strut/KsarDBStrut.h"

#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
#include "Guid.h"
#include "MessageBox.h"
#include "Units/LengthUnits.h"
#include "VxRenderWnd.h"

#include <iostream>
#include <memory>
#include <span>
#include <vector>

namespace
{

using samples::CSampleSite;
using samples::OpenPage;

constexpr UINT kSidePilePage = 12012;
constexpr UINT kWalePage = 12014;
constexpr UINT kMidPilePage = 12017;
constexpr UINT kEarthworkPage = 12042;
constexpr UINT kSectionPage = 12050;
constexpr UINT kConstructionPage = 12053;
// The pages the quick input's Apply marks done.
constexpr UINT kFirstWorkflowPage = 12001;
constexpr UINT kLastQuickInputPage = 12015;

// The boring at the pit's far end logged again with the sample's layers there, as the boring-log
// page's Apply stores them (same layers, new depths and values), and the ground drawn again: the
// column and the stratum and water cells between the borings follow the new depths.
BOOL EnterFarBoring(CKsarInputStd& input, const CSampleSite& sample)
{
  if (sample.farBoring.empty())
    return TRUE;
  CKsarDataStd* pRoot = input.GetDataStd();
  CCmdManage* pManage = input.GetManage();
  if (!pRoot || !pManage)
    return FALSE;
  int nLogged = 0;
  for (CKsarGeologicColSec& column : SmartItems<CKsarGeologicColSec>(pRoot->m_mapGeoColSec))
    if (column.m_dY > 0.0 && column.GetSizeBoring() == static_cast<LONG>(sample.farBoring.size()))
    {
      samples::FillQuickInputColumn(column, sample.farBoring);
      ++nLogged;
    }
  CPtrList list;
  pManage->GetRootItem()->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (auto* pEtt = dynamic_cast<CSmartGroundEntity*>(static_cast<CVxEntityObj*>(list.GetNext(pos))))
    {
      pEtt->Make();
      pEtt->RecreateCallList(-1);
    }
  return nLogged == 1;
}

// Every wall's side piles get the sample's section, spacing and embedment, entered in the per-wall
// table and applied to the walls in 3-D; its wall type the same spacing and the lagging thickness.
BOOL SetSidePiles(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  auto* pPage = OpenPage<CInputLayoutSidePile>(input, kSidePilePage);
  if (!pPage)
    return FALSE;
  for (const CInputLayoutSidePile::CWallRow& row : pPage->GetWallRows())
    if (CKsarDBRetainingWall* pType = site.GetRetainingWall(row.strKey)->GetDBDataLast())
    {
      pType->m_dSpace = sample.dSidePileSpacing / kMmPerM;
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

// The member types the pages store into; null without a catalogue.
CKsarDBDefault* TypeCatalogue(CKsarInputStd& input)
{
  CKsarDBDataStd* pDBStd = input.GetDBDataStd();
  return pDBStd ? pDBStd->m_pDBDefault.get() : nullptr;
}

// The raker blocks' width as the raker-pile type page stores it, the type named by its width and
// height as the catalogue names its types, before the quick input lays the rakers out on their blocks.
BOOL SetRakerBlocks(CKsarInputStd& input, const CSampleSite& sample)
{
  if (sample.dRakerBlockWidth <= 0.0)
    return TRUE;
  CKsarDBDefault* pDB = TypeCatalogue(input);
  CKsarDBRakerPile* pType = pDB ? pDB->GetRakerPile(0) : nullptr;
  if (!pType)
    return FALSE;
  pType->m_dBlockWidth = sample.dRakerBlockWidth;
  pType->m_strName.Format("%.1f x %.1f", pType->m_dBlockWidth, pType->m_dBlockHeight);
  pDB->SetDataSaveRakerPile(0);
  return TRUE;
}

// The struts' section as the strut type page stores it: the type the quick input gave the struts
// takes the sample's section, and their entities follow.
BOOL SetStruts(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  if (!sample.pszStrut)
    return TRUE;
  CKsarDBDefault* pDB = TypeCatalogue(input);
  CCmdManage* pManage = input.GetManage();
  if (!pDB || !pManage)
    return FALSE;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
    {
      CKsarDBStrut* pType = pDB->GetStrut(strut.GetIdxDB());
      CDBMatBeam* pBeam = pType ? pType->GetBeam(0) : nullptr;
      if (!pBeam)
        return FALSE;
      if (pBeam->m_strName != sample.pszStrut)
      {
        pBeam->m_strName = sample.pszStrut;
        pDB->SetDataSaveStrut(strut.GetIdxDB());
      }
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(strut.GetKeyEtt())))
        RebuildFromMember(*pEtt);
    }
  return TRUE;
}

// The anchors' type and lengths as the support page's anchor table stores them: the type the quick
// input placed gets the sample's strand count, each level's anchors its free and bond lengths, and
// their entities follow.
BOOL SetAnchors(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  if (sample.anchors.empty())
    return TRUE;
  CKsarDBDefault* pDB = TypeCatalogue(input);
  CCmdManage* pManage = input.GetManage();
  if (!pDB || !pManage)
    return FALSE;
  for (LONG k = 0; k < site.GetSizeDataSppStep(); ++k)
  {
    CKsarSppStep& level = *site.GetDataSppStep(k);
    if (level.GetSizeDataEarthAnchor() == 0)
      continue;
    if (static_cast<std::size_t>(k) >= sample.anchors.size())
      return FALSE;
    const samples::CSampleAnchor& lengths = sample.anchors[static_cast<std::size_t>(k)];
    for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(level.m_mapEarthAnchor))
    {
      CKsarDBAnchor* pType = pDB->GetAnchor(anchor.GetIdxDB());
      if (!pType)
        return FALSE;
      if (sample.nAnchorStrands >= 2)
        pType->m_nStrandIdx = sample.nAnchorStrands - 2;
      anchor.SetLenFree(lengths.dFree);
      anchor.SetLenBond(lengths.dBond);
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(anchor.GetKeyEtt())))
        RebuildFromMember(*pEtt);
    }
  }
  return TRUE;
}

// Every wall's wales given the sample's beams and section on the wale page, level by level, and
// applied to the entities.
BOOL SetWales(CKsarInputStd& input, const CSampleSite& sample)
{
  if (!sample.pszWale)
    return TRUE;
  auto* pPage = OpenPage<CInputLayoutWale>(input, kWalePage);
  if (!pPage)
    return FALSE;
  CDialogDriver page(*pPage);
  CString strLayers;
  strLayers.Format("%d", static_cast<int>(sample.nWaleLayers));
  for (int w = 0; w < pPage->m_cbWall.GetCount(); ++w)
  {
    if (!page.SelectCombo(IDC_WALE_WALL, w))
      return FALSE;
    CGridDriver grid(&pPage->m_Grid);
    // The stretches of each level, six columns each after the level's two.
    for (int r = 2; r < pPage->m_Grid.GetRowCount(); ++r)
      for (int c = 2; c + 4 < pPage->m_Grid.GetColumnCount(); c += 6)
      {
        if (pPage->m_Grid.GetTextMatrix(r, c + 4).IsEmpty())
          continue;
        if (!grid.Edit(r, c + 2, strLayers) || !grid.Edit(r, c + 4, sample.pszWale))
          return FALSE;
      }
    if (!page.Click(IDC_BUTTON_APPLY))
      return FALSE;
  }
  return TRUE;
}

// Middle piles under every strut, as a user places them: every strut selected in the 3-D view, the
// automatic spacing (and the sample's embedment) typed on the middle-pile page and its automatic
// placement (권고안) started; the
// piles stand along each strut at the spacing from its start, one pile carrying every level above it.
BOOL PlaceMiddlePiles(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  if (sample.dMidPileSpacing <= 0.0)
    return TRUE;
  auto* pPage = OpenPage<CInputLayoutMidPile>(input, kMidPilePage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  CString strSpacing;
  strSpacing.Format("%.0f", sample.dMidPileSpacing);
  CDialogDriver page(*pPage);
  if (!page.SetText(IDC_MIDPILE_SPACING, strSpacing) || !page.KillFocus(IDC_MIDPILE_SPACING))
    return FALSE;
  if (sample.dMidPileEmbed > 0.0)
  {
    CString strEmbed;
    strEmbed.Format("%.0f", sample.dMidPileEmbed);
    if (!page.SetText(IDC_MIDPILE_EMBED, strEmbed) || !page.KillFocus(IDC_MIDPILE_EMBED))
      return FALSE;
  }
  pManage->m_mapSelected.RemoveAll();
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
      if (CVxEntityObj* pEtt = pManage->GetEtt(strut.GetKeyEtt()))
        pManage->m_mapSelected.SetAt(pEtt->GetKey(), pEtt);
  const BOOL bPlaced = page.Click(IDC_INPUT_BUTTON_BB) && site.GetSizeDataMidPile() > 0;
  pManage->m_mapSelected.RemoveAll();
  return bPlaced && page.Click(IDC_BUTTON_APPLY);
}

// The design sections across the pit, each placed by the page's section command from two points
// beyond the walls, as a user picks them; the command builds each section from the members it meets.
BOOL PlaceDesignSections(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  auto* pPage = OpenPage<CInputFemSection01>(input, kSectionPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  const double dHalf = sample.nSiteKind == samples::kOneSided ? 5.0 : sample.dWidth / 2.0 + 3.0;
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
// ground tab: its ground button takes the layers of the borings at the side (the depths where the
// strata between the borings pass the side), then the user types each layer's name and the skin
// friction the side's supports bear on: a grouted anchor body's on an anchored wall (with the
// strands' bond stress in the grout), a pile's elsewhere, and where rakers stand on blocks the
// blocks' ultimate bearing. The anchors' lock-off forces go on the support tab. FALSE when a side's
// ground has other layers than the sample's.
BOOL EnterSoilLayers(CKsarObj& site, const CSampleSite& sample)
{
  const BOOL bAnchored = sample.anchors.empty() ? FALSE : TRUE;
  const BOOL bRakers = samples::HasSampleRakers(sample);
  const std::span<const samples::CSampleLayer> layers = samples::GetSampleLayers();
  for (LONG g = 0; CKsarSoilElasticAnalySis* pInput = site.GetSoilElasticAnalySis(g); ++g)
  {
    CKsarSoilElasticAnalySis& in = *pInput;
    const CKsarAnalysisSoilInfo* pSide =
        site.GetAnalysisByElas(g) ? site.GetAnalysisSoilInfoByAna(g) : nullptr;
    if (!pSide || !SetSoilLayersFromGround(site, *pSide, in) ||
        in.m_arrDepth.GetSize() != static_cast<INT_PTR>(layers.size()))
      return FALSE;
    for (INT_PTR i = 0; i < in.m_arrDepth.GetSize(); ++i)
    {
      const samples::CSampleLayer& layer = layers[static_cast<std::size_t>(i)];
      in.m_arrSoilName[i] = layer.pszName;
      in.m_arrFriction[i] = bAnchored ? layer.dAnchorFriction : layer.dFriction;
      in.m_arrBond[i] = bAnchored ? samples::kAnchorBondStress : 0.0;
      if (bRakers)
        in.m_arrBearing[i] = layer.dBlockBearing;
    }
    CDoubleArray& prestress = in.m_arrSupportValue[samples::kAnchor][1];
    prestress.RemoveAll();
    for (const samples::CSampleAnchor& anchor : sample.anchors)
      prestress.Add(anchor.dPrestress);
  }
  return TRUE;
}

// Earthwork sections across the pit at both its ends, where an estimator puts them: the pit's
// section is the same along its length, so the two give its whole volume by the average of the end
// areas. Made by the earthwork page's command, with their quantity data, then the page's Apply.
BOOL PlaceEarthworkSections(CKsarInputStd& input, const CSampleSite& sample)
{
  auto* pPage = OpenPage<CInputLiningUtility>(input, kEarthworkPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  pPage->ExecuteActionAA();
  auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(pManage->GetCurAction());
  if (!pAction)
    return FALSE;
  const double dHalf = sample.nSiteKind == samples::kOneSided ? 8.0 : sample.dWidth / 2.0 + 5.0;
  std::vector<std::pair<CVector, CVector>> segments;
  std::vector<double> stations;
  for (const double dStation : {0.0, sample.dLength})
  {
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

// Every side's excavation analysis run through the engine, its deck and listing beside the sample's
// file, so that the sample opens with its results; FALSE when one of them ended without results.
// The reasons, and every message the runs showed, go to standard error.
BOOL AnalyseSample(CKsarDoc& doc, const CString& strPath, const CRecordingMessageBox& box)
{
  doc.SetPathName(strPath);
  const std::size_t nShown = box.Calls().size();
  BOOL bAll = TRUE;
  RunEveryExcavationSide(*doc.m_pInputStd, *doc.m_pCalcStd,
                         [&](const CKsarObj& site, LONG g, ExcavationRunResult result)
                         {
                           if (result == ExcavationRunResult::Read)
                             return;
                           std::cerr << "KsarMakeSamples: " << site.GetName().GetString() << ": analysis "
                                     << g + 1 << " ended without results (" << static_cast<int>(result)
                                     << ")\n";
                           bAll = FALSE;
                         });
  for (std::size_t i = nShown; i < box.Calls().size(); ++i)
    std::cerr << box.Calls()[i].text.GetString() << "\n";
  return bAll;
}

// Every analysed side's construction sequence, as a designer enters it on the construction-stage
// page: its "권고안" for all sides (answered Yes) gives the supports' stands; the permanent box is a
// base slab 0.8 m thick on the excavation bottom and a 0.6 m wall from there to 1 m below the ground,
// entered in the structure dialog; the recommended steps then build it up as the supports come out.
BOOL RecommendConstructionStages(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  auto* pPage = OpenPage<CInputFemConstruction>(input, kConstructionPage);
  if (!pPage)
    return FALSE;
  pPage->ApplyRecommended(TRUE, kScopeAll);
  for (LONG n = 0; site.GetAnalysisSoilInfoByAna(n); ++n)
  {
    CKsarAnaysisConstruction* pModel = site.GetConstructionByEla(n);
    if (!pModel)
      return FALSE;
    CConstructionSlab& slab = *pModel->AddSlab(-1);
    slab.m_dDepth = sample.dDepth;
    slab.m_dThick = 0.8;
    CConstructionWall& wall = *pModel->AddWall(-1);
    wall.m_dDepthTop = 1.0;
    wall.m_dDepthBottom = sample.dDepth;
    wall.m_dThick = 0.6;
  }
  pPage->ApplyRecommended(TRUE, kScopeStep);
  for (LONG n = 0; site.GetAnalysisSoilInfoByAna(n); ++n)
  {
    const CKsarAnaysisConstruction* pModel = site.GetConstructionByEla(n);
    if (!pModel || pModel->GetStepSize() == 0 || pModel->GetStandSize() == 0)
      return FALSE;
  }
  return TRUE;
}

// The sample made in a fresh document, analysed and saved under strPath; FALSE when a step failed.
BOOL WriteSample(const CSampleSite& sample, const CString& strPath, const CRecordingMessageBox& box)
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
  if (!SetRakerBlocks(*pInput, sample))
    return FALSE;
  CKsarObj* pSite = samples::GenerateQuickInputSite(*pInput, sample);
  if (!pSite)
    return FALSE;
  CKsarObj& site = *pSite;
  // What the page's Apply does after the generation.
  pInput->SetUseFlagRange(kFirstWorkflowPage, kLastQuickInputPage);
  pInput->OpenWorkflowPages();
  if (!EnterFarBoring(*pInput, sample) || !SetSidePiles(*pInput, site, sample) ||
      !SetStruts(*pInput, site, sample) || !SetAnchors(*pInput, site, sample) || !SetWales(*pInput, sample) ||
      !PlaceMiddlePiles(*pInput, site, sample) ||
      !samples::PlaceSampleDeck(*pInput, doc.m_pOrbentStd->GetCmdInput(), site, sample) ||
      !PlaceDesignSections(*pInput, site, sample) || !samples::DesignSampleDeck(*pInput, site, sample) ||
      !PlaceEarthworkSections(*pInput, sample))
    return FALSE;
  if (!EnterSoilLayers(site, sample))
  {
    std::cerr << "KsarMakeSamples: " << site.GetName().GetString()
              << ": a side's ground is not the sample's\n";
    return FALSE;
  }
  pInput->HideDialog();
  if (!AnalyseSample(doc, strPath, box))
    return FALSE;
  if (!RecommendConstructionStages(*pInput, site, sample))
  {
    std::cerr << "KsarMakeSamples: " << site.GetName().GetString() << ": no construction sequence\n";
    return FALSE;
  }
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
  auto recording = std::make_unique<CRecordingMessageBox>();
  const CRecordingMessageBox& messages = *recording;
  CScopedMessageBoxService box{std::move(recording)};
  for (const CSampleSite& sample : samples::GetSampleSites())
  {
    CString strPath;
    strPath.Format("%s/%s.nvk", argv[1], sample.pszFile);
    if (!WriteSample(sample, strPath, messages))
    {
      std::cerr << "KsarMakeSamples: " << strPath.GetString() << " could not be made\n";
      return 1;
    }
  }
  return 0;
}
