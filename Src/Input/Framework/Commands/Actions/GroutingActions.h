// The grouting actions of the grouting page. 10084 "AA 그라우팅": excavation-wall faces picked up to
// Return get one grouting zone each, between the face's top and bottom edges, with the site's four
// grouting settings; the face keeps the zone's entity. 10094 "BB 그라우팅": the same, the zone's
// upper boundary following the ground-water cells over the face (the face's top where none is),
// the zone's entity keeping those cells.
#pragma once

#include "Commands/Actions/PlacementAction.h"

#include "Arrays/VectorArray.h"

#include <vector>

class CSmartPieceExcavationWall;

inline constexpr LONG kCmdActionGroutingOnFaces = 10084;
inline constexpr LONG kCmdActionGroutingByWater = 10094;

// The upper and lower boundaries of a zone over the face: its top and its bottom edge (the points
// within 0.001 m of its highest and lowest elevation), both running from the same end in plan.
// FALSE for a face without both edges of distinct plan ends.
BOOL GetFaceGroutingBoundaries(const CVectorArray& face, CVectorArray& upper, CVectorArray& lower);

class CCmdActGrouting : public CCmdActPlacement
{
public:
  // bByWater: the upper boundary follows the ground-water cells.
  explicit CCmdActGrouting(BOOL bByWater) : m_bByWater(bByWater) {}

protected:
  void Begin() override;
  std::vector<VxEttKind> AcceptedKinds() const override;
  BOOL AcceptsPieces() const override { return TRUE; }
  void TakePiece(CVxEntityObj& ett) override;
  BOOL OnReturn() override;

private:
  void MakeZone(CSmartPieceExcavationWall& face);
  BOOL m_bByWater;
  std::vector<CSmartPieceExcavationWall*> m_faces;
};

// Registers the grouting actions (RegisterInputCommands).
void RegisterGroutingActions();
