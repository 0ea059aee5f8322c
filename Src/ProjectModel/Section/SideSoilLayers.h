// The soil layers of an analysed side taken from the ground model: the geological column the
// project's column groups give at the side's face point, topped at the side's ground level; and
// whether the layers a side holds still are the ground's.
#pragma once

#include "Types.h"

class CKsarAnalysisSoilInfo;
class CKsarObj;
class CKsarSoilElasticAnalySis;

// Replaces the input's layer lists (names, N, depths (m), γt, γsub, c, φ, Ks, skin friction, bond,
// bearing, change notes) by the layers of the column at the side: a layer without a unit weight
// takes 2.0 (γsub 1.1) tonf/m³, one without φ the site's estimate from N, one without a skin
// friction the root's value for its soil. FALSE, and the lists as they were, when the site has no
// root or no column group encloses the side's point.
BOOL SetSoilLayersFromGround(const CKsarObj& site, const CKsarAnalysisSoilInfo& side,
                             CKsarSoilElasticAnalySis& input);
// TRUE when the ground model now gives the side other layers than the input holds, in what only
// the ground gives them: the number of layers, a layer's soil, N, φ or depth (the unit weights, the
// cohesion and the moduli are the input's own entries). FALSE where no column encloses the side.
BOOL IsSoilLayerTableBehindGround(const CKsarObj& site, const CKsarAnalysisSoilInfo& side,
                                  const CKsarSoilElasticAnalySis& input);
