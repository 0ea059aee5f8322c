// Default lists of a construction-stage model: the install and removal catalogue, the steps with
// their orders floor by floor, the water and back-fill records, and the support-kind conversion
// from cross-section stands to construction stands.
#pragma once

#include "Types.h"

class CKsarAnaysisConstruction;

// The construction-stand kind (ConstructionStandKind) of a cross-section stand kind
// (EDanmyunStandType): soil nail and rock bolt swap codes; -1 for kinds that are no support.
LONG GetConstructionStandKind(LONG nDanmyunKind);

// Rebuilds the catalogue: "Slab %d 설치" per present slab, "Wall %d 설치" per present wall, and
// per support an install item (supports added for the construction stages only) and a removal
// item, numbered within the strut and the anchor family. Refreshes the stands' keywords.
void MakeDefaultConstructionStepData(CKsarAnaysisConstruction& model);

// Rebuilds the steps floor by floor (slab i and wall i), numbered from nFirstStep (the number of
// excavation steps): structure steps, removal of the supports in the floor's range, installation
// of construction supports, and removal of the previous floor's construction supports.
void MakeDefaultConstructionSteps(CKsarAnaysisConstruction& model, LONG nFirstStep);

// Water switches (ground water, per-step water and level rise on; automatic rise and water
// pressure off) and one water record per structure step that builds a wall.
void MakeDefaultConstructionWater(CKsarAnaysisConstruction& model);

// Merged-wall switches (merged only, width 1.0 m, modulus 1000) and one record per structure step.
void MakeDefaultConstructionHapWall(CKsarAnaysisConstruction& model);
