// The records the entity reader of PlatformDxf does not keep: LAYER, LTYPE and STYLE table entries,
// the headers of BLOCK records (base point, flags, external-reference path) and IMAGEDEF objects.
// The scan runs over bytes that ReadDxfBytes has already accepted, so sizes, lines and numbers are
// known to be sound; it only splits code/value pairs and keeps the records it is asked for.
#pragma once

#include "DxfDocument.h"

#include <string_view>
#include <vector>

struct CDxfRecords
{
  std::vector<CDxfEntity> layers;
  std::vector<CDxfEntity> styles;
  std::vector<CDxfEntity> blocks;    // BLOCK records (their own groups only)
  std::vector<CDxfEntity> imageDefs; // IMAGEDEF objects
};

// Texts are decoded as ReadDxfBytes decodes them (CP949 before AC1021).
CDxfRecords ScanDxfRecords(std::string_view bytes, bool cp949);
