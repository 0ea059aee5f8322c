// The drawing set base's part of the project file: movable-block offsets by page key and the part order.
#include "DrawStd.h"

#include "Archive.h"
#include "Exceptions.h"

// clang-format off
// Version ledger of the drawing set base:
// 1  offsets {page key, block id, dx, dy in paper mm, name}, the part order (titles)
// clang-format on
namespace
{
constexpr LONG kDrawStdVersion = 1;
}

void CDrawStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDrawStdVersion;
    m_store.Store(ar);
    CStringArray order;
    order.Copy(m_PageMng.GetPartOrder());
    order.Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  if (version < 1 || version > kDrawStdVersion)
    ar.ThrowError(CArchiveException::badSchema, "drawing set: unknown layout version");
  CMovePointStore store;
  store.Load(ar);
  CStringArray order;
  order.Serialize(ar);

  m_store = std::move(store);
  m_PageMng.SetPartOrder(order);
  m_movePoints.clear();
  m_cache.InvalidateAll();
}
