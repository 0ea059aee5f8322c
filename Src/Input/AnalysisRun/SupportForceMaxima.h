// The support forces an analysis leaves in its elastic-analysis input: the largest force of every
// support over the stages, per kind and in the order of the supports down the analysed wall, in
// tonf whatever the project's unit system.
#pragma once

#include "Types.h"

#include "Arrays/DPointArray.h"

class CKsarDanmyun;
class CKsarSoilElasticAnalySis;
class CTDM_Manager;

// Empties and refills the six computed-force lists of record (strut, earth anchor, raker, rock
// bolt, tie cable, soil nail; the initial stresses and loss rates stay) from the model's results.
// arrDigging is the analysed wall's digging data (stand index, -1 the deck; depth); every point
// whose stand is a support of a kind appends that support's force, read at the support's place
// among the model's supports of its kind. The deck, when the model carries it as its first strut,
// comes first in the strut list. nProgram 0: DAVOR results, in the deck's units (kN in an SI
// model), converted to tonf; 1: EXCAV results, in tonf, stored as read.
void StoreSupportForceMaxima(CKsarSoilElasticAnalySis& record, const CTDM_Manager& model,
                             const CDPointArray& arrDigging, const CKsarDanmyun& section, LONG nProgram);
