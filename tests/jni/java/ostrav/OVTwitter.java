package ostrav;

import static probe.Threads.answer;

public class OVTwitter {
    static native void onTwitterLoginCallback(boolean ok, String text);
    static native void onTwitterSharePhotoCallback(int result);
    static native void onTwitterSharePhotoUrlCallback(int result);

    public static void startTwitterLogin() { answer(() -> onTwitterLoginCallback(true, "Twitter")); }

    public static void startTwitterPhoto(String text, String path, String album) {
        answer(() -> onTwitterSharePhotoCallback(20));
    }

    public static void startTwitterPhotoUrl(String text, String address) {
        answer(() -> onTwitterSharePhotoUrlCallback(21));
    }
}
