// A wall of a cross section as the analysis takes it, which a figure may draw and dimension instead
// of the laid-out wall.
#pragma once

struct CAnalysedWall
{
  double dToe = 0.0;       // mm: the level of its tip
  double dEmbedment = 0.0; // mm: its length below the final excavation
};
