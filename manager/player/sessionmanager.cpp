#include "manager/player/sessionmanager.h"

// The instance is created on first use and never deleted.
SessionManager* SessionManager::sharedDirector() {
    static SessionManager* instance = new SessionManager();
    return instance;
}
