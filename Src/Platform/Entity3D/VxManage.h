// CVxManage: the entity manager of a 3-D view with its stream, drawing import, moves, the hand-over of
// entities from a working manager and the public state word.
#pragma once

#include "VxEttManage.h"

class CArchive;
class CDPoint;
class CVector;
class CVxEttBeam;
class CVxEttRound;
class IVxDrawingImporter;

class CVxManage : public CVxEttManage
{
public:
  CVxManage();
  // A working manager, filled for another one (ImportDXF builds one with (1, 1)); the numbers are
  // accepted for the callers' signature. A working manager never sends tree notifications.
  CVxManage(int nWork, int nOption);
  ~CVxManage() override;

  // Stores every layer item and entity under the root (class name, key, own stream, children), or
  // replaces the whole tree by the one read. Loading reads into a fresh tree and swaps it in only when
  // the stream was read completely: a damaged stream throws CArchiveException and leaves the manager
  // as it was. nFlag is accepted for the callers' signature (they pass 0).
  // 0  version, top-level count, items depth first
  void Serialize(CArchive& ar, LONG nFlag);

  // Reads the entities of a drawing into a new top-level layer item named after the file, through the
  // importer set with SetDrawingImporter. A ".dwg" file, a missing importer or an unreadable file throw
  // CException with a clear message; nothing is added then. TRUE when entities were read. nFlag is
  // accepted for the callers' signature.
  BOOL ImportDwg(const CString& strPath, int nFlag);
  // The reader of drawing files; not owned, may be null.
  void SetDrawingImporter(IVxDrawingImporter* pImporter) { m_pImporter = pImporter; }

  // Exchanges every item and map with another manager (a manager read into a temporary is taken over
  // this way once the rest of its stream was read too).
  void SwapContent(CVxManage& other) { SwapData(other); }

  // Moves every entity by v.
  void Move(const CVector& v);
  // Takes over every top-level item of other (with their subtrees) as top-level items of this manager,
  // in order; keys that this manager already holds are replaced by fresh GUIDs. other ends empty.
  CVxManage& operator<<(CVxEttManage& other);

  // Between these calls this (working) manager keeps its keys unique against pMain too, so its entities
  // can be handed over without renaming.
  void InitStartForNewOtherVxManage(CVxEttManage* pMain);
  void InitEndForNewOtherVxManage();

  // A beam from start to end with its numbers (n2 the layer number) and orientation (cos, sin), filed
  // under the name (FileEntity); it takes the pending section as its profile. Null, nothing added
  // (and the pending section cleared), for a non-finite point or a zero-length axis.
  CVxEttBeam* AddBeam(LONG n1, LONG n2, const CVector& vStt, const CVector& vEnd, const CDPoint& xyOrient,
                      LONG n3, const CString& strName);
  // A round solid of the diameter from start to end, filed under the name. Null for a non-finite
  // input, a zero-length axis or a diameter that is not positive. The numbers are accepted for the
  // callers' signature.
  CVxEttRound* AddCircleBeamBySolid(LONG n1, LONG n2, const CVector& vStt, const CVector& vEnd,
                                    double dDiameter, const CString& strName);

  // A public state word of the view that owns the manager; 0 after construction.
  int m_nState = 0;

private:
  IVxDrawingImporter* m_pImporter = nullptr;
};
