package ostrav;

import static probe.Threads.answer;

public class OVWeibo {
    static native void onWeiboLoginCallback(boolean ok, String text);
    static native void onWeiboSharePhotoCallback(int result);
    static native void onWeiboSharePhotoUrlCallback(int result);

    public static void startWeiboLogin() { answer(() -> onWeiboLoginCallback(true, "Weibo")); }

    public static void startWeiboPhoto(String text, String path, String album) {
        answer(() -> onWeiboSharePhotoCallback(30));
    }

    public static void startWeiboPhotoUrl(String text, String address) {
        answer(() -> onWeiboSharePhotoUrlCallback(31));
    }
}
