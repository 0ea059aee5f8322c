// The solid entity: its owned faces, copies, moves and stream.
#include "VxEttSolid.h"

#include "Archive.h"
#include "VxRenderData.h"

namespace
{
// Owns a list of faces and builds the solid's behaviour by passing hit tests, moves, streaming and
// drawing on to them. Copying and loading fill a separate list first and replace the old one in a
// single step, which deletes the previous faces.
constexpr LONG kSolidVersion = 0;
} // namespace

CVxEttSolid::CVxEttSolid() = default;

CVxEttSolid::~CVxEttSolid() = default;

CVxEttFace* CVxEttSolid::AddFace(std::unique_ptr<CVxEttFace> pFace)
{
  if (!pFace)
    return nullptr;
  m_listFace.push_back(std::move(pFace));
  Invalidate();
  // The solid keeps ownership. The pointer survives further AddFace calls, as the vector moves
  // only its unique_ptrs, but dies with RemoveAllFaces, CopyFrom from another solid, or loading.
  return m_listFace.back().get();
}

CVxEttFace* CVxEttSolid::GetFace(LONG nIndex) const
{
  if (nIndex < 0 || nIndex >= GetFaceCount())
    return nullptr;
  return m_listFace[static_cast<std::size_t>(nIndex)].get();
}

void CVxEttSolid::RemoveAllFaces()
{
  m_listFace.clear();
  Invalidate();
}

BOOL CVxEttSolid::GetCrossPointWithLine(const CVector& pt, const CVector& dir, CVector& out) const
{
  for (const auto& face : m_listFace)
    if (face->GetCrossPointWithLine(pt, dir, out))
      return TRUE;
  return FALSE;
}

void CVxEttSolid::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  const auto* solid = dynamic_cast<const CVxEttSolid*>(&other);
  if (!solid || solid == this)
    return;
  // Each face is duplicated, since two solids cannot share a unique_ptr.
  std::vector<std::unique_ptr<CVxEttFace>> faces;
  for (const auto& face : solid->m_listFace)
  {
    auto copy = std::make_unique<CVxEttFace>();
    copy->CopyFrom(*face);
    faces.push_back(std::move(copy));
  }
  m_listFace = std::move(faces);
}

void CVxEttSolid::Move(const CVector& v)
{
  // Every face has its own vertex array, so a corner shared by two faces is stored twice and each
  // copy moves once.
  for (const auto& face : m_listFace)
    face->Move(v);
  Invalidate();
}

void CVxEttSolid::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kSolidVersion << GetFaceCount();
    for (const auto& face : m_listFace)
      face->Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kSolidVersion, "CVxEttSolid");
  const LONG count = ar.ReadObjectCount(16);
  std::vector<std::unique_ptr<CVxEttFace>> faces;
  for (LONG i = 0; i < count; ++i)
  {
    auto face = std::make_unique<CVxEttFace>();
    // Each face reads its own entity part and version, so faces are nested complete records in the
    // solid's stream.
    face->Serialize(ar);
    faces.push_back(std::move(face));
  }
  m_listFace = std::move(faces);
  Invalidate();
}

void CVxEttSolid::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  // The faces fill a separate object because their GetRenderData also runs the entity's base part,
  // which belongs in data only once, for the solid. Just the triangles and the non-finite count
  // are carried over.
  CVxRenderData face;
  for (const std::unique_ptr<CVxEttFace>& pFace : m_listFace)
  {
    pFace->GetRenderData(face);
    data.m_triangles.insert(data.m_triangles.end(), face.m_triangles.begin(), face.m_triangles.end());
    data.m_nNonFinite += face.m_nNonFinite;
  }
}
