// CObject: the base of every persistent class. Serialize writes the class's own fields
// (version word first) or reads them back; the base stores nothing.
#pragma once

class CArchive;

class CObject
{
public:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;

  virtual void Serialize(CArchive& ar);
};
