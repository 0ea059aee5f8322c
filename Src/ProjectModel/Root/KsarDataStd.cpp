// The project root: construction with its defaults, destruction order, the bolt-length table, the
// input options and the re-linking of the root-owned objects.
#include "Root/KsarDataStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfo.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/VxSceneData.h"

#include "BasicConcInfo.h"
#include "BoringData.h"
#include "LineInfoApp.h"
#include "ObjectContainers.h"

// The member initialisers in the class have already run when the body starts, so m_nUnitType is 1
// (SI) and no catalogue is linked when the unit texts are built.
CKsarDataStd::CKsarDataStd()
    : m_pLineInfoApp(std::make_unique<CLineInfoApp>()), m_pBasicConcInfo(std::make_unique<CBasicConcInfo>(1))
{
  SetStringUnitType();
  SetMatrixBoltLen();
  SetInputOption();
}

CKsarDataStd::~CKsarDataStd()
{
  DeleteOwned();
}

void CKsarDataStd::DeleteOwned()
{
  DeleteObArrayEntries<CKsarObj>(m_arrTempObj);
  DeleteObArrayEntries(m_arrSkedraDetailType);
  DeleteObArrayEntries(m_arrSkedraDetailTypeUse);
  DeleteObArrayEntries<CLineInfoApp>(m_arrTalvane);
  DeleteSmartMap(m_mapGeoColSec);
  DeleteSmartMap(m_mapGeoColSecGroup);
  DeleteSmartMap(m_mapStratum);
  // The values of this map are stored as CObject pointers, unlike the other geology maps, so the
  // stored type is named here for the cast back from void*.
  DeleteMapEntries<CKsarGroundWaterLevel, CObject>(m_mapGroundWater);
  DeleteSmartMap(m_mapStratumCell);
  DeleteSmartMap(m_mapWaterCell);
  // Reset by hand because the smart pointers would otherwise outlive this body and go after the
  // borings, ground records and scenes.
  m_pLineInfoApp.reset();
  m_pBasicConcInfo.reset();
  DeleteObArrayEntries<CBoringDataEx>(m_arrBoringDataEx);
  DeleteObArrayEntries<CKsarGroundInfo>(m_arrGroundInfo);
  DeleteObArrayEntries<CVxSceneData>(m_arrSceneData);
}

void CKsarDataStd::SetInputOption()
{
  for (int i = 0; i < kInputOptions; ++i)
    m_nInputOption[i] = 1;
  // Flag 14 on, flags 16 to 18 off; the rest (15, 19, 20, 21 included) on.
  m_nInputOption[13] = 0;
  // Indexes are flag numbers less one: 15 to 17 hold flags 16 to 18.
  m_nInputOption[15] = 0;
  m_nInputOption[16] = 0;
  m_nInputOption[17] = 0;
}

void CKsarDataStd::SetMatrixBoltLen()
{
  constexpr int kRows = 31;
  constexpr int kCols = 6;
  m_MatBoltLen.SetSize(kRows, kCols, 0.0);
  for (int r = 0; r < kRows; ++r)
  {
    // Column 0 is the length L; column c then holds L - 20 - 5c. Row 10 gives L = 100, 75 for M12
    // (c = 1) and 55 for M24 (c = 5).
    m_MatBoltLen(r, 0) = 50.0 + 5.0 * r;
    for (int c = 1; c < kCols; ++c)
      m_MatBoltLen(r, c) = 5.0 * (kCols - c) + 5.0 * r;
  }
  // A 50 mm bolt has no M24 entry.
  m_MatBoltLen(0, 5) = 0.0;
}

void CKsarDataStd::InitDataStd()
{
  InitDataStdGeoColSec();
  InitDataStdGeoColSecGroup();
  InitDataStdStratum();
  InitDataStdWater();
  InitDataStdStratumCell();
  InitDataStdWaterCell();
}

void CKsarDataStd::InitSmartData()
{
  // The ground-water map is left out, since its values are not stored as CKsarSmartData pointers.
  for (CMapStringToPtr* pMap : {&m_mapGeoColSec, &m_mapGeoColSecGroup, &m_mapStratum, &m_mapStratumCell,
                                &m_mapWaterCell})
    SetMapParentAll(*pMap);
}
