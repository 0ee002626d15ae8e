// The analytics SDK as the game calls it: start, the per-frame step, background and
// foreground notices, level start, finish and fail, payments, purchases, item use, the user's
// level, sign-in and end. The stand-in on this machine records every call and sends nothing.
// Texts may be null (read as empty). Callable from any thread.
#pragma once

namespace umeng {

class MobClickCpp {
public:
    // At launch: the application key and the channel id.
    static void start(const char* appKey, const char* channelId);
    // The per-frame step (scheduled through `MobClickFrameDelegate`).
    static void update(float dt);
    static void enterBackground();
    static void enterForeground();

    static void startLevel(const char* level);
    static void finishLevel(const char* level);
    static void failLevel(const char* level);

    // Real money paid (`cash`) for premium currency (`coin`) through a payment `source`.
    static void pay(double cash, int source, double coin);
    // `amount` of `item` bought for `price` premium currency each.
    static void buy(const char* item, int amount, double price);
    static void use(const char* item, int amount, double price);

    static void setUserLevel(int level);
    // The account signed in; `provider` null for the game's own accounts.
    static void profileSignIn(const char* userId, const char* provider = nullptr);
    // Before the process exits.
    static void end();
};

}  // namespace umeng
