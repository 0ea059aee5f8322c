// The content of a DXF file as read: header variables, layer names, the entities of the ENTITIES
// section and of the blocks, each as its group codes and values.
#pragma once

#include "String.h"
#include "Types.h"

#include <map>
#include <string>
#include <vector>

// One group: the code and its value text (UTF-8), with the file line of the code.
struct CDxfGroup
{
  int nCode = 0;
  CString strValue;
  int nLine = 0;
};

// A point of a drawing (drawing units).
struct CDxfPoint
{
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// One entity: its type (the value of its code 0), its groups in file order and, for a POLYLINE, its
// VERTEX entities. Values of numeric codes were checked when the file was read, so the getters only
// fall back to their defaults for codes the entity does not carry.
class CDxfEntity
{
public:
  CString m_strType;
  int m_nLine = 0;
  std::vector<CDxfGroup> m_groups;
  std::vector<CDxfEntity> m_vertices;

  // The first group with the code, or null.
  const CDxfGroup* Find(int nCode) const;
  CString GetString(int nCode, const CString& strDefault = CString()) const;
  double GetDouble(int nCode, double dDefault = 0.0) const;
  int GetInt(int nCode, int nDefault = 0) const;
  // The point of the codes nBase, nBase + 10, nBase + 20 (10 → 10/20/30); absent coordinates are 0.
  CDxfPoint GetPoint(int nBase) const;
  // The layer (code 8); "0" when absent.
  CString GetLayer() const { return GetString(8, "0"); }
};

class CDxfDocument
{
public:
  // Header variables by name ("$ACADVER"), each with the groups that follow the name.
  std::map<std::string, std::vector<CDxfGroup>> m_header;
  // Names of the LAYER table entries, in file order.
  std::vector<CString> m_layers;
  // The ENTITIES section.
  std::vector<CDxfEntity> m_entities;
  // The entities of each block, by block name.
  std::map<std::string, std::vector<CDxfEntity>> m_blocks;

  // The first value of a header variable, or the default.
  CString GetHeaderString(const char* name, const CString& strDefault = CString()) const;
};
