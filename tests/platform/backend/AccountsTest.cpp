/*
 * Exercises accounts on a test device: guests, credentials, linking, renewing and deleting. An
 * operation returns a pending future, and device.pump() completes it, which finish() checks before
 * passing on the error. restart() plays a new launch with the same files, and nowMs is the clock
 * that ages a sign-in. The store file holds the accounts, while the signed-in user is remembered
 * by the device.
 */
#include "TestBackend.h"
#include "platform/engine/Files.h"

#include <gtest/gtest.h>

using namespace backend;

namespace {

constexpr int64_t kHourMs = 3'600'000;

struct AccountsTest : testing::Test {
    // May be called only while somebody is signed in, as current_user() is null otherwise.
    User& user() { return *device.auth().current_user(); }

    int finish(const Future<void>& future) {
        EXPECT_EQ(future.status(), kFutureStatusPending);
        device.pump();
        EXPECT_EQ(future.status(), kFutureStatusComplete);
        return future.error();
    }

    // Signs out first, so the result depends on the credential alone, and returns the uid. Equal
    // uids mean the same account was found again.
    std::string signIn(const Credential& credential) {
        device.auth().SignOut();
        EXPECT_EQ(finish(device.auth().SignInWithCredential(credential)), kAuthErrorNone);
        return user().uid();
    }

    TestBackend device;
    // Both providers get the same token, so accounts told apart by it must differ through the
    // provider.
    const Credential google = GoogleAuthProvider::GetCredential("secret-token");
    const Credential facebook = FacebookAuthProvider::GetCredential("secret-token");
};

TEST_F(AccountsTest, GuestIsRememberedUntilSignOut) {
    EXPECT_EQ(device.auth().SignInAnonymouslyLastResult().status(), kFutureStatusInvalid);
    device.auth().SignInAnonymously();
    EXPECT_EQ(finish(device.auth().SignInAnonymouslyLastResult()), kAuthErrorNone);
    const std::string uid = user().uid();

    device.restart();
    EXPECT_EQ(user().uid(), uid);
    EXPECT_TRUE(user().is_anonymous());
    // A second device on the same store file has nobody signed in.
    EXPECT_EQ(TestBackend(device.storeFile).auth().current_user(), nullptr);

    device.auth().SignOut();
    EXPECT_EQ(device.auth().current_user(), nullptr);
    device.restart();
    EXPECT_EQ(device.auth().current_user(), nullptr);
}

TEST_F(AccountsTest, GuestSurvivesAVisitToAnotherStore) {
    finish(device.auth().SignInAnonymously());
    const std::string uid = user().uid();
    // Moves the device to another store from the next restart on and keeps the old path for the
    // way back.
    const auto home = std::exchange(device.storeFile, device.folder.file("other.db"));
    device.restart();
    finish(device.auth().SignInAnonymously());
    device.storeFile = home;
    device.restart();
    EXPECT_EQ(user().uid(), uid);
}

TEST_F(AccountsTest, LinkingKeepsTheUidAndUnlinkingFreesTheCredential) {
    const std::string stranger = signIn(facebook);
    device.auth().SignOut();
    finish(device.auth().SignInAnonymously());
    const std::string uid = user().uid();
    EXPECT_NE(uid, stranger);

    // The Facebook credential already belongs to the stranger, so the guest cannot take it over.
    EXPECT_EQ(finish(user().LinkWithCredential(facebook)), kAuthErrorCredentialAlreadyInUse);
    EXPECT_EQ(user().LinkWithCredentialLastResult().error(), kAuthErrorCredentialAlreadyInUse);
    EXPECT_EQ(finish(user().LinkWithCredential(google)), kAuthErrorNone);
    // Refused although this token is unused, because an account holds one credential per provider.
    EXPECT_EQ(finish(user().LinkWithCredential(GoogleAuthProvider::GetCredential("other"))),
              kAuthErrorProviderAlreadyLinked);
    EXPECT_EQ(user().provider_id(), "google.com");
    EXPECT_EQ(signIn(facebook), stranger);
    EXPECT_EQ(signIn(google), uid);

    EXPECT_EQ(finish(user().Unlink("facebook.com")), kAuthErrorNoSuchProvider);
    EXPECT_EQ(finish(user().Unlink("google.com")), kAuthErrorNone);
    EXPECT_TRUE(user().is_anonymous());
    // Unlinking freed the credential, so signing in with it opens a new account instead of finding
    // the guest.
    EXPECT_NE(signIn(google), uid);
}

TEST_F(AccountsTest, StaleSignInMustBeRenewedBeforeDeletion) {
    const std::string uid = signIn(google);
    // An hour is too long ago for deleting, even though the restart keeps the user signed in.
    device.nowMs += kHourMs;
    device.restart();
    EXPECT_EQ(finish(user().Delete()), kAuthErrorRequiresRecentLogin);
    EXPECT_EQ(finish(user().Reauthenticate(facebook)), kAuthErrorUserMismatch);

    bool deleted = false;
    user().Reauthenticate(google).OnCompletion([&](const Future<void>&) {
        user().Delete().OnCompletion(
            [&](const Future<void>& result) { deleted = result.error() == kAuthErrorNone; });
    });
    // The first round completes the renewal, whose callback starts the deletion, and the second
    // completes that.
    device.pump(2);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(device.auth().current_user(), nullptr);
    EXPECT_NE(signIn(google), uid);
}

TEST_F(AccountsTest, GuestCanAlwaysBeDeleted) {
    finish(device.auth().SignInAnonymously());
    // The same hour does not matter here: a guest has no credential to renew the sign-in with.
    device.nowMs += kHourMs;
    EXPECT_EQ(finish(user().Delete()), kAuthErrorNone);
}

TEST_F(AccountsTest, SignOutOvertakesAPendingSignIn) {
    device.auth().SignInWithCredential(google);
    // Comes before the pump, so the sign-in is still under way. It must not take effect later, nor
    // after a restart.
    device.auth().SignOut();
    device.pump();
    EXPECT_EQ(device.auth().current_user(), nullptr);
    device.restart();
    EXPECT_EQ(device.auth().current_user(), nullptr);
}

TEST_F(AccountsTest, TokensNeverReachTheDisk) {
    EXPECT_EQ(finish(device.auth().SignInWithCredential(GoogleAuthProvider::GetCredential(""))),
              kAuthErrorInvalidCredential);
    signIn(google);
    // The device is stopped first, so the search sees the files as it leaves them behind.
    device.stop();
    for (const auto& file : std::filesystem::directory_iterator(device.folder.path()))
        EXPECT_EQ(files::read(file.path())->find("secret-token"), std::string::npos) << file;
}

} // namespace
