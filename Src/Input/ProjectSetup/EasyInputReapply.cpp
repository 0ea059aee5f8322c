// The quick-input wizard applied again to a site it built: what it owns follows the record (the
// excavation bottom, the supports of each level, levels added below, its columns' layer values and
// water level), what the pages refined stays, and a change that needs the site built anew or
// replaces a value entered by hand is named before anything is replaced.
#include "ProjectSetup/InputBaseComposition.h"

#include "KsarInputStd.h"
#include "ProjectSetup/EasyInputOutline.h"

#include "Commands/ExcavationBottomMove.h"
#include "ListQuestion.h"
#include "Commands/RetWallLayout.h"
#include "Commands/SmartMemberEntity.h"
#include "Commands/SupportLevelEntities.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Ground/KsarGeologicColSec.h"
#include "MessageBox.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/ExcavationBottom.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/RemovalRequest.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr double kSameTol = 0.001; // m: a point or level the record gives again
constexpr LONG kNoSupport = -1;

// The support kind the level carries (the record's numbering), kNoSupport for none.
LONG LevelSupportKind(const CKsarSppStep& level)
{
  if (level.GetSizeDataStrut() > 0)
    return 0;
  if (level.GetSizeDataEarthAnchor() > 0)
    return 1;
  if (level.GetSizeDataRaker() > 0)
    return 2;
  if (level.GetSizeDataRockBolt() > 0)
    return 3;
  return kNoSupport;
}

// The level's supports (struts, rakers with their bases and piles, earth anchors, rock bolts) go to
// the shell, one undo step "지보재 삭제" per kind; its wales and stiffeners stay.
void RemoveLevelSupports(CKsarSppStep& level)
{
  for (CMapStringToPtr* pMap :
       {&level.m_mapStrut, &level.m_mapRaker, &level.m_mapRakerBase, &level.m_mapRakerPileHor,
        &level.m_mapRakerPileVer, &level.m_mapEarthAnchor, &level.m_mapRockBolt})
  {
    CStringArray keys;
    for (const CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
      keys.Add(p->key);
    if (keys.GetSize() > 0)
      RemoveMembersThroughShell(*pMap, keys, CString("지보재 삭제"));
  }
}

LONG LevelSupportCount(const CKsarSppStep& level)
{
  return level.GetSizeDataStrut() + level.GetSizeDataEarthAnchor() + level.GetSizeDataRaker() +
         level.GetSizeDataRockBolt();
}

// The walls stand where the record's outline puts them, from its top, and are of its wall type.
BOOL IsSameOutline(const CKsarObj& site, const CKsarEasyBaseTempConst& record)
{
  std::vector<CVector> ends;
  INT_PTR nFaces = 0;
  for (const CEasyOutline& outline : GetEasyInputOutlines(record))
  {
    for (INT_PTR i = 0; i < outline.points.GetSize(); ++i)
      ends.push_back(outline.points[i]);
    nFaces += outline.bClosed ? outline.points.GetSize() : outline.points.GetSize() - 1;
  }
  if (site.GetRetainingWallSize() != nFaces)
    return FALSE;
  for (const CVector& end : ends)
  {
    BOOL bFound = FALSE;
    for (INT_PTR i = 0; i < site.m_arrIPUpper.GetSize() && !bFound; ++i)
    {
      const CVector& p = site.m_arrIPUpper[i];
      bFound =
          std::hypot(p.x - end.x, p.y - end.y) <= kSameTol && std::fabs(p.z - record.m_dELTop) <= kSameTol;
    }
    if (!bFound)
      return FALSE;
  }
  CStringArray walls;
  site.GetArrKeyRetWall(walls);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = site.GetRetainingWall(walls[i]))
      if (const CKsarDBRetainingWall* pType = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());
          pType && pType->m_nWallKind != record.m_nTypeRetWall)
        return FALSE;
  return TRUE;
}

// The design sections that name one of the site's walls: they lose their walls with them.
std::vector<CString> SectionsOnWalls(const CKsarObj& site)
{
  std::vector<CString> names;
  for (LONG s = 0; s < site.GetDesignSecSize(); ++s)
  {
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(s);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    for (INT_PTR k = 0; pDanmyun && k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
      if (site.GetRetainingWall(pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(k))->GetGUID()))
      {
        names.push_back(pSection->m_strSectionName);
        break;
      }
  }
  return names;
}

