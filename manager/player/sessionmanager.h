// An empty process-wide object: nothing is kept or done in it; callers only reach its one
// instance.
#pragma once

class SessionManager {
public:
    // The one instance, created on the first call.
    static SessionManager* sharedDirector();

private:
    SessionManager() = default;
};
