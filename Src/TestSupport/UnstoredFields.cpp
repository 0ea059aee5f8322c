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
constexpr const char* kWork = "work value of one operation, never read after it";

// The shared utility library has no rows: its matrix blocks and owned arrays store every field.
// clang-format off
const std::vector<UnstoredField> kFields = {
    // Member catalogue
    {"CKsarDBDefault", "m_pCalcBeam ... m_pCalcOBeam", kScratch},
    {"CKsarDBDefault", "m_DBControl", "the section database connection, opened by the catalogue"},
    {"CKsarDBComboLists", "m_sArrAnchorWale", "combo list rebuilt from the catalogue's records"},
    {"CKsarDBComboLists", "m_sArrUBoltAngle", "combo list rebuilt from the catalogue's records"},
    {"CKsarDBComboLists", "m_nSelStrut ... m_nSelSoilWall", kSelection},
    {"CKsarDBLists", "m_arrUBolt", "U-bolt types: made by the catalogue's defaults, not part of the stream"},
    {"CKsarDBLists", "m_arrImsi", "sample pier calculations, rebuilt by the pier page"},
    {"CKsarDBRetainingWall", "m_strSlurryName", "fixed section text of side-pile kind 3, never edited"},
    {"CKsarDBMixSoilWallDB", "m_pOwner", kOwner},
    {"CKsarDBMixSoilWallDB", "m_pTempBeam", kScratch},
    {"CKsarDBMixSoilWallDB", "m_strValue", kPageText},
    {"CKsarDBCIP", "m_pRebarMain", "rebar object of the concrete layer, set up from the stored bar data"},
    {"CKsarDBCIP", "m_pRebarTie", "rebar object of the concrete layer, set up from the stored bar data"},
    {"CKsarDBGrouting", "m_pOwner", kOwner},
    {"CDBGroutingSystem", "m_strDiaText", kPageText},
    {"CKsarDBMainGirder", "m_pOwner", kOwner},
    {"CKsarDBRockBolt", "m_pOwner", kOwner},
    {"CKsarDBPS2Wale", "m_pOwner", kOwner},
    {"CKsarDBAnchor", "m_pOwner", kOwner},
    {"CKsarDBWeldingJoint", "m_pOwner", kOwner},
    {"CKsarDBWeldingJoint", "m_arrBM", kTakeOff},
    {"CKsarDBBoltingJoint", "m_pOwner", kOwner},
    {"CKsarDBBoltingJoint", "m_arrBM", kTakeOff},
    {"CKsarDBPieceBracket", "m_strColumnText", kPageText},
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
    {"CKsarDBBracket", "m_strNote", kPageText},
    {"CKsarDBStrut", "m_pOwner", kOwner},
    {"CKsarDBRaker", "m_sArrPlateSize", kTakeOff},
    {"CKsarDBRaker", "m_vArrPlateSize", kTakeOff},
    {"CKsarDBRakerPile", "m_sArrPlateSize", kTakeOff},
    {"CKsarDBRakerPile", "m_vArrPlateSize", kTakeOff},
    // Project model
    {"CKsarSmartData", "m_pTwin, m_pTempObj, m_pMapParent", "links to the twin, the site and the owner map, set again after load"},
    {"CKsarDanmyunStand", "m_pTempObj", kOwner},
    {"CKsarDanmyunStand", "m_strStandKey", kDesign},
    {"CKsarDanmyunUtility", "m_pTempObj", kOwner},
    {"CKsarDanmyunUtility", "m_nBound", kDesign},
    {"CKsarDanmyunMiddleZone", "m_pTempObj", kOwner},
    {"CKsarDanmyun", "m_dRefSize", kDesign},
    {"CKsarDanmyun", "m_nOption", kDesign},
    {"CKsarDanmyun", "m_strName", kDesign},
    {"CKsarDanmyun", "m_arrPoint", kDesign},
    {"CKsarDanmyun", "m_strText", kDesign},
    {"CKsarDanmyun", "m_strOK", kVerdict},
    {"CKsarDanmyun", "m_strNG", kVerdict},
    {"CKsarDanmyun", "m_nFlag35", kDesign},
    {"CKsarDanmyun", "m_nFlag36", kDesign},
    {"CKsarBearingBeamDesign", "m_strResult1", kVerdict},
    {"CKsarBearingBeamDesign", "m_strResult2", kVerdict},
    {"CKsarDanmyunRegularLinning", "m_nSpare", kDesign},
    {"CKsarDanmyunRegularLinning", "m_arrValue", kDesign},
    {"CKsarSoilAnalysisBody", "m_pTempObj", kOwner},
    {"CKsarSoilAnalysisBody", "m_arrTDM", "analysis models, rebuilt by the calculation before every run"},
    {"CKsarSoilAnalysisBody", "m_arrConTDM", "analysis models, rebuilt by the calculation before every run"},
    {"CKsarAnalysisSoilInfo", "m_nTemp", kDesign},
    {"CKsarAnaysisConstruction", "m_nPeckExcav", kDesign},
    {"CKsarLMidPile", "m_strCheckResult", kVerdict},
    {"CKsarLMidPile", "m_strKeyLinning2", kDesign},
    {"CKsarBearingBeam", "m_strSelect, m_strSttMember, m_strSttKind", kPageText},
    {"CKsarBearingBeam", "m_strOK, m_strNG, m_strValue27", kVerdict},
    {"CKsarLinning", "m_strPosChoice", kSelection},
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
    {"CKsarObj", "m_arrJewon, m_arrJewonBuje, m_arrJewonJewon, m_arrJewonLength, m_arrJewonRakerA, m_arrJewonRakerB", kTakeOff},
    {"CKsarObj", "m_nTempState, m_nSelectIndex1, m_nSelectIndex2, m_nWorkIndex, m_nWorkCount", kWork},
    {"CKsarObj", "m_dDrawValue, m_dWorkValue1, m_dWorkValue2, m_strWorkText", kWork},
    {"CKsarObj", "m_arrTogongSoilName", "the four fixed soil-class names, set by the earthwork defaults before the areas are summed"},
    {"CKsarObj", "m_strStandKeyGeoColSec", "the stand page stores its first geological column whenever it fills its list"},
    {"CKsarObj", "m_nStandUserCount", "no page sets it; 0 lays out as many members as the spacing gives"},
    {"CKsarObj", "m_pDataStd, m_nIndex, m_pLtItem", "links to the root and the entity tree and the index in the root, set again after load"},
    {"CPolygon", "m_arrPoint", "plan outline of the plan drawings, rebuilt by every drawing"},
    {"CVxSceneData", "m_bDCEnable", "run-time switch of the scene's drawing, set before it draws"},
    {"CKsarTogongDanmyun", "m_vArrBoundary", "outline of the entity, read from the 3-D entity"},
    {"CKsarGrouting", "piece outlines", "closed outlines by stratum, rebuilt from the ground model"},
    {"CKsarEasyBaseTempConst", "m_strText, m_arrBoring", "quick-input working data of the page"},
    {"CKsarEasyBaseTempConst", "m_pTempObj", kOwner},
    {"CKsarDataStd", "m_pDBDataStd, m_pMeshDataStd, m_pOrbentStd, m_pOutDrawStd, m_pInputStd", "links to the document's other parts, wired by the document"},
    {"CKsarDataStd", "m_MatBoltLen", "fixed bolt-length table, built by the constructor"},
    {"CKsarDataStd", "m_strUnit", "unit texts, rebuilt from the stored unit type after load"},
    {"CKsarDataStd", "m_strStructureTitle", "fixed title of the drawing sheets; no page edits it"},
    {"CKsarDataStd", "m_dUserStressDecrease", "factor the analysis options show beside the stored decrease choice; the checks read the choice"},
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
