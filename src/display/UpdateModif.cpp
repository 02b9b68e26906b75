// The modification event handler.
#include "QUVPLMCopyRLKNavManager.h"

void QUVPLMCopyRLKNavManager::UpdateModif(const char*, void*, QUVNotification*, void*, int) {}
