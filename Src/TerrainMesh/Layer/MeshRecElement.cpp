// The cell record: copies, state bits, its own entity and its stream.
#include "Layer/MeshRecElement.h"

#include "Archive.h"
#include "VxEntityObj.h"

namespace
{
constexpr LONG kElementVersion = 0;
} // namespace

CMeshRecElement::CMeshRecElement() = default;

// The default member values leave m_pEtt null and the assignment never touches it, so two cells
// never own the same entity.
CMeshRecElement::CMeshRecElement(const CMeshRecElement& other)
{
  *this = other;
}

CMeshRecElement& CMeshRecElement::operator=(const CMeshRecElement& other)
{
  if (&other == this)
    return *this;
  m_strKey = other.m_strKey;
  m_nState = other.m_nState;
  m_nID = other.m_nID;
  m_nNode1 = other.m_nNode1;
  m_nNode2 = other.m_nNode2;
  m_nNode3 = other.m_nNode3;
  m_nNode4 = other.m_nNode4;
  for (int i = 0; i < 4; ++i)
    m_nReserved[i] = other.m_nReserved[i];
  m_nFence = other.m_nFence;
  return *this;
}

CMeshRecElement::~CMeshRecElement() = default;

void CMeshRecElement::SetState(LONG nBit, BOOL bOn)
{
  // The double remainder brings any nBit, negative ones included, into 0 to 31, because shifting
  // by a negative count or by 32 and more is undefined. For example, -1 gives -1 + 32 = 31, and 33
  // gives 1 + 32 = 33, then 1. The unsigned mask lets bit 31 be used like the others.
  const DWORD mask = DWORD(1) << (((nBit % 32) + 32) % 32);
  DWORD state = static_cast<DWORD>(m_nState);
  state = bOn ? (state | mask) : (state & ~mask);
  m_nState = static_cast<LONG>(state);
}

BOOL CMeshRecElement::GetState(LONG nBit) const
{
  const DWORD mask = DWORD(1) << (((nBit % 32) + 32) % 32);
  return (static_cast<DWORD>(m_nState) & mask) != 0;
}

void CMeshRecElement::SetEttAutoDelete(CVxEntityObj* pEtt)
{
  m_pEtt.reset(pEtt);
  // With null the key stays as it was, so the cell still names its last face.
  if (pEtt)
    m_strKey = pEtt->GetKey();
}

LONG CMeshRecElement::GetNode(int k) const
{
  switch (k)
  {
  case 1:
    return m_nNode1;
  case 2:
    return m_nNode2;
  case 3:
    return m_nNode3;
  case 4:
    return m_nNode4;
  default:
    return 0;
  }
}

void CMeshRecElement::SetNode(int k, LONG nId)
{
  switch (k)
  {
  case 1:
    m_nNode1 = nId;
    break;
  case 2:
    m_nNode2 = nId;
    break;
  case 3:
    m_nNode3 = nId;
    break;
  case 4:
    m_nNode4 = nId;
    break;
  default:
    break;
  }
}

void CMeshRecElement::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The loading branch below must read the same fields in the same order; a changed layout needs
    // a new kElementVersion.
    ar << kElementVersion << m_nState << m_nID << m_nNode1 << m_nNode2 << m_nNode3 << m_nNode4;
    for (LONG r : m_nReserved)
      ar << r;
    ar << m_strKey << m_nFence;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kElementVersion, "CMeshRecElement");
  ar >> m_nState >> m_nID >> m_nNode1 >> m_nNode2 >> m_nNode3 >> m_nNode4;
  for (LONG& r : m_nReserved)
    ar >> r;
  // The own entity is not part of the record; loading restores only the key and leaves m_pEtt
  // alone.
  ar >> m_strKey >> m_nFence;
}
