/*
 * Runs the native side of the Java bridge against a real VM and a set of test classes. The suite's
 * setup creates the VM once, because a process can have no second one, and loads the library
 * through Java. The first tests send arguments and read results straight back through a probe
 * class. The later ones start platform, ad and social calls, whose callbacks write to a transcript
 * that is read after the main thread's queue has run.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <filesystem>
#include <thread>

#include "core/java_side.h"
#include "engine/main_thread.h"
#include "platform/ads.h"
#include "platform/google_play_manager.h"
#include "platform/java_classes.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "support/transcript.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kProbe[] = "probe/Probe";

/// Starts a VM that checks every JNI call, and has it load the library as an activity would.
class JvmTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The JNI option struct wants a writable char pointer, so the options live in strings that
        // last until the VM has been created.
        std::string check = "-Xcheck:jni";
        std::string classPath = "-Djava.class.path=tests/jni_test_classes.jar";
        JavaVMOption options[] = {{check.data()}, {classPath.data()}};
        JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
        JavaVM* vm = nullptr;
        JNIEnv* java = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&java), &arguments), JNI_OK);

        jclass probe = java->FindClass(kProbe);
        ASSERT_NE(probe, nullptr);
        // Java's System.load accepts nothing but an absolute path, hence the conversion.
        jstring library = java->NewStringUTF(std::filesystem::absolute("lib/libtessel.so").c_str());
        java->CallStaticVoidMethod(probe, java->GetStaticMethodID(probe, "load", "(Ljava/lang/String;)V"), library);
        ASSERT_FALSE(java->ExceptionCheck());
    }

    // The probe remembers what it was told and which overload heard it, and the second call
    // fetches that as text: an "a" and a 2 come back as "a,2".
    static std::string told(const auto&... arguments) {
        callJniVoidMethod(kProbe, "tell", arguments...);
        return callJniStringMethod(kProbe, "heard");
    }

    /// The Java classes have answered by now, yet nothing may run before the main thread's turn.
    std::vector<std::string> answers() {
        // Taking the transcript also empties it. The first take proves that no callback ran on its
        // own, and the second returns just what this turn of the queue delivered, so one test can
        // call this several times.
        EXPECT_THAT(transcript.take(), IsEmpty());
        engine::runMainThreadQueue();
        return transcript.take();
    }

    Transcript transcript;
};

TEST_F(JvmTest, ArgumentsSelectTheOverloadAndArriveWhole) {
    EXPECT_EQ(told(), "nothing");
    EXPECT_EQ(told(-3), "int -3");
    EXPECT_EQ(told(true), "boolean true");
    EXPECT_EQ(told(std::int64_t{1} << 40), "long 1099511627776");
    EXPECT_EQ(told("literal"), "literal");
    // The string holds seven characters, but what follows its embedded NUL does not reach Java.
    EXPECT_EQ(told(std::string("cut\0off", 7)), "cut");
    // The four-byte character must survive although JNI's own modified UTF-8 encodes it
    // differently, and the stray last byte, which is not valid UTF-8, is dropped.
    EXPECT_EQ(told("dog \xF0\x9F\x90\xB6 \xFF"), "dog \xF0\x9F\x90\xB6 ");
    // Java counts UTF-16 units, and this one character takes a surrogate pair, hence 2.
    EXPECT_EQ(callJniIntMethod(kProbe, "count", "\xF0\x9F\x90\xB6"), 2);
    EXPECT_EQ(told("a", 2), "a,2");
    EXPECT_EQ(told("a", "b"), "a,b");
    EXPECT_EQ(told("a", "b", "c"), "a,b,c");
    EXPECT_EQ(told("a", "b", "c", "d"), "a,b,c,d");
}

TEST_F(JvmTest, ResultsOfEveryTypeComeBack) {
    EXPECT_EQ(callJniIntMethod(kProbe, "count"), -7);
    EXPECT_EQ(callJniIntMethod(kProbe, "count", 41), 42);
    // These three syllables are nine bytes in UTF-8 but three UTF-16 units.
    EXPECT_EQ(callJniIntMethod(kProbe, "count", "강아지"), 3);
    EXPECT_EQ(callJniIntMethod(kProbe, "count", "dog", 10), 13);
    EXPECT_EQ(callJniIntMethod(kProbe, "count", "puppy", "dog"), 2);
    EXPECT_TRUE(callJniBoolMethod(kProbe, "test"));
    EXPECT_TRUE(callJniBoolMethod(kProbe, "test", 1));
    EXPECT_FALSE(callJniBoolMethod(kProbe, "test", -1));
    EXPECT_TRUE(callJniBoolMethod(kProbe, "test", ""));
    // The low 32 bits of this result and of the next are zero, so a value cut to an int on the way
    // would show up as 0.
    EXPECT_EQ(callJniLongMethod(kProbe, "wide"), INT64_MIN);
    EXPECT_EQ(callJniLongMethod(kProbe, "wide", 3), std::int64_t{3} << 32);
    EXPECT_EQ(callJniLongMethod(kProbe, "wide", "9223372036854775807"), INT64_MAX);
    EXPECT_EQ(callJniStringMethod(kProbe, "text", 5), "n5");
    EXPECT_EQ(callJniStringMethod(kProbe, "text", "강아지"), "아지");
    EXPECT_EQ(callJniStringMethod(kProbe, "text", -1), "🐶");
    EXPECT_EQ(callJniStringMethod(kProbe, "text", -2), "cut");
}

TEST_F(JvmTest, MissesExceptionsAndNullGiveNeutralResults) {
    EXPECT_EQ(callJniIntMethod("probe/Absent", "count"), 0);
    // JNI looks a method up by its return type too, so asking for a boolean from a method that
    // returns an int finds nothing and gives false.
    EXPECT_FALSE(callJniBoolMethod(kProbe, "count"));
    EXPECT_EQ(callJniLongMethod(kProbe, "wide", "no number"), 0);
    EXPECT_EQ(callJniStringMethod(kProbe, "text", ""), "");
    EXPECT_EQ(callJniStringMethod(kProbe, "text", 0), "");
    // With a Java exception still pending, hardly any further JNI call is allowed. This call
    // therefore shows that the misses above left none behind.
    EXPECT_EQ(told("still working"), "still working");
}

TEST_F(JvmTest, AThreadUnknownToTheVmIsAttached) {
    // A thread made in C++ has no JNI environment until it is attached. It also does not return to
    // Java after a call, so local references are not freed that way, and 200 rounds give a
    // build-up the chance to show.
    std::jthread([] {
        for (int call = 0; call < 200; ++call) ASSERT_EQ(told("a", call), "a," + std::to_string(call));
    }).join();
}

TEST_F(JvmTest, PlatformAndAdAnswersReachTheMainThread) {
    saveFileToAlbum("shot.png", "Album", transcript.callback("album"));
    checkPermission(2, transcript.callback("permission"));
    checkFrontAd(transcript.callback("check"));
    showFrontAd(transcript.callback("front"));
    showVideoAd(transcript.callback("video"));
    VLUnityAds::getInstance()->setActivityName(java_class::kActivity);
    // The call that shows the ad takes just the zone, so the callback has to be registered
    // beforehand. The network ad below works the same way.
    VLUnityAds::getInstance()->setVideoCallback(transcript.callback("placed"));
    VLUnityAds::getInstance()->showUnityAds("zone");
    OVMobi::getInstance()->setMobiVideoCallback(transcript.callback("network"));
    OVMobi::getInstance()->showMobiVideo();

    // The queue keeps the order in which the calls were made, and each callback has run once.
    EXPECT_THAT(answers(), ElementsAre("album 1", "permission 0", "check 1", "front 5 front", "video 6 ",
                                       "placed zone 1", "network 0"));
}

TEST_F(JvmTest, SocialAnswersReachTheMainThread) {
    FacebookManager::getInstance()->startFacebookLogin(transcript.callback("login"));
    FacebookManager::getInstance()->startFacebookSharePhoto("text", "shot.png", transcript.callback("photo"));
    InstagramManager::getInstance()->sendInstagramPhotoUrl("address", transcript.callback("address"));
    // Reading the answers here empties the transcript, so the same labels can serve for the next
    // network without mixing.
    EXPECT_THAT(answers(), ElementsAre("login 0 token", "photo 10", "address 11"));

    TwitterManager::getInstance()->startTwitterLogin(transcript.callback("login"));
    TwitterManager::getInstance()->startTwitterPhoto("text", "shot.png", "Album", transcript.callback("photo"));
    TwitterManager::getInstance()->startTwitterPhotoUrl("text", "address", transcript.callback("address"));
    EXPECT_THAT(answers(), ElementsAre("login 1 Twitter", "photo 20", "address 21"));

    WeiboManager::getInstance()->startWeiboLogin(transcript.callback("login"));
    WeiboManager::getInstance()->startWeiboPhoto("text", "shot.png", "Album", transcript.callback("photo"));
    WeiboManager::getInstance()->startWeiboPhotoUrl("text", "address", transcript.callback("address"));
    EXPECT_THAT(answers(), ElementsAre("login 1 Weibo", "photo 30", "address 31"));
}

TEST_F(JvmTest, CreatingTheActivityStartsTheGameServices) {
    // The VM and the library are shared by the whole suite, so this first makes sure that no
    // earlier test has started the services.
    ASSERT_EQ(GooglePlayManager::GetGameServices(), nullptr);
    callJniVoidMethod("ostrav/GooglePlay", "createActivity");
    EXPECT_NE(GooglePlayManager::GetGameServices(), nullptr);
}

}  // namespace
