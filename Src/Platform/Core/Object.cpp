// The base of persistent classes stores nothing of its own.
#include "Object.h"

void CObject::Serialize(CArchive&) {}
