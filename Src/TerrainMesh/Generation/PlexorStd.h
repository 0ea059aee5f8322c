// CPlexorStd: the plan mesh generator: closed polygons meshed into quadrilaterals of about a given size
// (mapped meshing between four corners), and the merge of several meshes with their shared nodes.
#pragma once

#include "Types.h"

#include "Arrays/VectorArray.h"

#include <vector>

// One element: four node numbers counting from 1, in order round it.
struct CIntFour
{
  int n[4] = {0, 0, 0, 0};
};

class CIntFourArray : public std::vector<CIntFour>
{
};

// The merged result of several meshes.
struct MESH_RESULT
{
  CVectorArray nodes;
  CIntFourArray elements;
};

// The switch of the generator's own message boxes. This generator reports every failure by exception,
// so the switch is only kept for its callers.
class CMsgBox
{
public:
  static void SetUseAfxMessageBoxChoice(BOOL bUse);
  static BOOL IsUseAfxMessageBoxChoice();
};

class CPlexorStd
{
public:
  // Meshes the closed plan polygon pBoundary (its first point repeated at the end, or not) into
  // quadrilaterals: the four sharpest corners split the outline into four sides; opposite sides with the
  // same number of segments keep their points, other sides are divided evenly into
  // max(segments, ⌈length / dSize⌉) parts; the inside is filled by transfinite interpolation (z too).
  // Nodes count from 1 in the order of nodes; elements run the polygon's way round. nMode is accepted
  // for the callers' signature. Returns 1; throws CException for an outline of fewer than 4 distinct
  // points, a size that is not positive, or more than 4,000,000 elements.
  int MakeMesh2d(CVectorArray& nodes, CIntFourArray& elements, const CVectorArray* pBoundary, int nMode,
                 double dSize);
  // Merges nCount meshes (pNodes[i], pElements[i]) into pResult: nodes closer than 1e-6 become one (the
  // first one met keeps its place), the elements are renumbered accordingly.
  void MergeRenumberingBySort(MESH_RESULT* pResult, const CVectorArray* pNodes,
                              const CIntFourArray* pElements, int nCount);
};
