// The default elastic-analysis data of a site's design sections: every section and its
// cross-section get the site as their owner, and every side whose elastic-analysis input has no
// name or no embedment gets the section's default input. Inputs the user filled in stay.
#pragma once

class CKsarObj;

void SetDefaultElasticData(CKsarObj& site);
