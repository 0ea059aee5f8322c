// Ground-model pieces of the tiny project: a small geology network on the root (three columns, one
// triangle group with a stratum cell and a water cell, a stratum and a water level), and byte
// builders for the expected streams of the geology records.
#pragma once

#include "ArchiveBytes.h"

#include "String.h"

#include <string>

class CKsarDataStd;
class CKsarSmartData;
class CVectorArray;

namespace ksar::test {

// The keys of the network AddGroundModel builds.
struct CGroundModelKeys
{
  CString strColSec[3];
  CString strGroup;
  CString strStratumCell;
  CString strWaterCell;
  CString strStratum;
  CString strWaterLevel;
};

// Columns TP-1..TP-3 at (0, 0), (10, 0), (0, 10) with top 50 m and three layers (2 m each); a
// triangle group over them with its default shape; a stratum cell through node 1 of every column
// (stratum type 0) and a water cell 1 m below the tops, both with their default shapes; a stratum
// "Sand" at level 0 and a water level "GWL" listing the cells.
CGroundModelKeys AddGroundModel(CKsarDataStd& root);
// A weathered-rock cell (stratum type 1) under the soil cell down to node 3 of every column, with
// the columns' second and third layers weathered rock (soil code 8): el. 48-44 at the top of 50.
// Call it after moving the columns, as it takes the group's default shape.
void AddWeatheredRockCell(CKsarDataStd& root, const CGroundModelKeys& keys);

// An archive text of up to 254 bytes: its length byte, then the bytes.
Bytes StrBytes(const std::string& text);
// An MFC count below 0xFFFF (collections of texts): two bytes.
Bytes WordBytes(int n);
// The member base record of an object as it stores it.
Bytes SmartBaseBytes(const CKsarSmartData& data);
// A point array: its count, then x, y, z of every point.
Bytes VectorsBytes(const CVectorArray& points);

} // namespace ksar::test
