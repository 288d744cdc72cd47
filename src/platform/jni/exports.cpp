// What a Java VM finds in the library. The callbacks arrive on any Java thread, so they only copy their arguments
// and pass them on to the main thread.
#include "platform/ads.h"
#include "platform/google_play_manager.h"
#include "platform/java_answers.h"
#include "platform/jni/jni_java_side.h"
#include "platform/platform.h"
#include "platform/social.h"

extern "C" {

// The VM calls this when it loads the library, which makes it the place to install the object that
// later calls into Java go through. The returned number tells the VM which JNI version the library
// needs.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Static because setJavaSide is given its address, so the object must outlive this call.
    static JniJavaSide javaSide(*vm);
    setJavaSide(&javaSide);
    return JNI_VERSION_1_6;
}

// The VM finds such a function by its name, which spells out package, class and method: this one
// is onSaveAlbumCallback of ostrav.Platform. Renaming either side alone breaks the link.
JNIEXPORT void Java_ostrav_Platform_onSaveAlbumCallback(JNIEnv*, jobject, jboolean ok) {
    // A jboolean is a byte; comparing it with JNI_FALSE gives the receiver a true bool.
    answerOnMainThread(endSaveFileToAlbum, ok != JNI_FALSE);
}

JNIEXPORT void Java_ostrav_Platform_onCheckPermissionCallback(JNIEnv*, jobject, jboolean granted) {
    answerOnMainThread(endCheckPermission, granted != JNI_FALSE);
}

JNIEXPORT void Java_com_mosk_quillmere_AppActivity_checkFrontAdCallback(JNIEnv*, jobject, jboolean ready) {
    answerOnMainThread(callCheckFrontAdCallback, ready != JNI_FALSE);
}

JNIEXPORT void Java_com_mosk_quillmere_AppActivity_onInterstitialCallback(JNIEnv* java, jobject, jint code,
                                                                          jstring text) {
    // The text is converted here, not on the main thread, because a JNIEnv belongs to its own
    // thread and the jstring is a local reference that ends with this call.
    answerOnMainThread(callFrontAdCallback, code, javaStringToStdString(java, text));
}

JNIEXPORT void Java_com_mosk_quillmere_AppActivity_onVideoRewardedCallback(JNIEnv* java, jobject, jint code,
                                                                           jstring text) {
    // Goes to its own receiver, so that the result closes the video request and not the front
    // ad's.
    answerOnMainThread(callVideoRewardedCallback, code, javaStringToStdString(java, text));
}

JNIEXPORT void Java_ostrav_VLUnityAd_nativeOnVideoCompleted(JNIEnv* java, jobject, jstring placement,
                                                            jboolean completed) {
    // Only the method's address is named here; calling getInstance on this thread could create the
    // manager on it.
    answerManager<VLUnityAds>(&VLUnityAds::runVideoCallback, javaStringToStdString(java, placement),
                              completed != JNI_FALSE);
}

JNIEXPORT void Java_ostrav_OVMobi_nativeOnMobiVideoCompleted(JNIEnv*, jobject, jboolean completed) {
    answerManager<OVMobi>(&OVMobi::runMobiVideoCallback, completed != JNI_FALSE);
}

JNIEXPORT void Java_ostrav_Facebook_onFacebookLoginCallback(JNIEnv* java, jobject, jint result, jstring token) {
    // The braces turn the number into the enum without a range check, so the Java side's numbers
    // must match the enum's values. An unknown one gets an empty name from getLoginResultName.
    answerManager<FacebookManager>(&FacebookManager::callLoginCallback, FacebookLoginResult{result},
                                   javaStringToStdString(java, token));
}

JNIEXPORT void Java_ostrav_Facebook_onFacebookSharePhotoCallback(JNIEnv*, jobject, jint result) {
    answerManager<FacebookManager>(&FacebookManager::endSharePhoto, FacebookSharePhotoResult{result});
}

JNIEXPORT void Java_ostrav_Instagram_onInstagramSharePhotoCallback(JNIEnv*, jobject, jint result) {
    // The one answer for both sendInstagramPhoto and sendInstagramPhotoUrl, which share a request.
    answerManager<InstagramManager>(&InstagramManager::endSharePhoto, ShareResult{result});
}

JNIEXPORT void Java_ostrav_OVTwitter_onTwitterLoginCallback(JNIEnv* java, jobject, jboolean ok, jstring text) {
    // This login reports success or failure with a text, where Facebook's sends a result number.
    answerManager<TwitterManager>(&TwitterManager::runLoginCallback, ok != JNI_FALSE,
                                  javaStringToStdString(java, text));
}

JNIEXPORT void Java_ostrav_OVTwitter_onTwitterSharePhotoCallback(JNIEnv*, jobject, jint result) {
    answerManager<TwitterManager>(&TwitterManager::endSharePhoto, ShareResult{result});
}

JNIEXPORT void Java_ostrav_OVTwitter_onTwitterSharePhotoUrlCallback(JNIEnv*, jobject, jint result) {
    // Photos and picture links have separate answers here, unlike Instagram's. Both methods are
    // passed the same type, so the compiler would not notice if they were swapped.
    answerManager<TwitterManager>(&TwitterManager::endSharePhotoUrl, ShareResult{result});
}

JNIEXPORT void Java_ostrav_OVWeibo_onWeiboLoginCallback(JNIEnv* java, jobject, jboolean ok, jstring text) {
    answerManager<WeiboManager>(&WeiboManager::runLoginCallback, ok != JNI_FALSE, javaStringToStdString(java, text));
}

JNIEXPORT void Java_ostrav_OVWeibo_onWeiboSharePhotoCallback(JNIEnv*, jobject, jint result) {
    answerManager<WeiboManager>(&WeiboManager::endSharePhoto, ShareResult{result});
}

// Paired with the photo answer above in the same way as Twitter's two.
JNIEXPORT void Java_ostrav_OVWeibo_onWeiboSharePhotoUrlCallback(JNIEnv*, jobject, jint result) {
    answerManager<WeiboManager>(&WeiboManager::endSharePhotoUrl, ShareResult{result});
}

// The game services must see the activity's objects while they are valid, so these two stay on the calling thread.
// The activity is created before the game's first frame.

JNIEXPORT void Java_ostrav_GooglePlay_nativeOnActivityCreated(JNIEnv* java, jobject, jobject activity,
                                                              jobject savedState) {
    // The SDK hears of the activity before the next line builds the services on it, so keep this
    // order.
    gpg::AndroidSupport::OnActivityCreated(java, activity, savedState);
    // Runs for each activity created, but InitServices builds the services for the first alone.
    GooglePlayManager::onActivityCreated({.activity = activity});
}

JNIEXPORT void Java_ostrav_GooglePlay_nativeOnActivityResult(JNIEnv* java, jobject, jobject activity, jint requestCode,
                                                             jint resultCode, jobject intent) {
    // Screens that the SDK opens, such as the one for signing in, report back through activity
    // results, so it has to be handed them.
    gpg::AndroidSupport::OnActivityResult(java, activity, requestCode, resultCode, intent);
}

}  // extern "C"
