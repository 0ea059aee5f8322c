// The reviewed list of unstored fields of the persistent classes.
#include "UnstoredFields.h"

namespace ksar::test {
namespace {

constexpr const char* kOwner = "link to the owning catalogue, root or site, set again after load";
constexpr const char* kTakeOff = "working list of the last take-off or drawing, rebuilt before every use";
constexpr const char* kScratch = "scratch record of the section lookups, filled anew by every lookup";
constexpr const char* kPageText = "display text of a page, set by the page from the stored fields";
constexpr const char* kVerdict = "check verdict, recomputed by the design check";
constexpr const char* kSelection = "current entry of a page's list, chosen again when the page opens";
constexpr const char* kDesign = "in memory only by the format: no stored place, no page stores into it";
constexpr const char* kUnread =
    "read by no operation of the program: kept by construction and copies, no stored place";
constexpr const char* kWork = "work value of one operation, never read after it";

// The shared utility library has no rows: its matrix blocks and owned arrays store every field.
// clang-format off
const std::vector<UnstoredField> kFields = {
    // Member catalogue
    {"CKsarDBDataStd", "m_sArrSoilWallKind", "the seven wall-kind names, made by the constructor"},
    {"CKsarDBDataStd", "m_pDoc", "link to the owning document, set by the program after construction"},
    {"CKsarDBDataStd", "m_nUnitType", "copy of the project root's stored unit system, written by the root's SetStringUnitType"},
    {"CKsarDBLists", "m_pOwner", kOwner},
    {"CKsarDBLists", "m_pCatalogue", "the catalogue object itself, set by its constructor"},
    {"CKsarDBLists", "m_arrImsi", "ten built-in sample pier cases made by the defaults; nothing edits them"},
    {"CKsarDBSectionLookups", "m_DBControl", "the section database connection, opened by the catalogue"},
    {"CKsarDBSectionLookups", "m_pCalcBeam", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcTieRod", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcBolt", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcSheetPile", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcWire", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcOBeam", kScratch},
    {"CKsarDBSectionLookups", "m_pCalcEarthWall", "working copy of the wall reinforcement popup; the wall type it edits stores the values"},
    {"CKsarDBSectionLookups", "m_pCalcCIP", "working copy of the wall reinforcement popup; the wall type it edits stores the values"},
    {"CKsarDBComboLists", "m_nSelStrut", kSelection},
    {"CKsarDBComboLists", "m_nSelMidPileStiffner", kSelection},
    {"CKsarDBComboLists", "m_nSelStrutStiffHor", kSelection},
    {"CKsarDBComboLists", "m_nSelStrutStiffVer", kSelection},
    {"CKsarDBComboLists", "m_nSelTMidPile", kSelection},
    {"CKsarDBComboLists", "m_nSelStrutBracing", kSelection},
    {"CKsarDBComboLists", "m_nSelHwata", kSelection},
    {"CKsarDBComboLists", "m_nSelAnchor", kSelection},
    {"CKsarDBComboLists", "m_nSelRaker", kSelection},
    {"CKsarDBComboLists", "m_nSelRakerPile", kSelection},
    {"CKsarDBComboLists", "m_nSelTieRod", kSelection},
    {"CKsarDBComboLists", "m_nSelRockBolt", kSelection},
    {"CKsarDBComboLists", "m_nSelSoilNail", kSelection},
    {"CKsarDBComboLists", "m_nSelBokgong", kSelection},
    {"CKsarDBComboLists", "m_nSelJuhyeung", kSelection},
    {"CKsarDBComboLists", "m_nSelBearing", kSelection},
    {"CKsarDBComboLists", "m_nSelPieceBracket", kSelection},
    {"CKsarDBComboLists", "m_nSelSoilWall", kSelection},
    {"CKsarDBComboLists", "m_nSelSoilWallMix", kSelection},
    {"CKsarDBComboLists", "m_nSelWelding", kSelection},
    {"CKsarDBComboLists", "m_nSelBolting", kSelection},
    {"CKsarDBComboLists", "m_nSelBogeoli", kSelection},
    {"CKsarDBComboLists", "m_nSelGrouting", kSelection},
    {"CKsarDBComboLists", "m_nSelUBolt", kSelection},
    {"CKsarDBComboLists", "m_nSelBokBracing", kSelection},
    {"CKsarDBComboLists", "m_nSelLMidPile", kSelection},
    {"CKsarDBComboLists", "m_nSelMidPileStiffner2", kSelection},
    {"CKsarDBComboLists", "m_nSelMidPileBracing", kSelection},
    {"CKsarDBComboLists", "m_nSelSidePileBracing", kSelection},
    {"CKsarDBRetainingWall", "m_strSlurryName", "fixed section text of side-pile kind 3, never edited"},
    {"CKsarDBMixSoilWallDB", "m_pOwner", kOwner},
    {"CKsarDBMixSoilWallDB", "m_pTempBeam", kScratch},
    {"CKsarDBMixSoilWallDB", "m_strValue", "fixed text \"-\", never edited"},
    {"CKsarDBCIP", "m_pRebarMain", "rebar object of the concrete library, set by nothing; the stored bar numbers describe the bars"},
    {"CKsarDBCIP", "m_pRebarTie", "rebar object of the concrete library, set by nothing; the stored bar numbers describe the bars"},
    {"CKsarDBGrouting", "m_pOwner", kOwner},
    {"CDBGroutingSystem", "m_strDiaText", "diameter text of the built-in rows, read by nothing; the stored diameter is the value used"},
    {"CKsarDBMainGirder", "m_pOwner", kOwner},
    {"CKsarDBRockBolt", "m_pOwner", kOwner},
    {"CKsarDBPS2Wale", "m_pOwner", kOwner},
    {"CKsarDBAnchor", "m_pOwner", kOwner},
    {"CKsarDBWeldingJoint", "m_pOwner", kOwner},
    {"CKsarDBWeldingJoint", "m_arrBM", kTakeOff},
    {"CKsarDBBoltingJoint", "m_pOwner", kOwner},
    {"CKsarDBBoltingJoint", "m_arrBM", kTakeOff},
    {"CKsarDBPieceBracket", "m_strColumnText", "fixed label of combo position 0, never edited"},
    {"CKsarDBPieceBracket", "m_nBeamIndex", "combo position of the section name, recomputed by the catalogue after load"},
    {"CKsarDBUBolt", "m_pOwner", kOwner},
    {"CKsarDBUBolt", "m_arrBM1", kTakeOff},
    {"CKsarDBUBolt", "m_arrBM2", kTakeOff},
    {"CKsarDBStiffener", "m_pOwner", kOwner},
    {"CKsarDBMidPile", "m_pOwner", kOwner},
    {"CKsarDBHwata", "m_pOwner", kOwner},
    {"CKsarDBHwata", "m_sArrPlateSize", kTakeOff},
    {"CKsarDBHwata", "m_vArrPlateSize", kTakeOff},
    {"CKsarDBHwata", "m_nStrutType", kTakeOff},
    {"CKsarDBBracket", "m_strNote", "fixed label of the same-section option; the option, m_bSameAsStrut, is stored"},
    {"CKsarDBStrut", "m_pOwner", kOwner},
    {"CKsarDBRaker", "m_sArrPlateSize", kTakeOff},
    {"CKsarDBRaker", "m_vArrPlateSize", kTakeOff},
    {"CKsarDBRakerPile", "m_sArrPlateSize", kTakeOff},
    {"CKsarDBRakerPile", "m_vArrPlateSize", kTakeOff},
    // Project model
    {"CKsarSmartData", "m_pTwin, m_pTempObj, m_pMapParent", "links to the twin, the site and the owner map, set again after load"},
    {"CKsarDanmyunStand", "m_pTempObj", kOwner},
    {"CKsarDanmyunStand", "m_strStandKey", "strut or pile a middle-pile or bracket stand came from, set when the section adds it; no check result depends on it"},
    {"CKsarDanmyunUtility", "m_pTempObj", kOwner},
    {"CKsarDanmyunUtility", "m_nBound", "boundary flag of the section sync, set again by the next sync; the stored draw flag keeps what it decided"},
    {"CKsarDanmyunMiddleZone", "m_pTempObj", kOwner},
    {"CKsarDanmyun", "m_pTempObj", kOwner},
    {"CKsarDanmyun", "m_dRefSize", kUnread},
    {"CKsarDanmyun", "m_nOption", kUnread},
    {"CKsarDanmyun", "m_strName", kUnread},
    {"CKsarDanmyun", "m_arrPoint", kUnread},
    {"CKsarDanmyun", "m_strText", kUnread},
    {"CKsarDanmyun", "m_strOK", "verdict of the deck design page, written again by its check"},
    {"CKsarDanmyun", "m_strNG", kUnread},
    {"CKsarDanmyun", "m_nFlag35", kUnread},
    {"CKsarDanmyun", "m_nFlag36", kUnread},
    {"CKsarDanmyun", "m_arrPoint38", kUnread},
    {"CKsarBearingBeamDesign", "m_strResult1", kVerdict},
    {"CKsarBearingBeamDesign", "m_strResult2", kVerdict},
    {"CKsarDanmyunRegularLinning", "m_nSpare", kUnread},
    {"CKsarDanmyunRegularLinning", "m_arrValue", kUnread},
    {"CKsarSoilAnalysisBody", "m_pTempObj", kOwner},
    {"CKsarSoilAnalysisBody", "m_arrTDM", "analysis models, rebuilt by the calculation before every run"},
    {"CKsarSoilAnalysisBody", "m_arrConTDM", "analysis models, rebuilt by the calculation before every run"},
    {"CKsarMapSoilAnalysis", "base part: m_strName, m_strGroupName, m_dBetaAngle, m_nCardinalPoint", "the record holds no base part: its keys come back from the stored keys, and the section's name is its own stored m_strSectionName"},
    {"CKsarAnalysisSoilInfo", "m_nTemp", kUnread},
    {"CKsarLMidPile", "m_strCheckResult", kVerdict},
    {"CKsarLMidPile", "m_strKeyLinning2", "the deck's key a second time, set by the layout beside the stored deck key; read by no operation"},
    {"CKsarLMidPile", "m_strValue23", kUnread},
    {"CKsarLMidPile", "m_strValue26", kUnread},
    {"CKsarBearingBeam", "m_strSelect, m_strSttMember, m_strSttKind", kPageText},
    {"CKsarBearingBeam", "m_strOK, m_strNG, m_strValue27", kUnread},
    {"CKsarLinning", "m_strPosChoice", kSelection},
    {"CKsarLinning", "m_nValue39", kUnread},
    {"CKsarLinning", "m_strValue40", kUnread},
    {"CKsarLinning", "m_strOK, m_strNG", kUnread},
    {"CKsarLinning", "m_strSelMode", kUnread},
    {"CKsarLinning", "m_nValue54", kUnread},
    {"CKsarMainGirder", "m_bMeetRetWall, m_nMeetRetWall", "wall crossings of the girder, set by the site before every take-off"},
    {"CKsarGirderBracing", "m_strText", "working text, only constructed; neither copied nor stored"},
    {"CKsarSoilInformatinAtRet", "m_dValue1, m_dValue2", "working values of the wall's soil regions"},
    {"CKsarRetainingWall", "m_arrAddDistStt, m_arrAddDistEnd", "working lists of the segments' additions"},
    {"CKsarRetainingWall", "m_arrEarthInfo, m_arrWaterInfo", "regions of the wall face, rebuilt from the ground model"},
    {"CKsarSppStep", "m_arrWorkRecord1 ... m_arrPolygon", kTakeOff},
    {"CKsarTieCable", "m_dStation", "alignment station the placement command notes; nothing reads it, the stored end points place the cable"},
    {"CKsarRakerBase", "m_bOneSetup", "no page or command sets it and nothing reads it"},
    {"CKsarHStiffner", "SetDBMatBeam's section name", "not a field: the setter keeps only the size kind it implies, which is stored"},
    {"CKsarStrutBracing", "m_strName", "the format writes an empty text in its place; no page or command sets it"},
    {"CKsarVBracing", "m_pOwnTempObj", "retired record, read and dropped by the site; nothing sets the link"},
    {"CKsarVBracing", "CKsarSmartData part", "retired record without a base part in its format"},
    {"CKsarSelect", "m_nFlag, m_dWork, m_bFirstLine, m_nIndex", "selection state of a page's pick"},
    {"CKsarSupportingStepPlane", "m_pSppStep", kOwner},
    {"CKsarObj", "m_arrSelectBokgong, m_arrSelectStand, m_arrSelectSingleStand", "selection state of a page's pick"},
    {"CKsarObj", "m_arrDetail2, m_arrDrawingNote, m_arrWorkObj, m_arrPolygon, m_arrPolygon2", kTakeOff},
    {"CKsarTogongDanmyun", "m_vArrBoundary", "outline of the section's 3-D entity, set by the earthwork page when it places the entity; until it is set again the strata range follows the stored wall points"},
    {"CKsarGrouting", "m_arrPieceByStratum", "pieces of the zone by stratum, worked out again from the zone and the strata (CalcGroutingPosByStratum, which the take-off runs on an empty list)"},
    {"CKsarEasyBaseTempConst", "m_strText, m_arrBoring", "quick-input working data of the page"},
    {"CKsarGeologicColSec", "m_pDataStd", kOwner},
    {"CKsarObj", "m_arrJewon, m_arrJewonBuje, m_arrJewonJewon, m_arrJewonLength, m_arrJewonRakerA, m_arrJewonRakerB", kTakeOff},
    {"CKsarObj", "m_nTempState, m_nSelectIndex1, m_nSelectIndex2, m_nWorkIndex, m_nWorkCount", kWork},
    {"CKsarObj", "m_dDrawValue, m_dWorkValue1, m_dWorkValue2, m_strWorkText", kWork},
    {"CKsarObj", "m_arrTogongSoilName", "the four fixed soil-class names, set by the earthwork defaults before the areas are summed"},
    {"CKsarObj", "m_strStandKeyGeoColSec", "the stand page stores its first geological column whenever it fills its list"},
    {"CKsarObj", "m_nStandUserCount", "no page sets it; 0 lays out as many members as the spacing gives"},
    {"CKsarObj", "m_pDataStd, m_nIndex, m_pLtItem", "links to the root and the entity tree and the index in the root, set again after load"},
    {"CPolygon", "m_arrPoint", "plan outline of the plan drawings, rebuilt by every drawing"},
    {"CVxSceneData", "m_bDCEnable", "run-time switch of the scene's drawing, set before it draws"},
    {"CKsarEasyBaseTempConst", "m_pTempObj", kOwner},
    {"CKsarDataStd", "m_pDBDataStd, m_pMeshDataStd, m_pOrbentStd, m_pOutDrawStd, m_pInputStd", "links to the document's other parts, wired by the document"},
    {"CKsarDataStd", "m_MatBoltLen", "fixed bolt-length table, built by the constructor"},
    {"CKsarDataStd", "m_strUnit", "unit texts, rebuilt from the stored unit type after load"},
    {"CKsarDataStd", "m_strStructureTitle", "fixed title of the drawing sheets; no page edits it"},
    {"CKsarDataStd", "m_bImportProject", "set by the exchange-file import for the session"},
    {"CKsarDataStd", "m_nReserved45", "never read nor set"},
    {"CKsarDataStd", "m_nInputOption[19], m_nInputOption[20]", "set only by the input-option defaults that the constructor runs"},
    {"CKsarDataStd", "m_arrSkedraDetailTypeUse", kTakeOff},
    {"CKsarDataStd", "m_xyArrSheetPileDir, m_xyArrSheetPileEmpty, m_dArrSheetPileLen", "sheet-pile profile of the drawing, rebuilt by every call"},
    {"CKsarDataStd", "m_arrGeoEttExterior, m_arrGeoEttInterior", "cache of the terrain mesh's surfaces, filled from the mesh"},
    {"CKsarGeologicColSecGroup", "m_pDataStd", kOwner},
    {"CKsarStratum", "m_pDataStd", kOwner},
    {"CKsarGroundInfoWaterCell", "m_pDataStd", kOwner},
    {"CKsarGroundWaterLevel", "m_pDataStd", kOwner},
    {"CKsarGroundInfoStratumCell", "m_pDataStd", kOwner},
    {"CTempJewon", "take-off and quantity lines", kTakeOff},
    {"CGroutingSortBM", "every field", "grouting quantity record the take-off fills and empties; its Serialize stores nothing"},
    {"CKsarLine", "every field", "short-lived geometry value, never stored"},
};
// clang-format on

} // namespace

const std::vector<UnstoredField>& GetUnstoredFields()
{
  return kFields;
}

bool IsUnstoredField(std::string_view className, std::string_view fieldName)
{
  for (const UnstoredField& f : kFields)
    if (className == f.m_szClass && fieldName == f.m_szField)
      return true;
  return false;
}

} // namespace ksar::test
