#include "net/loginfailtext.h"

#include <gtest/gtest.h>

#include <string>

TEST(LoginFailText, ReasonsOfTheTableHaveTheirText) {
    struct Case {
        int reason;
        const char* text;
    };
    const Case cases[] = {
        {0, "未知错误"},
        {1, "版本错误"},
        {4, "帐号密码错误"},
        {9, "用户满"},
        {15, "连接超时"},
        {30, "LOGIN_RETURN_PASSPOD_PASSWORDERROR"},
        {34, "图形验证连续错误9次，角色被锁定"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(LoginFailText::get(c.reason)), c.text) << c.reason;
}

TEST(LoginFailText, AReasonOutsideTheTableShowsTextZero) {
    for (int reason : {35, 99, 255, -1}) {
        EXPECT_EQ(std::string(LoginFailText::get(reason)), "未知错误") << reason;
    }
}
