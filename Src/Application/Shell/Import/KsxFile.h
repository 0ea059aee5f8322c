// The ".ksx" exchange file of the bridge-design programs: the sites around abutments and piers with
// their ground lines, lower lines and boring, read whole into staging records before anything is
// applied to a project.
#pragma once

#include "BoringData.h"
#include "TwinVector.h"

#include "String.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CArchive;

enum class KsxProducer
{
  None,     // a tag no producer writes: nothing to import
  Pondrel,  // "Pondrel2007"
  Vostrig,  // "Vostrig"
};

struct CKsxSite
{
  CString strKind;  // the site's description ("ABUT" an abutment); Pondrel2007 only
  CString strName;  // empty: the site keeps its default name
  CTwinVectorArray ground;
  CTwinVectorArray lower;
  CBoringDataEx boring;
};

struct CKsxFile
{
  KsxProducer producer = KsxProducer::None;
  // Project texts 1 to 5 of the data root.
  CString strProject[5];
  // Every site of the file in order (the Vostrig groups one after the other).
  std::vector<std::unique_ptr<CKsxSite>> sites;
};

// Reads the whole file from the archive; a short or malformed file throws CArchiveException and
// leaves `file` as it was.
void ReadKsxFile(CArchive& ar, CKsxFile& file);

// Exchange files are small; anything larger is not one.
inline constexpr std::size_t kKsxMaxFileSize = 256u << 20;

// Parses the file's bytes; FALSE with the reason when they do not read whole.
BOOL ParseKsxBytes(const std::string& bytes, CKsxFile& file, CString& strReason);
