// Test helper of the member-database tests: a root whose catalogue reads the generated section
// database and holds the built-in types, and the stored bytes of a catalogue.
#pragma once

#include "CatalogueFolders.h"
#include "StreamBytes.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

namespace ksar::test {

class DefaultCatalogue
{
public:
  // bFill: run SetDBDefault, as the document does.
  explicit DefaultCatalogue(bool bFill = true)
  {
    if (bFill)
      c.SetDBDefault();
  }

  CatalogueFolders folders; // first: the catalogue opens the database when it is made
  CKsarDBDataStd root;
  CKsarDBDefault& c = *root.m_pDBDefault;
};

inline Bytes StoredCatalogue(CKsarDBDefault& catalogue)
{
  return StoreBytes([&](CArchive& ar) { catalogue.Serialize(ar); });
}

inline void LoadCatalogue(CKsarDBDefault& catalogue, const Bytes& bytes)
{
  LoadBytes(bytes, [&](CArchive& ar) { catalogue.Serialize(ar); });
}

} // namespace ksar::test
