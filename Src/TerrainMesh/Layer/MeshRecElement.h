// CMeshRecElement: one numbered cell of a terrain mesh: its nodes round it, its state and fence
// index, and the key of the 3-D face that shows it.
#pragma once

#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CVxEntityObj;

class CMeshRecElement
{
public:
  CMeshRecElement();
  // Copies the key and every number; the copy has no own entity.
  CMeshRecElement(const CMeshRecElement& other);
  // Copies the key and every number; the target keeps its own entity.
  CMeshRecElement& operator=(const CMeshRecElement& other);
  // Deletes the own entity.
  virtual ~CMeshRecElement();

  // Sets or clears bit (nBit mod 32) of the state; bit 0 marks a cell inside a fence.
  void SetState(LONG nBit, BOOL bOn);
  BOOL GetState(LONG nBit) const;
  void SetGUID(const CString& strKey) { m_strKey = strKey; }
  const CString& GetGUID() const { return m_strKey; }
  // Makes pEtt the cell's own entity (deleted with the cell, replacing an earlier one) and takes its key
  // as the cell's key. Null removes the own entity.
  void SetEttAutoDelete(CVxEntityObj* pEtt);
  CVxEntityObj* GetEttAutoDelete() const { return m_pEtt.get(); }

  // Node k (1 to 4) of the cell; 0 for any other k. SetNode ignores other k.
  LONG GetNode(int k) const;
  void SetNode(int k, LONG nId);

  // 0  state, id, nodes 1 to 4, four reserved numbers, key, fence index
  void Serialize(CArchive& ar);

  LONG m_nState = 0;
  LONG m_nID = 0;
  LONG m_nNode1 = 0;
  LONG m_nNode2 = 0;
  LONG m_nNode3 = 0;
  LONG m_nNode4 = 0;
  LONG m_nReserved[4] = {0, 0, 0, 0};
  LONG m_nFence = 0;

private:
  CString m_strKey;
  std::unique_ptr<CVxEntityObj> m_pEtt;
};
