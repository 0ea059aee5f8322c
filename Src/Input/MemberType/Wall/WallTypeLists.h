// The type-list rows of the wall pages: retaining-wall types, middle-pile and side-pile bracing and
// the wale support brackets (the grouting row is in Grouting/GroutingTypeList.h).
#pragma once

#include "MemberType/Frame/TypeListDefs.h"

const CTypeListDef& SoilWallTypeList();
const CTypeListDef& MidPileBracingTypeList();
const CTypeListDef& SidePileBracingTypeList();
const CTypeListDef& BogeoliTypeList();
const CTypeListDef& GroutingTypeList();

// Finishes every retaining-wall type (a negative box type taken as 0 first), then every mixed
// wall, which copies its components from them.
void StoreEveryWallType(CKsarDBDefault& db);
// Finishes every wale support bracket (a bar bracket's developed length stored) and rebuilds the
// member sections' links to the brackets.
void StoreEveryBogeoli(CKsarDBDefault& db);
