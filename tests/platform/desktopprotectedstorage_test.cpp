#include "platform/desktop/desktopprotectedstorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/fileutils.h"
#include "engine/io/userdefault.h"
#include "platform/protectedstorage.h"
#include "writable_folder.h"

namespace {

using platform::ProtectedStorage;
using platform::desktop::DesktopProtectedStorage;

const char kToken[] = "tok-3f9a1c0e-SECRET";
const char kPassword[] = "pw with = and\nline";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProtectedStorageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.ok()); }

    ProtectedStorage& storage_ = ProtectedStorage::shared();
    testsupport::WritableFolder folder_;
};

TEST_F(ProtectedStorageTest, PutGetAndRemoveByKey) {
    std::string value = "stale";
    EXPECT_FALSE(storage_.get("token", value));
    EXPECT_EQ(value, "");
    ASSERT_TRUE(storage_.put("token", kToken));
    ASSERT_TRUE(storage_.put("password", kPassword));
    ASSERT_TRUE(storage_.get("token", value));
    EXPECT_EQ(value, kToken);
    ASSERT_TRUE(storage_.get("password", value));
    EXPECT_EQ(value, kPassword);
    ASSERT_TRUE(storage_.put("token", "newer"));
    ASSERT_TRUE(storage_.get("token", value));
    EXPECT_EQ(value, "newer");
    EXPECT_TRUE(storage_.remove("token"));
    EXPECT_FALSE(storage_.get("token", value));
    EXPECT_TRUE(storage_.remove("token")) << "nothing stored under it afterwards";
    EXPECT_TRUE(storage_.get("password", value));
}

TEST_F(ProtectedStorageTest, TheFileIsReadableByItsUserOnlyWhateverTheUmask) {
    mode_t previous = umask(0);
    bool stored = storage_.put("token", kToken);
    umask(previous);
    ASSERT_TRUE(stored);
    std::string path = DesktopProtectedStorage::filePath();
    EXPECT_EQ(path, folder_.path() + DesktopProtectedStorage::kFileName);
    EXPECT_EQ(testsupport::fileMode(path), 0600u);
    // Permissions widened behind its back are taken back on the next access.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    std::string value;
    EXPECT_TRUE(storage_.get("token", value));
    EXPECT_EQ(testsupport::fileMode(path), 0600u);
}

TEST_F(ProtectedStorageTest, SecretsNeverReachThePlainSettings) {
    engine::UserDefault settings(folder_.path() + "stored_settings.txt");
    settings.setString("userName", "player one");
    ASSERT_TRUE(storage_.put("password", kPassword));
    ASSERT_TRUE(storage_.put("token", kToken));
    ASSERT_TRUE(settings.flush());
    std::string plain = readAll(settings.filePath());
    EXPECT_NE(plain.find("player one"), std::string::npos);
    EXPECT_EQ(plain.find("SECRET"), std::string::npos);
    EXPECT_EQ(plain.find("pw with"), std::string::npos);
}

TEST_F(ProtectedStorageTest, SecretsNeverReachTheLogEvenWhenStoringFails) {
    testing::internal::CaptureStderr();
    storage_.put("token", kToken);
    std::string value;
    storage_.get("token", value);
    // A writable path below a plain file: every write fails and is logged.
    std::string blocker = folder_.path() + "plain_file";
    std::ofstream(blocker) << "x";
    engine::FileUtils::getInstance()->setWritablePath(blocker + "/below");
    EXPECT_FALSE(storage_.put("password", kPassword));
    EXPECT_FALSE(storage_.put("token", kToken));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("not stored"), std::string::npos) << "the failure is logged";
    EXPECT_EQ(log.find("SECRET"), std::string::npos) << log;
    EXPECT_EQ(log.find("pw with"), std::string::npos) << log;
}

TEST_F(ProtectedStorageTest, AFreshStoreOverTheSameFileReadsTheSameSecrets) {
    ASSERT_TRUE(storage_.put("token", kToken));
    DesktopProtectedStorage other;
    std::string value;
    ASSERT_TRUE(other.get("token", value));
    EXPECT_EQ(value, kToken);
}

}  // namespace
