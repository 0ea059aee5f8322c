// The layer record (the manager's per-layer stream and the whole ".msh" file) and the mesh file import
// and export.
#include "Layer/MeshLayer.h"

#include "Layer/ReservedWords.h"

#include "Archive.h"
#include "File.h"
#include "SaveFile.h"

#include <memory>

namespace
{

constexpr LONG kLayerVersion = 0;
constexpr int kReservedWords = 100;
// A node entry: id, version, three doubles and an empty cell list.
constexpr std::size_t kMinNodeEntryBytes = 4 + 4 + 24 + 2;
// A cell entry: id, version, ten numbers (state, id, four nodes, four reserved), an empty key, the
// fence index.
constexpr std::size_t kMinCellEntryBytes = 4 + 4 + 40 + 1 + 4;

} // namespace

void CMeshLayer::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kLayerVersion;
    SerializeReservedWords(ar, kReservedWords);
    ar << m_strName << m_nReserved << m_bTriangle << m_dHalfWidth << m_dMeshSize;
    ar << static_cast<LONG>(m_mapNode.GetCount());
    for (const CMapPtrToPtr::CPair* p = m_mapNode.PGetFirstAssoc(); p; p = m_mapNode.PGetNextAssoc(p))
    {
      ar << MeshId(p->key);
      static_cast<CMeshRecNode*>(p->value)->Serialize(ar);
    }
    ar << static_cast<LONG>(m_mapElement.GetCount());
    for (const CMapPtrToPtr::CPair* p = m_mapElement.PGetFirstAssoc(); p; p = m_mapElement.PGetNextAssoc(p))
    {
      ar << MeshId(p->key);
      static_cast<CMeshRecElement*>(p->value)->Serialize(ar);
    }
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kLayerVersion, "CMeshLayer");
  SerializeReservedWords(ar, kReservedWords);
  CMeshLayer loaded;
  ar >> loaded.m_strName >> loaded.m_nReserved >> loaded.m_bTriangle >> loaded.m_dHalfWidth >>
      loaded.m_dMeshSize;
  const LONG nodes = ar.ReadObjectCount(kMinNodeEntryBytes);
  for (LONG i = 0; i < nodes; ++i)
  {
    LONG id = 0;
    ar >> id;
    if (id <= 0)
    {
      CString detail;
      detail.Format("mesh node id %d is not positive", id);
      ar.ThrowError(CArchiveException::badIndex, detail);
    }
    auto pNode = std::make_unique<CMeshRecNode>();
    pNode->Serialize(ar);
    loaded.SetNodeAt(id, pNode.release());
  }
  const LONG cells = ar.ReadObjectCount(kMinCellEntryBytes);
  for (LONG i = 0; i < cells; ++i)
  {
    LONG id = 0;
    ar >> id; // the record's own id decides
    auto pCell = std::make_unique<CMeshRecElement>();
    pCell->Serialize(ar);
    loaded.AddRecElement(pCell.release());
  }
  SwapContent(loaded);
}

void CMeshLayer::ImportMSH(const CString& strPath)
{
  CFile file(strPath, CFile::modeRead | CFile::typeBinary);
  CArchive ar(&file, CArchive::load, 4096);
  Serialize(ar);
  ar.Close();
}

void CMeshLayer::ExportMSH(const CString& strPath) const
{
  CSaveFile file(strPath);
  CArchive ar(&file, CArchive::store, 4096);
  const_cast<CMeshLayer*>(this)->Serialize(ar);
  ar.Close();
  file.Commit();
}
