// The mesh manager's stream: lights, alignments, the entities of the 3-D model and the layers, taken
// over only when the whole stream was read.
#include "Manager/MeshDataStd.h"

#include "Dialogs/MeshMeasureDlg.h"
#include "Layer/MeshLayer.h"
#include "Layer/ReservedWords.h"

#include "Archive.h"
#include "LineInfoApp.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"

#include <memory>

namespace
{

constexpr LONG kMeshDataVersion = 0;
constexpr int kReservedWords = 50;
// A layer entry: its key and the smallest layer record (version, 100 reserved numbers and the rest).
constexpr std::size_t kMinLayerEntryBytes = 1 + 4 + 400 + 1 + 4 + 4 + 16 + 4 + 4;

// Deletes the layers of a map owned by nobody yet.
struct LayerMap
{
  CMapStringToPtr map;
  ~LayerMap()
  {
    for (CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
      delete static_cast<CMeshLayer*>(p->value);
  }
};

} // namespace

void CMeshDataStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kMeshDataVersion;
    SerializeReservedWords(ar, kReservedWords);
    ar << m_strCurMeshLayer << m_fAmbient << m_fDiffuse << m_fSpecular;
    m_pLineInfoApp->Serialize(ar);
    if (m_pVxManage)
      m_pVxManage->Serialize(ar, 0);
    else
      CVxManage().Serialize(ar, 0);
    ar << static_cast<LONG>(m_mapMeshLayer.GetCount());
    for (const CMapStringToPtr::CPair* p = m_mapMeshLayer.PGetFirstAssoc(); p;
         p = m_mapMeshLayer.PGetNextAssoc(p))
    {
      ar << p->key;
      static_cast<CMeshLayer*>(p->value)->Serialize(ar);
    }
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kMeshDataVersion, "CMeshDataStd");
  SerializeReservedWords(ar, kReservedWords);
  CString current;
  float ambient = 0, diffuse = 0, specular = 0;
  ar >> current >> ambient >> diffuse >> specular;
  auto lines = std::make_unique<CLineInfoApp>();
  lines->Serialize(ar);
  CVxManage entities(1, 1);
  entities.Serialize(ar, 0);
  LayerMap layers;
  const LONG count = ar.ReadObjectCount(kMinLayerEntryBytes);
  for (LONG i = 0; i < count; ++i)
  {
    CString key;
    ar >> key;
    auto pLayer = std::make_unique<CMeshLayer>();
    pLayer->Serialize(ar);
    // A key stored twice keeps the later layer in the first one's place.
    void*& slot = layers.map[key];
    delete static_cast<CMeshLayer*>(slot);
    slot = pLayer.release();
  }

  // Everything was read: take it over.
  if (m_pVxManage)
  {
    // Layer items of the replaced tree are found again by key in the loaded one (or forgotten).
    auto inTree = [&](CVxLtEntityItem* pItem)
    { return pItem && m_pVxManage->GetItem(pItem->GetKey()) == pItem; };
    const BOOL lineInTree = inTree(m_pLtLineItem), meshInTree = inTree(m_pLtMeshItem);
    const CString lineKey = lineInTree ? m_pLtLineItem->GetKey() : CString();
    const CString meshKey = meshInTree ? m_pLtMeshItem->GetKey() : CString();
    m_pVxManage->SwapContent(entities);
    if (lineInTree)
      m_pLtLineItem = m_pVxManage->GetItem(lineKey);
    if (meshInTree)
      m_pLtMeshItem = m_pVxManage->GetItem(meshKey);
  }
  m_pLineInfoApp = std::move(lines);
  m_fAmbient = ambient;
  m_fDiffuse = diffuse;
  m_fSpecular = specular;
  DeleteLayers();
  std::swap(m_mapMeshLayer, layers.map);
  for (CMapStringToPtr::CPair* p = m_mapMeshLayer.PGetFirstAssoc(); p; p = m_mapMeshLayer.PGetNextAssoc(p))
    static_cast<CMeshLayer*>(p->value)->SetVxManage(m_pVxManage);
  // The current layer must be one of the layers: a name no layer has falls back to the first layer.
  m_strCurMeshLayer = current;
  if (!GetMeshLayer(current) && m_mapMeshLayer.GetCount() > 0)
    m_strCurMeshLayer = m_mapMeshLayer.PGetFirstAssoc()->key;
  if (m_pMeshMeasureDlg)
    m_pMeshMeasureDlg->SetMeshLayer(GetMeshLayer(CString()));
}