// The columns' entities and the stratum and water cells between them made again from the model.
void RemakeGroundEntities(CCmdManage& manage)
{
  for (VxEttKind kind : {kEttKindGeologicColumn, kEttKindStratumCell, kEttKindGroundWaterCell})
  {
    CPtrArray etts;
    manage.GetEttsOfKind(kind, etts);
    for (INT_PTR i = 0; i < etts.GetSize(); ++i)
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(etts[i])))
      {
        pEtt->Make();
        pEtt->RecreateCallList(-1);
      }
  }
}
} // namespace

CString CInputBaseComposition::ReapplyQuestion(const std::vector<CString>& replaced)
{
  return ListQuestion("간편입력 위저드를 다시 적용하면 다음이 바뀝니다.", replaced);
}

BOOL CInputBaseComposition::HasExcavationFaces() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite && !GetSiteExcavationFaces(*pSite).empty();
}

BOOL CInputBaseComposition::ReapplyEasyInput()
{
  CKsarEasyBaseTempConst* pRecord = GetRecord();
  CKsarObj* pSite = GetCurrentSite();
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pRecord || !pSite || !pData || !pData->m_pOrbentStd || !pManage)
    return TRUE;
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(*pSite);
  const INT_PTR nRecordLevels = pRecord->m_xyArrSppStep.GetSize();

  // What cannot follow in place: another outline, top or wall type, levels moved or taken away.
  std::vector<CString> rebuilt;
  if (!IsSameOutline(*pSite, *pRecord))
    rebuilt.push_back("가시설 형식, 굴착길이·폭, 상단EL. 또는 흙막이벽 형식");
  double dDepth = 0.0;
  for (INT_PTR i = 0; i < nRecordLevels && static_cast<std::size_t>(i) < levels.size(); ++i)
  {
    dDepth += pRecord->m_xyArrSppStep[i].x;
    if (std::fabs(levels[static_cast<std::size_t>(i)]->GetElevation() - (pRecord->m_dELTop - dDepth)) >
        kSameTol)
    {
      CString strLine;
      strLine.Format("%d단 위치", static_cast<int>(i + 1));
      rebuilt.push_back(strLine);
    }
  }
  if (static_cast<INT_PTR>(levels.size()) > nRecordLevels)
    rebuilt.push_back("지보 단수 감소");
  // The wizard's columns take the record's layers in place only while their number and the
  // presence of ground water stay.
  const CEasyGround ground = GetEasyGroundOfRecord(*pRecord);
  const std::vector<CKsarGeologicColSec*> columns = FindEasyInputColumns(*pData, *pRecord);
  const BOOL bKnownGround = m_pAppliedRecord == pRecord;
  if (bKnownGround &&
      (m_appliedGround.layers.size() != ground.layers.size() || m_appliedGround.bWater != ground.bWater))
    rebuilt.push_back(m_appliedGround.bWater != ground.bWater ? "지하수 유무" : "토층수");
  if (!rebuilt.empty())
  {
    std::vector<CString> lines;
    CString strLine;
    strLine.Format("다음 변경으로 가시설을 새로 생성합니다: %s", rebuilt.front().GetString());
    for (std::size_t i = 1; i < rebuilt.size(); ++i)
      strLine += ", " + rebuilt[i];
    lines.push_back(strLine);
    strLine.Format("흙막이벽 %d개와 측면파일, 근입장 (페이지에서 바꾼 값 포함)",
                   static_cast<int>(pSite->GetRetainingWallSize()));
    lines.push_back(strLine);
    strLine.Format("지보단 %d개와 그 띠장, 지보재", static_cast<int>(levels.size()));
    lines.push_back(strLine);
    lines.push_back("굴착벽면과 공통 객체 (원지반면, 굴착지반면, 주상도, 토층, 지하수면)");
    for (const CString& strSection : SectionsOnWalls(*pSite))
      lines.push_back("단면 " + strSection + "의 흙막이벽 연결");
    if (AfxMessageBox(ReapplyQuestion(lines), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return FALSE;
    EraseSiteObjects(*pSite);
    // Levels the erase left (members without an entity) would stand above the new ones.
    CStringList stale;
    for (CKsarSppStep* pLevel : GetLevelsInOrder(*pSite))
      stale.AddTail(pLevel->GetKey());
    if (!stale.IsEmpty())
      pSite->RemoveDataSppStep(stale);
    GenerateEasyInput();
    return TRUE;
  }

  // Levels whose support kind changed: their supports go and the record's kind is placed.
  std::vector<CString> keys;
  std::vector<CString> lines;
  for (std::size_t i = 0; i < levels.size(); ++i)
  {
    const LONG nKind = static_cast<LONG>(pRecord->m_xyArrSppStep[static_cast<INT_PTR>(i)].y);
    const LONG nHas = LevelSupportKind(*levels[i]);
    keys.push_back(nHas == nKind ? CString() : levels[i]->GetKey());
    if (nHas != nKind && nHas != kNoSupport)
    {
      CString strLine;
      strLine.Format("%d단 지보재: %s %d개 → %s", static_cast<int>(i + 1),
                     CKsarEasyBaseTempConst::GetStandTypeText(nHas).GetString(),
                     static_cast<int>(LevelSupportCount(*levels[i])),
                     CKsarEasyBaseTempConst::GetStandTypeText(nKind).GetString());
      lines.push_back(strLine);
    }
  }
  // The sections keep their walls; their stands of the replaced supports are read again by 단면 설정.
  if (!lines.empty())
    for (const CString& strSection : SectionsOnWalls(*pSite))
      lines.push_back("단면 " + strSection + "의 지보재 (단면 설정을 다시 하면 새 지보재로 해석합니다)");
  // A column whose wizard values were changed on the ground page since the last Apply (or, with
  // nothing known of that Apply, any that differs) is named: it loses those changes. A column given
  // another layer count by hand is the user's and stays as it is, which is said too.
  std::vector<CKsarGeologicColSec*> changed;
  std::vector<CString> kept;
  for (CKsarGeologicColSec* pColumn : columns)
  {
    const CEasyGround now = GetEasyGroundOfColumn(*pColumn, *pRecord);
    if (now.SameAs(ground))
      continue;
    const CString strName = pColumn->GetBoringDataEx()->m_strName;
    if (now.layers.size() != ground.layers.size())
    {
      kept.push_back("주상도 " + strName + ": 토층수가 달라 위저드의 토층을 적용하지 않습니다");
      continue;
    }
    changed.push_back(pColumn);
    if (!bKnownGround || !now.SameAs(m_appliedGround))
      lines.push_back("주상도 " + strName + "의 토층정수·지하수위 (지반정보 입력에서 바꾼 값)");
  }
  lines.insert(lines.end(), kept.begin(), kept.end());
  // The bottom follows the depth; faces, walls and sections go with it, and stages the user set take
  // their defaults again.
  double dBottom = 0.0;
  const double dNewBottom = pRecord->m_dELTop - pRecord->m_dDepth;
  const BOOL bMoves =
      GetExcavationBottom(*pSite, dBottom) && std::fabs(dBottom - dNewBottom) > kExcavationBottomTol;
  if (bMoves)
    for (const CString& strLine : GetStagesReplacedByMove(*pSite))
      lines.push_back(strLine);
  if (!lines.empty() && AfxMessageBox(ReapplyQuestion(lines), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return FALSE;

  if (bMoves)
    MoveSiteExcavationBottom(*pManage, *pData->m_pOrbentStd, *pSite, dBottom, dNewBottom);
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (!keys[i].IsEmpty())
      RemoveLevelSupports(*levels[i]);
  PlaceEasyInputSupports(keys);
  // The columns' new layers and water reach the column, stratum and water entities; the sections
  // read them at 단면 설정.
  for (CKsarGeologicColSec* pColumn : changed)
    ApplyEasyGround(*pColumn, *pRecord);
  if (!changed.empty())
    RemakeGroundEntities(*pManage);
  return TRUE;
}

void CInputBaseComposition::RememberAppliedGround(CKsarEasyBaseTempConst& record)
{
  m_pAppliedRecord = &record;
  m_appliedGround = GetEasyGroundOfRecord(record);
}
